#pragma once
// A team folder with a roster and a schedule, opened the way the program
// opens a team, and the Lineup Manager opened on it from the Window menu.
#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "lineup/frmlineup.h"
#include "shell/mdiform1.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"

class QMimeData;

namespace lineup_testing {

struct Player {
  qint16 id = 0;
  QString first;
  QString last;
  QString jersey;
};

struct Game {
  qint16 id = 0;
  QDate date;
  qint16 kind = data::ScheduleRecord::Game;
  qint16 home = 1;
  QString opponent = QStringLiteral("Tigers");
  QString time = QStringLiteral("7:00 PM");
  QString own = QStringLiteral("Hawks");  // the own team's name in the entry
};

// Players 1..n with ids 1..n, last names in roster order ("P01".."Pn"), and
// jersey numbers 10 + id.
std::vector<Player> numberedPlayers(int n);

// Three games and a practice: Tigers at Hawks on Jan 12 2026 (game 1), a
// practice (2), Hawks at Bears in the playoffs (3) and Lions at Hawks in a
// tournament on Feb 3 (5).
std::vector<Game> threeGames();

class LineupTest : public testing_support::TempEnvTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the team folder "Hawks" (team name "Hawks") with these players and
  // games, and opens it into the shared tables as opening a team does.
  void makeTeam(const std::vector<Player>& players, const std::vector<Game>& games);
  // Rewrites "teammem.dah" and opens the team again.
  void rewriteRoster(const std::vector<Player>& players);
  void openTeam();
  // The Window menu's Lineup Manager command.
  lineup::frmLineup* openLineup();
  // Closes the Lineup Manager through the shell (its closing steps run).
  void closeLineup();
  // Picks game list item k as the user does.
  void pickGame(int k);
  // The team of `players` and threeGames() in the Lineup Manager, with a
  // lineup saved for the first game (player 1 at Center) and the third
  // (player 2 at Power Forward), the third game shown.
  void saveFirstAndThirdLineups(int players);

  // The coach's actions, sent to the window's controls.
  void pressName(int row);
  void drag(int row, int slot);  // press the name, drag it, drop it on the position
  void dragFromSlot(int from, int to);
  void dropData(int slot, QMimeData* data);
  // Presses `source`, moves past the drag distance and releases; the data
  // its drag would carry (nullptr when it starts none).
  QMimeData* dragOut(QWidget* source, std::function<void(QMimeData*)>& startDrag);
  void doubleClickSlot(int slot);
  void clickTick(int row);
  void click(class QAbstractButton* button);

  QString lineupFile(qint16 game) const { return data::lineupFileName(team, game); }
  QByteArray fileBytes(qint16 game) const;
  // Position codes of rows 1..n as the position column shows them ("-" for
  // empty), and the ticks ("x" ticked, "." not).
  QString codes() const;
  QString ticks() const;
  QString slotText(int slot) const;
  double slotPoints(int slot) const;

  QString team;
  QPointer<shell::MDIForm1> main;
  QPointer<lineup::frmLineup> w;
  std::unique_ptr<testing_support::ScriptedPrompts> prompts;
  std::vector<Game> games;
};

}  // namespace lineup_testing
