/*
 * Swaps the desktop layer's URL opener and program starter for lambdas that append each request to
 * the recorder's lists and answer with the flags given at construction. The destructor passes
 * nullptr to both setters.
 */
#include "support/desktoprecorder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUrl>

namespace testing_support {

DesktopRecorder::DesktopRecorder(bool programStarts, bool urlStarts) {
  platform::setUrlOpener([this, urlStarts](const QUrl& u, platform::HandOverEnded ended) {
    urls << u.toString(QUrl::FullyEncoded);
    // The hand-over callback is kept only when the address starts; a refused one leaves urlEnded
    // empty.
    urlEnded = urlStarts ? std::move(ended) : nullptr;
    return urlStarts;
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

bool desktopProgramsEnded() {
  for (const QProcess* p : QCoreApplication::instance()->findChildren<QProcess*>())
    if (p->state() != QProcess::NotRunning) return false;
  return true;
}

}  // namespace testing_support
