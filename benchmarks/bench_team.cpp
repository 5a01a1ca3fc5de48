// The Team Manager on the largest team.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "benchenv.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "team/frmteam.h"

namespace {

team::frmTeam* teamManager() { return qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam"))); }

void clickRow(team::frmTeam* f, int row) {
  QListWidgetItem* item = f->lstTeam->item(row);
  f->lstTeam->scrollToItem(item);
  QTest::mouseClick(f->lstTeam->viewport(), Qt::LeftButton, Qt::NoModifier, f->lstTeam->visualItemRect(item).center());
}

// The program started on the largest team with the Team Manager shown; null,
// with the benchmark marked failed, when it shows no roster.
team::frmTeam* startedWithRoster(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  team::frmTeam* f = teamManager();
  if (f && f->lstTeam->count() >= 4) return f;
  state.SkipWithError("the Team Manager shows no roster");
  benchenv::closeEverything();
  return nullptr;
}

// Window > Team Manager with the largest team open and no manager shown.
void BM_TeamManagerOpen(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  for (auto _ : state) {
    state.PauseTiming();
    if (team::frmTeam* f = teamManager()) shell::closeWindow(f);
    benchenv::settle();
    state.ResumeTiming();
    shell::MDIForm1::instance()->mnuteam_Click();
    benchenv::settle();
  }
  if (!teamManager()) state.SkipWithError("the Team Manager did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_TeamManagerOpen, 50.0, "Window > Team Manager (build, fill, show)");

// A click on another player in the roster list.
void BM_TeamManagerPlayerSwitch(benchmark::State& state) {
  team::frmTeam* f = startedWithRoster(state);
  if (!f) return;
  int row = 0;
  for (auto _ : state) {
    row = (row + 7) % f->lstTeam->count();
    clickRow(f, row);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_TeamManagerPlayerSwitch, 50.0, "Team Manager: click another player");

// Save with a player's city changed: the admin record and the roster written.
void BM_TeamManagerSave(benchmark::State& state) {
  team::frmTeam* f = startedWithRoster(state);
  if (!f) return;
  clickRow(f, 3);
  benchenv::settle();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->Textcity->setText((++i % 2) ? QStringLiteral("Springfield") : QStringLiteral("Shelbyville"));
    shell::shared().ChangesMade = 1;
    state.ResumeTiming();
    QTest::mouseClick(f->Command6, Qt::LeftButton);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_TeamManagerSave, 50.0, "Team Manager: Save a player (roster rewritten)");

}  // namespace
