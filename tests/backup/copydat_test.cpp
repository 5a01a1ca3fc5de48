// The Backup Data window driven as a coach drives it: the list of teams, the
// destination drive and folder, the run and its messages, "LASE".
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "backup/backupfixture.h"
#include "backup/copydat.h"
#include "backup/restore.h"
#include "backup/teamcopy.h"
#include "platform/drives.h"
#include "shell/filefrm.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "support/tabwalk.h"

using backup::copydat;
using platform::Answer;
using platform::Icon;
using testing_support::ScriptedPrompts;

namespace {

class BackupWindow : public backup_testing::BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    makeFullTeam("Lions");
    makeFullTeam("Bears", "Baker");
    makeFullTeam("Hawks", "Hill");
    QDir().mkpath(stick() + "/Backups");
  }
  copydat* open() {
    w = copydat::showWindow();
    return w;
  }
  // Goes to `folder` as a coach does: the drive, then the folder.
  void goTo(int drive, const QString& folder) {
    w->Drive1->setCurrentIndex(drive);
    emit w->Drive1->activated(drive);
    w->Dir2->setPath(folder);
  }
  int driveIndex(const QString& root) {
    for (int i = 0; i < w->Drive1->drives().size(); ++i)
      if (w->Drive1->drives()[i].root == root) return i;
    return -1;
  }
  void select(const QStringList& teams) {
    for (int i = 0; i < w->filelist->count(); ++i)
      if (teams.contains(w->filelist->item(i)->text())) QTest::mouseClick(
          w->filelist->viewport(), Qt::LeftButton, {}, w->filelist->visualItemRect(w->filelist->item(i)).center());
  }
  bool isOpen() { return copydat::instance() != nullptr; }
  QPointer<copydat> w;
};

TEST_F(BackupWindow, OpensWithTheTeamsAndTheWritableDrives) {
  makeTeamFolder("BACKUP");
  makeTeamFolder("Long");
  QDir(root()).mkpath("NoTeam");
  ScriptedPrompts prompts;
  ASSERT_TRUE(open());
  EXPECT_EQ(w->windowTitle(), "Backup Data");
  EXPECT_EQ(w->entries(), QStringList({"Bears", "Hawks", "Lions"}));
  EXPECT_EQ(w->BackupTeamNames, w->entries());
  EXPECT_TRUE(w->selectedEntries().isEmpty());
  EXPECT_EQ(w->Drive1->count(), 2);  // no read-only disc
  EXPECT_EQ(w->Drive1->currentText(), "Home  40 GB free");
  EXPECT_EQ(w->Dir2->path(), home());  // nothing remembered: the home folder
  EXPECT_EQ(shell::shared().HelpContextId, 515);
  EXPECT_TRUE(w->l13->text().isEmpty());
  EXPECT_FALSE(w->l11->isVisibleTo(w));
  EXPECT_FALSE(w->l12->isVisibleTo(w));
  EXPECT_TRUE(prompts.shown.empty());
  // Select All and Deselect All.
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(w->selectedEntries(), w->entries());
  QTest::mouseClick(w->Command5, Qt::LeftButton);
  EXPECT_TRUE(w->selectedEntries().isEmpty());
  // One click toggles one entry.
  select({"Hawks"});
  select({"Lions"});
  select({"Hawks"});
  EXPECT_EQ(w->selectedEntries(), QStringList({"Lions"}));
}

TEST_F(BackupWindow, BacksUpTheChosenTeamsAndRemembersTheFolder) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups");
  select({"Lions", "Hawks"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  // Two teams copied whole; the team not chosen is not.
  EXPECT_EQ(entriesOf(stick() + "/Backups"), QStringList({"Hawks", "Lions"}));
  for (const QString& team : {"Lions", "Hawks"}) {
    auto copied = filesOf(stick() + "/Backups/" + team);
    auto original = filesOf(root() + "/" + team);
    original.remove(".hidden");
    EXPECT_EQ(copied, original) << team.toStdString();
  }
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "Backup finished. The files are written to the disk in " + stick() +
                                       "/Backups:\n\nCopied:\n    Hawks\n    Lions");
  EXPECT_EQ(prompts.shown[0].title, "Brellix...Backup Data");
  EXPECT_EQ(w->l13->text(), "  Copying  Lions");
  EXPECT_EQ(w->barWidth(), copydat::fullBarWidth());
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(lase(), stick() + "/Backups/");
}

TEST_F(BackupWindow, ASecondBackupReplacesFilesAndKeepsOthers) {
  ScriptedPrompts prompts;
  setLase(stick() + "/Backups/");
  open();
  select({"Lions"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  testing_support::writeFileBytes(stick() + "/Backups/Lions/extra.txt", "kept");
  makeFullTeam("Lions", "Zimmer");
  open();
  EXPECT_EQ(w->Dir2->path(), stick() + "/Backups");
  select({"Lions"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(testing_support::readFileBytes(stick() + "/Backups/Lions/teammem.dah"),
            testing_support::readFileBytes(root() + "/Lions/teammem.dah"));
  EXPECT_EQ(testing_support::readFileBytes(stick() + "/Backups/Lions/extra.txt"), "kept");
}

TEST_F(BackupWindow, AFolderNamedLikeATeamPutsTheCopiesBesideIt) {
  QDir().mkpath(stick() + "/Backups/Lions");
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups/Lions");
  select({"Lions", "Bears"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(entriesOf(stick() + "/Backups"), QStringList({"Bears", "Lions"}));
  EXPECT_TRUE(entriesOf(stick() + "/Backups/Lions").contains("admin.dah"));
  EXPECT_EQ(lase(), stick() + "/Backups/");
}

TEST_F(BackupWindow, NothingSelectedCopiesNothingAndClosesQuietly) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick());
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(entriesOf(stick()), QStringList({"Backups"}));
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(lase(), stick() + "/");  // a drive root
}

TEST_F(BackupWindow, ABackupIntoTheDataRootOrATeamFolderIsRefused) {
  for (const QString& folder : {root(), root() + "/Lions"}) {
    ScriptedPrompts prompts;
    const auto lions = filesOf(root() + "/Lions");
    const QStringList rootEntries = entriesOf(root());
    open();
    goTo(driveIndex(top()), folder);
    ASSERT_EQ(w->Dir2->path(), folder);
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u) << folder.toStdString();
    // A team folder makes the data root the base (the destination rule).
    EXPECT_TRUE(prompts.shown[0].text.startsWith("A backup cannot go into " + root() + ":"))
        << prompts.shown[0].text.toStdString();
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(filesOf(root() + "/Lions"), lions);
    EXPECT_EQ(entriesOf(root()), rootEntries);
    // The window stays open for another folder; its buttons are back.
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(w->Command1->isVisibleTo(w));
    EXPECT_FALSE(w->l11->isVisibleTo(w));
    shell::closeWindow(w);
    settle();
  }
}

// A backup to a disk that cannot hold a chosen team's name is refused before
// anything is copied, for the other teams too; the message says why, and the
// window stays open for another folder.
TEST_F(BackupWindow, ATeamNameTheDiskCannotHoldIsRefusedBeforeAnythingIsCopied) {
  const QString name(250, 'L');
  makeTeamWithLineup(name);
  platform::setLongestNameSource([this](const QString& folder) {
    return platform::isAtOrBelow(folder, stick()) ? 143 : -1;  // the stick takes shorter names
  });
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups");
  select({"Lions", name});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text,
            "A backup cannot go into " + stick() +
                "/Backups: the disk there takes names of up to 143 bytes, too few for these teams (a team's copy "
                "is made under a hidden name a little longer than the team's own, until all its files are in):\n\n"
                "    " + name + ": needs 250 bytes\n\n"
                "Choose a folder on another disk, or leave these teams out. Nothing was copied.");
  EXPECT_EQ(prompts.shown[0].icon, Icon::Exclamation);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_TRUE(entriesOf(stick() + "/Backups").isEmpty());
  EXPECT_TRUE(isOpen());
  EXPECT_TRUE(w->Command1->isVisibleTo(w));
  // Without it, the others go.
  select({name});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_TRUE(prompts.shown[1].text.startsWith("Backup finished.")) << prompts.shown[1].text.toStdString();
  EXPECT_EQ(entriesOf(stick() + "/Backups"), QStringList({"Lions"}));
}

// Folders of the data root that are not teams ("BACKUP", where coaches keep
// their backups, or any other) take a backup like any folder.
TEST_F(BackupWindow, ABackupIntoAFolderOfTheDataRootThatIsNoTeamGoesThere) {
  for (const QString& name : {"BACKUP", "Old seasons"}) {
    const QString folder = root() + "/" + name;
    QDir().mkpath(folder);
    ScriptedPrompts prompts;
    const auto lions = filesOf(root() + "/Lions");
    open();
    goTo(driveIndex(top()), folder);
    ASSERT_EQ(w->Dir2->path(), folder);
    select({"Lions"});
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u) << name.toStdString();
    EXPECT_TRUE(prompts.shown[0].text.startsWith("Backup finished.")) << prompts.shown[0].text.toStdString();
    auto expected = lions;
    expected.remove(".hidden");
    EXPECT_EQ(filesOf(folder + "/Lions"), expected) << name.toStdString();
    EXPECT_EQ(filesOf(root() + "/Lions"), lions);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(lase(), folder + "/");
    // The team list stays as it was: a backup in the data root is no team.
    EXPECT_EQ(shell::teamFolderNames(), QStringList({"Bears", "Hawks", "Lions"}));
  }
}

TEST_F(BackupWindow, AFailureOnTheSecondFileKeepsThatTeamsOldBackupAndIsReported) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups");
  select({"Lions"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);  // an earlier backup of Lions
  const auto earlier = filesOf(stick() + "/Backups/Lions");
  makeFullTeam("Lions", "Zimmer");
  QString failed;
  backup::setCopyFault([&](const QString& source, int n) {
    if (n != 2 || !source.contains("/Lions/")) return QString();
    failed = QFileInfo(source).fileName();
    return QStringLiteral("No space left on device");
  });
  open();
  select({"Lions", "Bears"});
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(filesOf(stick() + "/Backups/Lions"), earlier);
  EXPECT_TRUE(entriesOf(stick() + "/Backups/Bears").contains("teammem.dah"));
  ASSERT_EQ(prompts.shown.size(), 2u);
  const auto& report = prompts.shown[1];
  EXPECT_EQ(report.text, "The backup to " + stick() + "/Backups is not complete.\n\nCopied:\n    Bears\n\n"
                         "Not copied (what an earlier backup left there stays as it was):\n    Lions: " +
                             stick() + "/Backups/Lions/" + failed + ": No space left on device");
  EXPECT_EQ(report.icon, Icon::Question);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_FALSE(isOpen());
}

TEST_F(BackupWindow, AStickPulledOutBeforeTheBackupIsNamed) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups");
  select({"Lions"});
  pullStick();  // the folder stays behind, as an unmounted stick leaves it
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("Please insert a blank formatted disk into STICK and try again.."));
  EXPECT_EQ(prompts.shown[0].icon, Icon::Question);
  EXPECT_EQ(entriesOf(stick() + "/Backups"), QStringList());
  EXPECT_FALSE(isOpen());
}

