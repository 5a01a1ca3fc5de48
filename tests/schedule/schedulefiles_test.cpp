/*
 * Tests adding, updating and deleting schedule entries against a team folder written on disk,
 * checking the shared tables, the files read back and the game ids. Each test builds its team with
 * makeTeam, which writes the schedule, statistics and lineup files and then loads them into
 * shell::shared(). The entry functions are then called on shared(), and the tables and files are
 * compared before and after. Failure paths are forced by making a folder where a temporary file of
 * the save must go, so that the rewrite cannot complete.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/recordfile.h"
#include "schedule/schedulefiles.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"
#include "support/testenv.h"

using data::GameStatsRecord;
using data::ScheduleRecord;
using testing_support::readFileBytes;

namespace {

// Each test runs in the temporary environment of TempEnvTest; helpers read ids both from shared()
// and from the files, so memory and disk can be compared.
class ScheduleFiles : public testing_support::TempEnvTest {
 protected:
  // A team whose schedule holds games 1..n on consecutive December days, with
  // statistics records for the games listed and a lineup file for game 2.
  void makeTeam(int games, std::vector<qint16> statsOf) {
    path = makeTeamFolder("Hawks");
    // Games are read back from index 1, as in ids() and storedIds(), so the pushed records follow
    // the one the table starts with.
    data::Table<ScheduleRecord> recs(1);
    for (int i = 1; i <= games; ++i) {
      ScheduleRecord r;
      r.GameId = static_cast<qint16>(i);
      r.GameKind = ScheduleRecord::Game;
      // Day i for game i keeps ids in date order, so a new date's expected row follows directly,
      // e.g. 20 November lands before game 1.
      r.GameDate.setDate(QDate(2026, 12, i));
      r.Opponent.set(QStringLiteral("Team %1").arg(i));
      r.OwnScore = r.OpponentScore = ScheduleRecord::NoScore;
      recs.push_back(r);
    }
    // An ASSERT in this void helper returns only from makeTeam, not from the test; with no games
    // no schedule file is written.
    if (games > 0) ASSERT_TRUE(data::writeTable(path + "schedule.dah", recs, games));
    data::Table<GameStatsRecord> stats(1);
    for (qint16 id : statsOf) {
      GameStatsRecord r;
      r.GameId = id;
      // Points[0] of id times ten tells the records apart after a delete moves one, e.g. game 4
      // carries 40.
      r.Points[0] = static_cast<qint16>(id * 10);
      stats.push_back(r);
    }
    if (!statsOf.empty()) ASSERT_TRUE(data::writeTable(path + "stats.dah", stats, statsOf.size()));
    // The lineup file for game 2 is written even when the team has fewer games, which gives the
    // orphan lineup of the add tests.
    writeFile(data::lineupFileName(path, 2), QByteArray(6 * data::LineupRecord::RecordLength, 'L'));
    // TeamPath is set before the tables are loaded from that folder.
    shell::shared().TeamPath = path;
    shell::LoadTeamTables(path);
  }
  static void writeFile(const QString& p, const QByteArray& bytes) { testing_support::writeFileBytes(p, bytes); }

  std::vector<qint16> ids() const {
    std::vector<qint16> out;
    const auto& s = shell::shared();
    for (int i = 1; i <= s.ScheduleCount; ++i) out.push_back(s.ScheduleRecs[i].GameId);
    return out;
  }
  std::vector<qint16> storedIds() const {
    std::vector<qint16> out;
    const auto t = data::readTable<ScheduleRecord>(path + "schedule.dah", 1000);
    for (size_t i = 1; i < t.size(); ++i) out.push_back(t[i].GameId);
    return out;
  }
  std::vector<qint16> storedStatsIds() const {
    std::vector<qint16> out;
    const auto t = data::readTable<GameStatsRecord>(path + "stats.dah", 1000);
    for (size_t i = 1; i < t.size(); ++i) out.push_back(t[i].GameId);
    return out;
  }
  // Stands in for the dialog's controls; GameId 999 shows that the save replaces whatever id the
  // controls write.
  static schedule::StoreControls values(const QDate& d, const QString& opponent) {
    return [d, opponent](ScheduleRecord& r) {
      r.OwnTeam.set(QStringLiteral("Hawks"));
      r.Opponent.set(opponent);
      r.GameDate.setDate(d);
      r.HomeGame = 1;
      r.GameKind = 2;
      r.GameId = 999;  // the save keeps the id it gives or finds
    };
  }
  // Puts a folder where a temporary file must go, so that rewrite fails.
  void blockTemp(const char* name) { ASSERT_TRUE(QDir(path).mkdir(QLatin1String(name))); }

  // File names are appended directly, so this path ends with its separator.
  QString path;
};

}  // namespace

TEST_F(ScheduleFiles, AddTakesTheNextIdAndKeepsDateOrder) {
  makeTeam(3, {});
  // With 3 games but LastGameId 7, the new entry takes 8, not 4.
  shell::shared().LastGameId = 7;  // ids of deleted games are not given out again
  const schedule::SaveResult r = schedule::AddScheduleEntry(shell::shared(), values(QDate(2026, 11, 20), "Owls"));
  ASSERT_TRUE(r.ok);
  // Rows count from 0 while table indices count from 1, so row 0 is ScheduleRecs[1].
  EXPECT_EQ(r.row, 0);  // dated before all others
  EXPECT_EQ(shell::shared().LastGameId, 8);
  EXPECT_EQ(ids(), (std::vector<qint16>{8, 1, 2, 3}));
  EXPECT_EQ(storedIds(), ids());
  EXPECT_EQ(data::fileLength(path + "schedule.dah"), 4 * 393 - 6);
  EXPECT_FALSE(QFile::exists(path + "schedule.dap"));
}

TEST_F(ScheduleFiles, UpdateKeepsTheIdAndMovesTheEntry) {
  makeTeam(3, {});
  const schedule::SaveResult r =
      schedule::UpdateScheduleEntry(shell::shared(), 1, values(QDate(2027, 1, 2), "Owls"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.row, 2);
  EXPECT_EQ(ids(), (std::vector<qint16>{2, 3, 1}));
  EXPECT_EQ(storedIds(), ids());
  EXPECT_EQ(shell::shared().ScheduleRecs[3].Opponent.text(), "Owls");
  // An update takes no new id, so LastGameId stays at the 3 loaded with the team.
  EXPECT_EQ(shell::shared().LastGameId, 3);
}

TEST_F(ScheduleFiles, FailedSaveLeavesFileAndTablesAsTheyWere) {
  makeTeam(3, {});
  const QByteArray before = readFileBytes(path + "schedule.dah");
  const auto tableBefore = shell::shared().ScheduleRecs;
  // The same blocked temp file makes both the add and the update fail; neither may touch the file,
  // the table, the count or the last id.
  blockTemp("schedule.dap");
  const schedule::SaveResult add = schedule::AddScheduleEntry(shell::shared(), values(QDate(2026, 12, 9), "Owls"));
  EXPECT_FALSE(add.ok);
  EXPECT_EQ(add.failedFile, "schedule.dah");
  const schedule::SaveResult upd = schedule::UpdateScheduleEntry(shell::shared(), 2, values(QDate(2027, 1, 9), "Owls"));
  EXPECT_FALSE(upd.ok);
  EXPECT_EQ(readFileBytes(path + "schedule.dah"), before);
  EXPECT_EQ(shell::shared().ScheduleRecs, tableBefore);
  EXPECT_EQ(shell::shared().ScheduleCount, 3);
  EXPECT_EQ(shell::shared().LastGameId, 3);
}

// A lineup file named by the id a new entry takes belongs to no game (left by
// the restore of an older backup): it goes as the entry is saved, and only
// when the schedule is written.
TEST_F(ScheduleFiles, AddRemovesAnOrphanedLineupOfItsIdAllOrNothing) {
  struct Case {
    const char* name;
    const char* blocked;  // a folder where a file of the save must go
    bool saved;
    QString failedFile;
  } cases[] = {
      {"saved", nullptr, true, QString()},
      {"the schedule cannot be written", "schedule.dap", false, "schedule.dah"},
      {"the lineup cannot be moved aside", ".lineup.dap", false, " 2.dah"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh folder, since a blocking folder from an earlier case would
    // otherwise stay.
    QDir(root() + "/Hawks").removeRecursively();
    // With only game 1, the next id is 2, the id the lineup file " 2.dah" is named by.
    makeTeam(1, {});  // game 1, and the lineup file " 2.dah" of no game
    const QString orphan = data::lineupFileName(path, 2);
    const QByteArray lineup = readFileBytes(orphan);
    const QByteArray schedule = readFileBytes(path + "schedule.dah");
    if (c.blocked) blockTemp(c.blocked);
    const schedule::SaveResult r = schedule::AddScheduleEntry(shell::shared(), values(QDate(2026, 12, 9), "Owls"));
    EXPECT_EQ(r.ok, c.saved);
    EXPECT_EQ(r.failedFile, c.failedFile);
    if (c.saved) {
      EXPECT_EQ(storedIds(), (std::vector<qint16>{1, 2}));
      EXPECT_FALSE(QFileInfo::exists(orphan));
    } else {
      EXPECT_EQ(readFileBytes(path + "schedule.dah"), schedule);
      EXPECT_EQ(readFileBytes(orphan), lineup);
      EXPECT_EQ(shell::shared().ScheduleCount, 1);
      EXPECT_EQ(shell::shared().LastGameId, 1);
    }
    // No hidden temporary lineup file may be left, whether the save succeeded or failed.
    const QStringList left = QDir(path).entryList(QDir::Files | QDir::Hidden);
    EXPECT_FALSE(left.contains(".lineup.dap"));
  }
}

TEST_F(ScheduleFiles, NoIdLeftRefusesTheNewEntry) {
  makeTeam(1, {});
  // NextGameId(32767) gives 0, so no id is left and the add is refused before anything is written.
  shell::shared().LastGameId = 32767;
  const schedule::SaveResult r = schedule::AddScheduleEntry(shell::shared(), values(QDate(2026, 12, 9), "Owls"));
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.noIdLeft);
  EXPECT_EQ(shell::shared().ScheduleCount, 1);
}

TEST_F(ScheduleFiles, DeleteRemovesStatisticsAndLineup) {
  makeTeam(4, {1, 2, 3, 4});
  shell::shared().LineupGame = 2;
  const schedule::DeleteResult r = schedule::DeleteScheduleEntry(shell::shared(), 2);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(ids(), (std::vector<qint16>{1, 3, 4}));
  EXPECT_EQ(storedIds(), ids());
  // The last statistics record takes the deleted one's place.
  EXPECT_EQ(storedStatsIds(), (std::vector<qint16>{1, 4, 3}));
  EXPECT_EQ(shell::shared().StatsCount, 3);
  EXPECT_EQ(shell::shared().StatsRecs[2].Points[0], 40);
  EXPECT_FALSE(QFile::exists(data::lineupFileName(path, 2)));
  EXPECT_EQ(shell::shared().LineupGame, 0);  // it named the deleted game
  // LastGameId is not lowered, so the deleted id is not given out again.
  EXPECT_EQ(shell::shared().LastGameId, 4);
  EXPECT_FALSE(QFile::exists(path + "statso.dap"));
  EXPECT_FALSE(QFile::exists(path + "schedule.dap"));
}

TEST_F(ScheduleFiles, DeleteWithoutStatisticsLeavesThemUntouched) {
  // Game 2 has no statistics record here, so the blocked statso.dap fails only if the statistics
  // file were rewritten.
  makeTeam(3, {1, 3});
  shell::shared().LineupGame = 3;
  const QByteArray stats = readFileBytes(path + "stats.dah");
  blockTemp("statso.dap");  // would fail, were the statistics rewritten
  const schedule::DeleteResult r = schedule::DeleteScheduleEntry(shell::shared(), 2);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(readFileBytes(path + "stats.dah"), stats);
  // LineupGame named game 3, not the deleted game, so it is kept; game 2's lineup file is still
  // removed.
  EXPECT_EQ(shell::shared().LineupGame, 3);
  EXPECT_FALSE(QFile::exists(data::lineupFileName(path, 2)));
}

TEST_F(ScheduleFiles, DeletingTheLastEntryRemovesBothFiles) {
  makeTeam(1, {1});
  shell::shared().LineupGame = 1;
  const schedule::DeleteResult r = schedule::DeleteScheduleEntry(shell::shared(), 1);
  ASSERT_TRUE(r.ok);
  EXPECT_FALSE(QFile::exists(path + "stats.dah"));
  EXPECT_FALSE(QFile::exists(path + "schedule.dah"));
  EXPECT_EQ(shell::shared().ScheduleCount, 0);
  EXPECT_EQ(shell::shared().StatsCount, 0);
  EXPECT_EQ(shell::shared().LineupGame, 0);
  // Even with no entries left, LastGameId keeps 1 so id 1 is not reused.
  EXPECT_EQ(shell::shared().LastGameId, 1);
}

TEST_F(ScheduleFiles, FailedDeleteLeavesFilesTablesAndLineupAsTheyWere) {
  struct Case {
    const char* blocked;
    const char* failedFile;
  } const cases[] = {{"statso.dap", "stats.dah"}, {"schedule.dap", "schedule.dah"}};
  for (const Case& c : cases) {
    // makeTeam rewrites the team files for each case on the same folder; the blocking folder of
    // the previous case is removed at the end of the loop.
    makeTeam(3, {1, 2, 3});
    shell::shared().LineupGame = 2;
    const QByteArray schedule = readFileBytes(path + "schedule.dah");
    const QByteArray stats = readFileBytes(path + "stats.dah");
    const QByteArray lineup = readFileBytes(data::lineupFileName(path, 2));
    const auto scheduleTable = shell::shared().ScheduleRecs;
    const auto statsTable = shell::shared().StatsRecs;
    blockTemp(c.blocked);
    const schedule::DeleteResult r = schedule::DeleteScheduleEntry(shell::shared(), 2);
    EXPECT_FALSE(r.ok) << c.blocked;
    EXPECT_EQ(r.failedFile, c.failedFile);
    // Both cases report statsRestored, including the one where the statistics rewrite itself
    // failed.
    EXPECT_TRUE(r.statsRestored);
    EXPECT_EQ(readFileBytes(path + "schedule.dah"), schedule) << c.blocked;
    EXPECT_EQ(readFileBytes(path + "stats.dah"), stats) << c.blocked;
    EXPECT_EQ(readFileBytes(data::lineupFileName(path, 2)), lineup) << c.blocked;
    EXPECT_EQ(shell::shared().ScheduleRecs, scheduleTable);
    EXPECT_EQ(shell::shared().StatsRecs, statsTable);
    EXPECT_EQ(shell::shared().ScheduleCount, 3);
    EXPECT_EQ(shell::shared().StatsCount, 3);
    EXPECT_EQ(shell::shared().LineupGame, 2);
    // Removes this case's blocking folder so that it cannot fail the next case's save.
    QDir(path + c.blocked).removeRecursively();
  }
}
