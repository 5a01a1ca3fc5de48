// What a kill leaves under the program's hidden temporary names: a restore
// killed part-way (a team folder half built in the data folder, copies beside
// the files of a team that exists) and a new game killed part-way (an
// orphaned lineup moved aside). The next start removes exactly those names,
// never a coach's other hidden files, and the team list is as it was.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "backup/backupfixture.h"
#include "backup/teamcopy.h"
#include "data/ini.h"
#include "data/leftovers.h"
#include "data/recordfile.h"
#include "schedule/schedulefiles.h"
#include "shell/filefrm.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"

using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

// Runs `work` in a child process that the system kills as soon as it writes a
// file past `bytes` bytes, as a kill or a power cut part-way through would.
// True when it was killed so.
bool killedPartWay(rlim_t bytes, const std::function<void()>& work) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &size);
    work();
    ::_exit(0);
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

class Leftovers : public backup_testing::BackupTest {
 protected:
  // Every entry of the data root and of each folder in it, hidden ones too,
  // as "folder/name".
  QStringList everything() const {
    QStringList out;
    for (const QString& name : entriesOf(root())) {
      out << name;
      if (QFileInfo(root() + "/" + name).isDir())
        for (const QString& inner : entriesOf(root() + "/" + name)) out << name + "/" + inner;
    }
    return out;
  }
  QString copying(const QString& name) const { return data::hiddenName(name, data::kCopyingSuffix); }
};

