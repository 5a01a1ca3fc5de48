#pragma once
// Random-access record files: record n (from 1) sits at byte (n - 1) x L.
// A file that does not exist is created empty when it is opened, for reading
// as for writing. Writing in place never shortens a file; a writer whose table
// can have shrunk rewrites the file through a named temporary file that is
// flushed and then renamed over the data file, so a failure leaves the data
// file as it was.
#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

#include "data/recordcodec.h"

namespace data {

// A table of records counted from 1: element 0 is unused.
template <class R>
using Table = std::vector<R>;

// --- byte level -----------------------------------------------------------

// Creates the file empty when it is missing; false when it cannot be opened.
bool touchFile(const QString& path);
// Length of the file in bytes, -1 when it does not exist.
qint64 fileLength(const QString& path);
// The records of a file: its length divided by L, rounded up; 0 when missing.
int countSlots(const QString& path, int recordLength);
// Reads slot n (from 1); a slot shorter than dataLength is padded with zeros.
// Empty when the slot does not begin before the end of the file.
QByteArray readSlot(const QString& path, int n, int recordLength, int dataLength, bool* ok = nullptr);
// Writes records[i] into slot i + 1 (dataLength bytes each); the file is
// created when missing and never shortened.
bool writeSlots(const QString& path, const QList<QByteArray>& records, int recordLength);
// Writes records[i] into slot i + 1 of the temporary file tempPath (truncated
// first), flushes it to disk and renames it over dataPath. On any failure the
// temporary file is removed, dataPath is untouched and false is returned.
bool replaceSlots(const QString& dataPath, const QString& tempPath, const QList<QByteArray>& records,
                  int recordLength);

// Writes one encoded record into slot n.
bool writeSlotAt(const QString& path, int n, const QByteArray& record, int recordLength);
// The path of a file named `name` in the folder of `path`.
QString siblingPath(const QString& path, const QString& name);

// --- record level ---------------------------------------------------------

template <class R>
int countRecords(const QString& path) {
  return countSlots(path, R::RecordLength);
}

template <class R>
bool readRecord(const QString& path, int n, R& out) {
  bool ok = false;
  const QByteArray bytes = readSlot(path, n, R::RecordLength, R::DataLength, &ok);
  if (!ok) return false;
  out = decodeRecord<R>(bytes);
  return true;
}

template <class R>
bool writeRecord(const QString& path, int n, const R& record) {
  if (n < 1) return false;
  // Only slot n is written: earlier slots are passed over, not rewritten.
  return writeSlotAt(path, n, encodeRecord(record), R::RecordLength);
}

// Reads every record present (creating the file when it is missing) into a
// table counted from 1, at most `limit` of them: a file with more records than
// the table may hold is read up to that bound. `ok` is false when the file
// could not be opened or read.
template <class R>
Table<R> readTable(const QString& path, int limit, bool* ok = nullptr) {
  Table<R> table(1);
  bool good = touchFile(path);
  const int n = std::min(countSlots(path, R::RecordLength), limit);
  for (int i = 1; good && i <= n; ++i) {
    R rec;
    if (!readRecord(path, i, rec)) {
      good = false;
      break;
    }
    table.push_back(rec);
  }
  if (ok) *ok = good;
  return table;
}

template <class R>
QList<QByteArray> encodeTable(const Table<R>& table, int count) {
  QList<QByteArray> out;
  for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i) out.append(encodeRecord(table[i]));
  return out;
}

// Writes records 1..count of the table into their slots, in place.
template <class R>
bool writeTable(const QString& path, const Table<R>& table, int count) {
  return writeSlots(path, encodeTable(table, count), R::RecordLength);
}

// Rewrites the file with records 1..count through the temporary file
// `tempName` in the same folder.
template <class R>
bool rewriteTable(const QString& path, const QString& tempName, const Table<R>& table, int count) {
  return replaceSlots(path, siblingPath(path, tempName), encodeTable(table, count), R::RecordLength);
}


// The lineup file of a game: the team path, one blank, the game id in decimal
// and ".dah" (game 17: " 17.dah"). A negative id has its minus sign in place
// of the blank.
QString lineupFileName(const QString& teamPath, qint16 gameId);

}  // namespace data
