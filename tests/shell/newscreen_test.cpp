// A window the coach opens from a new screen at once, before the manager's
// sweep half a second after its opening: the sweep closes only the windows of
// the screen before, so the new window stays, shown, active and focused. A
// window closed from the program gives the activation and the focus to a
// window that is shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

#include "lineup/frmlineup.h"
#include "schedule/frmschedule.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/statsfixture.h"
#include "team/frmteam.h"

namespace {

class NewScreen : public stats_testing::StatsManagerTest {
 protected:
  void SetUp() override {
    StatsManagerTest::SetUp();
    writeSmallTeam();
    startProgram();
    ASSERT_TRUE(main);
    QApplication::setActiveWindow(main);
    settle();
  }
  void TearDown() override {
    shell::shared().ChangesMade = 0;
    StatsManagerTest::TearDown();
  }
  // Keys as the coach types them, through the active window.
  static void keys(const std::vector<Qt::Key>& strokes) {
    for (Qt::Key key : strokes) {
      QWidget* active = QApplication::activeWindow();
      ASSERT_TRUE(active && active->windowHandle());
      QTest::keyClick(active->windowHandle(), key);
    }
  }
  // The Stats Manager's list has the focus as it opens: Tab to Filter, Space.
  static void tabToFilter(QWidget* manager) {
    manager->findChild<QWidget*>("cboGame")->setFocus();
    keys({Qt::Key_Tab, Qt::Key_Space});
  }
  // A button of the manager clicked.
  static std::function<void(QWidget*)> click(const char* button) {
    return [button](QWidget* manager) {
      auto* b = manager->findChild<QPushButton*>(button);
      ASSERT_TRUE(b);
      QTest::mouseClick(b, Qt::LeftButton);
    };
  }
};

// The manager's sweep, as its timer runs it.
void sweep(QWidget* manager) {
  if (auto* m = qobject_cast<stats::frmBatStats*>(manager)) m->Timer1_Timer();
  if (auto* m = qobject_cast<schedule::frmSchedule*>(manager)) m->Timer1_Timer();
  if (auto* m = qobject_cast<team::frmTeam*>(manager)) m->Timer1_Timer();
  if (auto* m = qobject_cast<lineup::frmLineup*>(manager)) m->Timer1_Timer();
}

TEST_F(NewScreen, AWindowOpenedAtOnceStaysShownActiveAndFocused) {
  struct Case {
    const char* name;
    void (shell::MDIForm1::*open)();
    const char* manager;
    std::function<void(QWidget* manager)> openWindow;  // from the manager, at once
    const char* window;
    const char* cancel;  // the window's Cancel button
  } const cases[] = {
      {"Stats Manager, Tab, Space", &shell::MDIForm1::mnuStats_Click, "frmBatStats", tabToFilter, "frmFilter",
       "Command2"},
      {"Schedule Manager, View Calendar", &shell::MDIForm1::mnuSchedule_Click, "frmSchedule", click("Command2"),
       "frmCal", "Command3d1"},
      {"Team Manager, Print", &shell::MDIForm1::mnuteam_Click, "frmTeam", click("Command3"), "FrmPrint",
       "cmdCancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (main->*c.open)();
    settle();
    QPointer<QWidget> manager = shell::findWindow(c.manager);
    ASSERT_TRUE(manager);
    ASSERT_EQ(QApplication::activeWindow(), main.data());
    c.openWindow(manager);
    settle();
    QPointer<QWidget> window = shell::findWindow(c.window);
    ASSERT_TRUE(window);
    sweep(manager);
    settle();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), window.data());
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_EQ(QApplication::focusWidget()->window(), window.data());

    // Its Cancel: the manager's window is active again, a control in it
    // focused.
    auto* cancel = window->findChild<QPushButton*>(c.cancel);
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    settle();
    EXPECT_FALSE(window && window->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), main.data());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    EXPECT_TRUE(focus->isVisible());
    EXPECT_TRUE(manager->isAncestorOf(focus)) << focus->objectName().toStdString();

    // Opened again, then another screen: the sweep of that one closes both.
    c.openWindow(manager);
    settle();
    window = shell::findWindow(c.window);
    ASSERT_TRUE(window);
    main->mnuLineup_Click();
    settle();
    QPointer<QWidget> lineup = shell::findWindow("frmLineup");
    ASSERT_TRUE(lineup);
    sweep(lineup);
    settle();
    EXPECT_FALSE(shell::findWindow(c.window));
    EXPECT_FALSE(shell::findWindow(c.manager));
    EXPECT_TRUE(QApplication::activeWindow() == main.data());
  }
}

// The window system shows every window inside the main window again when the
// main window is restored from the task bar: that is no window the coach
// opened. Schedule Manager, then Team Manager, then the main window minimised
// and restored before the Team Manager's sweep: the sweep still closes the
// Schedule Manager, whose save question would otherwise take the Team
// Manager's edits when the coach next changes screens.
TEST_F(NewScreen, AMainWindowRestoredBeforeTheSweepKeepsNoWindowOfTheScreenBefore) {
  main->mnuSchedule_Click();
  settle();
  QPointer<QWidget> schedule = shell::findWindow("frmSchedule");
  ASSERT_TRUE(schedule);
  sweep(schedule);
  settle();
  ASSERT_FALSE(shell::findWindow("frmTeam"));
  main->mnuteam_Click();
  settle();
  QPointer<QWidget> team = shell::findWindow("frmTeam");
  ASSERT_TRUE(team);
  ASSERT_TRUE(shell::findWindow("frmSchedule"));
  main->showMinimized();
  settle();
  main->showNormal();
  settle();
  sweep(team);
  settle();
  EXPECT_FALSE(shell::findWindow("frmSchedule"));
  EXPECT_EQ(shell::findWindow("frmTeam"), team.data());
  QStringList open;
  for (QWidget* w : shell::openWindows()) open << w->objectName();
  EXPECT_EQ(open, QStringList({"MDIForm1", "frmTeam"}));
  // The Team Manager stands maximised as the managers do, its title in the
  // main window's caption, and is the active child.
  EXPECT_TRUE(main->windowTitle().endsWith(" - [Team Manager]")) << main->windowTitle().toStdString();
  ASSERT_TRUE(main->mdiArea()->activeSubWindow());
  EXPECT_EQ(main->mdiArea()->activeSubWindow()->widget(), team.data());
}

}  // namespace
