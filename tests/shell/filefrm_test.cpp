// The Teams dialog: listing, selecting, adding and deleting team folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "data/filecopy.h"
#include "data/ini.h"
#include "data/leftovers.h"
#include "data/recordfile.h"
#include "shell/filefrm.h"
#include "shell/shellfixture.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"
#include "shell/shellprocs.h"
#include "support/ordinaryuser.h"
#include "support/scriptedprompts.h"
#include "support/tabwalk.h"

using namespace shell_testing;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::filefrm;
using shell::shared;
using testing_support::readFileBytes;
using testing_support::ScriptedPrompts;
using testing_support::writeFileBytes;

namespace {

const QString kTitle = QStringLiteral("Basketball Brellix Version 4.15 ");

// Every file of a folder by name, with its bytes.
QMap<QString, QByteArray> filesOf(const QString& folder) {
  QMap<QString, QByteArray> files;
  for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
    files[f] = readFileBytes(folder + "/" + f);
  return files;
}

QStringList everythingIn(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}


class TeamsDialogTest : public ShellTest {
 protected:
  filefrm* openDialog(qint16 mode) {
    mainWindow();
    shared().TeamDialogMode = mode;
    filefrm* d = filefrm::showDialog();
    EXPECT_TRUE(d);
    return d;
  }
  QStringList entries(filefrm* d) const {
    QStringList out;
    for (int i = 0; i < d->filelist->count(); ++i) out << d->filelist->item(i)->text();
    return out;
  }
  void select(filefrm* d, const QString& name) {
    const QStringList e = entries(d);
    ASSERT_TRUE(e.contains(name)) << name.toStdString();
    d->filelist->setCurrentRow(e.indexOf(name));
  }
  // Delete of team `name` in the delete-mode dialog `d`, answered OK: the
  // texts of every prompt it showed.
  QStringList deleteConfirmed(filefrm* d, const QString& name) {
    select(d, name);
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, "Are you sure you want to delete  " + name);
    d->Command3_Click();
    return prompts.texts();
  }
  // Makes team `name` (a player, and the coach's page "Stats.htm") and
  // deletes it in `d`, answered OK: the question is the only prompt, and the
  // page stays alone in the team's folder.
  void deleteTeamWithAPage(filefrm* d, const QString& name) {
    TeamFiles team;
    team.players = {{"Adams", "", "12", 1}};
    makeTeam(name, team);
    writeFileBytes(root() + "/" + name + "/Stats.htm", "this season's page");
    d->ListTeamFolders();
    EXPECT_EQ(deleteConfirmed(d, name), QStringList{"Are you sure you want to delete  " + name});
    EXPECT_EQ(everythingIn(root() + "/" + name), QStringList{"Stats.htm"});
  }
  // The team Bears: one player, Adams, and with `withGame` game 1 in its
  // schedule.
  static TeamFiles bearsWithAdams(bool withGame = true) {
    TeamFiles bears;
    bears.teamName = "Bears";
    bears.players = {{"Adams", "", "12", 1}};
    if (withGame) bears.games = {{1}};
    return bears;
  }
  // What a delete of Bears that removed nothing says, with the system's
  // reason, then what became of the files.
  QString bearsNotDeleted(const QString& reason, const QString& what = "The team is as it was.") const {
    return "The team Bears was not deleted: its folder " + root() + "/Bears could not be removed:\n" + reason +
           "\n\n" + what;
  }
  // Delete of Bears in `d`, answered OK, with the write steps `failing`
  // failing; the coach is told `told`.
  void deleteBearsFailing(filefrm* d, const QList<int>& failing, const QString& told) {
    select(d, "Bears");
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears").answer(Answer::Ok, told);
    data::failWriteSteps(failing);
    d->Command3_Click();
    data::failWriteStep(0);
  }
  // The team Bears: "admin.dah", this season's "stats.dah" (`kThisSeason`)
  // and the copies `earlier` (hidden name, bytes) that an earlier delete left
  // hidden; listed again in `d`.
  static constexpr const char* kThisSeason = "this season's statistics";
  void makeBearsWithEarlierCopies(filefrm* d, const QMap<QString, QByteArray>& earlier) {
    const QString folder = root() + "/Bears";
    writeTeam(folder, TeamFiles{"Bears", {}, {}});
    writeFileBytes(folder + "/stats.dah", kThisSeason);
    for (auto it = earlier.begin(); it != earlier.end(); ++it) writeFileBytes(folder + "/" + it.key(), *it);
    d->ListTeamFolders();
  }
  // The first line of what a start or an opening says of data files it put
  // back, or could not, in the folder `folder`.
  static QString hiddenFilesIn(const QString& folder) {
    return "A delete that did not go through had left files in the folder " + folder + " under hidden names.\n";
  }
  // Delete of Bears, selected in `d`, run by the ordinary user, who answers
  // OK and is told `told`: the texts shown, the list and the open team after
  // it, as "texts#entries#TeamPath"; nothing when the child did not end well.
  std::optional<QString> deleteBearsAsOrdinaryUser(filefrm* d, const QString& told) {
    return testing_support::runAsOrdinaryUser([&] {
      ScriptedPrompts prompts;
      prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears").answer(Answer::Ok, told);
      d->Command3_Click();
      return prompts.texts().join("|") + "#" + entries(d).join(",") + "#" + shared().TeamPath;
    });
  }
  QString storedKey() const { return data::ReadIni(root() + "/Teams.ini", "TEAMS", "TEAMNAME"); }
  QStringList rootFolders() const {
    return QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  }
  // The dialog state after a team was opened.
  void expectOpened(const QString& folder) {
    EXPECT_EQ(shared().TeamPath, root() + "/" + folder + "/");
    EXPECT_EQ(storedKey(), "\\" + folder + "\\");
    EXPECT_EQ(main->caption().toStdString(), (kTitle + "\\" + folder + "\\").toStdString());
    EXPECT_EQ(shared().NeedTeamSelect, 0);
    EXPECT_EQ(shared().ActiveReport, 1);
    EXPECT_EQ(filefrm::instance(), nullptr);
    EXPECT_TRUE(shell::findWindow("frmTeam"));
  }
};

TEST_F(TeamsDialogTest, ModesShowTheirControlsAndTexts) {
  makeTeam("Lions", {});
  struct Case {
    qint16 mode;
    QString text;
    bool apply, del, add;
  };
  for (const Case& c : {Case{1, "Select Team then Click Apply", true, false, false},
                        Case{2, "NOTE: Type in Team Name then Click Add", false, false, true},
                        Case{3, "Select Team to Remove then Click Delete", false, true, false}}) {
    filefrm* d = openDialog(c.mode);
    EXPECT_EQ(d->Label1->text(), c.text);
    EXPECT_EQ(d->Command4->isVisibleTo(d), c.apply);
    EXPECT_EQ(d->Command3->isVisibleTo(d), c.del);
    EXPECT_EQ(d->Command1->isVisibleTo(d), c.add);
    EXPECT_EQ(d->Text1->isVisibleTo(d), c.add);
    EXPECT_EQ(d->txtdir->text(), root());
    EXPECT_EQ(d->windowTitle(), "Teams");
    shell::closeWindow(d);
    settle();
  }
}

TEST_F(TeamsDialogTest, EmptyListTurnsEveryModeIntoAddMode) {
  QDir(root()).mkpath("NoAdmin");  // a folder without "admin.dah" is no team
  for (qint16 mode : {1, 2, 3}) {
    filefrm* d = openDialog(mode);
    EXPECT_TRUE(entries(d).isEmpty());
    EXPECT_EQ(d->Label1->text(), "NOTE: Type in Team Name then click 'Add' to get started");
    EXPECT_TRUE(d->Text1->isVisibleTo(d));
    EXPECT_TRUE(d->Command1->isVisibleTo(d));
    EXPECT_FALSE(d->Command4->isVisibleTo(d));
    EXPECT_FALSE(d->Command3->isVisibleTo(d));
    // Closed with an empty list, the next screen command asks for a team.
    shared().NeedTeamSelect = 0;
    d->Form_Deactivate();
    EXPECT_EQ(shared().NeedTeamSelect, 1);
    EXPECT_EQ(filefrm::instance(), nullptr);
    settle();
  }
}

