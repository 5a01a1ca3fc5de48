// Which window is active when the program hands the activation on: the
// window it showed last, never lost to the window manager's late answers to
// a close, and a window kept when its opener is pressed again. The window
// manager's answers are made to come in the order a busy one gives them, not
// left to chance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "graphs/frmgdif.h"
#include "graphs/playergraph.h"
#include "platform/activation.h"
#include "platform/prompts.h"
#include "reports/frmfilter.h"
#include "schedule/frmschedule.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/frmbatstats.h"
#include "stats/statsfixture.h"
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
  enum class Opener { StatsPrint, TeamPrint, ViewCalendar, FilterFrom, FilterTo };
  struct Case {
    Opener opener;
    const char* window;
  } const cases[] = {
      {Opener::StatsPrint, "statprint"},  {Opener::TeamPrint, "FrmPrint"}, {Opener::ViewCalendar, "frmCal"},
      {Opener::FilterFrom, "frmCal"},     {Opener::FilterTo, "frmCal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QPushButton* opener = nullptr;
    switch (c.opener) {
      case Opener::StatsPrint:
        if (!w) openStats();
        ASSERT_TRUE(w);
        pick(1);
        opener = w->cmdprint;
        break;
      case Opener::TeamPrint:
        main->mnuteam_Click();
        opener = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"))->Command3;
        break;
      case Opener::ViewCalendar:
        main->mnuSchedule_Click();
        opener = schedule::frmSchedule::instance()->Command2;
        break;
      case Opener::FilterFrom:
      case Opener::FilterTo: {
        if (!w) openStats();
        ASSERT_TRUE(w);
        w->Timer1_Timer();
        QTest::mouseClick(w->Command6, Qt::LeftButton);
        settle();
        reports::frmFilter* f = reports::frmFilter::instance();
        ASSERT_TRUE(f);
        opener = c.opener == Opener::FilterFrom ? f->Command3d2 : f->Command3d3;
        break;
      }
    }
    ASSERT_TRUE(opener);
    QWidget* openerWindow = opener->window();
    windowManagerActivates(openerWindow);
    QTest::mouseClick(opener, Qt::LeftButton);
    settle();
    QPointer<QWidget> open = shell::findWindow(c.window);
    ASSERT_TRUE(open);
    windowManagerActivates(open);
    ASSERT_EQ(QApplication::activeWindow(), open.data());

    QApplication::setActiveWindow(openerWindow);  // the press
    QTest::mouseClick(opener, Qt::LeftButton);     // its release
    QCoreApplication::sendPostedEvents();          // before the window manager's answer
    settle();
    EXPECT_TRUE(open);
    EXPECT_EQ(shell::findWindow(c.window), open.data());
    EXPECT_EQ(QApplication::activeWindow(), open.data());

    shared().ChangesMade = 0;
    for (QWidget* window : shell::openWindows())
      if (window != main) shell::closeWindow(window);
    settle();
    platform::endHandOver();
    windowManagerActivates(main);
  }
}
