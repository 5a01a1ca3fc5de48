#include "data/filecopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace data {
namespace {

void setReason(QString* reason, const QString& text) {
  if (reason) *reason = text;
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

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

bool writeNewFile(const QString& path, const QByteArray& bytes, QString* reason, bool sync) {
  QFile out(path);
  // NewOnly: created here, never an existing file or the target of a link.
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    setReason(reason, out.errorString());
    return false;
  }
  bool good = out.write(bytes) == bytes.size() && out.flush();
  if (!good) setReason(reason, out.errorString());
  if (good && sync && ::fsync(out.handle()) != 0) {
    good = false;
    setReason(reason, systemReason(errno));
  }
  out.close();
  if (good && out.error() != QFileDevice::NoError) {
    good = false;
    setReason(reason, out.errorString());
  }
  if (!good) QFile::remove(path);
  return good;
}

bool copyToNewFile(const QString& source, const QString& target, QString* reason, bool* sourceFailed, bool sync) {
  if (sourceFailed) *sourceFailed = true;
  const QFileInfo info(source);
  if (info.isSymLink() || !info.isFile()) {
    setReason(reason, info.exists() ? QStringLiteral("not a regular file") : systemReason(ENOENT));
    return false;
  }
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    setReason(reason, in.errorString());
    return false;
  }
  const QByteArray bytes = in.readAll();
  if (in.error() != QFileDevice::NoError || bytes.size() != in.size()) {
    setReason(reason, in.error() != QFileDevice::NoError ? in.errorString() : QStringLiteral("the file changed while it was read"));
    return false;
  }
  in.close();
  if (sourceFailed) *sourceFailed = false;
  if (!writeNewFile(target, bytes, reason, sync)) return false;
  // The copy keeps the source's time; a volume that cannot store it keeps the
  // copy all the same.
  QFile copy(target);
  if (copy.open(QIODevice::ReadWrite)) copy.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
  return true;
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

bool renameOver(const QString& from, const QString& to, QString* reason) {
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
  setReason(reason, systemReason(errno));
  return false;
}

}  // namespace data
