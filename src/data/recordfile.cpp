#include "data/recordfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace data {

bool touchFile(const QString& path) {
  QFile f(path);
  if (f.exists()) return f.open(QIODevice::ReadOnly);
  return f.open(QIODevice::ReadWrite);
}

qint64 fileLength(const QString& path) {
  QFileInfo info(path);
  return info.exists() ? info.size() : -1;
}

int countSlots(const QString& path, int recordLength) {
  const qint64 len = fileLength(path);
  if (len <= 0 || recordLength <= 0) return 0;
  const qint64 n = (len + recordLength - 1) / recordLength;
  return n > 32767 ? 32767 : static_cast<int>(n);
}

QByteArray readSlot(const QString& path, int n, int recordLength, int dataLength, bool* ok) {
  if (ok) *ok = false;
  QFile f(path);
  if (n < 1 || !f.open(QIODevice::ReadOnly)) return {};
  const qint64 start = static_cast<qint64>(n - 1) * recordLength;
  if (start >= f.size() || !f.seek(start)) return {};
  QByteArray bytes = f.read(dataLength);
  if (bytes.size() < dataLength) bytes.append(QByteArray(dataLength - bytes.size(), '\0'));
  if (ok) *ok = true;
  return bytes;
}

namespace {

bool writeInto(QFile& f, const QList<QByteArray>& records, int recordLength, int firstSlot) {
  for (int i = 0; i < records.size(); ++i) {
    const qint64 pos = static_cast<qint64>(firstSlot - 1 + i) * recordLength;
    if (!f.seek(pos)) return false;
    if (f.write(records[i]) != records[i].size()) return false;
  }
  return f.flush();
}

}  // namespace

bool writeSlots(const QString& path, const QList<QByteArray>& records, int recordLength) {
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) return false;
  return writeInto(f, records, recordLength, 1);
}

bool writeSlotAt(const QString& path, int n, const QByteArray& record, int recordLength) {
  if (n < 1) return false;
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) return false;
  return writeInto(f, {record}, recordLength, n);
}

bool replaceSlots(const QString& dataPath, const QString& tempPath, const QList<QByteArray>& records,
                  int recordLength) {
  bool good = false;
  {
    QFile tmp(tempPath);
    // Truncate: a temporary file left by an earlier interrupted rewrite must
    // not bring records beyond the new count into the data file.
    if (tmp.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      good = writeInto(tmp, records, recordLength, 1);
      if (good) good = ::fsync(tmp.handle()) == 0;
      tmp.close();
      if (good) good = tmp.error() == QFileDevice::NoError;
    }
  }
  // rename() replaces the data file in one step: it is either the old file or
  // the complete new one, never missing.
  if (good) good = std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(dataPath).constData()) == 0;
  if (!good) QFile::remove(tempPath);
  return good;
}

QString siblingPath(const QString& path, const QString& name) {
  return QFileInfo(path).absoluteDir().filePath(name);
}

QString lineupFileName(const QString& teamPath, qint16 gameId) {
  const QString number = gameId < 0 ? QString::number(gameId) : QLatin1Char(' ') + QString::number(gameId);
  return teamPath + number + QLatin1String(".dah");
}

}  // namespace data
