// The Print Stats dialog on the largest team: opening it from the Stats
// Manager, and its printouts of the game shown and of the blank worksheet,
// printed to a PDF file as "Print to File" does.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "benchenv.h"
#include "platform/coachpress.h"
#include "reports/statprint.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"

namespace {

stats::frmBatStats* statsManager() {
  return qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
}
reports::statprint* printDialog() {
  return qobject_cast<reports::statprint*>(shell::findWindow(QStringLiteral("statprint")));
}

// The program started on the largest team, the Stats Manager opened from the
// Window menu on the last game of the list; null, with the benchmark marked
// failed, when it does not show the game.
stats::frmBatStats* statsOnLastGame(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1::instance()->mnuStats->trigger();
  stats::frmBatStats* w = statsManager();
  if (w && w->cboGame->count() > 1) {
    w->Timer1_Timer();  // the other windows closed, as 500 ms after opening
    const int last = w->cboGame->count() - 1;
    w->cboGame->setCurrentIndex(last);
    emit w->cboGame->activated(last);
    benchenv::settle();
    return w;
  }
  state.SkipWithError("the Stats Manager shows no game");
  benchenv::closeEverything();
  return nullptr;
}

// The Stats Manager's Print pressed: the dialog, or null (with the benchmark
// marked failed and every window closed) when it did not open.
reports::statprint* openPrintDialog(benchmark::State& state, stats::frmBatStats* w) {
  w->cmdprint->click();
  benchenv::settle();
  if (reports::statprint* d = printDialog()) return d;
  state.SkipWithError("the Print Stats dialog did not open");
  benchenv::closeEverything();
  return nullptr;
}

// The Stats Manager's Print: the dialog built and shown.
void BM_StatsPrintDialogOpen(benchmark::State& state) {
  stats::frmBatStats* w = statsOnLastGame(state);
  if (!w) return;
  for (auto _ : state) {
    state.PauseTiming();
    if (reports::statprint* d = printDialog()) shell::closeWindow(d);
    benchenv::settle();
    state.ResumeTiming();
    w->cmdprint->click();
    benchenv::settle();
  }
  if (!printDialog()) state.SkipWithError("the Print Stats dialog did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsPrintDialogOpen, 50.0, "Stats Manager: Print (the Print Stats dialog shown)");

// The Stats Manager's Print pressed again by hand while Print Stats is open:
// the press's activation of the main window (first, as under openbox), the
// press and its release; the dialog is judged once the release has been
// handled, and presented again as it was.
void BM_StatsPrintPressedAgain(benchmark::State& state) {
  stats::frmBatStats* w = statsOnLastGame(state);
  if (!w) return;
  reports::statprint* d = openPrintDialog(state, w);
  if (!d) return;
  d->activateWindow();
  benchenv::settle();
  bool down = false;
  platform::setWindowSystemButtons([&down] { return down ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton; });
  for (auto _ : state) {
    down = true;
    w->window()->activateWindow();
    benchenv::settle();
    QTest::mousePress(w->cmdprint, Qt::LeftButton);
    down = false;
    QTest::mouseRelease(w->cmdprint, Qt::LeftButton);
    benchenv::settle();
  }
  if (printDialog() != d) state.SkipWithError("the Print Stats dialog did not stay");
  platform::setWindowSystemButtons(nullptr);
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_StatsPrintPressedAgain, 50.0, "Stats Manager: Print pressed again (Print Stats kept as it was)");

// Print with option `option` selected, the page written to a PDF file.
void printOption(benchmark::State& state, int option) {
  stats::frmBatStats* w = statsOnLastGame(state);
  if (!w) return;
  reports::statprint* d = openPrintDialog(state, w);
  if (!d) return;
  d->Option1[option]->setChecked(true);
  benchenv::PdfPrompts prompts;
  for (auto _ : state) {
    d->Command1->click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}

void BM_StatsPrintGame(benchmark::State& state) { printOption(state, 0); }
BRELLIX_BENCHMARK(BM_StatsPrintGame, 50.0, "Print Stats: the game's statistics page (to PDF)");

void BM_StatsPrintWorksheet(benchmark::State& state) { printOption(state, 1); }
BRELLIX_BENCHMARK(BM_StatsPrintWorksheet, 50.0, "Print Stats: the blank stat worksheet (to PDF)");

}  // namespace
