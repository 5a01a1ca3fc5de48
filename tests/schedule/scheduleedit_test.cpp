#include <gtest/gtest.h>

#include "data/records.h"
#include "schedule/scheduleedit.h"

using data::ScheduleRecord;
using schedule::EntryValues;

namespace {

ScheduleRecord dated(qint16 id, const QDate& d, const QString& opponent = QString()) {
  ScheduleRecord r;
  r.GameId = id;
  r.GameDate.setDate(d);
  r.Opponent.set(opponent);
  return r;
}

data::Table<ScheduleRecord> table(std::initializer_list<ScheduleRecord> recs) {
  data::Table<ScheduleRecord> t(1);
  t.insert(t.end(), recs);
  return t;
}

}  // namespace

TEST(ScheduleEntry, ScoresFromTheTwoBoxes) {
  struct Case {
    const char* own;
    const char* opp;
    qint16 ownScore, oppScore;
  } const cases[] = {
      {"", "", 1000, 1000},    // both empty: not played
      {"7", "", 7, 0},         // one box empty reads 0
      {"1000", "1000", 1000, 1000},  // typed 1000 and 1000 also read as not played
      {"6.5", "7.5", 6, 8},    // halves go to the even neighbour
      {"54 pts", "x", 54, 0},  // the leading number; none gives 0
      {" ", "", 0, 0},         // a blank is text: the game counts as played
      {"99999", "-99999", 32767, -32768},  // limited to what the field holds
  };
  for (const Case& c : cases) {
    ScheduleRecord r;
    schedule::StoreScores(c.own, c.opp, r);
    EXPECT_EQ(r.OwnScore, c.ownScore) << c.own << " / " << c.opp;
    EXPECT_EQ(r.OpponentScore, c.oppScore) << c.own << " / " << c.opp;
  }
}

TEST(ScheduleEntry, StoreAndShowRoundTrip) {
  EntryValues v;
  v.ownTeam = QStringLiteral("Hawks");
  v.ownScore = QStringLiteral("102");
  v.opponent = QStringLiteral("Eagles");
  v.opponentScore = QStringLiteral("100");
  v.home = false;
  v.away = true;
  v.date = QDate(2026, 12, 5);
  v.time = QStringLiteral("7:00 PM");
  v.location = QStringLiteral("Central Gym");
  v.kind = 3;
  v.defaultLoss = true;
  ScheduleRecord r;
  r.GameId = 12;
  r.SpareWord1 = 77;  // reserved: kept
  schedule::StoreEntry(v, r);
  EXPECT_EQ(r.GameId, 12);
  EXPECT_EQ(r.SpareWord1, 77);
  EXPECT_EQ(r.OwnTeam.raw(), QStringLiteral("Hawks").leftJustified(40));
  EXPECT_EQ(r.HomeGame, 0);
  EXPECT_EQ(r.GameDate.typeCode, 7);
  EXPECT_EQ(r.GameDate.date(), QDate(2026, 12, 5));
  EXPECT_EQ(r.GameDate.days, 46361.0);
  EXPECT_EQ(r.GameKind, 3);
  EXPECT_EQ(r.DefaultWin, 0);
  EXPECT_EQ(r.DefaultLoss, 1);
  EXPECT_EQ(r.ScheduleNotes.raw(), QString(200, QLatin1Char(' ')));

  EntryValues shown = schedule::ShownEntry(r);
  v.ownTeam.clear();  // the own team box shows the open team, not the record
  EXPECT_EQ(shown, v);
}

TEST(ScheduleEntry, StoreRules) {
  EntryValues v;
  v.ownTeam = QString(50, QLatin1Char('T'));  // the admin record allows 50
  v.opponent = QString(45, QLatin1Char('O'));
  v.time = QStringLiteral("12345678901");
  v.defaultWin = true;
  v.defaultLoss = true;  // a default win comes first
  v.kind = 0;
  ScheduleRecord r;
  schedule::StoreEntry(v, r);
  EXPECT_EQ(r.OwnTeam.raw(), QString(40, QLatin1Char('T')));
  EXPECT_EQ(r.Opponent.raw(), QString(40, QLatin1Char('O')));
  EXPECT_EQ(r.GameTime.raw(), "1234567890");
  EXPECT_EQ(r.HomeGame, 0);  // neither home nor away: stored as away
  EXPECT_EQ(r.DefaultWin, 1);
  EXPECT_EQ(r.DefaultLoss, 0);
  EXPECT_EQ(r.GameKind, 0);
}

