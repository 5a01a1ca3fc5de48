// The played-games list: which games count as played and their date order.
#include <gtest/gtest.h>

#include "shell/graphgames.h"

using data::GameStatsRecord;
using data::ScheduleRecord;

namespace {

// Both tables are built with the argument 1. played() passes size() - 1 of each as its last index,
// and ids() skips entry 0 of the result. NoRecordsGiveAnEmptyList expects a list of size 1 when
// nothing was played, so entry 0 never counts as a played game.
struct Tables {
  data::Table<GameStatsRecord> stats = data::Table<GameStatsRecord>(1);
  data::Table<ScheduleRecord> schedule = data::Table<ScheduleRecord>(1);

  // Appends one schedule entry; every game plays "Hawks" unless a test names another opponent.
  void game(qint16 id, qint16 kind, QDate date, const QString& opponent = QStringLiteral("Hawks")) {
    ScheduleRecord r;
    r.GameId = id;
    r.GameKind = kind;
    r.GameDate.setDate(date);
    r.Opponent.set(opponent);
    schedule.push_back(r);
  }
  // Adds a record with player slot 0 set and `points` scored. A test that passes 0 gets a record
  // holding no points, which it may then fill with notes or period scores through the returned
  // reference before the next record is added.
  GameStatsRecord& record(qint16 id, qint16 points = 10) {
    GameStatsRecord r;
    r.GameId = id;
    r.PlayerId[0] = 1;
    r.Points[0] = points;
    stats.push_back(r);
    return stats.back();
  }
  std::vector<shell::GraphGame> played() const {
    return shell::PlayedGames(stats, static_cast<int>(stats.size()) - 1, schedule,
                              static_cast<int>(schedule.size()) - 1);
  }
};

// Starts at 1 so the compared ids hold only the played games, without entry 0.
std::vector<qint16> ids(const std::vector<shell::GraphGame>& games) {
  std::vector<qint16> out;
  for (size_t i = 1; i < games.size(); ++i) out.push_back(games[i].GameId);
  return out;
}

}  // namespace

TEST(PlayedGames, GamesWithStatisticsThatAreNotPracticesInDateOrder) {
  Tables t;
  t.game(1, ScheduleRecord::Practice, QDate(2026, 1, 5));
  t.game(2, ScheduleRecord::PlayoffGame, QDate(2026, 1, 3), "Eagles");
  t.game(3, ScheduleRecord::Game, QDate(2026, 1, 10));
  t.record(3);
  t.record(2);
  t.record(1);  // a practice with a record: not a played game
  const auto games = t.played();
  // Game 2 (Jan 3) comes before game 3 (Jan 10) although its record came second. Game 1 is left
  // out as a practice.
  ASSERT_EQ(ids(games), (std::vector<qint16>{2, 3}));
  EXPECT_EQ(games[1].GameDate, QDate(2026, 1, 3));
  EXPECT_EQ(games[1].GameKind, ScheduleRecord::PlayoffGame);
  // The opponent comes back padded with blanks to 40 characters.
  EXPECT_EQ(games[1].Opponent, QStringLiteral("Eagles").leftJustified(40, ' '));
}

TEST(PlayedGames, ExchangeSortOrderOfEqualDates) {
  // Collected A (d2), B (d2), C (d1): the sort ends C, B, A.
  Tables t;
  const QDate d1(2026, 2, 1), d2(2026, 2, 8);
  t.game(1, ScheduleRecord::Game, d2);
  t.game(2, ScheduleRecord::Game, d2);
  t.game(3, ScheduleRecord::Game, d1);
  t.record(1);
  t.record(2);
  t.record(3);
  // The order is not stable: games 1 and 2 share d2 and were collected 1 then 2, yet they come out
  // 2 before 1.
  EXPECT_EQ(ids(t.played()), (std::vector<qint16>{3, 2, 1}));
}

TEST(PlayedGames, LeavesOutGamesWithoutScheduleEntryKindZeroAndNotesOnly) {
  Tables t;
  t.game(1, ScheduleRecord::NoKind, QDate(2026, 1, 1));
  t.game(2, ScheduleRecord::Game, QDate(2026, 1, 2));
  t.game(3, ScheduleRecord::Game, QDate(2026, 1, 3));
  t.record(1);
  t.record(4);  // its game has been deleted
  GameStatsRecord& notesOnly = t.record(2, 0);
  notesOnly.GameNotes.set("Snowed out");
  GameStatsRecord& periodsOnly = t.record(3, 0);
  periodsOnly.OpponentPeriodScores[2] = 4;
  // Only game 3 is left. Game 1 has no kind, game 4 has no schedule entry, and game 2 holds only
  // notes. Game 3 has no points either, but its opponent period score alone makes it a played
  // game.
  EXPECT_EQ(ids(t.played()), (std::vector<qint16>{3}));
}

TEST(PlayedGames, OneEntryPerGameFromItsLastRecord) {
  Tables t;
  t.game(1, ScheduleRecord::Game, QDate(2026, 3, 1));
  t.game(1, ScheduleRecord::Game, QDate(2026, 3, 1));  // the same id twice in the schedule
  t.game(2, ScheduleRecord::Game, QDate(2026, 3, 2));
  t.record(1);
  t.record(2);
  t.record(1);
  // Game 1 appears once although it is in the schedule twice and has two records.
  EXPECT_EQ(ids(t.played()), (std::vector<qint16>{1, 2}));
  // The last record of game 2 holds nothing: game 2 is not played.
  t.record(2, 0);
  EXPECT_EQ(ids(t.played()), (std::vector<qint16>{1}));
}

TEST(PlayedGames, NoRecordsGiveAnEmptyList) {
  Tables t;
  t.game(1, ScheduleRecord::Game, QDate(2026, 3, 1));
  // Size 1 is entry 0 alone: no played games.
  EXPECT_EQ(t.played().size(), 1u);
}
