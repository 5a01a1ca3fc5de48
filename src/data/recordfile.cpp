#include "data/recordfile.h"

#include "data/filecopy.h"
#include "data/textnum.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/mman.h>

namespace data {

bool touchFile(const QString& path) {
  if (path.isEmpty() || QFileInfo(path).isDir()) return false;
  QFile f(path);
  if (f.exists()) return f.open(QIODevice::ReadOnly);
  return f.open(QIODevice::ReadWrite);
}

qint64 fileLength(const QString& path) {
  QFileInfo info(path);
  return info.exists() ? info.size() : -1;
}

namespace {

ReadFault& readFault() {
  static ReadFault fault;
  return fault;
}

// Opens a record file for reading; false, with the reason in *error, when it
// cannot be read.
bool openForReading(QFile& f, QString* error) {
  if (readFault()) {
    const QString reason = readFault()(f.fileName());
    if (!reason.isEmpty()) {
      if (error) *error = reason;
      return false;
    }
  }
  if (QFileInfo(f.fileName()).isDir()) {
    if (error) *error = QStringLiteral("it is a folder");
    return false;
  }
  if (f.open(QIODevice::ReadOnly)) return true;
  if (error) *error = f.errorString();
  return false;
}

int slotsOfLength(qint64 len, int recordLength, int dataLength, bool wholeOnly) {
  if (len <= 0 || recordLength <= 0) return 0;
  qint64 n = 0;
  if (!wholeOnly) {
    n = (len + recordLength - 1) / recordLength;
  } else {
    const int need = dataLength > 0 && dataLength <= recordLength ? dataLength : recordLength;
    n = len < need ? 0 : (len - need) / recordLength + 1;
  }
  return n > MaxCount ? MaxCount : static_cast<int>(n);
}

// The bytes of a whole file holding `records` in slots 1..n: each record at its
// slot's start, the bytes between a record's end and the next slot zero, the
// file ending after the last record's own bytes.
QByteArray fileImage(const QList<QByteArray>& records, int recordLength) {
  if (records.isEmpty()) return {};
  const qint64 size = static_cast<qint64>(records.size() - 1) * recordLength + records.last().size();
  QByteArray image(size, '\0');
  for (int i = 0; i < records.size(); ++i)
    std::memcpy(image.data() + static_cast<qint64>(i) * recordLength, records[i].constData(),
                std::min<qint64>(records[i].size(), size - static_cast<qint64>(i) * recordLength));
  return image;
}

// A write refused before it touched the disk: false, with the system's words
// for `error` in `reason` when given.
bool refuse(QString* reason, int error) {
  if (reason) *reason = systemReason(error);
  return false;
}

// Writes `bytes` as the whole new content of dataPath through tempPath: the
// temporary file is made anew, written, flushed to disk and renamed over the
// data file. On failure the data file is untouched, and `reason` (when given)
// holds the system's reason.
bool replaceFileBytes(const QString& dataPath, const QString& tempPath, const QByteArray& bytes,
                      QString* reason) {
  const QFileInfo dataInfo(dataPath);
  if (dataPath.isEmpty() || tempPath.isEmpty()) return refuse(reason, ENOENT);
  if (dataInfo.absoluteFilePath() == QFileInfo(tempPath).absoluteFilePath()) return refuse(reason, EINVAL);
  if (dataInfo.isDir()) return refuse(reason, EISDIR);
  // A temporary file left by an earlier interrupted rewrite is removed first so
  // that none of its records can reach the data file. Anything else in its
  // place (a folder) makes the rewrite fail.
  if (!removeLeftover(tempPath, reason)) return false;
  // The temporary file is made here, never an existing file or the target of
  // a link, and is on the disk before it replaces the data file.
  if (!writeNewFile(tempPath, bytes, reason)) return false;
  if (dataInfo.exists()) QFile::setPermissions(tempPath, QFile::permissions(dataPath));
  // rename() replaces the data file in one step: it is either the old file or
  // the complete new one, never missing.
  if (!renameOver(tempPath, dataPath, reason)) {
    QFile::remove(tempPath);
    return false;
  }
  syncFolder(dataInfo.absolutePath());
  return true;
}

}  // namespace

int countSlots(const QString& path, int recordLength) {
  return slotsOfLength(fileLength(path), recordLength, recordLength, false);
}

int countWholeSlots(const QString& path, int recordLength, int dataLength) {
  return slotsOfLength(fileLength(path), recordLength, dataLength, true);
}

void setReadFault(ReadFault fault) { readFault() = std::move(fault); }

QByteArray readSlot(const QString& path, int n, int recordLength, int dataLength, bool* ok) {
  if (ok) *ok = false;
  if (n < 1 || recordLength <= 0 || dataLength < 0) return {};
  QFile f(path);
  if (!openForReading(f, nullptr)) return {};
  const qint64 start = static_cast<qint64>(n - 1) * recordLength;
  if (start >= f.size() || !f.seek(start)) return {};
  QByteArray bytes = f.read(dataLength);
  if (bytes.size() < dataLength) bytes.append(QByteArray(dataLength - bytes.size(), '\0'));
  if (ok) *ok = true;
  return bytes;
}

void prefault(void* begin, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  // Only worth a call for tables of many pages.
  constexpr uintptr_t kPage = 4096;
  if (bytes < 16 * kPage) return;
  const uintptr_t first = (reinterpret_cast<uintptr_t>(begin) + kPage - 1) & ~(kPage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(kPage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)begin;
  (void)bytes;
#endif
}

bool readSlotsInto(const QString& path, int recordLength, int dataLength, int limit, bool wholeOnly,
                   const std::function<void(int)>& sized, const std::function<void(const char*)>& take,
                   QString* error) {
  if (recordLength <= 0 || dataLength < 0 || dataLength > recordLength) return false;
  QFile f(path);
  if (!f.exists() && !touchFile(path)) {
    if (error) *error = QStringLiteral("it could not be created");
    return false;
  }
  if (!openForReading(f, error)) return false;
  const int n = std::min(slotsOfLength(f.size(), recordLength, dataLength, wholeOnly), std::max(limit, 0));
  sized(n);
  if (n == 0) return true;
  // Whole slots are read about 64 KB at a time: reading a large file whole
  // would touch a megabyte of fresh memory, which is slow the first time.
  const int perChunk = std::max(1, 65536 / recordLength);
  std::vector<char> buffer(static_cast<size_t>(perChunk) * static_cast<size_t>(recordLength));
  const qint64 wanted = std::min<qint64>(f.size(), static_cast<qint64>(n - 1) * recordLength + dataLength);
  qint64 done = 0;
  for (int first = 0; first < n; first += perChunk) {
    const int count = std::min(perChunk, n - first);
    const qint64 bytes = std::min<qint64>(static_cast<qint64>(count) * recordLength, wanted - done);
    qint64 got = 0;
    while (got < bytes) {
      const qint64 r = f.read(buffer.data() + got, bytes - got);
      if (r <= 0) {
        if (error) *error = f.errorString();
        return false;
      }
      got += r;
    }
    done += bytes;
    for (int i = 0; i < count; ++i) {
      const qint64 start = static_cast<qint64>(i) * recordLength;
      if (start + dataLength <= bytes) {
        take(buffer.data() + start);
      } else {
        // The short last slot: its missing bytes read as zeros.
        std::vector<char> padded(static_cast<size_t>(dataLength), '\0');
        std::memcpy(padded.data(), buffer.data() + start, static_cast<size_t>(bytes - start));
        take(padded.data());
      }
    }
  }
  return true;
}

QByteArray readFileTail(const QString& path, qint64 from, bool* ok, QString* error) {
  if (ok) *ok = false;
  QFile f(path);
  if (!openForReading(f, error)) return {};
  QByteArray bytes;
  if (from < f.size()) {
    if (!f.seek(from)) {
      if (error) *error = f.errorString();
      return {};
    }
    bytes = f.readAll();
    if (bytes.size() != f.size() - from) {
      if (error) *error = f.errorString();
      return {};
    }
  }
  if (ok) *ok = true;
  return bytes;
}

namespace {

// Writing in place goes through the same atomic replace as the rewrites: the
// new file is the old one with the records' own bytes put into their slots
// (it never gets shorter; a gap up to a slot past the end is zero bytes),
// written as "<name>.tmp" beside it, flushed and renamed over it. A write that
// fails half-way (a full disk) can then never leave a torn record behind.
bool writeSlotsFrom(const QString& path, int firstSlot, const QList<QByteArray>& records, int recordLength,
                    QString* reason) {
  if (firstSlot < 1 || recordLength <= 0 || path.isEmpty()) return refuse(reason, EINVAL);
  const QFileInfo info(path);
  if (info.isDir()) return refuse(reason, EISDIR);
  QByteArray image;
  if (info.exists()) {
    QFile f(path);
    if (!openForReading(f, reason)) return false;
    image = f.readAll();
    if (f.error() != QFileDevice::NoError || image.size() != f.size()) {
      if (reason) *reason = f.error() != QFileDevice::NoError ? f.errorString() : systemReason(EIO);
      return false;
    }
  }
  for (int i = 0; i < records.size(); ++i) {
    const qint64 pos = static_cast<qint64>(firstSlot - 1 + i) * recordLength;
    const qint64 end = pos + records[i].size();
    if (image.size() < end) image.append(QByteArray(end - image.size(), '\0'));
    std::memcpy(image.data() + pos, records[i].constData(), static_cast<size_t>(records[i].size()));
  }
  return replaceFileBytes(path, path + QStringLiteral(".tmp"), image, reason);
}

}  // namespace

bool writeSlots(const QString& path, const QList<QByteArray>& records, int recordLength) {
  return writeSlotsFrom(path, 1, records, recordLength, nullptr);
}

bool writeSlotAt(const QString& path, int n, const QByteArray& record, int recordLength, QString* reason) {
  return writeSlotsFrom(path, n, {record}, recordLength, reason);
}

bool replaceSlots(const QString& dataPath, const QString& tempPath, const QList<QByteArray>& records,
                  int recordLength, const QByteArray& tail, QString* reason) {
  if (recordLength <= 0) return refuse(reason, EINVAL);
  QByteArray image = fileImage(records, recordLength);
  if (!tail.isEmpty()) {
    image.append(QByteArray(static_cast<qint64>(records.size()) * recordLength - image.size(), '\0'));
    image.append(tail);
  }
  return replaceFileBytes(dataPath, tempPath, image, reason);
}

bool replaceWithCopy(const QString& sourcePath, const QString& targetPath, const QString& tempPath) {
  const QFileInfo info(sourcePath);
  if (!info.exists() || info.isDir()) return false;
  QFile src(sourcePath);
  if (!src.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = src.readAll();
  if (src.error() != QFileDevice::NoError || bytes.size() != src.size()) return false;
  src.close();
  return replaceFileBytes(targetPath, tempPath, bytes, nullptr);
}

QString siblingPath(const QString& path, const QString& name) {
  return QFileInfo(path).absoluteDir().filePath(name);
}

QString lineupFileName(const QString& teamPath, qint16 gameId) {
  // Written into one string: the copy list asks for the name of every game
  // of the schedule. A game of a negative number has its sign where the
  // others have a blank.
  QString name;
  name.reserve(teamPath.size() + 11);
  name.append(teamPath);
  if (gameId >= 0) name.append(QLatin1Char(' '));
  appendDecimal(name, gameId);
  name.append(QLatin1String(".dah"));
  return name;
}

}  // namespace data
