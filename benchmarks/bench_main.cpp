// brellix_bench: times the program's actions on the largest team and prints
// them beside their targets. Run it through ./bench (Release build). Google
// Benchmark's own flags work (--benchmark_filter=Open, --benchmark_repetitions=5).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <cstring>

#include <sys/resource.h>
#include <unistd.h>

#include "benchenv.h"
#include "data/ini.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/windowtimers.h"
#include "shell/app.h"
#include "shell/form2.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "shell/teamopen.h"

namespace benchenv {
namespace {

struct Target {
  double ms;
  std::string action;
};

std::map<std::string, Target>& targets() {
  static std::map<std::string, Target> t;
  return t;
}

QString folderPath;
largeteam::Team* generated = nullptr;
const QString kTeamName = QStringLiteral("Largest");

}  // namespace

platform::Answer AnsweringPrompts::ask(const QString&, platform::Buttons b, platform::Icon, const QString&) {
  return b == platform::Buttons::YesNo || b == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                             : platform::Answer::Ok;
}

QString dataRoot() { return folderPath + QStringLiteral("/root"); }
QString teamPath() { return shell::teamPathOf(kTeamName); }
const largeteam::Team& team() { return *generated; }

void restoreTeam() {
  if (!largeteam::writeFolder(teamPath(), *generated)) {
    std::fprintf(stderr, "brellix_bench: cannot write the largest team into %s\n", qPrintable(teamPath()));
    std::exit(1);
  }
}

void openTeam() {
  shell::SharedState& s = shell::shared();
  s.TeamPath = teamPath();
  shell::LoadTeamTables(s.TeamPath);
  shell::TakeTeamNameAndCounter();
  s.NeedTeamSelect = 0;
}

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

void flushDisk(const benchmark::State&) { ::sync(); }

void closeEverything() {
  shell::shared().ChangesMade = 0;
  shell::closeHelpWindow();
  for (QWidget* w : shell::openWindows()) shell::closeWindow(w);
  if (shell::MDIForm1* m = shell::MDIForm1::instance()) {
    m->close();
    delete m;
  }
  for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
  settle();
  shell::resetShared();
}

void startProgram() {
  auto* splash = new shell::Form2;
  splash->LoadStartupTeam();
  splash->Timer1();
  settle();
}

std::vector<void (*)()>& memorySteps() {
  static std::vector<void (*)()> steps;
  return steps;
}

int registerMemoryStep(void (*step)()) {
  memorySteps().push_back(step);
  return 0;
}

int registerTarget(const char* name, double targetMs, const char* action) {
  targets()[name] = Target{targetMs, action};
  return 0;
}

}  // namespace benchenv

namespace {

// Google Benchmark's console table, then one row per action in milliseconds
// beside its target.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool aggregate = r.run_type == Run::RT_Aggregate;
      if (aggregate && r.aggregate_name != "median") continue;
      const double toMs = multiplier(r.time_unit) * 1000.0;
      results_[r.run_name.function_name] = {r.GetAdjustedRealTime() * toMs, r.GetAdjustedCPUTime() * toMs};
      if (std::find(order_.begin(), order_.end(), r.run_name.function_name) == order_.end())
        order_.push_back(r.run_name.function_name);
    }
  }
  const std::vector<std::string>& order() const { return order_; }
  // Wall-clock and processor time of one iteration, in ms.
  std::pair<double, double> result(const std::string& name) const { return results_.at(name); }

 private:
  static double multiplier(benchmark::TimeUnit u) {
    switch (u) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      case benchmark::kSecond: return 1.0;
    }
    return 1.0;
  }
  std::map<std::string, std::pair<double, double>> results_;
  std::vector<std::string> order_;
};

// Child processes: each is this program started afresh on the same data
// folders with "--child MODE FOLDER", doing one thing and printing one number,
// so that it starts from a process holding no more than the program would.
constexpr const char* kChildFlag = "--child";

double runChild(const QString& mode, const QString& folder) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag), mode, folder});
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  bool ok = false;
  const double value = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
  return ok ? value : -1;
}

