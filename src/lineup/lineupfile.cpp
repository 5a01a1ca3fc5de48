/*
 * Reads, writes, copies and deletes a game's lineup file by wrapping the data layer's table
 * routines with path and size checks. Reads always start from an empty table counted from 1,
 * writes keep any bytes past the records written, and deletes treat a missing file as done.
 */
#include "lineup/lineupfile.h"

#include <QFile>
#include <QFileInfo>

namespace lineup {

bool FileExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

bool readLineupFile(const QString& path, data::Table<data::LineupRecord>& recs, qint16& count) {
  // These are reset first, so every early return leaves no lineup: only the unused element 0, and
  // count 0.
  recs.assign(1, data::LineupRecord());
  count = 0;
  const QFileInfo info(path);
  if (!info.exists()) return true;
  if (!info.isFile()) return false;
  if (info.size() == 0) {
    // An empty file is removed and reported as success, the same as a missing one.
    QFile::remove(path);
    return true;
  }
  bool ok = false;
  data::Table<data::LineupRecord> read = data::readWholeTable<data::LineupRecord>(path, data::MaxCount, &ok);
  if (!ok) return false;
  recs = std::move(read);
  // Element 0 is unused, so it is not counted.
  count = static_cast<qint16>(recs.size() - 1);
  return true;
}

bool writeLineupFile(const QString& path, const data::Table<data::LineupRecord>& recs, int count) {
  if (path.isEmpty() || count < 1) return false;
  // What the file holds past the records written (a partial record) stays.
  QByteArray tail;
  if (QFileInfo::exists(path)) {
    bool ok = false;
    // The tail starts after count whole records; with count 6 that is six record lengths in.
    tail = data::readFileTail(path, static_cast<qint64>(count) * data::LineupRecord::RecordLength, &ok);
    if (!ok) return false;
  }
  return data::rewriteTable(path, QString::fromLatin1(data::tempfile::LineupCopy), recs, count, tail);
}

bool copyLineupFile(const QString& source, const QString& target) {
  if (source.isEmpty() || target.isEmpty()) return false;
  return data::replaceWithCopy(source, target,
                               data::siblingPath(target, QString::fromLatin1(data::tempfile::LineupCopy)));
}

bool deleteLineupFile(const QString& path) {
  const QFileInfo info(path);
  // A dangling symlink does not exist for QFileInfo, so isSymLink keeps it for removal.
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isDir()) return false;
  return QFile::remove(path);
}

}  // namespace lineup
