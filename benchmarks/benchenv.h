#pragma once
// What every benchmark of brellix_bench shares: a temporary data root holding
// the largest team ("Largest", see largeteam.h) and named in "Teams.ini" as the
// team to open at start, prompts that answer by themselves, and the targets
// the results are set beside in the table printed at the end.
//
// Adding a benchmark: put it in the file of its subsystem under benchmarks/ (one
// file per subsystem: bench_team.cpp, bench_schedule.cpp, ...; CMake picks up
// every benchmarks/bench_*.cpp), written as a Google Benchmark function, and
// register it with
//   BRELLIX_BENCHMARK(BM_Something, 50.0, "What the user does");
// where 50.0 is the target in milliseconds (50 for a single user action). Time
// only the action: set up and tear down under state.PauseTiming(). Start from
// the team as generated with benchenv::restoreTeam() when the action writes
// files, and open it with benchenv::openTeam() as the program does. Then run
// ./bench and copy the printed table into docs/performance.md.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "largeteam.h"
#include "platform/prompts.h"
#include "print/printedpage.h"
#include "print/printer.h"

namespace benchenv {

// The team folder of the largest team (ending in "/") and the data root.
QString teamPath();
QString dataRoot();
// The team as generated (the bytes every benchmark starts from).
const largeteam::Team& team();
// Writes the generated team's files again, undoing what a benchmark changed.
void restoreTeam();
// Opens the largest team as the Teams dialog's Apply does, without the
// window: TeamPath, the tables, TeamName and LastPlayerId.
void openTeam();
// Closes every window and empties the shared state.
void closeEverything();
// Delivers posted events and deferred deletions, as the event loop would
// between two user actions.
void settle();
// Has the system write out what the benchmark left to be written (run after
// each benchmark): the hundreds of files a backup row writes would otherwise
// be written out by the system while the next rows run, and counted in them.
void flushDisk(const benchmark::State&);

// Runs the program's start-up as its two timers do, without the splash's
// fixed waits: the loader (opens the team named in "Teams.ini", makes the main
// window and loads the Team Manager), then the main window shown and the
// splash closed; posted events delivered.
void startProgram();

// Steps run after startProgram() when the peak memory is measured: a window
// each subsystem opens on the largest team (register with
// BRELLIX_MEMORY_STEP(name) { ...open the window... }).
std::vector<void (*)()>& memorySteps();
int registerMemoryStep(void (*step)());

// The prompts of the benchmarks: every question answered with its first
// button (Yes, Ok), file and printer dialogs cancelled, nothing shown. A
// benchmark that prints overrides choosePrinter.
class AnsweringPrompts : public platform::Prompts {
 public:
  platform::Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                       const QString& title) override;
  void beep() override {}
  QString openFile(const platform::FileDialog&) override { return {}; }
  QString saveFile(const platform::FileDialog&) override { return {}; }
  bool choosePrinter(QPrinter&) override { return false; }
};

// AnsweringPrompts that answer the printer dialog with "Print to File" into
// one PDF file of a temporary folder; installed while it lives.
class PdfPrompts : public AnsweringPrompts {
 public:
  PdfPrompts() : before_(platform::installedPrompts()) { platform::setPrompts(this); }
  ~PdfPrompts() override { platform::setPrompts(before_); }

  bool choosePrinter(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath(QStringLiteral("print.pdf")));
    return true;
  }

 private:
  platform::Prompts* before_;
  QTemporaryDir dir_;
};

// The printer of a printout timed as the program's action: the same printer
// layer on the printer the dialog chose, measuring, wrapping and breaking
// every text, with nothing handed to Qt's PDF writer. A painting (a graph's
// chart) is still laid out and drawn, into a picture that only records it.
class PagesOnlyPrinter : public print::QtPrinter {
 public:
  using QtPrinter::QtPrinter;

 protected:
  bool drawText(const QPointF&, const QString&, print::LineEnd) override { return true; }
  bool drawLine(const QPointF&, const QPointF&) override { return true; }
  bool drawCircle(const QPointF&, double) override { return true; }
  bool drawPainting(const QRectF& twips, const print::Painting& painting) override {
    QPicture picture;
    QPainter painter(&picture);
    painting(painter, device(twips));
    return painter.end();
  }
  bool startPage(bool) override { return true; }
  bool finish() override { return true; }
};

// While it lives, printouts go to a PagesOnlyPrinter.
class PagesOnly {
 public:
  PagesOnly() {
    print::setPrinterFactory([](QPrinter& chosen) { return std::make_unique<PagesOnlyPrinter>(chosen); });
  }
  ~PagesOnly() { print::setPrinterFactory({}); }
  PagesOnly(const PagesOnly&) = delete;
  PagesOnly& operator=(const PagesOnly&) = delete;
};

// Records the target and description of a registered benchmark.
int registerTarget(const char* name, double targetMs, const char* action);

// The target of a row that measures, apart from an action, a share of it that
// is not the program's own (Qt's PDF writer standing in for the printer): the
// table prints its time with no target, and the action's own row is judged.
inline constexpr double kMeasuredApart = -1.0;

}  // namespace benchenv

#define BRELLIX_BENCHMARK(fn, targetMs, action)                                                                \
  BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Teardown(benchenv::flushDisk); \
  static const int fn##_target = benchenv::registerTarget(#fn, targetMs, action)

#define BRELLIX_MEMORY_STEP(name)                                          \
  static void name();                                                      \
  static const int name##_step = benchenv::registerMemoryStep(&name);      \
  static void name()
