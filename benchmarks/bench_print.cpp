// The printouts of the largest team, printed to a PDF file as the printer
// dialog's "Print to File" does: the player information of the 25 players
// (seven pages), the contact list and the season schedule (nine pages).
//
// The player sheets and the schedule are timed twice. As the program's action:
// its pages laid out alone, the same printer layer on the same PDF printer
// measuring, wrapping and breaking every text, with nothing handed to Qt's PDF
// writer. And whole, to the PDF file, measured apart: the difference is the
// PDF writer's own share (drawing the texts into its pages, compressing them,
// embedding each font's glyphs), standing in for the printer and its driver.
#include "benchenv.h"
#include "schedule/schedulelist.h"
#include "schedule/scheduleprint.h"
#include "shell/sharedstate.h"
#include "team/rosterprint.h"

namespace {

using benchenv::PagesOnly;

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
BRELLIX_BENCHMARK(BM_PrintPlayerSheets, benchenv::kMeasuredApart,
                  "Team Manager: Print, all player information, with Qt's PDF writer");

void BM_PrintPlayerSheetPages(benchmark::State& state) {
  const PagesOnly pagesOnly;
  roster(state, team::RosterPrintout::PlayerSheets);
}
BRELLIX_BENCHMARK(BM_PrintPlayerSheetPages, 50.0, "Team Manager: Print, all player information (25 players)");

void BM_PrintContactList(benchmark::State& state) { roster(state, team::RosterPrintout::ContactList); }
BRELLIX_BENCHMARK(BM_PrintContactList, 50.0, "Team Manager: Print, team contact list (to PDF)");

void printSchedule(benchmark::State& state) {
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

void BM_PrintSchedule(benchmark::State& state) { printSchedule(state); }
BRELLIX_BENCHMARK(BM_PrintSchedule, benchenv::kMeasuredApart, "Schedule Manager: Print, with Qt's PDF writer");

void BM_PrintSchedulePages(benchmark::State& state) {
  const PagesOnly pagesOnly;
  printSchedule(state);
}
BRELLIX_BENCHMARK(BM_PrintSchedulePages, 50.0, "Schedule Manager: Print (320 entries, nine pages)");

}  // namespace
