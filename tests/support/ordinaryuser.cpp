/*
 * Lets root-run tests meet permission checks. handToOrdinaryUser chowns a tree to kOrdinaryUser
 * and opens the execute bit on the folders above it. runAsOrdinaryUser forks, drops the child to
 * that user, runs the work and sends its UTF-8 result back through a pipe.
 */
#include "support/ordinaryuser.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

void handToOrdinaryUser(const QString& path) {
  if (::geteuid() != 0) return;
  const auto give = [](const QString& p) { (void)::lchown(QFile::encodeName(p).constData(), kOrdinaryUser, kOrdinaryUser); };
  give(path);
  QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) give(it.next());
  for (QString above = QFileInfo(path).absolutePath(); above != QLatin1String("/");
       above = QFileInfo(above).absolutePath()) {
    struct stat st {};
    // Stops at the first folder that cannot be stat'ed or already lets others pass; only the
    // others' execute bit is added, and the rest of the mode is kept.
    if (::stat(QFile::encodeName(above).constData(), &st) != 0 || (st.st_mode & S_IXOTH)) break;
    ::chmod(QFile::encodeName(above).constData(), (st.st_mode & 07777) | S_IXOTH);
  }
}

std::optional<QString> runAsOrdinaryUser(const std::function<QString()>& work) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    ::close(pipeFds[0]);
    // Groups are dropped before the uid, because after setuid the process may no longer change its
    // groups or gid; a failure exits with 2 so the parent gets nothing.
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0))
      ::_exit(2);
    const QByteArray out = work().toUtf8();
    for (qsizetype done = 0; done < out.size();) {
      const ssize_t n = ::write(pipeFds[1], out.constData() + done, size_t(out.size() - done));
      if (n <= 0) ::_exit(3);
      done += n;
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  QByteArray got;
  char buffer[4096];
  // The parent reads to end of file before waiting, so a child writing more than the pipe holds
  // cannot block forever.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return QString::fromUtf8(got);
}

}  // namespace testing_support
