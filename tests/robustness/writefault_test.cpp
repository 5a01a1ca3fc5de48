// Every whole-file write of the program, with each of its steps failing in
// turn (the file cannot be created, the disk fills up half-way through the
// bytes, the flush to disk fails, the rename fails): afterwards each file the
// action writes holds exactly what it held before or exactly what the action
// meant to write, no temporary file is left in the team folder, and the user
// was told.
//
// Adding a rewrite: add a case to kRewrites below with the files it writes, the
// steps that bring the window to the point of writing (open it, pick, type) and
// the action that writes, both through the program's real path (click the
// window's button, as a coach would). The test runs it once with no failure to
// learn its steps and intended bytes, then fails each step in turn.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

#include "data/filecopy.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "backup/copydat.h"
#include "largeteam.h"
#include "lineup/frmlineup.h"
#include "platform/drivecontrols.h"
#include "platform/drives.h"
#include "platform/prompts.h"
#include "schedule/calendarmonth.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "schedule/scheduleedit.h"
#include "shell/filefrm.h"
#include "shell/form2.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "stats/frmbatstats.h"
#include "support/testenv.h"
#include "team/frmteam.h"

using testing_support::readFileBytes;

namespace {

// Answers every question the way the case needs and records each message.
class RecordingPrompts : public platform::Prompts {
 public:
  RecordingPrompts() { platform::setPrompts(this); }
  ~RecordingPrompts() override { platform::setPrompts(nullptr); }
  platform::Answer ask(const QString& text, platform::Buttons b, platform::Icon, const QString& title) override {
    titles << title;
    texts << text;
    if (b == platform::Buttons::YesNo || b == platform::Buttons::YesNoCancel)
      return text.contains(QLatin1String("add another")) || text.contains(QLatin1String("Would you like to view"))
                 ? platform::Answer::No
                 : platform::Answer::Yes;
    return platform::Answer::Ok;
  }
  void beep() override {}
  QString openFile(const platform::FileDialog&) override { return {}; }
  // A save dialog answers with the file set for the case (none: Cancel).
  QString saveFile(const platform::FileDialog&) override { return savePath; }
  bool choosePrinter(QPrinter&) override { return false; }
  // True when a message's title or text holds `part`, or one of the parts
  // `part` separates with "|".
  bool showed(const QString& part) const {
    const QStringList parts = part.split(QLatin1Char('|'));
    const auto holds = [&parts](const QString& t) {
      return std::any_of(parts.begin(), parts.end(), [&t](const QString& p) { return t.contains(p); });
    };
    return std::any_of(titles.begin(), titles.end(), holds) || std::any_of(texts.begin(), texts.end(), holds);
  }
  QStringList titles, texts;
  QString savePath;
};

class WriteFaults : public testing_support::TempEnvTest {
 protected:
  void SetUp() override {
    TempEnvTest::SetUp();
    // The backup windows offer a home volume at the folder holding the data
    // root and a memory stick beside it.
    const QString top = QFileInfo(root()).path();
    QDir().mkpath(top + "/coach");
    platform::setHomeFolder(top + "/coach");
    const QList<platform::Drive> drives = {{top, top + "/coach", "Home", false, true, 40LL << 30},
                                           {stick(), stick(), "STICK", false, false, 3LL << 30}};
    platform::setDriveSource([drives] { return drives; });
  }
  void TearDown() override {
    data::failWriteStep(0);
    stop();
    platform::setDriveSource({});
    platform::setHomeFolder(QString());
    TempEnvTest::TearDown();
  }

