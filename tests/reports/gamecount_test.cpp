// The Game Filter's rules without its window: which played games a count
// takes, the opponent list it builds, the description of an applied filter,
// the dates of the month buttons and the year entry.
#include <gtest/gtest.h>

#include "data/datetext.h"
#include "reports/gamecount.h"

using reports::CountPlayedGames;
using shell::FilterConditions;
using shell::GraphGame;

namespace {

// The kind codes the games carry. A filter kind of 0 takes every kind: countOf passes `kind != 0`
// as the last argument, and AKindCountsOnlyItsOwnGames counts all 8 games for kind 0.
constexpr qint16 kRegular = 2, kPlayoff = 3, kTournament = 4;

// Pads a name with blanks to 40 characters, the form the names take in these game lists. Since
// leftJustified does not truncate by default, a longer name stays whole.
QString field(const QString& opponent) { return opponent.leftJustified(40, QLatin1Char(' ')); }

// Played games in date order, counted from 1.
std::vector<GraphGame> season() {
  // Element 0 is a default placeholder, so game n sits at index n. The count of 8 passed below
  // reads indices 1 to 8.
  std::vector<GraphGame> g(1);
  g.push_back({1, field("Hawks"), kRegular, QDate(2026, 9, 12)});
  g.push_back({2, field("Bears"), kRegular, QDate(2026, 10, 3)});
  g.push_back({3, field("Hawks"), kTournament, QDate(2026, 11, 20)});
  // Games 4 and 5 fall on either side of the year's end, which the range cases rely on.
  g.push_back({4, field("Owls"), kRegular, QDate(2026, 12, 31)});
  g.push_back({5, field("Wolves"), kTournament, QDate(2027, 1, 1)});
  g.push_back({6, field("Bears"), kRegular, QDate(2027, 1, 16)});
  g.push_back({7, field("Hawks"), kPlayoff, QDate(2027, 3, 6)});
  g.push_back({8, field("Owls"), kPlayoff, QDate(2027, 3, 13)});
  return g;
}

// Defaults to every opponent and every kind.
FilterConditions range(QDate from, QDate to, const QString& opponent = reports::kAllTeams, qint16 kind = 0) {
  return FilterConditions{from, to, opponent, kind};
}

// A fresh season is built for each call, so no count sees another's list.
int countOf(const FilterConditions& c) {
  const auto games = season();
  return CountPlayedGames(games, 8, c, c.kind != 0).count;
}

TEST(GameCount, BothEndsOfTheRangeCountAndADayOutsideDoesNot) {
  struct Case {
    QDate from, to;
    int count;
  };
  // For example, Dec. 31 to Jan. 16 takes games 4, 5 and 6, giving 3. Jan. 1 to Jan. 15 takes game
  // 5 alone. A range whose start is after its end takes nothing.
  for (const Case& c : {Case{{2026, 12, 31}, {2027, 1, 16}, 3}, Case{{2027, 1, 1}, {2027, 1, 15}, 1},
                        Case{{2027, 1, 2}, {2027, 1, 16}, 1}, Case{{2027, 1, 2}, {2027, 1, 15}, 0},
                        Case{{2027, 1, 1}, {2027, 1, 1}, 1}, Case{{2026, 9, 1}, {2027, 3, 31}, 8},
                        Case{{2027, 3, 31}, {2026, 9, 1}, 0}}) {
    SCOPED_TRACE((c.from.toString() + " .. " + c.to.toString()).toStdString());
    EXPECT_EQ(countOf(range(c.from, c.to)), c.count);
  }
  // A date that does not read gives no game, and no game list none.
  EXPECT_EQ(countOf(range(QDate(), QDate(2027, 3, 31))), 0);
  // A list holding only the placeholder, read with a count of 0, gives no game.
  EXPECT_EQ(CountPlayedGames(std::vector<GraphGame>(1), 0, range({2026, 9, 1}, {2027, 3, 31}), false).count, 0);
}

TEST(GameCount, OpponentsTrimmedWithCapitalsDistinctAndAllTeamsEitherWay) {
  const QDate from(2026, 9, 1), to(2027, 3, 31);
  struct Case {
    QString opponent;
    qint16 kind;
    int count;
  };
  // Hawks played games 1, 3 and 7, and blanks around a name are ignored. Capitals must match, so
  // "hawks" finds nothing. ALL TEAMS matches with blanks on either side, but not in mixed case.
  // With the regular kind, Hawks keeps game 1 only and all teams keep games 1, 2, 4 and 6.
  for (const Case& c : {Case{field("Hawks"), 0, 3}, Case{"  Hawks ", 0, 3}, Case{"hawks", 0, 0},
                        Case{"HAWKS", kRegular, 0}, Case{field("Hawks"), kRegular, 1},
                        Case{" ALL TEAMS", 0, 8}, Case{"ALL TEAMS", 0, 8}, Case{"ALL TEAMS  ", kRegular, 4},
                        Case{" ALL TEAMS", kRegular, 4}, Case{"All Teams", 0, 0}, Case{"", 0, 0}}) {
    SCOPED_TRACE((c.opponent + " kind " + QString::number(c.kind)).toStdString());
    EXPECT_EQ(countOf(range(from, to, c.opponent, c.kind)), c.count);
  }
}

TEST(GameCount, AKindCountsOnlyItsOwnGames) {
  const QDate from(2026, 9, 1), to(2027, 3, 31);
  // Games 7 and 8 are playoffs; games 3 and 5 are tournaments.
  EXPECT_EQ(countOf(range(from, to, reports::kAllTeams, kPlayoff)), 2);
  EXPECT_EQ(countOf(range(from, to, reports::kAllTeams, kTournament)), 2);
  EXPECT_EQ(countOf(range(from, to, reports::kAllTeams, kRegular)), 4);
  EXPECT_EQ(countOf(range(from, to, reports::kAllTeams, 0)), 8);
}

TEST(GameCount, EachOpponentListedOnceFromItsEarliestGameWithItsBlanks) {
  const auto games = season();
  const auto counted = CountPlayedGames(games, 8, range({2026, 9, 1}, {2027, 3, 31}), false);
  EXPECT_EQ(counted.count, 8);
  // Opponents are listed in order of their first game, keeping their padding. SortedOpponents
  // orders them alphabetically.
  EXPECT_EQ(counted.opponents, (QStringList{field("Hawks"), field("Bears"), field("Owls"), field("Wolves")}));
  EXPECT_EQ(reports::SortedOpponents(counted.opponents),
            (QStringList{field("Bears"), field("Hawks"), field("Owls"), field("Wolves")}));
  // One opponent chosen: that opponent alone, or nothing when none matches.
  EXPECT_EQ(CountPlayedGames(games, 8, range({2026, 9, 1}, {2027, 3, 31}, "Owls", kPlayoff), true).opponents,
            QStringList{field("Owls")});
  // September holds only game 1, against Hawks, so a chosen Owls lists no one.
  EXPECT_TRUE(CountPlayedGames(games, 8, range({2026, 9, 1}, {2026, 9, 30}, "Owls"), false).opponents.isEmpty());
}

TEST(GameCount, AnOpponentOfBlanksIsListedOnlyWhenCountingEveryKind) {
  std::vector<GraphGame> games(1);
  games.push_back({1, field(""), kRegular, QDate(2027, 1, 1)});
  games.push_back({2, QString(40, QChar(0)), kRegular, QDate(2027, 1, 2)});  // never written
  games.push_back({3, field("Hawks"), kRegular, QDate(2027, 1, 3)});
  const FilterConditions all = range({2027, 1, 1}, {2027, 1, 3});
  // With every kind, the all-blank name is listed but the name of zero characters is not. With a
  // kind chosen, only Hawks is listed. All three games count either way.
  EXPECT_EQ(CountPlayedGames(games, 3, all, false).opponents, (QStringList{field(""), field("Hawks")}));
  EXPECT_EQ(CountPlayedGames(games, 3, all, true).opponents, QStringList{field("Hawks")});
  EXPECT_EQ(CountPlayedGames(games, 3, all, true).count, 3);
  // A count past the list's end reads only what is there.
  EXPECT_EQ(CountPlayedGames(games, 40, all, false).count, 3);
}

TEST(FilterDescription, TextsForKindsCountsAndOpponents) {
  struct Case {
    QString count;
    qint16 kind;
    QString opponent, from, to, text;
  };
  for (const Case& c : {
           // The kind word precedes "Games"; a count of "1" gives "Game". ALL TEAMS prints as "All
           // Teams", opponents are trimmed, and the dates are copied as given, with or without a
           // blank after the comma.
           Case{"12", kRegular, " ALL TEAMS", "Sep. 05, 2005", "Mar. 31, 2006",
                "12 Regular Games with All Teams from Sep. 05, 2005 to Mar. 31, 2006"},
           Case{"1", 0, field("Eagles"), "Jan. 01,2006", "Jan. 31,2006",
                "1 Game with Eagles from Jan. 01,2006 to Jan. 31,2006"},
           Case{"1", kPlayoff, field("Owls"), "Mar. 01,2027", "Mar. 31,2027",
                "1 Playoff Game with Owls from Mar. 01,2027 to Mar. 31,2027"},
           Case{"2", kTournament, "ALL TEAMS", "Nov. 20, 2026", "Jan. 01, 2027",
                "2 Tournament Games with All Teams from Nov. 20, 2026 to Jan. 01, 2027"},
           Case{"8", 0, " ALL TEAMS", "Sep. 12, 2026", "Mar. 13, 2027",
                "8 Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027"},
       }) {
    EXPECT_EQ(reports::FilterDescriptionText(c.count, c.kind, c.opponent, c.from, c.to), c.text);
  }
}

TEST(FilterDates, MonthAndYearTextsReadBackAsTheSameDay) {
  // The month buttons' form has a two-digit day and no blank after the comma. An invalid date
  // gives an empty text.
  EXPECT_EQ(reports::RangeDateText(QDate(2005, 9, 5)), "Sep. 05,2005");
  EXPECT_EQ(reports::RangeDateText(QDate(2027, 12, 31)), "Dec. 31,2027");
  EXPECT_EQ(reports::RangeDateText(QDate()), "");
  for (const QDate d : {QDate(2005, 9, 5), QDate(2028, 2, 29), QDate(2100, 12, 31)}) {
    // Both the range form and the entry form read back to the same day, including a leap day.
    EXPECT_EQ(data::parseDateText(reports::RangeDateText(d)), d);
    EXPECT_EQ(data::parseDateText(data::entryDateText(d)), d);
  }
}

TEST(FilterDates, TheYearEntryTakesYearsFrom1980To2100) {
  struct Case {
    QString text;
    int year;
  };
  // Years are clamped to 1980..2100, so 9999 gives 2100. A leading blank is read, while
  // unreadable, empty or negative text gives 1980.
  for (const Case& c : {Case{"2026", 2026}, Case{"2030", 2030}, Case{" 2100", 2100}, Case{"1980", 1980},
                        Case{"1979", 1980}, Case{"2101", 2100}, Case{"9999", 2100}, Case{"20x", 1980},
                        Case{"abc", 1980}, Case{"", 1980}, Case{"-5", 1980}}) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(reports::YearOfEntry(c.text), c.year);
  }
}

