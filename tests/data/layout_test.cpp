// Record layouts: each record type's field list against
// the documented tables, byte-level probes of single fields, and the byte-for-byte
// round trip of every type with reserved bytes holding a pattern.
#include <gtest/gtest.h>

#include <QtEndian>

#include <cstring>
#include <utility>
#include <vector>

#include "data/recordcodec.h"
#include "data/records.h"

using namespace data;

namespace {

// Collects (offset, width) of each field in the order describe() lists them.
struct FieldList {
  // Pairs are appended in the order describe() visits the fields, so the lists compared below
  // check that order as well as each offset and width.
  std::vector<std::pair<int, int>> fields;
  template <class T>
  void operator()(int offset, const T&) {
    // The width comes from codec::Size of the field's type with const and volatile stripped, so a
    // field passed as const maps to the same width as its plain type; the field's value is
    // ignored.
    fields.emplace_back(offset, codec::Size<std::remove_cv_t<T>>::value);
  }
};

// Runs R::describe over a default-constructed record with a FieldList as visitor and returns what
// it collected, so the tables below test the layout describe() declares rather than any encoded
// bytes.
template <class R>
std::vector<std::pair<int, int>> fieldsOf() {
  R rec;
  FieldList list;
  R::describe(rec, list);
  return list.fields;
}

// A buffer of n bytes filled with a pattern that differs from byte to byte.
QByteArray pattern(int n, int seed = 11) {
  QByteArray b(n, '\0');
  // Consecutive bytes differ by 37 modulo 256 (38 where i reaches a multiple of 251), so no two
  // neighbours match. The i / 251 term also makes byte i and byte i + 256 differ by 1 or 2, so a
  // field read from 256 bytes away does not match either. With seed 11, bytes 0, 1 and 7 are 11,
  // 48 and 14 (270 & 0xFF).
  for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 37 + seed + i / 251) & 0xFF);
  return b;
}

// QByteArray::mid returns fewer bytes when the slice runs past the end, so a record too short for
// a probe fails the comparison instead of reading out of bounds.
QByteArray bytesAt(const QByteArray& b, int offset, int n) { return b.mid(offset, n); }

// Two bytes, low byte first: -1 gives FF FF and 0x1234 gives 34 12, the same raw bytes the
// PlayerId probe spells out.
QByteArray le16(qint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian<qint16>(v, b.data());
  return b;
}

// Four IEEE single-precision bytes, low byte first, as the records store their Single fields;
// 12.5f gives 00 00 48 41.
QByteArray le32f(float v) {
  QByteArray b(4, '\0');
  qToLittleEndian<float>(v, b.data());
  return b;
}

}  // namespace

// --- the field lists, transcribed from the documented record tables -----------------

TEST(RecordLayout, FieldsAreContiguous) {
  // One check per record type; the exact offsets and widths are pinned by the field-table tests
  // that follow.
  EXPECT_TRUE(layoutIsContiguous<PlayerRecord>());
  EXPECT_TRUE(layoutIsContiguous<PlayerCounterRecord>());
  EXPECT_TRUE(layoutIsContiguous<TeamAdminRecord>());
  EXPECT_TRUE(layoutIsContiguous<ScheduleRecord>());
  EXPECT_TRUE(layoutIsContiguous<PlayingFieldRecord>());
  EXPECT_TRUE(layoutIsContiguous<GameStatsRecord>());
  EXPECT_TRUE(layoutIsContiguous<LineupRecord>());
}

// Each data length equals the end of the last field in its table below, e.g. 684 + 24 = 708 for
// the player record. Of the pairs tested, only ScheduleRecord differs: its fields end at 383 + 4 =
// 387, six bytes short of its record length of 393.
TEST(RecordLayout, LengthsAreTheRecordLengths) {
  EXPECT_EQ(PlayerRecord::RecordLength, 708);
  EXPECT_EQ(PlayerRecord::DataLength, 708);
  EXPECT_EQ(PlayerCounterRecord::RecordLength, 4);
  EXPECT_EQ(TeamAdminRecord::RecordLength, 810);
  EXPECT_EQ(TeamAdminRecord::DataLength, 810);
  EXPECT_EQ(ScheduleRecord::RecordLength, 393);
  EXPECT_EQ(ScheduleRecord::DataLength, 387);
  EXPECT_EQ(PlayingFieldRecord::RecordLength, 50);
  EXPECT_EQ(GameStatsRecord::RecordLength, 4142);
  EXPECT_EQ(GameStatsRecord::DataLength, 4142);
  EXPECT_EQ(LineupRecord::RecordLength, 3447);
  EXPECT_EQ(LineupRecord::DataLength, 3447);
  EXPECT_STREQ(PlayerRecord::FileName, "teammem.dah");
  EXPECT_STREQ(PlayerCounterRecord::FileName, "playercnt.dah");
  EXPECT_STREQ(TeamAdminRecord::FileName, "admin.dah");
  EXPECT_STREQ(ScheduleRecord::FileName, "schedule.dah");
  EXPECT_STREQ(PlayingFieldRecord::FileName, "fields.dah");
  EXPECT_STREQ(GameStatsRecord::FileName, "stats.dah");
}

// Each entry starts where the previous one ends (318 + 200 = 518, 668 + 8 = 676), so a width
// changed in describe() shifts every later offset and fails here.
TEST(RecordLayout, PlayerRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {
      {0, 25},  {25, 25},  {50, 4},   {54, 25},  {79, 25},  {104, 14}, {118, 50}, {168, 20},
      {188, 20}, {208, 30}, {238, 2},  {240, 50}, {290, 14}, {304, 2},  {306, 2},  {308, 2},
      {310, 2}, {312, 2},  {314, 2},  {316, 2},  {318, 200}, {518, 50}, {568, 50}, {618, 50},
      {668, 8}, {676, 2},  {678, 6},  {684, 24}};
  EXPECT_EQ(fieldsOf<PlayerRecord>(), expected);
}

TEST(RecordLayout, PlayerCounterRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {{0, 2}, {2, 2}};
  EXPECT_EQ(fieldsOf<PlayerCounterRecord>(), expected);
}

TEST(RecordLayout, TeamAdminRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {
      {0, 2},    {2, 50},   {52, 50},  {102, 50}, {152, 50}, {202, 50}, {252, 14},
      {266, 50}, {316, 14}, {330, 50}, {380, 14}, {394, 50}, {444, 14}, {458, 2},
      {460, 50}, {510, 50}, {560, 50}, {610, 50}, {660, 50}, {710, 50}, {760, 50}};
  EXPECT_EQ(fieldsOf<TeamAdminRecord>(), expected);
}

// The 10-byte entries at 90 and 100 are the date and time fields and the 200-byte entry at 154 is
// ScheduleNotes, as the probes further down confirm.
TEST(RecordLayout, ScheduleRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {
      {0, 2},    {2, 2},     {4, 40},   {44, 2},   {46, 40},  {86, 2},   {88, 2},  {90, 10}, {100, 10},
      {110, 40}, {150, 2},   {152, 2},  {154, 200}, {354, 2}, {356, 2},  {358, 25}, {383, 4}};
  EXPECT_EQ(fieldsOf<ScheduleRecord>(), expected);
}

TEST(RecordLayout, PlayingFieldRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {{0, 50}};
  EXPECT_EQ(fieldsOf<PlayingFieldRecord>(), expected);
}

// Most columns are 30 slots: 60 bytes of two-byte integers or 120 bytes of four-byte Singles. The
// 1440 bytes at 1382 are GoalieBlock, addressed by record offset and slot through goalieInt and
// goalieSingle.
TEST(RecordLayout, GameStatsRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {
      {0, 2},      {2, 60},     {62, 120},   {182, 60},   {242, 60},  {302, 60},   {362, 60},
      {422, 60},   {482, 60},   {542, 60},   {602, 60},   {662, 60},  {722, 60},   {782, 60},
      {842, 60},   {902, 60},   {962, 60},   {1022, 120}, {1142, 120}, {1262, 60}, {1322, 60},
      {1382, 1440}, {2822, 600}, {3422, 600}, {4022, 60},  {4082, 60}};
  EXPECT_EQ(fieldsOf<GameStatsRecord>(), expected);
}

// The 775-byte entries are 31 rows of 25 bytes (row 30 starts 750 bytes in), the first entry is 11
// such rows, the 6 bytes at 2604 are three SpareInts and the 62 bytes at 3385 are 31 PlayerId
// words.
TEST(RecordLayout, LineupRecordMatchesItsFieldTable) {
  const std::vector<std::pair<int, int>> expected = {{0, 275},   {275, 775},  {1050, 775}, {1825, 775}, {2600, 2},
                                                     {2602, 2},  {2604, 6},   {2610, 775}, {3385, 62}};
  EXPECT_EQ(fieldsOf<LineupRecord>(), expected);
}

// --- single fields at their bytes ------------------------------------------

struct Probe {
  const char* name;
  QByteArray bytes;  // the encoded record
  int offset;
  QByteArray expected;
};

void PrintTo(const Probe& p, std::ostream* os) { *os << p.name; }

class FieldProbe : public ::testing::TestWithParam<Probe> {};

TEST_P(FieldProbe, FieldLandsAtItsOffset) {
  const Probe& p = GetParam();
  // Only as many bytes as expected are sliced from the offset, so a probe can check a prefix of a
  // field, such as the text plus its first padding blank; comparing space-separated hex makes a
  // failure show which byte moved.
  EXPECT_EQ(bytesAt(p.bytes, p.offset, p.expected.size()).toHex(' '), p.expected.toHex(' '));
}

namespace {

// Each block encodes one record with a few fields set and probes several offsets in it; anything
// left unset must still encode as NUL.
std::vector<Probe> probes() {
  std::vector<Probe> out;
  {
    PlayerRecord r;
    r.LastName.set("Smith");
    r.JerseyNum.set("12A");
    r.City.set("Springfield-on-the-Great-River");  // 30 characters
    r.Age.set("9");
    r.EqJersey = -1;
    r.EqGloves = -1;
    r.Email.set("a@b.c");
    r.PlayerId = 0x1234;
    const QByteArray b = encodeRecord(r);
    // Text is padded with blanks to the field width: "Smith" plus 20 blanks fills the 25 bytes.
    out.push_back({"Player.LastName", b, 25, QByteArray("Smith") + QByteArray(20, ' ')});
    out.push_back({"Player.JerseyNum (3 chars + blank)", b, 50, "12A "});
    out.push_back({"Player.City (30 chars cut to 20)", b, 188, "Springfield-on-the-G"});
    // A field never set stays all NUL, unlike a set field whose unused bytes are blanks; this also
    // shows the 30 characters given to City did not spill past its 20 bytes.
    out.push_back({"Player.BirthDate after City untouched", b, 208, QByteArray(30, '\0')});
    out.push_back({"Player.Age (one digit + blank)", b, 238, "9 "});
    // A true flag is stored as the word -1 and an unset one as 0.
    out.push_back({"Player.EqJersey true is -1", b, 304, le16(-1)});
    out.push_back({"Player.EqShorts false", b, 306, le16(0)});
    out.push_back({"Player.EqGloves", b, 316, le16(-1)});
    out.push_back({"Player.Email", b, 518, QByteArray("a@b.c") + QByteArray(45, ' ')});
    out.push_back({"Player.PlayerId", b, 676, QByteArray("\x34\x12", 2)});
    out.push_back({"Player.SpareTail NUL", b, 684, QByteArray(24, '\0')});
  }
  {
    PlayerCounterRecord r;
    r.LastId = 7;
    r.SpareWord = -2;
    const QByteArray b = encodeRecord(r);
    out.push_back({"Counter.LastId", b, 0, le16(7)});
    out.push_back({"Counter.SpareWord", b, 2, le16(-2)});
  }
  {
    TeamAdminRecord r;
    r.MinutesPerGame = 32;
    r.TeamName.set("Lions");
    r.HeadPhone.set("555-0100-99999-77");  // cut to 14
    r.FloatFlag = 1;
    r.HeadEmail.set("coach@x.org");
    r.Assist2Email.set("z");
    const QByteArray b = encodeRecord(r);
    out.push_back({"Admin.MinutesPerGame", b, 0, le16(32)});
    out.push_back({"Admin.TeamName", b, 52, QByteArray("Lions") + QByteArray(45, ' ')});
    // Only the first 14 of the 17 characters land in the field; the next field starts right after
    // them.
    out.push_back({"Admin.HeadPhone", b, 252, "555-0100-99999"});
    out.push_back({"Admin.FloatFlag", b, 458, le16(1)});
    out.push_back({"Admin.HeadEmail", b, 460, "coach@x.org "});
    out.push_back({"Admin.Assist2Email", b, 560, "z "});
    out.push_back({"Admin.SpareText4 NUL", b, 760, QByteArray(50, '\0')});
  }
  {
    ScheduleRecord r;
    r.GameId = 17;
    r.OwnScore = ScheduleRecord::NoScore;
    r.Opponent.set("Tigers");
    r.OpponentScore = 1000;
    r.HomeGame = 1;
    // GameDate takes 10 bytes: the word 7, then a little-endian double counting days from 30
    // December 1899, so 1 January 1900 is 2.0.
    r.GameDate.setDate(QDate(1900, 1, 1));
    r.GameTime.set("7:30 PM");
    r.GameKind = ScheduleRecord::PlayoffGame;
    r.ScheduleNotes.set(QString(200, ' '));
    r.DefaultLoss = 1;
    const QByteArray b = encodeRecord(r);
    out.push_back({"Schedule.GameId", b, 0, le16(17)});
    // NoScore encodes as the word 1000, the same bytes as the score of 1000 set directly on
    // OpponentScore.
    out.push_back({"Schedule.OwnScore", b, 44, le16(1000)});
    out.push_back({"Schedule.Opponent", b, 46, "Tigers "});
    out.push_back({"Schedule.OpponentScore", b, 86, le16(1000)});
    out.push_back({"Schedule.HomeGame", b, 88, le16(1)});
    // 07 00, then the double 2.0 little-endian.
    out.push_back({"Schedule.GameDate 1 Jan 1900", b, 90,
                   QByteArray::fromHex("0700" "0000000000000040")});
    out.push_back({"Schedule.GameTime", b, 100, "7:30 PM   "});
    out.push_back({"Schedule.GameKind", b, 150, le16(3)});
    out.push_back({"Schedule.ScheduleNotes", b, 154, QByteArray(200, ' ')});
    out.push_back({"Schedule.DefaultLoss", b, 356, le16(1)});
    out.push_back({"Schedule.SpareWords end", b, 383, QByteArray(4, '\0')});
  }
  {
    ScheduleRecord r;
    r.GameDate.setDate(QDate(2000, 1, 1));  // day 36526
    r.GameDate.days += 0.5;                 // noon
    QByteArray d(8, '\0');
    // The fractional part is the time of day, so 36526 + 0.5 is noon on 1 January 2000; 36526 is
    // the 36524 days from 30 December 1899 to 30 December 1999 plus two.
    qToLittleEndian<double>(36526.5, d.data());
    out.push_back({"Schedule.GameDate 1 Jan 2000 noon", encodeRecord(r), 90, QByteArray::fromHex("0700") + d});
  }
  {
    GameStatsRecord r;
    r.GameId = 5;
    // Slots are numbered from 1 in the probe names but indexed from 0 in the arrays, so slot n
    // sits at the column's offset plus (n - 1) times the element width.
    r.PlayerId[0] = 11;   // slot 1
    r.PlayerId[29] = 40;  // slot 30
    r.Minutes[1] = 12.5f;
    r.Points[2] = 21;
    r.FGPercent[0] = 50.0f;
    r.ThreePercent[0] = 33;
    r.FTPercent[29] = 75;
    // The goalie setters take the record offset of a column and a slot counted from 1: Single slot
    // 2 at 1382 is 1382 + 4 = 1386, Integer slot 30 at 2762 is 2762 + 29 × 2 = 2820.
    r.setGoalieSingle(1382, 2, 3.0f);
    r.setGoalieInt(2762, 30, 9);
    r.GameNotes.set("Good game");
    r.OwnPeriodScores[0] = 10;       // box 1
    r.OpponentPeriodScores[5] = 44;  // box 6
    const QByteArray b = encodeRecord(r);
    out.push_back({"Stats.GameId", b, 0, le16(5)});
    out.push_back({"Stats.PlayerId slot 1", b, 2, le16(11)});
    out.push_back({"Stats.PlayerId slot 30", b, 2 + 29 * 2, le16(40)});
    out.push_back({"Stats.Minutes slot 2", b, 62 + 4, le32f(12.5f)});
    out.push_back({"Stats.Points slot 3", b, 842 + 4, le16(21)});
    out.push_back({"Stats.FGPercent slot 1 (Single)", b, 1142, le32f(50.0f)});
    out.push_back({"Stats.ThreePercent slot 1 (Integer)", b, 1262, le16(33)});
    out.push_back({"Stats.FTPercent slot 30", b, 1322 + 58, le16(75)});
    out.push_back({"Stats.Goalie Single 1382 slot 2", b, 1386, le32f(3.0f)});
    out.push_back({"Stats.Goalie Integer 2762 slot 30", b, 2762 + 58, le16(9)});
    out.push_back({"Stats.SpareText NUL", b, 2822, QByteArray(600, '\0')});
    out.push_back({"Stats.GameNotes", b, 3422, QByteArray("Good game") + QByteArray(591, ' ')});
    out.push_back({"Stats.OwnPeriodScores box 1", b, 4022, le16(10)});
    out.push_back({"Stats.OpponentPeriodScores box 6", b, 4082 + 10, le16(44)});
  }
  {
    LineupRecord r;
    r.CourtText[0].set("Center");
    r.CourtText[5].set("Goalie");
    r.ListText[1].set("12 Smith, Al");
    r.OrderText[30].set("x");
    r.PosCode[1].set("Ce");
    r.GameId = 17;
    r.Period = 6;
    r.SpareInts[2] = -1;
    r.PlayerId[1] = 3;
    r.PlayerId[30] = 99;
    const QByteArray b = encodeRecord(r);
    out.push_back({"Lineup.CourtText 0", b, 0, QByteArray("Center") + QByteArray(19, ' ')});
    out.push_back({"Lineup.CourtText 5", b, 125, "Goalie "});
    // Rows 6 to 10 of CourtText were never set, so row 10 at 250 (10 × 25) stays NUL.
    out.push_back({"Lineup.CourtText 10 NUL", b, 250, QByteArray(25, '\0')});
    out.push_back({"Lineup.ListText row 1", b, 300, "12 Smith, Al "});
    out.push_back({"Lineup.OrderText row 30", b, 1050 + 750, "x "});
    out.push_back({"Lineup.PosCode row 1", b, 1850, "Ce "});
    out.push_back({"Lineup.GameId", b, 2600, le16(17)});
    out.push_back({"Lineup.Period", b, 2602, le16(6)});
    out.push_back({"Lineup.SpareInts 2", b, 2608, le16(-1)});
    // PlayerId row n lies at 3385 + 2n: row 1 at 3387 and row 30 at 3445, the last two bytes of
    // the record.
    out.push_back({"Lineup.PlayerId row 1", b, 3387, le16(3)});
    out.push_back({"Lineup.PlayerId row 30", b, 3445, le16(99)});
  }
  return out;
}

}  // namespace

// probes() runs once when the suite is instantiated, and each Probe is printed by its name through
// PrintTo.
INSTANTIATE_TEST_SUITE_P(Records, FieldProbe, ::testing::ValuesIn(probes()));

// --- byte-for-byte round trip ------------------------------------------------

template <class R>
class RoundTrip : public ::testing::Test {};
using RecordTypes = ::testing::Types<PlayerRecord, PlayerCounterRecord, TeamAdminRecord, ScheduleRecord,
                                     PlayingFieldRecord, GameStatsRecord, LineupRecord>;
TYPED_TEST_SUITE(RoundTrip, RecordTypes);

TYPED_TEST(RoundTrip, PatternBytesComeBackUnchanged) {
  for (int seed : {11, 0, 200}) {
    // Three seeds give three different byte patterns per type; decoding and re-encoding must
    // reproduce every byte, including reserved and spare fields, so the codec has to keep those as
    // read.
    const QByteArray bytes = pattern(TypeParam::DataLength, seed);
    const TypeParam rec = decodeRecord<TypeParam>(bytes);
    EXPECT_EQ(encodeRecord(rec), bytes) << "seed " << seed;
  }
}

TYPED_TEST(RoundTrip, AllOnesAndNanPatternsComeBackUnchanged) {
  // 0xFF everywhere makes every Single and the date's double a NaN.
  const QByteArray ones(TypeParam::DataLength, '\xFF');
  // The comparison is bit-exact, so a NaN must be written back with exactly the bits it was read
  // with.
  EXPECT_EQ(encodeRecord(decodeRecord<TypeParam>(ones)), ones);
}

TYPED_TEST(RoundTrip, NewRecordIsAllZero) {
  // A value-initialised record must have every number zero and every text field NUL, so that it
  // encodes to DataLength zero bytes.
  EXPECT_EQ(encodeRecord(TypeParam{}), QByteArray(TypeParam::DataLength, '\0'));
}

TYPED_TEST(RoundTrip, ShortBufferReadsAsZeroPadded) {
  // Integer halving: for ScheduleRecord 387 / 2 is 193, and the encoded result must hold those 193
  // bytes followed by 194 zeros.
  const QByteArray part = pattern(TypeParam::DataLength / 2);
  QByteArray padded = part;
  padded.append(QByteArray(TypeParam::DataLength - part.size(), '\0'));
  EXPECT_EQ(encodeRecord(decodeRecord<TypeParam>(part)), padded);
}

TEST(RoundTrip, ReservedFieldsKeepTheirPattern) {
  const QByteArray p = pattern(PlayerRecord::DataLength);
  const auto player = decodeRecord<PlayerRecord>(p);
  // The spare fields expose their raw bytes, so each is compared directly with the slice of the
  // pattern at its offset.
  EXPECT_EQ(QByteArray(player.SpareName.bytes.data(), 25), p.mid(79, 25));
  EXPECT_EQ(QByteArray(player.SpareWords1.bytes.data(), 8), p.mid(668, 8));
  EXPECT_EQ(QByteArray(player.SpareWords2.bytes.data(), 6), p.mid(678, 6));
  EXPECT_EQ(QByteArray(player.SpareTail.bytes.data(), 24), p.mid(684, 24));

  const QByteArray s = pattern(GameStatsRecord::DataLength);
  const auto stats = decodeRecord<GameStatsRecord>(s);
  EXPECT_EQ(QByteArray(stats.GoalieBlock.bytes.data(), 1440), s.mid(1382, 1440));
  EXPECT_EQ(QByteArray(stats.SpareText.bytes.data(), 600), s.mid(2822, 600));

  const QByteArray l = pattern(LineupRecord::DataLength);
  const auto lineup = decodeRecord<LineupRecord>(l);
  // SpareText row 30 is at 2610 + 750, and SpareInts[1] at 2604 + 2 = 2606.
  EXPECT_EQ(QByteArray(lineup.SpareText[30].bytes.data(), 25), l.mid(2610 + 30 * 25, 25));
  EXPECT_EQ(lineup.SpareInts[1], qFromLittleEndian<qint16>(l.constData() + 2606));
}

// --- the reserved columns of GoalieBlock -------------------------------------

TEST(GoalieBlock, ColumnsAreAddressedByRecordOffsetAndSlot) {
  GameStatsRecord r;
  r.setGoalieSingle(2462, 30, 1.5f);  // last Single column, last slot: bytes 2578..2581
  // Integer slot 1 of the column at 1502 is byte 1502 itself.
  r.setGoalieInt(1502, 1, -7);
  EXPECT_EQ(r.goalieSingle(2462, 30), 1.5f);
  EXPECT_EQ(r.goalieInt(1502, 1), -7);
  const QByteArray b = encodeRecord(r);
  EXPECT_EQ(b.mid(2462 + 116, 4), le32f(1.5f));
  EXPECT_EQ(b.mid(1502, 2), le16(-7));
}

TEST(GoalieBlock, OutsideTheBlockReadsZeroAndWritesNothing) {
  GameStatsRecord r;
  struct Case {
    int offset, slot;
  };
  // Each case lies before the block at 1382, uses slot 0 or 31, or reaches its end at 2822:
  // Integer slot 12 at 2800 starts at 2800 + 22 = 2822, as Integer slot 31 at 2762 would.
  for (const Case c : {Case{1382, 0}, Case{1382, 31}, Case{1380, 1}, Case{2762, 31}, Case{2800, 12},
                       Case{2822, 1}}) {
    SCOPED_TRACE(testing::Message() << c.offset << " slot " << c.slot);
    r.setGoalieInt(c.offset, c.slot, 5);
    r.setGoalieSingle(c.offset, c.slot, 5.0f);
    EXPECT_EQ(r.goalieInt(c.offset, c.slot), 0);
    EXPECT_EQ(r.goalieSingle(c.offset, c.slot), 0.0f);
  }
  // Besides reading 0, none of the out-of-range calls may have changed a byte, so the record still
  // encodes as all zeros.
  EXPECT_EQ(encodeRecord(r), QByteArray(GameStatsRecord::DataLength, '\0'));
}