// Opening the largest team the first time in a process costs more than
// opening it again (fresh memory, first use of the code): each child opens it
// once, as the start-up or the first Apply does. The median of `runs`.
double firstOpenMs(const QString& folder, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    const double ms = runChild(QStringLiteral("first-open"), folder);
    if (ms >= 0) times.push_back(ms);
  }
  if (times.empty()) return -1;
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// What a child does: "first-open" opens the team once and prints the time in
// ms; "peak-memory" runs the start-up as the program does (the team opened,
// the main window with the Team Manager shown), then every step registered
// with BRELLIX_MEMORY_STEP, and prints its largest resident set in MB.
double childWork(const QString& mode) {
  if (mode == QLatin1String("first-open")) {
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer t;
    t.start();
    benchenv::openTeam();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    getrusage(RUSAGE_SELF, &after);
    if (qEnvironmentVariableIsSet("BRELLIX_BENCH_FAULTS"))
      std::fprintf(stderr, "first open: %.2f ms, %ld page faults\n", ms, after.ru_minflt - before.ru_minflt);
    return ms;
  }
  if (mode == QLatin1String("peak-memory")) {
    benchenv::startProgram();
    for (const auto& step : benchenv::memorySteps()) {
      step();
      benchenv::settle();
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
  }
  return -1;
}

void useFolders(const QString& folder) {
  platform::setProgramFolder(folder + QStringLiteral("/root"));
  platform::setSettingsFolder(folder + QStringLiteral("/settings"));
  platform::setWorkingFolder(folder + QStringLiteral("/work"));
}

// One line of the table: the processor time (all threads) decides where it was
// measured, since the wall clock of an action grows with whatever else a busy
// machine runs and with the waits for the disk to confirm a write; the wall
// clock is printed beside it. cpu < 0: not measured (the wall clock decides).
// A row measured apart (benchenv::kMeasuredApart) has no target of its own.
void row(const std::string& action, const std::string& name, double value, double cpu, double target,
         const char* unit = "ms") {
  char cpuText[32] = "";
  if (cpu >= 0) std::snprintf(cpuText, sizeof cpuText, "%.2f ms", cpu);
  char targetText[32] = "apart";
  if (target >= 0) std::snprintf(targetText, sizeof targetText, "%7.0f %s", target, unit);
  const bool met = (cpu >= 0 ? cpu : value) <= target;
  std::printf("| %-52s | %-28s | %9.2f %s | %11s | %10s | %-4s |\n", action.c_str(), name.c_str(), value, unit,
              cpuText, targetText, target < 0 ? "-" : met ? "yes" : "NO");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::setupApplication();
  // The windows' delayed steps run only where a benchmark calls them.
  platform::holdWindowTimers();
  benchenv::AnsweringPrompts prompts;
  platform::setPrompts(&prompts);

  if (argc == 4 && std::strcmp(argv[1], kChildFlag) == 0) {
    const QString folder = QString::fromLocal8Bit(argv[3]);
    benchenv::folderPath = folder;
    useFolders(folder);
    const double value = childWork(QString::fromLatin1(argv[2]));
    std::printf("%.3f\n", value);
    std::fflush(stdout);
    _exit(value < 0 ? 1 : 0);  // the windows need no tidying up
  }

  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  benchenv::folderPath = dir.path();
  for (const char* sub : {"root", "settings", "work"}) QDir(dir.path()).mkpath(QLatin1String(sub));
  useFolders(dir.path());

  largeteam::Team team = largeteam::generate(1);
  benchenv::generated = &team;
  benchenv::restoreTeam();
  data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Largest\\"),
                 shell::teamsIniFile());

  // "--no-fresh" leaves out the measurements in fresh processes (quicker, and
  // a profiler then sees only the benchmarks).
  bool fresh = true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--no-fresh") == 0) {
      fresh = false;
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  const double firstOpen = fresh ? firstOpenMs(dir.path(), 15) : -1;
  const double peakMb = fresh ? runChild(QStringLiteral("peak-memory"), dir.path()) : -1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  benchenv::closeEverything();
  platform::setPrompts(nullptr);

  std::printf("\nLargest team: %d players, %d schedule entries, %d games with statistics and lineups.\n",
              team.playerCount(), team.scheduleCount(), team.statsCount());
  // Timings depend on what else the machine runs: say how busy it was.
  QFile load(QStringLiteral("/proc/loadavg"));
  const QByteArray loadText = load.open(QIODevice::ReadOnly) ? load.readLine().trimmed() : QByteArray();
  std::printf("Machine: %d cores, load average %s (1, 5, 15 min) at the end.\n\n", QThread::idealThreadCount(),
              loadText.split(' ').mid(0, 3).join(", ").constData());
  std::printf("| %-52s | %-28s | %12s | %11s | %10s | %-4s |\n", "Action", "Benchmark", "Wall clock", "Processor",
              "Target", "Met");
  std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(30, '-').c_str(),
              std::string(14, '-').c_str(), std::string(13, '-').c_str(), std::string(12, '-').c_str(),
              std::string(6, '-').c_str());
  if (firstOpen >= 0) row("Open the largest team, first time in a process", "(fresh process, median)", firstOpen, -1, 10.0);
  for (const std::string& name : reporter.order()) {
    const auto it = benchenv::targets().find(name);
    if (it == benchenv::targets().end()) continue;
    const auto [wall, cpu] = reporter.result(name);
    row(it->second.action, name, wall, cpu, it->second.ms);
  }
  if (peakMb >= 0)
    row("Peak memory: start-up, largest team, windows shown", "(fresh process, max resident)", peakMb, -1, 80.0, "MB");
  return 0;
}