TEST_F(BackupWindow, ChoosingADriveThatHasGone) {
  ScriptedPrompts prompts;
  open();
  const int stickIndex = driveIndex(stick());
  pullStick();
  w->Drive1->setCurrentIndex(stickIndex);
  emit w->Drive1->activated(stickIndex);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "Please insert disk in STICK..");
  EXPECT_EQ(prompts.shown[0].icon, Icon::None);
  EXPECT_EQ(w->Drive1->drive().root, top());
  EXPECT_EQ(w->Dir2->path(), home());
  EXPECT_EQ(w->Drive1->count(), 1);
}

TEST_F(BackupWindow, ChoosingADriveOpensItsStartFolderAndStaysOnIt) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick());
  EXPECT_EQ(w->Dir2->path(), stick());
  w->Dir2->setPath(top());
  EXPECT_EQ(w->Dir2->path(), stick());
  EXPECT_EQ(w->Dir2->subfolders(), QStringList({"Backups"}));
}

// A folder whose path is longer than 127 characters is remembered whole, and
// so is one as long as a path can be (4096 characters with its final "/");
// a value longer than that (ten million characters, say) is none the window
// wrote: it opens at the home folder, quietly, as with nothing remembered.
TEST_F(BackupWindow, OpensAtTheRememberedFolder) {
  const QString deep = stick() + "/Backups/" + QString(130, 'd');
  ASSERT_TRUE(QDir().mkpath(deep));
  const QString gone = "/media/coach/GONE/";
  const QString longest = gone + QString(4096 - gone.size() - 1, 'g') + "/";
  struct Case {
    QString stored;
    QString shown;
    QString message;
  } cases[] = {
      {stick() + "/Backups/", stick() + "/Backups", ""},
      {stick() + "\\Backups\\", stick() + "/Backups", ""},  // either separator
      {"600", home(), ""},
      {stick() + "/Removed/", home(), ""},      // the folder has gone
      {"/media/coach/GONE/Backups/", home(), "Please insert disk in GONE.."},
      {deep + "/", deep, ""},
      {longest, home(), "Please insert disk in GONE.."},
      {gone + QString(4096 - gone.size(), 'g') + "/", home(), ""},
      {"/media/" + QString(10'000'000, 'x') + "/", home(), ""},
  };
  for (const Case& c : cases) {
    ScriptedPrompts prompts;
    setLase(c.stored);
    open();
    EXPECT_EQ(w->Dir2->path(), c.shown) << c.stored.left(80).toStdString();
    EXPECT_EQ(prompts.texts().join("|").left(200), c.message) << c.stored.left(80).toStdString();
    shell::closeWindow(w);
    settle();
  }
}

TEST_F(BackupWindow, ClosingWritesTheFolderShown) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(stick()), stick() + "/Backups");
  QTest::mouseClick(w->Command3, Qt::LeftButton);
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(lase(), stick() + "/Backups/");
  // Deactivation closes it too.
  open();
  goTo(driveIndex(top()), home());
  w->Form_Deactivate();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(lase(), home() + "/");
}

TEST_F(BackupWindow, DoesNotCloseWhileItsOwnMessageIsUp) {
  ScriptedPrompts prompts;
  open();
  goTo(driveIndex(top()), root());
  select({"Lions"});
  // The refusal message is up when another window takes the activation.
  prompts.whileOpen = [this] { w->Form_Deactivate(); };
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  settle();
  EXPECT_TRUE(isOpen());
  // Once the message is gone, the deactivation closes it again.
  prompts.whileOpen = nullptr;
  w->Form_Deactivate();
  EXPECT_FALSE(isOpen());
}

TEST_F(BackupWindow, TheMainWindowsBackupCommandOpensIt) {
  ScriptedPrompts prompts;
  mainWindow()->Load();
  settle();
  ASSERT_NE(shell::filefrm::instance(), nullptr);  // no team open: the Teams dialog
  main->mnubt_Click();
  settle();
  ASSERT_NE(copydat::instance(), nullptr);
  EXPECT_EQ(shell::filefrm::instance(), nullptr);  // every other window closed
  EXPECT_TRUE(main->findChild<QAction*>("mnumain")->isChecked());
  // Import/Restore closes it and opens its twin.
  main->mnuit_Click();
  settle();
  EXPECT_EQ(copydat::instance(), nullptr);
  EXPECT_NE(backup::restore::instance(), nullptr);
}

// The window opens at its top and Tab goes through it row by row and left to
// right: Select All, Deselect All and Backup along the top, the list of teams
// and the drive beside it, the folders below the drive, Exit. Shift+Tab
// walks back.
TEST_F(BackupWindow, TabFollowsTheWindowRowByRow) {
  ScriptedPrompts prompts;
  ASSERT_TRUE(open());
  const QStringList order{
      "Command4", "Command5", "Command1",  // Select All, Deselect All, Backup: one row
      "filelist", "Drive1",                // the teams, the drive beside them
      "Dir2",                              // the folders below the drive
      "Command3",
  };
  EXPECT_EQ(testing_support::tabWalk(w, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(w->Command3, order.size() - 1, true), backwards);
}

}  // namespace
