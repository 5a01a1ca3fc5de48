#include "data/filecopy.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/leftovers.h"

namespace data {
namespace {

void setReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

// The write-fault seam: the number of steps taken and those that fail.
int stepsTaken = 0;
QList<int> failingSteps;

// Counts a step; true when it is one that must fail.
bool stepFails(WriteStep) { return failingSteps.contains(++stepsTaken); }

// Opens `path` for reading when it is a regular file, never through a link,
// and gives its status: the descriptor, or -1. The status comes from the open
// file (one lookup of the path instead of two); a fifo or device opened by
// mistake is closed unread, since O_NONBLOCK keeps the open from waiting.
int openRegular(const QString& path, struct stat* st) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, st) != 0 || !S_ISREG(st->st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The regular file `path` (not a link) read whole with as few calls to the
// system as a backup of a few hundred files wants: open, status, read to the
// end, close. `bytes` keeps the memory it holds, so one buffer read into for
// file after file takes no new pages from the system for each. False when it
// is anything else, cannot be read or changed size meanwhile; the callers then
// take the slower way that words the reason.
bool readRegularFast(const QString& path, QByteArray* bytes, ModificationTime* modified) {
  struct stat st {};
  const int fd = openRegular(path, &st);
  if (fd < 0) return false;
  // One byte more than the file holds: a file that grew meanwhile shows, and
  // the read that comes back short has reached the end of the file.
  bytes->resize(qsizetype(st.st_size) + 1);
  qsizetype got = 0;
  bool good = true;
  while (got < bytes->size()) {
    const size_t wanted = size_t(bytes->size() - got);
    const ssize_t n = ::read(fd, bytes->data() + got, wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      good = n == 0;
      break;
    }
    got += n;
    if (size_t(n) < wanted) break;
  }
  ::close(fd);
  if (!good || got != qsizetype(st.st_size)) return false;
  bytes->resize(got);
  if (modified) *modified = {st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  return true;
}

}  // namespace

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString inFolder(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

void failWriteStep(int n) { failWriteSteps({n}); }

void failWriteSteps(const QList<int>& steps) {
  failingSteps = steps;
  stepsTaken = 0;
}

int writeStepsTaken() { return stepsTaken; }

void syncFolder(const QString& dir) {
  const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

bool removeLeftover(const QString& path, QString* reason) {
  const QFileInfo info(path);
  if (!info.isSymLink() && !info.exists()) return true;
  if (info.isDir() && !info.isSymLink()) {
    setReason(reason, systemReason(EISDIR));
    return false;
  }
  QFile f(path);
  if (f.remove()) return true;
  setReason(reason, f.errorString());
  return false;
}

bool writeNewFile(const QString& path, const QByteArray& bytes, QString* reason, bool sync,
                  const ModificationTime* modified) {
  const QByteArray name = QFile::encodeName(path);
  if (stepFails(WriteStep::Open)) {
    setReason(reason, systemReason(EACCES));
    return false;
  }
  // O_EXCL: created here, never an existing file or the target of a link.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    setReason(reason, systemReason(errno));
    return false;
  }
  // Every byte handed to the system, a call at a time until all are taken.
  const auto writeAll = [fd](const char* data, qsizetype size) {
    while (size > 0) {
      const ssize_t n = ::write(fd, data, size_t(size));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n == 0) errno = EIO;
        return false;
      }
      data += n;
      size -= n;
    }
    return true;
  };
  bool good = true;
  if (stepFails(WriteStep::Write)) {
    // A disk that fills up takes part of the bytes, then fails.
    writeAll(bytes.constData(), bytes.size() / 2);
    good = false;
    setReason(reason, systemReason(ENOSPC));
  }
  if (good && !writeAll(bytes.constData(), bytes.size())) {
    good = false;
    setReason(reason, systemReason(errno));
  }
  if (good && stepFails(WriteStep::Flush)) {
    good = false;
    setReason(reason, systemReason(EIO));
  }
  if (good && sync && ::fsync(fd) != 0) {
    good = false;
    setReason(reason, systemReason(errno));
  }
  // The time set on the open file (no second look-up of its path), to the
  // millisecond as file dialogs and listings show it. A volume that cannot
  // store it keeps the file all the same.
  if (good && modified) {
    const timespec times[2] = {{0, UTIME_OMIT}, {modified->seconds, modified->nanoseconds / 1000000 * 1000000}};
    ::futimens(fd, times);
  }
  if (::close(fd) != 0 && good) {
    good = false;
    setReason(reason, systemReason(errno));
  }
  if (!good) ::unlink(name.constData());
  return good;
}

bool readRegularFile(const QString& path, QByteArray* bytes, QString* reason, ModificationTime* modified) {
  if (readRegularFast(path, bytes, modified)) return true;
  const QFileInfo info(path);
  if (info.isSymLink() || !info.isFile()) {
    setReason(reason, info.exists() ? QStringLiteral("not a regular file") : systemReason(ENOENT));
    return false;
  }
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) {
    setReason(reason, in.errorString());
    return false;
  }
  *bytes = in.readAll();
  if (in.error() != QFileDevice::NoError) {
    setReason(reason, in.errorString());
    return false;
  }
  if (bytes->size() != in.size()) {
    setReason(reason, QStringLiteral("the file changed while it was read"));
    return false;
  }
  if (modified) {
    const qint64 ms = in.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch();
    const qint64 seconds = ms / 1000 - (ms % 1000 < 0 ? 1 : 0);
    *modified = {seconds, (ms - seconds * 1000) * 1000000};
  }
  return true;
}

