// The figures of the team and player graphs without a window: bars, titles
// and footers from the Stats Manager's grid as shown, and the player's series
// game by game from the statistics table.
#include <gtest/gtest.h>

#include <QHash>
#include <QPoint>

#include "graphs/graphrules.h"
#include "shell/statsview.h"

using namespace graphs;
namespace col = shell::statscol;

namespace {

// A grid as the Stats Manager shows it: texts by row and column, an empty
// cell where nothing was set.
struct Grid {
  QHash<QPair<int, int>, QString> cells;
  void set(int row, int column, const QString& text) { cells.insert({row, column}, text); }
  CellReader reader() const {
    return [this](int row, int column) { return cells.value({row, column}); };
  }
};

// Three players and the TOTALS row (row 4).
Grid threePlayers() {
  Grid g;
  // Points 12, empty (0), 5; total 17.
  g.set(1, col::Pts, "12");
  g.set(3, col::Pts, "5");
  g.set(4, col::Pts, "17");
  // Games played 2, 1, 0 (filtered totals); total 3.
  g.set(1, col::Played, "2");
  g.set(2, col::Played, "1");
  g.set(4, col::Played, "3");
  // Threes 4, 3, 0; total 7 of 21 attempts.
  g.set(1, col::ThreeM, "4");
  g.set(2, col::ThreeM, "3");
  g.set(4, col::ThreeM, "7");
  g.set(4, col::ThreeA, "21");
  // Minutes.
  g.set(1, col::Min, "31.5");
  g.set(4, col::Min, "31.5");
  return g;
}

}  // namespace

TEST(TeamSeries, PointsBarsAndTotal) {
  const Grid g = threePlayers();
  const TeamSeries s = teamSeries(statcode::Pts, 3, g.reader());
  EXPECT_EQ(s.title, "Points");
  ASSERT_EQ(s.values.size(), 3u);
  EXPECT_EQ(s.values[0], 12.0);
  EXPECT_EQ(s.values[1], 0.0);  // an empty cell is a bar of 0
  EXPECT_EQ(s.values[2], 5.0);
  EXPECT_EQ(s.footer, "Team Total =  17");
}

TEST(TeamSeries, Footers) {
  Grid g = threePlayers();
  struct Case {
    qint16 code;
    QString title;
    QString footer;
  } cases[] = {
      {statcode::Min, "Minutes Played", " "},
      {statcode::ThreeM, "3 Point Shots Made", "Team Total =  7     Team Average = 2.333"},
      // Threes and free throws: made over attempted as a ratio; none
      // attempted is one blank.
      {statcode::ThreePct, "3 Point Percent", "Team Average = 0.333"},
      {statcode::FTPct, "Free Throw Percent", " "},
      // Field goals: the TOTALS row's own percentage; an empty cell is 0.
      {statcode::FGPct, "Field Goal Percent", "Team Average = 0.000"},
      {statcode::PPG, "Points per Game", "Team Average = 5.67"},
      {statcode::A, "Assists", "Team Total =  0     Team Average = 0.000"},
      {statcode::FG, "Field Goals", "Team Total =  0"},
  };
  for (const Case& c : cases) {
    const TeamSeries s = teamSeries(c.code, 3, g.reader());
    EXPECT_EQ(s.title, c.title) << c.code;
    EXPECT_EQ(s.footer, c.footer) << c.code;
  }
  // Field goals made 9 of 20: the grid's team percentage itself, whatever
  // made over attempted would give, so graph and grid agree.
  g.set(4, col::FG, "9");
  g.set(4, col::FGA, "20");
  g.set(4, col::FGPct, "51");
  EXPECT_EQ(teamSeries(statcode::FGPct, 3, g.reader()).footer, "Team Average = 51.000");
  g.set(4, col::FT, "2");
  g.set(4, col::FTA, "3");
  EXPECT_EQ(teamSeries(statcode::FTPct, 3, g.reader()).footer, "Team Average = 0.667");
  g.set(4, col::FT, "1");
  g.set(4, col::FTA, "2");
  EXPECT_EQ(teamSeries(statcode::FTPct, 3, g.reader()).footer, "Team Average = 0.500");
  // A negative total (plus/minus style entries) keeps its sign.
  g.set(4, col::TO, "-3");
  EXPECT_EQ(teamSeries(statcode::TO, 3, g.reader()).footer, "Team Total = -3     Team Average = -1.000");
}

TEST(TeamSeries, PointsPerGame) {
  Grid g = threePlayers();
  g.set(2, col::Pts, "");  // played one game, scored nothing
  const TeamSeries s = teamSeries(statcode::PPG, 3, g.reader());
  EXPECT_EQ(s.values[0], 6.0);
  EXPECT_EQ(s.values[1], 0.0);
  EXPECT_FALSE(s.values[2].has_value());  // no games: no value
  // Without any game played the footer stays blank.
  Grid none;
  EXPECT_EQ(teamSeries(statcode::PPG, 3, none.reader()).footer, " ");
}

