/*
 * Sets up the Lineup Manager tests in a temporary folder: a main shell window, scripted prompts,
 * and a team written to disk and opened into the shared state as the program opens one. Helpers
 * open the Lineup Manager through the main window's menu handler and work its controls with Qt
 * mouse and drag events. For drags, a hook on the source widget takes the data the drag would
 * carry, and the helper then delivers that data to the target as enter and drop events. Reader
 * helpers turn the window's position column, ticks and court labels into short strings. makeTeam
 * must run before openLineup, and openLineup before any helper that uses `w`.
 */
#include "lineup/lineupfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include "lineup/courtwidgets.h"
#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"

namespace lineup_testing {

// For example, i = 3 gives id 3, first name "F3", last name "P03" and jersey "13"; the zero
// padding keeps last names in id order up to 99 players.
std::vector<Player> numberedPlayers(int n) {
  std::vector<Player> out;
  for (int i = 1; i <= n; ++i)
    out.push_back({static_cast<qint16>(i), QStringLiteral("F%1").arg(i), QStringLiteral("P%1").arg(i, 2, 10, QChar('0')),
                   QString::number(10 + i)});
  return out;
}

void LineupTest::SetUp() {
  TempEnvTest::SetUp();
  prompts = std::make_unique<testing_support::ScriptedPrompts>();
  main = shell::MDIForm1::create();
  main->show();
}

void LineupTest::TearDown() {
  // The shared ChangesMade counter is cleared before the windows below are closed.
  shell::shared().ChangesMade = 0;
  // Every window except the main one is closed through the shell so its closing steps run; the
  // main window is then deleted directly.
  for (QWidget* x : shell::openWindows())
    if (x != main) shell::closeWindow(x);
  delete main;
  // Several rounds of event processing and deferred deletes, because a deletion can post further
  // events; widgets are gone before the prompts and the temporary folder are released.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  prompts.reset();
  TempEnvTest::TearDown();
}

namespace {
data::PlayerRecord playerRecord(const Player& p) {
  data::PlayerRecord r;
  r.FirstName.set(p.first);
  r.LastName.set(p.last);
  r.JerseyNum.set(p.jersey);
  r.PlayerId = p.id;
  return r;
}
}  // namespace

void LineupTest::makeTeam(const std::vector<Player>& players, const std::vector<Game>& gameList) {
  team = makeTeamFolder(QStringLiteral("Hawks"));
  games = gameList;
  data::TeamAdminRecord admin;
  admin.TeamName.set(QStringLiteral("Hawks"));
  // The team record is written as record 1 of "admin.dah".
  ASSERT_TRUE(data::writeRecord(team + "admin.dah", 1, admin));
  // Entry 0 is a placeholder; the count handed to writeTable is the number of games.
  data::Table<data::ScheduleRecord> schedule(1);
  for (const Game& g : gameList) {
    data::ScheduleRecord r;
    r.GameId = g.id;
    r.GameKind = g.kind;
    r.HomeGame = g.home;
    r.OwnTeam.set(g.own);
    r.Opponent.set(g.opponent);
    r.GameDate.setDate(g.date);
    r.GameTime.set(g.time);
    // Both scores are set to NoScore for every game.
    r.OwnScore = r.OpponentScore = data::ScheduleRecord::NoScore;
    schedule.push_back(r);
  }
  ASSERT_TRUE(data::writeTable(team + "schedule.dah", schedule, static_cast<int>(gameList.size())));
  // makeTeam ends by writing the roster and opening the team, so the shared tables hold this team
  // when it returns.
  rewriteRoster(players);
}

void LineupTest::rewriteRoster(const std::vector<Player>& players) {
  data::Table<data::PlayerRecord> roster(1);
  for (const Player& p : players) roster.push_back(playerRecord(p));
  ASSERT_TRUE(data::rewriteTable(team + "teammem.dah", data::tempfile::Players, roster,
                                 static_cast<int>(players.size())));
  openTeam();
}

void LineupTest::openTeam() {
  // Points the shared state at the folder, loads its tables, takes the team name and counter, and
  // clears NeedTeamSelect.
  shell::SharedState& s = shell::shared();
  s.TeamPath = team;
  shell::LoadTeamTables(team);
  shell::TakeTeamNameAndCounter();
  s.NeedTeamSelect = 0;
}

lineup::frmLineup* LineupTest::openLineup() {
  // `w` is a QPointer, so it becomes null once the shell deletes the window.
  main->mnuLineup_Click();
  w = main->findChild<lineup::frmLineup*>();
  return w;
}

void LineupTest::closeLineup() {
  if (w) shell::closeWindow(w);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void LineupTest::pickGame(int k) {
  // setCurrentIndex alone does not emit activated, which Qt emits only for user choices, so the
  // test emits it itself.
  w->Combo1->setCurrentIndex(k);
  emit w->Combo1->activated(k);
}

std::vector<Game> threeGames() {
  // Four entries; for game 3 the sixth field, the game time, is set empty.
  return {{1, QDate(2026, 1, 12), data::ScheduleRecord::Game, 1, "Tigers"},
          {2, QDate(2026, 1, 13), data::ScheduleRecord::Practice, 1, "Scrimmage"},
          {3, QDate(2026, 1, 20), data::ScheduleRecord::PlayoffGame, 0, "Bears", ""},
          {5, QDate(2026, 2, 3), data::ScheduleRecord::TournamentGame, 1, "Lions"}};
}

void LineupTest::saveFirstAndThirdLineups(int players) {
  makeTeam(numberedPlayers(players), threeGames());
  openLineup();
  // List items 0 and 2 are picked; row 1 is dropped on slot 0 and row 2 on slot 1, and each lineup
  // is saved with Command2 before the next game is picked.
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  pickGame(2);
  drag(2, 1);
  click(w->Command2);
}

void LineupTest::pressName(int row) { QTest::mousePress(w->L1[row], Qt::LeftButton); }

QMimeData* LineupTest::dragOut(QWidget* source, std::function<void(QMimeData*)>& startDrag) {
  // A drag runs its own event loop: the test takes the drag's data instead
  // and drops it where the mouse would be released.
  QMimeData* carried = nullptr;
  // The hook stands in for the real drag: instead of running QDrag's event loop, it keeps the
  // pointer to the data.
  startDrag = [&carried](QMimeData* data) { carried = data; };
  QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // A move from (5, 5) to (40, 8) with the left button held, meant to pass the drag distance so
  // the widget starts its drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 8), source->mapToGlobal(QPointF(40, 8)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(source, &move);
  QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, QPoint(40, 8));
  return carried;
}

void LineupTest::drag(int row, int slot) {
  // The row label's own startDrag member is handed over so the hook replaces it.
  QMimeData* carried = dragOut(w->L1[row], w->L1[row]->startDrag);
  ASSERT_NE(carried, nullptr) << "no drag started from row " << row;
  dropData(slot, carried);
}

void LineupTest::dragFromSlot(int from, int to) {
  QMimeData* carried = dragOut(w->lbl1[from], w->lbl1[from]->startDrag);
  ASSERT_NE(carried, nullptr) << "no drag started from position " << from;
  dropData(to, carried);
}

// As in a real drag, the drop is sent only when the target accepts the enter event; the test owns
// the data and deletes it either way.
void LineupTest::dropData(int slot, QMimeData* data) {
  QWidget* target = w->lbl1[slot];
  const QPoint at = target->rect().center();
  QDragEnterEvent enter(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (enter.isAccepted()) {
    QDropEvent drop(QPointF(at), Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  delete data;
}

void LineupTest::doubleClickSlot(int slot) { QTest::mouseDClick(w->lbl1[slot], Qt::LeftButton); }

void LineupTest::clickTick(int row) { click(w->chkGame[row]); }

void LineupTest::click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

QByteArray LineupTest::fileBytes(qint16 game) const { return testing_support::readFileBytes(lineupFile(game)); }

QString LineupTest::codes() const {
  QStringList out;
  // Rows are 1-based, so entry 0 of lf1 is skipped.
  for (std::size_t i = 1; i < w->lf1.size(); ++i) out << (w->lf1[i]->text().isEmpty() ? QStringLiteral("-") : w->lf1[i]->text());
  return out.join(' ');
}

QString LineupTest::ticks() const {
  QString out;
  // One character per row from 1 up: "x" for a ticked box, "." for an unticked one.
  for (std::size_t i = 1; i < w->chkGame.size(); ++i) out += w->chkGame[i]->isChecked() ? 'x' : '.';
  return out;
}

QString LineupTest::slotText(int slot) const { return w->lbl1[slot]->text(); }
// The label's font size, read so tests can check how the label is sized.
double LineupTest::slotPoints(int slot) const { return w->lbl1[slot]->font().pointSizeF(); }

}  // namespace lineup_testing
