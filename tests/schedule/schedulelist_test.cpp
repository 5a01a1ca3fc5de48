/*
 * Tests the turning of schedule records into list texts. `EntryTextsOf` gives one entry's field
 * texts and its win, loss and tie counts. `ScheduleLine` pads those texts into fixed columns of
 * 12, 10, 40, 19, 9 and 10 characters. `FillScheduleLines` builds the whole listing, with rows
 * from index 1, an empty line after the last one, and totals for the season. `PointsText` counts
 * two points per win and one per tie, and gives an empty text when that sum is zero.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "schedule/schedulelist.h"

using data::ScheduleRecord;
using schedule::EntryTexts;
using schedule::EntryTextsOf;

namespace {

// Truncation is on, so the result is always exactly `w` characters: cut when longer, padded with
// blanks when shorter.
QString pad(const QString& s, int w) { return s.leftJustified(w, QLatin1Char(' '), true); }

// The defaults are an unplayed home game, Hawks against Eagles on 5 March 2001. The field order
// lets `{54, 48}` set just the own and opponent scores, and `{40, 50, 0}` also make it an away
// game.
struct Rec {
  qint16 own = ScheduleRecord::NoScore;
  qint16 opp = ScheduleRecord::NoScore;
  qint16 home = 1;
  qint16 kind = ScheduleRecord::Game;
  qint16 defWin = 0;
  qint16 defLoss = 0;
  QString ownTeam = QStringLiteral("Hawks");
  QString opponent = QStringLiteral("Eagles");
  QString time = QStringLiteral("7:00 PM");
  QString location = QStringLiteral("Central Gym");
  QDate date = QDate(2001, 3, 5);
};

// Fields not in `Rec`, such as the game id, keep the record's defaults.
ScheduleRecord record(const Rec& r) {
  ScheduleRecord s;
  s.OwnScore = r.own;
  s.OpponentScore = r.opp;
  s.HomeGame = r.home;
  s.GameKind = r.kind;
  s.DefaultWin = r.defWin;
  s.DefaultLoss = r.defLoss;
  s.OwnTeam.set(r.ownTeam);
  s.Opponent.set(r.opponent);
  s.GameTime.set(r.time);
  s.Location.set(r.location);
  s.GameDate.setDate(r.date);
  return s;
}

}  // namespace

TEST(ScheduleList, WorkedExampleLine) {
  // A home game won 54 to 48: the visitor and its score come first.
  const EntryTexts t = EntryTextsOf(record({54, 48}));
  // 12 + 10 + 40 + 19 + 9 + 10 = 100 characters. At home the visitor's 48 comes before the own 54,
  // and the score column starts with a blank.
  const QString expected = pad("05-Mar-01", 12) + pad("7:00 PM", 10) + pad("Eagles at Hawks", 40) +
                           pad("Central Gym", 19) + pad(" 48-54", 9) + pad("WIN", 10);
  EXPECT_EQ(schedule::ScheduleLine(t).toStdString(), expected.toStdString());
  EXPECT_EQ(schedule::ScheduleLine(t).size(), schedule::kLineLength);

  data::Table<ScheduleRecord> recs(1);
  recs.push_back(record({54, 48}));
  // A one-record table gives three lines: element 0, row 1 and the closing empty line. The row
  // texts join score and result with two blanks, "48-54  WIN".
  const schedule::ScheduleListing l = schedule::FillScheduleLines(recs, 1);
  ASSERT_EQ(l.ScheduleLines.size(), 3u);
  EXPECT_EQ(l.ScheduleLines[1], expected);
  EXPECT_TRUE(l.ScheduleLines[2].isEmpty());
  EXPECT_EQ(l.RowTeams[1], "Eagles at Hawks");
  EXPECT_EQ(l.RowLocations[1], "Central Gym");
  EXPECT_EQ(l.RowResults[1], "48-54  WIN");
  EXPECT_EQ(l.wins, 1);
  EXPECT_EQ(l.losses, 0);
  EXPECT_EQ(l.ties, 0);
  EXPECT_EQ(schedule::PointsText(l.wins, l.ties), "2");
}

TEST(ScheduleList, ResultsScoresAndCounts) {
  struct Case {
    const char* what;
    Rec rec;
    const char* teams;
    const char* score;
    const char* result;
    int w, l, t;
  };
  // In the away cases the own team and its score come first, "Hawks at Eagles" and "40-50". A
  // default win or loss decides the result and counts whatever the scores, and shows "DEF -". Kind
  // 1 entries show "Practice" with no score or result, though a default still counts.
  const Case cases[] = {
      {"not played", {}, "Eagles at Hawks", "", "", 0, 0, 0},
      {"tie", {60, 60}, "Eagles at Hawks", "60-60", "TIE", 0, 0, 1},
      {"away loss, own score first", {40, 50, 0}, "Hawks at Eagles", "40-50", "LOSS", 0, 1, 0},
      {"scores above 99 are whole", {102, 100, 0}, "Hawks at Eagles", "102-100", "WIN", 1, 0, 0},
      // Only the own score decides whether there is a result, only the
      // opponent's whether there is a score.
      {"own score not played", {1000, 50}, "Eagles at Hawks", "50-1000", "", 0, 0, 0},
      {"opponent not played", {50, 1000}, "Eagles at Hawks", "", "LOSS", 0, 1, 0},
      {"default win whatever the scores", {10, 90, 1, 2, 1}, "Eagles at Hawks", "DEF -", "WIN", 1, 0, 0},
      {"default loss", {1000, 1000, 0, 2, 0, 1}, "Hawks at Eagles", "DEF -", "LOSS", 0, 1, 0},
      {"practice shows no result", {70, 20, 1, 1}, "Practice", "", "", 0, 0, 0},
      {"practice by default still counts", {1000, 1000, 1, 1, 1}, "Practice", "", "", 1, 0, 0},
      {"kind 0 is a game", {3, 1, 1, 0}, "Eagles at Hawks", "1-3", "WIN", 1, 0, 0},
  };
  for (const Case& c : cases) {
    const EntryTexts t = EntryTextsOf(record(c.rec));
    EXPECT_EQ(t.teams.toStdString(), c.teams) << c.what;
    EXPECT_EQ(t.score.toStdString(), c.score) << c.what;
    EXPECT_EQ(t.result.toStdString(), c.result) << c.what;
    EXPECT_EQ(t.wins, c.w) << c.what;
    EXPECT_EQ(t.losses, c.l) << c.what;
    EXPECT_EQ(t.ties, c.t) << c.what;
  }
}

// The row texts keep what the columns cut. The teams column holds 38 O's plus " a", which is 40
// characters. The location is trimmed before its 19-character column at offset 62 (12 + 10 + 40)
// cuts it to "The Long Community ".
TEST(ScheduleList, RowTextsKeepWhatTheColumnsCut) {
  Rec r;
  r.opponent = QString(38, QLatin1Char('O'));
  r.location = QStringLiteral("  The Long Community Sports Hall  ");
  data::Table<ScheduleRecord> recs(1);
  recs.push_back(record(r));
  const schedule::ScheduleListing l = schedule::FillScheduleLines(recs, 1);
  EXPECT_EQ(l.RowTeams[1], QString(38, QLatin1Char('O')) + " at Hawks");
  EXPECT_EQ(l.RowLocations[1], "The Long Community Sports Hall");
  EXPECT_EQ(l.RowResults[1], "  ");  // not played: two blanks
  EXPECT_EQ(l.ScheduleLines[1].mid(22, 40), (QString(38, QLatin1Char('O')) + " a"));
  EXPECT_EQ(l.ScheduleLines[1].mid(62, 19), "The Long Community ");
}

TEST(ScheduleList, ThreeDigitScoresStayWholeAndApart) {
  Rec r;
  r.location = QStringLiteral("Riverside Community Gym");
  r.own = 100;
  r.opp = 102;
  const QString line = schedule::ScheduleLine(EntryTextsOf(record(r)));
  // From offset 62: a 19-character location, then " 102-100 " filling the 9-character score column
  // exactly, then "LOSS" padded to 10.
  EXPECT_EQ(line.mid(62).toStdString(), "Riverside Community 102-100 LOSS      ");
}

// A "|" typed into a field leaves every column at its offset: time at 12 and teams at 22, with the
// line still at full length.
TEST(ScheduleList, DelimiterTypedByUserStaysInItsColumn) {
  Rec r;
  r.opponent = QStringLiteral("A|B");
  r.time = QStringLiteral("7|30");
  const EntryTexts t = EntryTextsOf(record(r));
  const QString line = schedule::ScheduleLine(t);
  EXPECT_EQ(line.size(), schedule::kLineLength);
  EXPECT_EQ(line.mid(12, 10), pad("7|30", 10));
  EXPECT_EQ(line.mid(22, 40), pad("A|B at Hawks", 40));
}

TEST(ScheduleList, FormatColumnsAlignsLeftAndChecksTheCount) {
  // Each text is padded or cut to its width, "cdef" to "cd". A count of texts unequal to the count
  // of widths gives an empty string.
  EXPECT_EQ(schedule::Format_Columns({"ab", "cdef", ""}, {3, 2, 2}), "ab cd  ");
  EXPECT_EQ(schedule::Format_Columns({"ab"}, {3, 2}), "");
  EXPECT_EQ(schedule::Format_Columns({}, {}), "");
}

TEST(ScheduleList, NeverWrittenFieldsShowEmpty) {
  // The teams text is built from two empty names, which leaves just " at ".
  ScheduleRecord r;  // texts all NUL, as a record no writer filled
  r.OwnScore = r.OpponentScore = ScheduleRecord::NoScore;
  r.GameKind = ScheduleRecord::Game;
  r.GameDate.setDate(QDate(2026, 12, 5));
  const EntryTexts t = EntryTextsOf(r);
  EXPECT_EQ(t.teams, " at ");
  EXPECT_TRUE(t.time.isEmpty());
  EXPECT_TRUE(t.location.isEmpty());
  EXPECT_EQ(t.date, "05-Dec-26");
}

TEST(ScheduleList, SeasonRecordAndPoints) {
  data::Table<ScheduleRecord> recs(1);
  // Three wins, one tie, one loss and one unplayed game: 3 × 2 + 1 = 7 points.
  for (const Rec& r : {Rec{50, 40}, Rec{50, 40}, Rec{50, 40}, Rec{45, 45}, Rec{30, 60}, Rec{}})
    recs.push_back(record(r));
  const schedule::ScheduleListing l = schedule::FillScheduleLines(recs, 6);
  EXPECT_EQ(l.wins, 3);
  EXPECT_EQ(l.losses, 1);
  EXPECT_EQ(l.ties, 1);
  EXPECT_EQ(schedule::PointsText(l.wins, l.ties), "7");
  EXPECT_EQ(schedule::PointsText(0, 0), "");  // only losses or nothing played
  EXPECT_EQ(schedule::PointsText(0, 1), "1");
  // A count beyond the table is read up to the table.
  EXPECT_EQ(schedule::FillScheduleLines(recs, 99).ScheduleLines.size(), 8u);
}
