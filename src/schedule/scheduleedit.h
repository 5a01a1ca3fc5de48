#pragma once
// Rules of the Schedule Manager's entries that need no window: what the entry
// controls store into a record and show of it, the date order of the table,
// new game ids, the pick lists of the three combo boxes and the look-ups by
// id and by date.
#include <QDate>
#include <QString>
#include <QStringList>

#include "data/recordfile.h"
#include "data/records.h"

namespace schedule {

// What the entry controls hold, as plain values. Whatever the control names
// suggest, the own team, its score and the opponent's score are ownTeam,
// ownScore and opponentScore here.
struct EntryValues {
  QString ownTeam;        // txtaway
  QString ownScore;       // txtAScore
  QString opponent;       // comteam
  QString opponentScore;  // txtHScore
  bool home = false;      // homeopt (awayopt is its opposite when one is checked)
  bool away = false;      // awayopt
  QDate date;             // the day txtdate shows
  QString time;           // ctim
  QString location;       // fieldname
  qint16 kind = 0;        // the checked one of gstate(1) .. gstate(4); 0 for none
  bool defaultWin = false;   // cwin
  bool defaultLoss = false;  // cloose
  bool operator==(const EntryValues&) const = default;
};

// The score fields of a record from the two score boxes: both empty store
// NoScore (1000) twice; otherwise each box's leading number, rounded half to
// even (an empty box or one without a number gives 0).
void StoreScores(const QString& ownScore, const QString& opponentScore, data::ScheduleRecord& rec);

// Stores the values into a record: texts blank-padded or cut to their widths,
// scores as StoreScores, HomeGame 1 only when home is checked, a default win
// before a default loss, ScheduleNotes all blanks. GameId and the reserved
// fields are left as they are.
void StoreEntry(const EntryValues& v, data::ScheduleRecord& rec);

// What the controls show of a record (ownTeam is left empty: the own team box
// shows the open team's name). Both scores NoScore show two empty boxes; a
// GameKind outside 1..4 shows no kind; exactly one of home and away is checked.
EntryValues ShownEntry(const data::ScheduleRecord& rec);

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
