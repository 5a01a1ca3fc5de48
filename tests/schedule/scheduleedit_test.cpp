#include <gtest/gtest.h>

#include "data/records.h"
#include "schedule/scheduleedit.h"

using data::ScheduleRecord;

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

TEST(ScheduleEntry, ShownScoresAndKind) {
  ScheduleRecord r;
  r.OwnScore = r.OpponentScore = 1000;
  EXPECT_TRUE(schedule::ScoresOf(r).own.isEmpty());
  EXPECT_TRUE(schedule::ScoresOf(r).opponent.isEmpty());
  r.OwnScore = 0;
  EXPECT_EQ(schedule::ScoresOf(r).own, "0");
  EXPECT_EQ(schedule::ScoresOf(r).opponent, "1000");
  r.OwnScore = 102;
  r.OpponentScore = -3;
  EXPECT_EQ(schedule::ScoresOf(r).own, "102");
  EXPECT_EQ(schedule::ScoresOf(r).opponent, "-3");
  for (qint16 k : {0, 5, -1, 9}) {
    r.GameKind = k;
    EXPECT_EQ(schedule::KindOf(r), 0) << k;
  }
  for (qint16 k : {1, 2, 3, 4}) {
    r.GameKind = k;
    EXPECT_EQ(schedule::KindOf(r), k);
  }
}

TEST(ScheduleEntry, FinishedEntry) {
  ScheduleRecord r;
  r.DefaultWin = 1;
  r.DefaultLoss = 1;
  r.GameKind = 7;
  schedule::FinishStoredEntry(r);
  EXPECT_EQ(r.DefaultWin, 1);
  EXPECT_EQ(r.DefaultLoss, 0);
  EXPECT_EQ(r.GameKind, 0);
  EXPECT_EQ(r.ScheduleNotes.raw(), QString(200, QLatin1Char(' ')));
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

// The entry an edit-mode save writes: the one handed over, else the selected
// row's; never entry 1 in place of an entry that is not known.
TEST(ScheduleEntry, EntryToSave) {
  struct Case {
    bool handed;
    int handedEntry, selectedRow, count, entry;
  } const cases[] = {
      {true, 3, 0, 4, 3},    // the entry shown before the click, not the row clicked
      {false, 3, 1, 4, 2},   // nothing handed over: the selected row
      {true, 0, 1, 4, 0},    // handed over but unknown: nothing, not entry 1
      {true, 5, 1, 4, 0},    // past the end
      {false, 0, -1, 4, 0},  // no row selected
      {false, 0, 0, 0, 0},   // empty schedule
  };
  for (const Case& c : cases)
    EXPECT_EQ(schedule::EntryToSave(c.handed, c.handedEntry, c.selectedRow, c.count), c.entry)
        << c.handed << " " << c.handedEntry << " " << c.selectedRow << " " << c.count;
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