bool holdsBytes(const QString& path, const QByteArray& bytes, QByteArray* scratch) {
  struct stat st {};
  const int fd = openRegular(path, &st);
  if (fd < 0) return false;
  if (st.st_size != bytes.size()) {
    ::close(fd);
    return false;
  }
  // Read and compared a chunk at a time: a buffer this small is taken again
  // from the memory already in use, where one as large as the statistics
  // file would have the system hand out fresh pages at every backup.
  QByteArray own;
  QByteArray* chunk = scratch ? scratch : &own;
  constexpr qsizetype kChunkSize = 64 * 1024;
  if (chunk->size() < kChunkSize) chunk->resize(kChunkSize);
  qsizetype got = 0;
  bool same = true;
  bool atEnd = false;
  while (same && !atEnd) {
    // One byte more than is left: a file that grew meanwhile shows, and the
    // read that comes back short has reached the end of the file.
    const size_t wanted = size_t(std::min(kChunkSize, bytes.size() - got + 1));
    const ssize_t n = ::read(fd, chunk->data(), wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || got + n > bytes.size()) {
      same = false;
      break;
    }
    same = std::memcmp(chunk->constData(), bytes.constData() + got, size_t(n)) == 0;
    got += n;
    atEnd = size_t(n) < wanted;
  }
  ::close(fd);
  return same && got == bytes.size();
}

bool syncFileSystemOf(const QString& folder, QString* reason) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) {
    setReason(reason, systemReason(errno));
    return false;
  }
  const bool good = ::syncfs(fd) == 0;
  if (!good) setReason(reason, systemReason(errno));
  ::close(fd);
  return good;
}

bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
  const QFileInfo info(path);
  if (info.isDir()) {
    setReason(reason, systemReason(EISDIR));
    return false;
  }
  // A temporary file beside the target, written new, synced and renamed
  // over it: a failure at any step leaves an existing file as it was.
  const QString temp = info.absolutePath() + QLatin1Char('/') + hiddenName(info.fileName(), kPartSuffix);
  if (!removeLeftover(temp, reason) || !writeNewFile(temp, bytes, reason)) return false;
  // The new file keeps the permissions the coach gave the old one.
  if (info.exists()) QFile::setPermissions(temp, QFile::permissions(path));
  if (!renameOver(temp, path, reason)) {
    QFile::remove(temp);
    return false;
  }
  syncFolder(info.absolutePath());
  return true;
}

bool renameOver(const QString& from, const QString& to, QString* reason) {
  if (stepFails(WriteStep::Rename)) {
    setReason(reason, systemReason(EIO));
    return false;
  }
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  setReason(reason, systemReason(errno));
  return false;
}

bool moveInFolder(int dirFd, const QString& from, const QString& to, QString* reason) {
  if (stepFails(WriteStep::Rename)) {
    errno = EIO;
    setReason(reason, systemReason(EIO));
    return false;
  }
  if (::renameat2(dirFd, QFile::encodeName(from).constData(), dirFd, QFile::encodeName(to).constData(),
                  RENAME_NOREPLACE) == 0)
    return true;
  // A file system (or kernel) that does not know the flag refuses the call
  // as such; the move is then made in another way that replaces nothing.
  if (errno == EINVAL || errno == ENOSYS) return moveInFolderWithoutFlag(dirFd, from, to, reason);
  setReason(reason, systemReason(errno));
  return false;
}

bool moveInFolderWithoutFlag(int dirFd, const QString& from, const QString& to, QString* reason) {
  const QByteArray fromName = QFile::encodeName(from);
  const QByteArray toName = QFile::encodeName(to);
  const auto fail = [reason](int error) {
    errno = error;
    setReason(reason, systemReason(error));
    return false;
  };
  // A second name: the system makes it only where nothing has that name.
  if (::linkat(dirFd, fromName.constData(), dirFd, toName.constData(), 0) == 0) {
    if (::unlinkat(dirFd, fromName.constData(), 0) == 0) return true;
    const int error = errno;
    ::unlinkat(dirFd, toName.constData(), 0);  // the entry keeps its first name only, as before
    return fail(error);
  }
  if (errno == EEXIST || errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return fail(errno);
  // No second names here (or the entry is a folder): the name is looked at
  // right before the rename.
  struct stat st {};
  if (::fstatat(dirFd, toName.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) return fail(EEXIST);
  if (errno != ENOENT) return fail(errno);
  if (::renameat(dirFd, fromName.constData(), dirFd, toName.constData()) == 0) return true;
  return fail(errno);
}

bool removeFromFolder(int dirFd, const QString& name, QString* reason) {
  if (stepFails(WriteStep::Remove)) {
    setReason(reason, systemReason(EIO));
    return false;
  }
  if (::unlinkat(dirFd, QFile::encodeName(name).constData(), 0) == 0) return true;
  setReason(reason, systemReason(errno));
  return false;
}

}  // namespace data
