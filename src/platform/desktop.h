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

// How a hand-over to the desktop ended: true when a program took it, false
// when none did.
using HandOverEnded = std::function<void(bool taken)>;

// How the end of a hand-over (xdg-open, xdg-email) is read:
// - A normal exit with status 0: a program took it.
// - A failure (another status, or a crash) within the grace from the start:
//   no program took it. xdg-open and xdg-email that find no program end
//   once their search is done: moments on a quick machine, a few seconds on
//   a busy one (4.4 s seen with both processors loaded), more on a slow
//   laptop; the grace leaves that search ample time.
// - A failure only after the grace: a program was running, so it took it.
//   In their generic mode xdg-open and xdg-email run the program they found
//   in the foreground and end with its status when the coach closes it (a
//   browser that exits non-zero makes xdg-open end with 4, or 3 after trying
//   $BROWSER); that is no "no program", and no reason for a fallback. Their
//   exit status is the same either way, so only the time tells the two
//   apart: a viewer closed with an error within the grace is taken for none.
// - Once the program is closing (from QCoreApplication::aboutToQuit on, and
//   while the application is destroyed, when ~QProcess kills a hand-over still
//   running), the end is not acted on at all: `ended` and `failed` do not run,
//   so no message is shown and nothing else is started.
inline constexpr int kHandOverGraceMs = 30000;

// Sets the grace, in milliseconds, for the hand-overs started from now on;
// tests shorten it and restore kHandOverGraceMs.
void setHandOverGrace(int ms);

// Hands `url` to the desktop's default program: "xdg-open URL", started with
// an argument list and watched without blocking. `ended` (when given) learns
// whether a program took it: at once, with false, when xdg-open is missing or
// cannot start; otherwise from the event loop when xdg-open ends (it ends
// when it has handed the address on, or when it found no program; with some
// programs only once they end), read as told above. The result is false when
// nothing could be started (`ended` has then run already).
bool openUrl(const QUrl& url, HandOverEnded ended = {});

// Tests install a handler that records the address instead of opening it; it
// returns whether the hand-over started, and may keep `ended` to report later
// how a started one ended. An empty handler restores the desktop.
using UrlOpener = std::function<bool(const QUrl& url, HandOverEnded ended)>;
void setUrlOpener(UrlOpener opener);

// --- other programs ---

// Starts `program` (looked up on the PATH) with `arguments`, each handed over
// as it is. False when the program is missing or could not be started. When it
// started but later ends with a failure within the grace (its end is read as
// a hand-over's, above), `failed` (when given) runs then, on the
// user-interface thread.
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
  LinkOnly,  // handed over through the "mailto:" link, without any attachment
  Failed,    // nothing could be started
};

// What the caller is told about a new mail, at once or later from the event
// loop; each at most once.
struct MailOutcome {
  // The "mailto:" link went to the mail program without the attachment that
  // was asked for: as soon as the link is handed over when xdg-email is
  // missing; once the link's hand-over has ended well when xdg-email failed.
  std::function<void()> withoutAttachment;
  // No program took the mail at all.
  std::function<void()> noMailProgram;
};

// Starts a new mail to `addresses` (mail addresses only; others are left
// out). With an `attachment` (a file that exists) the mail program is started
// through "xdg-email --attach FILE ADDRESS..."; when xdg-email is missing,
// cannot start or ends with a failure within the grace, the "mailto:" link is
// handed over instead. Without an attachment the link is handed over. The
// result tells how the mail was started; `outcome` hears how it went on.
MailStart composeMail(const QStringList& addresses, const QString& attachment, const MailOutcome& outcome = {});

}  // namespace platform