TEST_F(TeamsDialogTest, ListsTeamFoldersByNameIgnoringCase) {
  makeTeam("lions", {});
  makeTeam("Bears", {});
  makeTeam(" Cubs ", {});  // listed under its real name
  makeTeam("<BACKUP>", {});
  QDir(root()).mkpath("Empty");
  writeFileBytes(root() + "/admin.dah", "");
  filefrm* d = openDialog(1);
  EXPECT_EQ(entries(d), (QStringList{" Cubs ", "Bears", "lions"}));
}

TEST_F(TeamsDialogTest, ClickRemembersTheFolderAndTheTrimmedName) {
  makeTeam(" Cubs ", {});
  filefrm* d = openDialog(1);
  select(d, " Cubs ");
  EXPECT_EQ(d->lblfile->text(), root() + "/ Cubs ");
  EXPECT_EQ(d->SelectedFolder, root() + "/ Cubs ");
  EXPECT_EQ(shared().SelectedTeamName, "Cubs");
}

TEST_F(TeamsDialogTest, AnEntryTheListOnlyFocusedIsNotSelected) {
  // Tabbing into the list puts its focus frame on the first entry without
  // selecting it: Apply and Delete still have nothing to act on.
  makeTeam("Lions", {});
  for (qint16 mode : {1, 3}) {
    SCOPED_TRACE(mode);
    filefrm* d = openDialog(mode);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(d->filelist, &focusIn);
    ScriptedPrompts prompts;  // no question may come
    QTest::mouseClick(mode == 1 ? d->Command4 : d->Command3, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(d->lblfile->text().isEmpty());
    EXPECT_TRUE(shared().TeamPath.isEmpty());
    EXPECT_EQ(filefrm::instance(), d);
    EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
    // A click on the entry selects it.
    const QRect r = d->filelist->visualItemRect(d->filelist->item(0));
    QTest::mouseClick(d->filelist->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(d->lblfile->text(), root() + "/Lions");
    shell::closeWindow(d);
    settle();
  }
}

TEST_F(TeamsDialogTest, ApplyOpensTheSelectedTeam) {
  TeamFiles t;
  t.teamName = "Lions";
  t.players = {{"Adams", "", "12", 1}};
  t.lastPlayerId = 1;
  makeTeam("Lions", t);
  makeTeam("Bears", {});
  filefrm* d = openDialog(1);
  d->OpenTeam();  // nothing selected: nothing happens
  EXPECT_EQ(filefrm::instance(), d);
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  select(d, "Lions");
  d->Command4->click();
  expectOpened("Lions");
  EXPECT_EQ(shared().PlayerCount, 1);
  EXPECT_EQ(shared().LastPlayerId, 1);
  EXPECT_TRUE(shared().CalendarDate.isValid());
}

// A "Teams.ini" that cannot be written (a full or read-only disk): Apply still
// opens the team, the file keeps its bytes, and the coach is told which file
// and why. Once the disk takes the write again, the same Apply stores the team.
TEST_F(TeamsDialogTest, ApplyWhenTeamsIniCannotBeWrittenOpensTheTeamAndSaysSo) {
  TeamFiles lions;
  lions.teamName = "Lions";
  makeTeam("Lions", lions);
  makeTeam("Bears", {});
  data::WriteIni("TEAMS", "TEAMNAME", "\\Bears\\", root() + "/Teams.ini");
  const QByteArray before = readFileBytes(root() + "/Teams.ini");
  filefrm* d = openDialog(1);
  select(d, "Lions");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, "The settings file " + root() + "/Teams.ini could not be written:\n" +
                                   std::strerror(EACCES) +
                                   "\n\nIt is left as it was. Lions is open now; the next start opens the team "
                                   "the file still names.");
    data::failWriteStep(1);
    d->Command4->click();
    data::failWriteStep(0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Brellix...Save Error");
    EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
    EXPECT_EQ(prompts.beeps, 1);
  }
  EXPECT_EQ(readFileBytes(root() + "/Teams.ini"), before);
  EXPECT_EQ(shared().TeamPath, root() + "/Lions/");
  EXPECT_EQ(shared().NeedTeamSelect, 0);
  EXPECT_TRUE(shell::findWindow("frmTeam"));
  settle();

  d = openDialog(1);
  select(d, "Lions");
  d->Command4->click();
  expectOpened("Lions");
}

TEST_F(TeamsDialogTest, TeamWithBlanksAroundItsFolderNameKeepsThem) {
  makeTeam(" Cubs ", {});
  makeTeam("Cubs", {});
  filefrm* d = openDialog(1);
  select(d, " Cubs ");
  d->OpenTeam();
  expectOpened(" Cubs ");
}

TEST_F(TeamsDialogTest, DoubleClickOpensTheTeamEvenInDeleteMode) {
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  select(d, "Lions");
  d->filelist_DblClick();
  expectOpened("Lions");
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
}

TEST_F(TeamsDialogTest, OpeningAnotherTeamClosesTheOpenManagersFirst) {
  makeTeam("Lions", {});
  makeTeam("Bears", {});
  openTeamDirectly("Lions");
  mainWindow();
  StandInManager* schedule = StandInManager::open("frmSchedule");
  shared().ChangesMade = 1;
  filefrm* d = openDialog(1);
  select(d, "Bears");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, shell::kSaveQuestion);
  d->OpenTeam();
  // The manager saved into the team that was open when it was changed.
  EXPECT_EQ(schedule->saves, 1);
  EXPECT_EQ(schedule->teamPathAtSave, root() + "/Lions/");
  expectOpened("Bears");
}

TEST_F(TeamsDialogTest, AddMakesTheTeamFromTheTrimmedName) {
  makeTeam("Bears", {});
  filefrm* d = openDialog(2);
  d->Text1->setText("  Lions  ");
  d->Command1->click();
  EXPECT_EQ(rootFolders(), (QStringList{"Bears", "Lions"}));
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
  expectOpened("Lions");
  EXPECT_EQ(shared().SelectedTeamName, "Lions");
  EXPECT_EQ(shared().PlayerCount, 0);
}

// A name beginning with ":" is an ordinary folder name: the team is made in
// the data folder, never in the folder the program was started from.
TEST_F(TeamsDialogTest, AddMakesATeamWhoseNameBeginsWithAColon) {
  filefrm* d = openDialog(2);
  ScriptedPrompts prompts;
  d->Text1->setText(":Hawks");
  d->Command1_Click();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(rootFolders(), QStringList{":Hawks"});
  EXPECT_TRUE(QFileInfo::exists(root() + "/:Hawks/admin.dah"));
  EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/:Hawks"));
  expectOpened(":Hawks");
}

TEST_F(TeamsDialogTest, AddWithBlankNameDoesNothing) {
  filefrm* d = openDialog(2);
  for (const QString& text : {QString(), QString("    ")}) {
    d->Text1->setText(text);
    d->Command1_Click();
  }
  EXPECT_TRUE(rootFolders().isEmpty());
  EXPECT_EQ(filefrm::instance(), d);
}

// On the system the files come from, names differing only in capitals are
// one folder: "lions" is the team Lions too.
TEST_F(TeamsDialogTest, AddExistingTeamOpensItUnchanged) {
  TeamFiles t;
  t.teamName = "Lions";
  t.players = {{"Adams", "", "12", 1}};
  makeTeam("Lions", t);
  const QByteArray roster = readFileBytes(root() + "/Lions/teammem.dah");
  for (const char* typed : {"Lions", "lions", "LIONS"}) {
    filefrm* d = openDialog(2);
    d->Text1->setText(typed);
    d->Command1_Click();
    expectOpened("Lions");
    EXPECT_EQ(rootFolders(), QStringList{"Lions"}) << typed;
    EXPECT_EQ(readFileBytes(root() + "/Lions/teammem.dah"), roster);
    EXPECT_EQ(readFileBytes(root() + "/Lions/admin.dah").mid(52, 5), "Lions");
    EXPECT_EQ(shared().PlayerCount, 1);
  }
}

TEST_F(TeamsDialogTest, AddToAFolderWithoutAdminFileMakesItATeam) {
  QDir(root()).mkpath("Lions");
  writeFileBytes(root() + "/Lions/page.htm", "<html>");
  filefrm* d = openDialog(2);
  d->Text1->setText("Lions");
  d->Command1_Click();
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/page.htm"));
  expectOpened("Lions");
}

// A name beginning with "." would make a hidden folder, never listed as a
// team: it is refused as a name that cannot be a folder, before anything is
// made.
TEST_F(TeamsDialogTest, AddRefusesNamesThatAreNotOneFolder) {
  makeTeam("Bears", {});
  filefrm* d = openDialog(2);
  for (const QString& name : {QString("Red/Blue"), QString("Red\\Blue"), QString("."), QString(".."),
                              QString(".Hawks"), QString("  .Hawks"), QString("..Hawks"),
                              QString("  ..  "), QString("../Lions"), QString("Li") + QChar(0) + "ons",
                              QString("Li\tons"), QString("Li") + QChar(0x7F) + "ons", QString("Li\nons"),
                              QString("Li") + QChar(0x85) + "ons"}) {
    SCOPED_TRACE(name.toStdString());
    ScriptedPrompts prompts;
    d->Text1->setText(name);
    d->Command1_Click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "A team name cannot begin with . or contain / or \\ or control characters.");
    EXPECT_EQ(prompts.shown[0].title, "Brellix...Add a Team");
    EXPECT_EQ(prompts.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(prompts.beeps, 1);
  }
  EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"Bears"});
  EXPECT_TRUE(QDir(root() + "/..").entryList(QStringList{"Lions"}).isEmpty());
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_EQ(filefrm::instance(), d);
}

TEST_F(TeamsDialogTest, AddThatCannotMakeTheFolderOpensNoOtherTeam) {
  makeTeam("Bears", {});
  makeTeam("Zebras", {});
  writeFileBytes(root() + "/Lions", "a file in the way");
  filefrm* d = openDialog(2);
  ScriptedPrompts prompts;
  d->Text1->setText("Lions");
  d->Command1_Click();
  EXPECT_EQ(prompts.texts(), QStringList{"The team folder Lions could not be made."});
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(root() + "/Teams.ini"));
  EXPECT_EQ(filefrm::instance(), d);

  // "<BACKUP>" is never listed, so it cannot be added either.
  ScriptedPrompts prompts2;
  d->Text1->setText("<BACKUP>");
  d->Command1_Click();
  EXPECT_EQ(prompts2.texts(), QStringList{"The team folder <BACKUP> could not be made."});
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(root() + "/<BACKUP>"));  // and nothing was made for it
}

// Cancel, and Enter (a reflexive key press after a delete, with the focus on
// Delete), keep the team whole.
TEST_F(TeamsDialogTest, DeleteAnsweredWithCancelOrEnterChangesNothing) {
  TeamFiles t;
  t.teamName = "Lions";
  t.players = {{"Adams", "", "12", 1}};
  makeTeam("Lions", t);
  openTeamDirectly("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", root() + "/Teams.ini");
  const QMap<QString, QByteArray> before = filesOf(root() + "/Lions");
  filefrm* d = openDialog(3);
  for (const bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "Cancel");
    select(d, "Lions");
    ScriptedPrompts prompts;
    if (enter)
      prompts.enter("Are you sure you want to delete  Lions");
    else
      prompts.answer(Answer::Cancel, "Are you sure you want to delete  Lions");
    d->Command3->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Delete Team");
    EXPECT_EQ(prompts.shown[0].icon, Icon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(filesOf(root() + "/Lions"), before);
    EXPECT_EQ(storedKey(), "\\Lions\\");
    EXPECT_EQ(shared().TeamPath, root() + "/Lions/");
    EXPECT_EQ(entries(d), QStringList{"Lions"});
  }
}

TEST_F(TeamsDialogTest, DeletingAnotherTeamStillLeavesNoTeamOpen) {
  makeTeam("Lions", {});
  TeamFiles t;
  t.players = {{"Adams", "", "12", 1}};
  t.games = {{1}};
  makeTeam("Bears", t);
  writeFileBytes(root() + "/Bears/ 1.dah", QByteArray(3447, 0));
  writeFileBytes(root() + "/Bears/Bears-Schedule.htm", "<html>");
  openTeamDirectly("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", root() + "/Teams.ini");
  filefrm* d = openDialog(3);
  select(d, "Bears");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears");
  d->Command3_Click();

  // Only the data files went; the folder stays with its other file.
  EXPECT_EQ(QDir(root() + "/Bears").entryList(QDir::Files), QStringList{"Bears-Schedule.htm"});
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
  EXPECT_EQ(entries(d), QStringList{"Lions"});
  EXPECT_EQ(d->lblfile->text(), root() + "/Lions");  // the first entry is selected
  EXPECT_EQ(storedKey(), "600");
  EXPECT_EQ(shared().NeedTeamSelect, 1);
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_EQ(main->caption(), kTitle);
  EXPECT_EQ(filefrm::instance(), d);  // the dialog stays open
  EXPECT_EQ(shared().PlayerCount, 0);  // the tables stay as they were (Lions has no players)

  // The next screen command asks for a team.
  shell::closeWindow(d);
  settle();
  main->mnuteam_Click();
  EXPECT_TRUE(filefrm::instance());
}

// Delete renames the team's folder aside before it removes anything. When that
// fails (a read-only disk), the team stays whole and listed, the open team,
// "Teams.ini" and the caption stay as they were, and the coach is told why;
// once the disk allows it, the same Delete goes through.
TEST_F(TeamsDialogTest, DeleteThatCannotTouchTheFolderChangesNothingAndSaysWhy) {
  makeTeam("Lions", {});
  makeTeam("Bears", bearsWithAdams());
  openTeamDirectly("Lions");
  mainWindow()->setCaption(kTitle + "\\Lions\\");
  const QByteArray teamsIni = readFileBytes(root() + "/Teams.ini");
  const QMap<QString, QByteArray> bears = filesOf(root() + "/Bears");
  filefrm* d = openDialog(3);
  select(d, "Bears");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears")
        .answer(Answer::Ok, bearsNotDeleted(std::strerror(EIO)));
    data::failWriteStep(1);  // the rename
    d->Command3_Click();
    data::failWriteStep(0);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[1].title, "Delete Team");
    EXPECT_EQ(prompts.shown[1].icon, Icon::Critical);
    EXPECT_EQ(prompts.beeps, 2);
  }
  EXPECT_EQ(filesOf(root() + "/Bears"), bears);
  EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"Bears", "Lions", "Teams.ini"}));
  EXPECT_EQ(entries(d), (QStringList{"Bears", "Lions"}));
  EXPECT_EQ(readFileBytes(root() + "/Teams.ini"), teamsIni);
  EXPECT_EQ(shared().TeamPath, root() + "/Lions/");
  EXPECT_EQ(shared().NeedTeamSelect, 0);
  EXPECT_EQ(main->caption(), kTitle + "\\Lions\\");

  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears");
  select(d, "Bears");
  d->Command3_Click();
  EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"Lions", "Teams.ini"}));
  EXPECT_EQ(storedKey(), "600");
  EXPECT_TRUE(shared().TeamPath.isEmpty());
}

TEST_F(TeamsDialogTest, DeletingAFolderWithOnlyDataFilesRemovesIt) {
  TeamFiles t;
  t.players = {{"Adams", "", "12", 1}};
  makeTeam("Bears", t);
  filefrm* d = openDialog(3);
  select(d, "Bears");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok);
  d->Command3_Click();
  EXPECT_TRUE(rootFolders().isEmpty());
  EXPECT_EQ(d->Label1->text(), "NOTE: Type in Team Name then click 'Add' to get started");
  EXPECT_EQ(d->lblfile->text(), root());
}

TEST_F(TeamsDialogTest, LinkedFolderIsNotDeletedThrough) {
  QTemporaryDir elsewhere;
  writeTeam(elsewhere.path() + "/Real", TeamFiles{"Real", {{"Adams", "", "12", 1}}});
  ASSERT_TRUE(QFile::link(elsewhere.path() + "/Real", root() + "/Linked"));
  makeTeam("Bears", {});
  filefrm* d = openDialog(3);
  select(d, "Linked");
  ScriptedPrompts prompts;
  d->Command3_Click();
  EXPECT_EQ(prompts.texts(), QStringList{"The team folder Linked is a link to another place and is not deleted."});
  EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/Real/admin.dah"));
  EXPECT_TRUE(QFileInfo::exists(elsewhere.path() + "/Real/teammem.dah"));
  EXPECT_TRUE(QFileInfo(root() + "/Linked").isSymLink());
  EXPECT_EQ(shared().NeedTeamSelect, 0);
}

