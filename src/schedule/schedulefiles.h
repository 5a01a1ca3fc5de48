#pragma once
// Saving and deleting schedule entries: the shared tables and the team files
// change together or not at all.
//
// Every change is computed on copies of the tables and written through the
// atomic whole-file rewrite; only when every file has been written do the
// shared tables take the new contents. When a write fails, the files, the
// tables in memory, LastGameId and LineupGame are as they were, and the
// result names the file that could not be written.
#include <QString>

#include <functional>

#include "schedule/scheduleedit.h"
#include "shell/sharedstate.h"

namespace schedule {

inline const QString kScheduleFile = QStringLiteral("schedule.dah");
inline const QString kStatsFile = QStringLiteral("stats.dah");

struct SaveResult {
  bool ok = false;
  bool noIdLeft = false;  // a new entry was refused: every game id is used
  int row = -1;           // list row (from 0) of the saved entry
  QString failedFile;     // the file that could not be written
};

// Fills a record from the entry controls (GameId is kept by the caller).
using StoreControls = std::function<void(data::ScheduleRecord&)>;

// Adds a new entry, filled by `store`, with the next game id (LastGameId + 1),
// sorts the table by date and rewrites "schedule.dah" whole. A lineup file
// that already holds the new id's name belongs to no game (left behind by the
// restore of an older backup): it is removed together with the schedule
// write, all or nothing, so the new game starts without a lineup.
SaveResult AddScheduleEntry(shell::SharedState& s, const StoreControls& store);

// Lets `store` fill entry `index` (from 1) over what it holds, keeps its
// GameId, sorts and rewrites "schedule.dah". Fails without writing when there
// is no such entry (0 included: no other entry is written in its place).
SaveResult UpdateScheduleEntry(shell::SharedState& s, int index, const StoreControls& store);

struct DeleteResult {
  bool ok = false;
  QString failedFile;          // the file that could not be written
  bool statsRestored = true;   // false: "stats.dah" could not be put back either
  bool lineupLeft = false;     // the game's lineup file exists and could not be removed
};

// Deletes entry `index` (from 1) with the game's statistics record and its
// lineup file. The statistics file is rewritten first ("statso.dap") when it
// holds the game, then the schedule ("schedule.dap"); should the schedule
// fail, the statistics file is written back as it was. Only then is the lineup
// file removed. When the schedule is left empty, every statistics record goes
// too, "stats.dah" and "schedule.dah" are removed, StatsCount and LineupGame
// become 0. Deleting the game LineupGame names sets LineupGame to 0.
DeleteResult DeleteScheduleEntry(shell::SharedState& s, int index);

}  // namespace schedule
