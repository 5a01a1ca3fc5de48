// Start-up: the loader, the legacy move, the main window at 3000 ms, and the
// single-instance lock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

#include "data/filecopy.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "largeteam.h"
#include "platform/paths.h"
#include "platform/singleinstance.h"
#include "shell/filefrm.h"
#include "shell/app.h"
#include "shell/form2.h"
#include "shell/shellfixture.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamopen.h"
#include "schedule/frmschedule.h"
#include "team/frmteam.h"
#include "support/scriptedprompts.h"

using namespace shell_testing;
using shell::shared;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

const QString kTitle = QStringLiteral("Basketball Brellix Version 4.15 ");

class StartupTest : public ShellTest {
 protected:
  void TearDown() override {
    if (splash) splash->close();
    ShellTest::TearDown();
  }
  shell::Form2* makeSplash() {
    splash = new shell::Form2;
    return splash;
  }
  void setTeamKey(const QString& key) {
    data::WriteIni("TEAMS", "TEAMNAME", key, root() + "/Teams.ini");
  }
  // A legacy data set in the working folder: a non-empty "admin.dah" naming
  // `teamName`, a roster, a schedule and a lineup file " 3.dah".
  void makeLegacySet(const QString& teamName) {
    TeamFiles t;
    t.teamName = teamName;
    t.players = {{"Adams", "", "12", 1}};
    t.games = {{3}};
    writeTeam(working(), t);
    writeFileBytes(working() + "/ 3.dah", QByteArray(3447, 'L'));
    writeFileBytes(working() + "/notes.txt", "keep");
  }
  QStringList workingFiles() const { return QDir(working()).entryList(QDir::Files, QDir::Name); }

  QPointer<shell::Form2> splash;
};

TEST_F(StartupTest, NewUserGetsReportsFolderSettingAndNoTeam) {
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), QDir::toNativeSeparators(root() + "/Reports/"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/Reports"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/Teams.ini"));
  EXPECT_EQ(shared().NeedTeamSelect, 1);
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_TRUE(shared().CalendarDate.isValid());
  EXPECT_EQ(shell::MDIForm1::instance(), nullptr);  // made at 3000 ms

  // At 3000 ms the main window shows with the Teams dialog in add mode.
  splash->Timer1();
  settle();
  EXPECT_TRUE(splash.isNull());
  main = shell::MDIForm1::instance();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(main->caption(), "Basketball Brellix Version 4.12");
  shell::filefrm* dialog = shell::filefrm::instance();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Label1->text(), "NOTE: Type in Team Name then click 'Add' to get started");
  EXPECT_TRUE(main->mnuteam->isChecked());
  EXPECT_EQ(shared().HelpContextId, 405);
}

// The splash's two steps (the loader at 400 ms, the main window at 3000 ms)
// wait for the test to take them.
TEST_F(StartupTest, SplashStepsRunOnlyWhenTaken) {
  makeSplash()->show();
  splash->startTimers();
  settle();
  EXPECT_FALSE(QFileInfo::exists(root() + "/Teams.ini"));
  EXPECT_EQ(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), data::kIniMissing);
  EXPECT_EQ(shell::MDIForm1::instance(), nullptr);
  splash->LoadStartupTeam();
  EXPECT_NE(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), data::kIniMissing);
  splash->Timer1();
  settle();
  EXPECT_TRUE(splash.isNull());
  main = shell::MDIForm1::instance();
  EXPECT_TRUE(main);
}

// Start-up stores the default reports folder on its own, behind the splash: a
// settings file that cannot be written then (a full or read-only disk) is
// passed over without a message, and the stored team opens all the same.
TEST_F(StartupTest, ASettingsFileThatCannotBeWrittenIsPassedOverQuietly) {
  TeamFiles t;
  t.teamName = "Lions";
  makeTeam("Lions", t);
  setTeamKey("\\Lions\\");
  testing_support::ScriptedPrompts prompts;
  data::failWriteStep(1);
  makeSplash()->LoadStartupTeam();
  data::failWriteStep(0);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_FALSE(QFileInfo::exists(settings() + "/kelvosta.ini"));
  EXPECT_EQ(shared().TeamPath, root() + "/Lions/");
}

