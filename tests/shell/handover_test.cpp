// Which window is active when the program hands the activation on: the
// window it showed last, never lost to the window manager's late answers to
// a close, and a window kept when its opener is pressed again. The window
// manager's answers are made to come in the order a busy one gives them, not
// left to chance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "graphs/frmgdif.h"
#include "graphs/playergraph.h"
#include "platform/activation.h"
#include "platform/coachpress.h"
#include "platform/prompts.h"
#include "reports/frmfilter.h"
#include "reports/statprint.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"
#include "stats/statsfixture.h"
#include "team/frmprint.h"
#include "team/frmteam.h"

using graphs::frmGDif;
using graphs::playergraph;
using shell::shared;
using namespace stats_testing;

namespace {

class HandOver : public StatsManagerTest {
 protected:
  void SetUp() override {
    StatsManagerTest::SetUp();
    ASSERT_TRUE(openSmallTeam({fieldGoalGame(1, 5, 7, 0), fieldGoalGame(3, 2, 1, 4)}));
    w->Timer1_Timer();
  }
  void TearDown() override {
    shared().ChangesMade = 0;
    StatsManagerTest::TearDown();
  }
  // The window manager gives `window` the activation (as it answers a
  // request of the program's, or of its own accord).
  static void windowManagerActivates(QWidget* window) {
    window->activateWindow();
    settle();
  }

  // The coach's hand on the mouse, as the window system reports it.
  static void hand(bool down) {
    platform::setWindowSystemButtons([down] { return down ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton; });
  }

  // The orders in which a press of the coach's in a window and that window's
  // activation reach the program.
  enum class Order {
    ActivationFirst,  // under openbox the activation may come first
    PressFirst,
    // The window manager's late answer activated the window a moment before
    // (no button down then), and the coach pressed in it.
    ActivationWithoutTheHandThenThePress,
  };
  static const char* name(Order order) {
    switch (order) {
      case Order::ActivationFirst:
        return "the activation before the press";
      case Order::PressFirst:
        return "the press before its activation";
      case Order::ActivationWithoutTheHandThenThePress:
        return "the window manager's activation, then the coach's press";
    }
    return "";
  }

  // The coach presses the mouse on `at` and releases it a moment later; the
  // press and the activation of its window come in `order`.
  static void coachPresses(QWidget* at, Order order) {
    QWidget* window = at->window();
    switch (order) {
      case Order::ActivationFirst:
        hand(true);
        windowManagerActivates(window);
        QTest::mousePress(at, Qt::LeftButton, {}, QPoint(2, 2));
        break;
      case Order::PressFirst:
        hand(true);
        QTest::mousePress(at, Qt::LeftButton, {}, QPoint(2, 2));
        windowManagerActivates(window);
        break;
      case Order::ActivationWithoutTheHandThenThePress:
        windowManagerActivates(window);
        hand(true);
        QTest::mousePress(at, Qt::LeftButton, {}, QPoint(2, 2));
        break;
    }
    settle();
  }
  static void coachReleases(QWidget* at) {
    hand(false);
    QTest::mouseRelease(at, Qt::LeftButton, {}, QPoint(2, 2));
    settle();
  }
  static void coachClicks(QWidget* at, Order order) {
    coachPresses(at, order);
    coachReleases(at);
  }

  // Team Graphs from the game shown; the team graph is active and settled.
  frmGDif* openTeamGraph() {
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    frmGDif* team = frmGDif::instance();
    if (!team) return nullptr;
    windowManagerActivates(team);
    platform::endHandOver();
    return team;
  }

  // The openers of windows that an opener pressed again must keep, with the
  // name of the window each opens.
  enum class Opener { StatsPrint, TeamPrint, ViewCalendar, FilterFrom, FilterTo };
  struct OpenerCase {
    Opener opener;
    const char* window;
  };
  static constexpr OpenerCase kOpeners[] = {
      {Opener::StatsPrint, "statprint"},  {Opener::TeamPrint, "FrmPrint"}, {Opener::ViewCalendar, "frmCal"},
      {Opener::FilterFrom, "frmCal"},     {Opener::FilterTo, "frmCal"},
  };

