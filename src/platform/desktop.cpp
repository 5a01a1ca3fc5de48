#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace platform {
namespace {

std::function<bool(const QUrl&)>& opener() {
  static std::function<bool(const QUrl&)> f;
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

}  // namespace

bool openUrl(const QUrl& url) {
  if (!url.isValid()) return false;
  if (opener()) return opener()(url);
  return QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }

bool startProgram(const QString& program, const QStringList& arguments, std::function<void()> failed) {
  if (starter()) return starter()(program, arguments, std::move(failed));
  const QString exe = QStandardPaths::findExecutable(program);
  if (exe.isEmpty()) return false;
  // The process object lives until the program ends, so that a failure it
  // reports at its end can still be answered.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(exe);
  process->setArguments(arguments);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, process,
                   [process, failed](int code, QProcess::ExitStatus status) {
                     if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                     process->deleteLater();
                   });
  process->start();
  if (!process->waitForStarted(3000)) {
    process->disconnect();
    process->deleteLater();
    return false;
  }
  return true;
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

MailStart composeMail(const QStringList& addresses, const QString& attachment,
                      std::function<void()> lateFallback) {
  const QStringList to = mailAddressesOnly(addresses);
  const QUrl link = mailtoUrl(to);
  const QFileInfo file(attachment);
  if (!attachment.isEmpty() && file.isFile() && !to.isEmpty()) {
    // The attachment is an absolute path, so it can never read as an option;
    // every address has been checked, so none can either.
    QStringList arguments{QStringLiteral("--attach"), file.absoluteFilePath()};
    arguments << to;
    auto onFailure = [link, lateFallback] {
      openUrl(link);
      if (lateFallback) lateFallback();
    };
    if (startProgram(QStringLiteral("xdg-email"), arguments, onFailure)) return MailStart::Attached;
  }
  return openUrl(link) ? MailStart::LinkOnly : MailStart::Failed;
}

}  // namespace platform
