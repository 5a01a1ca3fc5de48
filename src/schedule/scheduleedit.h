#pragma once
// Rules of the Schedule Manager's entries that need no window: the scores and
// kind an entry stores and shows, the date order of the table,
// new game ids, the pick lists of the three combo boxes and the look-ups by
// id and by date.
#include <QDate>
#include <QString>
#include <QStringList>

#include "data/recordfile.h"
#include "data/records.h"

namespace schedule {

// The score fields of a record from the two score boxes: both empty store
// NoScore (1000) twice; otherwise each box's leading number, rounded half to
// even (an empty box or one without a number gives 0), limited to the field.
void StoreScores(const QString& ownScore, const QString& opponentScore, data::ScheduleRecord& rec);

// What the two score boxes show of a record: both empty when both scores are
// NoScore (not played), else the two numbers as plain decimal text.
struct ShownScores {
  QString own;
  QString opponent;
};
ShownScores ScoresOf(const data::ScheduleRecord& rec);

// The kind option a record selects: GameKind 1..4, else 0 (no option).
qint16 KindOf(const data::ScheduleRecord& rec);

// What every store of an entry does besides its controls: a default win
// excludes a default loss, the notes are all blanks, the kind is 0..4.
void FinishStoredEntry(data::ScheduleRecord& rec);

// Sorts records 1..count by GameDate with the exchange sort the schedule file
// has always been kept in: for i = 1..count, for j = 1..i, records i and j are
// exchanged when date(i) < date(j).
void SortSchedule(data::Table<data::ScheduleRecord>& recs, int count);

// The id of a new entry: lastId + 1; 0 when no id is left (lastId has reached
// the largest 16-bit value) or lastId is below 0.
qint16 NextGameId(qint16 lastId);

// The row (from 0) of the last entry of 1..count whose GameId is `id`; -1
// when there is none.
int RowOfGame(const data::Table<data::ScheduleRecord>& recs, int count, qint16 id);

// The entry (from 1) that a save in edit mode writes: the entry handed over by
// its caller when there is one (the entry shown before a row click, Print or
// closing), else the entry of the selected row (from 0). 0 when that is no
// entry of 1..count: nothing is written then, never another entry in its
// place.
int EntryToSave(bool handedOver, int handedEntry, int selectedRow, int count);

// The first entry (from 1) of 1..count dated on or after `day`; count when
// every entry is earlier; 0 when count is 0.
int FirstEntryOnOrAfter(const data::Table<data::ScheduleRecord>& recs, int count, const QDate& day);

// The pick lists of the combo boxes: the distinct non-empty values of one
// field in table order (exact, case-sensitive comparison, blanks trimmed).
struct PickLists {
  QStringList opponents;
  QStringList times;
  QStringList locations;
};
PickLists FillPickLists(const data::Table<data::ScheduleRecord>& recs, int count);

}  // namespace schedule