TEST(TeamSeries, PercentBarsAreTheCellsAsShown) {
  Grid g;
  g.set(1, col::FGPct, "45.5");
  g.set(2, col::FGPct, " 33");
  EXPECT_EQ(teamSeries(statcode::FGPct, 2, g.reader()).values, (std::vector<std::optional<double>>{45.5, 33.0}));
}

TEST(TeamSeries, ButtonsCoverEveryDrawnCode) {
  EXPECT_EQ(teamStatButtons().size(), 15u);
  EXPECT_EQ(playerStatButtons().size(), 14u);
  for (const StatButton& b : teamStatButtons()) EXPECT_TRUE(isTeamStat(b.code)) << b.caption;
  for (qint16 hidden : {3, 5, 7, 13, 16}) EXPECT_FALSE(isTeamStat(hidden));
  EXPECT_EQ(QString(teamStatButtons()[5].caption), "3m");
}

// --- player graph -------------------------------------------------------------

namespace {

shell::GraphGame game(qint16 id, QDate date) { return shell::GraphGame{id, QStringLiteral("Hawks"), 2, date}; }

data::GameStatsRecord record(qint16 gameId, std::vector<qint16> ids) {
  data::GameStatsRecord r;
  r.GameId = gameId;
  for (size_t k = 0; k < ids.size(); ++k) r.PlayerId[k] = ids[k];
  return r;
}

struct Season {
  std::vector<shell::GraphGame> games = std::vector<shell::GraphGame>(1);
  data::Table<data::GameStatsRecord> stats = data::Table<data::GameStatsRecord>(1);
  PlayerSeries series(qint16 code, qint16 player) const {
    return playerSeries(code, player, "  7  Ann  Lee ", games, static_cast<int>(games.size()) - 1, stats,
                        static_cast<int>(stats.size()) - 1);
  }
};

}  // namespace

TEST(PlayerSeries, OnePointPerGameWithTheDateAndTheFirstSlotOfThePlayer) {
  Season s;
  s.games.push_back(game(1, QDate(2026, 12, 4)));
  s.games.push_back(game(2, QDate(2027, 1, 15)));
  s.games.push_back(game(3, QDate(2027, 2, 1)));
  data::GameStatsRecord a = record(1, {11, 12});
  a.Points[0] = 12;
  a.Points[1] = 23;  // another player's best sets the axis
  data::GameStatsRecord b = record(2, {12});  // game 2: Ann has no slot
  b.Points[0] = 4;
  data::GameStatsRecord c = record(3, {13, 11, 11});  // Ann twice: the first slot counts
  c.Points[1] = 6;
  c.Points[2] = 9;
  s.stats.push_back(a);
  s.stats.push_back(b);
  s.stats.push_back(c);

  const PlayerSeries p = s.series(statcode::Pts, 11);
  EXPECT_EQ(p.title, "Points for #7  Ann  Lee");
  EXPECT_EQ(p.labels, (QStringList{"Dec04/26", "Jan15/27", "Feb01/27"}));
  EXPECT_EQ(p.values, (std::vector<std::optional<double>>{12.0, std::nullopt, 6.0}));
  EXPECT_EQ(p.axisMax, 30);
  EXPECT_EQ(p.footer, "Total = 18");
}

TEST(PlayerSeries, ShootingAveragesFromTheFirstSlot) {
  Season s;
  s.games.push_back(game(1, QDate(2026, 12, 4)));
  s.games.push_back(game(2, QDate(2026, 12, 5)));
  data::GameStatsRecord a = record(1, {11, 11});
  a.FieldGoals[0] = 3;
  a.FieldGoalsAttempted[0] = 10;
  a.FGPercent[0] = 30;
  a.FieldGoals[1] = 5;  // a second slot of the same player is not read
  a.FieldGoalsAttempted[1] = 5;
  a.FGPercent[1] = 100;
  a.FreeThrows[0] = 4;
  a.FreeThrowsAttempted[0] = 10;
  a.FTPercent[0] = 40;
  a.FTPercent[1] = 99;
  data::GameStatsRecord b = record(2, {11});
  b.FieldGoals[0] = 4;
  b.FieldGoalsAttempted[0] = 10;
  b.FGPercent[0] = 40;
  b.FreeThrows[0] = 3;
  b.FreeThrowsAttempted[0] = 10;
  b.FTPercent[0] = 30;
  b.ThreesMade[0] = 2;
  s.stats.push_back(a);
  s.stats.push_back(b);

  const PlayerSeries fg = s.series(statcode::FGPct, 11);
  EXPECT_EQ(fg.values, (std::vector<std::optional<double>>{30.0, 40.0}));
  EXPECT_EQ(fg.footer, "Current Average = 350");  // 7 of 20
  EXPECT_EQ(fg.axisMax, 100);
  const PlayerSeries ft = s.series(statcode::FTPct, 11);
  EXPECT_EQ(ft.values, (std::vector<std::optional<double>>{40.0, 30.0}));
  EXPECT_EQ(ft.footer, "Current Average = 350");
  // Threes made without attempts: no average.
  EXPECT_EQ(s.series(statcode::ThreePct, 11).footer, "Current Average = 000");
}

