// A coach's backup and restore, end to end through the windows: back up two
// of three teams to a memory stick, change a player, restore the backup, and
// restore it into a fresh data folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "backup/backupfixture.h"
#include "backup/copydat.h"
#include "backup/restore.h"
#include "backup/teamcopy.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "platform/paths.h"
#include "schedule/calendarmonth.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "shell/filefrm.h"
#include "shell/form2.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "team/frmteam.h"

using platform::Answer;
using shell::shared;
using testing_support::ScriptedPrompts;

namespace {

class BackupFlow : public backup_testing::BackupTest {
 protected:
  team::frmTeam* teamManager() { return qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam")); }
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void pick(QListWidget* list, const QStringList& names) {
    for (int i = 0; i < list->count(); ++i)
      if (names.contains(list->item(i)->text()))
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(i)).center());
  }
  // What a copy of team `name` from `from` into the missing folder `to`
  // leaves when the program is killed while it copies the second file: the
  // copy is stopped there, and what it had built by then beside `to` (the
  // first file, under a hidden name) is put back after the copy has cleared
  // it away. Returns that hidden name.
  QString killedCopy(const QString& name, const QString& from, const QString& to, backup::Take take) {
    const QString parent = QFileInfo(to).path();
    const QString kept = top() + "/kept";
    const QStringList before = entriesOf(parent);
    QString hidden;
    backup::setCopyFault([&](const QString&, int n) {
      if (n != 2) return QString();
      for (const QString& entry : entriesOf(parent)) {
        if (before.contains(entry)) continue;
        hidden = entry;
        copyFiles(parent + "/" + entry, kept);
      }
      return QStringLiteral("Killed");
    });
    EXPECT_FALSE(backup::copyTeam(name, from, to, take).copied);
    backup::setCopyFault({});
    EXPECT_TRUE(hidden.startsWith('.')) << hidden.toStdString();
    EXPECT_TRUE(QDir().rename(kept, parent + "/" + hidden));
    EXPECT_EQ(entriesOf(parent), QStringList(before) << hidden);
    return hidden;
  }
  QString storedPhone(const QString& team) {
    const auto players = data::readTable<data::PlayerRecord>(root() + "/" + team + "/teammem.dah", 25);
    return players.size() > 1 ? players[1].Phone1.text() : QString();
  }
};

TEST_F(BackupFlow, BackUpChangeRestoreAndImportIntoAFreshDataFolder) {
  for (const QString& team : {"Lions", "Bears", "Hawks"}) makeFullTeam(team);
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
  QDir().mkpath(stick() + "/Backups");
  ScriptedPrompts prompts;
  startProgram();
  ASSERT_TRUE(teamManager());

  // Teams > Backup: Lions and Bears onto the stick.
  main->mnubt_Click();
  settle();
  backup::copydat* b = backup::copydat::instance();
  ASSERT_TRUE(b);
  EXPECT_FALSE(teamManager());
  chooseDrive(b->Drive1, "STICK");
  b->Dir2->setPath(stick() + "/Backups");
  pick(b->filelist, {"Lions", "Bears"});
  click(b->Command1);
  settle();
  EXPECT_FALSE(backup::copydat::instance());
  EXPECT_EQ(entriesOf(stick() + "/Backups"), QStringList({"Bears", "Lions"}));

  // Change the first player's phone in the Team Manager and save it.
  const QString backedUpPhone = storedPhone("Lions");
  main->mnuteam_Click();
  settle();
  team::frmTeam* f = teamManager();
  ASSERT_TRUE(f);
  f->lstTeam->setCurrentRow(0);
  f->Textphone1->setFocus();
  f->Textphone1->selectAll();
  QTest::keyClicks(f->Textphone1, "555-0199");
  click(f->Command6);
  ASSERT_EQ(storedPhone("Lions"), "555-0199");

  // Teams > Import/Restore: it opens at the stick's folder; restore Lions.
  main->mnuit_Click();
  settle();
  backup::restore* r = backup::restore::instance();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Dir1->path(), stick() + "/Backups");
  EXPECT_EQ(r->entries(), QStringList({"Bears", "Lions"}));
  pick(r->filelist, {"Lions"});
  prompts.answer(Answer::Yes, "Are you sure you want to restore from " + stick() + "/Backups");
  click(r->Command2);
  settle();
  EXPECT_EQ(storedPhone("Lions"), backedUpPhone);
  EXPECT_EQ(shared().PlayerRecs[1].Phone1.text(), backedUpPhone);  // the open team read anew
  // The next screen command asks for the team again.
  main->mnuteam_Click();
  settle();
  EXPECT_TRUE(shell::filefrm::instance());

  // A second backup to the same place replaces the files.
  main->mnubt_Click();
  settle();
  b = backup::copydat::instance();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Dir2->path(), stick() + "/Backups");
  makeFullTeam("Bears", "Bakerson");
  pick(b->filelist, {"Bears"});
  click(b->Command1);
  settle();
  EXPECT_EQ(testing_support::readFileBytes(stick() + "/Backups/Bears/teammem.dah"),
            testing_support::readFileBytes(root() + "/Bears/teammem.dah"));

  // A fresh data folder: the restored teams appear in the Teams dialog.
  main->mnuExit_Click();
  settle();
  const QString fresh = top() + "/fresh";
  QDir().mkpath(fresh);
  platform::setProgramFolder(fresh);
  shell::resetShared();
  startProgram();
  ASSERT_TRUE(shell::filefrm::instance());
  EXPECT_EQ(shell::filefrm::instance()->filelist->count(), 0);
  main->mnuit_Click();
  settle();
  r = backup::restore::instance();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Dir1->path(), home());  // the fresh folder remembers nothing
  chooseDrive(r->Drive1, "STICK");
  r->Dir1->setPath(stick() + "/Backups");
  click(r->Command4);
  prompts.answer(Answer::Yes);
  click(r->Command2);
  settle();
  main->mnuts_Click();
  main->Timer2();
  settle();
  shell::filefrm* teams = shell::filefrm::instance();
  ASSERT_TRUE(teams);
  QStringList listed;
  for (int i = 0; i < teams->filelist->count(); ++i) listed << teams->filelist->item(i)->text();
  EXPECT_EQ(listed, QStringList({"Bears", "Lions"}));
}