TEST_F(Leftovers, ARestoreKilledPartWayLeavesNothingHiddenAfterTheNextStart) {
  const QString lions = makeFullTeam("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
  // The backup on the stick: Bears (no team of that name here yet) and Lions.
  makeFullTeam("Bears");
  QDir().mkpath(stick());
  ASSERT_TRUE(QDir().rename(root() + "/Bears", stick() + "/Bears"));
  ASSERT_TRUE(QDir().mkpath(stick() + "/Lions"));
  for (const QString& name : QDir(lions).entryList({"*.dah"}, QDir::Files))
    ASSERT_TRUE(QFile::copy(lions + "/" + name, stick() + "/Lions/" + name));
  // Changed since: the lineup of game 1 and the statistics.
  writeFileBytes(stick() + "/Lions/ 1.dah", QByteArray(3447, '\1'));
  writeFileBytes(stick() + "/Lions/stats.dah", QByteArray(3 * 4142, '\1'));
  // A coach's own hidden files, and a hidden folder of that pattern the
  // program never makes (one with a folder inside).
  writeFileBytes(root() + "/.coach-notes", "mine");
  writeFileBytes(lions + "/.coach-notes", "mine");
  QDir().mkpath(root() + "/" + copying("Cubs") + "/inner");
  const QStringList before = everything();
  data::WriteIni("dELTA", "ddir", root() + "/Reports/", "kelvosta.ini");
  const QByteArray teamsIni = readFileBytes(shell::teamsIniFile());
  const QStringList teams = shell::teamFolderNames();

  // Killed while "stats.dah" is copied: the files copied before it are on
  // the disk under their temporary names.
  ASSERT_TRUE(killedPartWay(4000, [&] {
    backup::copyTeam("Bears", stick() + "/Bears", root() + "/Bears", backup::Take::RecordFiles);
  }));
  ASSERT_TRUE(killedPartWay(4000, [&] {
    backup::copyTeam("Lions", stick() + "/Lions", lions, backup::Take::RecordFiles);
  }));
  EXPECT_TRUE(QFileInfo(root() + "/" + copying("Bears") + "/admin.dah").isFile());
  EXPECT_TRUE(QFileInfo(lions + "/" + copying(" 1.dah")).isFile());
  EXPECT_TRUE(QFileInfo(lions + "/" + copying("stats.dah")).isFile());
  EXPECT_EQ(shell::teamFolderNames(), teams);  // never listed as a team
  // And the window's folder stored as it closed, and a page's folder: both
  // settings files written new beside the old ones when the kill came.
  const QStringList settingsBefore = entriesOf(settings());
  ASSERT_TRUE(killedPartWay(10, [] { data::WriteIni("LOCO", "LASE", "/media/stick/", shell::teamsIniFile()); }));
  ASSERT_TRUE(killedPartWay(10, [] { data::WriteIni("dELTA", "ddir", "/media/stick/", "kelvosta.ini"); }));
  EXPECT_TRUE(QFileInfo(root() + "/.Teams.ini.part").isFile());
  EXPECT_TRUE(QFileInfo(settings() + "/.kelvosta.ini.part").isFile());

  startProgram();
  EXPECT_EQ(everything(), before);
  EXPECT_EQ(entriesOf(settings()), settingsBefore);
  EXPECT_EQ(readFileBytes(shell::teamsIniFile()), teamsIni);
  EXPECT_EQ(shell::teamFolderNames(), teams);
  EXPECT_EQ(shell::shared().TeamPath, lions + "/");
}

TEST_F(Leftovers, ANewGameKilledPartWayLeavesNothingHiddenAfterTheNextStart) {
  const QString lions = makeFullTeam("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
  // A lineup file of the id the next game takes, left by an older backup.
  const QString orphan = data::lineupFileName(lions + "/", 3);
  writeFileBytes(orphan, readFileBytes(data::lineupFileName(lions + "/", 1)));
  openTeamDirectly("Lions");
  const QByteArray schedule = readFileBytes(lions + "/schedule.dah");
  const QStringList teams = shell::teamFolderNames();

  // Killed while the schedule is written, the orphan moved aside.
  ASSERT_TRUE(killedPartWay(400, [] {
    schedule::AddScheduleEntry(shell::shared(), [](data::ScheduleRecord& r) {
      r.Opponent.set(QStringLiteral("Owls"));
      r.GameDate.setDate(QDate(2026, 12, 9));
      r.GameKind = data::ScheduleRecord::Game;
    });
  }));
  EXPECT_TRUE(QFileInfo(lions + "/" + data::kLineupAside).isFile());
  EXPECT_FALSE(QFileInfo::exists(orphan));

  shell::resetShared();
  startProgram();
  EXPECT_EQ(QDir(lions).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")),
            QStringList{".hidden"});
  EXPECT_EQ(readFileBytes(lions + "/schedule.dah"), schedule);
  EXPECT_EQ(shell::teamFolderNames(), teams);
  EXPECT_EQ(shell::shared().ScheduleCount, 2);
}

// A Teams > Delete that stopped part-way (killed, or a file that would not
// go) left the team's folder under its hidden name, never listed as a team.
// The next start finishes it as Delete would: the data files go, and the
// folder with them; one that holds a coach's page takes its name back as a
// folder that is no team, or, when a new team has that name, the name with a
// number: a coach's file never stays hidden.
TEST_F(Leftovers, ADeleteThatStoppedPartWayIsFinishedAtTheNextStart) {
  const QString deleting = data::hiddenName("Bears", data::kDeletingSuffix);
  makeFullTeam("Lions");
  data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
  for (const QString& team : {QString("Bears"), QString("Cubs"), QString("Owls")}) {
    makeFullTeam(team);
    ASSERT_TRUE(QDir().rename(root() + "/" + team, root() + "/" + data::hiddenName(team, data::kDeletingSuffix)));
  }
  QFile::remove(root() + "/" + deleting + "/Bears-Schedule.htm");  // data files only
  QFile::remove(root() + "/" + deleting + "/.hidden");
  writeFileBytes(root() + "/" + deleting + "/" + data::kLineupAside, "an orphaned lineup");
  makeFullTeam("Owls");  // added again meanwhile
  const QStringList teams = shell::teamFolderNames();
  EXPECT_EQ(teams, (QStringList{"Lions", "Owls"}));

  startProgram();
  EXPECT_EQ(entriesOf(root()), (QStringList{"Cubs", "Lions", "Owls", "Owls (2)", "Teams.ini"}));
  EXPECT_EQ(entriesOf(root() + "/Cubs"), (QStringList{".hidden", "Cubs-Schedule.htm"}));
  EXPECT_EQ(entriesOf(root() + "/Owls (2)"), (QStringList{".hidden", "Owls-Schedule.htm"}));
  EXPECT_TRUE(QFileInfo(root() + "/Owls/admin.dah").isFile());
  EXPECT_EQ(shell::teamFolderNames(), teams);
}

// Opening a team from the Teams dialog removes what a kill left in its folder
// (a start-up in between may not have run); other hidden files stay.
TEST_F(Leftovers, OpeningATeamRemovesTheLeftoversInItsFolder) {
  const QString bears = makeFullTeam("Bears");
  writeFileBytes(bears + "/" + data::kLineupAside, "an orphaned lineup");
  writeFileBytes(bears + "/" + copying("stats.dah"), "half a copy");
  QFile::link(bears + "/admin.dah", bears + "/" + copying(" 1.dah"));
  // Not the program's names, or not what it leaves there (a folder).
  for (const QString& name : {QString(".copying"), QString("..copying"), copying("x") + ".bak", QString(".lineup.dap~"),
                              QString("stats.dah.copying")})
    writeFileBytes(bears + "/" + name, "mine");
  QDir().mkpath(bears + "/" + copying("folder"));
  mainWindow();
  shell::shared().TeamDialogMode = 1;
  shell::filefrm* d = shell::filefrm::showDialog();
  ASSERT_TRUE(d);
  d->filelist->setCurrentRow(0);
  d->Command4->click();
  EXPECT_EQ(shell::shared().TeamPath, bears + "/");
  QStringList hidden = entriesOf(bears).filter(QRegularExpression("^\\."));
  hidden.sort();
  QStringList kept{"..copying", ".copying", copying("folder"), copying("x") + ".bak", ".hidden", ".lineup.dap~"};
  kept.sort();
  EXPECT_EQ(hidden, kept);
  EXPECT_TRUE(QFileInfo::exists(bears + "/stats.dah.copying"));
}

// A delete that did not go through may leave data files of a team that is
// listed under hidden names (a move aside, then its put-back, failed). Opening
// the team from the Teams dialog puts each back under its own name where
// nothing has it, and tells the coach so before the team opens: a team never
// opens without one of its files unsaid. One whose name is taken stays hidden,
// and the coach is told why.
TEST_F(Leftovers, OpeningATeamPutsBackTheDataFilesADeleteLeftHidden) {
  const QString bears = makeFullTeam("Bears");
  const QByteArray lineup = readFileBytes(bears + "/ 1.dah");
  ASSERT_TRUE(QFile::rename(bears + "/ 1.dah", bears + "/. 1.dah.deleting"));
  writeFileBytes(bears + "/.schedule.dah.deleting2", "an older schedule");
  const QByteArray schedule = readFileBytes(bears + "/schedule.dah");
  mainWindow();
  shell::shared().TeamDialogMode = 1;
  shell::filefrm* d = shell::filefrm::showDialog();
  ASSERT_TRUE(d);
  d->filelist->setCurrentRow(0);
  {
    testing_support::ScriptedPrompts prompts;
    prompts.answer(platform::Answer::Ok,
                   "A delete that did not go through had left files in the folder " + bears +
                       " under hidden names.\nBack under their own names:\n\" 1.dah\".\nLeft under hidden names:\n"
                       "\"schedule.dah\" as \".schedule.dah.deleting2\" (another file has its name).");
    d->Command4->click();
  }
  EXPECT_EQ(shell::shared().TeamPath, bears + "/");
  EXPECT_EQ(readFileBytes(bears + "/ 1.dah"), lineup);
  EXPECT_EQ(readFileBytes(bears + "/schedule.dah"), schedule);
  EXPECT_EQ(entriesOf(bears).filter(QRegularExpression("^\\.")),
            (QStringList{".hidden", ".schedule.dah.deleting2"}));
}

// The start reads the number of a copy a delete left hidden bounded: one too
// large for an int (made by hand or by a tool) is the largest there is, so
// that such a copy is still its file's, and of the copies of one file the
// one of the highest number takes the name (of two past the largest, the
// larger); the other stays hidden, and the coach is told why.
TEST_F(Leftovers, TheStartReadsTheNumbersOfHiddenCopiesBounded) {
  const QString bears = makeFullTeam("Bears");
  ASSERT_TRUE(QFile::remove(bears + "/stats.dah"));
  struct Case {
    QString newest, older;
  };
  const Case cases[] = {
      {".stats.dah.deleting999", ".stats.dah.deleting2"},
      {".stats.dah.deleting" + QString(30, '9'), ".stats.dah.deleting5"},
      {".stats.dah.deleting2147483648", ".stats.dah.deleting2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newest.toStdString());
    writeFileBytes(bears + "/" + c.newest, "the newest copy");
    writeFileBytes(bears + "/" + c.older, "an older copy");
    testing_support::ScriptedPrompts prompts;
    prompts.answer(platform::Answer::Ok,
                   "A delete that did not go through had left files in the folder " + bears +
                       " under hidden names.\nBack under their own names:\n\"stats.dah\".\nLeft under hidden "
                       "names:\n\"stats.dah\" as \"" + c.older + "\" (a newer copy takes its name).");
    shell::tellPutBack(shell::tidyDataFolder());
    EXPECT_EQ(readFileBytes(bears + "/stats.dah"), "the newest copy");
    EXPECT_EQ(readFileBytes(bears + "/" + c.older), "an older copy");
    EXPECT_FALSE(QFileInfo::exists(bears + "/" + c.newest));
    ASSERT_TRUE(QFile::remove(bears + "/stats.dah") && QFile::remove(bears + "/" + c.older));
  }
}

}  // namespace