TEST_F(StartupTest, ExistingReportsFolderSettingIsKept) {
  data::WriteIni("dELTA", "ddir", "/somewhere/else/", "kelvosta.ini");
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), "/somewhere/else/");
}

TEST_F(StartupTest, StoredTeamOpensBehindTheSplash) {
  TeamFiles t;
  t.teamName = "Lions";
  t.players = {{"Adams", "December 13, 2000", "10", 1}, {"Baker", "", "13", 2}};
  t.games = {{1, 1}, {2, 2}};
  t.statsRecords = 1;
  t.fieldRecords = 1;
  t.lastPlayerId = 2;
  makeTeam("Lions", t);
  setTeamKey("\\Lions\\");

  makeSplash()->LoadStartupTeam();
  const auto& s = shared();
  EXPECT_EQ(s.TeamPath, root() + "/Lions/");
  EXPECT_EQ(s.NeedTeamSelect, 0);
  EXPECT_EQ(s.PlayerCount, 2);
  EXPECT_EQ(s.ScheduleCount, 2);
  EXPECT_EQ(s.StatsCount, 1);
  EXPECT_EQ(s.FieldCount, 1);
  EXPECT_EQ(s.LastGameId, 2);
  EXPECT_EQ(s.LastPlayerId, 2);
  EXPECT_EQ(s.TeamName, "Lions");
  EXPECT_EQ(s.PlayerRecs[1].Age.raw().toInt(),
            shell::ComputeAge(QDate(2000, 12, 13), QDate::currentDate()));
  EXPECT_EQ(s.ActiveReport, 1);

  main = shell::MDIForm1::instance();
  ASSERT_TRUE(main);
  EXPECT_FALSE(main->isVisible());  // hidden until 3000 ms
  EXPECT_EQ(main->caption(), kTitle + "\\Lions\\");
  EXPECT_TRUE(shell::findWindow("frmTeam"));
  EXPECT_EQ(shell::filefrm::instance(), nullptr);
  EXPECT_TRUE(main->mnuteam->isChecked());

  splash->Timer1();
  settle();
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(shell::filefrm::instance(), nullptr);
}

// The team open at exit opens again at the next start by its whole name, never
// another team whose name is the first part of it (the key of a name of 131
// characters cut to 127 would name the team of its first 126).
TEST_F(StartupTest, ATeamOfALongNameOpensAgainNotItsNamesake) {
  const QString prefix = QString(120, 'L') + "Lions ";
  ASSERT_EQ(prefix.size(), 126);
  const QString name = prefix + "Gold";
  for (const QString& team : {prefix, name}) {
    TeamFiles t;
    t.teamName = team.left(50);
    t.players = {{team == name ? "Gold" : "Plain", "", "1", 1}};
    makeTeam(team, t);
  }
  ASSERT_TRUE(shell::OpenTeamFolder(name, true));
  shell::resetShared();
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(shared().TeamPath, root() + "/" + name + "/");
  EXPECT_EQ(shared().PlayerRecs[1].LastName.text(), "Gold");
}