TEST(FilterDates, MonthButtonsFollowThePlayedGamesOfTheRangesYear) {
  const auto games = season();
  // In 2027, January holds games 5 and 6 and March holds games 7 and 8.
  const auto of2027 = reports::MonthsWithGames(games, 8, QDate(2027, 1, 1), QDate(2027, 12, 31));
  const std::array<bool, 12> expected2027 = {true, false, true, false, false, false,
                                             false, false, false, false, false, false};
  EXPECT_EQ(of2027, expected2027);
  // An October-only range still enables every month of 2026 that has a game, September through
  // December, so the range's year decides and not the range itself.
  const auto of2026 = reports::MonthsWithGames(games, 8, QDate(2026, 10, 1), QDate(2026, 10, 31));
  const std::array<bool, 12> expected2026 = {false, false, false, false, false, false,
                                             false, false, true, true, true, true};
  EXPECT_EQ(of2026, expected2026);
  // A range over two years enables nothing, nor does a year without games.
  const std::array<bool, 12> none{};
  // This range runs from 2026 into 2027.
  EXPECT_EQ(reports::MonthsWithGames(games, 8, QDate(2026, 9, 12), QDate(2027, 3, 13)), none);
  EXPECT_EQ(reports::MonthsWithGames(games, 8, QDate(2030, 1, 1), QDate(2030, 12, 31)), none);
}

}  // namespace
