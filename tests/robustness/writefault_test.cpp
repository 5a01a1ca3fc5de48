// Every whole-file write of the program, with each of its steps failing in
// turn (the file cannot be created, the disk fills up half-way through the
// bytes, the flush to disk fails, the rename fails): afterwards each file the
// action writes holds exactly what it held before or exactly what the action
// meant to write, no temporary file is left in the team folder, and the user
// was told.
//
// Adding a rewrite: add a case to kRewrites below with the files it writes and
// an action that drives the program's real path (click the window's button, as
// a coach would). Run it once with no failure to learn its steps and intended
// bytes; the test then fails each step in turn. Set `told` to false only for a
// write that no window runs yet (the window's own issue then adds its message).
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

#include "data/filecopy.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "largeteam.h"
#include "platform/prompts.h"
#include "shell/form2.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "support/testenv.h"
#include "team/frmteam.h"

using testing_support::readFileBytes;

namespace {

const QString kSaveErrorTitle = QStringLiteral("Brellix...Save Error");

// Answers every question the way the case needs and records each message.
class RecordingPrompts : public platform::Prompts {
 public:
  RecordingPrompts() { platform::setPrompts(this); }
  ~RecordingPrompts() override { platform::setPrompts(nullptr); }
  platform::Answer ask(const QString& text, platform::Buttons b, platform::Icon, const QString& title) override {
    titles << title;
    texts << text;
    if (b == platform::Buttons::YesNo || b == platform::Buttons::YesNoCancel)
      return text.contains(QLatin1String("add another")) ? platform::Answer::No : platform::Answer::Yes;
    return platform::Answer::Ok;
  }
  void beep() override {}
  QString openFile(const platform::FileDialog&) override { return {}; }
  QString saveFile(const platform::FileDialog&) override { return {}; }
  bool choosePrinter(QPrinter&) override { return false; }
  QStringList titles, texts;
};

class WriteFaults : public testing_support::TempEnvTest {
 protected:
  void TearDown() override {
    data::failWriteStep(0);
    stop();
    TempEnvTest::TearDown();
  }

  // A small team (5 players, games 1 to 3 with statistics and lineups) in the
  // team folder "Lions", named in "Teams.ini".
  void prepare(bool emptyAdmin) {
    stop();
    QDir(root() + "/Lions").removeRecursively();
    largeteam::Size size;
    size.players = 5;
    size.games = 3;
    size.practices = 0;
    size.fields = 2;
    EXPECT_TRUE(largeteam::writeFolder(teamPath(), largeteam::generate(3, size)));
    if (emptyAdmin) QFile(teamPath() + "admin.dah").resize(0);
    data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", shell::teamsIniFile());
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
  static team::frmTeam* teamManager() {
    return qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")));
  }
  std::map<QString, QByteArray> snapshot(const QStringList& files) const {
    std::map<QString, QByteArray> out;
    for (const QString& f : files) out[f] = readFileBytes(teamPath() + f);
    return out;
  }
  QStringList folderListing() const { return QDir(teamPath()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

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

struct Rewrite {
  const char* name;
  QStringList files;  // the files of the team folder it writes
  bool emptyAdmin;    // the team's "admin.dah" is empty (a team just added)
  bool told;          // the user gets a message when it fails
  // Runs the action once the program has started (the write faults count from
  // its first step); no action means the start itself is the action.
  std::function<void(team::frmTeam*, const QString& teamPath)> act;
};

void PrintTo(const Rewrite& r, std::ostream* os) { *os << r.name; }

const std::vector<Rewrite> kRewrites = {
    {"SaveAPlayer", {"teammem.dah", "admin.dah"}, false, true,
     [](team::frmTeam* f, const QString&) {
       clickRow(f, 2);
       typeInto(f->Textcity, "Shelbyville");
       typeInto(f->Textleague, "City League");
       QTest::mouseClick(f->Command6, Qt::LeftButton);
     }},
    {"AddAPlayer", {"teammem.dah", "playercnt.dah", "admin.dah"}, false, true,
     [](team::frmTeam* f, const QString&) {
       QTest::mouseClick(f->Command2, Qt::LeftButton);
       typeInto(f->Textnamefirst, "Nina");
       typeInto(f->Textnamelast, "Newcomer");
       typeInto(f->Textjerseynum, "12");
       QTest::mouseClick(f->cmdsavenew, Qt::LeftButton);
     }},
    {"RemoveAPlayer", {"teammem.dah"}, false, true,
     [](team::frmTeam* f, const QString&) {
       clickRow(f, 1);
       QTest::mouseClick(f->Command4, Qt::LeftButton);
     }},
    // Opening a team just added stores the administration defaults.
    {"StartOnANewTeam", {"admin.dah"}, true, true, nullptr},
    {"CopyALineup", {" 2.dah"}, false, false,
     [](team::frmTeam*, const QString& teamPath) {
       data::replaceWithCopy(data::lineupFileName(teamPath, 1), data::lineupFileName(teamPath, 2),
                             data::siblingPath(teamPath + "x", QLatin1String(data::tempfile::LineupCopy)));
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
    prepare(rw.emptyAdmin);
    team::frmTeam* f = run(rw, 0, &before, &listing);
    ASSERT_TRUE(f);
    steps = data::writeStepsTaken();
    intended = snapshot(rw.files);
    EXPECT_FALSE(prompts.titles.contains(kSaveErrorTitle)) << prompts.texts.join(" | ").toStdString();
    bool changed = false;
    for (const QString& file : rw.files) changed = changed || before[file] != intended[file];
    ASSERT_TRUE(changed) << "the action writes none of its files";
    ASSERT_GE(steps, 4);
  }

  for (int n = 1; n <= steps; ++n) {
    SCOPED_TRACE("failing step " + std::to_string(n) + " of " + std::to_string(steps));
    RecordingPrompts prompts;
    prepare(rw.emptyAdmin);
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
    EXPECT_EQ(folderListing(), listing) << "a temporary file was left behind";
    if (rw.told) EXPECT_TRUE(prompts.titles.contains(kSaveErrorTitle)) << prompts.texts.join(" | ").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(WriteFaults, EachRewrite, ::testing::ValuesIn(kRewrites),
                         [](const ::testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });
