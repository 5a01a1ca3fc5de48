// Team data: opening the largest team, rewriting a file whole, INI values.
#include <QFile>

#include "benchenv.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "shell/sharedstate.h"

namespace {

// Reading the six team files into the shared tables, warm (the same process
// opened it before; the first open in a process is in the table as well).
void BM_OpenLargestTeam(benchmark::State& state) {
  for (auto _ : state) benchenv::openTeam();
  state.SetItemsProcessed(state.iterations());
}
BRELLIX_BENCHMARK(BM_OpenLargestTeam, 10.0, "Open the largest team (read all files)");

// The roster written whole through "teammem0.dah": write, flush to disk,
// rename.
void BM_RosterRewrite(benchmark::State& state) {
  benchenv::restoreTeam();
  const auto& players = benchenv::team().players;
  const QString path = benchenv::teamPath() + data::PlayerRecord::FileName;
  for (auto _ : state)
    if (!data::rewriteTable(path, QString::fromLatin1(data::tempfile::Players), players, benchenv::team().playerCount()))
      state.SkipWithError("the roster rewrite failed");
}
BRELLIX_BENCHMARK(BM_RosterRewrite, 50.0, "Rewrite teammem.dah whole (25 players)");

void BM_IniRead(benchmark::State& state) {
  data::WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QStringLiteral("/home/coach/Reports/"),
                 QStringLiteral("kelvosta.ini"));
  for (auto _ : state)
    benchmark::DoNotOptimize(data::ReadIni(QStringLiteral("kelvosta.ini"), QStringLiteral("dELTA"), QStringLiteral("ddir")));
}
BRELLIX_BENCHMARK(BM_IniRead, 50.0, "Read one INI value");

// A "Teams.ini" the program did not write: a backup folder of ten million
// characters before the value looked for, which reads as absent.
void BM_IniReadBesideALongLine(benchmark::State& state) {
  data::WriteIni(QStringLiteral("LOCO"), QStringLiteral("LASE"), QStringLiteral("/media/coach/STICK/"),
                 QStringLiteral("Teams.ini"));
  QFile f(data::iniPath(QStringLiteral("Teams.ini")));
  if (!f.open(QIODevice::WriteOnly)) return state.SkipWithError("Teams.ini could not be written");
  f.write("[LOCO]\r\nLASE=/media/" + QByteArray(10'000'000, 'x') + "/\r\n[TEAMS]\r\nTEAMNAME=\\Lions\\\r\n");
  f.close();
  for (auto _ : state)
    benchmark::DoNotOptimize(data::ReadIni(QStringLiteral("Teams.ini"), QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")));
}
BRELLIX_BENCHMARK(BM_IniReadBesideALongLine, 50.0, "Read one INI value beside a line of ten million characters");

void BM_IniWrite(benchmark::State& state) {
  int i = 0;
  for (auto _ : state)
    data::WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"),
                   (++i % 2) ? QStringLiteral("/home/coach/Reports/") : QStringLiteral("/home/coach/Pages/"),
                   QStringLiteral("kelvosta.ini"));
}
BRELLIX_BENCHMARK(BM_IniWrite, 50.0, "Write one INI value");

}  // namespace
