#include "shell/neighbours.h"

#include <QWidget>

#include "backup/copydat.h"
#include "backup/restore.h"
#include "graphs/frmgdif.h"
#include "graphs/playergraph.h"
#include "graphs/frmimage.h"
#include "lineup/frmlineup.h"
#include "lineup/frmlsummary.h"
#include "print/statdefinitions.h"
#include "reports/frmfilter.h"
#include "reports/statprint.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "shell/labeltrigger.h"
#include "shell/sharedstate.h"
#include "shell/email2.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"
#include "team/frmteam.h"

namespace shell {

QWidget* loadTeamManager() { return team::frmTeam::load(); }
QWidget* loadStatsManager() { return stats::frmBatStats::load(); }
QWidget* showStatsPrintDialog() { return reports::statprint::showDialog(); }
void closeGameFilter() { closeWindow(findWindow(QStringLiteral("frmFilter"))); }
QWidget* showGameFilter() { return reports::frmFilter::showWindow(); }

// The team graph is reached by its window name, its caption and its trigger
// label's object name, so it needs no more than to name them.
void handFilterToTeamGraph(const QString& description) {
  SharedState& s = shared();
  QWidget* graph = findWindow(QStringLiteral("frmGDif"));
  if (!graph) {
    s.FilterPending = 0;
    return;
  }
  if (s.TeamGraphOpen == 1) {
    s.GraphSwitchFlag = 1;
    graph->setWindowTitle(s.TeamName + QStringLiteral("  Offensive - ") + description);
  }
  if (s.FilterPending == 1) Trigger(graph->findChild<LabelTrigger*>(QStringLiteral("lck")));
}

// Not built yet: each of these becomes one call of its window's loader. Until
// then a window of that name that is already open is used as it is.
QWidget* loadScheduleManager() { return schedule::frmSchedule::load(); }
QWidget* loadLineupSummary() { return lineup::frmLSummary::load(); }
QWidget* showCalendar() { return schedule::frmCal::open(); }
QWidget* showBackup() { return backup::copydat::showWindow(); }
QWidget* showRestore() { return backup::restore::showWindow(); }
void PrintStatDefinitions() { print::PrintStatDefinitions(findWindow(kMainWindowName)); }
QWidget* showGraphImage(const QString& path) { return graphs::frmimage::showPicture(path); }
QWidget* showEmailForm() { return email2::OpenEmailForm(); }

QWidget* loadLineupManager() { return lineup::frmLineup::load(); }
QWidget* showTeamGraph() { return graphs::frmGDif::showWindow(); }
QWidget* showPlayerGraph() { return graphs::playergraph::showWindow(); }

}  // namespace shell