TEST_F(StartupTest, KeyThatNamesNoTeamFolderOpensNoTeam) {
  makeTeam("Lions", {});
  QDir(root()).mkpath("NoAdmin");
  QDir(working()).mkpath("Outside");
  writeFileBytes(working() + "/Outside/admin.dah", "");
  for (const QString& key : {QString("\\Gone\\"), QString("\\..\\"), QString("\\.\\"), QString("\\Lions\\x\\"),
                             QString("\\NoAdmin\\"), QString("\\..\\work\\Outside\\"), QString("   "),
                             QString("\\\\")}) {
    shell::resetShared();
    setTeamKey(key);
    shell::Form2 splash2;
    splash2.LoadStartupTeam();
    EXPECT_EQ(shared().NeedTeamSelect, 1) << key.toStdString();
    EXPECT_TRUE(shared().TeamPath.isEmpty()) << key.toStdString();
    EXPECT_EQ(shell::MDIForm1::instance(), nullptr);
  }
  EXPECT_FALSE(QFileInfo::exists(root() + "/Gone"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/NoAdmin/schedule.dah"));
  EXPECT_FALSE(QFileInfo::exists(working() + "/Outside/schedule.dah"));
  // The stored value is kept.
  EXPECT_EQ(data::ReadIni(root() + "/Teams.ini", "TEAMS", "TEAMNAME"), "\\\\");
}

TEST_F(StartupTest, LegacyDataSetMovesIntoATeamFolder) {
  makeLegacySet("  Lions  ");
  const QByteArray roster = readFileBytes(working() + "/teammem.dah");
  makeSplash()->LoadStartupTeam();
  const QString lions = root() + "/Lions/";
  for (const char* f : {"admin.dah", "teammem.dah", "schedule.dah", " 3.dah"}) {
    EXPECT_TRUE(QFileInfo::exists(lions + f)) << f;
    EXPECT_FALSE(QFileInfo::exists(working() + "/" + f)) << f;
  }
  EXPECT_EQ(readFileBytes(lions + "teammem.dah"), roster);
  EXPECT_EQ(readFileBytes(lions + " 3.dah"), QByteArray(3447, 'L'));
  EXPECT_EQ(workingFiles(), QStringList{"notes.txt"});
  // The move opens nothing and forgets the legacy record.
  EXPECT_EQ(shared().NeedTeamSelect, 1);
  EXPECT_EQ(shared().AdminIndex, 0);
  EXPECT_EQ(shared().TeamAdmin, data::TeamAdminRecord());
  EXPECT_FALSE(QFileInfo::exists(root() + "/Teams.ini"));
}

TEST_F(StartupTest, LegacyTeamNamedInTeamsIniOpensAtOnce) {
  makeLegacySet("Lions");
  setTeamKey("\\Lions\\");
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(shared().TeamPath, root() + "/Lions/");
  EXPECT_EQ(shared().PlayerCount, 1);
  EXPECT_EQ(shared().TeamName, "Lions");
}

TEST_F(StartupTest, EmptyLegacyAdminFileIsRemovedAndNothingElseChanges) {
  writeFileBytes(working() + "/admin.dah", "");
  writeFileBytes(working() + "/teammem.dah", QByteArray(708, 'x'));
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(workingFiles(), QStringList{"teammem.dah"});
  EXPECT_EQ(QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(StartupTest, LegacyNameIsMadeOneSafeFolderName) {
  struct Case {
    QString stored;
    QString folder;  // "" : cannot be made safe, the files stay
  };
  // A name beginning with "." would make a hidden folder, never listed: the
  // dots go.
  for (const Case& c : {Case{"../Lions", "-Lions"}, Case{".Hawks", "Hawks"}, Case{"Red/Blue\\Green", "Red-Blue-Green"},
                        Case{QString("Li") + QChar(9) + "ons", "Lions"}, Case{"..", ""}, Case{" . ", ""},
                        Case{QString(3, QChar(1)), ""}, Case{":Lions", ":Lions"}}) {
    SCOPED_TRACE(c.stored.toStdString());
    shell::resetShared();
    for (const QString& f : QDir(working()).entryList(QDir::Files)) QFile::remove(working() + "/" + f);
    makeLegacySet(c.stored);
    shell::Form2 splash2;
    splash2.LoadStartupTeam();
    if (c.folder.isEmpty()) {
      EXPECT_TRUE(QFileInfo::exists(working() + "/admin.dah"));
      EXPECT_TRUE(QFileInfo::exists(working() + "/teammem.dah"));
    } else {
      EXPECT_TRUE(QFileInfo::exists(root() + "/" + c.folder + "/admin.dah"));
      EXPECT_FALSE(QFileInfo::exists(working() + "/admin.dah"));
    }
  }
  // Nothing was made outside the data root or above it.
  EXPECT_FALSE(QFileInfo::exists(root() + "/../Lions"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/Red"));
  EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/:Lions"));
  EXPECT_FALSE(QFileInfo::exists(working() + "/:Lions"));
}

TEST_F(StartupTest, LegacyFileWhoseCopyFailsStaysInTheWorkingFolder) {
  makeLegacySet("Lions");
  // A folder in the way of one target file makes its copy fail.
  QDir(root()).mkpath("Lions/teammem.dah");
  makeSplash()->LoadStartupTeam();
  EXPECT_TRUE(QFileInfo::exists(working() + "/teammem.dah"));
  EXPECT_FALSE(QFileInfo::exists(working() + "/admin.dah"));
  EXPECT_TRUE(QFileInfo::exists(root() + "/Lions/admin.dah"));
}

TEST_F(StartupTest, TeamFolderAsWorkingFolderIsNoLegacySet) {
  TeamFiles t;
  t.teamName = "Bears";  // names another folder: the team still stays where it is
  t.players = {{"Adams", "", "12", 1}};
  const QString lions = makeTeam("Lions", t);
  const QByteArray admin = readFileBytes(lions + "admin.dah");
  platform::setWorkingFolder(root() + "/Lions");
  makeSplash()->LoadStartupTeam();
  EXPECT_EQ(readFileBytes(lions + "admin.dah"), admin);
  EXPECT_TRUE(QFileInfo::exists(lions + "teammem.dah"));
  EXPECT_FALSE(QFileInfo::exists(root() + "/Bears"));

  // A new team (empty "admin.dah") keeps its file too.
  makeTeamFolder("Fresh");
  platform::setWorkingFolder(root() + "/Fresh");
  shell::Form2 splash2;
  splash2.LoadStartupTeam();
  EXPECT_TRUE(QFileInfo::exists(root() + "/Fresh/admin.dah"));

  // So does the data root itself.
  writeFileBytes(root() + "/admin.dah", "");
  platform::setWorkingFolder(root());
  shell::Form2 splash3;
  splash3.LoadStartupTeam();
  EXPECT_TRUE(QFileInfo::exists(root() + "/admin.dah"));
}

TEST(MoveFileReplacing, NeverCopiesAFileOntoItself) {
  QTemporaryDir dir;
  const QString a = dir.path() + "/a.dah";
  writeFileBytes(a, "data");
  QFile::link(a, dir.path() + "/link.dah");
  EXPECT_FALSE(shell::moveFileReplacing(a, a));
  EXPECT_FALSE(shell::moveFileReplacing(a, dir.path() + "/link.dah"));
  EXPECT_EQ(readFileBytes(a), "data");
  writeFileBytes(dir.path() + "/b.dah", "old");
  EXPECT_TRUE(shell::moveFileReplacing(a, dir.path() + "/b.dah"));
  EXPECT_EQ(readFileBytes(dir.path() + "/b.dah"), "data");
  EXPECT_FALSE(QFileInfo::exists(a));
}

TEST(SingleInstance, SecondCopyCannotTakeTheLock) {
  QTemporaryDir dir;
  auto first = std::make_unique<platform::SingleInstance>(dir.path());
  EXPECT_TRUE(first->isFirst());
  {
    platform::SingleInstance second(dir.path());
    EXPECT_FALSE(second.isFirst());
  }
  EXPECT_TRUE(first->isFirst());  // the first is not affected
  first.reset();
  platform::SingleInstance third(dir.path());
  EXPECT_TRUE(third.isFirst());
}

TEST_F(StartupTest, SecondCopyEndsAtOnceWithoutAWindowOrAMessage) {
  makeTeam("Lions", {});
  setTeamKey("\\Lions\\");
  platform::SingleInstance first(root());  // the copy that runs
  ASSERT_TRUE(first.isFirst());
  testing_support::ScriptedPrompts prompts;  // no message may come
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  ASSERT_TRUE(app);
  EXPECT_EQ(shell::runProgram(*app), 0);  // returns at once, without running the event loop
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  EXPECT_EQ(shell::MDIForm1::instance(), nullptr);
  EXPECT_TRUE(shared().TeamPath.isEmpty());  // nothing was opened
  EXPECT_TRUE(first.isFirst());               // the running copy keeps its lock
}

TEST(Splash, IsABorderlessCentredWindowOfItsSize) {
  shell::Form2 splash;
  EXPECT_EQ(splash.size(), QSize(444, 237));
  EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash.Image1->size(), QSize(444, 237));
}

// A team whose "admin.dah" is empty takes its own folder's name, whatever the
// Teams dialog showed last.
TEST_F(StartupTest, TeamWithoutANameTakesItsOwnFolderName) {
  makeTeam("Bears", {});
  TeamFiles lions;
  lions.teamName = "Lions";
  makeTeam("Lions", lions);
  setTeamKey("\\Bears\\");
  makeSplash()->LoadStartupTeam();
  main = shell::MDIForm1::instance();
  ASSERT_TRUE(main);
  const QString bearsAdmin = root() + "/Bears/admin.dah";
  EXPECT_EQ(data::readFirstRecord<data::TeamAdminRecord>(bearsAdmin).TeamName.text(), "Bears");

  // The coach empties the name and the record is stored blank; then he
  // clicks Lions in Teams > Select, closes the dialog and goes back to the
  // Team Manager: Bears is still open and takes "Bears" again.
  auto* manager = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
  ASSERT_TRUE(manager);
  manager->Textteamname->clear();
  manager->Command5_Click();
  EXPECT_EQ(data::readFirstRecord<data::TeamAdminRecord>(bearsAdmin).TeamName.text(), "");
  shared().ChangesMade = 0;
  main->mnuts_Click();
  main->Timer2();
  shell::filefrm* d = shell::filefrm::instance();
  ASSERT_TRUE(d);
  const QList<QListWidgetItem*> entry = d->filelist->findItems("Lions", Qt::MatchExactly);
  ASSERT_EQ(entry.size(), 1);
  d->filelist->setCurrentItem(entry[0]);
  EXPECT_EQ(shared().SelectedTeamName, "Lions");
  shell::closeWindow(d);
  main->mnuteam_Click();
  EXPECT_EQ(data::readFirstRecord<data::TeamAdminRecord>(bearsAdmin).TeamName.text(), "Bears");
  EXPECT_EQ(data::readFirstRecord<data::TeamAdminRecord>(root() + "/Lions/admin.dah").TeamName.text(), "Lions");
  EXPECT_EQ(shared().TeamName, "Bears");
}

// A team file that cannot be read stops the open: the user is told which
// file and why, no team is open, and no file of the team is written.
TEST_F(StartupTest, UnreadableTeamFileOpensNoTeamAndChangesNothing) {
  TeamFiles t;
  t.players = {{"Adams", "", "12", 1}};  // and an empty admin.dah
  makeTeam("Lions", t);
  QFile::remove(root() + "/Lions/fields.dah");
  setTeamKey("\\Lions\\");
  const QByteArray roster = readFileBytes(root() + "/Lions/teammem.dah");
  data::setReadFault([](const QString& path) {
    return path.endsWith("/teammem.dah") ? QStringLiteral("Input/output error") : QString();
  });
  {
    testing_support::ScriptedPrompts prompts;
    makeSplash()->LoadStartupTeam();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              "The team Lions cannot be opened: its file teammem.dah could not be read (Input/output error). "
              "Nothing has been changed.");
    EXPECT_EQ(prompts.shown[0].title, "Brellix...Open Team");
  }
  data::setReadFault(nullptr);
  EXPECT_EQ(shared().NeedTeamSelect, 1);
  EXPECT_TRUE(shared().TeamPath.isEmpty());
  EXPECT_EQ(shared().PlayerCount, 0);
  EXPECT_EQ(shell::MDIForm1::instance(), nullptr);
  EXPECT_EQ(readFileBytes(root() + "/Lions/teammem.dah"), roster);
  EXPECT_EQ(readFileBytes(root() + "/Lions/admin.dah"), QByteArray());
  EXPECT_FALSE(QFileInfo::exists(root() + "/Lions/fields.dah"));
}

// The files of a folder by name; a folder in a file's place is told apart.
std::map<QString, QByteArray> folderContents(const QString& folder) {
  std::map<QString, QByteArray> out;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
    out[f.fileName()] = f.isDir() ? QByteArray("<folder>") : readFileBytes(f.filePath());
  return out;
}

// A message of the loader may wait as long as the coach takes to read it. The
// splash's own step (the main window at 3000 ms) comes while it waits: the
// splash stays until the loader has returned, then the main window shows and
// the program runs on, with the team's files as they were.
TEST_F(StartupTest, ALoaderMessageWaitsPastTheSplashTimer) {
  struct Case {
    const char* name;
    std::function<void(const QString& teamPath)> damage;
    QString message;   // the start of the message the loader shows
    bool teamOpens;
  } cases[] = {
      {"stats.dah is a folder",
       [](const QString& teamPath) {
         QFile::remove(teamPath + "stats.dah");
         QDir().mkpath(teamPath + "stats.dah");
       },
       "The team Lions cannot be opened: its file stats.dah could not be read (", false},
      {"a roster of 30 players",
       [](const QString& teamPath) {
         const QByteArray five = readFileBytes(teamPath + "teammem.dah");
         writeFileBytes(teamPath + "teammem.dah", five + five + five + five + five + five);
       },
       shell::rosterTooLongText(30), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A whole team of 5 players and 3 games with statistics and lineups.
    const QString lionsPath = root() + "/Lions/";
    QDir(lionsPath).removeRecursively();
    largeteam::Size size;
    size.players = 5;
    size.games = 3;
    size.practices = 0;
    size.fields = 2;
    ASSERT_TRUE(largeteam::writeFolder(lionsPath, largeteam::generate(3, size)));
    c.damage(lionsPath);
    TeamFiles bears;
    bears.teamName = "Bears";
    bears.players = {{"Adams", "", "12", 1}};
    makeTeam("Bears", bears);
    setTeamKey("\\Lions\\");
    const auto before = folderContents(lionsPath);

    bool splashWhileWaiting = false;
    bool mainWhileWaiting = true;
    bool quitsWhileWaiting = true;
    {
      testing_support::ScriptedPrompts prompts;
      prompts.whileOpen = [&] {
        // The coach reads on: the splash's 3000 ms step comes, and the event
        // loop turns.
        splash->Timer1();
        settle();
        splashWhileWaiting = splash && splash->isVisible();
        mainWhileWaiting = shell::MDIForm1::instance() && shell::MDIForm1::instance()->isVisible();
        // Closing the message, the only window Qt counts, must not end the
        // program.
        quitsWhileWaiting = QGuiApplication::quitOnLastWindowClosed();
      };
      makeSplash()->show();
      splash->startTimers();  // held: the test takes each step
      splash->LoadStartupTeam();
      ASSERT_EQ(prompts.shown.size(), 1u);
      EXPECT_TRUE(prompts.shown[0].text.startsWith(c.message)) << prompts.shown[0].text.toStdString();
    }
    EXPECT_TRUE(splashWhileWaiting);
    EXPECT_FALSE(mainWhileWaiting);
    EXPECT_FALSE(quitsWhileWaiting);
    // The loader has returned: the main window shows and the splash closes.
    settle();
    EXPECT_TRUE(splash.isNull());
    main = shell::MDIForm1::instance();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());  // closing the main window ends it
    EXPECT_EQ(folderContents(lionsPath), before);

    testing_support::ScriptedPrompts prompts;
    if (c.teamOpens) {
      // The Team Manager shows the first 25 players; the next screen opens.
      auto* team = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
      ASSERT_TRUE(team);
      EXPECT_EQ(shared().PlayerCount, 25);
      team->Timer1_Timer();
      main->mnuSchedule_Click();
      settle();
      EXPECT_TRUE(schedule::frmSchedule::instance());
    } else {
      // The Teams dialog opens another team.
      shell::filefrm* d = shell::filefrm::instance();
      ASSERT_TRUE(d);
      const QList<QListWidgetItem*> entry = d->filelist->findItems("Bears", Qt::MatchExactly);
      ASSERT_EQ(entry.size(), 1);
      d->filelist->setCurrentItem(entry[0]);
      QTest::mouseClick(d->Command4, Qt::LeftButton);
      settle();
      EXPECT_EQ(shared().TeamName, "Bears");
      EXPECT_TRUE(shell::findWindow("frmTeam"));
    }
    EXPECT_EQ(folderContents(lionsPath), before);

    // The next case starts the program afresh.
    shared().ChangesMade = 0;
    for (QWidget* w : shell::openWindows()) shell::closeWindow(w);
    if (main) main->close();
    settle();
    shell::resetShared();
  }
}

}  // namespace