  // A small team (5 players, games 1 to 3 with statistics and lineups) in the
  // team folder "Lions", named in "Teams.ini"; `shape` changes its files
  // before the program starts. The memory stick is empty.
  template <class Shape>
  void prepare(const Shape& shape) {
    stop();
    QDir(root() + "/Lions").removeRecursively();
    QDir(stick()).removeRecursively();
    QDir().mkpath(stick());
    largeteam::Size size;
    size.players = 5;
    size.games = 3;
    size.practices = 0;
    size.fields = 2;
    EXPECT_TRUE(largeteam::writeFolder(teamPath(), largeteam::generate(3, size)));
    if (shape) shape(teamPath());
    // "Teams.ini" names the team; the settings name the reports folder (the
    // start writes neither, so each run takes the same steps).
    QFile::remove(shell::teamsIniFile());
    data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
    QFile::remove(settings() + "/kelvosta.ini");
    data::WriteIni("dELTA", "ddir", root() + "/Reports/", "kelvosta.ini");
  }
  // Starts the program as its timers do; the Team Manager it shows.
  team::frmTeam* launch() {
    auto* splash = new shell::Form2;
    splash->LoadStartupTeam();
    splash->Timer1();
    settle();
    return teamManager();
  }
  void stop() {
    shell::shared().ChangesMade = 0;
    shell::closeHelpWindow();
    for (QWidget* w : shell::openWindows()) shell::closeWindow(w);
    if (shell::MDIForm1* m = shell::MDIForm1::instance()) delete m;
    settle();
    shell::resetShared();
  }
  static void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  QString teamPath() const { return root() + "/Lions/"; }
  QString stick() const { return QFileInfo(root()).path() + "/stick"; }
  static team::frmTeam* teamManager() {
    return qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")));
  }
  // The files by name (relative to the team folder); a missing file is told
  // from an empty one.
  std::map<QString, QByteArray> snapshot(const QStringList& files) const {
    std::map<QString, QByteArray> out;
    for (const QString& f : files)
      out[f] = QFileInfo::exists(teamPath() + f) ? "=" + readFileBytes(teamPath() + f) : QByteArray("missing");
    return out;
  }
  // The files of the team folder, of its copy on the stick, of the data root
  // and of the settings folder, named as the cases name them.
  QStringList folderListing() const {
    QStringList out = QDir(teamPath()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const auto& [folder, prefix] : {std::pair{stick() + "/Lions", kOnTheStick}, std::pair{root(), kInTheRoot},
                                         std::pair{settings(), kInTheSettings}})
      for (const QString& f : QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) out << prefix + f;
    return out;
  }
  static inline const QString kOnTheStick = QStringLiteral("../../stick/Lions/");
  static inline const QString kInTheRoot = QStringLiteral("../");
  static inline const QString kInTheSettings = QStringLiteral("../../settings/");

  // Runs the case with its n-th write step failing (0: none): the files as
  // they were before the action go into *before (and the folder's files into
  // *listing); returns the Team Manager.
  template <class Case>
  team::frmTeam* run(const Case& rw, int n, std::map<QString, QByteArray>* before, QStringList* listing) {
    team::frmTeam* f = nullptr;
    if (!rw.act) {
      *before = snapshot(rw.files);
      if (listing) *listing = folderListing();
      data::failWriteStep(n);
      f = launch();
    } else {
      f = launch();
      if (!f) return nullptr;
      if (rw.setup) rw.setup(f, teamPath());
      *before = snapshot(rw.files);
      if (listing) *listing = folderListing();
      data::failWriteStep(n);
      rw.act(f, teamPath());
    }
    settle();
    return f;
  }
};

void clickRow(team::frmTeam* f, int row) {
  QListWidgetItem* item = f->lstTeam->item(row);
  ASSERT_TRUE(item);
  QTest::mouseClick(f->lstTeam->viewport(), Qt::LeftButton, Qt::NoModifier, f->lstTeam->visualItemRect(item).center());
}

void typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, text);
}

using Step = std::function<void(team::frmTeam*, const QString& teamPath)>;

