// The team graph and the player graph on the largest team (25 players, 300
// games with statistics): opening each from the Stats Manager, drawing another
// statistic, and, on the player graph, choosing another player; printing and
// saving either graph.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "benchenv.h"
#include "graphs/chartcontrol.h"
#include "graphs/frmgdif.h"
#include "graphs/playergraph.h"
#include "platform/coachpress.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"

namespace {

stats::frmBatStats* statsManager() {
  return qobject_cast<stats::frmBatStats*>(shell::findWindow(QStringLiteral("frmBatStats")));
}

// The program started on the largest team, the Stats Manager shown on its
// first game (its closing of other windows already run); null, with the
// benchmark marked failed, when it is not there.
stats::frmBatStats* statsOnFirstGame(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  shell::MDIForm1::instance()->mnuStats_Click();
  benchenv::settle();
  stats::frmBatStats* w = statsManager();
  if (!w || w->gameItemCount() < 2) {
    state.SkipWithError("the Stats Manager shows no game");
    benchenv::closeEverything();
    return nullptr;
  }
  w->Timer1_Timer();
  w->selectGameItem(1);
  benchenv::settle();
  return w;
}

// The statistics the stat buttons step through.
constexpr qint16 kTeamCodes[] = {0, 15, 1, 2, 17, 4, 18, 6, 19, 8, 9, 14, 10, 11, 12};
constexpr qint16 kPlayerCodes[] = {0, 1, 2, 17, 4, 18, 6, 19, 8, 9, 14, 10, 11, 12};

// Times opening a graph window from the Stats Manager `w` with `open`, the
// window `opened` returns closed again untimed after each.
//
// One opening comes first, untimed: the first opening after the program
// started costs more than those that follow (1.4 times the instructions, and
// 400 to 500 pages of memory touched for the first time). Google Benchmark
// times a single iteration when that first one takes longer than half a
// second, which on a loaded machine it did: the team graph's row then showed
// one first opening (1270 ms of wall clock, 615 ms of processor time) instead
// of the 17 ms an opening takes.
template <class Window>
void timeOpenings(benchmark::State& state, stats::frmBatStats* w, void (stats::frmBatStats::*open)(),
                  Window* (*opened)()) {
  (w->*open)();
  benchenv::settle();
  shell::closeWindow(opened());
  benchenv::settle();
  for (auto _ : state) {
    (w->*open)();
    benchenv::settle();
    state.PauseTiming();
    shell::closeWindow(opened());
    benchenv::settle();
    state.ResumeTiming();
  }
  benchenv::closeEverything();
}

// Game Stats' "Team Graphs": the window built, the game loaded, Points drawn.
void BM_TeamGraphOpen(benchmark::State& state) {
  if (stats::frmBatStats* w = statsOnFirstGame(state))
    timeOpenings(state, w, &stats::frmBatStats::Command5_Click, &graphs::frmGDif::instance);
}
BRELLIX_BENCHMARK(BM_TeamGraphOpen, 50.0, "Team graph: open from Game Stats (25 bars)");

// A stat button of the team graph: the bars of another statistic.
void BM_TeamGraphStat(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  w->Command5_Click();
  graphs::frmGDif* g = graphs::frmGDif::instance();
  if (!g) {
    state.SkipWithError("the team graph did not open");
    benchenv::closeEverything();
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    g->c1[kTeamCodes[i++ % std::size(kTeamCodes)]]->click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_TeamGraphStat, 50.0, "Team graph: draw another statistic");

// Game Stats' "Player Graphs": the played games listed, 25 options, 300 points.
void BM_PlayerGraphOpen(benchmark::State& state) {
  if (stats::frmBatStats* w = statsOnFirstGame(state))
    timeOpenings(state, w, &stats::frmBatStats::cpgraph_Click, &graphs::playergraph::instance);
}
BRELLIX_BENCHMARK(BM_PlayerGraphOpen, 50.0, "Player graph: open from Game Stats (300 games)");

// The team graph's "Player Graphs" and the player graph's "Team Graphs" in
// turn: one graph closes, the other opens and is handed the activation.
void BM_GraphsHandOver(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  w->Command5_Click();
  benchenv::settle();
  if (!graphs::frmGDif::instance()) {
    state.SkipWithError("the team graph did not open");
    benchenv::closeEverything();
    return;
  }
  for (auto _ : state) {
    if (graphs::frmGDif* g = graphs::frmGDif::instance())
      g->Command2->click();
    else if (graphs::playergraph* p = graphs::playergraph::instance())
      p->Command1->click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_GraphsHandOver, 50.0, "Team graph to player graph and back (one closes, the other opens)");

// The coach clicks the Stats Manager while the activation is still kept for
// the player graph the team graph just handed it to: the press's activation
// (first, as under openbox), the press and its release; the keep ends and
// the player graph closes. The two graphs are opened again untimed.
void BM_CoachsClickDuringAHandOver(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  bool down = false;
  platform::setWindowSystemButtons([&down] { return down ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton; });
  for (auto _ : state) {
    state.PauseTiming();
    w->Command5_Click();
    benchenv::settle();
    graphs::frmGDif* g = graphs::frmGDif::instance();
    if (g) g->Command2->click();
    benchenv::settle();
    graphs::playergraph* p = graphs::playergraph::instance();
    if (!p) {
      state.SkipWithError("the player graph did not open");
      break;
    }
    state.ResumeTiming();
    down = true;
    w->window()->activateWindow();
    benchenv::settle();
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
    down = false;
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(2, 2));
    benchenv::settle();
  }
  if (graphs::playergraph::instance()) state.SkipWithError("the player graph stayed open");
  platform::setWindowSystemButtons(nullptr);
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_CoachsClickDuringAHandOver, 50.0,
                  "A click on Game Stats while the player graph keeps the activation (it closes)");

// A stat button of the player graph, and another player: 300 points anew.
void BM_PlayerGraphStat(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  w->cpgraph_Click();
  graphs::playergraph* p = graphs::playergraph::instance();
  if (!p) {
    state.SkipWithError("the player graph did not open");
    benchenv::closeEverything();
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    p->c1[kPlayerCodes[i++ % std::size(kPlayerCodes)]]->click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_PlayerGraphStat, 50.0, "Player graph: draw another statistic (300 games)");

void BM_PlayerGraphPlayer(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  w->cpgraph_Click();
  graphs::playergraph* p = graphs::playergraph::instance();
  if (!p || p->o1.size() < 3) {
    state.SkipWithError("the player graph shows no roster");
    benchenv::closeEverything();
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    p->o1[1 + i++ % (p->o1.size() - 1)]->click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_PlayerGraphPlayer, 50.0, "Player graph: choose another player (300 games)");

// Shift+Tab from the bars button onto the player graph's chart, and Tab back:
// the whole chart (300 bars) painted again each time, with its focus ring
// and without.
void BM_PlayerGraphChartTab(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return;
  w->cpgraph_Click();
  graphs::playergraph* p = graphs::playergraph::instance();
  if (!p || !p->grfDif->focusProxy()) {
    state.SkipWithError("the player graph did not open");
    benchenv::closeEverything();
    return;
  }
  QApplication::setActiveWindow(p);
  QWidget* chart = p->grfDif->focusProxy();
  p->Command4->setFocus(Qt::TabFocusReason);
  benchenv::settle();
  bool moved = true;
  bool onto = true;
  for (auto _ : state) {
    QWidget* from = QApplication::focusWidget();
    if (!from) break;
    if (onto)
      QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(from, Qt::Key_Tab);
    benchenv::settle();
    moved = moved && chart->hasFocus() == onto;
    onto = !onto;
  }
  if (!moved) state.SkipWithError("Tab did not move the focus onto the chart and off it");
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_PlayerGraphChartTab, 50.0, "Player graph: Tab onto the chart or off it (300 bars painted)");


// --- printing and saving ------------------------------------------------------

// The team graph or the player graph opened from the Stats Manager on the
// first game; null, with the benchmark marked failed, when it did not open.
graphs::frmGDif* teamGraphOpen(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return nullptr;
  w->Command5_Click();
  if (graphs::frmGDif* g = graphs::frmGDif::instance()) return g;
  state.SkipWithError("the team graph did not open");
  benchenv::closeEverything();
  return nullptr;
}
graphs::playergraph* playerGraphOpen(benchmark::State& state) {
  stats::frmBatStats* w = statsOnFirstGame(state);
  if (!w) return nullptr;
  w->cpgraph_Click();
  if (graphs::playergraph* p = graphs::playergraph::instance()) return p;
  state.SkipWithError("the player graph did not open");
  benchenv::closeEverything();
  return nullptr;
}

// Answers the Save dialog with one file of a temporary folder, and the printer
// dialog with a PDF file.
class PictureSavePrompts : public benchenv::PdfPrompts {
 public:
  explicit PictureSavePrompts(const QString& name) : path_(dir_.filePath(name)) {}
  QString saveFile(const platform::FileDialog&) override { return path_; }

 private:
  QTemporaryDir dir_;
  QString path_;
};

// Pictures and printouts keep the chart they last laid out and draw it again
// for the same graph at the same size. A coach's Print or Save Graph is most
// often the first of its graph, so the rows below time that one: before each
// iteration, untimed, another chart is drawn off the screen, so the next one
// is laid out afresh. The "again" row times the repeat.
void forgetKeptChart(benchmark::State& state) {
  state.PauseTiming();
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&image);
  graphs::renderChart(graphs::ChartModel{}, painter, QRectF(0, 0, 8, 8), QSizeF(8, 8));
  painter.end();
  state.ResumeTiming();
}

// "&Print" of a graph: one page with its chart, the window opened by `open`.
// Timed as the program's action, the page laid out and its chart laid out and
// drawn at the page's size with nothing handed to Qt's PDF writer (as the long
// printouts are); and whole, to the PDF file, measured apart.
template <class Window>
void printGraph(benchmark::State& state, Window* (*open)(benchmark::State&)) {
  Window* w = open(state);
  if (!w) return;
  PictureSavePrompts prompts(QStringLiteral("unused.jpg"));
  for (auto _ : state) {
    forgetKeptChart(state);
    w->cmdPrint_Click();
  }
  benchenv::closeEverything();
}
void BM_TeamGraphPrint(benchmark::State& state) {
  const benchenv::PagesOnly pagesOnly;
  printGraph(state, &teamGraphOpen);
}
void BM_TeamGraphPrintPdf(benchmark::State& state) { printGraph(state, &teamGraphOpen); }
BRELLIX_BENCHMARK(BM_TeamGraphPrint, 50.0, "Team graph: Print (one page, its chart laid out and drawn)");
BRELLIX_BENCHMARK(BM_TeamGraphPrintPdf, benchenv::kMeasuredApart, "Team graph: Print, with Qt's PDF writer");

// "Save Graph" of the team graph in each format: the picture written, the
// chart redrawn with its own title. `again`: the same graph saved once more.
void saveTeamGraph(benchmark::State& state, const QString& name, bool again = false) {
  graphs::frmGDif* g = teamGraphOpen(state);
  if (!g) return;
  PictureSavePrompts prompts(name);
  for (auto _ : state) {
    if (!again) forgetKeptChart(state);
    g->Command5_Click();
    benchenv::settle();
  }
  benchenv::closeEverything();
}
void BM_TeamGraphSaveJpg(benchmark::State& state) { saveTeamGraph(state, QStringLiteral("graph.jpg")); }
void BM_TeamGraphSaveJpgAgain(benchmark::State& state) { saveTeamGraph(state, QStringLiteral("graph.jpg"), true); }
void BM_TeamGraphSaveBmp(benchmark::State& state) { saveTeamGraph(state, QStringLiteral("graph.bmp")); }
void BM_TeamGraphSaveGif(benchmark::State& state) { saveTeamGraph(state, QStringLiteral("graph.gif")); }
void BM_TeamGraphSaveWmf(benchmark::State& state) { saveTeamGraph(state, QStringLiteral("graph.wmf")); }
BRELLIX_BENCHMARK(BM_TeamGraphSaveJpg, 50.0, "Team graph: Save Graph as JPG (800 x 500)");
BRELLIX_BENCHMARK(BM_TeamGraphSaveJpgAgain, 50.0, "Team graph: Save Graph as JPG again, same graph");
BRELLIX_BENCHMARK(BM_TeamGraphSaveBmp, 50.0, "Team graph: Save Graph as BMP (800 x 500)");
BRELLIX_BENCHMARK(BM_TeamGraphSaveGif, 50.0, "Team graph: Save Graph as GIF (800 x 500)");
BRELLIX_BENCHMARK(BM_TeamGraphSaveWmf, 50.0, "Team graph: Save Graph as WMF");

// "&Print" of the player graph: 300 points on one page.
void BM_PlayerGraphPrint(benchmark::State& state) {
  const benchenv::PagesOnly pagesOnly;
  printGraph(state, &playerGraphOpen);
}
void BM_PlayerGraphPrintPdf(benchmark::State& state) { printGraph(state, &playerGraphOpen); }
BRELLIX_BENCHMARK(BM_PlayerGraphPrint, 50.0, "Player graph: Print (one page, its chart laid out and drawn)");
BRELLIX_BENCHMARK(BM_PlayerGraphPrintPdf, benchenv::kMeasuredApart, "Player graph: Print, with Qt's PDF writer");

}  // namespace
