/*
 * Implements the window-free rules of schedule entries. StoreScores and ScoresOf convert between
 * the two score boxes and the NoScore marker. FinishStoredEntry normalises a record after any
 * store. SortSchedule orders the entries by date. The look-ups read entries 1..count of a table
 * whose element 0 is unused. Each function that walks a table first clamps count with lastIndex,
 * so a count larger than the table never reads past its end.
 */
#include "schedule/scheduleedit.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/textnum.h"
#include "data/fields.h"

namespace schedule {
namespace {
constexpr qint16 kNoScore = data::ScheduleRecord::NoScore;

// The index of the last entry that count may reach. For example, a count of 12 on a table of 10
// elements gives 9.
int lastIndex(const data::Table<data::ScheduleRecord>& recs, int count) {
  return std::clamp(count, 0, static_cast<int>(recs.size()) - 1);
}
}  // namespace

void StoreScores(const QString& ownScore, const QString& opponentScore, data::ScheduleRecord& rec) {
  // Only two empty boxes mark a game as not played. When one box is filled, the empty one stores
  // 0: "3" and "" store 3 and 0.
  if (ownScore.isEmpty() && opponentScore.isEmpty()) {
    rec.OwnScore = kNoScore;
    rec.OpponentScore = kNoScore;
    return;
  }
  rec.OwnScore = data::int16OfText(ownScore);
  rec.OpponentScore = data::int16OfText(opponentScore);
}

ShownScores ScoresOf(const data::ScheduleRecord& rec) {
  // Both scores must be NoScore to show empty boxes; a record with only one NoScore shows both
  // numbers.
  if (rec.OwnScore == kNoScore && rec.OpponentScore == kNoScore) return {};
  return {QString::number(rec.OwnScore), QString::number(rec.OpponentScore)};
}

qint16 KindOf(const data::ScheduleRecord& rec) {
  return rec.GameKind >= 1 && rec.GameKind <= 4 ? rec.GameKind : 0;
}

void FinishStoredEntry(data::ScheduleRecord& rec) {
  // When both defaults are set, the default win is kept.
  if (rec.DefaultWin == 1) rec.DefaultLoss = 0;
  rec.GameKind = KindOf(rec);
  rec.ScheduleNotes.set(QString());
}

void SortSchedule(data::Table<data::ScheduleRecord>& recs, int count) {
  count = lastIndex(recs, count);
  // Trace with dates 5, 3, 4 in entries 1..3. At i=2, 3<5 swaps to 3, 5, 4. At i=3, 4<5 swaps to
  // 3, 4, 5. Equal dates are never exchanged with each other.
  for (int i = 1; i <= count; ++i)
    for (int j = 1; j <= i; ++j)
      if (recs[i].GameDate.days < recs[j].GameDate.days) std::swap(recs[i], recs[j]);
}

qint16 NextGameId(qint16 lastId) {
  // For example, 41 gives 42, while 32767 and -1 both give 0.
  if (lastId < 0 || lastId >= std::numeric_limits<qint16>::max()) return 0;
  return static_cast<qint16>(lastId + 1);
}

int RowOfGame(const data::Table<data::ScheduleRecord>& recs, int count, qint16 id) {
  // Scans backward so that the last entry with a duplicate id wins. The row is i - 1 because list
  // rows count from 0.
  for (int i = lastIndex(recs, count); i >= 1; --i)
    if (recs[i].GameId == id) return i - 1;
  return -1;
}

int EntryToSave(bool handedOver, int handedEntry, int selectedRow, int count) {
  // For example, with no row selected (-1), entry 0 is returned and nothing is written. Row 2
  // gives entry 3 when count is at least 3.
  const int entry = handedOver ? handedEntry : selectedRow + 1;
  return entry >= 1 && entry <= count ? entry : 0;
}

int FirstEntryOnOrAfter(const data::Table<data::ScheduleRecord>& recs, int count, const QDate& day) {
  count = lastIndex(recs, count);
  const double first = data::dayNumber(day);
  // For days 10, 20 and 30, day 25 gives entry 3 and day 35 gives count. With count 0 the loop
  // never runs.
  for (int i = 1; i <= count; ++i)
    if (recs[i].GameDate.days >= first) return i;
  return count;
}

PickLists FillPickLists(const data::Table<data::ScheduleRecord>& recs, int count) {
  count = lastIndex(recs, count);
  PickLists p;
  auto add = [](QStringList& list, const QString& value) {
    if (!value.isEmpty() && !list.contains(value, Qt::CaseSensitive)) list.append(value);
  };
  // Three separate passes keep each list in table order, which is date order once sorted.
  for (int i = 1; i <= count; ++i) add(p.opponents, data::shownText(recs[i].Opponent));
  for (int i = 1; i <= count; ++i) add(p.times, data::shownText(recs[i].GameTime));
  for (int i = 1; i <= count; ++i) add(p.locations, data::shownText(recs[i].Location));
  return p;
}

}  // namespace schedule
