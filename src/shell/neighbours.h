#pragma once
// The windows and printouts of other subsystems that the main window opens.
// Each is reached through one function here; a window that is not built yet
// is a function that does nothing and returns nullptr, and the main window's
// command then stops after its own checks and messages.
//
// The main window finds the controls it uses on these windows by their object
// names (the designer's names), so each window only has to name them:
//   frmSchedule  "lstSchedule" (a QAbstractItemView: the schedule list),
//                "Label14" and "Label12" (LabelTrigger: HTML page, e-mail)
//   frmBatStats  "cboGame" (the game list); the HTML and e-mail requests go
//                through shell::StatsView (shell/statsview.h)
class QString;
class QWidget;

namespace shell {

// The Team Manager "frmTeam": loads it as a child of the main window (or
// returns the open one).
QWidget* loadTeamManager();
// The Schedule Manager "frmSchedule": loads it as a child of the main window
// (or returns the open one).
QWidget* loadScheduleManager();
// The Lineup Manager "frmLineup".
QWidget* loadLineupManager();
// The Lineup Summary "frmLSummary", opened by the Lineup Manager's View
// Summary after it has set SumGameTitle, SumGameDate and SumGameTime.
QWidget* loadLineupSummary();
// The Stats Manager "frmBatStats".
QWidget* loadStatsManager();
// The windows the Stats Manager opens. The Game Filter "frmFilter" is shown
// without waiting (the open one is shown again); closeGameFilter closes it
// when it is loaded, shown or hidden, without a question.
QWidget* showGameFilter();
void closeGameFilter();
// The Game Filter's Apply hands its description to the team graph "frmGDif",
// after the Stats Manager holds the filtered totals. Only an open team graph
// is touched: while it is open (TeamGraphOpen 1) GraphSwitchFlag becomes 1
// and its caption TeamName + "  Offensive - " + description; while it is in
// filter use (FilterPending 1) its hidden trigger label "lck" (a
// LabelTrigger) is raised, on which it draws its statistic anew from the
// Stats Manager's grid. With no team graph open, FilterPending is cleared
// (it was left from a team graph closed otherwise than by its Exit).
void handFilterToTeamGraph(const QString& description);
// The Print Stats dialog "statprint", the team graph "frmGDif", the player
// graph "playergraph" (each brought to the front when open) and the e-mail
// form "email2" (built afresh in the mode ActiveReport gives).
QWidget* showStatsPrintDialog();
QWidget* showTeamGraph();
QWidget* showPlayerGraph();
QWidget* showEmailForm();
// The month calendar "frmCal", opened for the caller code the caller has put
// into ScreenMode (1 birth date, 999 calendar printout, ...; see
// schedule/frmcal.h for where each code puts the picked day).
QWidget* showCalendar();
// The Backup Data window "copydat" and the Restore/Import Teams window "restore".
QWidget* showBackup();
QWidget* showRestore();
// The printed page of stat definitions.
void PrintStatDefinitions();
// The report and graph viewer (shell/reportfiles.h).
void ViewReportFile();
// The graph picture window "frmimage" showing the picture at `path` (opened
// when needed); nullptr, after a message, when it is no loadable picture.
QWidget* showGraphImage(const QString& path);

}  // namespace shell
