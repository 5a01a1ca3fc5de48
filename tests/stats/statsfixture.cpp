/*
 * Builds a team folder on disk, starts the program on it and opens the Stats Manager, then drives
 * that window as a user does. writeTeamFiles writes the admin, roster and schedule files, plus a
 * statistics file when records are given, and records the folder in Teams.ini. startProgram runs
 * the splash form's loader and timer step, lets events settle and takes the main window. openStats
 * then finds the Stats Manager and keeps it in `w`, which pick needs. statsRecord and
 * fieldGoalGame build records to write beforehand or to compare with what was saved.
 */
#include "stats/statsfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "data/ini.h"
#include "shell/form2.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"

namespace stats_testing {

void StatsManagerTest::TearDown() {
  shell_testing::ShellTest::TearDown();
}

void StatsManagerTest::writeTeamFiles(const std::vector<PlayerSpec>& players, const std::vector<GameSpec>& games,
                                      const std::vector<data::GameStatsRecord>& records) {
  const QString path = teamPath();
  QDir().mkpath(path);
  data::TeamAdminRecord admin;
  admin.TeamName.set(QStringLiteral("Eagles"));
  admin.MinutesPerGame = 32;
  ASSERT_TRUE(data::writeRecord(path + "admin.dah", 1, admin));
  data::Table<data::PlayerRecord> roster(1);
  for (const PlayerSpec& p : players) {
    data::PlayerRecord r;
    r.FirstName.set(p.first);
    r.LastName.set(p.last);
    r.JerseyNum.set(p.jersey);
    r.PlayerId = p.id;
    roster.push_back(r);
  }
  ASSERT_TRUE(data::writeTable(path + "teammem.dah", roster, static_cast<int>(players.size())));
  data::Table<data::ScheduleRecord> schedule(1);
  for (const GameSpec& g : games) {
    data::ScheduleRecord r;
    r.GameId = g.id;
    r.OwnTeam.set(QStringLiteral("Eagles"));
    r.Opponent.set(g.opponent);
    r.HomeGame = g.home;
    r.GameDate.setDate(g.date);
    r.GameTime.set(g.time);
    r.GameKind = g.kind;
    // Both scores are NoScore, so every scheduled game starts without a result.
    r.OwnScore = data::ScheduleRecord::NoScore;
    r.OpponentScore = data::ScheduleRecord::NoScore;
    schedule.push_back(r);
  }
  ASSERT_TRUE(data::writeTable(path + "schedule.dah", schedule, static_cast<int>(games.size())));
  data::Table<data::GameStatsRecord> stats(1);
  for (const auto& r : records) stats.push_back(r);
  // With no records the statistics file is not written at all, so such a test starts with no
  // stored statistics.
  if (!records.empty()) ASSERT_TRUE(data::writeTable(path + "stats.dah", stats, static_cast<int>(records.size())));
  // The key of the folder "Lions" is what the start-up loader later reads to choose the team, so
  // this must come after the folder is complete.
  data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), shell::teamKeyOf("Lions"),
                 shell::teamsIniFile());
}

void StatsManagerTest::writeSmallTeam(const std::vector<data::GameStatsRecord>& records) {
  writeTeamFiles({{"Ann", "Lee", "7", 11}, {"Bea", "Moss", "12", 12}, {"Cy", "Nash", "", 13}},
                 {{1, QDate(2026, 12, 4), "Hawks", 1},
                  {2, QDate(2026, 12, 8), "Practice", 1, data::ScheduleRecord::Practice},
                  {3, QDate(2027, 1, 15), "Bears", 0, data::ScheduleRecord::PlayoffGame, "  6:00 PM "}},
                 records);
}

void StatsManagerTest::startProgram() {
  auto* splash = new shell::Form2;
  splash->LoadStartupTeam();
  // The timer step is called directly instead of waited for; settle then lets the queued work
  // finish before the main window is looked up.
  splash->Timer1();
  settle();
  main = shell::MDIForm1::instance();
}

stats::frmBatStats* StatsManagerTest::openStats() {
  main->mnuStats->trigger();
  w = qobject_cast<stats::frmBatStats*>(shell::findWindow("frmBatStats"));
  QApplication::setActiveWindow(main);
  return w;
}

stats::frmBatStats* StatsManagerTest::openSmallTeam(const std::vector<data::GameStatsRecord>& records) {
  writeSmallTeam(records);
  startProgram();
  return openStats();
}

void StatsManagerTest::pick(int item) {
  // The user's pick in the list: the list selects the item and reports it.
  w->cboGame->setCurrentIndex(item);
  // Setting the index alone does not raise activated, which only user interaction raises, so it is
  // emitted here after the index is set, letting the handler read the new item.
  emit w->cboGame->activated(item);
}

void StatsManagerTest::type(QLineEdit* box, const QString& text) {
  box->setFocus();
  // Moving to the end without selecting makes the keys append to the existing text.
  box->end(false);
  QTest::keyClicks(box, text);
}

void StatsManagerTest::retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  // Typing an empty string sends no key and leaves the selection in place, so Delete is pressed to
  // clear it.
  if (text.isEmpty())
    QTest::keyClick(box, Qt::Key_Delete);
  else
    QTest::keyClicks(box, text);
}

void StatsManagerTest::press(Qt::Key key) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus);
  QTest::keyClick(focus, key);
}

void StatsManagerTest::quit() {
  if (main) main->mnuExit_Click();
  settle();
}

QByteArray StatsManagerTest::statsBytes() const { return testing_support::readFileBytes(teamPath() + "stats.dah"); }

data::Table<data::GameStatsRecord> StatsManagerTest::storedStats() const {
  return data::readTable<data::GameStatsRecord>(teamPath() + "stats.dah", 1000);
}

data::GameStatsRecord statsRecord(qint16 gameId, const std::vector<qint16>& ids) {
  data::GameStatsRecord r;
  r.GameId = gameId;
  // Ids past the thirtieth are dropped because a record has 30 player slots.
  for (size_t k = 0; k < ids.size() && k < 30; ++k) r.PlayerId[k] = ids[k];
  return r;
}

data::GameStatsRecord fieldGoalGame(qint16 gameId, qint16 a, qint16 b, qint16 c) {
  data::GameStatsRecord r = statsRecord(gameId, {11, 12, 13});
  const qint16 fg[] = {a, b, c};
  for (int k = 0; k < 3; ++k) {
    r.FieldGoals[k] = fg[k];
    r.FieldGoalsAttempted[k] = static_cast<qint16>(2 * fg[k]);
    // Attempts are twice the goals, so the percentage is 50; a player without goals gets 0.
    r.FGPercent[k] = fg[k] ? 50.f : 0.f;
    r.Points[k] = static_cast<qint16>(2 * fg[k]);
    r.Played[k] = 1;
  }
  return r;
}

}  // namespace stats_testing