// Team names as long as a folder's name can be: 250 bytes of letters, and of
// letters of two bytes each.
const QStringList kLongNames = {QString(250, 'L'), QString(125, QChar(0xE9))};

// A team whose name is as long as a folder's name can be is backed up like
// any other. What a kill left beside its copy on the stick is cleared the next
// time a backup writes there.
TEST_F(BackupFlow, ATeamWithTheLongestNameIsBackedUp) {
  const QString backups = stick() + "/Backups";
  QDir().mkpath(backups);
  makeFullTeam("Lions");
  for (const QString& name : kLongNames) {
    makeTeamWithLineup(name);
    killedCopy(name, root() + "/" + name, backups + "/" + name, backup::Take::VisibleFiles);
  }
  ScriptedPrompts prompts;
  startProgram();
  main->mnubt_Click();
  settle();
  backup::copydat* b = backup::copydat::instance();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->entries(), QStringList({"Lions", kLongNames[0], kLongNames[1]}));
  chooseDrive(b->Drive1, "STICK");
  b->Dir2->setPath(backups);
  click(b->Command4);
  click(b->Command1);
  settle();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "Backup finished. The files are written to the disk in " + backups +
                                       ":\n\nCopied:\n    Lions\n    " + kLongNames[0] + "\n    " + kLongNames[1]);
  EXPECT_EQ(entriesOf(backups), QStringList({kLongNames[0], "Lions", kLongNames[1]}));  // by code, capitals first
  for (const QString& name : kLongNames) {
    EXPECT_EQ(filesOf(backups + "/" + name), filesOf(root() + "/" + name));
    EXPECT_EQ(entriesOf(backups + "/" + name), QStringList({" 1.dah", "admin.dah", "fields.dah", "playercnt.dah",
                                                            "schedule.dah", "stats.dah", "teammem.dah"}));
  }
}

// A team whose name is as long as a folder's name can be is restored like any
// other. What a kill left in the data folder while it was restored there is
// cleared at the next start.
TEST_F(BackupFlow, ATeamWithTheLongestNameIsRestored) {
  const QString backups = stick() + "/Backups";
  QDir().mkpath(backups);
  for (const QString& name : kLongNames) {
    // The backup: the team's files in a folder of its name.
    makeTeamWithLineup(name, "Backed");
    copyFiles(root() + "/" + name, backups + "/" + name);
    QDir(root() + "/" + name).removeRecursively();
    killedCopy(name, backups + "/" + name, root() + "/" + name, backup::Take::RecordFiles);
  }
  setLase(backups + "/");
  ScriptedPrompts prompts;
  startProgram();
  EXPECT_EQ(entriesOf(root()).filter(QRegularExpression("^\\.")), QStringList());  // the kill's leftovers are gone
  main->mnuit_Click();
  settle();
  backup::restore* r = backup::restore::instance();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->entries(), QStringList({kLongNames[0], kLongNames[1]}));
  click(r->Command4);
  prompts.answer(Answer::Yes, "Are you sure you want to restore from " + backups);
  click(r->Command2);
  settle();
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(shell::teamFolderNames(), QStringList({kLongNames[0], kLongNames[1]}));
  for (const QString& name : kLongNames) {
    EXPECT_EQ(filesOf(root() + "/" + name), filesOf(backups + "/" + name));
    const auto players = data::readTable<data::PlayerRecord>(root() + "/" + name + "/teammem.dah", 25);
    ASSERT_GT(players.size(), 1u);
    EXPECT_EQ(players[1].LastName.text(), "Backed");
  }
}

