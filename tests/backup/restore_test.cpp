// The Restore/Import Teams window driven as a coach drives it: the teams of a
// backup folder, the question, the copy into the data root, and what the
// program knows of the teams afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "backup/backupfixture.h"
#include "backup/restore.h"
#include "backup/teamcopy.h"
#include "data/recordfile.h"
#include "platform/drives.h"
#include "shell/filefrm.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "support/tabwalk.h"

using backup::restore;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using testing_support::readFileBytes;
using testing_support::ScriptedPrompts;
using testing_support::writeFileBytes;

namespace {

// Each test starts from a backup of Lions and Bears in the stick's "Backups" folder, a data root
// holding neither team, and the last path pointing at that backup folder. Tests that need a team
// already in the data root make it again, usually with "Changed" as its stored name.
class RestoreWindow : public backup_testing::BackupTest {
 protected:
  // A backup on the stick: Lions and Bears as the Backup window leaves them.
  void SetUp() override {
    BackupTest::SetUp();
    backupFolder = stick() + "/Backups";
    QDir().mkpath(backupFolder);
    for (const QString& team : {"Lions", "Bears"}) {
      makeFullTeam(team, "Backed" + team);
      // A fatal assertion inside SetUp returns from it, and gtest then skips the test body, so no
      // test runs against a half-made backup.
      ASSERT_TRUE(backup::copyTeam(team, root() + "/" + team, backupFolder + "/" + team,
                                   backup::Take::VisibleFiles).copied);
      // The team is removed from the data root, so a restore of it there is an import of a new
      // team.
      QDir(root() + "/" + team).removeRecursively();
    }
    // The trailing slash is part of the stored path. The window still shows the folder without it
    // (see Dir1->path()), and the question text has no slash.
    setLase(backupFolder + "/");
  }
  // The QPointer member becomes null once the window is deleted. The raw pointer is returned so
  // that ASSERT_TRUE(open()) can check it.
  restore* open() {
    w = restore::showWindow();
    return w;
  }
  // Only marks items whose text matches exactly, in the same letter case. It deselects nothing,
  // and names missing from the list are skipped without a failure.
  void select(const QStringList& teams) {
    for (int i = 0; i < w->filelist->count(); ++i)
      if (teams.contains(w->filelist->item(i)->text())) w->filelist->item(i)->setSelected(true);
  }
  QString question() const { return "Are you sure you want to restore from " + backupFolder; }
  // Record 0 is skipped, so for a team backed up in SetUp the list reads {"BackedLions", "Brown"}:
  // the name given to makeFullTeam comes first.
  QStringList storedLastNames(const QString& team) {
    QStringList out;
    const auto players = data::readTable<data::PlayerRecord>(root() + "/" + team + "/teammem.dah", 25);
    for (size_t i = 1; i < players.size(); ++i) out << players[i].LastName.text();
    return out;
  }
  // Asks the class for its live window rather than looking at w, so this also holds when the
  // pointer was never set.
  bool isOpen() { return restore::instance() != nullptr; }
  QString backupFolder;
  QPointer<restore> w;
};

TEST_F(RestoreWindow, ListsTheTeamsOfTheFolderShown) {
  // "Old" has no admin.dah, so it is not listed. The two teams come back sorted, Bears before
  // Lions.
  QDir().mkpath(backupFolder + "/Old");
  ScriptedPrompts prompts;
  open();
  EXPECT_EQ(w->windowTitle(), "Restore/Import Teams");
  EXPECT_EQ(w->Dir1->path(), backupFolder);
  EXPECT_EQ(w->entries(), QStringList({"Bears", "Lions"}));
  EXPECT_EQ(shell::shared().HelpContextId, 515);
  // The read-only disc is a drive to restore from.
  EXPECT_EQ(w->Drive1->count(), 3);
  // One click on a folder opens it and lists its teams at once.
  QDir().mkpath(backupFolder + "/Lions/sub/Hawks");
  writeFileBytes(backupFolder + "/Lions/sub/Hawks/admin.dah", "");
  // Hawks sits two levels below Lions. Opening Lions lists nothing, and only the folder "sub"
  // shows Hawks as a team.
  QTreeWidgetItem* lions = w->Dir1->subfolderItem("Lions");
  ASSERT_NE(lions, nullptr);
  QTest::mouseClick(w->Dir1->viewport(), Qt::LeftButton, {}, w->Dir1->visualItemRect(lions).center());
  EXPECT_EQ(w->Dir1->path(), backupFolder + "/Lions");
  EXPECT_TRUE(w->entries().isEmpty());
  w->Dir1->setPath(backupFolder + "/Lions/sub");
  EXPECT_EQ(w->entries(), QStringList({"Hawks"}));
}

TEST_F(RestoreWindow, ImportsNewTeamsAndRestoresExistingOnes) {
  // Lions now exists in the data root with the stored name "Changed" and with a lineup file that
  // the backup lacks. Bears does not exist there.
  makeFullTeam("Lions", "Changed");
  writeFileBytes(root() + "/Lions/ 5.dah", "a lineup only here");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, question());
  open();
  select({"Lions", "Bears"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(storedLastNames("Lions"), QStringList({"BackedLions", "Brown"}));
  EXPECT_EQ(storedLastNames("Bears"), QStringList({"BackedBears", "Brown"}));
  EXPECT_EQ(readFileBytes(root() + "/Lions/ 5.dah"), "a lineup only here");
  // Only record files come back.
  EXPECT_FALSE(QFileInfo::exists(root() + "/Bears/Bears-Schedule.htm"));
  EXPECT_EQ(shell::teamFolderNames(), QStringList({"Bears", "Lions"}));
  // The question is the only prompt: a restore in which every team succeeds shows no report.
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNo);
  EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
  EXPECT_EQ(prompts.shown[0].title, "Brellix Restore Utility");
  EXPECT_EQ(prompts.shown[0].defaultButton, Answer::No);
  // After a restore the window closes, the flag asks for a team to be chosen again, and the last
  // path stays on the backup folder.
  EXPECT_EQ(shell::shared().NeedTeamSelect, 1);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(lase(), backupFolder + "/");
}

// No is the question's default button: Enter, like No, copies nothing and
// closes the window.
TEST_F(RestoreWindow, EnterOrNoAtTheQuestionCopiesNothing) {
  makeFullTeam("Lions", "Changed");
  const auto lions = filesOf(root() + "/Lions");
  // Each pass gets fresh scripted prompts and a new window, because the previous pass closed it.
  for (bool enter : {true, false}) {
    ScriptedPrompts prompts;
    if (enter)
      prompts.enter(question());
    else
      prompts.answer(Answer::No, question());
    open();
    select({"Lions", "Bears"});
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].defaultButton, Answer::No);
    EXPECT_EQ(filesOf(root() + "/Lions"), lions);
    // Bears was never copied in, so Lions is still the only team.
    EXPECT_EQ(shell::teamFolderNames(), QStringList({"Lions"}));
    EXPECT_EQ(shell::shared().NeedTeamSelect, 0);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lase(), backupFolder + "/");
  }
}

