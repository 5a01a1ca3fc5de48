// Reading a team folder into the shared tables, and the age rule.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "data/recordfile.h"
#include "shell/shellfixture.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"

using namespace shell_testing;
using shell::ComputeAge;
using shell::shared;

// Each case is expected to give the new age on the birthday itself and not the day before; a 29
// February birthday counts from 1 March in a year without that day (25 on 28 February 2026, 26 on
// 1 March), and a birth date after the day gives -1.
TEST(ComputeAge, CountsTheNewAgeFromTheBirthdayOn) {
  struct Case {
    QDate birth, day;
    int age;
  };
  for (const Case& c : {
           Case{QDate(2000, 12, 13), QDate(2026, 12, 13), 26},
           Case{QDate(2000, 12, 13), QDate(2026, 12, 12), 25},
           Case{QDate(2000, 6, 14), QDate(2026, 6, 14), 26},
           Case{QDate(2000, 6, 14), QDate(2027, 6, 13), 26},
           Case{QDate(2000, 6, 14), QDate(2027, 6, 14), 27},
           Case{QDate(2000, 6, 14), QDate(2026, 6, 13), 25},
           Case{QDate(2000, 2, 29), QDate(2026, 2, 28), 25},
           Case{QDate(2000, 2, 29), QDate(2026, 3, 1), 26},
           Case{QDate(2026, 8, 1), QDate(2026, 5, 1), -1},  // born within the coming year
       })
    EXPECT_EQ(ComputeAge(c.birth, c.day), c.age) << c.birth.toString().toStdString() << " on "
                                                 << c.day.toString().toStdString();
}

class LoadTeamTablesTest : public ShellTest {};

// Ages are recomputed against the date passed in, 12 December 2026: Adams, born 13 December 2000,
// is one day short of 26 and reads "25", while Dean's 106 is cut to "10".
TEST_F(LoadTeamTablesTest, FillsEveryTableAndRecomputesAges) {
  TeamFiles t;
  t.teamName = "  Lions  ";
  t.players = {{"Adams", "December 13, 2000", "20", 1},
               {"Baker", "", "17", 2},                 // blank birth date keeps the age
               {"Clark", "sometime in May", "15", 3},  // unreadable birth date keeps the age
               {"Dean", "June 14, 1920", "99", 4}};    // 106 keeps its first two digits
  t.games = {{3, 2, QDate(2026, 1, 5)}, {1, 1, QDate(2026, 1, 9)}, {2, 4, QDate(2026, 2, 1)}};
  t.statsRecords = 2;
  t.fieldRecords = 2;
  t.lastPlayerId = 4;
  const QString path = makeTeam("Lions", t);

  // LoadTeamTables fills the tables and counts; TakeTeamNameAndCounter is called after it because
  // TeamName, LastPlayerId and AdminIndex are checked only once it has run.
  shell::LoadTeamTables(path, QDate(2026, 12, 12));
  shell::TakeTeamNameAndCounter();
  const auto& s = shared();
  // The expected count matches the file's length: 1173 bytes at 391 bytes a record is three
  // records.
  EXPECT_EQ(s.ScheduleCount, 3);  // 1173 bytes: three records, not four
  EXPECT_EQ(QFileInfo(path + "schedule.dah").size(), 1173);
  EXPECT_EQ(s.LastGameId, 3);
  EXPECT_EQ(s.StatsCount, 2);
  EXPECT_EQ(s.FieldCount, 2);
  ASSERT_EQ(s.FieldRecs.size(), 2u);
  EXPECT_EQ(s.FieldRecs[0].PlayingField.text(), "Court 1");  // counted from 0
  // PlayerRecs is indexed from 1, so the four players sit in slots 1 to 4.
  ASSERT_EQ(s.PlayerCount, 4);
  EXPECT_EQ(s.PlayerRecs[1].Age.raw(), "25");
  EXPECT_EQ(s.PlayerRecs[2].Age.raw(), "17");
  EXPECT_EQ(s.PlayerRecs[3].Age.raw(), "15");
  EXPECT_EQ(s.PlayerRecs[4].Age.raw(), "10");
  EXPECT_EQ(s.AdminIndex, 1);
  EXPECT_EQ(s.TeamName, "Lions");
  EXPECT_EQ(s.LastPlayerId, 4);
  // Ages change in memory only.
  data::PlayerRecord stored;
  // Player record 1 is read straight from teammem.dah to show the file still holds the age it was
  // written with.
  ASSERT_TRUE(data::readRecord(path + "teammem.dah", 1, stored));
  EXPECT_EQ(stored.Age.raw(), "20");

  // Loading again on the birthday itself replaces the earlier in-memory age, 25, with 26.
  shell::LoadTeamTables(path, QDate(2026, 12, 13));
  EXPECT_EQ(shared().PlayerRecs[1].Age.raw(), "26");
}

