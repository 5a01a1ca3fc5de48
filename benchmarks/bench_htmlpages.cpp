// The HTML pages on the largest team: the schedule page (300 games and 20
// practices) and the statistics page of one game (25 players) and of the
// totals over all 300 games, each from the HTML Reports/Graphs menu's command
// to the page on disk.
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>

#include "benchenv.h"
#include "reports/frmfilter.h"
#include "schedule/frmschedule.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"
#include "team/frmteam.h"

namespace {

// The save dialog answered with one page file of a temporary folder, the
// question whether to view the page with No; the rest as AnsweringPrompts.
class PagePrompts : public benchenv::AnsweringPrompts {
 public:
  PagePrompts() : before_(platform::installedPrompts()) { platform::setPrompts(this); }
  ~PagePrompts() override { platform::setPrompts(before_); }

  QString saveFile(const platform::FileDialog&) override { return path(); }
  platform::Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                       const QString& title) override {
    if (text.startsWith(QStringLiteral("Would you like to view"))) return platform::Answer::No;
    return AnsweringPrompts::ask(text, buttons, icon, title);
  }
  QString path() const { return dir_.filePath(QStringLiteral("page.htm")); }
  bool written() const { return QFileInfo(path()).size() > 0; }

 private:
  platform::Prompts* before_;
  QTemporaryDir dir_;
};

// False, with the benchmark marked failed and the windows closed, when the
// set-up did not reach the window the page comes from.
bool ready(benchmark::State& state, bool ok, const char* what) {
  if (!ok) {
    state.SkipWithError(what);
    benchenv::closeEverything();
  }
  return ok;
}

// The timed action: HTML Reports/Graphs > Save/View ... as htm, as the coach
// picks it, up to the page on disk.
void writePages(benchmark::State& state) {
  PagePrompts prompts;
  for (auto _ : state) {
    shell::MDIForm1::instance()->mnusshtm->trigger();
    benchenv::settle();
  }
  if (!prompts.written()) state.SkipWithError("no page was written");
  benchenv::closeEverything();
}

void closeStartWindows() {
  // The Team Manager shown at start closes the other windows 500 ms after it
  // opened, before the coach reaches the menu.
  if (auto* t = qobject_cast<team::frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")))) t->Timer1_Timer();
  benchenv::settle();
}

// The schedule page of 300 games and 20 practices.
void BM_HtmlSchedulePage(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  closeStartWindows();
  shell::MDIForm1::instance()->mnuSchedule_Click();
  benchenv::settle();
  schedule::frmSchedule* f = schedule::frmSchedule::instance();
  if (!ready(state, f && f->lstSchedule->count() >= 300, "the Schedule Manager lists no schedule")) return;
  f->Timer1_Timer();
  benchenv::settle();
  writePages(state);
}
BRELLIX_BENCHMARK(BM_HtmlSchedulePage, 50.0, "Save/View Schedule as htm: the page of 320 entries written");

stats::frmBatStats* statsManager() {
  closeStartWindows();
  shell::MDIForm1::instance()->mnuStats->trigger();
  benchenv::settle();
  auto* w = qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
  if (w) w->Timer1_Timer();  // the other windows closed, as 500 ms after opening
  return w;
}

// The statistics page of one game: 25 players' rows and the period scores.
void BM_HtmlStatsGamePage(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  stats::frmBatStats* w = statsManager();
  if (!ready(state, w && w->cboGame->count() >= 152, "the Stats Manager shows no game")) return;
  w->cboGame->setCurrentIndex(150);
  emit w->cboGame->activated(150);
  benchenv::settle();
  writePages(state);
}
BRELLIX_BENCHMARK(BM_HtmlStatsGamePage, 50.0, "Save/View Stats as htm: one game's page (25 players)");

// The statistics page of the Game Filter's totals over all 300 games.
void BM_HtmlStatsTotalsPage(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  stats::frmBatStats* w = statsManager();
  if (w) {
    w->Command6_Click();
    benchenv::settle();
  }
  reports::frmFilter* filter = reports::frmFilter::instance();
  if (!ready(state, filter != nullptr, "the Game Filter did not open")) return;
  filter->cmdApply_Click();
  benchenv::settle();
  writePages(state);
}
BRELLIX_BENCHMARK(BM_HtmlStatsTotalsPage, 50.0, "Save/View Stats as htm: the totals page over 300 games");

}  // namespace
