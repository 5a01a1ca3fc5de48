#pragma once
// A team folder with a roster, a schedule and statistics on disk, the program
// started on it as the start-up opens the team remembered in "Teams.ini", and
// the Stats Manager opened from the Window menu.
#include <QDate>
#include <QPointer>
#include <QString>

#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/shellfixture.h"
#include "support/scriptedprompts.h"
#include "stats/frmbatstats.h"

class QLineEdit;

namespace stats_testing {

struct PlayerSpec {
  QString first;
  QString last;
  QString jersey;
  qint16 id = 0;
};

struct GameSpec {
  qint16 id = 0;
  QDate date;
  QString opponent = QStringLiteral("Hawks");
  qint16 home = 1;
  qint16 kind = data::ScheduleRecord::Game;
  QString time = QStringLiteral("7:30 PM");
};

class StatsManagerTest : public shell_testing::ShellTest {
 protected:
  void TearDown() override;

  // Writes the team folder "Lions" (team name "Eagles") with these players in
  // roster order, these schedule entries in date order and these statistics
  // records, and remembers it in "Teams.ini" as the open team.
  void writeTeamFiles(const std::vector<PlayerSpec>& players, const std::vector<GameSpec>& games,
                      const std::vector<data::GameStatsRecord>& records = {});
  // Three players (ids 11, 12, 13) and three games (ids 1, 2, 3; game 2 a
  // practice, so the list holds game 1 as item 1 and game 3 as item 2).
  void writeSmallTeam(const std::vector<data::GameStatsRecord>& records = {});
  // Starts the program (loader and main window, as the timers run them).
  void startProgram();
  // Window > Stats Manager.
  stats::frmBatStats* openStats();
  // writeSmallTeam + startProgram + openStats.
  stats::frmBatStats* openSmallTeam(const std::vector<data::GameStatsRecord>& records = {});

  // Picks a game-list item as the user does.
  void pick(int item);
  // Types into a box as the user does (focus, then one key at a time).
  void type(QLineEdit* box, const QString& text);
  // Replaces the text of a box as the user does (select all, then type).
  void retype(QLineEdit* box, const QString& text);
  // Presses a key in the box that has the focus.
  void press(Qt::Key key);
  // Closes the program through File > Exit.
  void quit();

  QString teamPath() const { return root() + "/Lions/"; }
  QByteArray statsBytes() const;
  data::Table<data::GameStatsRecord> storedStats() const;

  // Every message, question and beep of a test goes here.
  testing_support::ScriptedPrompts prompts;
  QPointer<stats::frmBatStats> w;
};

// A statistics record of `gameId` with slot k holding player `ids[k-1]`.
data::GameStatsRecord statsRecord(qint16 gameId, const std::vector<qint16>& ids);
// A game of players 11, 12 and 13 who made `a`, `b` and `c` field goals of
// twice as many tried (and so scored twice as many points); all played.
data::GameStatsRecord fieldGoalGame(qint16 gameId, qint16 a, qint16 b, qint16 c);

}  // namespace stats_testing