// Born 5 March 2019 and loaded on 4 March 2026, the player is 6, and the age is expected to be
// stored as two characters with a trailing blank.
TEST_F(LoadTeamTablesTest, OneDigitAgeIsFollowedByABlank) {
  TeamFiles t;
  t.players = {{"Young", "March 05, 2019", "", 1}};
  const QString path = makeTeam("Kids", t);
  shell::LoadTeamTables(path, QDate(2026, 3, 4));
  EXPECT_EQ(shared().PlayerRecs[1].Age.raw(), "6 ");
}

// Stale counts of 3 and 9 are set first so the test shows that loading an empty folder resets them
// to zero; each of the six files is expected to be created with length 0.
TEST_F(LoadTeamTablesTest, NewTeamOpensEmptyAndGetsItsFiles) {
  const QString path = makeTeamFolder("Fresh");
  shared().PlayerCount = 3;
  shared().LastGameId = 9;
  shell::LoadTeamTables(path);
  shell::TakeTeamNameAndCounter();
  const auto& s = shared();
  EXPECT_EQ(s.ScheduleCount, 0);
  EXPECT_EQ(s.StatsCount, 0);
  EXPECT_EQ(s.PlayerCount, 0);
  EXPECT_EQ(s.FieldCount, 0);
  EXPECT_EQ(s.LastGameId, 0);
  EXPECT_EQ(s.LastPlayerId, 0);
  EXPECT_EQ(s.AdminIndex, 0);
  EXPECT_EQ(s.TeamName, QString(50, QChar(0)));  // NUL text until the Team Manager names it
  for (const char* f : {"schedule.dah", "stats.dah", "teammem.dah", "fields.dah", "admin.dah", "playercnt.dah"}) {
    EXPECT_TRUE(QFileInfo::exists(path + f)) << f;
    EXPECT_EQ(QFileInfo(path + f).size(), 0) << f;
  }
}

// After Bears is loaded over Lions, the record tables keep only their slot 0, so nothing of the
// first team is left.
TEST_F(LoadTeamTablesTest, SecondTeamReplacesEveryTable) {
  TeamFiles a;
  a.teamName = "Lions";
  a.players = {{"Adams", "", "12", 1}, {"Baker", "", "13", 2}};
  a.games = {{1}, {2}};
  a.statsRecords = 1;
  a.fieldRecords = 1;
  a.lastPlayerId = 2;
  const QString lions = makeTeam("Lions", a);
  TeamFiles b;
  b.teamName = "Bears";
  const QString bears = makeTeam("Bears", b);
  shell::LoadTeamTables(lions);
  shell::LoadTeamTables(bears);
  shell::TakeTeamNameAndCounter();
  const auto& s = shared();
  EXPECT_EQ(s.PlayerCount, 0);
  EXPECT_EQ(s.PlayerRecs.size(), 1u);
  EXPECT_EQ(s.ScheduleCount, 0);
  EXPECT_EQ(s.ScheduleRecs.size(), 1u);
  EXPECT_EQ(s.StatsCount, 0);
  EXPECT_EQ(s.FieldCount, 0);
  EXPECT_EQ(s.LastPlayerId, 0);
  EXPECT_EQ(s.TeamName, "Bears");
}

// Twenty-seven players are written, but only 25 are read; PlayerRecs holds 26 entries, slot 0 plus
// the 25 players.
TEST_F(LoadTeamTablesTest, RosterIsReadUpToTwentyFivePlayers) {
  TeamFiles t;
  for (int i = 1; i <= 27; ++i) t.players.push_back({QStringLiteral("P%1").arg(i, 2, 10, QChar('0')), "", "", qint16(i)});
  const QString path = makeTeam("Big", t);
  shell::LoadTeamTables(path);
  EXPECT_EQ(shared().PlayerCount, 25);
  EXPECT_EQ(shared().PlayerRecs.size(), 26u);
}