// Something under the hidden name a delete uses that is not a real folder (a
// link to another folder with data files) is never followed, never touched
// and never stops the delete; nor does the start's clearing touch it.
TEST_F(TeamsDialogTest, ALinkUnderADeletesHiddenNameIsNeverFollowed) {
  makeTeam("Lions", {});
  makeTeam("Bears", {});
  QTemporaryDir elsewhere;
  writeFileBytes(elsewhere.path() + "/admin.dah", QByteArray(810, 'a'));
  writeFileBytes(elsewhere.path() + "/stats.dah", QByteArray(4142, 's'));
  writeFileBytes(elsewhere.path() + "/notes.txt", "the coach's notes");
  const QMap<QString, QByteArray> before = filesOf(elsewhere.path());
  ASSERT_TRUE(QFile::link(elsewhere.path(), root() + "/.Lions.deleting"));
  filefrm* d = openDialog(3);
  EXPECT_EQ(deleteConfirmed(d, "Lions"), QStringList{"Are you sure you want to delete  Lions"});
  EXPECT_EQ(entries(d), QStringList{"Bears"});
  shell::tidyDataFolder();
  EXPECT_EQ(filesOf(elsewhere.path()), before);
  EXPECT_EQ(QFileInfo(root() + "/.Lions.deleting").symLinkTarget(), elsewhere.path());
  EXPECT_EQ(everythingIn(root()), (QStringList{".Lions.deleting", "Bears", "Teams.ini"}));
}

// What an earlier delete left under the hidden name (a folder holding the
// coach's page) never stops a later delete of a team of that name, and the
// coach's files come back under visible names: the team's own name when it
// is free, else the name with a number. A "%1" in a team name is the coach's
// text, nothing to fill in. A team folder whose name is as long as the file
// system allows (made on another computer, or by hand) is deleted as any
// other: the hidden and numbered names made from it are cut to fit (a hidden
// one marked with a digest of the whole name: SHA-1 of 250 "x" begins
// c37ef17c, of 127 "\u00e9" 767fd05b).
TEST_F(TeamsDialogTest, ALeftoverOfAnEarlierDeleteStopsNoLaterOne) {
  const QChar e(0xE9);  // two bytes in a file name
  struct Case {
    QString name, earlierDelete, second;
  };
  const Case cases[] = {
      {"Owls", ".Owls.deleting", "Owls (2)"},
      {"A%1", ".A%1.deleting", "A%1 (2)"},
      {QString(250, 'x'), "." + QString(236, 'x') + "~c37ef17c.deleting", QString(250, 'x') + " (2)"},
      {QString(127, e), "." + QString(118, e) + "~767fd05b.deleting", QString(125, e) + " (2)"},
  };
  makeTeam("Bears", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    ASSERT_TRUE(QDir().mkpath(root() + "/" + c.earlierDelete));
    writeFileBytes(root() + "/" + c.earlierDelete + "/Schedule.htm", "the first season's page");
    deleteTeamWithAPage(d, c.name);
    EXPECT_EQ(entries(d), QStringList{"Bears"});
    QStringList expected{"Bears", c.name, c.second, "Teams.ini"};
    expected.sort();
    EXPECT_EQ(everythingIn(root()), expected);
    EXPECT_EQ(readFileBytes(root() + "/" + c.second + "/Schedule.htm"), "the first season's page");
    QDir(root() + "/" + c.name).removeRecursively();
    QDir(root() + "/" + c.second).removeRecursively();
  }
}

// Two team names as long as the file system allows that share their first
// 245 bytes (245 "x" then "A", and then "B") have hidden names of their own:
// the cut is marked with a digest of the whole name (SHA-1 of the A name
// begins 4ac0fab9, of the B name d7373212). Deleting one never finishes, nor
// names, what an interrupted delete of the other left (its "admin.dah" and a
// page); the next start finishes that leftover, and its page folder takes the
// name behind the hidden name: the cut name with its mark.
TEST_F(TeamsDialogTest, TwoLongNamesCutAlikeNeverTouchEachOthersLeftover) {
  const QString cut(236, 'x');
  struct Case {
    QString deleted, other, othersLeftover;
  };
  const Case cases[] = {
      {QString(245, 'x') + "A", QString(245, 'x') + "B", "." + cut + "~d7373212.deleting"},
      {QString(245, 'x') + "B", QString(245, 'x') + "A", "." + cut + "~4ac0fab9.deleting"},
  };
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deleted.right(1).toStdString());
    // What a delete of the other team left when it was stopped, under the
    // hidden name that delete gives it.
    const QString leftover = root() + "/" + data::deletingName(c.other, 1);
    ASSERT_TRUE(QDir().mkpath(leftover));
    writeFileBytes(leftover + "/admin.dah", "the other team's admin.dah");
    writeFileBytes(leftover + "/Schedule.htm", "the other team's page");
    const QMap<QString, QByteArray> othersFiles = filesOf(leftover);
    deleteTeamWithAPage(d, c.deleted);
    EXPECT_EQ(entries(d), QStringList{"Lions"});
    EXPECT_EQ(everythingIn(root()), (QStringList{c.othersLeftover, "Lions", "Teams.ini", c.deleted}));
    EXPECT_EQ(filesOf(leftover), othersFiles);

    shell::tidyDataFolder();
    const QString shown = c.othersLeftover.mid(1).chopped(9);  // without "." and ".deleting"
    EXPECT_EQ(everythingIn(root()), (QStringList{"Lions", "Teams.ini", c.deleted, shown}));
    EXPECT_EQ(filesOf(root() + "/" + shown), (QMap<QString, QByteArray>{{"Schedule.htm", "the other team's page"}}));
    QDir(root() + "/" + c.deleted).removeRecursively();
    QDir(root() + "/" + shown).removeRecursively();
  }
}

// Every data file goes aside within the folder before any is removed, so a
// delete that fails at any step keeps every file, and says so; only when a
// removal fails after others went (rare: the renames went through) are some
// gone, and the coach is told which, and which are left. The coach's own
// file stays in every case, and nothing stays hidden.
TEST_F(TeamsDialogTest, ADeleteThatFailsAtAnyStepTellsWhatItDid) {
  makeTeam("Lions", {});
  const QString folder = root() + "/Bears";
  const QString couldNot = "its folder " + folder + " could not be removed:\n" + std::strerror(EIO) + "\n\n";
  const QString asItWas = "The team Bears was not deleted: " + couldNot + "The team is as it was.";
  const QStringList both{"admin.dah", "notes.txt", "stats.dah"};
  struct Case {
    int failingStep;  // the folder's rename, each file's going aside, each removal; 0: none fails
    QString told;
    QStringList left;
  };
  const Case cases[] = {
      {1, asItWas, both},
      {2, asItWas, both},  // stats.dah aside
      {3, asItWas, both},  // admin.dah aside
      {4, asItWas, both},  // stats.dah removed
      {5, "The team Bears was deleted only in part: " + couldNot + "Removed: \"stats.dah\".\nLeft: \"admin.dah\".",
       {"admin.dah", "notes.txt"}},
      {0, "", {"notes.txt"}},
  };
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingStep);
    writeTeam(folder, TeamFiles{"Bears", {}, {}});
    writeFileBytes(folder + "/stats.dah", QByteArray(4142, 's'));
    writeFileBytes(folder + "/notes.txt", "the coach's notes");
    const QMap<QString, QByteArray> before = filesOf(folder);
    d->ListTeamFolders();
    select(d, "Bears");
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears");
    if (!c.told.isEmpty()) prompts.answer(Answer::Ok, c.told);
    data::failWriteStep(c.failingStep);
    d->Command3_Click();
    data::failWriteStep(0);
    QMap<QString, QByteArray> left;
    for (const QString& f : c.left) left[f] = before[f];
    EXPECT_EQ(filesOf(folder), left);
    EXPECT_EQ(everythingIn(root()).filter(QRegularExpression("^\\.")), QStringList{});
    EXPECT_EQ(entries(d), c.left.contains("admin.dah") ? (QStringList{"Bears", "Lions"}) : (QStringList{"Lions"}));
    QDir(folder).removeRecursively();
  }
}

