#pragma once
// The played-games list: every game of the schedule that has statistics and
// is not a practice, earliest first. The Stats Manager builds it when it
// opens; the Game Filter and the player graph build the same list when they
// open. It is not kept up to date by saves, only rebuilt.
#include <QDate>
#include <QString>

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

// A played game's opponent as the Game Filter lists and hands it over: the
// schedule's 40-character field with its trailing blanks, cut at the first
// NUL (a field never written holds NULs).
QString OpponentEntry(const GraphGame& game);

// The Game Filter's conditions over the played games: the Game Filter counts
// by them and the Stats Manager totals by them, so both take the same games.
struct FilterConditions {
  QDate from;        // first day, included
  QDate to;          // last day, included
  QString opponent;  // "ALL TEAMS" (blanks around it ignored): every opponent
  qint16 kind = 0;   // 0 every kind, else the GameKind wanted

  // True when the opponent condition, trimmed of blanks, is "ALL TEAMS".
  bool everyOpponent() const;
  // True when the game lies between from and to (both included; no game when
  // either date is invalid), is of the kind wanted, and its opponent trimmed
  // of blanks equals the condition trimmed of blanks (capitals distinct).
  bool passes(const GraphGame& game) const;
};

// The conditions as the Game Filter shows them and hands them to the Stats
// Manager: the From and To texts ("mmm. dd, yyyy" or "mmm. dd,yyyy"), the
// opponent text and the kind as digits ("0" every kind).
FilterConditions FilterConditionsOf(const QString& fromText, const QString& toText, const QString& opponentText,
                                    const QString& kindText);

}  // namespace shell