// A backup kept in the data root's folder "BACKUP" restores like any other.
TEST_F(RestoreWindow, RestoresFromTheBackupFolderOfTheDataRoot) {
  // The copy of Lions goes into a folder inside the data root. Unlike the data root itself, such a
  // folder is a source the restore accepts.
  const QString kept = root() + "/BACKUP";
  QDir().mkpath(kept);
  ASSERT_TRUE(backup::copyTeam("Lions", backupFolder + "/Lions", kept + "/Lions", backup::Take::VisibleFiles).copied);
  makeFullTeam("Lions", "Changed");
  setLase(kept + "/");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, "Are you sure you want to restore from " + kept);
  open();
  EXPECT_EQ(w->entries(), QStringList({"Lions"}));
  select({"Lions"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(storedLastNames("Lions"), QStringList({"BackedLions", "Brown"}));
  EXPECT_EQ(shell::teamFolderNames(), QStringList({"Lions"}));
  EXPECT_FALSE(isOpen());
}

TEST_F(RestoreWindow, NoEntrySelectedOrNoTeamFound) {
  {
    ScriptedPrompts prompts;
    // An answer given without a question text; the one prompt shown is whatever the window asks
    // with nothing selected.
    prompts.answer(Answer::Yes);
    open();
    QTest::mouseClick(w->Command2, Qt::LeftButton);
    // With nothing selected nothing is copied, yet the window still closes and sets the flag.
    EXPECT_TRUE(shell::teamFolderNames().isEmpty());
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(shell::shared().NeedTeamSelect, 1);
    EXPECT_FALSE(isOpen());
  }
  // Reset so that the second case has to set the flag on its own.
  shell::shared().NeedTeamSelect = 0;
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, "Are you sure you want to restore from " + stick());
  // The stick's root holds only "Backups", which is not a team, so the list is empty. After Yes
  // comes the second prompt, "No Data Found..", with one beep.
  setLase(stick() + "/");
  open();
  EXPECT_TRUE(w->entries().isEmpty());
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[1].text, "No Data Found..");
  EXPECT_EQ(prompts.shown[1].icon, Icon::Question);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(shell::shared().NeedTeamSelect, 1);
  EXPECT_FALSE(isOpen());
}