// A delete stopped twice: a data file's move aside fails and then a put-back
// fails too, or a removal and then a put-back. The message tells what
// happened: nothing removed, or what was; each file that could not be put
// back by its own name and the hidden name it has now, however many others
// there are; never an empty list. The team is listed again when "admin.dah"
// is in place. The next start puts every hidden file back, says so, and the
// team is listed with all its files.
TEST_F(TeamsDialogTest, ADeleteStoppedTwiceTellsTheTruthAndTheNextStartPutsEveryFileBack) {
  const QString folder = root() + "/Bears";
  const QString couldNot = "its folder " + folder + " could not be removed:\n" + std::strerror(EIO) + "\n\n";
  const QString notDeleted = bearsNotDeleted(std::strerror(EIO), "Nothing was removed.\n");
  const QString inPart = "The team Bears was deleted only in part: " + couldNot + "Removed: \" 15.dah\".\n";
  const QString kept = "Kept under hidden names until the next start puts them back:\n";
  const QString lineupKept = "\" 15.dah\" as \". 15.dah.deleting\"";
  const QString statsKept = "\"stats.dah\" as \".stats.dah.deleting\"";
  struct Case {
    // Step 1 renames the folder aside; 2 to 4 move " 15.dah", "stats.dah" and
    // "admin.dah" aside; the removals and put-backs follow in turn.
    QList<int> failingSteps;
    QString told;
    QString putBack;  // what the next start tells it put back
    bool listed;      // after the delete
  };
  const Case cases[] = {
      {{4, 5}, notDeleted + kept + lineupKept + ".", "\" 15.dah\"", true},
      {{3, 4}, notDeleted + kept + lineupKept + ".", "\" 15.dah\"", true},
      {{4, 5, 6}, notDeleted + kept + lineupKept + ", " + statsKept + ".", "\" 15.dah\", \"stats.dah\"", true},
      {{6, 7}, inPart + "Left: \"admin.dah\".\n" + kept + statsKept + ".", "\"stats.dah\"", true},
      {{6, 8}, inPart + "Left: \"stats.dah\".\n" + kept + "\"admin.dah\" as \".admin.dah.deleting\".", "\"admin.dah\"",
       false},
  };
  makeTeam("Lions", {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told.toStdString());
    writeTeam(folder, bearsWithAdams(false));
    writeFileBytes(folder + "/ 15.dah", QByteArray(3447, 'l'));
    writeFileBytes(folder + "/stats.dah", QByteArray(4142, 's'));
    QFile::remove(folder + "/teammem.dah");  // three data files, in the order the steps name them
    writeFileBytes(folder + "/notes.txt", "the coach's notes");
    QMap<QString, QByteArray> before = filesOf(folder);
    filefrm* d = openDialog(3);
    deleteBearsFailing(d, c.failingSteps, c.told);
    EXPECT_EQ(entries(d), c.listed ? (QStringList{"Bears", "Lions"}) : (QStringList{"Lions"}));
    shell::closeWindow(d);
    settle();

    // The next start: every data file that is left has its own name again,
    // byte for byte, and the team is listed with them.
    {
      ScriptedPrompts prompts;
      prompts.answer(Answer::Ok, hiddenFilesIn(folder) + "Back under their own names:\n" + c.putBack + ".");
      startProgram();
    }
    if (c.failingSteps.first() == 6) before.remove(" 15.dah");  // removed before the second failure
    EXPECT_EQ(filesOf(folder), before);
    EXPECT_EQ(shell::teamFolderNames(), (QStringList{"Bears", "Lions"}));
    for (QWidget* w : shell::openWindows()) shell::closeWindow(w);
    settle();
    QDir(folder).removeRecursively();
  }
}

// Copies of a data file under hidden names that a move aside cannot number
// its own copy above, made by hand or by a tool, stop no delete: the team
// goes with them, whatever the number: 999 (the last a move aside gives),
// the largest an int holds (alone, or beside the first copy, whose name the
// move would take next), one too large for an int, or one beside which the
// next number would cut the hidden name of a long file's copy (".x.dah.
// deleting" of a 245-byte name takes 255 bytes, the most a name takes).
TEST_F(TeamsDialogTest, CopiesNumberedAtTheLastOrPastItStopNoDelete) {
  const QString folder = root() + "/Bears";
  const QString longFile = QString(241, 'x') + ".dah";
  struct Case {
    QString file;          // the team's data file besides "admin.dah"
    QStringList earlier;   // its copies under hidden names
  };
  const Case cases[] = {
      {"stats.dah", {".stats.dah.deleting999"}},
      {"stats.dah", {".stats.dah.deleting2147483647"}},
      {"stats.dah", {".stats.dah.deleting", ".stats.dah.deleting2147483647"}},
      {"stats.dah", {".stats.dah.deleting" + QString(200, '9')}},
      {longFile, {"." + longFile + ".deleting"}},
  };
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earlier.join(", ").left(60).toStdString());
    writeTeam(folder, TeamFiles{"Bears", {}, {}});
    writeFileBytes(folder + "/" + c.file, kThisSeason);
    for (const QString& copy : c.earlier) writeFileBytes(folder + "/" + copy, "an old copy");
    d->ListTeamFolders();
    EXPECT_EQ(deleteConfirmed(d, "Bears"), QStringList{"Are you sure you want to delete  Bears"});
    EXPECT_EQ(everythingIn(root()), (QStringList{"Lions", "Teams.ini"}));
    EXPECT_EQ(entries(d), QStringList{"Lions"});
    QDir(folder).removeRecursively();
  }
}

// A delete that stops beside such a copy says what it did, and names no copy
// as moved that it did not move: the copies it could not number its own
// above go first (the delete removes them in any case), so that the copy it
// makes is the file's only one, and the next start gives it the name, a long
// name whole; when a copy cannot be removed, nothing of the team has moved,
// and the copy is named as the old copy it is. The files are then byte for
// byte as the messages said.
TEST_F(TeamsDialogTest, ADeleteThatStopsBesideACopyNumberedPastTheLastSaysWhatItDid) {
  const QString folder = root() + "/Bears";
  const QString longFile = QString(241, 'x') + ".dah";
  const QString longCopy = "." + longFile + ".deleting";
  const QString removedOnly = "Only old copies that an earlier delete had kept under hidden names were removed:\n";
  struct Case {
    QString file;     // the team's data file besides "admin.dah"
    QString earlier;  // its copy under a hidden name
    // Step 1 renames the folder aside, 2 removes the copy, 3 and 4 move the
    // file and "admin.dah" aside; the put-backs follow a failing step.
    QList<int> failingSteps;
    QString told;     // by the delete, after the system's reason
    QString putBack;  // by the next start, after its first line; empty: nothing
    QMap<QString, QByteArray> after;  // the files after the next start but "admin.dah"
  };
  const Case cases[] = {
      {"stats.dah", ".stats.dah.deleting999", {4},
       "The team is as it was.\n" + removedOnly + "\"stats.dah\" as \".stats.dah.deleting999\".",
       "",
       {{"stats.dah", kThisSeason}}},
      {"stats.dah", ".stats.dah.deleting999", {2},
       "The team is as it was.\nOld copies that an earlier delete had kept under hidden names stay so; the next "
       "start does not put them back:\n\"stats.dah\" as \".stats.dah.deleting999\" (another file has its name).",
       "Left under hidden names:\n\"stats.dah\" as \".stats.dah.deleting999\" (another file has its name).",
       {{".stats.dah.deleting999", "an old copy"}, {"stats.dah", kThisSeason}}},
      {longFile, longCopy, {4, 5},
       removedOnly + "\"" + longFile + "\" as \"" + longCopy +
           "\".\nKept under hidden names until the next start puts them back:\n\"" + longFile + "\" as \"" +
           longCopy + "\".",
       "Back under their own names:\n\"" + longFile + "\".",
       {{longFile, kThisSeason}}},
  };
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told.left(80).toStdString());
    writeTeam(folder, TeamFiles{"Bears", {}, {}});
    const QByteArray admin = readFileBytes(folder + "/admin.dah");
    writeFileBytes(folder + "/" + c.file, kThisSeason);
    writeFileBytes(folder + "/" + c.earlier, "an old copy");
    d->ListTeamFolders();
    deleteBearsFailing(d, c.failingSteps, bearsNotDeleted(std::strerror(EIO), c.told));
    EXPECT_EQ(entries(d), (QStringList{"Bears", "Lions"}));

    ScriptedPrompts prompts;
    if (!c.putBack.isEmpty()) prompts.answer(Answer::Ok, hiddenFilesIn(folder) + c.putBack);
    shell::tellPutBack(shell::tidyDataFolder());
    QMap<QString, QByteArray> expected = c.after;
    expected["admin.dah"] = admin;
    EXPECT_EQ(filesOf(folder), expected);
    QDir(folder).removeRecursively();
  }
}