TEST(PlayerSeries, AverageFooter) {
  EXPECT_EQ(averageFooter(1, 3), "Current Average = 333");
  EXPECT_EQ(averageFooter(2, 3), "Current Average = 667");
  EXPECT_EQ(averageFooter(0, 5), "Current Average = 000");
  EXPECT_EQ(averageFooter(5, 5), "Current Average = 1000");
  EXPECT_EQ(averageFooter(3, 0), "Current Average = 000");
  EXPECT_EQ(averageFooter(1, 20), "Current Average = 050");
}

TEST(PlayerSeries, Axis) {
  struct Case {
    qint16 code;
    float best;
    double axis;
  } cases[] = {
      {statcode::Pts, 23, 30}, {statcode::Pts, 30, 30}, {statcode::Pts, 0, 10}, {statcode::Pts, 1, 10},
      {statcode::Min, 39.6f, 40}, {statcode::Min, 40.4f, 40}, {statcode::Min, 40.5f, 40}, {statcode::Min, 41.5f, 50},
  };
  for (const Case& c : cases) {
    Season s;
    s.games.push_back(game(1, QDate(2026, 12, 4)));
    data::GameStatsRecord r = record(1, {11});
    r.Points[24] = static_cast<qint16>(c.best);  // slot 25 counts, whoever holds it
    r.Minutes[24] = c.best;
    r.Points[25] = 99;  // slots past 25 do not
    r.Minutes[25] = 99;
    s.stats.push_back(r);
    EXPECT_EQ(s.series(c.code, 11).axisMax, c.axis) << c.best;
  }
}

TEST(PlayerSeries, MinutesTotalAndGamesPlayed) {
  Season s;
  s.games.push_back(game(1, QDate(2026, 12, 4)));
  s.games.push_back(game(2, QDate(2026, 12, 11)));
  data::GameStatsRecord a = record(1, {11});
  a.Minutes[0] = 12.5f;
  a.Played[0] = 1;
  data::GameStatsRecord b = record(2, {11});
  b.Minutes[0] = 20.25f;
  s.stats.push_back(a);
  s.stats.push_back(b);
  EXPECT_EQ(s.series(statcode::Min, 11).footer, "Total = 32.75");
  const PlayerSeries played = s.series(statcode::PPG, 11);
  EXPECT_EQ(played.title, " #7  Ann  Lee");
  EXPECT_EQ(played.values, (std::vector<std::optional<double>>{1.0, 0.0}));
  EXPECT_EQ(played.axisMax, 10);
  EXPECT_EQ(played.footer, "Total = 1");
}

TEST(PlayerSeries, NoGamesOrNoSlot) {
  Season s;
  data::GameStatsRecord a = record(1, {12});
  a.Assists[0] = 14;
  s.stats.push_back(a);
  // No played game: no points, yet the title and the axis are set.
  const PlayerSeries none = s.series(statcode::A, 11);
  EXPECT_TRUE(none.labels.isEmpty());
  EXPECT_EQ(none.title, "Assists for #7  Ann  Lee");
  EXPECT_EQ(none.axisMax, 20);
  EXPECT_EQ(none.footer, "Total = ");
  // A played game without his slot: a point without a value.
  s.games.push_back(game(1, QDate(2026, 12, 4)));
  const PlayerSeries noSlot = s.series(statcode::A, 11);
  EXPECT_EQ(noSlot.labels, QStringList{"Dec04/26"});
  EXPECT_EQ(noSlot.values, (std::vector<std::optional<double>>{std::nullopt}));
  EXPECT_EQ(noSlot.footer, "Total = ");
  EXPECT_EQ(s.series(statcode::FGPct, 11).footer, "Current Average = 000");
}

TEST(PlayerSeries, AGameStoredTwiceIsOnePointFromTheRecordTheGamePickShows) {
  Season s;
  s.games.push_back(game(4, QDate(2026, 12, 4)));
  data::GameStatsRecord first = record(4, {11});
  first.Steals[0] = 2;
  data::GameStatsRecord second = record(4, {11});
  second.Steals[0] = 5;
  s.stats.push_back(first);
  s.stats.push_back(second);
  const PlayerSeries p = s.series(statcode::ST, 11);
  EXPECT_EQ(p.values, (std::vector<std::optional<double>>{5.0}));
  EXPECT_EQ(p.footer, "Total = 5");
}

TEST(PlayerSeries, OptionCaptionAndPointLabel) {
  data::PlayerRecord p;
  p.JerseyNum.set(" 3");
  p.FirstName.set("T.J.");
  p.LastName.set("Smith");
  EXPECT_EQ(playerOptionCaption(p), "3  T.J.  Smith");
  data::PlayerRecord blank;  // fields never written hold NULs
  EXPECT_EQ(playerOptionCaption(blank), "    ");
  EXPECT_EQ(pointLabelText(QDate(2009, 3, 7)), "Mar07/09");
  EXPECT_EQ(pointLabelText(QDate(2000, 10, 31)), "Oct31/00");
}
