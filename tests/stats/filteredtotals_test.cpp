// The Stats Manager's totals over the games a filter chooses, without the
// window: sums per player and in the TOTALS row, points and percentages from
// the sums, blank and "0" cells, period scores, wins, losses and ties.
#include <gtest/gtest.h>

#include "stats/filteredtotals.h"

using data::GameStatsRecord;
using shell::FilterConditions;
using shell::GraphGame;
using stats::SumFilteredGames;
namespace col = stats::col;

namespace {

// Game kinds given to Season::game; a filter kind of 3 picks only the playoff games and 0 picks
// every kind, as the sums in KindAndOpponentChooseTheGames show.
constexpr qint16 kRegular = 2, kPlayoff = 3;

// Both lists start with one default entry in slot 0, so real games and records begin at index 1
// and sum passes size minus one as the count of each.
struct Season {
  std::vector<GraphGame> games = std::vector<GraphGame>(1);
  data::Table<GameStatsRecord> stats = data::Table<GameStatsRecord>(1);
  // Rows: players 11, 12, 13.
  std::vector<qint16> rows = {0, 11, 12, 13};

  // The opponent is padded to 40 characters, the width stored names have, and a statistics record
  // for the same game is added and returned for the test to fill.
  GameStatsRecord& game(qint16 id, QDate date, qint16 kind = kRegular, const QString& opponent = "Hawks") {
    games.push_back({id, opponent.leftJustified(40, QLatin1Char(' ')), kind, date});
    return record(id);
  }
  // A statistics record of game `id`: slots 1..3 hold players 11, 12, 13.
  GameStatsRecord& record(qint16 id) {
    GameStatsRecord r;
    r.GameId = id;
    r.PlayerId[0] = 11;
    r.PlayerId[1] = 12;
    r.PlayerId[2] = 13;
    stats.push_back(r);
    return stats.back();
  }
  // Passes the last used index of each list as its count, along with the roster rows and the
  // filter.
  stats::FilteredTotals sum(const FilterConditions& c) const {
    return SumFilteredGames(games, static_cast<int>(games.size()) - 1, stats, static_cast<int>(stats.size()) - 1,
                            rows, c);
  }
  // A date range wide enough for every test game, every opponent and kind 0, so every game counts.
  stats::FilteredTotals sumAll() const { return sum({QDate(2000, 1, 1), QDate(2100, 12, 31), " ALL TEAMS", 0}); }
};

// Player 11: minutes 12.5 + 10.25 = 22.75; FG 2 + 1 = 3 from 2 attempts gives 150; threes 1 of 3
// give 33; points 2·3 + 3·1 = 9. Player 12: 29 free throws of 60 + 40 tries give 29 and 29 points.
// TOTALS points are 9 + 29 = 38.
TEST(FilteredTotals, SumsPointsAndPercentagesFromTheSums) {
  Season t;
  GameStatsRecord& a = t.game(1, QDate(2026, 9, 12));
  a.Minutes[0] = 12.5f;
  a.FieldGoals[0] = 2;
  a.FieldGoalsAttempted[0] = 1;
  a.ThreesMade[0] = 1;
  a.ThreesAttempted[0] = 3;
  a.FreeThrows[1] = 29;
  a.FreeThrowsAttempted[1] = 60;
  a.Played[0] = 1;
  a.Points[0] = 99;  // the stored points play no part
  GameStatsRecord& b = t.game(2, QDate(2026, 9, 19));
  b.Minutes[0] = 10.25f;
  b.FieldGoals[0] = 1;
  b.FieldGoalsAttempted[0] = 1;
  b.FreeThrowsAttempted[1] = 40;
  b.Steals[1] = 2;
  b.Played[0] = 1;
  const auto totals = t.sumAll();
  const auto& s = totals.sheet;
  EXPECT_EQ(totals.games, 2);
  EXPECT_EQ(s.cell(1, col::Min), "22.75");
  EXPECT_EQ(s.cell(1, col::FG), "3");
  EXPECT_EQ(s.cell(1, col::FGA), "2");
  EXPECT_EQ(s.cell(1, col::FGPct), "150");
  EXPECT_EQ(s.cell(1, col::ThreePct), "33");
  EXPECT_EQ(s.cell(1, col::Pts), "9");
  EXPECT_EQ(s.cell(1, col::Played), "2");
  EXPECT_EQ(s.cell(1, col::FTPct), "");  // no free throws tried
  EXPECT_EQ(s.cell(2, col::FTPct), "29");  // 29 of 100
  EXPECT_EQ(s.cell(2, col::ST), "2");
  EXPECT_EQ(s.cell(2, col::Pts), "29");
  // The TOTALS row sums the rows and computes its own percentages.
  EXPECT_EQ(s.cell(4, col::Min), "22.75");
  EXPECT_EQ(s.cell(4, col::Pts), "38");
  EXPECT_EQ(s.cell(4, col::FTA), "100");
  EXPECT_EQ(s.cell(4, col::FTPct), "29");
  EXPECT_EQ(s.cell(4, col::FGPct), "150");
}

// Player 13, in row 3, recorded nothing, so every cell is blank except the points, which show "0".
TEST(FilteredTotals, ZerosAreBlankButPointsShowZero) {
  Season t;
  t.game(1, QDate(2026, 9, 12)).Assists[0] = 3;
  const auto totals = t.sumAll();
  for (int c = 1; c <= col::Count; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(totals.sheet.cell(3, c), c == col::Pts ? "0" : "");
  }
  EXPECT_EQ(totals.sheet.cell(1, col::A), "3");
  EXPECT_EQ(totals.sheet.cell(1, col::Pts), "0");
}

// The January 2027 range leaves out the only game, so no game counts and no result is tallied.
TEST(FilteredTotals, NoCountedGameLeavesBlankRowsAndPeriods) {
  Season t;
  t.game(1, QDate(2026, 9, 12)).Assists[0] = 3;
  const auto totals = t.sum({QDate(2027, 1, 1), QDate(2027, 1, 31), " ALL TEAMS", 0});
  EXPECT_EQ(totals.games, 0);
  EXPECT_EQ(totals.wins + totals.losses + totals.ties, 0);
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(totals.sheet.cell(r, col::A), "");
    EXPECT_EQ(totals.sheet.cell(r, col::Pts), "0");
  }
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(totals.sheet.home[k], "");
}

