#include "schedule/schedulefiles.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "data/filecopy.h"
#include "data/leftovers.h"
#include "data/recordfile.h"

namespace schedule {
namespace {

using ScheduleTable = data::Table<data::ScheduleRecord>;
using StatsTable = data::Table<data::GameStatsRecord>;

// Records 0..count of a table (element 0 unused), whatever else it holds.
template <class R>
data::Table<R> head(const data::Table<R>& t, int count) {
  count = std::clamp(count, 0, static_cast<int>(t.size()) - 1);
  return data::Table<R>(t.begin(), t.begin() + count + 1);
}

int countOf(const std::vector<data::ScheduleRecord>& t) { return static_cast<int>(t.size()) - 1; }

bool writeSchedule(const QString& teamPath, const ScheduleTable& t) {
  return !teamPath.isEmpty() &&
         data::rewriteTable(teamPath + kScheduleFile, QLatin1String(data::tempfile::Schedule), t, countOf(t));
}

bool writeStats(const QString& teamPath, const StatsTable& t) {
  return !teamPath.isEmpty() && data::rewriteTable(teamPath + kStatsFile, QLatin1String(data::tempfile::StatsOfDelete),
                                                   t, static_cast<int>(t.size()) - 1);
}

// Sorts, writes and, when written, makes the table the shared one; the row of
// game `id` in the new order.
SaveResult commitSchedule(shell::SharedState& s, ScheduleTable table, qint16 id, qint16 lastId) {
  SaveResult r;
  SortSchedule(table, countOf(table));
  if (!writeSchedule(s.TeamPath, table)) {
    r.failedFile = kScheduleFile;
    return r;
  }
  s.ScheduleCount = static_cast<qint16>(countOf(table));
  s.ScheduleRecs = std::move(table);
  s.LastGameId = lastId;
  r.ok = true;
  r.row = RowOfGame(s.ScheduleRecs, s.ScheduleCount, id);
  return r;
}

}  // namespace

SaveResult AddScheduleEntry(shell::SharedState& s, const StoreControls& store) {
  const qint16 id = NextGameId(s.LastGameId);
  if (id == 0 || s.ScheduleCount >= data::MaxCount) {
    SaveResult r;
    r.noIdLeft = true;
    return r;
  }
  ScheduleTable table = head(s.ScheduleRecs, s.ScheduleCount);
  data::ScheduleRecord rec;
  store(rec);
  FinishStoredEntry(rec);
  rec.GameId = id;
  table.push_back(rec);

  // A lineup file of the new id belongs to no game: restoring an older backup
  // keeps the lineup files of games added (and deleted) after it, and the ids
  // count on from the restored schedule. It goes with the schedule write, so
  // the new game starts without a lineup: moved aside first, put back should
  // the schedule fail, removed once it is written.
  const QString lineup = data::lineupFileName(s.TeamPath, id);
  const QString aside = data::siblingPath(lineup, data::kLineupAside);
  const QFileInfo lineupInfo(lineup);
  const bool orphan = !s.TeamPath.isEmpty() && (lineupInfo.isFile() || lineupInfo.isSymLink());
  if (orphan && (!data::removeLeftover(aside) || !data::renameOver(lineup, aside))) {
    SaveResult r;
    r.failedFile = lineupInfo.fileName();
    return r;
  }
  SaveResult r = commitSchedule(s, std::move(table), id, id);
  if (orphan) {
    if (r.ok)
      QFile::remove(aside);
    else
      data::renameOver(aside, lineup);
  }
  return r;
}

SaveResult UpdateScheduleEntry(shell::SharedState& s, int index, const StoreControls& store) {
  ScheduleTable table = head(s.ScheduleRecs, s.ScheduleCount);
  if (index < 1 || index > countOf(table)) return {};
  data::ScheduleRecord& rec = table[index];
  const qint16 id = rec.GameId;
  store(rec);
  FinishStoredEntry(rec);
  rec.GameId = id;
  return commitSchedule(s, std::move(table), id, s.LastGameId);
}

DeleteResult DeleteScheduleEntry(shell::SharedState& s, int index) {
  DeleteResult r;
  ScheduleTable schedule = head(s.ScheduleRecs, s.ScheduleCount);
  if (index < 1 || index > countOf(schedule)) return r;
  const qint16 id = schedule[index].GameId;

  // The schedule without the entry: the last one takes its place, then the
  // table is sorted again.
  schedule[index] = schedule.back();
  schedule.pop_back();
  SortSchedule(schedule, countOf(schedule));
  const bool emptied = countOf(schedule) == 0;

  // The statistics without the game's record (at most one goes; the last one
  // takes its place). An emptied schedule keeps no statistics at all.
  const StatsTable statsBefore = head(s.StatsRecs, s.StatsCount);
  StatsTable stats = statsBefore;
  bool statsChanged = false;
  for (size_t i = 1; i < stats.size(); ++i) {
    if (stats[i].GameId != id) continue;
    stats[i] = stats.back();
    stats.pop_back();
    statsChanged = true;
    break;
  }
  if (emptied && stats.size() > 1) {
    stats.resize(1);
    statsChanged = true;
  }
  const QString statsPath = s.TeamPath + kStatsFile;
  if (emptied && data::fileLength(statsPath) > 0) statsChanged = true;

  if (statsChanged && !writeStats(s.TeamPath, stats)) {
    r.failedFile = kStatsFile;
    return r;
  }
  if (!writeSchedule(s.TeamPath, schedule)) {
    r.failedFile = kScheduleFile;
    if (statsChanged) r.statsRestored = writeStats(s.TeamPath, statsBefore);
    return r;
  }

  // Both files hold the change: the tables follow, then the lineup file goes.
  s.ScheduleCount = static_cast<qint16>(countOf(schedule));
  s.ScheduleRecs = std::move(schedule);
  s.StatsCount = static_cast<qint16>(stats.size() - 1);
  s.StatsRecs = std::move(stats);
  if (s.LineupGame == id) s.LineupGame = 0;

  const QString lineup = data::lineupFileName(s.TeamPath, id);
  const QFileInfo lineupInfo(lineup);
  if ((lineupInfo.exists() || lineupInfo.isSymLink()) && !QFile::remove(lineup)) r.lineupLeft = true;

  if (emptied) {
    s.StatsCount = 0;
    s.LineupGame = 0;
    // Both files are empty by now; the next opening of the team makes them
    // again.
    QFile::remove(statsPath);
    QFile::remove(s.TeamPath + kScheduleFile);
    s.ScheduleRecs = ScheduleTable(1);
  }
  r.ok = true;
  return r;
}

}  // namespace schedule
