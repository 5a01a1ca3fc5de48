/*
 * Test helpers for the shell: ShellTest writes team folders under the data root through the record
 * layer, opens them and drives the start-up the splash runs, while StandInManager takes a manager
 * window's place and counts its closes and saves. settle pumps the event loop so that deferred
 * deletions land before a check. TearDown clears ChangesMade before closing the help window, each
 * child window and then the main window.
 */
#include "shell/shellfixture.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>

#include "data/ini.h"
#include "data/recordfile.h"
#include "shell/form2.h"
#include "shell/help.h"
#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"
#include "shell/teamopen.h"

namespace shell_testing {

void ShellTest::SetUp() { TempEnvTest::SetUp(); }

void ShellTest::TearDown() {
  // Close every window the test left open, without questions.
  shell::shared().ChangesMade = 0;
  shell::closeHelpWindow();
  for (QWidget* w : shell::openWindows()) shell::closeWindow(w);
  if (main) main->close();
  settle();
  TempEnvTest::TearDown();
}

void ShellTest::writeTeam(const QString& folder, const TeamFiles& team) {
  QDir().mkpath(folder);
  const QString path = folder + "/";
  // Append mode creates an empty admin.dah if none exists without cutting one short; it stays
  // empty when teamName is "".
  QFile(path + "admin.dah").open(QIODevice::WriteOnly | QIODevice::Append);
  if (!team.teamName.isEmpty()) {
    data::TeamAdminRecord admin;
    admin.TeamName.set(team.teamName);
    admin.MinutesPerGame = 32;
    ASSERT_TRUE(data::writeRecord(path + "admin.dah", 1, admin));
  }
  data::Table<data::PlayerRecord> players(1);
  for (const Player& p : team.players) {
    data::PlayerRecord r;
    r.LastName.set(p.last);
    r.BirthDate.set(p.birth);
    r.Age.set(p.age);
    r.PlayerId = p.id;
    players.push_back(r);
  }
  // A table file is written only when it has records, so an empty list leaves no file at all.
  if (!team.players.empty()) ASSERT_TRUE(data::writeTable(path + "teammem.dah", players, team.players.size()));
  data::Table<data::ScheduleRecord> games(1);
  for (const Game& g : team.games) {
    data::ScheduleRecord r;
    r.GameId = g.id;
    r.GameKind = g.kind;
    r.GameDate.setDate(g.date);
    r.Opponent.set(QStringLiteral("Bears"));
    games.push_back(r);
  }
  if (!team.games.empty()) ASSERT_TRUE(data::writeTable(path + "schedule.dah", games, team.games.size()));
  data::Table<data::GameStatsRecord> stats(1);
  // Statistics records get GameIds 1 to statsRecords; for example, 2 gives ids 1 and 2.
  for (int i = 1; i <= team.statsRecords; ++i) {
    data::GameStatsRecord r;
    r.GameId = static_cast<qint16>(i);
    stats.push_back(r);
  }
  if (team.statsRecords > 0) ASSERT_TRUE(data::writeTable(path + "stats.dah", stats, team.statsRecords));
  data::Table<data::PlayingFieldRecord> fields(1);
  for (int i = 1; i <= team.fieldRecords; ++i) {
    data::PlayingFieldRecord r;
    r.PlayingField.set(QStringLiteral("Court %1").arg(i));
    fields.push_back(r);
  }
  if (team.fieldRecords > 0) ASSERT_TRUE(data::writeTable(path + "fields.dah", fields, team.fieldRecords));
  // A negative lastPlayerId, the default -1, writes no playercnt.dah.
  if (team.lastPlayerId >= 0) {
    data::PlayerCounterRecord c;
    c.LastId = team.lastPlayerId;
    ASSERT_TRUE(data::writeRecord(path + "playercnt.dah", 1, c));
  }
}

QString ShellTest::makeTeam(const QString& name, const TeamFiles& team) {
  // The folder is removed first so that files from an earlier team of the same name do not linger.
  QDir(root() + "/" + name).removeRecursively();
  writeTeam(root() + "/" + name, team);
  return root() + "/" + name + "/";
}

void ShellTest::openTeamDirectly(const QString& name) {
  ASSERT_TRUE(shell::OpenTeamFolder(name, true));
}

void ShellTest::startProgram() {
  auto* splash = new shell::Form2;
  // Both splash steps run at once, the loader and then the main window, without waiting on the
  // splash's timers.
  splash->LoadStartupTeam();
  splash->Timer1();
  settle();
  main = shell::MDIForm1::instance();
}

shell::MDIForm1* ShellTest::mainWindow() {
  // The window is made only once; later calls return it while the QPointer still holds it.
  if (!main) {
    main = shell::MDIForm1::create();
    main->show();
  }
  return main;
}

void ShellTest::settle() {
  // Several rounds let events and deletions posted by the previous round's handlers run as well.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

StandInManager::StandInManager(const QString& name, bool beep) : name_(name), beep_(beep) {
  // Registering under the name lets findWindow and openWindows find this window, and TearDown
  // close it.
  shell::registerWindow(this, name);
  setWindowTitle(name);
}

StandInManager* StandInManager::open(const QString& name, bool beep) {
  auto* w = new StandInManager(name, beep);
  shell::MDIForm1::instance()->showChild(w, true);
  return w;
}

void StandInManager::closeEvent(QCloseEvent* event) {
  ++closes;
  // ManagerClosing decides whether the save callback runs; the callback records TeamPath as it
  // stands at that moment.
  shell::ManagerClosing(name_, beep_, [this] {
    ++saves;
    teamPathAtSave = shell::shared().TeamPath;
  });
  // The close is accepted whether or not the save ran.
  event->accept();
}

}  // namespace shell_testing
