// A game's statistics between the record and the grid: what the game pick
// shows, what the saves store (checked against the record's bytes), which
// games are worth a record, and removing a record.
#include <gtest/gtest.h>

#include <QtEndian>

#include "data/recordcodec.h"
#include "data/records.h"
#include "stats/gamesheet.h"
#include "stats/statsrules.h"

using namespace stats;
using data::GameStatsRecord;

namespace {

qint16 int16At(const QByteArray& b, int offset) { return qFromLittleEndian<qint16>(b.constData() + offset); }
float singleAt(const QByteArray& b, int offset) { return qFromLittleEndian<float>(b.constData() + offset); }

// Slot k (1..30) of the Integer array at `offset`.
qint16 intSlot(const QByteArray& b, int offset, int k) { return int16At(b, offset + 2 * (k - 1)); }
float singleSlot(const QByteArray& b, int offset, int k) { return singleAt(b, offset + 4 * (k - 1)); }

// A sheet for players 11, 12 and 13 with row 2 filled as typed.
GameSheet typedSheet() {
  GameSheet s = GameSheet::empty({0, 11, 12, 13});
  const char* row2[] = {nullptr, "12.5", "4", "9", "1", "3", "2", "5", "6", "7", "8", "9", "10",
                        "11",    "3",   "1", "-4.5", "44", "33", "40"};
  for (int c = 1; c <= col::Count; ++c) s.cell(2, c) = QString::fromLatin1(row2[c]);
  // The TOTALS row as the live totals keep it.
  for (int c = 1; c <= col::Count; ++c) s.cell(4, c) = s.cell(2, c);
  s.home[1] = "10";
  s.home[2] = "";
  s.home[5] = "3";
  s.home[6] = "13";
  s.away[1] = "8";
  s.away[6] = "8";
  s.notes = "  Good defence  ";
  return s;
}

}  // namespace

TEST(StatsSave, NewRecordStoresEveryColumnAtItsOffset) {
  const GameStatsRecord rec = NewRecord(7, typedSheet());
  const QByteArray b = data::encodeRecord(rec);
  ASSERT_EQ(b.size(), 4142);
  EXPECT_EQ(int16At(b, 0), 7);
  EXPECT_EQ(intSlot(b, 2, 1), 11);
  EXPECT_EQ(intSlot(b, 2, 2), 12);
  EXPECT_EQ(intSlot(b, 2, 3), 13);
  EXPECT_EQ(intSlot(b, 2, 4), 0);
  // Row 2 is slot 2.
  EXPECT_FLOAT_EQ(singleSlot(b, 62, 2), 12.5f);  // Min
  const struct {
    int offset;
    qint16 value;
  } ints[] = {{182, 4},  {242, 9},  {302, 1},  {362, 3},  {422, 2},  {482, 5},  {542, 6},  {602, 7}, {662, 8},
              {722, 9},  {782, 10}, {842, 11}, {902, 3},  {962, 1},  {1262, 33}, {1322, 40}};
  for (const auto& c : ints) EXPECT_EQ(intSlot(b, c.offset, 2), c.value) << "offset " << c.offset;
  EXPECT_FLOAT_EQ(singleSlot(b, 1022, 2), -4.5f);  // plus/minus
  EXPECT_FLOAT_EQ(singleSlot(b, 1142, 2), 44.0f);  // FG%
  // Rows without values store zeros; slots past the roster stay zero.
  for (const auto& c : ints) EXPECT_EQ(intSlot(b, c.offset, 1), 0);
  EXPECT_EQ(intSlot(b, 182, 4), 0);
  // Period boxes 1-5 that are not empty; the total is not stored by a first save.
  EXPECT_EQ(intSlot(b, 4022, 1), 10);
  EXPECT_EQ(intSlot(b, 4022, 2), 0);
  EXPECT_EQ(intSlot(b, 4022, 5), 3);
  EXPECT_EQ(intSlot(b, 4022, 6), 0);
  EXPECT_EQ(intSlot(b, 4082, 1), 8);
  EXPECT_EQ(intSlot(b, 4082, 6), 0);
  // Notes trimmed and blank-padded; the spare text and reserved block untouched.
  EXPECT_EQ(b.mid(3422, 14), QByteArray("Good defence  "));
  EXPECT_EQ(b.mid(3422 + 12, 600 - 12), QByteArray(588, ' '));
  EXPECT_EQ(b.mid(2822, 600), QByteArray(600, '\0'));
  EXPECT_EQ(b.mid(1382, 1440), QByteArray(1440, '\0'));
}

TEST(StatsSave, IntegerColumnsRoundHalfToEvenSinglesKeepFractions) {
  GameSheet s = GameSheet::empty({0, 5});
  s.cell(1, col::FG) = "2.5";
  s.cell(1, col::FGA) = "3.5";
  s.cell(1, col::Min) = "2.5";
  s.cell(1, col::FGPct) = "2.5";
  s.cell(1, col::A) = "12abc";
  const GameStatsRecord rec = NewRecord(1, s);
  EXPECT_EQ(rec.FieldGoals[0], 2);
  EXPECT_EQ(rec.FieldGoalsAttempted[0], 4);
  EXPECT_FLOAT_EQ(rec.Minutes[0], 2.5f);
  EXPECT_FLOAT_EQ(rec.FGPercent[0], 2.5f);
  EXPECT_EQ(rec.Assists[0], 12);
}

TEST(StatsSave, UpdateRecomputesPointsAndKeepsWhatItDoesNotWrite) {
  GameStatsRecord rec;
  rec.GameId = 9;
  rec.SpareText.set("kept");
  rec.OwnPeriodScores[13] = 77;  // box 14: never written
  rec.PlayerId[3] = 99;          // slot 4, past the roster of three
  rec.FieldGoals[3] = 6;
  rec.setGoalieInt(1502, 4, 5);
  rec.setGoalieInt(2642, 1, 21);  // columns an update leaves as they were
  rec.setGoalieInt(2702, 2, 22);
  rec.setGoalieInt(2762, 1, 23);  // zeroed by an update
  GameSheet s = typedSheet();
  s.cell(2, col::Pts) = "999";  // points are recomputed from FG, 3m and FT
  s.cell(1, col::FG) = "2.5";
  std::vector<ReservedHold> hold(4);
  hold[1].values[1] = 4;   // 1502
  hold[1].values[3] = 2;   // 1622
  hold[1].values[5] = 3;   // 1742
  hold[2].values[0] = 1.25;  // 1382
  hold[2].values[13] = 7;    // 2462
  const std::vector<QString> pts = UpdateRecord(rec, s, hold);

  ASSERT_EQ(pts.size(), 4u);
  EXPECT_EQ(pts[1], "5");
  EXPECT_EQ(pts[2], "13");  // 2 x 4 + 3 x 1 + 2
  EXPECT_EQ(pts[3], "0");
  EXPECT_EQ(rec.Points[0], 5);
  EXPECT_EQ(rec.Points[1], 13);
  EXPECT_EQ(rec.GameId, 9);
  EXPECT_EQ(rec.SpareText.text(), "kept");
  EXPECT_EQ(rec.OwnPeriodScores[13], 77);
  EXPECT_EQ(rec.OwnPeriodScores[5], 13);  // the total box, stored by an update
  EXPECT_EQ(rec.OwnPeriodScores[1], 0);   // an empty box stores 0
  EXPECT_EQ(rec.PlayerId[3], 99);
  EXPECT_EQ(rec.FieldGoals[3], 6);
  EXPECT_EQ(rec.goalieInt(1502, 4), 5);
  EXPECT_EQ(rec.goalieInt(1502, 1), 4);
  EXPECT_EQ(rec.goalieInt(1622, 1), 2);
  EXPECT_FLOAT_EQ(rec.goalieSingle(1742, 1), 3.0f);
  EXPECT_EQ(rec.goalieInt(2342, 1), 2 * 4 + 3 * 2 + 3);
  EXPECT_FLOAT_EQ(rec.goalieSingle(1382, 2), 1.25f);
  EXPECT_FLOAT_EQ(rec.goalieSingle(2462, 2), 7.0f);
  EXPECT_EQ(rec.goalieInt(2642, 1), 21);
  EXPECT_EQ(rec.goalieInt(2702, 2), 22);
  EXPECT_EQ(rec.goalieInt(2762, 1), 0);
  EXPECT_EQ(rec.GameNotes.text(), "Good defence");
}

TEST(StatsSave, PointsOfHalfPointsRoundHalfToEven) {
  GameSheet s = GameSheet::empty({0, 5});
  s.cell(1, col::FT) = "2.5";
  GameStatsRecord rec;
  const auto pts = UpdateRecord(rec, s, {});
  EXPECT_EQ(pts[1], "2.5");
  EXPECT_EQ(rec.Points[0], 2);
}

TEST(StatsSave, WhatIsWorthARecord) {
  const auto sheetWith = [](int row, int column, const char* text) {
    GameSheet s = GameSheet::empty({0, 1, 2});
    s.cell(row, column) = QString::fromLatin1(text);
    return s;
  };
  EXPECT_FALSE(WorthSaving(GameSheet::empty({0, 1, 2})));
  EXPECT_TRUE(WorthSaving(sheetWith(3, col::FG, "1")));
  EXPECT_TRUE(WorthSaving(sheetWith(3, col::Played, "1")));  // only a played box ticked
  EXPECT_TRUE(WorthSaving(sheetWith(3, col::PlusMinus, "-2")));
  EXPECT_TRUE(WorthSaving(sheetWith(3, col::FTPct, "5")));
  EXPECT_FALSE(WorthSaving(sheetWith(3, col::FG, "-3")));  // a negative total does not count
  EXPECT_FALSE(WorthSaving(sheetWith(1, col::FG, "5")));   // only totals count, not the rows
  GameSheet periods = GameSheet::empty({0, 1});
  periods.away[3] = "2";
  EXPECT_TRUE(WorthSaving(periods));
  periods.away[3] = "0";
  periods.home[0] = "4";  // box 0 does not count
  EXPECT_FALSE(WorthSaving(periods));
  GameSheet notes = GameSheet::empty({0, 1});
  notes.notes = "  ";
  EXPECT_FALSE(WorthSaving(notes));
  notes.notes = "Rained out at half time";
  EXPECT_TRUE(WorthSaving(notes));
}

TEST(StatsSave, ReservedValuesKeepARecordOnlyInTestedColumnsOfRosterSlots) {
  GameStatsRecord rec;
  EXPECT_FALSE(ReservedWorthKeeping(rec, 3));
  rec.setGoalieSingle(2222, 3, 0.5f);
  EXPECT_TRUE(ReservedWorthKeeping(rec, 3));
  EXPECT_FALSE(ReservedWorthKeeping(rec, 2));  // slot 3 is past a roster of two
  GameStatsRecord untested;
  untested.setGoalieInt(2402, 1, 9);
  untested.setGoalieInt(1982, 1, -4);
  EXPECT_FALSE(ReservedWorthKeeping(untested, 3));
}

TEST(StatsSave, RemovingMovesTheLastRecordIntoTheGap) {
  data::Table<GameStatsRecord> table(1);
  for (qint16 id : {10, 20, 30, 40}) {
    GameStatsRecord r;
    r.GameId = id;
    table.push_back(r);
  }
  qint16 count = 4;
  RemoveRecord(table, count, 2);
  ASSERT_EQ(count, 3);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[1].GameId, 10);
  EXPECT_EQ(table[2].GameId, 40);
  EXPECT_EQ(table[3].GameId, 30);
  RemoveRecord(table, count, 3);  // the last one: nothing moves
  EXPECT_EQ(count, 2);
  EXPECT_EQ(table[2].GameId, 40);
  RemoveRecord(table, count, 1);
  RemoveRecord(table, count, 1);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(table.size(), 1u);
}

TEST(StatsShow, RecordOnTheGridFoundByPlayerId) {
  GameStatsRecord rec;
  rec.GameId = 3;
  // Slot 1: a player who left; slot 2: player 12; slot 3: player 11; slot 4: player 12 again.
  rec.PlayerId[0] = 50;
  rec.FieldGoals[0] = 9;
  rec.PlayerId[1] = 12;
  rec.Minutes[1] = 12.5f;
  rec.FieldGoals[1] = 7;
  rec.FieldGoalsAttempted[1] = 9;
  rec.Points[1] = 14;
  rec.FGPercent[1] = 5;
  rec.ThreePercent[1] = 5;
  rec.FTPercent[1] = 45;
  rec.Played[1] = 1;
  rec.PlusMinus[1] = -3;
  rec.setGoalieInt(1502, 2, 6);
  rec.PlayerId[2] = 11;
  rec.Minutes[2] = 20;
  rec.FieldGoals[2] = 0;
  rec.FieldGoalsAttempted[2] = 0;
  rec.PlayerId[3] = 12;
  rec.FieldGoals[3] = 30;
  rec.OwnPeriodScores[0] = 12;
  rec.OwnPeriodScores[4] = 0;
  rec.OwnPeriodScores[5] = 99;  // box 6 is computed, not read
  rec.GameNotes.set("Close game\r\nat the end");

  const ShownGame g = ShowRecord(rec, {0, 11, 12, 13});
  const GameSheet& s = g.sheet;
  EXPECT_EQ(s.cell(2, col::Min), "12.5");
  EXPECT_EQ(s.cell(2, col::FG), "7");
  EXPECT_EQ(s.cell(2, col::Pts), "14");
  EXPECT_EQ(s.cell(2, col::FGPct), "05");
  EXPECT_EQ(s.cell(2, col::ThreePct), "5");
  EXPECT_EQ(s.cell(2, col::FTPct), "45");
  EXPECT_EQ(s.cell(2, col::Played), "1");
  EXPECT_EQ(s.cell(2, col::PlusMinus), "-3");
  EXPECT_TRUE(s.playedTicks[2]);
  EXPECT_EQ(s.cell(1, col::Min), "20");
  EXPECT_EQ(s.cell(1, col::FG), "");  // zeros blank
  EXPECT_FALSE(s.playedTicks[1]);
  for (int c = 1; c <= col::Count; ++c) EXPECT_EQ(s.cell(3, c), "") << c;  // no slot
  // TOTALS: sums of the rows shown (the departed player and the second copy not counted).
  EXPECT_EQ(s.cell(4, col::Min), "32.5");
  EXPECT_EQ(s.cell(4, col::FG), "7");
  EXPECT_EQ(s.cell(4, col::FGA), "9");
  EXPECT_EQ(s.cell(4, col::FGPct), "77");
  EXPECT_EQ(s.cell(4, col::ThreePct), "");
  EXPECT_EQ(s.cell(4, col::Played), "1");
  EXPECT_EQ(s.cell(4, col::PlusMinus), "-3");
  EXPECT_EQ(s.home[1], "12");
  EXPECT_EQ(s.home[5], "");
  EXPECT_EQ(s.home[6], "12");
  EXPECT_EQ(s.away[1], "");
  EXPECT_EQ(s.away[6], "0");
  EXPECT_EQ(s.notes, "Close game\nat the end");
  // Values and held reserved values by row.
  EXPECT_FLOAT_EQ(g.values[col::Min][2], 12.5f);
  EXPECT_FLOAT_EQ(g.values[col::Min][1], 20.0f);
  EXPECT_FLOAT_EQ(g.values[col::Min][4], 32.5f);
  EXPECT_FLOAT_EQ(g.values[col::FG][3], 0.0f);
  EXPECT_EQ(g.hold[2].values[1], 6);
  EXPECT_EQ(g.hold[1].values[1], 0);
}

TEST(StatsShow, TotalsPercentagesOfTheLoad) {
  GameStatsRecord rec;
  rec.PlayerId[0] = 1;
  rec.FreeThrows[0] = 1;
  rec.FreeThrowsAttempted[0] = 20;
  rec.ThreesMade[0] = 10;
  rec.ThreesAttempted[0] = 10;
  rec.FieldGoals[0] = 29;
  rec.FieldGoalsAttempted[0] = 100;
  const GameSheet s = ShowRecord(rec, {0, 1}).sheet;
  EXPECT_EQ(s.cell(2, col::FTPct), "05");
  EXPECT_EQ(s.cell(2, col::ThreePct), "100");
  EXPECT_EQ(s.cell(2, col::FGPct), "29");
}

TEST(StatsShow, HeldReservedSinglesRoundedToWholeNumbers) {
  GameStatsRecord rec;
  rec.setGoalieSingle(1742, 1, 2.5f);
  rec.setGoalieSingle(2462, 1, -1.5f);
  rec.setGoalieSingle(1382, 1, 2.5f);
  const ReservedHold h = HoldOf(rec, 1);
  EXPECT_EQ(h.values[5], 3);    // 1742
  EXPECT_EQ(h.values[13], -2);  // 2462
  EXPECT_EQ(h.values[0], 2.5);  // 1382 held exactly
}

TEST(StatsShow, RoundTripOfAStoredGame) {
  // What a first save stores shows the same figures when the game is picked again.
  const GameSheet typed = typedSheet();
  const GameStatsRecord rec = NewRecord(7, typed);
  const GameSheet shown = ShowRecord(rec, typed.rowPlayerId).sheet;
  for (int c : {col::Min, col::FG, col::FGA, col::A, col::Pts, col::ThreePct, col::FTPct})
    EXPECT_EQ(TextValue(shown.cell(2, c)), TextValue(typed.cell(2, c))) << c;
  EXPECT_EQ(shown.notes, "Good defence");
  EXPECT_EQ(shown.home[1], "10");
  EXPECT_EQ(shown.home[6], "13");
}