TEST_F(RestoreWindow, ABackupFolderInLowerCaseRestoresIntoTheTeam) {
  makeFullTeam("Lions", "Changed");
  // Only the letter case of the backup folder changes. The check below shows that the restore
  // writes into the existing "Lions" folder and does not make a second folder "lions".
  QDir().rename(backupFolder + "/Lions", backupFolder + "/lions");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes);
  open();
  select({"lions"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(entriesOf(root()).filter("ions", Qt::CaseInsensitive), QStringList({"Lions"}));
  EXPECT_EQ(storedLastNames("Lions"), QStringList({"BackedLions", "Brown"}));
}

TEST_F(RestoreWindow, RestoringTheOpenTeamReadsItAnew) {
  makeFullTeam("Lions", "Changed");
  // Loads Lions as the open team, so the shared player records hold "Changed" before the restore.
  openTeamDirectly("Lions");
  ASSERT_EQ(shell::shared().PlayerRecs[1].LastName.text(), "Changed");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes);
  open();
  select({"Lions"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(shell::shared().PlayerRecs[1].LastName.text(), "BackedLions");
  EXPECT_EQ(shell::shared().TeamName, "Lions");
  EXPECT_EQ(shell::shared().NeedTeamSelect, 1);
}

TEST_F(RestoreWindow, ARestoreFromTheDataRootIsRefused) {
  makeFullTeam("Lions");
  const auto before = filesOf(root() + "/Lions");
  ScriptedPrompts prompts;
  // With the data root itself shown, its own Lions is listed. The refusal comes in place of the
  // question, so exactly one prompt appears, nothing changes, and the window stays open.
  setLase(root() + "/");
  open();
  EXPECT_EQ(w->entries(), QStringList({"Lions"}));
  select({"Lions"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("Teams cannot be restored from " + root() + ":"));
  EXPECT_EQ(filesOf(root() + "/Lions"), before);
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(shell::shared().NeedTeamSelect, 0);
}

TEST_F(RestoreWindow, AFailureOnTheSecondFileLeavesThatTeamAsItWas) {
  makeFullTeam("Lions", "Changed");
  const auto before = filesOf(root() + "/Lions");
  QString failed;
  // The hook gets each source path with a count n and returns an empty string for no fault. Only
  // the second file of Lions fails, with the given system text.
  backup::setCopyFault([&](const QString& source, int n) {
    if (n != 2 || !source.contains("/Lions/")) return QString();
    failed = QFileInfo(source).fileName();
    return QStringLiteral("Input/output error");
  });
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes);
  open();
  select({"Lions", "Bears"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(filesOf(root() + "/Lions"), before);
  EXPECT_EQ(storedLastNames("Bears"), QStringList({"BackedBears", "Brown"}));
  ASSERT_EQ(prompts.shown.size(), 2u);
  // The failed team is reported by the path of its target in the data root, not by the backup
  // path.
  EXPECT_EQ(prompts.shown[1].text, "Operation Failed\n\nRestored:\n    Bears\n\n"
                                   "Not restored (the team's files in Brellix stay as they were):\n    Lions: " +
                                       root() + "/Lions/" + failed + ": Input/output error");
  EXPECT_EQ(prompts.shown[1].icon, Icon::None);
  EXPECT_TRUE(prompts.shown[1].title.isEmpty());
}

// A restore of a team whose name the data folder's disk cannot hold (a
// folder named on a memory stick, whose names may be longer) is refused before
// the question and before anything is copied; the message says why.
TEST_F(RestoreWindow, ATeamNameTheDataFolderCannotHoldIsRefusedBeforeAnythingIsCopied) {
  // 125 copies of U+00E9 make 125 characters but 250 bytes in UTF-8, above the 200 bytes allowed
  // under the data root; -1 elsewhere leaves the backup side unlimited.
  const QString name(125, QChar(0xE9));
  copyFiles(backupFolder + "/Lions", backupFolder + "/" + name);
  platform::setLongestNameSource([this](const QString& folder) {
    return platform::isAtOrBelow(folder, root()) ? 200 : -1;  // the data folder's disk takes shorter names
  });
  ScriptedPrompts prompts;
  open();
  select({"Bears", name});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text,
            "Teams cannot be restored from " + backupFolder +
                ": Brellix's data folder is on a disk that takes names of up to 200 bytes, too few for these teams "
                "(a team's copy is made under a hidden name a little longer than the team's own, until all its "
                "files are in):\n\n"
                "    " + name + ": needs 250 bytes\n\n"
                "Leave these teams out, or give their folders in " + backupFolder +
                " shorter names. Nothing was copied.");
  EXPECT_EQ(prompts.shown[0].icon, Icon::Exclamation);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_TRUE(shell::teamFolderNames().isEmpty());
  // Only Teams.ini is in the data root: no team folder and no hidden copy folder was made for
  // Bears either.
  EXPECT_EQ(entriesOf(root()), QStringList({"Teams.ini"}));
  EXPECT_TRUE(isOpen());
  EXPECT_EQ(shell::shared().NeedTeamSelect, 0);
}

TEST_F(RestoreWindow, ATeamFolderThatIsALinkIsNotWritten) {
  QDir().mkpath(top() + "/elsewhere");
  // The team folder in the data root is a link to a folder outside it. The check below shows
  // nothing reached that folder, and the report names the link.
  QFile::link(top() + "/elsewhere", root() + "/Lions");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes);
  open();
  select({"Lions"});
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_TRUE(entriesOf(top() + "/elsewhere").isEmpty());
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_TRUE(prompts.shown[1].text.contains("Lions: Lions: " + root() + "/Lions is not a folder of its own"))
      << prompts.shown[1].text.toStdString();
}

TEST_F(RestoreWindow, DoesNotCloseWhileItsQuestionIsUp) {
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes);
  open();
  select({"Lions"});
  // Runs while the question is showing: the window is deactivated mid-question, and the restore
  // must still go through afterwards.
  prompts.whileOpen = [this] {
    w->Form_Deactivate();
    settle();
  };
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(storedLastNames("Lions"), QStringList({"BackedLions", "Brown"}));
}

// The window opens at its top and Tab goes through it row by row and left to
// right: Restore/Import at the top, the drive with Select All and Deselect
// All, the folders with the teams found there, Exit. Shift+Tab walks back.
TEST_F(RestoreWindow, TabFollowsTheWindowRowByRow) {
  ScriptedPrompts prompts;
  ASSERT_TRUE(open());
  const QStringList order{
      "Command2",                        // Restore/Import, at the top
      "Drive1", "Command4", "Command5",  // the drive, Select All, Deselect All
      "Dir1", "filelist",                // the folders, the teams found in them
      "Command3",
  };
  // Seven names need six Tab presses from the window's first focus. Walking back starts at Exit,
  // with true for Shift+Tab.
  EXPECT_EQ(testing_support::tabWalk(w, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(w->Command3, order.size() - 1, true), backwards);
}

}  // namespace
