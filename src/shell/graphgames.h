#pragma once
// The played-games list: every game of the schedule that has statistics and
// is not a practice, earliest first. The Stats Manager builds it when it
// opens; the Game Filter and the player graph build the same list when they
// open. It is not kept up to date by saves, only rebuilt.
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/sharedstate.h"

namespace shell {

// True when a statistics record holds any statistic or period score (a
// record kept only for its notes is not a played game).
bool HasStatistics(const data::GameStatsRecord& rec);

// The played games of records 1..statsCount and schedule entries
// 1..scheduleCount, counted from 1 (element 0 unused): one entry per GameId,
// from the last record holding that id (the one the game pick shows) when it
// has statistics, and the first schedule entry of that id whose GameKind is
// above 1. Collected in the order of the statistics records, then put in date
// order by the exchange sort (for i = 1..n, for j = 1..i, entries i and j
// change places when the date of i is before the date of j).
std::vector<GraphGame> PlayedGames(const data::Table<data::GameStatsRecord>& stats, int statsCount,
                                   const data::Table<data::ScheduleRecord>& schedule, int scheduleCount);

// Rebuilds GraphGames and GraphGameCount from the shared tables.
void BuildGraphGames();

}  // namespace shell
