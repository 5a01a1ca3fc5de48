#pragma once
// Random-access record files: record n (from 1) sits at byte
// (n - 1) x L, where L is the record length of its type.
// - A file that does not exist is created empty when it is opened, for reading
//   as for writing.
// - The records of a file are the slots that begin before its end: its length
//   divided by L, rounded up. Only the last slot of "schedule.dah" is short:
//   its record fills 387 of 393 bytes, so n schedule records take 393n - 6 bytes.
// - Writing in place writes only the record's own bytes into each slot and
//   never shortens a file. It too replaces the file in one step (through
//   "<name>.tmp" beside it), so that a failed write leaves the file as it was.
// - A writer whose table can have shrunk rewrites the file through a named
//   temporary file in the same folder: the temporary file is written afresh
//   (nothing of an older leftover survives), flushed to disk and renamed over
//   the data file in one step. When any step fails, the data file is left
//   exactly as it was and the function returns false, so the caller can tell
//   the user.
// - Counts read from a file never index past a table: readTable stops at the
//   limit it is given; the arrays inside a record are fixed in size.
#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

#include "data/recordcodec.h"

namespace data {

// A table of records counted from 1: element 0 is unused.
template <class R>
using Table = std::vector<R>;

// The temporary files of the whole-file rewrites.
namespace tempfile {
inline constexpr const char* Players = "teammem0.dah";      // "teammem.dah", removing a player
inline constexpr const char* Schedule = "schedule.dap";     // "schedule.dah", deleting an entry
inline constexpr const char* StatsOfDelete = "statso.dap";  // "stats.dah", deleting an entry
inline constexpr const char* StatsOfSave = "stats0.dah";    // "stats.dah", removing a zero record
inline constexpr const char* LineupCopy = "Temp.fil";       // a lineup file, copying a lineup
}  // namespace tempfile

// The largest count a 16-bit Integer count can hold.
inline constexpr int MaxCount = 32767;

// --- byte level -----------------------------------------------------------

// Creates the file empty when it is missing; false when it cannot be opened
// (a folder, a missing folder, no permission).
bool touchFile(const QString& path);
// Length of the file in bytes, -1 when it does not exist.
qint64 fileLength(const QString& path);
// The records of a file: its length divided by L, rounded up; 0 when missing
// or empty; at most MaxCount.
int countSlots(const QString& path, int recordLength);
// The records of a file whose dataLength bytes are all present (a shorter tail
// is not counted); at most MaxCount. Lineup files are counted this way.
int countWholeSlots(const QString& path, int recordLength, int dataLength);
// A test seam: when set, every read of a record file asks it first, and a
// non-empty answer makes that read fail with the answer as its reason (tests
// run as root, where file modes do not stop a read). Empty restores plain reads.
using ReadFault = std::function<QString(const QString& path)>;
void setReadFault(ReadFault fault);

// Reads slot n (from 1); a slot shorter than dataLength is padded with zeros.
// Empty, with *ok false, when the slot does not begin before the end of the file.
QByteArray readSlot(const QString& path, int n, int recordLength, int dataLength, bool* ok = nullptr);
// Reads slots 1..min(count, limit) in one pass (count as countSlots, or as
// countWholeSlots when wholeOnly): first calls sized(n) with the number of
// slots to come, then take(bytes) for each slot in order, `bytes` pointing at
// its dataLength bytes (a short last slot padded with zeros). The bytes are
// read in chunks into one buffer that is used again for every file, so reading
// a large file takes no fresh memory of its own. False when the file cannot be
// opened or read, and *error then tells why; take() may have seen some slots.
bool readSlotsInto(const QString& path, int recordLength, int dataLength, int limit, bool wholeOnly,
                   const std::function<void(int)>& sized, const std::function<void(const char*)>& take,
                   QString* error = nullptr);
// The bytes of an existing file from byte `from` to its end (empty when it is
// shorter). *ok is false, and *error tells why, when it cannot be read.
QByteArray readFileTail(const QString& path, qint64 from, bool* ok = nullptr, QString* error = nullptr);
// Writes records[i] into slot i + 1 (its own bytes only); the file is created
// when missing and never shortened.
bool writeSlots(const QString& path, const QList<QByteArray>& records, int recordLength);
// Writes records[i] into slot i + 1 of the temporary file tempPath, written
// afresh (a leftover is replaced), flushes it to disk and renames it over
// dataPath. The file ends after the last record's own bytes, or, when `tail`
// is given, the records fill whole slots and `tail` follows them (records of
// the file that were not read, kept as they were). On any failure the
// temporary file is removed, dataPath is untouched and false is returned, with
// the system's reason in `reason` when given.
bool replaceSlots(const QString& dataPath, const QString& tempPath, const QList<QByteArray>& records,
                  int recordLength, const QByteArray& tail = {}, QString* reason = nullptr);
// Replaces targetPath by a copy of sourcePath made through tempPath (the
// lineup copy through "Temp.fil"): the same steps and guarantees as
// replaceSlots. A missing source is a failure that leaves the target as it was.
bool replaceWithCopy(const QString& sourcePath, const QString& targetPath, const QString& tempPath);

// Writes one encoded record into slot n; false, with the system's reason in
// `reason` when given, on failure.
bool writeSlotAt(const QString& path, int n, const QByteArray& record, int recordLength, QString* reason = nullptr);
// The path of a file named `name` in the folder of `path`.
QString siblingPath(const QString& path, const QString& name);

// --- record level ---------------------------------------------------------

template <class R>
int countRecords(const QString& path) {
  return countSlots(path, R::RecordLength);
}

// The records of the file that are whole (used for lineup files).
template <class R>
int countWholeRecords(const QString& path) {
  return countWholeSlots(path, R::RecordLength, R::DataLength);
}

// Reads record n (from 1) into `out`, creating the file empty when it is
// missing. False, with `out` unchanged, when there is no record n.
template <class R>
bool readRecord(const QString& path, int n, R& out) {
  if (!touchFile(path)) return false;
  bool ok = false;
  const QByteArray bytes = readSlot(path, n, R::RecordLength, R::DataLength, &ok);
  if (!ok) return false;
  out = decodeRecord<R>(bytes);
  return true;
}

// Record 1 of a one-record file ("admin.dah", "playercnt.dah"), or a record of
// NUL texts and zeros when the file holds none.
template <class R>
R readFirstRecord(const QString& path) {
  R rec;
  readRecord(path, 1, rec);
  return rec;
}

// Writes record n (from 1); false, with the system's reason in `reason` when
// given, on failure.
template <class R>
bool writeRecord(const QString& path, int n, const R& record, QString* reason = nullptr) {
  if (n < 1) return false;
  // Only slot n is written: earlier slots are passed over, not rewritten.
  return writeSlotAt(path, n, encodeRecord(record), R::RecordLength, reason);
}

// Makes the pages of [begin, begin + bytes) present in one call, where the
// system offers it: on virtual machines touching fresh memory one page at a
// time is slow, and a large table is written through whole anyway.
void prefault(void* begin, size_t bytes);

namespace detail {
// Decodes the slots of a file straight into a table counted from 1.
template <class R>
Table<R> readInto(const QString& path, int limit, bool wholeOnly, bool* ok, QString* error) {
  Table<R> table(1);
  const bool good = readSlotsInto(
      path, R::RecordLength, R::DataLength, limit, wholeOnly,
      [&](int n) {
        table.reserve(static_cast<size_t>(n) + 1);
        prefault(table.data() + 1, static_cast<size_t>(n) * sizeof(R));
      },
      [&](const char* bytes) { decodeRecordFrom(bytes, table.emplace_back()); }, error);
  if (!good) table.resize(1);
  if (ok) *ok = good;
  return table;
}
}  // namespace detail

// Reads every record present (creating the file when it is missing) into a
// table counted from 1, at most `limit` of them: a file with more records than
// the table may hold is read up to that bound (25 for players). The count is
// table.size() - 1. `ok` is false when the file could not be opened or read
// (the table is then empty), and `error` then tells why.
template <class R>
Table<R> readTable(const QString& path, int limit, bool* ok = nullptr, QString* error = nullptr) {
  return detail::readInto<R>(path, limit, false, ok, error);
}

// The same, but only whole records: a tail shorter than a record is ignored
// (lineup files).
template <class R>
Table<R> readWholeTable(const QString& path, int limit, bool* ok = nullptr) {
  return detail::readInto<R>(path, limit, true, ok, nullptr);
}

// Records 1..count of a table (fewer when the table holds fewer).
template <class R>
QList<QByteArray> encodeTable(const Table<R>& table, int count) {
  QList<QByteArray> out;
  for (int i = 1; i <= count && i < static_cast<int>(table.size()); ++i) out.append(encodeRecord(table[i]));
  return out;
}

// Writes records 1..count of the table into their slots, in place; the file
// is created when missing and never shortened.
template <class R>
bool writeTable(const QString& path, const Table<R>& table, int count) {
  return writeSlots(path, encodeTable(table, count), R::RecordLength);
}

// Rewrites the file with records 1..count through the temporary file
// `tempName` (one of tempfile::) in the same folder, followed by `tail` (the
// bytes of records past those read). False, with the data file as it was and
// the system's reason in `reason` when given, when any step fails.
template <class R>
bool rewriteTable(const QString& path, const QString& tempName, const Table<R>& table, int count,
                  const QByteArray& tail = {}, QString* reason = nullptr) {
  return replaceSlots(path, siblingPath(path, tempName), encodeTable(table, count), R::RecordLength, tail, reason);
}

// The lineup file of a game: the team path, the game id as decimal text with
// one leading blank, and ".dah" (game 17: " 17.dah"). As the number-to-text
// conversion it stands for, a negative id has its minus sign in place of the
// blank ("-3.dah").
QString lineupFileName(const QString& teamPath, qint16 gameId);

}  // namespace data
