// The Lineup Manager and the Lineup Summary on the largest team (25 players,
// 300 games, a lineup file of six periods for every game).
#include <QComboBox>
#include <QPushButton>

#include "benchenv.h"
#include "lineup/frmlineup.h"
#include "lineup/frmlsummary.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace {

lineup::frmLineup* lineupManager() {
  return qobject_cast<lineup::frmLineup*>(shell::findWindow(QStringLiteral("frmLineup")));
}

// The program started on the largest team with the Lineup Manager shown and
// its timer's closing of the other windows done; null, with the benchmark
// marked failed, when it has no games.
lineup::frmLineup* startedWithLineup(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1::instance()->mnuLineup_Click();
  benchenv::settle();
  lineup::frmLineup* w = lineupManager();
  if (w && w->Combo1->count() >= 10) {
    w->Timer1_Timer();
    benchenv::settle();
    return w;
  }
  state.SkipWithError("the Lineup Manager shows no games");
  benchenv::closeEverything();
  return nullptr;
}

void pick(lineup::frmLineup* w, int item) {
  w->Combo1->setCurrentIndex(item);
  w->Combo1_Click();
}

// Window > Lineup Manager with the largest team open.
void BM_LineupOpen(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  for (auto _ : state) {
    state.PauseTiming();
    if (lineup::frmLineup* w = lineupManager()) shell::closeWindow(w);
    benchenv::settle();
    state.ResumeTiming();
    shell::MDIForm1::instance()->mnuLineup_Click();
    benchenv::settle();
  }
  if (!lineupManager()) state.SkipWithError("the Lineup Manager did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_LineupOpen, 50.0, "Window > Lineup Manager (build the rows and game lists, show)");

// A game picked in the game list: its lineup file read and shown.
void BM_LineupPickGame(benchmark::State& state) {
  lineup::frmLineup* w = startedWithLineup(state);
  if (!w) return;
  int item = 0;
  for (auto _ : state) {
    item = (item + 37) % w->Combo1->count();
    pick(w, item);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_LineupPickGame, 50.0, "Lineup Manager: pick a game (lineup read and shown)");

// Save Lineup of a game whose file holds six periods.
void BM_LineupSave(benchmark::State& state) {
  lineup::frmLineup* w = startedWithLineup(state);
  if (!w) return;
  pick(w, 5);
  for (auto _ : state) {
    state.PauseTiming();
    shell::shared().ChangesMade = 1;
    state.ResumeTiming();
    QMetaObject::invokeMethod(w->Command2, "click");
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_LineupSave, 50.0, "Lineup Manager: Save Lineup (file rewritten)");

// Copy Lineup from another game, answered OK: the copy and the reload.
void BM_LineupCopy(benchmark::State& state) {
  lineup::frmLineup* w = startedWithLineup(state);
  if (!w) return;
  pick(w, 5);
  int item = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->cmdcopy_Click();
    item = (item + 11) % w->Combo2->count();
    w->Combo2->setCurrentIndex(item);
    w->Combo2_Click();
    state.ResumeTiming();
    w->Cgamcopy_Click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_LineupCopy, 50.0, "Lineup Manager: Copy Lineup from another game");

// View Summary: the Lineup Summary built from the rows and shown.
void BM_LineupSummaryOpen(benchmark::State& state) {
  lineup::frmLineup* w = startedWithLineup(state);
  if (!w) return;
  pick(w, 5);
  for (auto _ : state) {
    state.PauseTiming();
    if (QWidget* s = shell::findWindow(QStringLiteral("frmLSummary"))) shell::closeWindow(s);
    benchenv::settle();
    state.ResumeTiming();
    w->Command4_Click();
    benchenv::settle();
  }
  if (!shell::findWindow(QStringLiteral("frmLSummary"))) state.SkipWithError("the Lineup Summary did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_LineupSummaryOpen, 50.0, "Lineup Manager: View Summary (summary built and shown)");

BRELLIX_MEMORY_STEP(LineupManagerShown) {
  shell::MDIForm1::instance()->mnuLineup_Click();
  benchenv::settle();
  if (lineup::frmLineup* w = lineupManager()) {
    w->Timer1_Timer();
    pick(w, 0);
    w->Command4_Click();
    benchenv::settle();
  }
}

}  // namespace
