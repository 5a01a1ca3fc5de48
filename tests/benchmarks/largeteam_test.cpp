// The largest-team generator: what the benchmarks and other tests rely on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <set>

#include "data/recordfile.h"
#include "largeteam.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"
#include "support/testenv.h"

using testing_support::readFileBytes;

// Fixture for building teams: each test writes its team folders under root(), which comes from the
// TempEnvTest base.
class LargestTeam : public testing_support::TempEnvTest {};

TEST_F(LargestTeam, FolderHoldsEveryFileAtItsLargest) {
  // The returned path ends in a separator, because file names are appended to it directly. An
  // empty path means nothing was built, so the test stops here.
  const QString path = largeteam::makeLargestTeam(root(), "Largest");
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(data::fileLength(path + "teammem.dah"), 25 * 708);
  EXPECT_EQ(data::fileLength(path + "schedule.dah"), 320 * 393 - 6);
  EXPECT_EQ(data::fileLength(path + "stats.dah"), 300 * 4142);
  EXPECT_EQ(data::fileLength(path + "admin.dah"), 810);
  EXPECT_EQ(data::fileLength(path + "playercnt.dah"), 4);
  // Lineup files are the .dah files whose names begin with a blank, such as " 17.dah". The leading
  // blank in the filter keeps teammem.dah, stats.dah and the others out of the count.
  const QStringList lineups = QDir(path).entryList({" *.dah"}, QDir::Files);
  EXPECT_EQ(lineups.size(), 300);
  for (const QString& name : lineups) ASSERT_EQ(data::fileLength(path + name), 6 * 3447) << name.toStdString();
}

// The third argument is a seed. A and B share seed 7, so every listed file must match byte for
// byte. C uses 8, so at least its stats.dah must differ.
TEST_F(LargestTeam, SameSeedSameBytesOtherSeedOtherBytes) {
  const QString a = largeteam::makeLargestTeam(root(), "A", 7);
  const QString b = largeteam::makeLargestTeam(root(), "B", 7);
  const QString c = largeteam::makeLargestTeam(root(), "C", 8);
  for (const char* f : {"teammem.dah", "schedule.dah", "stats.dah", "admin.dah", " 17.dah"}) {
    EXPECT_EQ(readFileBytes(a + f), readFileBytes(b + f)) << f;
  }
  EXPECT_NE(readFileBytes(a + "stats.dah"), readFileBytes(c + "stats.dah"));
}

TEST_F(LargestTeam, OpensAsTheProgramReadsIt) {
  const QString path = largeteam::makeLargestTeam(root(), "Largest");
  // LoadTeamTables fills the process-wide shell::shared() state, and all the checks below read
  // from that state.
  shell::LoadTeamTables(path);
  const shell::SharedState& s = shell::shared();
  ASSERT_EQ(s.PlayerCount, 25);
  ASSERT_EQ(s.ScheduleCount, 320);
  ASSERT_EQ(s.StatsCount, 300);
  EXPECT_EQ(s.LastGameId, 320);

  // Players: sorted by last name, unique ids below the counter, every text
  // field a user fills is full to its width.
  std::set<qint16> ids;
  // Records are indexed from 1 up to the count, so slot 0 is not checked.
  for (int i = 1; i <= s.PlayerCount; ++i) {
    const data::PlayerRecord& p = s.PlayerRecs[i];
    // The comparison goes through toUpper, so the order is case-insensitive and equal neighbours
    // pass.
    if (i > 1) EXPECT_LE(s.PlayerRecs[i - 1].LastName.text().toUpper(), p.LastName.text().toUpper());
    ids.insert(p.PlayerId);
    EXPECT_LE(p.PlayerId, s.PlayerCounter.LastId);
    // raw() keeps trailing padding, so a last character that is not a blank shows the field is
    // filled to its full width.
    for (const QString& full : {p.FirstName.raw(), p.LastName.raw(), p.Address.raw(), p.PlayerNotes.raw(), p.Email.raw()})
      EXPECT_NE(full.back(), QLatin1Char(' ')) << full.toStdString();
    EXPECT_EQ(p.Phone1.text().size(), 14);
  }
  EXPECT_EQ(ids.size(), 25u);

  // Schedule in date order with every kind; statistics for each game that is
  // not a practice, all 25 slots filled by roster ids.
  std::set<qint16> kinds, games;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    const data::ScheduleRecord& g = s.ScheduleRecs[i];
    kinds.insert(g.GameKind);
    // The strict comparison also rules out two schedule entries on the same day.
    if (i > 1) EXPECT_LT(s.ScheduleRecs[i - 1].GameDate.days, g.GameDate.days);
    if (g.GameKind != data::ScheduleRecord::Practice) games.insert(g.GameId);
  }
  EXPECT_EQ(kinds, (std::set<qint16>{1, 2, 3, 4}));
  for (int i = 1; i <= s.StatsCount; ++i) {
    const data::GameStatsRecord& st = s.StatsRecs[i];
    // erase returns 1 only the first time a game id is removed. A duplicate, a practice or an
    // unknown game therefore fails here. The empty set after the loop shows every game that is not
    // a practice got exactly one stats record.
    EXPECT_EQ(games.erase(st.GameId), 1u) << st.GameId;
    for (int k = 0; k < 25; ++k) EXPECT_EQ(ids.count(st.PlayerId[k]), 1u);
    // Slots 0 to 24 hold the 25 roster ids, and slot 25 must stay 0.
    EXPECT_EQ(st.PlayerId[25], 0);
    EXPECT_EQ(st.OwnPeriodScores[0] + st.OwnPeriodScores[1] + st.OwnPeriodScores[2] + st.OwnPeriodScores[3],
              st.OwnPeriodScores[5]);
  }
  EXPECT_TRUE(games.empty());
}
