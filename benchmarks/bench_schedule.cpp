// The Schedule Manager and the month calendar on the largest team's schedule
// (300 games and 20 practices).
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "benchenv.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "schedule/schedulelist.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "team/frmteam.h"

namespace {

using schedule::frmSchedule;

// The program started on the largest team, Window > Schedule Manager shown;
// null, with the benchmark marked failed, when it lists no schedule.
frmSchedule* startedWithSchedule(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  // The Team Manager shown at start runs its start timer (it closes the
  // other windows) before the coach gets to the menu.
  if (auto* t = qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")))) t->Timer1_Timer();
  shell::MDIForm1::instance()->mnuSchedule_Click();
  benchenv::settle();
  frmSchedule* f = frmSchedule::instance();
  if (f && f->lstSchedule->count() >= 300) {
    // What the window's start timer does: the other windows (the Team
    // Manager shown at start) are closed, so none of their timers closes this
    // one while the benchmark runs.
    f->Timer1_Timer();
    benchenv::settle();
    return f;
  }
  state.SkipWithError("the Schedule Manager lists no schedule");
  benchenv::closeEverything();
  return nullptr;
}

void clickRow(frmSchedule* f, int row) {
  QListWidgetItem* item = f->lstSchedule->item(row);
  f->lstSchedule->scrollToItem(item);
  QTest::mouseClick(f->lstSchedule->viewport(), Qt::LeftButton, Qt::NoModifier,
                    f->lstSchedule->visualItemRect(item).center());
}

// Window > Schedule Manager with the largest team open and no Schedule Manager shown.
void BM_ScheduleManagerOpen(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  for (auto _ : state) {
    state.PauseTiming();
    if (frmSchedule* f = frmSchedule::instance()) shell::closeWindow(f);
    benchenv::settle();
    state.ResumeTiming();
    shell::MDIForm1::instance()->mnuSchedule_Click();
    benchenv::settle();
  }
  if (!frmSchedule::instance()) state.SkipWithError("the Schedule Manager did not open");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_ScheduleManagerOpen, 50.0, "Window > Schedule Manager (build, fill 320 lines, show)");

// Filling the list: the lines, the season record and the points, as after every save.
void BM_ScheduleFillList(benchmark::State& state) {
  frmSchedule* f = startedWithSchedule(state);
  if (!f) return;
  for (auto _ : state) {
    f->FillScheduleList();
    f->ShowPoints();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_ScheduleFillList, 50.0, "Schedule Manager: fill the list of 320 entries");

// A click on another entry in the list.
void BM_ScheduleEntrySwitch(benchmark::State& state) {
  frmSchedule* f = startedWithSchedule(state);
  if (!f) return;
  int row = 0;
  for (auto _ : state) {
    row = (row + 7) % f->lstSchedule->count();
    clickRow(f, row);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_ScheduleEntrySwitch, 50.0, "Schedule Manager: click another entry");

// Save with an entry's time changed: the schedule sorted and rewritten whole.
void BM_ScheduleSave(benchmark::State& state) {
  frmSchedule* f = startedWithSchedule(state);
  if (!f) return;
  clickRow(f, 150);
  benchenv::settle();
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->ctim->setEditText((++i % 2) ? QStringLiteral("6:30 PM") : QStringLiteral("7:15 PM"));
    shell::shared().ChangesMade = 1;
    state.ResumeTiming();
    QTest::mouseClick(f->Command7, Qt::LeftButton);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_ScheduleSave, 50.0, "Schedule Manager: Save an entry (schedule rewritten)");

// Delete Selection on a game with statistics and a lineup: the statistics and
// the schedule rewritten, the lineup file removed, the list filled again.
void BM_ScheduleDelete(benchmark::State& state) {
  frmSchedule* f = startedWithSchedule(state);
  if (!f) return;
  for (auto _ : state) {
    state.PauseTiming();
    if (f->lstSchedule->count() < 200) {
      benchenv::closeEverything();
      f = startedWithSchedule(state);
      if (!f) return;
    }
    clickRow(f, 100);
    benchenv::settle();
    state.ResumeTiming();
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_ScheduleDelete, 50.0, "Schedule Manager: Delete a game (statistics and schedule rewritten)");

// View Calendar: the month of the selected entry with the schedule's marks.
void BM_CalendarOpen(benchmark::State& state) {
  frmSchedule* f = startedWithSchedule(state);
  if (!f) return;
  clickRow(f, 150);
  benchenv::settle();
  for (auto _ : state) {
    state.PauseTiming();
    if (schedule::frmCal* c = schedule::frmCal::instance()) shell::closeWindow(c);
    benchenv::settle();
    state.ResumeTiming();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_CalendarOpen, 50.0, "Schedule Manager: View Calendar (month with marks)");

BRELLIX_MEMORY_STEP(openScheduleManager) {
  shell::MDIForm1::instance()->mnuSchedule_Click();
  benchenv::settle();
}

}  // namespace
