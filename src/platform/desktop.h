#pragma once
// The desktop's default programs: opening a document or web address, and
// starting a new mail in the user's mail program.
// Addresses are built from parts by the caller (QUrl::setScheme, setHost ...),
// never pasted together from outside text; other programs are started with an
// argument list, never through a shell.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// Hands `url` to the desktop's default program. False when nothing could be
// started for it (callers that ignore failures may ignore the result).
bool openUrl(const QUrl& url);

// Tests install a handler that records the address instead of opening it;
// an empty handler restores the desktop.
void setUrlOpener(std::function<bool(const QUrl&)> opener);

// --- other programs ---

// Starts `program` (looked up on the PATH) with `arguments`, each handed over
// as it is. False when the program is missing or could not be started. When it
// started but later ends with a failure, `failed` (when given) runs then, on
// the user-interface thread.
bool startProgram(const QString& program, const QStringList& arguments, std::function<void()> failed = {});

// Tests install a handler that records the program and its arguments instead
// of starting it (it may keep `failed` to report a later failure); an empty
// handler restores the real start.
using ProgramStarter =
    std::function<bool(const QString& program, const QStringList& arguments, std::function<void()> failed)>;
void setProgramStarter(ProgramStarter starter);

// --- mail ---

// True for a plain mail address "name@domain.tld": the name of letters,
// digits and ". _ + -", not beginning with "-" or "."; the domain of labels of
// letters, digits and "-" (a label neither beginning nor ending with "-")
// joined by dots. Anything else (blanks, quotes, commas, a display name, an
// option such as "--attach") is no address here.
bool isMailAddress(const QString& address);

// The "mailto:" link to `addresses` (in order, joined by ","; no subject and no
// body), each address percent-encoded on its own. Addresses that are not mail
// addresses are left out.
QUrl mailtoUrl(const QStringList& addresses);

// How a new mail was started.
enum class MailStart {
  Attached,  // the mail program got the attachment
  LinkOnly,  // opened through the "mailto:" link, without any attachment
  Failed,    // nothing could be started
};

// Starts a new mail to `addresses` (mail addresses only; others are left
// out). With an `attachment` (a file that exists) the mail program is started
// through "xdg-email --attach FILE ADDRESS..."; when xdg-email is missing or
// cannot start, the "mailto:" link is opened instead and the result is
// LinkOnly. When xdg-email starts but then fails, the link is opened then and
// `lateFallback` runs (to tell the user the attachment is missing). Without an
// attachment the link is opened.
MailStart composeMail(const QStringList& addresses, const QString& attachment,
                      std::function<void()> lateFallback = {});

}  // namespace platform
