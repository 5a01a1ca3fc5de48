#include "schedule/scheduleedit.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/textnum.h"
#include "schedule/scheduletext.h"

namespace schedule {
namespace {
constexpr qint16 kNoScore = data::ScheduleRecord::NoScore;

int lastIndex(const data::Table<data::ScheduleRecord>& recs, int count) {
  return std::clamp(count, 0, static_cast<int>(recs.size()) - 1);
}
}  // namespace

void StoreScores(const QString& ownScore, const QString& opponentScore, data::ScheduleRecord& rec) {
  if (ownScore.isEmpty() && opponentScore.isEmpty()) {
    rec.OwnScore = kNoScore;
    rec.OpponentScore = kNoScore;
    return;
  }
  rec.OwnScore = data::int16OfText(ownScore);
  rec.OpponentScore = data::int16OfText(opponentScore);
}

void StoreEntry(const EntryValues& v, data::ScheduleRecord& rec) {
  rec.OwnTeam.set(data::trimBlanks(v.ownTeam));
  rec.Opponent.set(data::trimBlanks(v.opponent));
  rec.Location.set(data::trimBlanks(v.location));
  rec.GameTime.set(data::trimBlanks(v.time));
  StoreScores(v.ownScore, v.opponentScore, rec);
  rec.HomeGame = v.home ? 1 : 0;
  rec.GameDate.setDate(v.date);
  rec.DefaultWin = v.defaultWin ? 1 : 0;
  rec.DefaultLoss = !v.defaultWin && v.defaultLoss ? 1 : 0;
  rec.GameKind = v.kind >= 1 && v.kind <= 4 ? v.kind : 0;
  rec.ScheduleNotes.set(QString());
}

EntryValues ShownEntry(const data::ScheduleRecord& rec) {
  EntryValues v;
  if (!(rec.OwnScore == kNoScore && rec.OpponentScore == kNoScore)) {
    v.ownScore = QString::number(rec.OwnScore);
    v.opponentScore = QString::number(rec.OpponentScore);
  }
  v.opponent = fieldText(rec.Opponent);
  v.home = rec.HomeGame == 1;
  v.away = !v.home;
  v.defaultWin = rec.DefaultWin == 1;
  v.defaultLoss = rec.DefaultLoss == 1;
  v.date = rec.GameDate.date();
  v.location = fieldText(rec.Location);
  v.kind = rec.GameKind >= 1 && rec.GameKind <= 4 ? rec.GameKind : 0;
  v.time = fieldText(rec.GameTime);
  return v;
}

void SortSchedule(data::Table<data::ScheduleRecord>& recs, int count) {
  count = lastIndex(recs, count);
  for (int i = 1; i <= count; ++i)
    for (int j = 1; j <= i; ++j)
      if (recs[i].GameDate.days < recs[j].GameDate.days) std::swap(recs[i], recs[j]);
}

qint16 NextGameId(qint16 lastId) {
  if (lastId < 0 || lastId >= std::numeric_limits<qint16>::max()) return 0;
  return static_cast<qint16>(lastId + 1);
}

int RowOfGame(const data::Table<data::ScheduleRecord>& recs, int count, qint16 id) {
  for (int i = lastIndex(recs, count); i >= 1; --i)
    if (recs[i].GameId == id) return i - 1;
  return -1;
}

int FirstEntryOnOrAfter(const data::Table<data::ScheduleRecord>& recs, int count, const QDate& day) {
  count = lastIndex(recs, count);
  const double first = data::dayNumber(day);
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
  for (int i = 1; i <= count; ++i) add(p.opponents, fieldText(recs[i].Opponent));
  for (int i = 1; i <= count; ++i) add(p.times, fieldText(recs[i].GameTime));
  for (int i = 1; i <= count; ++i) add(p.locations, fieldText(recs[i].Location));
  return p;
}

}  // namespace schedule
