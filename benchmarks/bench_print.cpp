// The printouts of the largest team, printed to a PDF file as the printer
// dialog's "Print to File" does: the player information sheets (25 players,
// one page each), the contact list and the season schedule.
#include "benchenv.h"
#include "schedule/schedulelist.h"
#include "schedule/scheduleprint.h"
#include "shell/sharedstate.h"
#include "team/rosterprint.h"

namespace {

void roster(benchmark::State& state, team::RosterPrintout which) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  const shell::SharedState& s = shell::shared();
  team::RosterHeading heading;
  heading.teamName = s.TeamName;
  benchenv::PdfPrompts prompts;
  for (auto _ : state) team::PrintRosterPages(nullptr, which, heading, s.PlayerRecs, s.PlayerCount);
  benchenv::closeEverything();
}

void BM_PrintPlayerSheets(benchmark::State& state) { roster(state, team::RosterPrintout::PlayerSheets); }
BRELLIX_BENCHMARK(BM_PrintPlayerSheets, 16.0, "Team Manager: Print, all player information (25 pages to PDF)");

void BM_PrintContactList(benchmark::State& state) { roster(state, team::RosterPrintout::ContactList); }
BRELLIX_BENCHMARK(BM_PrintContactList, 16.0, "Team Manager: Print, team contact list (to PDF)");

void BM_PrintSchedule(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  const shell::SharedState& s = shell::shared();
  const schedule::ScheduleListing l = schedule::FillScheduleLines(s.ScheduleRecs, s.ScheduleCount);
  const QString season = schedule::SeasonLine({QStringLiteral("Wins"), QStringLiteral("Losses"),
                                               QStringLiteral("Ties"), QStringLiteral("Points")},
                                              {QString::number(l.wins), QString::number(l.losses),
                                               QString::number(l.ties), schedule::PointsText(l.wins, l.ties)});
  benchenv::PdfPrompts prompts;
  for (auto _ : state) schedule::PrintSchedulePages(nullptr, s.TeamName, season, l.ScheduleLines, s.ScheduleCount);
  benchenv::closeEverything();
}
BRELLIX_BENCHMARK(BM_PrintSchedule, 16.0, "Schedule Manager: Print (300 games to PDF)");

}  // namespace
