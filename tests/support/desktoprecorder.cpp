#include "support/desktoprecorder.h"

#include <QUrl>

#include "platform/desktop.h"

namespace testing_support {

DesktopRecorder::DesktopRecorder(bool programStarts) {
  platform::setUrlOpener([this](const QUrl& u) {
    urls << u.toString(QUrl::FullyEncoded);
    return true;
  });
  platform::setProgramStarter(
      [this, programStarts](const QString& p, const QStringList& a, std::function<void()> failed) {
        programs << p;
        arguments << a;
        lateFailure = std::move(failed);
        return programStarts;
      });
}

DesktopRecorder::~DesktopRecorder() {
  platform::setUrlOpener(nullptr);
  platform::setProgramStarter(nullptr);
}

}  // namespace testing_support
