#include "platform/desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

UrlOpener& opener() {
  static UrlOpener f;
  return f;
}

ProgramStarter& starter() {
  static ProgramStarter f;
  return f;
}

QStringList mailAddressesOnly(const QStringList& addresses) {
  QStringList out;
  for (const QString& a : addresses)
    if (isMailAddress(a)) out << a;
  return out;
}

int& grace() {
  static int ms = kHandOverGraceMs;
  return ms;
}

// Starts `program` with `arguments` and tells `ended` how it ended, from the
// event loop, read as desktop.h says (a failure after the grace is a program
// taken; once the program is closing, nothing is told). False when it could
// not be started (`ended` is not called then). The process object lives until
// the program ends, so that its end can still be answered.
bool startWatched(const QString& program, const QStringList& arguments, HandOverEnded ended) {
  const QString exe = QStandardPaths::findExecutable(program);
  if (exe.isEmpty()) return false;
  QCoreApplication* app = QCoreApplication::instance();
  auto* process = new QProcess(app);
  process->setProgram(exe);
  process->setArguments(arguments);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QElapsedTimer running;
  running.start();
  const QMetaObject::Connection end = QObject::connect(
      process, &QProcess::finished, process,
      [process, ended, running, graceMs = grace()](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // While the application is destroyed, ~QProcess kills a program still
        // running and reports its end here.
        if (QCoreApplication::closingDown() || !ended) return;
        ended((status == QProcess::NormalExit && code == 0) || running.elapsed() >= graceMs);
      });
  // From aboutToQuit on the program is closing: the end is no longer answered.
  QObject::connect(app, &QCoreApplication::aboutToQuit, process, [end] { QObject::disconnect(end); });
  process->start();
  // Only the start is waited for (the program is found and runs), never its end.
  if (!process->waitForStarted(3000)) {
    process->disconnect();
    process->deleteLater();
    return false;
  }
  return true;
}

}  // namespace

bool openUrl(const QUrl& url, HandOverEnded ended) {
  bool started = false;
  // The address is whole and encoded ("file:///...", "mailto:..."), so it can
  // never read as an option of xdg-open.
  if (url.isValid())
    started = opener() ? opener()(url, ended)
                       : startWatched(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)}, ended);
  if (!started && ended) ended(false);
  return started;
}

void setHandOverGrace(int ms) { grace() = ms; }

void setUrlOpener(UrlOpener f) { opener() = std::move(f); }

bool startProgram(const QString& program, const QStringList& arguments, std::function<void()> failed) {
  if (starter()) return starter()(program, arguments, std::move(failed));
  return startWatched(program, arguments, [failed](bool ok) {
    if (!ok && failed) failed();
  });
}

void setProgramStarter(ProgramStarter f) { starter() = std::move(f); }

bool isMailAddress(const QString& address) {
  static const QRegularExpression pattern(QStringLiteral(
      "^[A-Za-z0-9_+][A-Za-z0-9._+-]*@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
      "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$"));
  return address.size() <= 254 && pattern.match(address).hasMatch();
}

QUrl mailtoUrl(const QStringList& addresses) {
  QStringList encoded;
  for (const QString& a : mailAddressesOnly(addresses))
    encoded << QString::fromLatin1(QUrl::toPercentEncoding(a, "@"));
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(encoded.join(QLatin1Char(',')), QUrl::TolerantMode);
  return url;
}

MailStart composeMail(const QStringList& addresses, const QString& attachment, const MailOutcome& outcome) {
  const QStringList to = mailAddressesOnly(addresses);
  const QUrl link = mailtoUrl(to);
  const QFileInfo file(attachment);
  const bool attach = !attachment.isEmpty() && file.isFile() && !to.isEmpty();
  if (attach) {
    // The attachment is an absolute path, so it can never read as an option;
    // every address has been checked, so none can either.
    QStringList arguments{QStringLiteral("--attach"), file.absoluteFilePath()};
    arguments << to;
    auto linkInstead = [link, outcome] {
      openUrl(link, [outcome](bool taken) {
        const std::function<void()>& tell = taken ? outcome.withoutAttachment : outcome.noMailProgram;
        if (tell) tell();
      });
    };
    if (startProgram(QStringLiteral("xdg-email"), arguments, linkInstead)) return MailStart::Attached;
  }
  const bool started = openUrl(link, [outcome](bool taken) {
    if (!taken && outcome.noMailProgram) outcome.noMailProgram();
  });
  if (started && attach && outcome.withoutAttachment) outcome.withoutAttachment();
  return started ? MailStart::LinkOnly : MailStart::Failed;
}

}  // namespace platform