// Window > Schedule Manager, once the Team Manager shown at start has run its
// start timer (which closes the other windows), as it has when a coach clicks.
schedule::frmSchedule* openScheduleManager() {
  if (auto* t = qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")))) t->Timer1_Timer();
  shell::MDIForm1::instance()->mnuSchedule_Click();
  return schedule::frmSchedule::instance();
}

void clickScheduleRow(schedule::frmSchedule* s, int row) {
  QListWidgetItem* item = s->lstSchedule->item(row);
  ASSERT_TRUE(item);
  QTest::mouseClick(s->lstSchedule->viewport(), Qt::LeftButton, Qt::NoModifier,
                    s->lstSchedule->visualItemRect(item).center());
}
schedule::frmSchedule* scheduleManager() { return schedule::frmSchedule::instance(); }

struct Rewrite {
  const char* name;
  QStringList files;  // the files it writes, relative to the team folder
  // Changes to the team's files before the program starts (may be empty).
  std::function<void(const QString& teamPath)> shape;
  // A part of the title or the text of the message a failure shows.
  const char* told;
  // Runs the action once the program has started (the write faults count from
  // its first step); no action means the start itself is the action. `setup`
  // runs before the faults are set.
  Step act;
  Step setup = nullptr;
  // The files change together: all as they were, or all as intended.
  bool together = false;
  // What a save dialog answers, relative to the team folder (none: Cancel).
  const char* saveAs = nullptr;
};

void PrintTo(const Rewrite& r, std::ostream* os) { *os << r.name; }

// The Stats Manager opened from the Window menu, on the game `gameId`.
stats::frmBatStats* statsOn(qint16 gameId) {
  shell::MDIForm1::instance()->mnuStats->trigger();
  auto* w = qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
  if (!w) return nullptr;
  for (int k = 0; k < w->cboGame->count() && w->CurrentGameId != gameId; ++k) {
    w->cboGame->setCurrentIndex(k);
    emit w->cboGame->activated(k);
  }
  return w->CurrentGameId == gameId ? w : nullptr;
}
stats::frmBatStats* statsManager() {
  return qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
}

// The Lineup Manager opened from the Window menu, on the first game.
lineup::frmLineup* lineupOnFirstGame() {
  shell::MDIForm1::instance()->mnuLineup_Click();
  auto* w = shell::MDIForm1::instance()->findChild<lineup::frmLineup*>();
  if (!w || w->Combo1->count() == 0) return nullptr;
  w->Combo1->setCurrentIndex(0);
  emit w->Combo1->activated(0);
  return w;
}
lineup::frmLineup* lineupManager() { return shell::MDIForm1::instance()->findChild<lineup::frmLineup*>(); }

// Game 3's statistics hold only assists, two for every player.
void onlyAssistsInGame3(const QString& teamPath) {
  auto table = data::readTable<data::GameStatsRecord>(teamPath + "stats.dah", 10);
  for (size_t i = 1; i < table.size(); ++i) {
    if (table[i].GameId != 3) continue;
    data::GameStatsRecord r;
    r.GameId = 3;
    r.PlayerId = table[i].PlayerId;
    for (size_t k = 0; k < r.PlayerId.size(); ++k) r.Assists[k] = r.PlayerId[k] != 0 ? 2 : 0;
    table[i] = r;
  }
  ASSERT_TRUE(data::rewriteTable(teamPath + "stats.dah", data::tempfile::StatsOfSave, table,
                                 static_cast<int>(table.size()) - 1));
}

const char* const kSaveError = "Brellix...Save Error";

// A second team, "Bears", beside the team of the case.
void addBears(const QString& teamPath) {
  largeteam::Size size;
  size.players = 3;
  size.games = 2;
  size.practices = 0;
  size.fields = 1;
  const QString bears = teamPath + "../Bears/";
  QDir(bears).removeRecursively();
  ASSERT_TRUE(largeteam::writeFolder(bears, largeteam::generate(4, size)));
}

// The Teams dialog as Teams > Select, Add or Delete (1, 2, 3) opens it.
shell::filefrm* teamsDialog(int mode) {
  shell::MDIForm1* main = shell::MDIForm1::instance();
  if (mode == 1) main->mnuts_Click();
  if (mode == 2) main->mnuat_Click();
  if (mode == 3) main->mnudt_Click();
  main->Timer2();
  return shell::filefrm::instance();
}

void selectTeam(shell::filefrm* d, const QString& name) {
  const QList<QListWidgetItem*> found = d->filelist->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  QTest::mouseClick(d->filelist->viewport(), Qt::LeftButton, Qt::NoModifier,
                    d->filelist->visualItemRect(found[0]).center());
  ASSERT_EQ(d->lblfile->text(), QFileInfo(d->txtdir->text() + "/" + name).filePath());
}
const QStringList kTeamFiles = {"admin.dah",  "teammem.dah", "playercnt.dah", "schedule.dah", "stats.dah",
                                "fields.dah", " 1.dah",      " 2.dah",        " 3.dah"};
QStringList onTheStick(const QStringList& files) {
  QStringList out;
  for (const QString& f : files) out << "../../stick/Lions/" + f;  // as WriteFaults::folderListing names them
  return out;
}

const std::vector<Rewrite> kRewrites = {
    {"SaveAPlayer", {"teammem.dah", "admin.dah"}, nullptr, kSaveError,
     [](team::frmTeam* f, const QString&) {
       clickRow(f, 2);
       typeInto(f->Textcity, "Shelbyville");
       typeInto(f->Textleague, "City League");
       QTest::mouseClick(f->Command6, Qt::LeftButton);
     }},
    // A roster file of 30 records: the 5 the program does not read follow the
    // 25 it rewrites.
    {"SaveAPlayerOfALongRoster", {"teammem.dah", "admin.dah"},
     [](const QString& teamPath) {
       const QByteArray five = readFileBytes(teamPath + "teammem.dah");
       QByteArray all;
       for (int i = 0; i < 6; ++i) all += five;
       testing_support::writeFileBytes(teamPath + "teammem.dah", all);
     },
     kSaveError,
     [](team::frmTeam* f, const QString&) {
       clickRow(f, 1);
       typeInto(f->Textcity, "Ogdenville");
       QTest::mouseClick(f->Command6, Qt::LeftButton);
     }},
    {"AddAPlayer", {"teammem.dah", "playercnt.dah", "admin.dah"}, nullptr, kSaveError,
     [](team::frmTeam* f, const QString&) {
       QTest::mouseClick(f->Command2, Qt::LeftButton);
       typeInto(f->Textnamefirst, "Nina");
       typeInto(f->Textnamelast, "Newcomer");
       typeInto(f->Textjerseynum, "12");
       QTest::mouseClick(f->cmdsavenew, Qt::LeftButton);
     }},
    {"RemoveAPlayer", {"teammem.dah"}, nullptr, kSaveError,
     [](team::frmTeam* f, const QString&) {
       clickRow(f, 1);
       QTest::mouseClick(f->Command4, Qt::LeftButton);
     }},
    // Opening a team just added stores the administration defaults.
    {"StartOnANewTeam", {"admin.dah"}, [](const QString& teamPath) { QFile(teamPath + "admin.dah").resize(0); },
     kSaveError, nullptr},
    // The Schedule Manager: an entry's time changed and saved; a game with
    // statistics and a lineup deleted (statistics and schedule rewritten, then
    // the lineup file removed).
    {"SaveAScheduleEntry", {"schedule.dah"}, nullptr, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(scheduleManager()->Command7, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       schedule::frmSchedule* s = openScheduleManager();
       ASSERT_TRUE(s);
       clickScheduleRow(s, 1);
       s->ctim->setFocus();
       s->ctim->lineEdit()->selectAll();
       QTest::keyClicks(s->ctim, "6:45 PM");
     }},
    // A new game whose id names a lineup file left behind (a restored older
    // backup): the schedule written and the orphaned file removed together.
    {"AddAGameOverAnOrphanedLineup", {"schedule.dah", " 4.dah"},
     [](const QString& teamPath) {
       testing_support::writeFileBytes(teamPath + " 4.dah", readFileBytes(teamPath + " 1.dah"));
     },
     kSaveError, [](team::frmTeam*, const QString&) { QTest::mouseClick(scheduleManager()->Command1, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       schedule::frmSchedule* s = openScheduleManager();
       ASSERT_TRUE(s);
       QTest::mouseClick(s->Cmdadd, Qt::LeftButton);
       QTest::mouseClick(s->Command5, Qt::LeftButton);
       schedule::frmCal* cal = schedule::frmCal::instance();
       ASSERT_TRUE(cal);
       cal->hscrDate->setValue(schedule::MonthIndex(2027, 3));
       QTest::mouseClick(cal->pnlday[cal->shownMonth().cellOfDay(14)], Qt::LeftButton);
       ASSERT_FALSE(s->txtdate->text().isEmpty());
     },
     true},
    {"DeleteAGame", {"schedule.dah", "stats.dah", " 2.dah"}, nullptr, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(scheduleManager()->Command4, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       schedule::frmSchedule* s = openScheduleManager();
       ASSERT_TRUE(s);
       const shell::SharedState& st = shell::shared();
       clickScheduleRow(s, schedule::RowOfGame(st.ScheduleRecs, st.ScheduleCount, 2));
     }},
    // The Stats Manager's saves: a game's first record appended, a record
    // updated, a record left empty removed.
    {"StatsAppend", {"stats.dah"},
     [](const QString& teamPath) {
       QFile f(teamPath + "stats.dah");  // game 3 has no statistics yet
       f.resize(f.size() - data::GameStatsRecord::RecordLength);
     },
     kSaveError, [](team::frmTeam*, const QString&) { QTest::mouseClick(statsManager()->Command1, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       stats::frmBatStats* w = statsOn(3);
       ASSERT_TRUE(w);
       typeInto(w->T8[1], "4");
     }},
    {"StatsUpdate", {"stats.dah"}, nullptr, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(statsManager()->Command4, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       stats::frmBatStats* w = statsOn(2);
       ASSERT_TRUE(w);
       typeInto(w->T8[2], "37");
     }},
    {"StatsRemove", {"stats.dah"}, onlyAssistsInGame3, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(statsManager()->Command4, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       stats::frmBatStats* w = statsOn(3);
       ASSERT_TRUE(w);
       for (int row = 1; row < w->TotalsRow(); ++row) typeInto(w->T8[row], "0");
     }},
    // The Lineup Manager: a player taken off the court and saved; another
    // game's lineup copied over the game shown.
    {"SaveALineup", {" 1.dah", " 2.dah", " 3.dah"}, nullptr, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(lineupManager()->Command2, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       lineup::frmLineup* w = lineupOnFirstGame();
       ASSERT_TRUE(w);
       for (int slot = 0; slot < 5 && shell::shared().ChangesMade == 0; ++slot) w->lbl1_DblClick(slot);
       ASSERT_EQ(shell::shared().ChangesMade, 1);
     }},
    {"CopyALineup", {" 1.dah", " 2.dah", " 3.dah"}, nullptr, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(lineupManager()->Cgamcopy, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       lineup::frmLineup* w = lineupOnFirstGame();
       ASSERT_TRUE(w);
       QTest::mouseClick(w->cmdcopy, Qt::LeftButton);
       // Another game than the one shown.
       for (int k = 0; k < w->Combo2->count() && (w->CopySource == 0 || w->CopySource == shell::shared().LineupGame);
            ++k) {
         w->Combo2->setCurrentIndex(k);
         emit w->Combo2->activated(k);
       }
       ASSERT_NE(w->CopySource, shell::shared().LineupGame);
     }},
    // Teams > Select, Add and Delete store the team to open at the next start
    // in "Teams.ini" (the team opens, or is deleted, all the same). Delete
    // first renames the team's folder aside: when that fails, nothing changes.
    {"SelectAnotherTeam", {"../Teams.ini"}, addBears, kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(shell::filefrm::instance()->Command4, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       shell::filefrm* d = teamsDialog(1);
       ASSERT_TRUE(d);
       selectTeam(d, "Bears");
     }},
    {"AddATeam", {"../Teams.ini"}, [](const QString& teamPath) { QDir(teamPath + "../Bears").removeRecursively(); },
     kSaveError,
     [](team::frmTeam*, const QString&) { QTest::mouseClick(shell::filefrm::instance()->Command1, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       shell::filefrm* d = teamsDialog(2);
       ASSERT_TRUE(d);
       typeInto(d->Text1, "Bears");
     }},
    {"DeleteAnotherTeam", {"../Teams.ini", "../Bears/admin.dah"}, addBears,
     "Save Error|was not deleted|was deleted only in part",
     [](team::frmTeam*, const QString&) { QTest::mouseClick(shell::filefrm::instance()->Command3, Qt::LeftButton); },
     [](team::frmTeam*, const QString&) {
       shell::filefrm* d = teamsDialog(3);
       ASSERT_TRUE(d);
       selectTeam(d, "Bears");
     }},
    // HTML Reports/Graphs > the schedule page, saved into another folder than
    // the reports folder, which then names that folder. (The page itself, which
    // carries the time it was made, is the reports' own write-fault test.)
    {"SaveAPageIntoAnotherFolder", {"../../settings/kelvosta.ini"},
     [](const QString& teamPath) {
       QDir(teamPath + "../../pages").removeRecursively();
       QDir().mkpath(teamPath + "../../pages");
     },
     "could not be written",
     [](team::frmTeam*, const QString&) { shell::MDIForm1::instance()->mnusshtm->trigger(); },
     [](team::frmTeam*, const QString&) { ASSERT_TRUE(openScheduleManager()); }, false, "../../pages/Lions.htm"},
    // Teams > Backup of the team to the empty memory stick; the window, closed
    // at the end, stores the folder in "Teams.ini".
    {"BackUpTheTeam", onTheStick(kTeamFiles) << "../Teams.ini", nullptr, "is not complete|Save Error",
     [](team::frmTeam*, const QString&) {
       QTest::mouseClick(backup::copydat::instance()->Command1, Qt::LeftButton);
     },
     [](team::frmTeam*, const QString& teamPath) {
       backup::copydat* w = backup::copydat::showWindow();
       ASSERT_TRUE(w);
       const QString stick = QFileInfo(QFileInfo(QDir::cleanPath(teamPath)).path()).path() + "/stick";
       w->Dir2->setPath(stick);
       ASSERT_EQ(w->Dir2->path(), stick);
       w->Command4_Click();
     }},
};

class EachRewrite : public WriteFaults, public ::testing::WithParamInterface<Rewrite> {};

}  // namespace

TEST_P(EachRewrite, EveryFailingStepLeavesTheFilesAsTheyWereOrAsIntended) {
  const Rewrite& rw = GetParam();

  // Once without a failure: the steps the action takes and the bytes it means
  // to write.
  std::map<QString, QByteArray> before, intended;
  QStringList listing;
  int steps = 0;
  {
    RecordingPrompts prompts;
    if (rw.saveAs) prompts.savePath = QDir::cleanPath(teamPath() + rw.saveAs);
    prepare(rw.shape);
    team::frmTeam* f = run(rw, 0, &before, &listing);
    ASSERT_TRUE(f);
    steps = data::writeStepsTaken();
    intended = snapshot(rw.files);
    EXPECT_FALSE(prompts.showed(rw.told)) << prompts.texts.join(" | ").toStdString();
    bool changed = false;
    for (const QString& file : rw.files) changed = changed || before[file] != intended[file];
    ASSERT_TRUE(changed) << "the action writes none of its files";
    ASSERT_GE(steps, 4);
  }

  for (int n = 1; n <= steps; ++n) {
    SCOPED_TRACE("failing step " + std::to_string(n) + " of " + std::to_string(steps));
    RecordingPrompts prompts;
    if (rw.saveAs) prompts.savePath = QDir::cleanPath(teamPath() + rw.saveAs);
    prepare(rw.shape);
    std::map<QString, QByteArray> again;
    ASSERT_TRUE(run(rw, n, &again, nullptr));
    ASSERT_EQ(again, before);
    ASSERT_GE(data::writeStepsTaken(), n) << "the failing step was never reached";
    data::failWriteStep(0);

    const std::map<QString, QByteArray> after = snapshot(rw.files);
    for (const QString& file : rw.files) {
      const QByteArray& bytes = after.at(file);
      EXPECT_TRUE(bytes == before[file] || bytes == intended[file])
          << file.toStdString() << " is neither as it was nor as intended (" << bytes.size() << " bytes)";
    }
    if (rw.together) {
      const bool asBefore = std::all_of(rw.files.begin(), rw.files.end(),
                                        [&](const QString& f) { return after.at(f) == before[f]; });
      const bool asIntended = std::all_of(rw.files.begin(), rw.files.end(),
                                          [&](const QString& f) { return after.at(f) == intended[f]; });
      EXPECT_TRUE(asBefore || asIntended) << "the files did not change together";
    }
    // Only the case's own files may have appeared (a backup whose rename
    // step fails keeps the copies renamed before it).
    for (const QString& file : folderListing())
      EXPECT_TRUE(listing.contains(file) || rw.files.contains(file)) << "left behind: " << file.toStdString();
    EXPECT_TRUE(prompts.showed(rw.told)) << prompts.texts.join(" | ").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(WriteFaults, EachRewrite, ::testing::ValuesIn(kRewrites),
                         [](const ::testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });
