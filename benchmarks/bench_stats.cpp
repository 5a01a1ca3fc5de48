// The Stats Manager on the largest team (300 games with statistics, so
// "stats.dah" holds 300 records of 4142 bytes).
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "benchenv.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"

namespace {

stats::frmBatStats* statsWindow() {
  return qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
}

// Picks game list item k as the coach does.
void pickGame(stats::frmBatStats* w, int k) {
  w->cboGame->setCurrentIndex(k);
  emit w->cboGame->activated(k);
}

// The program started on the largest team and the Stats Manager opened on
// game list item `item`; null, with the benchmark marked failed, when it
// shows no game.
stats::frmBatStats* statsOn(benchmark::State& state, int item) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1::instance()->mnuStats->trigger();
  stats::frmBatStats* w = statsWindow();
  if (w && w->cboGame->count() > item + 1) {
    w->Timer1_Timer();  // the other windows closed, as 500 ms after opening
    pickGame(w, item);
    benchenv::settle();
    return w;
  }
  state.SkipWithError("the Stats Manager shows no game");
  benchenv::closeEverything();
  return nullptr;
}

// Window > Stats Manager with the largest team open: the grid built for 25
// players, the game list filled, the window shown.
void BM_StatsManagerOpen(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  for (auto _ : state) {
    state.PauseTiming();
    if (stats::frmBatStats* w = statsWindow()) shell::closeWindow(w);
    benchenv::settle();
    state.ResumeTiming();
    shell::MDIForm1::instance()->mnuStats->trigger();
    benchenv::settle();
  }
  if (!statsWindow()) state.SkipWithError("the Stats Manager did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsManagerOpen, 50.0, "Window > Stats Manager (build, fill, show)");

// The sweep half a second after Window > Stats Manager, on the screen the
// coach came from: the Team Manager closes, the Game Filter opened from the
// new manager at once stays.
void BM_StatsManagerSweep(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1* main = shell::MDIForm1::instance();
  bool kept = true;
  for (auto _ : state) {
    state.PauseTiming();
    if (stats::frmBatStats* w = statsWindow()) shell::closeWindow(w);
    main->mnuteam->trigger();
    benchenv::settle();
    main->mnuStats->trigger();
    stats::frmBatStats* w = statsWindow();
    if (w) w->Command6_Click();
    benchenv::settle();
    state.ResumeTiming();
    if (w) w->Timer1_Timer();
    benchenv::settle();
    state.PauseTiming();
    kept = kept && shell::findWindow(QStringLiteral("frmFilter")) && !shell::findWindow(QStringLiteral("frmTeam"));
    if (QWidget* f = shell::findWindow(QStringLiteral("frmFilter"))) shell::closeWindow(f);
    benchenv::settle();
    state.ResumeTiming();
  }
  if (!kept) state.SkipWithError("the sweep closed the Game Filter or kept the Team Manager");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsManagerSweep, 50.0, "Stats Manager: the sweep after its opening (Team Manager closed, Game Filter kept)");

// Another game picked in the game list: its record shown in the grid with
// totals, points and percentages.
void BM_StatsManagerPickGame(benchmark::State& state) {
  stats::frmBatStats* w = statsOn(state, 0);
  if (!w) return;
  int k = 0;
  for (auto _ : state) {
    k = (k + 37) % (w->cboGame->count() - 1);
    pickGame(w, k);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsManagerPickGame, 50.0, "Stats Manager: pick another game");

// Tab from one control to the next in the Stats Manager showing a game, the
// focus ring drawn round the control that takes the focus and taken off the
// one that had it (both painted again), through the grid and the buttons.
void BM_StatsManagerTab(benchmark::State& state) {
  stats::frmBatStats* w = statsOn(state, 0);
  if (!w) return;
  QApplication::setActiveWindow(w->window());
  w->T8[1]->setFocus();
  benchenv::settle();
  bool moved = true;
  for (auto _ : state) {
    QWidget* from = QApplication::focusWidget();
    if (!from) break;
    QTest::keyClick(from, Qt::Key_Tab);
    benchenv::settle();
    moved = moved && QApplication::focusWidget() != from;
  }
  if (!moved) state.SkipWithError("Tab did not move the focus");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsManagerTab, 50.0, "Stats Manager: Tab to the next control (focus ring drawn)");

// Save of a game that has a record, one cell changed: "stats.dah" (300
// records) rewritten through its temporary file.
void BM_StatsManagerSave(benchmark::State& state) {
  stats::frmBatStats* w = statsOn(state, 150);
  if (!w || w->Command4->isHidden()) {
    if (w) state.SkipWithError("the game shown has no record");
    benchenv::closeEverything();
    return;
  }
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w->T8[1]->setText(QString::number(++i % 2 ? 3 : 4));
    shell::shared().ChangesMade = 1;
    state.ResumeTiming();
    QTest::mouseClick(w->Command4, Qt::LeftButton);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsManagerSave, 50.0, "Stats Manager: Save a game's statistics (stats.dah rewritten)");

}  // namespace
