/*
 * Builds the list of played games from the statistics and schedule tables, and tests games against
 * the Game Filter's conditions. PlayedGames maps each GameId to its last statistics record and to
 * its first schedule entry with GameKind above 1. It keeps games whose last record holds
 * statistics, then sorts them by date. BuildGraphGames stores that list and its count in the
 * shared state. FilterConditionsOf turns the filter texts into conditions that passes applies to
 * each game, comparing the opponent text that OpponentEntry gives.
 */
#include "shell/graphgames.h"

#include <QHash>

#include "data/datetext.h"
#include "data/fields.h"
#include "data/textnum.h"

#include <algorithm>
#include <utility>

namespace shell {
namespace {

template <class A>
bool anyNonZero(const A& values) {
  return std::any_of(values.begin(), values.end(), [](auto v) { return v != 0; });
}

}  // namespace

bool HasStatistics(const data::GameStatsRecord& r) {
  return anyNonZero(r.Minutes) || anyNonZero(r.FieldGoals) || anyNonZero(r.FieldGoalsAttempted) ||
         anyNonZero(r.ThreesMade) || anyNonZero(r.ThreesAttempted) || anyNonZero(r.FreeThrows) ||
         anyNonZero(r.FreeThrowsAttempted) || anyNonZero(r.Assists) || anyNonZero(r.OffRebounds) ||
         anyNonZero(r.DefRebounds) || anyNonZero(r.BlockedShots) || anyNonZero(r.Steals) ||
         anyNonZero(r.Points) || anyNonZero(r.Turnovers) || anyNonZero(r.Played) || anyNonZero(r.PlusMinus) ||
         anyNonZero(r.FGPercent) || anyNonZero(r.ThreePercent) || anyNonZero(r.FTPercent) ||
         anyNonZero(r.OwnPeriodScores) || anyNonZero(r.OpponentPeriodScores);
}

std::vector<GraphGame> PlayedGames(const data::Table<data::GameStatsRecord>& stats, int statsCount,
                                   const data::Table<data::ScheduleRecord>& schedule, int scheduleCount) {
  // Keeps the 1-based loops inside the tables: a table of size 10 with a count of 50 is read only
  // through record 9.
  statsCount = std::clamp(statsCount, 0, static_cast<int>(stats.size()) - 1);
  scheduleCount = std::clamp(scheduleCount, 0, static_cast<int>(schedule.size()) - 1);

  // The last record of each game, and the first schedule entry of each game
  // that is not a practice.
  QHash<qint16, int> lastRecord;
  // A later record of the same id overwrites the earlier one: id 7 at records 2 and 5 leaves
  // lastRecord[7] = 5.
  for (int i = 1; i <= statsCount; ++i) lastRecord.insert(stats[i].GameId, i);
  QHash<qint16, int> entryOf;
  // The contains test keeps the first matching entry, so a later entry with the same id never
  // replaces it.
  for (int j = 1; j <= scheduleCount; ++j)
    if (schedule[j].GameKind > 1 && !entryOf.contains(schedule[j].GameId)) entryOf.insert(schedule[j].GameId, j);

  // Element 0 is a placeholder so games count from 1, like the tables they come from.
  std::vector<GraphGame> games(1);
  for (int i = 1; i <= statsCount; ++i) {
    const qint16 id = stats[i].GameId;
    // Each game is listed once, from its last record; if that record is empty, the game is dropped
    // even when an earlier record for it has figures.
    if (lastRecord.value(id) != i || !HasStatistics(stats[i])) continue;
    const auto entry = entryOf.constFind(id);
    if (entry == entryOf.constEnd()) continue;
    const data::ScheduleRecord& s = schedule[*entry];
    games.push_back(GraphGame{s.GameId, s.Opponent.raw(), s.GameKind, s.GameDate.date()});
  }

  // The exchange sort of the other lists, so games on one day keep the order
  // every window has always shown them in.
  const int n = static_cast<int>(games.size()) - 1;
  // Dates 3,1,2 at entries 1..3: at i=2 entries 1 and 2 swap (1,3,2); at i=3, j=2 swaps (1,2,3).
  // Equal dates never swap because the test is a strict less-than.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j)
      if (games[i].GameDate < games[j].GameDate) std::swap(games[i], games[j]);
  return games;
}

void BuildGraphGames() {
  SharedState& s = shared();
  s.GraphGames = PlayedGames(s.StatsRecs, s.StatsCount, s.ScheduleRecs, s.ScheduleCount);
  // Element 0 is not counted: a vector of size 4 holds 3 games.
  s.GraphGameCount = static_cast<qint16>(s.GraphGames.size() - 1);
}

QString OpponentEntry(const GraphGame& game) {
  // A negative index means no NUL is present, and the whole field is returned with its blanks.
  const qsizetype nul = game.Opponent.indexOf(QChar(0));
  return nul < 0 ? game.Opponent : game.Opponent.left(nul);
}

bool FilterConditions::everyOpponent() const { return data::trimBlanks(opponent) == QLatin1String("ALL TEAMS"); }

bool FilterConditions::passes(const GraphGame& game) const {
  // Both bounds are included, and an unparsed From or To date rejects every game.
  if (!from.isValid() || !to.isValid() || game.GameDate < from || to < game.GameDate) return false;
  // A kind of 0 lets every GameKind through.
  if (kind != 0 && game.GameKind != kind) return false;
  return everyOpponent() || data::trimBlanks(OpponentEntry(game)) == data::trimBlanks(opponent);
}

FilterConditions FilterConditionsOf(const QString& fromText, const QString& toText, const QString& opponentText,
                                    const QString& kindText) {
  FilterConditions c;
  c.from = data::parseDateText(fromText);
  c.to = data::parseDateText(toText);
  c.opponent = opponentText;
  c.kind = data::int16OfText(kindText);
  return c;
}

}  // namespace shell