// A backup made before a game was added: restoring it brings back the older
// schedule, and the later game's lineup file stays in the team's folder (only
// files of the same name are replaced). The next game added takes that game's
// id; it starts without a lineup, the orphaned file removed as it is saved.
TEST_F(BackupFlow, AGameAddedAfterRestoringAnOlderBackupHasNoLineup) {
  makeFullTeam("Lions");
  const QString backups = stick() + "/Backups";
  QDir().mkpath(backups);
  ASSERT_TRUE(backup::copyTeam("Lions", root() + "/Lions", backups + "/Lions", backup::Take::VisibleFiles).copied);
  // After the backup the coach added game 3 and set its lineup.
  shell_testing::TeamFiles later;
  later.teamName = "Lions";
  later.players = {{"Adams", "", "", 1}, {"Brown", "", "", 2}};
  later.games = {{1}, {2}, {3}};
  later.statsRecords = 1;
  later.fieldRecords = 1;
  later.lastPlayerId = 2;
  const QString lions = makeTeam("Lions", later);
  data::LineupRecord lineup;
  ASSERT_TRUE(data::writeRecord(data::lineupFileName(lions, 1), 1, lineup));
  lineup.PlayerId[0] = 2;
  ASSERT_TRUE(data::writeRecord(data::lineupFileName(lions, 3), 1, lineup));
  const QByteArray firstLineup = testing_support::readFileBytes(lions + " 1.dah");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
  setLase(backups + "/");
  ScriptedPrompts prompts;
  startProgram();

  // Teams > Import/Restore: the backup of Lions comes back.
  main->mnuit_Click();
  settle();
  backup::restore* r = backup::restore::instance();
  ASSERT_TRUE(r);
  pick(r->filelist, {"Lions"});
  prompts.answer(Answer::Yes);
  click(r->Command2);
  settle();
  ASSERT_EQ(shared().ScheduleCount, 2);
  ASSERT_EQ(shared().LastGameId, 2);
  ASSERT_TRUE(QFileInfo::exists(lions + " 3.dah"));

  // Window > Schedule Manager asks for the team; then Add New on Mar. 14.
  main->mnuSchedule_Click();
  settle();
  shell::filefrm* teams = shell::filefrm::instance();
  ASSERT_TRUE(teams);
  teams->filelist->setCurrentItem(teams->filelist->findItems("Lions", Qt::MatchExactly).value(0));
  click(teams->Command4);
  settle();
  main->mnuSchedule_Click();
  settle();
  schedule::frmSchedule* w = schedule::frmSchedule::instance();
  ASSERT_TRUE(w);
  click(w->Cmdadd);
  click(w->Command5);
  schedule::frmCal* cal = schedule::frmCal::instance();
  ASSERT_TRUE(cal);
  cal->hscrDate->setValue(schedule::MonthIndex(2026, 3));
  const int cell = cal->shownMonth().cellOfDay(14);
  ASSERT_GE(cell, 0);
  QTest::mouseClick(cal->pnlday[cell], Qt::LeftButton);
  settle();
  prompts.answer(Answer::No, "Would you like  to add another game/practice?");
  click(w->Command1);
  settle();

  // The new game is game 3, without the old game's lineup.
  ASSERT_EQ(shared().ScheduleCount, 3);
  EXPECT_EQ(shared().LastGameId, 3);
  EXPECT_FALSE(QFileInfo::exists(lions + " 3.dah"));
  EXPECT_EQ(testing_support::readFileBytes(lions + " 1.dah"), firstLineup);
  EXPECT_EQ(entriesOf(lions).filter(".dap"), QStringList());
  EXPECT_EQ(data::countRecords<data::ScheduleRecord>(lions + "schedule.dah"), 3);
}

}  // namespace