// A coach's own data file whose name takes 250 bytes stops no delete: its
// hidden name is cut before ".dah" to fit and marked with a digest of the
// cut part (SHA-1 of 246 "x" begins 483f7c63). When a delete stops with it
// hidden, the message names it, and a later delete knows the hidden name as
// one of its own and removes it; or the next start puts it back under the
// name behind the hidden one (its whole name is kept nowhere), and a later
// delete removes it.
TEST_F(TeamsDialogTest, ACoachsFileOfTwoHundredFiftyBytesStopsNoDelete) {
  const QString folder = root() + "/Bears";
  const QString longName = QString(246, 'x') + ".dah";
  const QString hidden = "." + QString(232, 'x') + "~483f7c63.dah.deleting";
  const QString behind = QString(232, 'x') + "~483f7c63.dah";
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  const auto makeBears = [&] {
    writeTeam(folder, TeamFiles{"Bears", {}, {}});
    writeFileBytes(folder + "/stats.dah", QByteArray(4142, 's'));
    writeFileBytes(folder + "/" + longName, "the coach's own file");
    d->ListTeamFolders();
  };
  for (const bool startBetween : {false, true}) {
    SCOPED_TRACE(startBetween ? "a start between" : "no start between");
    makeBears();
    EXPECT_EQ(deleteConfirmed(d, "Bears"), QStringList{"Are you sure you want to delete  Bears"});
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Steps: the folder's rename, "stats.dah", the long name and "admin.dah"
    // aside (failing), then the put-backs ("stats.dah", the long one failing).
    makeBears();
    // The next start puts it back under the cut name with its mark, and the
    // message says so.
    deleteBearsFailing(d, {4, 6},
                       bearsNotDeleted(std::strerror(EIO), "Nothing was removed.\nKept under hidden names until the "
                                                           "next start puts them back:\n\"" +
                                                               longName + "\" as \"" + hidden +
                                                               "\" (to come back shortened, as \"" + behind + "\")."));
    EXPECT_EQ(readFileBytes(folder + "/" + hidden), "the coach's own file");
    if (startBetween) {
      ScriptedPrompts prompts;
      prompts.answer(Answer::Ok, hiddenFilesIn(folder) +
                                     "Back under shortened names (their whole names were too long to keep "
                                     "hidden):\n\"" + behind + "\".");
      shell::tellPutBack(shell::tidyDataFolder());
      EXPECT_EQ(readFileBytes(folder + "/" + behind), "the coach's own file");
    }
    d->ListTeamFolders();
    EXPECT_EQ(deleteConfirmed(d, "Bears"), QStringList{"Are you sure you want to delete  Bears"});
    EXPECT_FALSE(QFileInfo::exists(folder));
  }
}

// A move aside never replaces what has the hidden name it would take: here
// last season's "stats.dah", which an earlier delete could not put back since
// this season's has the name, and, in the second case, a folder under the
// next hidden name. It takes a hidden name nothing has instead; when the
// delete stops, both files are as they were, and the message says which
// stays hidden and why, promising no put-back the next start cannot make.
// The next start leaves it hidden and says why.
TEST_F(TeamsDialogTest, AMoveAsideNeverReplacesWhatHasItsHiddenName) {
  const QString folder = root() + "/Bears";
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const bool folderInTheWay : {false, true}) {
    SCOPED_TRACE(folderInTheWay ? "a folder in the way" : "no folder in the way");
    makeBearsWithEarlierCopies(d, {{".stats.dah.deleting", "last season's statistics"}});
    if (folderInTheWay) ASSERT_TRUE(QDir().mkpath(folder + "/.stats.dah.deleting2"));
    const QMap<QString, QByteArray> before = filesOf(folder);
    // Steps: the folder's rename, "stats.dah" aside (to ".stats.dah.deleting2",
    // then, when a folder has it, to the next), "admin.dah" aside (failing),
    // "stats.dah" back.
    deleteBearsFailing(d, {folderInTheWay ? 4 : 3},
                       bearsNotDeleted(std::strerror(EIO),
                                       "The team is as it was.\nOld copies that an earlier delete had kept under "
                                       "hidden names stay so; the next start does not put them back:\n\"stats.dah\" "
                                       "as \".stats.dah.deleting\" (another file has its name)."));
    EXPECT_EQ(filesOf(folder), before);
    EXPECT_EQ(entries(d), (QStringList{"Bears", "Lions"}));

    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, hiddenFilesIn(folder) + "Left under hidden names:\n\"stats.dah\" as "
                                                      "\".stats.dah.deleting\" (another file has its name).");
    shell::tellPutBack(shell::tidyDataFolder());
    EXPECT_EQ(prompts.shown.at(0).icon, Icon::Exclamation);
    EXPECT_EQ(filesOf(folder), before);
    EXPECT_EQ(QFileInfo(folder + "/.stats.dah.deleting2").isDir(), folderInTheWay);
    QDir(folder).removeRecursively();
  }
}

// A delete that stops with data files hidden promises a put-back only where
// the next start makes one, and names what stays hidden and why: a copy an
// earlier delete left whose name this season's file has, or an older copy of
// a file of which this delete left a newer one. The newer copy is the one the
// coach used last: the next start gives it the name, whichever numbers the
// two hidden names have, and says which copy stays hidden. The files are
// then byte for byte as the message said.
TEST_F(TeamsDialogTest, ADeleteThatStopsPromisesOnlyThePutBacksTheNextStartMakes) {
  const QString folder = root() + "/Bears";
  const QByteArray thisSeason = kThisSeason;
  const QByteArray lastSeason = "last season's statistics";
  const QByteArray olderSchedule = "an older schedule";
  const QString comeBack = "Kept under hidden names until the next start puts them back:\n";
  const QString oldComeBack =
      "Old copies that an earlier delete had kept under hidden names stay so until the next start puts them back:\n";
  const QString oldStayHidden =
      "Old copies that an earlier delete had kept under hidden names stay so; the next start does not put them back:\n";
  const QString newerTakesIt = "\"stats.dah\" as \".stats.dah.deleting\" (a newer copy takes its name)";
  struct Case {
    QMap<QString, QByteArray> earlier;  // what an earlier delete left hidden
    // Step 1 renames the folder aside; 2 and 3 move "stats.dah" and
    // "admin.dah" aside; "stats.dah" is put back next.
    QList<int> failingSteps;
    QString told;                // by the delete, after the system's reason
    QList<int> failingAtStart;   // the steps of the next start that fail
    QString putBack;             // by the next start, after its first line
    QMap<QString, QByteArray> after;  // the files after the next start but "admin.dah"
  };
  const Case cases[] = {
      {{{".stats.dah.deleting", lastSeason}},
       {3, 4},
       "Nothing was removed.\n" + comeBack + "\"stats.dah\" as \".stats.dah.deleting2\".\n" + oldStayHidden +
           newerTakesIt + ".",
       {},
       "Back under their own names:\n\"stats.dah\".\nLeft under hidden names:\n" + newerTakesIt + ".",
       {{".stats.dah.deleting", lastSeason}, {"stats.dah", thisSeason}}},
      // The first number is free: this delete's copy takes one above the
      // earlier copy's all the same.
      {{{".stats.dah.deleting2", lastSeason}},
       {3, 4},
       "Nothing was removed.\n" + comeBack + "\"stats.dah\" as \".stats.dah.deleting3\".\n" + oldStayHidden +
           "\"stats.dah\" as \".stats.dah.deleting2\" (a newer copy takes its name).",
       {},
       "Back under their own names:\n\"stats.dah\".\nLeft under hidden names:\n\"stats.dah\" as "
       "\".stats.dah.deleting2\" (a newer copy takes its name).",
       {{".stats.dah.deleting2", lastSeason}, {"stats.dah", thisSeason}}},
      // The start's move of the newer copy fails: both stay hidden, the
      // older never takes the name of the newer, and what is said of the
      // older is that the newer could not take the name either, and why.
      {{{".stats.dah.deleting", lastSeason}},
       {3, 4},
       "Nothing was removed.\n" + comeBack + "\"stats.dah\" as \".stats.dah.deleting2\".\n" + oldStayHidden +
           newerTakesIt + ".",
       {1},
       QString("Left under hidden names:\n\"stats.dah\" as \".stats.dah.deleting\" (a newer copy was to take its "
               "name but could not: ") +
           std::strerror(EIO) + "), \"stats.dah\" as \".stats.dah.deleting2\" (" + std::strerror(EIO) + ").",
       {{".stats.dah.deleting", lastSeason}, {".stats.dah.deleting2", thisSeason}}},
      // Every file of the team back; of the earlier copies, the one whose
      // name is free comes back at the next start, the other stays hidden.
      {{{".schedule.dah.deleting", olderSchedule}, {".stats.dah.deleting", lastSeason}},
       {3},
       "The team is as it was.\n" + oldComeBack + "\"schedule.dah\" as \".schedule.dah.deleting\".\n" + oldStayHidden +
           "\"stats.dah\" as \".stats.dah.deleting\" (another file has its name).",
       {},
       "Back under their own names:\n\"schedule.dah\".\nLeft under hidden names:\n\"stats.dah\" as "
       "\".stats.dah.deleting\" (another file has its name).",
       {{".stats.dah.deleting", lastSeason}, {"schedule.dah", olderSchedule}, {"stats.dah", thisSeason}}},
  };
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.putBack.toStdString());
    makeBearsWithEarlierCopies(d, c.earlier);
    const QByteArray admin = readFileBytes(folder + "/admin.dah");
    deleteBearsFailing(d, c.failingSteps, bearsNotDeleted(std::strerror(EIO), c.told));
    EXPECT_EQ(entries(d), (QStringList{"Bears", "Lions"}));

    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, hiddenFilesIn(folder) + c.putBack);
    data::failWriteSteps(c.failingAtStart);
    shell::tellPutBack(shell::tidyDataFolder());
    data::failWriteStep(0);
    QMap<QString, QByteArray> expected = c.after;
    expected["admin.dah"] = admin;
    EXPECT_EQ(filesOf(folder), expected);
    QDir(folder).removeRecursively();
  }
}

