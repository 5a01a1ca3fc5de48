// The shell: the start-up work and the Teams dialog's Apply and Delete.
#include <QDir>
#include <QFileInfo>
#include <QListWidget>

#include <unistd.h>

#include "benchenv.h"
#include "data/ini.h"
#include "shell/filefrm.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"

namespace {

// Everything the program does at start but wait: the loader (settings, the
// team named in "Teams.ini" opened, the main window made with the Team
// Manager), the main window shown and painted.
void BM_StartUp(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  benchenv::closeEverything();
  for (auto _ : state) {
    benchenv::startProgram();
    state.PauseTiming();
    benchenv::closeEverything();
    state.ResumeTiming();
  }
}
BRELLIX_BENCHMARK(BM_StartUp, 150.0, "Start-up work, without the splash's fixed wait");

// The program started, the Teams dialog opened by the Teams menu's `command`
// (when its timer fires) and the team `name` chosen in its list, as a click
// on it; nullptr when the dialog does not list that team.
shell::filefrm* teamsDialogAt(void (shell::MDIForm1::*command)(), const QString& name) {
  benchenv::startProgram();
  (shell::MDIForm1::instance()->*command)();
  shell::MDIForm1::instance()->Timer2();
  benchenv::settle();
  shell::filefrm* dialog = shell::filefrm::instance();
  const QList<QListWidgetItem*> items =
      dialog ? dialog->filelist->findItems(name, Qt::MatchExactly) : QList<QListWidgetItem*>();
  if (items.isEmpty()) return nullptr;
  dialog->filelist->setCurrentItem(items.first());
  return dialog;
}

// Teams > Select Team, the largest team picked, Apply: the team read again,
// the Team Manager built and shown on it, the dialog closed.
void BM_TeamsSelectApply(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  benchenv::closeEverything();
  for (auto _ : state) {
    state.PauseTiming();
    shell::filefrm* dialog = teamsDialogAt(&shell::MDIForm1::mnuts_Click, QStringLiteral("Largest"));
    if (!dialog) {
      state.SkipWithError("the Teams dialog does not list the largest team");
      break;
    }
    state.ResumeTiming();

    dialog->Command4_Click();
    benchenv::settle();

    state.PauseTiming();
    benchenv::closeEverything();
    state.ResumeTiming();
  }
}
BRELLIX_BENCHMARK(BM_TeamsSelectApply, 50.0, "Teams > Select > Apply on the largest team");

// Teams > Delete of a copy of the largest team ("Doomed": 306 files, 300 of
// them lineups), answered OK: the folder renamed aside, every data file
// renamed aside in it and then removed, the folder removed, the list made
// again and "Teams.ini" written. What making the copy left to be written is
// written out before the run.
void BM_TeamsDelete(benchmark::State& state) {
  benchenv::restoreTeam();
  benchenv::startProgram();
  benchenv::closeEverything();
  const QString doomed = benchenv::dataRoot() + QStringLiteral("/Doomed/");
  for (auto _ : state) {
    state.PauseTiming();
    QDir(doomed).removeRecursively();
    largeteam::writeFolder(doomed, benchenv::team());
    shell::filefrm* dialog = teamsDialogAt(&shell::MDIForm1::mnudt_Click, QStringLiteral("Doomed"));
    if (!dialog) {
      state.SkipWithError("the Teams dialog does not list the team to delete");
      break;
    }
    ::sync();
    state.ResumeTiming();

    dialog->Command3_Click();
    benchenv::settle();

    state.PauseTiming();
    const bool gone = !QFileInfo::exists(doomed);
    benchenv::closeEverything();
    // A delete leaves no team open: the next start opens the largest again.
    data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QStringLiteral("\\Largest\\"),
                   shell::teamsIniFile());
    if (!gone) {
      state.SkipWithError("the team was not deleted");
      break;
    }
    state.ResumeTiming();
  }
}
BRELLIX_BENCHMARK(BM_TeamsDelete, 50.0, "Teams > Delete of a copy of the largest team");

}  // namespace
