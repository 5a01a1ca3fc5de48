#pragma once
// A game's lineup file in the team folder: one record per period, named by
// data::lineupFileName (game 17: " 17.dah"). Every rewrite goes through the
// team folder's "Temp.fil" and an atomic rename, so a failed save or copy
// leaves the file as it was.
#include <QString>

#include "data/recordfile.h"
#include "data/records.h"

namespace lineup {

// True when `path` names an existing plain file (not a folder); false on any
// failure.
bool FileExists(const QString& path);

// Reads every whole record of a lineup file (a tail shorter than a record is
// ignored) into `recs` (counted from 1) and `count`. A missing file is no
// lineup; an empty one too, and it is removed. False, with no records, when
// the file exists but cannot be read.
bool readLineupFile(const QString& path, data::Table<data::LineupRecord>& recs, qint16& count);

// Writes records 1..count over the first records of the file, creating it;
// any bytes the file holds past them are kept.
bool writeLineupFile(const QString& path, const data::Table<data::LineupRecord>& recs, int count);

// Makes `target` a byte-for-byte copy of `source`. A missing source or any
// failing step leaves `target` as it was and gives false.
bool copyLineupFile(const QString& source, const QString& target);

// Removes the file; true when no file of that name is left.
bool deleteLineupFile(const QString& path);

}  // namespace lineup