// When the removals have begun and one fails, what was removed may be only
// the copies an earlier delete had left under hidden names: the team is then
// not deleted in part (every file of it is there), and the message names
// those copies by the files they were, as old copies. Only a file of the
// team removed makes the team deleted in part.
TEST_F(TeamsDialogTest, OldCopiesRemovedAreNamedAsSuchAndNeverMakeTheTeamDeletedInPart) {
  const QString folder = root() + "/Bears";
  const QString removedOnly = "Only old copies that an earlier delete had kept under hidden names were removed:\n";
  const QString oldStats = "\"stats.dah\" as \".stats.dah.deleting\"";
  struct Case {
    QStringList earlier;  // what an earlier delete left hidden
    // Step 1 renames the folder aside; 2 and 3 move "stats.dah" and
    // "admin.dah" aside (to ".stats.dah.deleting2" and ".admin.dah.deleting");
    // the earlier copies are removed next, by name, then "stats.dah" and
    // "admin.dah"; the put-backs follow a failing removal.
    QList<int> failingSteps;
    bool inPart;   // "was deleted only in part", else "was not deleted"
    QString told;  // after the system's reason
    QStringList after;  // the files left, hidden ones too
  };
  const Case cases[] = {
      {{".stats.dah.deleting"}, {5}, false, "The team is as it was.\n" + removedOnly + oldStats + ".",
       {"admin.dah", "stats.dah"}},
      {{".schedule.dah.deleting", ".stats.dah.deleting"},
       {5},
       false,
       "The team is as it was.\n" + removedOnly +
           "\"schedule.dah\" as \".schedule.dah.deleting\".\nOld copies that an earlier delete had kept under hidden "
           "names stay so; the next start does not put them back:\n" + oldStats + " (another file has its name).",
       {".stats.dah.deleting", "admin.dah", "stats.dah"}},
      {{".stats.dah.deleting"},
       {5, 6},
       false,
       removedOnly + oldStats +
           ".\nKept under hidden names until the next start puts them back:\n\"stats.dah\" as "
           "\".stats.dah.deleting2\".",
       {".stats.dah.deleting2", "admin.dah"}},
      {{".stats.dah.deleting"},
       {6},
       true,
       "Removed: \"stats.dah\".\nLeft: \"admin.dah\".\nOld copies that an earlier delete had kept under hidden names "
       "were removed too:\n" + oldStats + ".",
       {"admin.dah"}},
  };
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told.toStdString());
    QMap<QString, QByteArray> earlier;
    for (const QString& copy : c.earlier) earlier[copy] = "an old copy";
    makeBearsWithEarlierCopies(d, earlier);
    const QMap<QString, QByteArray> before = filesOf(folder);
    deleteBearsFailing(d, c.failingSteps,
                       "The team Bears " + QString(c.inPart ? "was deleted only in part" : "was not deleted") +
                           ": its folder " + folder + " could not be removed:\n" + std::strerror(EIO) + "\n\n" +
                           c.told);
    QMap<QString, QByteArray> expected;
    for (const QString& f : c.after)
      expected[f] = f == ".stats.dah.deleting2" ? QByteArray(kThisSeason) : before.value(f);
    EXPECT_EQ(filesOf(folder), expected);
    QDir(folder).removeRecursively();
  }
}

// A shared team folder (mode 1777) whose "admin.dah" belongs to another user:
// the coach may remove the other data files but not that one, so none goes,
// and the coach is told the team is as it was, which is true. (Run as an
// ordinary user; giving the file to another user needs root.)
TEST_F(TeamsDialogTest, ADataFileThatWillNotGoKeepsEveryOther) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving admin.dah to another user needs root";
  makeTeam("Lions", {});
  makeTeam("Bears", bearsWithAdams());
  writeFileBytes(root() + "/Bears/ 1.dah", QByteArray(3447, 0));
  const QMap<QString, QByteArray> before = filesOf(root() + "/Bears");
  filefrm* d = openDialog(3);
  select(d, "Bears");
  testing_support::handToOrdinaryUser(root());
  const QByteArray bearsPath = QFile::encodeName(root() + "/Bears");
  ASSERT_EQ(::chown(bearsPath.constData(), 0, 0), 0);
  ASSERT_EQ(::chmod(bearsPath.constData(), 01777), 0);
  ASSERT_EQ(::chown((bearsPath + "/admin.dah").constData(), 0, 0), 0);
  const QString told = bearsNotDeleted(std::strerror(EPERM));
  const std::optional<QString> seen = deleteBearsAsOrdinaryUser(d, told);
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, "Are you sure you want to delete  Bears|" + told + "#Bears,Lions#");
  EXPECT_EQ(filesOf(root() + "/Bears"), before);
  EXPECT_EQ(everythingIn(root()), (QStringList{"Bears", "Lions"}));
}

// A link put in the team folder's place while the delete question waits is
// left as it is, under its name, and the folder it points to untouched; the
// coach is told why nothing was deleted. Nothing is hidden, now or after the
// next start.
TEST_F(TeamsDialogTest, ALinkPutInTheTeamsPlaceWhileTheQuestionWaitsIsLeftAsItIs) {
  makeTeam("Lions", {});
  TeamFiles bears;
  bears.players = {{"Adams", "", "12", 1}};
  makeTeam("Bears", bears);
  QTemporaryDir elsewhere;
  const QString moved = elsewhere.path() + "/Bears";
  filefrm* d = openDialog(3);
  select(d, "Bears");
  ScriptedPrompts prompts;
  prompts.whileOpen = [&] {
    if (QFileInfo::exists(moved)) return;
    ASSERT_TRUE(QDir().rename(root() + "/Bears", moved));
    ASSERT_TRUE(QFile::link(moved, root() + "/Bears"));
  };
  prompts.answer(Answer::Ok, "Are you sure you want to delete  Bears")
      .answer(Answer::Ok, bearsNotDeleted("It is a link to another place, not a folder."));
  const QMap<QString, QByteArray> before = filesOf(root() + "/Bears");
  d->Command3_Click();
  EXPECT_EQ(filesOf(moved), before);
  EXPECT_EQ(QFileInfo(root() + "/Bears").symLinkTarget(), moved);
  EXPECT_EQ(everythingIn(root()), (QStringList{"Bears", "Lions"}));
  shell::tidyDataFolder();
  EXPECT_EQ(everythingIn(root()), (QStringList{"Bears", "Lions"}));
  EXPECT_EQ(filesOf(moved), before);
}

// The rest of a delete never goes through a link: a link that stands under
// the delete's hidden name when it comes to remove the files (put there in
// the moment after the folder was renamed aside) is left as it is and takes
// the team's visible name again; the folder it points to is untouched.
TEST_F(TeamsDialogTest, TheRestOfADeleteNeverFollowsALink) {
  QTemporaryDir elsewhere;
  writeFileBytes(elsewhere.path() + "/admin.dah", QByteArray(810, 'a'));
  writeFileBytes(elsewhere.path() + "/stats.dah", QByteArray(4142, 's'));
  writeFileBytes(elsewhere.path() + "/notes.txt", "the coach's notes");
  const QMap<QString, QByteArray> before = filesOf(elsewhere.path());
  ASSERT_TRUE(QFile::link(elsewhere.path(), root() + "/.Bears.deleting"));
  const shell::TeamDelete end = shell::finishTeamDelete(root() + "/.Bears.deleting", "Bears");
  EXPECT_FALSE(end.deleted);
  EXPECT_EQ(end.reason, "It is a link to another place, not a folder.");
  EXPECT_TRUE(end.asItWas);
  EXPECT_EQ(end.hiddenAt, "");
  EXPECT_EQ(filesOf(elsewhere.path()), before);
  EXPECT_EQ(everythingIn(root()), QStringList{"Bears"});
  EXPECT_EQ(QFileInfo(root() + "/Bears").symLinkTarget(), elsewhere.path());
}

