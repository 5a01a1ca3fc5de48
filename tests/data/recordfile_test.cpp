// Record files: counting, writing in place, reading into
// bounded tables, the whole-file rewrite through the named temporary file,
// lineup file names, and moving a file aside within its folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "data/filecopy.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "support/testenv.h"

using namespace data;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

// Builds a player whose first name, jersey number and id all come from id, so two players with the
// same last name still encode differently; player("Adams", 1) gets FirstName "First1" and jersey
// "1".
PlayerRecord player(const QString& last, qint16 id) {
  PlayerRecord p;
  p.FirstName.set("First" + QString::number(id));
  p.LastName.set(last);
  p.JerseyNum.set(QString::number(id));
  p.PlayerId = id;
  return p;
}

// Builds a game with no score on either side and 200 blanks of notes; the id also shapes the
// opponent text, e.g. game(2, ...) plays "Opponent 2".
ScheduleRecord game(qint16 id, const QDate& day) {
  ScheduleRecord s;
  s.GameId = id;
  s.Opponent.set("Opponent " + QString::number(id));
  s.OwnScore = s.OpponentScore = ScheduleRecord::NoScore;
  s.GameDate.setDate(day);
  s.GameKind = ScheduleRecord::Game;
  s.ScheduleNotes.set(QString(200, ' '));
  return s;
}

// Tables are 1-based. The table starts with one default record at index 0, so the first record
// pushed lands at index 1. This matches readTable, whose result for n records has size n + 1.
template <class R>
Table<R> tableOf(std::initializer_list<R> recs) {
  Table<R> t(1);
  for (const R& r : recs) t.push_back(r);
  return t;
}

// Byte i is (i * 31 + seed) mod 256, so neighbouring bytes differ and two seeds give different
// images; seed 3 starts 3, 34, 65. The tests use it to see whether bytes were kept or overwritten.
QByteArray patternBytes(int n, int seed) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 31 + seed) & 0xFF);
  return b;
}

}  // namespace

// Each test gets a fresh temporary environment from TempEnvTest and a team folder named Lions.
// file() is plain concatenation onto that folder's path.
class RecordFile : public testing_support::TempEnvTest {
 protected:
  void SetUp() override {
    TempEnvTest::SetUp();
    team = makeTeamFolder("Lions");
  }
  QString file(const QString& name) const { return team + name; }
  QString team;
};

// --- counting -----------------------------------------------------------------

struct SizeCase {
  // Printed by PrintTo as the case's name in test output.
  const char* what;
  // Slot size in bytes, handed to both counters.
  int recordLength;
  // Bytes of data at the start of each slot; only countWholeSlots uses it. The schedule cases have
  // 387 data bytes in a 393-byte slot, and the last record needs no trailing gap.
  int dataLength;
  qint64 bytes;
  // e.g. 1417 bytes over 708 gives 3, because the single extra byte starts a third slot.
  int slotCount;   // rounded up
  // e.g. 1172 bytes with 393/387: two full slots take 786 bytes, leaving 386, one short of the
  // third record's 387 data bytes, so 2.
  int wholeSlots;  // whole records only
};
// gtest calls this to name each case by its text rather than dumping the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.what; }

// Parameterized over SizeCase while keeping the team folder and file() of RecordFile.
class Counting : public RecordFile, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Counting, SlotsAreLengthOverLRoundedUp) {
  const SizeCase& c = GetParam();
  const QString path = file("count.dah");
  // The content is a filler byte; only the length matters to the counters.
  writeFileBytes(path, QByteArray(c.bytes, '\x01'));
  EXPECT_EQ(countSlots(path, c.recordLength), c.slotCount);
  EXPECT_EQ(countWholeSlots(path, c.recordLength, c.dataLength), c.wholeSlots);
}

// The cases cover an empty file, exact multiples, a schedule whose last gap is absent or present,
// a tail one byte short of a whole record, and one byte over a whole slot.
INSTANTIATE_TEST_SUITE_P(
    Files, Counting,
    ::testing::Values(SizeCase{"empty file", 708, 708, 0, 0, 0},
                      SizeCase{"schedule of 1 record: 387 bytes", 393, 387, 387, 1, 1},
                      SizeCase{"schedule of 3 records: 1173 bytes", 393, 387, 1173, 3, 3},
                      SizeCase{"schedule of 3 whole slots", 393, 387, 1179, 3, 3},
                      SizeCase{"schedule short of its last record", 393, 387, 1172, 3, 2},
                      SizeCase{"teammem 1416 bytes: two players", 708, 708, 1416, 2, 2},
                      SizeCase{"teammem one byte over", 708, 708, 1417, 3, 2},
                      SizeCase{"stats of three games", 4142, 4142, 3 * 4142, 3, 3},
                      SizeCase{"admin of one record", 810, 810, 810, 1, 1},
                      SizeCase{"lineup of six periods", 3447, 3447, 6 * 3447, 6, 6},
                      SizeCase{"lineup with a short tail", 3447, 3447, 6 * 3447 + 100, 7, 6},
                      SizeCase{"counter", 4, 4, 4, 1, 1}));

// A missing file counts zero records, the same as an empty one; only fileLength tells them apart
// by answering -1 instead of 0.
TEST_F(RecordFile, MissingFileCountsNothing) {
  EXPECT_EQ(countRecords<PlayerRecord>(file("none.dah")), 0);
  EXPECT_EQ(fileLength(file("none.dah")), -1);
}

// --- writing ------------------------------------------------------------------

TEST_F(RecordFile, ScheduleOfOneAndThreeRecordsIs387And1173Bytes) {
  // One record gives 387 bytes, its data only: no 6-byte gap follows the last record.
  const auto one = tableOf<ScheduleRecord>({game(1, QDate(2024, 1, 5))});
  // The count argument says how many records to write, taken from index 1 of the table.
  ASSERT_TRUE(writeTable(file("schedule.dah"), one, 1));
  EXPECT_EQ(fileLength(file("schedule.dah")), 387);
  EXPECT_EQ(countRecords<ScheduleRecord>(file("schedule.dah")), 1);

  const auto three =
      tableOf<ScheduleRecord>({game(1, QDate(2024, 1, 5)), game(2, QDate(2024, 1, 12)), game(3, QDate(2024, 2, 1))});
  // Three records over the one-record file grow it to 2 * 393 + 387 = 1173 bytes.
  ASSERT_TRUE(writeTable(file("schedule.dah"), three, 3));
  EXPECT_EQ(fileLength(file("schedule.dah")), 1173);
  EXPECT_EQ(countRecords<ScheduleRecord>(file("schedule.dah")), 3);

  bool ok = false;
  const auto back = readTable<ScheduleRecord>(file("schedule.dah"), MaxCount, &ok);
  ASSERT_TRUE(ok);
  // Four entries: the placeholder at index 0 plus the three records.
  ASSERT_EQ(back.size(), 4u);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(back[i], three[i]) << i;
  EXPECT_EQ(back[3].GameDate.date(), QDate(2024, 2, 1));
  // The 6 bytes after each record but the last are zero.
  const QByteArray bytes = readFileBytes(file("schedule.dah"));
  // Record 1's gap is bytes 387 to 392; record 2's starts at 393 + 387 = 780.
  EXPECT_EQ(bytes.mid(387, 6), QByteArray(6, '\0'));
  EXPECT_EQ(bytes.mid(393 + 387, 6), QByteArray(6, '\0'));
}

// Each pass rewrites the whole file through the schedule temporary name. n = 1 gives 387 bytes and
// n = 4 gives 1566, since the last record has no gap.
TEST_F(RecordFile, ScheduleRewriteOfNRecordsIs393nMinus6) {
  Table<ScheduleRecord> t(1);
  for (int n = 1; n <= 4; ++n) {
    t.push_back(game(n, QDate(2024, 3, n)));
    ASSERT_TRUE(rewriteTable(file("schedule.dah"), tempfile::Schedule, t, n));
    EXPECT_EQ(fileLength(file("schedule.dah")), 393 * n - 6) << n;
    EXPECT_EQ(countRecords<ScheduleRecord>(file("schedule.dah")), n);
  }
}

TEST_F(RecordFile, StatsOfThreeGamesIsThreeRecordLengths) {
  // Stats records have no gap, so three games are exactly 3 * 4142 = 12426 bytes.
  Table<GameStatsRecord> t(1);
  // The ids are not sorted, so the checks below show that the file keeps table order rather than
  // ordering by id.
  for (qint16 id : {4, 9, 2}) {
    GameStatsRecord g;
    g.GameId = id;
    g.PlayerId[0] = 1;
    g.Points[0] = id;
    t.push_back(g);
  }
  ASSERT_TRUE(writeTable(file("stats.dah"), t, 3));
  EXPECT_EQ(fileLength(file("stats.dah")), 3 * 4142);
  const auto back = readTable<GameStatsRecord>(file("stats.dah"), MaxCount);
  ASSERT_EQ(back.size(), 4u);
  EXPECT_EQ(back[2].GameId, 9);
  // Points[0] was set to the id, so the third record, id 2, reads back 2.
  EXPECT_EQ(back[3].Points[0], 2);
}

// 2 * 708 = 1416 bytes. Reading with the player limit still returns the placeholder plus the two
// records.
TEST_F(RecordFile, TwoPlayersIn1416Bytes) {
  const auto t = tableOf<PlayerRecord>({player("Adams", 1), player("Baker", 2)});
  ASSERT_TRUE(writeTable(file("teammem.dah"), t, 2));
  EXPECT_EQ(fileLength(file("teammem.dah")), 1416);
  const auto back = readTable<PlayerRecord>(file("teammem.dah"), PlayerRecord::MaxPlayers);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[2].LastName.text(), "Baker");
}

// writeTable overwrites slots in place. Writing two records over five leaves the file at 5 * 708 =
// 3540 bytes, and leaves slots 3 to 5 as they were. Only rewriteTable shortens a file.
TEST_F(RecordFile, WritingInPlaceNeverShortensAndKeepsTheRest) {
  Table<PlayerRecord> five(1);
  for (int i = 1; i <= 5; ++i) five.push_back(player("P" + QString::number(i), i));
  ASSERT_TRUE(writeTable(file("teammem.dah"), five, 5));
  const QByteArray before = readFileBytes(file("teammem.dah"));

  const auto two = tableOf<PlayerRecord>({player("New1", 11), player("New2", 12)});
  ASSERT_TRUE(writeTable(file("teammem.dah"), two, 2));
  const QByteArray after = readFileBytes(file("teammem.dah"));
  ASSERT_EQ(after.size(), 5 * 708);
  EXPECT_EQ(after.left(708), encodeRecord(two[1]));
  EXPECT_EQ(after.mid(708, 708), encodeRecord(two[2]));
  EXPECT_EQ(after.mid(2 * 708), before.mid(2 * 708));
}

TEST_F(RecordFile, WritingInPlaceLeavesTheScheduleGapBytesAlone) {
  // A file whose gap bytes are not zero: the writer does not touch them.
  QByteArray image = patternBytes(2 * 393, 3);
  // The pattern also fills both gaps, at 387 to 392 and at 780 to 785. The file ends with a gap
  // here, so it is 786 bytes long.
  writeFileBytes(file("schedule.dah"), image);
  const auto t = tableOf<ScheduleRecord>({game(1, QDate(2024, 1, 1)), game(2, QDate(2024, 1, 2))});
  ASSERT_TRUE(writeTable(file("schedule.dah"), t, 2));
  const QByteArray after = readFileBytes(file("schedule.dah"));
  // The length stays at 786, although two fresh records would need only 780, because writing in
  // place never shortens.
  ASSERT_EQ(after.size(), 2 * 393);
  EXPECT_EQ(after.mid(387, 6), image.mid(387, 6));
  EXPECT_EQ(after.mid(393 + 387, 6), image.mid(393 + 387, 6));
}

TEST_F(RecordFile, WriteRecordWritesOneSlotOnly) {
  // Slot 3 of a missing file starts at 2 * 708 = 1416, so the new file is 2124 bytes with the
  // first two slots zero-filled.
  ASSERT_TRUE(writeRecord(file("teammem.dah"), 3, player("Third", 3)));
  EXPECT_EQ(fileLength(file("teammem.dah")), 3 * 708);
  const QByteArray bytes = readFileBytes(file("teammem.dah"));
  EXPECT_EQ(bytes.left(2 * 708), QByteArray(2 * 708, '\0'));
  PlayerRecord back;
  ASSERT_TRUE(readRecord(file("teammem.dah"), 3, back));
  EXPECT_EQ(back, player("Third", 3));
  // Index 0 is refused, matching the 1-based tables.
  EXPECT_FALSE(writeRecord(file("teammem.dah"), 0, back));
  // Slot 4 lies past the end of a three-slot file, so the read fails.
  EXPECT_FALSE(readRecord(file("teammem.dah"), 4, back));
  EXPECT_FALSE(readRecord(file("teammem.dah"), 0, back));
}

TEST_F(RecordFile, EveryTypeRoundTripsThroughItsFile) {
  // Reserved bytes hold a pattern; what is read and written back is the same.
  auto check = [&](auto tag, const QString& name, int n) {
    using R = decltype(tag);
    QByteArray image;
    for (int i = 0; i < n; ++i) {
      image.append(patternBytes(R::DataLength, 7 * i + 1));
      // The gaps are zero because writing to a new file leaves zeros there, as the schedule test
      // shows.
      if (i + 1 < n) image.append(QByteArray(R::RecordLength - R::DataLength, '\0'));
    }
    writeFileBytes(file(name), image);
    bool ok = false;
    const auto t = readTable<R>(file(name), MaxCount, &ok);
    ASSERT_TRUE(ok) << name.toStdString();
    ASSERT_EQ(static_cast<int>(t.size()) - 1, n) << name.toStdString();
    // Without removing the file, the in-place write would keep the old bytes and prove nothing.
    QFile::remove(file(name));
    ASSERT_TRUE(writeTable(file(name), t, n));
    EXPECT_EQ(readFileBytes(file(name)), image) << name.toStdString();
    // Any temporary name will do; the fixed names are tested elsewhere.
    ASSERT_TRUE(rewriteTable(file(name), "tmp.dap", t, n));
    EXPECT_EQ(readFileBytes(file(name)), image) << name.toStdString();
  };
  check(PlayerRecord{}, "teammem.dah", 3);
  check(PlayerCounterRecord{}, "playercnt.dah", 1);
  check(TeamAdminRecord{}, "admin.dah", 1);
  check(ScheduleRecord{}, "schedule.dah", 3);
  check(PlayingFieldRecord{}, "fields.dah", 4);
  check(GameStatsRecord{}, "stats.dah", 2);
  // The lineup file is named the way lineupFileName names it for id 5.
  check(LineupRecord{}, " 5.dah", 6);
}

// --- reading ------------------------------------------------------------------

TEST_F(RecordFile, MissingFileIsCreatedEmptyWhenRead) {
  // A read of a missing file creates it empty and still reports success, returning only the
  // placeholder.
  bool ok = false;
  const auto t = readTable<PlayingFieldRecord>(file("fields.dah"), MaxCount, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(t.size(), 1u);
  EXPECT_TRUE(QFileInfo::exists(file("fields.dah")));
  EXPECT_EQ(fileLength(file("fields.dah")), 0);

  // readRecord fails because there is no slot 1, yet the missing file is created all the same.
  PlayerCounterRecord c;
  EXPECT_FALSE(readRecord(file("playercnt.dah"), 1, c));
  EXPECT_TRUE(QFileInfo::exists(file("playercnt.dah")));
}

TEST_F(RecordFile, MissingFileIsCreatedWhenWritten) {
  // writeTable also creates a missing file; one player is 708 bytes.
  ASSERT_TRUE(writeTable(file("teammem.dah"), tableOf<PlayerRecord>({player("A", 1)}), 1));
  EXPECT_EQ(fileLength(file("teammem.dah")), 708);
}

TEST_F(RecordFile, EmptyAdminGivesNulTextsAndZeros) {
  // A length of 0 rather than -1 shows that the admin file already exists, empty, once the team
  // folder is made.
  ASSERT_EQ(fileLength(file("admin.dah")), 0);
  const auto t = readTable<TeamAdminRecord>(file("admin.dah"), 1);
  EXPECT_EQ(t.size(), 1u);  // no record
  // With no record in the file, readFirstRecord yields a default-constructed record.
  const TeamAdminRecord admin = readFirstRecord<TeamAdminRecord>(file("admin.dah"));
  EXPECT_EQ(admin, TeamAdminRecord{});
  EXPECT_EQ(admin.MinutesPerGame, 0);
  EXPECT_EQ(admin.FloatFlag, 0);
  // Blank-trimming leaves the 50 NUL characters: not an empty text.
  EXPECT_EQ(admin.TeamName.text(), QString(50, QChar(0)));
  EXPECT_FALSE(admin.TeamName.text().isEmpty());
  // The text was never set, so assigned() is false even though it reads as 50 NULs.
  EXPECT_FALSE(admin.TeamName.assigned());
  EXPECT_EQ(admin.League.text(), QString(50, QChar(0)));
  EXPECT_EQ(admin.HeadPhone.text(), QString(14, QChar(0)));
  EXPECT_EQ(admin.HeadEmail.text(), QString(50, QChar(0)));
  // A default admin record encodes as 810 zero bytes.
  EXPECT_EQ(encodeRecord(admin), QByteArray(810, '\0'));
}

TEST_F(RecordFile, AdminRecordIsReadBack) {
  TeamAdminRecord a;
  a.MinutesPerGame = 32;
  // The surrounding blanks are trimmed on reading, and assigned() turns true once the text is set.
  a.TeamName.set("  Lions ");
  // Slot 1 of the empty file gives exactly one 810-byte record.
  ASSERT_TRUE(writeRecord(file("admin.dah"), 1, a));
  EXPECT_EQ(fileLength(file("admin.dah")), 810);
  const auto back = readFirstRecord<TeamAdminRecord>(file("admin.dah"));
  EXPECT_EQ(back.MinutesPerGame, 32);
  EXPECT_EQ(back.TeamName.text(), "Lions");
  EXPECT_TRUE(back.TeamName.assigned());
}

// Thirty players are written, but the player limit stops reading at 25 records, so the table holds
// 26 entries and its last id is 25. A limit of zero or a negative one yields only the placeholder.
TEST_F(RecordFile, ReadTableStopsAtItsLimit) {
  Table<PlayerRecord> many(1);
  for (int i = 1; i <= 30; ++i) many.push_back(player("P" + QString::number(i), i));
  ASSERT_TRUE(writeTable(file("teammem.dah"), many, 30));
  bool ok = false;
  const auto t = readTable<PlayerRecord>(file("teammem.dah"), PlayerRecord::MaxPlayers, &ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(t.size(), 26u);
  EXPECT_EQ(t[25].PlayerId, 25);
  EXPECT_EQ(readTable<PlayerRecord>(file("teammem.dah"), 0).size(), 1u);
  EXPECT_EQ(readTable<PlayerRecord>(file("teammem.dah"), -3).size(), 1u);
}

TEST_F(RecordFile, ShortTailReadsZeroPaddedOrIsDroppedForWholeRecords) {
  // The file is 808 bytes: one whole player plus 100 bytes of a second.
  QByteArray image = patternBytes(708 + 100, 5);
  writeFileBytes(file("teammem.dah"), image);
  // readTable keeps the partial second record. Its bytes are the 100 tail bytes followed by 608
  // zeros, making up 708.
  const auto t = readTable<PlayerRecord>(file("teammem.dah"), 25);
  ASSERT_EQ(t.size(), 3u);
  QByteArray second = image.mid(708);
  second.append(QByteArray(608, '\0'));
  EXPECT_EQ(encodeRecord(t[2]), second);
  // The readWholeTable and countWholeRecords calls drop the partial record, leaving one whole
  // player.
  EXPECT_EQ(readWholeTable<PlayerRecord>(file("teammem.dah"), 25).size(), 2u);
  EXPECT_EQ(countWholeRecords<PlayerRecord>(file("teammem.dah")), 1);

  // Six lineup records plus a 10-byte tail. The whole-record readers see six records; the table
  // size of 7 includes the placeholder.
  writeFileBytes(file(" 7.dah"), patternBytes(6 * 3447 + 10, 1));
  EXPECT_EQ(countWholeRecords<LineupRecord>(file(" 7.dah")), 6);
  EXPECT_EQ(readWholeTable<LineupRecord>(file(" 7.dah"), 31).size(), 7u);
}

TEST_F(RecordFile, UnreadablePathReportsFailure) {
  // A folder with a data file's name cannot be read or written as a file.
  QDir(team).mkdir("folder.dah");
  bool ok = true;
  const auto t = readTable<PlayerRecord>(file("folder.dah"), 25, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(t.size(), 1u);
  EXPECT_FALSE(writeTable(file("folder.dah"), tableOf<PlayerRecord>({player("A", 1)}), 1));
  ok = true;
  // In a missing folder the read fails as well, because nothing can be created there, unlike a
  // missing file in an existing folder.
  readTable<PlayerRecord>(team + "no such folder/teammem.dah", 25, &ok);
  EXPECT_FALSE(ok);
}

TEST_F(RecordFile, StatsSlotsOfANewRecordStayZero) {
  GameStatsRecord g;
  g.GameId = 3;
  // Only slots 0 to 11 are filled. Slots 12 to 29 must read back as zeros, with Minutes as 0.0.
  for (int k = 0; k < 12; ++k) {
    g.PlayerId[k] = static_cast<qint16>(k + 1);
    g.Points[k] = 2;
  }
  ASSERT_TRUE(writeTable(file("stats.dah"), tableOf<GameStatsRecord>({g}), 1));
  const auto back = readTable<GameStatsRecord>(file("stats.dah"), MaxCount)[1];
  for (int k = 12; k < 30; ++k) {
    EXPECT_EQ(back.PlayerId[k], 0);
    EXPECT_EQ(back.Points[k], 0);
    EXPECT_EQ(back.Minutes[k], 0.0f);
  }
  // A player who joined after the save has no slot.
  EXPECT_EQ(std::find(back.PlayerId.begin(), back.PlayerId.end(), 13), back.PlayerId.end());
}

// --- the whole-file rewrite -------------------------------------------------------

TEST_F(RecordFile, RemovingOneOfFivePlayersLeavesFourRecordsAndNoTemporaryFile) {
  // Five players, 3540 bytes, before the rewrite.
  Table<PlayerRecord> t(1);
  for (int i = 1; i <= 5; ++i) t.push_back(player("P" + QString::number(i), i));
  ASSERT_TRUE(writeTable(file("teammem.dah"), t, 5));
  ASSERT_EQ(fileLength(file("teammem.dah")), 5 * 708);

  // Index 3 is player 3 because index 0 is the placeholder. Erasing shifts players 4 and 5 down to
  // indices 3 and 4.
  t.erase(t.begin() + 3);  // remove player 3
  ASSERT_TRUE(rewriteTable(file("teammem.dah"), tempfile::Players, t, 4));
  // The rewrite truncates to 4 * 708 = 2832 bytes and then removes its temporary file.
  EXPECT_EQ(fileLength(file("teammem.dah")), 4 * 708);
  EXPECT_FALSE(QFileInfo::exists(file("teammem0.dah")));
  const auto back = readTable<PlayerRecord>(file("teammem.dah"), 25);
  ASSERT_EQ(back.size(), 5u);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(back[i], t[i]);
}

// The name of a data file and the temporary name used to rewrite it.
struct TempCase {
  const char* data;
  const char* temp;
};
// gtest names each case by its temporary name.
void PrintTo(const TempCase& c, std::ostream* os) { *os << c.temp; }

class Leftover : public RecordFile, public ::testing::WithParamInterface<TempCase> {};

// A 7080-byte leftover temporary file is larger than the 1416-byte result. The data file must hold
// exactly the two new records, none of the leftover's tail, and the leftover must be gone. Player
// records are written even under stats and lineup names, since rewriteTable does not look at the
// file's name.
TEST_P(Leftover, BiggerLeftoverTemporaryFileLeaksNoRecords) {
  const TempCase& c = GetParam();
  // An earlier rewrite stopped after writing ten records into the temporary file.
  writeFileBytes(file(c.temp), patternBytes(10 * 708, 9));
  Table<PlayerRecord> t(1);
  for (int i = 1; i <= 3; ++i) t.push_back(player("P" + QString::number(i), i));
  ASSERT_TRUE(writeTable(file(c.data), t, 3));

  // Dropping player 3 makes the result shorter than the written file as well.
  t.pop_back();
  ASSERT_TRUE(rewriteTable(file(c.data), c.temp, t, 2));
  EXPECT_EQ(readFileBytes(file(c.data)), encodeRecord(t[1]) + encodeRecord(t[2]));
  EXPECT_FALSE(QFileInfo::exists(file(c.temp)));
}

// Two cases use the stats file, one for each of its temporary names.
INSTANTIATE_TEST_SUITE_P(TemporaryFiles, Leftover,
                         ::testing::Values(TempCase{"teammem.dah", tempfile::Players},
                                           TempCase{"schedule.dah", tempfile::Schedule},
                                           TempCase{"stats.dah", tempfile::StatsOfDelete},
                                           TempCase{"stats.dah", tempfile::StatsOfSave},
                                           TempCase{" 5.dah", tempfile::LineupCopy}));

// The names are compared as literal strings, so any change to them shows here.
TEST_F(RecordFile, TemporaryNamesAreTheFixedOnes) {
  EXPECT_STREQ(tempfile::Players, "teammem0.dah");
  EXPECT_STREQ(tempfile::Schedule, "schedule.dap");
  EXPECT_STREQ(tempfile::StatsOfDelete, "statso.dap");
  EXPECT_STREQ(tempfile::StatsOfSave, "stats0.dah");
  EXPECT_STREQ(tempfile::LineupCopy, "Temp.fil");
}

TEST_F(RecordFile, FailedRewriteLeavesTheDataFileByteIdentical) {
  Table<PlayerRecord> t(1);
  for (int i = 1; i <= 5; ++i) t.push_back(player("P" + QString::number(i), i));
  ASSERT_TRUE(writeTable(file("teammem.dah"), t, 5));
  const QByteArray before = readFileBytes(file("teammem.dah"));

  // The temporary file's name is taken by a folder: it cannot be written
  // (this holds when the tests run as root, unlike a read-only folder).
  ASSERT_TRUE(QDir(team).mkdir(tempfile::Players));
  // Four records instead of five, so a rewrite that went through would change the file.
  t.pop_back();
  EXPECT_FALSE(rewriteTable(file("teammem.dah"), tempfile::Players, t, 4));
  EXPECT_EQ(readFileBytes(file("teammem.dah")), before);
  EXPECT_TRUE(QFileInfo(file(tempfile::Players)).isDir());
}

TEST_F(RecordFile, DataFileNameTakenByAFolderFailsAndLeavesNoTemporaryFile) {
  // Here the data file's own name is a folder. The rewrite fails, the folder stays, and no
  // temporary file is left behind.
  ASSERT_TRUE(QDir(team).mkdir("stats.dah"));
  GameStatsRecord g;
  g.GameId = 1;
  EXPECT_FALSE(rewriteTable(file("stats.dah"), tempfile::StatsOfSave, tableOf<GameStatsRecord>({g}), 1));
  EXPECT_TRUE(QFileInfo(file("stats.dah")).isDir());
  EXPECT_FALSE(QFileInfo::exists(file(tempfile::StatsOfSave)));
}

TEST_F(RecordFile, RewriteIntoAMissingFolderFails) {
  // The missing folder is not created by the failed rewrite.
  EXPECT_FALSE(rewriteTable(team + "gone/teammem.dah", tempfile::Players,
                            tableOf<PlayerRecord>({player("A", 1)}), 1));
  EXPECT_FALSE(QFileInfo::exists(team + "gone"));
}

TEST_F(RecordFile, RewriteDoesNotWriteThroughALinkedTemporaryName) {
  // The temporary name is a link to another file. The rewrite succeeds without changing the linked
  // file, and leaves the data file as a regular 708-byte file rather than a link.
  writeFileBytes(file("other.dah"), "keep me");
  ASSERT_TRUE(QFile::link(file("other.dah"), file(tempfile::Players)));
  ASSERT_TRUE(rewriteTable(file("teammem.dah"), tempfile::Players, tableOf<PlayerRecord>({player("A", 1)}), 1));
  EXPECT_EQ(readFileBytes(file("other.dah")), "keep me");
  EXPECT_EQ(fileLength(file("teammem.dah")), 708);
  EXPECT_FALSE(QFileInfo(file("teammem.dah")).isSymLink());
}

TEST_F(RecordFile, RewriteKeepsTheDataFilesPermissions) {
  ASSERT_TRUE(writeTable(file("teammem.dah"), tableOf<PlayerRecord>({player("A", 1), player("B", 2)}), 2));
  // Owner read and write plus group read, with nothing for others; the rewritten file must carry
  // the same bits.
  ASSERT_TRUE(QFile::setPermissions(file("teammem.dah"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                             QFile::WriteUser | QFile::ReadGroup));
  const auto before = QFile::permissions(file("teammem.dah"));
  ASSERT_TRUE(rewriteTable(file("teammem.dah"), tempfile::Players, tableOf<PlayerRecord>({player("A", 1)}), 1));
  EXPECT_EQ(QFile::permissions(file("teammem.dah")), before);
  EXPECT_FALSE(QFile::permissions(file("teammem.dah")) & QFile::ReadOther);
}

TEST_F(RecordFile, RewriteToNoRecordsLeavesAnEmptyFile) {
  ASSERT_TRUE(writeTable(file("stats.dah"), tableOf<GameStatsRecord>({GameStatsRecord{}}), 1));
  // A count of 0 with a placeholder-only table leaves an existing, empty file: its length is 0,
  // not -1.
  ASSERT_TRUE(rewriteTable(file("stats.dah"), tempfile::StatsOfDelete, Table<GameStatsRecord>(1), 0));
  EXPECT_EQ(fileLength(file("stats.dah")), 0);
}

TEST_F(RecordFile, RewriteRefusesATemporaryNameThatIsTheDataFile) {
  ASSERT_TRUE(writeTable(file("stats.dah"), tableOf<GameStatsRecord>({GameStatsRecord{}}), 1));
  const QByteArray before = readFileBytes(file("stats.dah"));
  // A temporary name equal to the data file's name is refused, and the file keeps its bytes.
  EXPECT_FALSE(rewriteTable(file("stats.dah"), "stats.dah", Table<GameStatsRecord>(1), 0));
  EXPECT_EQ(readFileBytes(file("stats.dah")), before);
}

TEST_F(RecordFile, CountBeyondTheTableWritesWhatTheTableHolds) {
  const auto t = tableOf<PlayerRecord>({player("A", 1)});
  // A count of 5 against a table of one record writes only that record, 708 bytes.
  ASSERT_TRUE(rewriteTable(file("teammem.dah"), tempfile::Players, t, 5));
  EXPECT_EQ(fileLength(file("teammem.dah")), 708);
}

// --- copying a lineup through "Temp.fil" --------------------------------------------

TEST_F(RecordFile, LineupCopyReplacesTheTargetThroughTempFil) {
  // The source has six lineup records; the target has a different length, 2 * 3447 + 5. After the
  // copy the target matches the source byte for byte, and the temporary file is gone.
  const QString source = lineupFileName(team, 3);
  const QString target = lineupFileName(team, 8);
  writeFileBytes(source, patternBytes(6 * 3447, 2));
  writeFileBytes(target, patternBytes(2 * 3447 + 5, 4));
  ASSERT_TRUE(replaceWithCopy(source, target, file(tempfile::LineupCopy)));
  EXPECT_EQ(readFileBytes(target), readFileBytes(source));
  EXPECT_FALSE(QFileInfo::exists(file(tempfile::LineupCopy)));
}

TEST_F(RecordFile, LineupCopyFromAMissingSourceLeavesTheTarget) {
  const QString target = lineupFileName(team, 8);
  writeFileBytes(target, patternBytes(6 * 3447, 4));
  const QByteArray before = readFileBytes(target);
  // With no source the copy fails and the target keeps its bytes. The source is not created,
  // unlike with readTable, and no temporary file remains.
  EXPECT_FALSE(replaceWithCopy(lineupFileName(team, 3), target, file(tempfile::LineupCopy)));
  EXPECT_EQ(readFileBytes(target), before);
  EXPECT_FALSE(QFileInfo::exists(lineupFileName(team, 3)));
  EXPECT_FALSE(QFileInfo::exists(file(tempfile::LineupCopy)));
}

// --- lineup file names ------------------------------------------------------------

struct NameCase {
  // An id and the file name expected for it.
  qint16 id;
  const char* name;
};

TEST_F(RecordFile, LineupFileNameIsBlankIdAndDah) {
  // Ids of zero and above get a leading blank before the digits; negative ids start with their
  // minus sign instead. An empty folder gives the bare name.
  for (const NameCase c : {NameCase{5, " 5.dah"}, NameCase{17, " 17.dah"}, NameCase{123, " 123.dah"},
                           NameCase{32767, " 32767.dah"}, NameCase{0, " 0.dah"}, NameCase{-3, "-3.dah"},
                           NameCase{-32768, "-32768.dah"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lineupFileName(team, c.id), team + c.name);
    EXPECT_EQ(lineupFileName(QString(), c.id), QString(c.name));
  }
  // " 5.dah" is 6 characters and " 123.dah" is 8.
  EXPECT_EQ(lineupFileName(QString(), 5).size(), 6);
  EXPECT_EQ(lineupFileName(QString(), 123).size(), 8);
}

// Six periods give 6 * 3447 = 20682 bytes, with no gap between records.
TEST_F(RecordFile, LineupOfSixPeriodsIsSixRecordLengths) {
  Table<LineupRecord> t(1);
  for (qint16 p = 1; p <= 6; ++p) {
    LineupRecord r;
    r.GameId = 17;
    r.Period = p;
    // Period 1 gets an empty position code and the others get "0", so back[2] must read "0".
    r.PosCode[0].set(p == 1 ? "" : "0");
    t.push_back(r);
  }
  const QString path = lineupFileName(team, 17);
  ASSERT_TRUE(writeTable(path, t, 6));
  EXPECT_EQ(fileLength(path), 6 * 3447);
  const auto back = readWholeTable<LineupRecord>(path, MaxCount);
  ASSERT_EQ(back.size(), 7u);
  EXPECT_EQ(back[6].Period, 6);
  EXPECT_EQ(back[2].PosCode[0].text(), "0");
}

// Teams > Delete moves data files aside within their folder: a move never
// replaces what has the new name (a file, a link, even a broken one), with
// the rename's "replace nothing" flag or, where a file system refuses the
// flag, the way taken without it. A folder moves too (it has no second name).
TEST(MoveInFolder, NeverReplacesWhatHasTheName) {
  using Move = bool (*)(int, const QString&, const QString&, QString*);
  // Both functions take a folder descriptor, the old and new names within that folder, and an
  // optional place for the failure text. Every check below runs against each of them.
  for (const Move move : {Move(&moveInFolder), Move(&moveInFolderWithoutFlag)}) {
    SCOPED_TRACE(move == &moveInFolder ? "with the flag" : "without it");
    QTemporaryDir dir;
    const QString at = dir.path() + "/";
    writeFileBytes(at + "stats.dah", "stats");
    writeFileBytes(at + "taken", "another file");
    // A link to a name that does not exist still counts as taken.
    ASSERT_TRUE(QFile::link(at + "gone", at + "link"));
    ASSERT_TRUE(QDir().mkdir(at + "folder"));
    // The folder is opened with O_DIRECTORY; both names passed to the moves are relative to this
    // descriptor.
    const int fd = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    // Moving onto a file, onto a broken link or onto a folder must each fail with EEXIST. The
    // failure text is the system message for that error.
    for (const char* name : {"taken", "link", "folder"}) {
      QString reason;
      EXPECT_FALSE(move(fd, "stats.dah", name, &reason)) << name;
      EXPECT_EQ(errno, EEXIST) << name;
      EXPECT_EQ(reason, std::strerror(EEXIST)) << name;
    }
    QString reason;
    // A missing source fails with the ENOENT message.
    EXPECT_FALSE(move(fd, "missing.dah", ".missing.dah.deleting", &reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
    // A null reason pointer is accepted on success.
    EXPECT_TRUE(move(fd, "stats.dah", ".stats.dah.deleting", nullptr));
    EXPECT_TRUE(move(fd, "folder", ".folder", nullptr));
    // ".folder" now exists, so this move onto it fails.
    EXPECT_FALSE(move(fd, "taken", ".folder", nullptr));
    ::close(fd);
    // The hidden entries are listed as well. Only stats.dah and folder have moved; taken and link
    // are untouched.
    EXPECT_EQ(QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".folder", ".stats.dah.deleting", "link", "taken"}));
    EXPECT_EQ(readFileBytes(at + ".stats.dah.deleting"), "stats");
    EXPECT_EQ(readFileBytes(at + "taken"), "another file");
    // The link still points at its missing target.
    EXPECT_EQ(QFileInfo(at + "link").symLinkTarget(), at + "gone");
  }
}
