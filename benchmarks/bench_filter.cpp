// The Game Filter on the largest team (300 played games): a count after a
// change of condition, and Apply with the Stats Manager's totals over every
// game.
#include <QPushButton>

#include "benchenv.h"
#include "reports/frmfilter.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"

namespace {

// The Stats Manager opened on the largest team and its Filter pressed.
reports::frmFilter* filterOn(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1::instance()->mnuStats->trigger();
  auto* w = qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
  if (w) {
    w->Timer1_Timer();  // the other windows closed, as 500 ms after opening
    w->Command6_Click();
    benchenv::settle();
  }
  reports::frmFilter* f = reports::frmFilter::instance();
  if (!f) {
    state.SkipWithError("the Game Filter did not open");
    benchenv::closeEverything();
  }
  return f;
}

// A kind button pressed: the 300 played games counted and the opponent list
// rebuilt.
void BM_FilterCount(benchmark::State& state) {
  reports::frmFilter* f = filterOn(state);
  if (!f) return;
  int i = 0;
  for (auto _ : state) {
    if (++i % 2)
      f->Command3_Click();
    else
      f->cmdAllrounds_Click();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_FilterCount, 50.0, "Game Filter: a kind pressed, 300 games counted");

// Apply over all 300 games: the Stats Manager sums them into its grid.
void BM_FilterApplyTotals(benchmark::State& state) {
  reports::frmFilter* f = filterOn(state);
  if (!f) return;
  for (auto _ : state) {
    f->cmdApply_Click();
    state.PauseTiming();
    f->show();
    state.ResumeTiming();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_FilterApplyTotals, 50.0, "Game Filter: Apply, totals over 300 games");

}  // namespace
