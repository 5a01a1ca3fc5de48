/*
 * Tests the lineup rules on LineupBoard and on the lineup records, with no window. A board holds
 * 1-based roster rows, each with a Code ("Be" for bench, a position code, or empty when
 * unavailable) and a Ticked flag. Five court slots each hold a row number, or 0 when the slot is
 * empty. storeLineup writes six period records: record 1 carries the position codes and court
 * captions, record 2 carries "0"/"1" availability. showLineup rebuilds a board from those records
 * by player id. The last tests cover row texts, position codes and the lines of the game list.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "lineup/lineuprules.h"

using lineup::LineupBoard;

namespace {

struct P {
  qint16 id;
  QString first;
  QString last;
  QString jersey;
};

data::PlayerRecord player(const P& p) {
  data::PlayerRecord r;
  r.FirstName.set(p.first);
  r.LastName.set(p.last);
  r.JerseyNum.set(p.jersey);
  r.PlayerId = p.id;
  return r;
}

data::Table<data::PlayerRecord> roster(const std::vector<P>& players) {
  // Entry 0 is a placeholder, so row i of the board is roster entry i.
  data::Table<data::PlayerRecord> t(1);
  for (const P& p : players) t.push_back(player(p));
  return t;
}

LineupBoard board(const std::vector<P>& players) {
  LineupBoard b;
  // The row count is passed separately from the table.
  b.setRoster(roster(players), static_cast<int>(players.size()));
  return b;
}

// Five players: rows 1..5, ids 11..15.
LineupBoard five() {
  return board({{11, "Ann", "Avery", "4"},
                {12, "Bea", "Brook", "5"},
                {13, "Cal", "Cole", "10"},
                {14, "Dee", "Dunn", "11"},
                {15, "Eve", "Ezra", "12"}});
}

// Row codes 1..n, "-" for empty.
QString codes(const LineupBoard& b) {
  QStringList out;
  for (int i = 1; i <= b.rowCount(); ++i) out << (b.row(i).Code.isEmpty() ? QStringLiteral("-") : b.row(i).Code);
  return out.join(' ');
}
QString ticks(const LineupBoard& b) {
  QString out;
  for (int i = 1; i <= b.rowCount(); ++i) out += b.row(i).Ticked ? 'x' : '.';
  return out;
}
// The row on each position, 0 for its name.
std::vector<int> court(const LineupBoard& b) {
  std::vector<int> out;
  // Slots 0..kCourtSlots-1, with 0 for a slot that holds no row.
  for (int s = 0; s < lineup::kCourtSlots; ++s) out.push_back(b.slotRow(s));
  return out;
}

// text() gives the field's trimmed contents; raw() below gives all 25 characters.
QString text(const data::FixedText<25>& f) { return f.text(); }

}  // namespace

TEST(LineupRules, RowTexts) {
  struct Case {
    QString jersey;
    QString expected;
  } cases[] = {
      {"7", "7   Ann  Lee"}, {"12", "12  Ann  Lee"}, {"", "  Ann  Lee"}, {"123", "123  Ann  Lee"}, {" 7 ", "7   Ann  Lee"},
  };
  // The jersey is trimmed and left-aligned in two columns, then two spaces; "123" overflows the
  // width, and an empty jersey adds no padding, leaving only the two spaces.
  for (const Case& c : cases) EXPECT_EQ(lineup::rowText(player({1, "Ann", "Lee", c.jersey})), c.expected) << c.jersey.toStdString();
  // A jersey field never written holds NULs and shows no number.
  data::PlayerRecord unwritten;
  // FirstName and LastName are set, JerseyNum is not.
  unwritten.FirstName.set("Ann");
  unwritten.LastName.set("Lee");
  EXPECT_EQ(lineup::rowText(unwritten), "  Ann  Lee");
}

TEST(LineupRules, PositionCodes) {
  // Codes map to slots: Ce 0, PF 1, SF 2, PG 3, SG 4. Spaces around a code are trimmed, matching
  // is case-sensitive, and "Be" (bench) or empty is -1.
  EXPECT_EQ(lineup::slotOfCode("Ce"), 0);
  EXPECT_EQ(lineup::slotOfCode(" SG "), 4);
  EXPECT_EQ(lineup::slotOfCode("ce"), -1);
  EXPECT_EQ(lineup::slotOfCode("Be"), -1);
  EXPECT_EQ(lineup::slotOfCode(""), -1);
}

TEST(LineupRules, PressMakesAnUnavailablePlayerABenchPlayer) {
  LineupBoard b = five();
  // Pressing an unavailable row ticks it and puts it on the bench; the court does not change.
  EXPECT_TRUE(b.press(2));
  EXPECT_EQ(ticks(b), ".x...");
  EXPECT_EQ(codes(b), "- Be - - -");
  EXPECT_EQ(court(b), std::vector<int>({0, 0, 0, 0, 0}));
  // A bench or court player pressed again changes nothing.
  EXPECT_FALSE(b.press(2));
  // Row 2 goes from the bench to slot 3, so its code becomes "PG".
  b.drop(2, 3);
  EXPECT_FALSE(b.press(2));
  EXPECT_EQ(codes(b), "- PG - - -");
}

// Each case: drops (row, slot) done first, then the one action checked.
TEST(LineupRules, DropCases) {
  struct Action {
    enum { Drop, DoubleClick, Untick, Tick } kind;
    int row;
    int slot;
  };
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> before;
    std::vector<Action> actions;
    bool changed;
    QString codes;
    QString ticks;
    std::vector<int> court;
  } cases[] = {
      {"bench player on an empty position", {}, {{Action::Drop, 1, 0}}, true, "Ce - - - -", "x....", {1, 0, 0, 0, 0}},
      {"onto a position held by another", {{1, 0}}, {{Action::Drop, 2, 0}}, true, "Be Ce - - -", "xx...",
       {2, 0, 0, 0, 0}},
      {"moved from Power Forward to Shooting Guard", {{1, 1}}, {{Action::Drop, 1, 4}}, true, "SG - - - -", "x....",
       {0, 0, 0, 0, 1}},
      {"the Point Guard onto the held Center: no swap", {{1, 0}, {2, 3}}, {{Action::Drop, 2, 0}}, true,
       "Be Ce - - -", "xx...", {2, 0, 0, 0, 0}},
      {"onto the position he holds", {{1, 2}}, {{Action::Drop, 1, 2}}, false, "SF - - - -", "x....",
       {0, 0, 1, 0, 0}},
      {"unticked on Small Forward", {{3, 2}}, {{Action::Untick, 3, 0}}, true, "- - - - -", ".....",
       {0, 0, 0, 0, 0}},
      {"unticked, then another dropped on his old position", {{3, 2}},
       {{Action::Untick, 3, 0}, {Action::Drop, 4, 2}}, true, "- - - SF -", "...x.", {0, 0, 4, 0, 0}},
      {"double-click sends the player to the bench", {{5, 4}}, {{Action::DoubleClick, 0, 4}}, true, "- - - - Be",
       "....x", {0, 0, 0, 0, 0}},
      {"double-click on an empty position", {{5, 4}}, {{Action::DoubleClick, 0, 1}}, false, "- - - - SG",
       "....x", {0, 0, 0, 0, 5}},
      {"bench player unticked and ticked again", {}, {{Action::Tick, 2, 0}, {Action::Untick, 2, 0}, {Action::Tick, 2, 0}},
       true, "- Be - - -", ".x...", {0, 0, 0, 0, 0}},
      {"a drop of an unticked player ticks him", {}, {{Action::Drop, 5, 3}}, true, "- - - - PG", "....x",
       {0, 0, 0, 5, 0}},
      {"a full court", {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, {{Action::Drop, 5, 4}}, true, "Ce PF SF PG SG", "xxxxx",
       {1, 2, 3, 4, 5}},
  };
  // Each case starts from a fresh five-player board and applies its `before` drops unchecked.
  // `changed` holds the return of the last action only; for example, in the tick-untick-tick case
  // it is the final tick's true.
  for (const Case& c : cases) {
    LineupBoard b = five();
    for (auto [row, slot] : c.before) b.drop(row, slot);
    bool changed = false;
    for (const Action& a : c.actions) {
      switch (a.kind) {
        case Action::Drop: changed = b.drop(a.row, a.slot); break;
        case Action::DoubleClick: changed = b.doubleClick(a.slot); break;
        case Action::Untick: changed = b.setTicked(a.row, false); break;
        case Action::Tick: changed = b.setTicked(a.row, true); break;
      }
    }
    EXPECT_EQ(changed, c.changed) << c.name;
    EXPECT_EQ(codes(b), c.codes) << c.name;
    EXPECT_EQ(ticks(b), c.ticks) << c.name;
    EXPECT_EQ(court(b), c.court) << c.name;
  }
}

TEST(LineupRules, DropsOutsideTheBoardChangeNothing) {
  LineupBoard b = five();
  // Row 0 and row 6 lie outside the five rows, and slots -1 and 5 lie outside the court; each drop
  // returns false and leaves all codes empty.
  EXPECT_FALSE(b.drop(0, 1));
  EXPECT_FALSE(b.drop(6, 1));
  EXPECT_FALSE(b.drop(1, 5));
  EXPECT_FALSE(b.drop(1, -1));
  EXPECT_EQ(codes(b), "- - - - -");
}

TEST(LineupRules, PositionsShowTheirPlayerOrTheirName) {
  LineupBoard b = board({{1, "Ann", "Lee", ""}, {2, "Ann", "Lee", ""}});
  EXPECT_EQ(b.slotCaption(0), "Center");
  // Slot 5 has a caption, "Goalie", even though drops onto slot 5 are refused.
  EXPECT_EQ(b.slotCaption(5), "Goalie");
  // Two rows of the same text stay two players: the second one is placed,
  // and a double-click takes that one off again.
  b.drop(2, 3);
  // On the court the caption is the name without a jersey number.
  EXPECT_EQ(b.slotCaption(3), "Ann  Lee");
  EXPECT_EQ(codes(b), "- PG");
  b.drop(1, 0);
  EXPECT_EQ(codes(b), "Ce PG");
  // Rows 1 and 2 share one text; the double-click on slot 3 benches row 2, the row placed there,
  // and leaves row 1 on Center.
  b.doubleClick(3);
  EXPECT_EQ(codes(b), "Ce Be");
  EXPECT_EQ(b.slotRow(0), 1);
}

TEST(LineupRules, RowOfPlayer) {
  LineupBoard b = board({{7, "A", "A", ""}, {8, "B", "B", ""}, {7, "C", "C", ""}});
  EXPECT_EQ(b.rowOfPlayer(8), 2);
  // With no hint, the first row holding the id is returned.
  EXPECT_EQ(b.rowOfPlayer(7), 1);
  // The hint row is returned when it holds the id; row 2 holds id 8, so the search for 7 falls
  // back to row 1; an unknown id gives 0.
  EXPECT_EQ(b.rowOfPlayer(7, 3), 3);
  EXPECT_EQ(b.rowOfPlayer(7, 2), 1);
  EXPECT_EQ(b.rowOfPlayer(99), 0);
}

// The first save of three players with ids 4, 9, 12: 9 on Center, 4 on the
// bench, 12 unavailable.
TEST(LineupRules, FirstSaveMakesSixPeriodRecords) {
  LineupBoard b = board({{4, "Al", "Ames", "3"}, {9, "Bo", "Bell", "22"}, {12, "Cy", "Cho", ""}});
  // Row 1 (id 4) is pressed onto the bench and row 2 (id 9) is dropped on Center; row 3 (id 12)
  // stays unavailable.
  b.press(1);
  b.drop(2, 0);
  data::Table<data::LineupRecord> recs(1);
  qint16 count = 0;
  // count 0 means nothing is stored yet, so six records are appended after the placeholder.
  lineup::storeLineup(recs, count, b, 17);
  ASSERT_EQ(count, 6);
  ASSERT_EQ(recs.size(), 7u);
  for (int n = 1; n <= 6; ++n) {
    const data::LineupRecord& r = recs[n];
    EXPECT_EQ(r.GameId, 17);
    EXPECT_EQ(r.Period, n);
    // Index 0 and the indices past the three roster rows hold id 0.
    EXPECT_EQ(std::vector<qint16>(r.PlayerId.begin(), r.PlayerId.begin() + 5), std::vector<qint16>({0, 4, 9, 12, 0}));
    EXPECT_EQ(r.ListText[0].raw(), QString(25, ' '));
    EXPECT_EQ(text(r.ListText[1]), "3   Al  Ames");
    EXPECT_EQ(text(r.ListText[2]), "22  Bo  Bell");
    EXPECT_EQ(text(r.ListText[3]), "Cy  Cho");
    EXPECT_FALSE(r.ListText[4].assigned());
    // Record 1 holds the position codes; records 2..6 hold availability, "1" for a ticked row and
    // "0" otherwise, with "0" at index 0.
    const QStringList expectCodes = n == 1 ? QStringList{"", "Be", "Ce", ""} : QStringList{"0", "1", "1", "0"};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(text(r.PosCode[j]), expectCodes[j]) << n << " " << j;
    EXPECT_EQ(r.PosCode[1].raw().size(), 25);
    // CourtText[0] names Center's player; empty slots keep their position names, slot 5 included,
    // and index 6 is never assigned.
    EXPECT_EQ(text(r.CourtText[0]), "22  Bo  Bell");
    EXPECT_EQ(text(r.CourtText[1]), "Power Forward");
    EXPECT_EQ(text(r.CourtText[4]), "Shooting Guard");
    EXPECT_EQ(text(r.CourtText[5]), "Goalie");
    EXPECT_FALSE(r.CourtText[6].assigned());
  }
}

TEST(LineupRules, LaterSaveChangesOnlyThePeriodRecordAndTheAvailability) {
  LineupBoard b = five();
  b.drop(1, 0);
  b.press(2);
  data::Table<data::LineupRecord> recs(1);
  qint16 count = 0;
  lineup::storeLineup(recs, count, b, 5);
  // Rows above the roster hold what an older save left there.
  for (int n = 1; n <= 6; ++n) {
    // Values placed beyond the five roster rows, to show that a later save leaves them alone.
    recs[n].PlayerId[6] = 99;
    recs[n].PosCode[6].set("PG");
    recs[n].SpareInts[1] = 7;
  }
  const data::Table<data::LineupRecord> before = recs;

  // Row 3 was unavailable; the drop ticks it and puts it on Center, and row 1 goes to the bench.
  b.drop(3, 0);   // row 1 to the bench, row 3 on Center
  b.setTicked(2, false);
  // Game id 99 is passed, yet the records keep game 5 from the first save.
  lineup::storeLineup(recs, count, b, 99);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(recs[1].GameId, 5);
  EXPECT_EQ(text(recs[1].PosCode[1]), "Be");
  EXPECT_EQ(text(recs[1].PosCode[3]), "Ce");
  EXPECT_EQ(text(recs[1].CourtText[0]), "10  Cal  Cole");
  EXPECT_EQ(text(recs[2].PosCode[2]), "0");
  EXPECT_EQ(text(recs[2].PosCode[3]), "1");
  // Only availability is rewritten in record 2; its court captions stay from the first save, and
  // records 3..6 do not change.
  EXPECT_EQ(text(recs[2].CourtText[0]), "4   Ann  Avery");  // record 2 keeps its court
  for (int n = 3; n <= 6; ++n) EXPECT_EQ(recs[n], before[n]) << n;
  for (int n = 1; n <= 2; ++n) {
    EXPECT_EQ(recs[n].PlayerId[6], 99);
    EXPECT_EQ(text(recs[n].PosCode[6]), "PG");
    EXPECT_EQ(recs[n].SpareInts[1], 7);
  }
  // The same board saved again gives the same records.
  const data::Table<data::LineupRecord> once = recs;
  // Saving the same board again yields identical records.
  lineup::storeLineup(recs, count, b, 5);
  EXPECT_EQ(recs, once);
}

TEST(LineupRules, SaveAfterDeleteOrOfAShortFileStartsAfresh) {
  LineupBoard b = five();
  b.drop(4, 3);
  for (int held : {0, 1}) {
    // After Delete the table still holds six records, but none is stored; a
    // file of one record has no availability record to write into.
    data::Table<data::LineupRecord> recs(7);
    // Seven entries with periods 1..6 already set; count 0 or 1 makes storeLineup rewrite all six
    // records in place.
    for (int n = 1; n <= 6; ++n) recs[n].Period = static_cast<qint16>(n);
    qint16 count = static_cast<qint16>(held);
    lineup::storeLineup(recs, count, b, 8);
    EXPECT_EQ(count, 6);
    // The table is reused in place rather than grown: its size stays 7.
    EXPECT_EQ(recs.size(), 7u);
    EXPECT_EQ(recs[6].Period, 6);
    EXPECT_EQ(text(recs[1].PosCode[4]), "PG");
    EXPECT_EQ(recs[3].GameId, 8);
  }
}

TEST(LineupRules, ShowsAStoredLineupByPlayerId) {
  // Saved with the roster A, B, C, D, E; then B left the team, F joined and
  // the roster was sorted anew.
  LineupBoard saved = five();
  // Ids 11, 12 and 15 take Ce, PG and SG, and id 13 is pressed onto the bench.
  saved.drop(1, 0);
  saved.drop(2, 3);
  saved.drop(5, 4);
  saved.press(3);
  data::Table<data::LineupRecord> recs(1);
  qint16 count = 0;
  lineup::storeLineup(recs, count, saved, 3);

  LineupBoard now = board({{15, "Eve", "Ezra", "12"}, {16, "Fay", "Ford", "3"}, {13, "Cal", "Cole", "10"},
                           {11, "Ann", "Avery", "4"}, {14, "Dee", "Dunn", "11"}});
  // Rows are matched by player id: id 15, now row 1, gets SG; id 11, now row 4, gets Ce; id 13,
  // now row 3, is on the bench; id 16 is new and unavailable. Id 12 left the team, so PG is empty
  // and shows its position name. The return value is 1.
  EXPECT_EQ(lineup::showLineup(now, recs, count), 1);
  EXPECT_EQ(codes(now), "SG - Be Ce -");
  EXPECT_EQ(ticks(now), "x.xx.");
  EXPECT_EQ(court(now), std::vector<int>({4, 0, 0, 0, 1}));
  EXPECT_EQ(now.slotCaption(3), "Point Guard");
}

TEST(LineupRules, RemovedPlayersRowsAreIgnored) {
  // Twelve players saved; the first one removed and the lineup saved again
  // with eleven rows: the file's row 12 still holds the last player's old row.
  std::vector<P> twelve;
  // Last names N01..N12 keep the rows in id order.
  for (int i = 1; i <= 12; ++i) twelve.push_back({static_cast<qint16>(i), "P", QString("N%1").arg(i, 2, 10, QChar('0')), ""});
  LineupBoard b = board(twelve);
  for (int i = 1; i <= 12; ++i) b.press(i);
  b.drop(12, 0);
  b.drop(1, 1);
  data::Table<data::LineupRecord> recs(1);
  qint16 count = 0;
  lineup::storeLineup(recs, count, b, 1);

  // The roster without id 1: ids 2..12 in rows 1..11.
  std::vector<P> eleven(twelve.begin() + 1, twelve.end());
  LineupBoard after = board(eleven);
  lineup::showLineup(after, recs, count);
  // Id 1's Power Forward spot is gone with him; id 12, now row 11, is shown on Center.
  EXPECT_EQ(codes(after), "Be Be Be Be Be Be Be Be Be Be Ce");
  after.drop(11, 4);
  lineup::storeLineup(recs, count, after, 1);
  // The eleven-row save rewrites indices 1..11 only; index 12 still holds id 12 with the old "Ce".
  EXPECT_EQ(recs[1].PlayerId[11], 12);
  EXPECT_EQ(recs[1].PlayerId[12], 12);  // the old last row stays in the file
  EXPECT_EQ(text(recs[1].PosCode[12]), "Ce");

  LineupBoard again = board(eleven);
  lineup::showLineup(again, recs, count);
  // Only rows up to the roster's count are read, so the old index 12 does not put id 12 back on
  // Center.
  EXPECT_EQ(codes(again), "Be Be Be Be Be Be Be Be Be Be SG");
  EXPECT_EQ(court(again), std::vector<int>({0, 0, 0, 0, 11}));
}

TEST(LineupRules, ShowingOddRecords) {
  LineupBoard b = five();
  data::Table<data::LineupRecord> recs(3);
  for (int n = 1; n <= 2; ++n) {
    recs[n].Period = static_cast<qint16>(n);
    // Both records hold ids 11..15 in rows 1..5 of the five-player board.
    for (int r = 1; r <= 5; ++r) recs[n].PlayerId[r] = static_cast<qint16>(10 + r);
  }
  // Two rows hold "PG": the first of them stands on the court.
  recs[1].PosCode[2].set("PG");
  recs[1].PosCode[4].set("PG");
  // A ticked row whose code is blank shows "Be"; availability other than
  // "0" or "1" reads as not available.
  const char* avail[] = {"", "1", "1", "2", "1", "x"};
  // Availability for rows 1..5 is "1", "1", "2", "1", "x": rows 1, 2 and 4 are ticked, while "2"
  // and "x" count as unavailable.
  for (int r = 1; r <= 5; ++r) recs[2].PosCode[r].set(avail[r]);
  lineup::showLineup(b, recs, 2);
  EXPECT_EQ(ticks(b), "xx.x.");
  EXPECT_EQ(codes(b), "Be PG - PG -");
  EXPECT_EQ(court(b), std::vector<int>({0, 0, 0, 2, 0}));

  // A file of one record: codes and court, but no ticks.
  LineupBoard one = five();
  // With count 1 there is no availability record, so no row is ticked, and row 1 with its blank
  // code shows "-" rather than "Be".
  lineup::showLineup(one, recs, 1);
  EXPECT_EQ(ticks(one), ".....");
  EXPECT_EQ(codes(one), "- PG - PG -");

  // No record of period 1: nothing on the court, codes from record 1.
  recs[1].Period = 3;
  LineupBoard none = five();
  EXPECT_EQ(lineup::showLineup(none, recs, 2), 0);
  EXPECT_EQ(court(none), std::vector<int>({0, 0, 0, 0, 0}));
  EXPECT_EQ(ticks(none), ".....");
  EXPECT_EQ(lineup::periodOneRecord(recs, 2), 1);

  // No records at all.
  LineupBoard empty = five();
  // The earlier drop is cleared: showing zero records resets every code and slot.
  empty.drop(1, 1);
  EXPECT_EQ(lineup::showLineup(empty, recs, 0), 0);
  EXPECT_EQ(codes(empty), "- - - - -");
  EXPECT_EQ(court(empty), std::vector<int>({0, 0, 0, 0, 0}));
}

TEST(LineupRules, PlayerWithoutJerseyShowsTrimmedOnTheCourt) {
  LineupBoard b = board({{1, "Ann", "Lee", ""}, {2, "Bo", "Kim", "8"}});
  b.drop(1, 2);
  data::Table<data::LineupRecord> recs(1);
  qint16 count = 0;
  lineup::storeLineup(recs, count, b, 2);
  // Without a jersey, the court text is the trimmed name with no leading spaces.
  EXPECT_EQ(recs[1].CourtText[2].text(), "Ann  Lee");
  LineupBoard shown = board({{1, "Ann", "Lee", ""}, {2, "Bo", "Kim", "8"}});
  lineup::showLineup(shown, recs, count);
  EXPECT_EQ(shown.slotCaption(2), "Ann  Lee");
  // The double-click benches row 1 and gives slot 2 back its position name.
  EXPECT_TRUE(shown.doubleClick(2));
  EXPECT_EQ(codes(shown), "Be -");
  EXPECT_EQ(shown.slotCaption(2), "Small Forward");
}

TEST(LineupRules, OrderTextsAndRowWeight) {
  LineupBoard b = board({{1, "Ann", "Lee", "7"}, {2, "Bo", "Kim", "18"}, {3, "Cy", "Ng", ""}});
  data::Table<data::LineupRecord> recs(3);
  for (int n = 1; n <= 2; ++n) {
    recs[n].Period = static_cast<qint16>(n);
    for (int r = 1; r <= 3; ++r) recs[n].PlayerId[r] = static_cast<qint16>(r);
  }
  // Row 1's order text names row 2, row 2's names no row, and row 3 repeats row 1's.
  recs[1].OrderText[1].set("18  Bo  Kim");
  recs[1].OrderText[2].set("someone else");
  recs[1].OrderText[3].set("18  Bo  Kim");
  lineup::showLineup(b, recs, 2);
  // Only row 1 keeps its order text; rows 2 and 3 come back empty. Rows 1 and 3 are bold, and row
  // 2, the row row 1's text names, is not.
  EXPECT_EQ(b.row(1).OrderText, "18  Bo  Kim");
  EXPECT_EQ(b.row(2).OrderText, "");
  EXPECT_EQ(b.row(3).OrderText, "");
  EXPECT_TRUE(b.rowBold(1));
  EXPECT_FALSE(b.rowBold(2));
  EXPECT_TRUE(b.rowBold(3));
}

TEST(LineupRules, GameLists) {
  data::Table<data::ScheduleRecord> s(1);
  auto entry = [&](qint16 id, qint16 kind, qint16 home, const QString& own, const QString& opp, QDate d,
                   const QString& time = QString()) {
    data::ScheduleRecord r;
    r.GameId = id;
    r.GameKind = kind;
    r.HomeGame = home;
    r.OwnTeam.set(own);
    r.Opponent.set(opp);
    r.GameDate.setDate(d);
    if (!time.isEmpty()) r.GameTime.set(time);
    s.push_back(r);
  };
  entry(1, 2, 1, "Hawks", "Tigers", QDate(2026, 1, 12), "7:00 PM");
  entry(2, 1, 0, "Hawks", "Practice", QDate(2026, 1, 13));
  entry(3, 2, 0, "Hawks", "Tigers", QDate(2026, 1, 20));
  entry(4, 4, 5, "Hawks", "Lions", QDate(2026, 2, 1));
  entry(5, 3, 1, "Hawks", "Bears", QDate(2026, 12, 5));
  // Five entries with a count of 5: the kind-1 entry, id 2, is left out, so four games remain in
  // schedule order.
  const std::vector<lineup::GameItem> games = lineup::scheduleGames(s, 5);
  ASSERT_EQ(games.size(), 4u);
  QStringList items;
  for (const lineup::GameItem& g : games) items << lineup::gameItemText(g, 3);
  // HomeGame 1 puts the opponent first ("Tigers at Hawks"); 0 and 5 both put the own team first.
  // The last argument is the number of spaces before the M/D/YYYY date.
  EXPECT_EQ(items, QStringList({"Tigers at Hawks   1/12/2026", "Hawks at Tigers   1/20/2026",
                                "Hawks at Tigers   2/1/2026", "Bears at Hawks   12/5/2026"}));
  EXPECT_EQ(games[0].GameId, 1);
  EXPECT_EQ(games[1].GameId, 3);
  EXPECT_EQ(games[0].GameTime, "7:00 PM");
  EXPECT_EQ(games[1].GameTime, "");
  EXPECT_EQ(lineup::gameItemText(games[0], 2), "Tigers at Hawks  1/12/2026");
  // Zero spaces drops the date as well; a count of 0 gives no games, and a count of 99 still
  // yields only the four games.
  EXPECT_EQ(lineup::gameItemText(games[0], 0), "Tigers at Hawks");
  EXPECT_TRUE(lineup::scheduleGames(s, 0).empty());
  EXPECT_EQ(lineup::scheduleGames(s, 99).size(), 4u);
}