// A team folder the program may rename but not write into: no data file can
// be removed, so the folder takes its name back, the team stays listed and
// whole, and the coach is told why. Nothing stays hidden. (Run as an ordinary
// user: file modes do not stop root.)
TEST_F(TeamsDialogTest, ADeleteThatCannotRemoveTheFilesKeepsTheTeamAndSaysWhy) {
  makeTeam("Lions", {});
  TeamFiles bears;
  bears.players = {{"Adams", "", "12", 1}};
  bears.games = {{1}};
  makeTeam("Bears", bears);
  openTeamDirectly("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", root() + "/Teams.ini");
  const QByteArray teamsIni = readFileBytes(root() + "/Teams.ini");
  const QMap<QString, QByteArray> before = filesOf(root() + "/Bears");
  filefrm* d = openDialog(3);
  select(d, "Bears");
  testing_support::handToOrdinaryUser(root());
  ASSERT_EQ(::chmod(QFile::encodeName(root() + "/Bears").constData(), 0555), 0);
  const QString told = bearsNotDeleted(std::strerror(EACCES));
  const std::optional<QString> seen = deleteBearsAsOrdinaryUser(d, told);
  ::chmod(QFile::encodeName(root() + "/Bears").constData(), 0755);
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, "Are you sure you want to delete  Bears|" + told + "#Bears,Lions#" + root() + "/Lions/");
  EXPECT_EQ(filesOf(root() + "/Bears"), before);
  EXPECT_EQ(everythingIn(root()), (QStringList{"Bears", "Lions", "Teams.ini"}));
  EXPECT_EQ(readFileBytes(root() + "/Teams.ini"), teamsIni);
}

// "Teams.ini" that is there but cannot be read is never written (a file made
// from no lines would hold the new key alone): Select says so and leaves it
// byte for byte as it was.
TEST_F(TeamsDialogTest, ApplyWhenTeamsIniCannotBeReadLeavesItAsItWas) {
  makeTeam("Lions", {});
  makeTeam("Bears", {});
  data::WriteIni("TEAMS", "TEAMNAME", "\\Bears\\", root() + "/Teams.ini");
  data::WriteIni("LOCO", "LASE", "/media/stick/", root() + "/Teams.ini");
  const QByteArray before = readFileBytes(root() + "/Teams.ini");
  filefrm* d = openDialog(1);
  select(d, "Lions");
  testing_support::handToOrdinaryUser(root());
  ASSERT_EQ(::chmod(QFile::encodeName(root() + "/Teams.ini").constData(), 0200), 0);
  const QString told = "The settings file " + root() + "/Teams.ini could not be written:\n" + std::strerror(EACCES) +
                       "\n\nIt is left as it was. Lions is open now; the next start opens the team the file still "
                       "names.";
  const std::optional<QString> seen = testing_support::runAsOrdinaryUser([&] {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, told);
    d->Command4->click();
    return prompts.texts().join("|") + "#" + shared().TeamPath;
  });
  ::chmod(QFile::encodeName(root() + "/Teams.ini").constData(), 0644);
  ASSERT_TRUE(seen);
  EXPECT_EQ(*seen, told + "#" + root() + "/Lions/");
  EXPECT_EQ(readFileBytes(root() + "/Teams.ini"), before);
}

// Tab goes in reading order: the list, then the row below it, and back with
// Shift+Tab.
TEST_F(TeamsDialogTest, TabGoesFromTheListToTheRowBelowIt) {
  makeTeam("Lions", {});
  const struct {
    qint16 mode;
    QStringList order;
  } cases[] = {{1, {"filelist", "Command4"}}, {2, {"filelist", "Text1", "Command1"}}, {3, {"filelist", "Command3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    filefrm* d = openDialog(c.mode);
    EXPECT_EQ(testing_support::tabWalk(d->filelist, c.order.size() - 1), c.order);
    QStringList backwards = c.order;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(testing_support::tabWalk(d->findChild<QWidget*>(backwards.front()), c.order.size() - 1, true),
              backwards);
  }
}

TEST_F(TeamsDialogTest, ClosesWhenAnotherChildWindowBecomesActive) {
  makeTeam("Lions", {});
  filefrm* d = openDialog(1);
  QPointer<filefrm> guard(d);
  StandInManager::open("frmSchedule");
  settle();
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(filefrm::instance(), nullptr);
}

TEST_F(TeamsDialogTest, CloseBoxClosesTheDialog) {
  filefrm* d = openDialog(1);  // no team yet: add mode
  QPointer<filefrm> guard(d);
  auto* sub = qobject_cast<QMdiSubWindow*>(d->parentWidget());
  ASSERT_TRUE(sub);
  EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // The close box where the child-window frame draws it.
  QStyleOptionTitleBar opt;
  opt.initFrom(sub);
  opt.subControls = QStyle::SC_All;
  opt.titleBarFlags = sub->windowFlags();
  opt.titleBarState = sub->windowState();
  const int border = sub->style()->styleHint(QStyle::SH_TitleBar_NoBorder, &opt, sub) ? 0 : 4;
  const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub) + (border ? 4 : 0) - border;
  opt.rect = QRect(border, border, sub->width() - 2 * border, height);
  const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, sub);
  ASSERT_FALSE(box.isEmpty());
  shared().NeedTeamSelect = 0;
  QTest::mouseMove(sub, box.center());
  QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
  settle();
  EXPECT_TRUE(guard.isNull());
  EXPECT_EQ(shared().NeedTeamSelect, 1);  // closed with an empty list
}

TEST_F(TeamsDialogTest, OpenDialogOfAnotherModeIsOpenedAfresh) {
  makeTeam("Lions", {});
  filefrm* d = openDialog(3);
  EXPECT_EQ(openDialog(3), d);
  filefrm* again = openDialog(1);
  EXPECT_NE(again, nullptr);
  EXPECT_EQ(filefrm::instance(), again);
  EXPECT_EQ(again->Label1->text(), "Select Team then Click Apply");
}

// A team file that cannot be read stops Apply with a message; the dialog
// stays, the team open before stays open, and no file is written.
TEST_F(TeamsDialogTest, ApplyOfATeamThatCannotBeReadChangesNothing) {
  TeamFiles bears;
  bears.teamName = "Bears";
  bears.players = {{"Brown", "", "4", 1}};
  makeTeam("Bears", bears);
  TeamFiles lions;
  lions.players = {{"Adams", "", "12", 1}, {"Cole", "", "3", 2}};
  makeTeam("Lions", lions);
  openTeamDirectly("Bears");
  const QByteArray lionsAdmin = readFileBytes(root() + "/Lions/admin.dah");
  const QByteArray lionsRoster = readFileBytes(root() + "/Lions/teammem.dah");
  filefrm* d = openDialog(1);
  select(d, "Lions");
  data::setReadFault([](const QString& path) {
    return path.endsWith("/Lions/teammem.dah") ? QStringLiteral("Permission denied") : QString();
  });
  {
    ScriptedPrompts prompts;
    d->Command4->click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              "The team Lions cannot be opened: its file teammem.dah could not be read (Permission denied). "
              "Nothing has been changed.");
    EXPECT_EQ(prompts.shown[0].icon, Icon::Critical);
  }
  data::setReadFault(nullptr);
  EXPECT_EQ(filefrm::instance(), d);
  EXPECT_EQ(shared().TeamPath, root() + "/Bears/");
  EXPECT_EQ(shared().PlayerCount, 1);
  EXPECT_EQ(shared().PlayerRecs[1].LastName.text(), "Brown");
  EXPECT_EQ(storedKey(), "\\Bears\\");
  EXPECT_EQ(readFileBytes(root() + "/Lions/admin.dah"), lionsAdmin);
  EXPECT_EQ(readFileBytes(root() + "/Lions/teammem.dah"), lionsRoster);
  EXPECT_EQ(shell::findWindow("frmTeam"), nullptr);
}

}  // namespace
