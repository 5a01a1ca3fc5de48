#pragma once
// Opening a document or web address with the desktop's default program.
// Addresses are built from parts by the caller (QUrl::setScheme, setHost ...),
// never pasted together from outside text.
#include <QUrl>

#include <functional>

namespace platform {

// Hands `url` to the desktop's default program. False when nothing could be
// started for it (callers that ignore failures may ignore the result).
bool openUrl(const QUrl& url);

// Tests install a handler that records the address instead of opening it;
// an empty handler restores the desktop.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace platform