  // The screen with `opener` on it shown, the opener's window active, and
  // its window opened by a click and active; the opener, or nullptr (with a
  // failure) when something did not open.
  QPushButton* openWith(Opener which, const char* window) {
    QPushButton* opener = nullptr;
    switch (which) {
      case Opener::StatsPrint:
        if (!w) openStats();
        if (!w) break;
        pick(1);
        opener = w->cmdprint;
        break;
      case Opener::TeamPrint:
        main->mnuteam_Click();
        if (auto* t = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"))) opener = t->Command3;
        break;
      case Opener::ViewCalendar:
        main->mnuSchedule_Click();
        if (schedule::frmSchedule* s = schedule::frmSchedule::instance()) opener = s->Command2;
        break;
      case Opener::FilterFrom:
      case Opener::FilterTo:
        if (!w) openStats();
        if (!w) break;
        w->Timer1_Timer();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        settle();
        if (reports::frmFilter* f = reports::frmFilter::instance())
          opener = which == Opener::FilterFrom ? f->Command3d2 : f->Command3d3;
        break;
    }
    EXPECT_TRUE(opener) << "no opener for " << window;
    if (!opener) return nullptr;
    windowManagerActivates(opener->window());
    QTest::mouseClick(opener, Qt::LeftButton);
    settle();
    QWidget* open = shell::findWindow(window);
    EXPECT_TRUE(open) << window << " did not open";
    if (!open) return nullptr;
    windowManagerActivates(open);
    platform::endHandOver();
    EXPECT_EQ(QApplication::activeWindow(), open);
    return opener;
  }

  // Every window but the main window (and `kept`) closed, the hand up and
  // the main window active, as each case starts.
  void closeAllBut(const QWidget* kept = nullptr) {
    shared().ChangesMade = 0;
    for (QWidget* window : shell::openWindows())
      if (window != main && window != kept) shell::closeWindow(window);
    settle();
    platform::endHandOver();
    hand(false);
    windowManagerActivates(main);
  }
};

}  // namespace

// The team graph's Player Graphs shows the player graph and closes itself;
// the player graph keeps the activation whatever order the window manager
// answers in: the main window activated before it, after it, or not at all.
// The player graph's Team Graphs does the same the other way.
TEST_F(HandOver, TheGraphShownAtTheOthersCloseKeepsTheActivation) {
  enum class Late { Nothing, MainAfterTheNewWindow, MainBeforeTheNewWindow };
  struct Case {
    Late late;
    const char* name;
  } const cases[] = {
      {Late::Nothing, "the window manager does as asked"},
      {Late::MainAfterTheNewWindow, "the main window activated after the new window"},
      {Late::MainBeforeTheNewWindow, "the main window activated before the new window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pick(1);
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    QPointer<frmGDif> team = frmGDif::instance();
    ASSERT_TRUE(team);
    windowManagerActivates(team);
    platform::endHandOver();

    // Team graph to player graph, then back.
    for (const bool toPlayer : {true, false}) {
      SCOPED_TRACE(toPlayer ? "Player Graphs" : "Team Graphs");
      QPushButton* handOver = toPlayer ? team->Command2 : playergraph::instance()->Command1;
      QTest::mouseClick(handOver, Qt::LeftButton);
      QWidget* shown = toPlayer ? static_cast<QWidget*>(playergraph::instance()) : frmGDif::instance();
      ASSERT_TRUE(shown);
      if (c.late == Late::MainAfterTheNewWindow) {
        windowManagerActivates(shown);
        windowManagerActivates(main);
      } else if (c.late == Late::MainBeforeTheNewWindow) {
        windowManagerActivates(main);
        windowManagerActivates(shown);
      }
      settle();
      QPointer<QWidget> kept = toPlayer ? static_cast<QWidget*>(playergraph::instance()) : frmGDif::instance();
      ASSERT_EQ(kept.data(), shown);
      EXPECT_TRUE(kept->isVisible());
      EXPECT_EQ(QApplication::activeWindow(), kept.data());
      EXPECT_FALSE(toPlayer ? static_cast<QWidget*>(frmGDif::instance()) : playergraph::instance());
      platform::endHandOver();
      if (!toPlayer) team = frmGDif::instance();
    }

    // Later the coach goes to the main window: the player graph closes as
    // ever (the team graph, with its game chosen, stays by its own rule).
    QTest::mouseClick(team->Command2, Qt::LeftButton);
    settle();
    platform::endHandOver();
    ASSERT_TRUE(playergraph::instance());
    windowManagerActivates(main);
    EXPECT_FALSE(playergraph::instance());
    for (QWidget* window : shell::openWindows())
      if (window != main && window != w) shell::closeWindow(window);
    settle();
    platform::endHandOver();
    windowManagerActivates(main);
  }
}

// An opener pressed again while its window is open: the press activates the
// opener's window, the release presents the open window again, and the look
// at its deactivation that the press queued comes before the window
// manager's answer. The window stays, the one it was.
TEST_F(HandOver, PressingAnOpenWindowsOpenerAgainKeepsTheWindow) {
  for (const OpenerCase& c : kOpeners) {
    SCOPED_TRACE(c.window);
    QPushButton* opener = openWith(c.opener, c.window);
    ASSERT_TRUE(opener);
    QWidget* openerWindow = opener->window();
    QPointer<QWidget> open = shell::findWindow(c.window);

    QApplication::setActiveWindow(openerWindow);  // the press
    QTest::mouseClick(opener, Qt::LeftButton);     // its release
    QCoreApplication::sendPostedEvents();          // before the window manager's answer
    settle();
    EXPECT_TRUE(open);
    EXPECT_EQ(shell::findWindow(c.window), open.data());
    EXPECT_EQ(QApplication::activeWindow(), open.data());
    closeAllBut();
  }
}

// The coach's own click in another window of the program while the
// activation is kept after a hand-over ends the keep at once: the window
// clicked is active, and a window that closes when another one is chosen
// closes. Whatever order the press and its activation come in.
TEST_F(HandOver, TheCoachsClickDuringTheKeepChoosesTheWindowClicked) {
  enum class From { PlayerGraphs, CalendarPick, PrintStatsExit, TeamGraphsFromThePlayerGraph };
  struct Case {
    From from;
    const char* name;
  } const cases[] = {
      {From::PlayerGraphs, "Player Graphs, then a click on the Stats Manager"},
      {From::CalendarPick, "a day picked for the Game Filter, then a click on the Stats Manager"},
      {From::PrintStatsExit, "Print Stats' Exit, then a click on the team graph"},
      {From::TeamGraphsFromThePlayerGraph, "the player graph's Team Graphs, then a click on the Stats Manager"},
  };
  pick(1);
  for (const Case& c : cases)
    for (const Order order :
         {Order::ActivationFirst, Order::PressFirst, Order::ActivationWithoutTheHandThenThePress}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(name(order));
      closeAllBut(w);
      QWidget* clicked = w;  // a free part of the Stats Manager
      QPointer<QWidget> stays;
      switch (c.from) {
        case From::PlayerGraphs: {
          frmGDif* team = openTeamGraph();
          ASSERT_TRUE(team);
          QTest::mouseClick(team->Command2, Qt::LeftButton);
          ASSERT_TRUE(playergraph::instance());
          windowManagerActivates(playergraph::instance());
          break;
        }
        case From::CalendarPick: {
          QTest::mouseClick(w->Command6, Qt::LeftButton);
          settle();
          stays = reports::frmFilter::instance();
          ASSERT_TRUE(stays);
          windowManagerActivates(stays);
          shared().CalendarDate = QDate(2027, 1, 20).startOfDay();
          QTest::mouseClick(reports::frmFilter::instance()->Command3d3, Qt::LeftButton);
          schedule::frmCal* cal = schedule::frmCal::instance();
          ASSERT_TRUE(cal);
          windowManagerActivates(cal);
          platform::endHandOver();
          QTest::mouseClick(cal->pnlday[cal->shownMonth().cellOfDay(20)], Qt::LeftButton);
          settle();
          ASSERT_FALSE(schedule::frmCal::instance());
          ASSERT_EQ(QApplication::activeWindow(), stays.data());
          break;
        }
        case From::PrintStatsExit: {
          stays = openTeamGraph();
          ASSERT_TRUE(stays);
          windowManagerActivates(main);
          QTest::mouseClick(w->cmdprint, Qt::LeftButton);
          settle();
          auto* dialog = qobject_cast<reports::statprint*>(shell::findWindow("statprint"));
          ASSERT_TRUE(dialog);
          windowManagerActivates(dialog);
          platform::endHandOver();
          QTest::mouseClick(dialog->Command2, Qt::LeftButton);
          settle();
          ASSERT_FALSE(shell::findWindow("statprint"));
          clicked = stays;
          break;
        }
        case From::TeamGraphsFromThePlayerGraph: {
          frmGDif* team = openTeamGraph();
          ASSERT_TRUE(team);
          QTest::mouseClick(team->Command2, Qt::LeftButton);
          ASSERT_TRUE(playergraph::instance());
          windowManagerActivates(playergraph::instance());
          platform::endHandOver();
          QTest::mouseClick(playergraph::instance()->Command1, Qt::LeftButton);
          stays = frmGDif::instance();
          ASSERT_TRUE(stays);
          windowManagerActivates(stays);
          break;
        }
      }
      ASSERT_TRUE(platform::handingOver());

      coachClicks(clicked, order);
      EXPECT_EQ(QApplication::activeWindow(), clicked->window());
      EXPECT_FALSE(playergraph::instance());
      if (c.from != From::PlayerGraphs) EXPECT_TRUE(stays && stays->isVisible());
      // The window manager's answers that come later are its own again.
      if (stays && c.from != From::PrintStatsExit) {
        windowManagerActivates(stays);
        windowManagerActivates(main);
        EXPECT_EQ(QApplication::activeWindow(), main.data());
      }
    }
  closeAllBut(w);
}

// The coach leaves for another program just after Player Graphs and comes
// back with a click on the Stats Manager: the player graph closes then,
// whether the keep ran out of its own time while the coach was away or the
// coach was back before. Its time running out closes nothing by itself.
TEST_F(HandOver, TheCoachBackFromAnotherProgramClosesThePlayerGraph) {
  pick(1);
  for (const bool runsOut : {true, false}) {
    SCOPED_TRACE(runsOut ? "the keep ran out while away" : "back during the keep");
    closeAllBut(w);
    frmGDif* team = openTeamGraph();
    ASSERT_TRUE(team);
    QTest::mouseClick(team->Command2, Qt::LeftButton);
    QPointer<playergraph> graph = playergraph::instance();
    ASSERT_TRUE(graph);
    windowManagerActivates(graph);

    QApplication::setActiveWindow(nullptr);  // another program's window
    settle();
    if (runsOut) {
      platform::runOutHandOver();
      settle();
      EXPECT_FALSE(platform::handingOver());
      EXPECT_TRUE(graph);
    }
    coachClicks(w, Order::ActivationFirst);
    EXPECT_FALSE(graph);
    EXPECT_EQ(QApplication::activeWindow(), main.data());

    // A click on the main window once more changes nothing.
    coachClicks(w, Order::ActivationWithoutTheHandThenThePress);
    EXPECT_EQ(QApplication::activeWindow(), main.data());
  }
  closeAllBut(w);
}

// While the activation is kept, another window's activation is given back
// until the keep ends: by its own time, or by a key the coach pressed in
// another window (which then keeps the activation). After that, the window
// manager's activation of the main window closes the player graph.
TEST_F(HandOver, TheKeepEndsByItsTimeOrByAKeyOfTheCoachs) {
  enum class End { Time, Key };
  pick(1);
  for (const End end : {End::Time, End::Key}) {
    SCOPED_TRACE(end == End::Time ? "by its time" : "by a key");
    closeAllBut(w);
    frmGDif* team = openTeamGraph();
    ASSERT_TRUE(team);
    QTest::mouseClick(team->Command2, Qt::LeftButton);
    QPointer<playergraph> graph = playergraph::instance();
    ASSERT_TRUE(graph);
    windowManagerActivates(graph);
    windowManagerActivates(main);
    ASSERT_TRUE(graph);
    EXPECT_EQ(QApplication::activeWindow(), graph.data());

    if (end == End::Time) {
      platform::runOutHandOver();
      settle();
      EXPECT_TRUE(graph);
      windowManagerActivates(main);
    } else {
      // The window manager's activation of the main window reached the
      // program, and the coach typed there before it was given back.
      main->activateWindow();
      QCoreApplication::processEvents();
      QTest::keyClick(w, Qt::Key_A);
      settle();
    }
    EXPECT_FALSE(graph);
    EXPECT_EQ(QApplication::activeWindow(), main.data());
  }
  closeAllBut(w);
}

// An opener pressed again by hand while its window is open: the press's
// activation of the opener's window may come before the press, and the
// window is judged once the release has been handled. The opener's click
// presents the window again, the same window with what the coach chose in
// it; a press anywhere else in the opener's window closes it, on the release.
TEST_F(HandOver, AnOpenerPressedAgainByHandKeepsTheWindowAndWhatWasChosenInIt) {
  enum class Press { OpenerActivationFirst, OpenerPressFirst, OpenerTwice, Elsewhere };
  for (const OpenerCase& c : kOpeners)
    for (const Press press : {Press::OpenerActivationFirst, Press::OpenerPressFirst, Press::OpenerTwice, Press::Elsewhere}) {
      SCOPED_TRACE(c.window);
      SCOPED_TRACE(press == Press::OpenerActivationFirst ? "the opener, its activation first"
                   : press == Press::OpenerPressFirst    ? "the opener, its press first"
                   : press == Press::OpenerTwice         ? "the opener, twice"
                                                         : "elsewhere in the opener's window");
      QPushButton* opener = openWith(c.opener, c.window);
      ASSERT_TRUE(opener);
      QWidget* openerWindow = opener->window();
      QPointer<QWidget> open = shell::findWindow(c.window);

      // The coach's choice in the window: the second option, or the next
      // month.
      QAbstractButton* option = nullptr;
      if (auto* d = qobject_cast<reports::statprint*>(open)) option = d->Option1[1];
      if (auto* d = qobject_cast<team::FrmPrint*>(open)) option = d->Option1[1];
      int month = -1;
      if (option) {
        QTest::mouseClick(option, Qt::LeftButton);
        ASSERT_TRUE(option->isChecked());
      } else {
        auto* cal = qobject_cast<schedule::frmCal*>(open);
        ASSERT_TRUE(cal);
        cal->hscrDate->setValue(cal->hscrDate->value() + 1);
        month = cal->hscrDate->value();
      }

      QWidget* at = press == Press::Elsewhere ? openerWindow : opener;
      const int times = press == Press::OpenerTwice ? 2 : 1;
      for (int i = 0; i < times; ++i) {
        coachPresses(at, press == Press::OpenerPressFirst ? Order::PressFirst : Order::ActivationFirst);
        EXPECT_TRUE(open) << "closed on the press, before the release";
        coachReleases(at);
      }
      if (press == Press::Elsewhere) {
        EXPECT_FALSE(open);
        EXPECT_FALSE(shell::findWindow(c.window));
      } else {
        ASSERT_TRUE(open);
        EXPECT_EQ(shell::findWindow(c.window), open.data());
        EXPECT_EQ(QApplication::activeWindow(), open.data());
        if (option) EXPECT_TRUE(option->isChecked());
        if (auto* cal = qobject_cast<schedule::frmCal*>(open)) EXPECT_EQ(cal->hscrDate->value(), month);
      }
      closeAllBut();
    }
}
