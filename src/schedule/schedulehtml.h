#pragma once
// The HTML schedule page of the Schedule Manager and its e-mail. The page is
// written from what the window shows: its ScheduleLines, RowTeams,
// RowLocations, RowResults and the record labels Lwin, Lloss, Ltie, lwinper.
namespace schedule {

class frmSchedule;

// Writes the page into a file the user chooses; ReportFile names it (empty
// when the dialog was cancelled).
void SaveScheduleHtml(frmSchedule& window);
// Opens the e-mail dialog for the schedule page named in ReportFile.
void ShowScheduleEmail();

}  // namespace schedule