// Player 99 is not in the rows, so his 5 field goals add nothing: TOTALS FG is 1 and points 2. The
// periods still add up, and 22 against 25 counts as a loss.
TEST(FilteredTotals, RemovedPlayerAddsNothingWhileTheTeamsPeriodsCount) {
  Season t;
  GameStatsRecord& a = t.game(1, QDate(2026, 9, 12));
  a.PlayerId[3] = 99;  // no longer on the roster
  a.FieldGoals[3] = 5;
  a.FieldGoals[0] = 1;
  a.OwnPeriodScores = {10, 12, 0, 0, 0};
  a.OpponentPeriodScores = {8, 9, 6, 0, 2};
  const auto totals = t.sumAll();
  EXPECT_EQ(totals.sheet.cell(4, col::FG), "1");
  EXPECT_EQ(totals.sheet.cell(4, col::Pts), "2");
  EXPECT_EQ(totals.sheet.home[1], "10");
  EXPECT_EQ(totals.sheet.home[3], "0");
  EXPECT_EQ(totals.sheet.away[5], "2");
  EXPECT_EQ(totals.losses, 1);
}

// Game 3 is 0 to 0 and game 4 is 40 to 40, both ties; home period 1 sums 5 + 0 + 0 + 10 = 15 and
// away period 1 sums 20.
TEST(FilteredTotals, WinsLossesAndTiesByThePeriodScores) {
  Season t;
  t.game(1, QDate(2026, 9, 12)).OwnPeriodScores[0] = 5;  // won
  t.game(2, QDate(2026, 9, 13)).OpponentPeriodScores[4] = 1;  // lost in overtime
  t.game(3, QDate(2026, 9, 14)).Assists[0] = 1;  // no scores entered: a tie
  GameStatsRecord& d = t.game(4, QDate(2026, 9, 15));
  d.OwnPeriodScores = {10, 10, 10, 10, 0};
  d.OpponentPeriodScores = {20, 20, 0, 0, 0};
  const auto totals = t.sumAll();
  EXPECT_EQ(totals.wins, 1);
  EXPECT_EQ(totals.losses, 1);
  EXPECT_EQ(totals.ties, 2);
  EXPECT_EQ(totals.sheet.home[1], "15");
  EXPECT_EQ(totals.sheet.away[1], "20");
}

// Kind 3 gives 10 + 100 = 110 and kind 0 gives 111; "Hawks  " matches the padded name despite its
// trailing blanks (1 + 10 = 11), while "hawks" matches nothing; the narrowed range keeps only game
// 2; "ALL TEAMS" without its leading blank still takes every opponent.
TEST(FilteredTotals, KindAndOpponentChooseTheGames) {
  Season t;
  t.game(1, QDate(2026, 9, 12), kRegular, "Hawks").Assists[0] = 1;
  t.game(2, QDate(2026, 9, 13), kPlayoff, "Hawks").Assists[0] = 10;
  t.game(3, QDate(2026, 9, 14), kPlayoff, "Owls").Assists[0] = 100;
  const QDate from(2026, 9, 12), to(2026, 9, 14);
  EXPECT_EQ(t.sum({from, to, " ALL TEAMS", 3}).sheet.cell(1, col::A), "110");
  EXPECT_EQ(t.sum({from, to, " ALL TEAMS", 0}).sheet.cell(1, col::A), "111");
  EXPECT_EQ(t.sum({from, to, "Hawks  ", 0}).sheet.cell(1, col::A), "11");
  EXPECT_EQ(t.sum({from, to, "hawks", 0}).sheet.cell(1, col::A), "");
  EXPECT_EQ(t.sum({from.addDays(1), to.addDays(-1), " ALL TEAMS", 0}).sheet.cell(1, col::A), "10");
  EXPECT_EQ(t.sum({from, from, "ALL TEAMS", 0}).sheet.cell(1, col::A), "1");
}

// record(1) adds a second record for game 1; only the later one, with 6 assists, counts, so the
// sum is 6 and not 10.
TEST(FilteredTotals, AGameWithTwoRecordsCountsOnceFromItsLastRecord) {
  Season t;
  t.game(1, QDate(2026, 9, 12)).Assists[0] = 4;
  t.record(1).Assists[0] = 6;  // the record the game pick shows
  const auto totals = t.sumAll();
  EXPECT_EQ(totals.games, 1);
  EXPECT_EQ(totals.sheet.cell(1, col::A), "6");
}

// Player 11 also sits in slot 7 with 50 assists, but only slot 0's 2 are added.
TEST(FilteredTotals, APlayerInTwoSlotsAddsOnlyTheFirst) {
  Season t;
  GameStatsRecord& a = t.game(1, QDate(2026, 9, 12));
  a.Assists[0] = 2;
  a.PlayerId[7] = 11;
  a.Assists[7] = 50;
  EXPECT_EQ(t.sumAll().sheet.cell(1, col::A), "2");
}

}  // namespace
