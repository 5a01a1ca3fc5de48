/*
 * Tests the functions that read, write, copy and delete a game's lineup file in a temporary team
 * folder "Hawks". Each test builds the file's bytes by encoding records, calls one lineup
 * function, and compares the file or the table that comes back. Reading counts only whole records
 * and empties the table to its placeholder entry first. Writing goes through a "Temp.fil" file in
 * the team folder. A failed write or copy leaves the target as it was. Deleting a file that is
 * already gone still succeeds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/recordcodec.h"
#include "lineup/lineupfile.h"
#include "support/testenv.h"

using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

// Byte length of one encoded record; used to make a file one byte short of a record and to slice
// file images record by record.
constexpr int L = data::LineupRecord::RecordLength;

class LineupFile : public testing_support::TempEnvTest {
 protected:
  void SetUp() override {
    TempEnvTest::SetUp();
    team = makeTeamFolder("Hawks");
  }
  QString file(qint16 game) const { return data::lineupFileName(team, game); }
  QString team;
};

// Period 1 gets "Ce" in PosCode[1] and every other period gets "1", so records of different
// periods encode to different bytes.
data::LineupRecord record(qint16 period, qint16 game = 4) {
  data::LineupRecord r;
  r.Period = period;
  r.GameId = game;
  r.PosCode[1].set(period == 1 ? "Ce" : "1");
  return r;
}

data::Table<data::LineupRecord> records(int n) {
  // Entry 0 is a placeholder and records start at index 1, so records(n).size() is n + 1.
  data::Table<data::LineupRecord> t(1);
  for (int i = 1; i <= n; ++i) t.push_back(record(static_cast<qint16>(i)));
  return t;
}

QByteArray image(int n) {
  QByteArray out;
  for (int i = 1; i <= n; ++i) out += data::encodeRecord(record(static_cast<qint16>(i)));
  return out;
}

}  // namespace

TEST_F(LineupFile, ReadsWholeRecordsOnly) {
  // Two whole records and 100 more bytes: the count is 2, so the trailing bytes make no record.
  writeFileBytes(file(4), image(2) + QByteArray(100, 'x'));
  data::Table<data::LineupRecord> recs;
  qint16 count = -1;
  ASSERT_TRUE(lineup::readLineupFile(file(4), recs, count));
  EXPECT_EQ(count, 2);
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[2], record(2));

  // One byte short of a record gives zero records, yet this file is not removed, unlike the empty
  // one below.
  writeFileBytes(file(5), QByteArray(L - 1, 'x'));
  ASSERT_TRUE(lineup::readLineupFile(file(5), recs, count));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(recs.size(), 1u);
  EXPECT_TRUE(QFile::exists(file(5)));
}

TEST_F(LineupFile, AMissingOrEmptyFileIsNoLineupAndLeavesNoFile) {
  data::Table<data::LineupRecord> recs = records(3);
  qint16 count = 3;
  // The read resets the count and cuts the table back to its placeholder even though it held three
  // records.
  ASSERT_TRUE(lineup::readLineupFile(file(6), recs, count));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(recs.size(), 1u);
  EXPECT_FALSE(QFile::exists(file(6)));

  writeFileBytes(file(6), QByteArray());
  // Reading an empty file removes it, as the checks that follow show.
  ASSERT_TRUE(lineup::readLineupFile(file(6), recs, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(QFile::exists(file(6)));
  EXPECT_FALSE(lineup::FileExists(file(6)));
}

TEST_F(LineupFile, AFileThatCannotBeReadIsReported) {
  // Opening fails because the path is a folder; the read returns false but still sets the count to
  // 0.
  QDir().mkpath(file(7));  // a folder in the lineup file's place
  data::Table<data::LineupRecord> recs = records(2);
  qint16 count = 2;
  EXPECT_FALSE(lineup::readLineupFile(file(7), recs, count));
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(lineup::FileExists(file(7)));
}

TEST_F(LineupFile, WritingKeepsWhatLiesPastTheRecords) {
  const QByteArray tail(200, 'T');
  writeFileBytes(file(4), image(6) + tail);
  data::Table<data::LineupRecord> recs = records(6);
  // Only record 1 changes, so only the first L bytes of the file may differ.
  recs[1].PosCode[1].set("SG");
  ASSERT_TRUE(lineup::writeLineupFile(file(4), recs, 6));
  const QByteArray bytes = readFileBytes(file(4));
  // 6 * L + 200: the 200 bytes past the six records survive the rewrite.
  ASSERT_EQ(bytes.size(), 6 * L + 200);
  EXPECT_EQ(bytes.left(L), data::encodeRecord(recs[1]));
  EXPECT_EQ(bytes.mid(L, 5 * L), image(6).mid(L));
  EXPECT_EQ(bytes.right(200), tail);
  // After a successful write, no temporary file is left in the team folder.
  EXPECT_FALSE(QFile::exists(team + "Temp.fil"));

  // A write that fails (the temporary file's name is taken by a folder)
  // leaves the file as it was.
  const QByteArray before = readFileBytes(file(4));
  // A folder named "Temp.fil" blocks the temporary file, so the write must fail and leave the
  // bytes saved in `before`.
  ASSERT_TRUE(QDir(team).mkdir("Temp.fil"));
  recs[1].PosCode[1].set("PF");
  EXPECT_FALSE(lineup::writeLineupFile(file(4), recs, 6));
  EXPECT_EQ(readFileBytes(file(4)), before);
  ASSERT_TRUE(QDir(team).rmdir("Temp.fil"));

  // A new file holds the records only.
  ASSERT_TRUE(lineup::writeLineupFile(file(9), records(6), 6));
  // With no file there beforehand, there is no tail to keep, so the file is exactly six encoded
  // records.
  EXPECT_EQ(readFileBytes(file(9)), image(6));
}

TEST_F(LineupFile, ACopyReplacesTheTargetOrLeavesItAsItWas) {
  writeFileBytes(file(4), image(6));
  writeFileBytes(file(5), image(2));
  // The copy replaces a shorter target outright: two records become six, with nothing of the old
  // file left.
  ASSERT_TRUE(lineup::copyLineupFile(file(4), file(5)));
  EXPECT_EQ(readFileBytes(file(5)), image(6));
  EXPECT_FALSE(QFile::exists(team + "Temp.fil"));

  // From a game whose file is gone: the target keeps its lineup.
  writeFileBytes(file(5), image(2));
  // The source file for game 8 was never written, so the copy returns false and game 5's file
  // stays as it was.
  EXPECT_FALSE(lineup::copyLineupFile(file(8), file(5)));
  EXPECT_EQ(readFileBytes(file(5)), image(2));
  // Onto itself: unchanged.
  ASSERT_TRUE(lineup::copyLineupFile(file(5), file(5)));
  EXPECT_EQ(readFileBytes(file(5)), image(2));
  // To a game without a lineup.
  ASSERT_TRUE(lineup::copyLineupFile(file(4), file(10)));
  // Copying to a game with no file creates that file.
  EXPECT_EQ(readFileBytes(file(10)), image(6));
}

TEST_F(LineupFile, Delete) {
  writeFileBytes(file(4), image(6));
  EXPECT_TRUE(lineup::deleteLineupFile(file(4)));
  EXPECT_FALSE(QFile::exists(file(4)));
  // Deleting a file that is already gone still returns true; only a folder standing at the path
  // makes the delete fail.
  EXPECT_TRUE(lineup::deleteLineupFile(file(4)));
  QDir().mkpath(file(3));
  EXPECT_FALSE(lineup::deleteLineupFile(file(3)));
}