TEST(ScheduleEntry, ShowingClearsWhatTheRecordDoesNotHold) {
  ScheduleRecord r;
  r.OwnScore = r.OpponentScore = 1000;
  r.GameKind = 0;
  r.HomeGame = 1;
  const EntryValues v = schedule::ShownEntry(r);
  EXPECT_TRUE(v.ownScore.isEmpty());
  EXPECT_TRUE(v.opponentScore.isEmpty());
  EXPECT_EQ(v.kind, 0);
  EXPECT_TRUE(v.home);
  EXPECT_FALSE(v.away);
  EXPECT_FALSE(v.defaultWin);
  EXPECT_FALSE(v.defaultLoss);
  EXPECT_TRUE(v.opponent.isEmpty());  // a field of NULs shows empty
  r.GameKind = 9;
  r.OwnScore = 0;
  EXPECT_EQ(schedule::ShownEntry(r).kind, 0);
  EXPECT_EQ(schedule::ShownEntry(r).ownScore, "0");
  EXPECT_EQ(schedule::ShownEntry(r).opponentScore, "1000");
}

TEST(ScheduleEntry, SortByDateAndFindRows) {
  auto t = table({dated(1, QDate(2027, 1, 9)), dated(2, QDate(2026, 12, 5)), dated(3, QDate(2027, 1, 2)),
                  dated(4, QDate(2026, 12, 1))});
  schedule::SortSchedule(t, 4);
  std::vector<qint16> ids;
  for (int i = 1; i <= 4; ++i) ids.push_back(t[i].GameId);
  EXPECT_EQ(ids, (std::vector<qint16>{4, 2, 3, 1}));
  EXPECT_EQ(schedule::RowOfGame(t, 4, 3), 2);
  EXPECT_EQ(schedule::RowOfGame(t, 4, 9), -1);
  EXPECT_EQ(schedule::FirstEntryOnOrAfter(t, 4, QDate(2026, 12, 5)), 2);  // the day itself
  EXPECT_EQ(schedule::FirstEntryOnOrAfter(t, 4, QDate(2026, 12, 6)), 3);
  EXPECT_EQ(schedule::FirstEntryOnOrAfter(t, 4, QDate(2020, 1, 1)), 1);   // before the first
  EXPECT_EQ(schedule::FirstEntryOnOrAfter(t, 4, QDate(2030, 1, 1)), 4);   // after the last
  EXPECT_EQ(schedule::FirstEntryOnOrAfter(t, 0, QDate(2030, 1, 1)), 0);
}

TEST(ScheduleEntry, GameIds) {
  EXPECT_EQ(schedule::NextGameId(0), 1);
  EXPECT_EQ(schedule::NextGameId(41), 42);
  EXPECT_EQ(schedule::NextGameId(32767), 0);
  EXPECT_EQ(schedule::NextGameId(-5), 0);
}

TEST(ScheduleEntry, PickListsKeepFirstOfEachValue) {
  auto t = table({dated(1, QDate(2026, 12, 1), "Eagles"), dated(2, QDate(2026, 12, 2), "eagles"),
                  dated(3, QDate(2026, 12, 3), "  Eagles "), dated(4, QDate(2026, 12, 4), "   ")});
  t[1].GameTime.set("7:00 PM");
  t[2].GameTime.set("7:00 PM");
  t[3].Location.set("Gym");
  const schedule::PickLists p = schedule::FillPickLists(t, 4);
  EXPECT_EQ(p.opponents, (QStringList{"Eagles", "eagles"}));
  EXPECT_EQ(p.times, (QStringList{"7:00 PM"}));
  EXPECT_EQ(p.locations, (QStringList{"Gym"}));
}
