#include "platform/desktop.h"

#include <QDesktopServices>

namespace platform {
namespace {

std::function<bool(const QUrl&)>& opener() {
  static std::function<bool(const QUrl&)> f;
  return f;
}

}  // namespace

bool openUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  if (opener()) return opener()(url);
  return QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }

}  // namespace platform
