// The main window: menus, the Window commands with their checks, messages
// and check marks, the save question on switching, the Teams commands, File,
// Help and the HTML and e-mail requests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTextBrowser>

#include "platform/desktop.h"
#include "shell/filefrm.h"
#include "shell/help.h"
#include "shell/labeltrigger.h"
#include "shell/ormund.h"
#include "shell/shellfixture.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"
#include "support/desktoprecorder.h"
#include "support/scriptedprompts.h"
#include "team/frmteam.h"

using namespace shell_testing;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::shared;
using testing_support::ScriptedPrompts;

namespace {

// The refusal texts are compared word for word, dots included; the lineup and stats texts differ
// only at their ends.
const QString kLineupRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one game in the "
    "Schedule Manager before making a lineup....");
const QString kStatsRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one game in the "
    "Schedule Manager before entering Stats...");
const QString kScheduleRefusal =
    QStringLiteral("You must enter a team name before making a schedule...Select Team Manager from the main menu..");

class MainWindowTest : public ShellTest {
 protected:
  // A team open with the given name, players and games; the main window shown.
  void openTeam(const QString& teamName, int players, std::vector<Game> games) {
    // The team's folder is always "Lions"; `teamName` only sets the name stored in the team.
    // Player i gets the id i.
    TeamFiles t;
    t.teamName = teamName;
    for (int i = 1; i <= players; ++i) t.players.push_back({QStringLiteral("P%1").arg(i), "", "10", qint16(i)});
    t.games = std::move(games);
    makeTeam("Lions", t);
    openTeamDirectly("Lions");
    mainWindow();
  }
  // Gives the object names of the checked Window menu items, in menu order, so a test can assert
  // that exactly one item is marked.
  QStringList checkedItems() const {
    QStringList out;
    for (QAction* a : main->mnuWindow->actions())
      if (a->isChecked()) out << a->objectName();
    return out;
  }
  // The HTML menu counts as shown when its action on the menu bar is visible.
  bool htmlMenuShown() const { return main->mnuhtm->menuAction()->isVisible(); }
  // A refusal is exactly one Ok-only critical message titled "Brellix", with exactly one beep.
  void expectRefusal(const ScriptedPrompts& p, const QString& text) {
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, text);
    EXPECT_EQ(p.shown[0].title, "Brellix");
    EXPECT_EQ(p.shown[0].icon, Icon::Critical);
    EXPECT_EQ(p.shown[0].buttons, Buttons::Ok);
    EXPECT_EQ(p.beeps, 1);
  }
};

TEST_F(MainWindowTest, MenuTreeHasItsCaptionsInOrder) {
  mainWindow();
  QStringList bar;
  for (QAction* a : main->menuBar()->actions()) bar << a->text();
  // The bar holds two items with empty text between Help and the HTML menu, which is hidden until
  // a manager command offers it.
  EXPECT_EQ(bar, (QStringList{"&File", "Teams", "Window", "Help", "", "", "HTML Reports/Graphs"}));
  auto texts = [](QMenu* m) {
    QStringList out;
    for (QAction* a : m->actions()) out << a->text();
    return out;
  };
  EXPECT_EQ(texts(main->mnuFile), (QStringList{"Print Schedule", "Print Stat Definitions", "E&xit Brellix "}));
  EXPECT_EQ(texts(main->mnut), (QStringList{"Select", "Add", "Delete", "Import/Restore", "Backup"}));
  EXPECT_EQ(texts(main->mnuWindow),
            (QStringList{"Main Screen", "Team Manager", "Schedule Manager", "Lineup Manager", "Stats Manager"}));
  EXPECT_EQ(texts(main->mnuHelp), (QStringList{"Contents", "This Screen", "About Brellix ", "Visit our Web site"}));
  EXPECT_EQ(texts(main->mnuhtm),
            (QStringList{"View Reports/Graphs", "Save Schedule in HTML Format", "email Schedule"}));
  EXPECT_FALSE(htmlMenuShown());
  EXPECT_EQ(checkedItems(), QStringList{"mnumain"});  // marked in the design
  EXPECT_EQ(main->caption(), "Basketball Brellix Version 4.12");
}

TEST_F(MainWindowTest, WindowCommandsWithoutATeamOpenTheTeamsDialog) {
  mainWindow();
  ScriptedPrompts prompts;  // no message expected
  using Command = void (shell::MDIForm1::*)();
  for (Command c : {&shell::MDIForm1::mnuteam_Click, &shell::MDIForm1::mnuSchedule_Click,
                    &shell::MDIForm1::mnuLineup_Click, &shell::MDIForm1::mnuStats_Click}) {
    // Set to 3 before each command, so the assertion after it sees each command set the mode to 1
    // itself.
    shared().TeamDialogMode = 3;
    (main->*c)();
    EXPECT_EQ(shared().TeamDialogMode, 1);
    EXPECT_EQ(shared().NeedTeamSelect, 0);
    shell::filefrm* dialog = shell::filefrm::instance();
    ASSERT_TRUE(dialog);
    // Closed each round, so instance() after the next command finds the dialog that command
    // opened.
    shell::closeWindow(dialog);
    settle();
  }
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.beeps, 0);
}

TEST_F(MainWindowTest, NeedTeamSelectAfterARestoreAsksForATeamOnce) {
  openTeam("Lions", 1, {{1}});
  shared().NeedTeamSelect = 1;
  main->mnuteam_Click();
  EXPECT_TRUE(shell::filefrm::instance());
  EXPECT_EQ(shared().NeedTeamSelect, 0);
  // The Team Manager item is marked even though the command ends in the Teams dialog.
  EXPECT_TRUE(main->mnuteam->isChecked());  // marked before the team test
}

TEST_F(MainWindowTest, TeamsDialogOpensOverTheMaximisedTeamManager) {
  openTeam("Lions", 1, {{1}});
  main->Load();
  QWidget* team = shell::findWindow("frmTeam");
  ASSERT_TRUE(team);
  // Its closing of the other windows, 500 ms after it opened, is over (on a
  // slow run it would otherwise come during the settling below).
  qobject_cast<team::frmTeam*>(team)->Timer1_Timer();
  shared().NeedTeamSelect = 1;  // as after a restore
  // Triggered through the menu action, as the coach would choose it, rather than by calling the
  // slot.
  main->mnuSchedule->trigger();
  settle();
  shell::filefrm* dialog = shell::filefrm::instance();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  // The dialog is the active child window and is not maximised, though the Team Manager behind it
  // is.
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), dialog->parentWidget());
  EXPECT_FALSE(static_cast<QMdiSubWindow*>(dialog->parentWidget())->isMaximized());
  EXPECT_EQ(shell::findWindow("frmTeam"), team);  // still open behind it
}

TEST_F(MainWindowTest, ScheduleManagerRefusedWithoutTeamName) {
  for (const QString& name : {QString(), QString("     ")}) {  // never written (NUL) or blanks only
    openTeam(name, 2, {{1}});
    // A name of blanks is stored as 50 blanks, the full width of the field.
    if (!name.isEmpty()) ASSERT_EQ(shared().TeamAdmin.TeamName.raw(), QString(50, ' '));
    ScriptedPrompts prompts;
    main->mnuSchedule_Click();
    expectRefusal(prompts, kScheduleRefusal);
    // The HTML menu already addresses the Schedule Manager.
    EXPECT_EQ(shared().ActiveReport, 2);
    EXPECT_TRUE(htmlMenuShown());
    EXPECT_EQ(main->mnusshtm->text(), "Save/View Schedule as htm");
    EXPECT_EQ(main->mnuemailsch->text(), "email Schedule");
    // The refusal leaves the mark on the main screen item.
    EXPECT_EQ(checkedItems(), QStringList{"mnumain"});
  }
}

TEST_F(MainWindowTest, OnlyPracticesRefuseLineupAndStatsButNotSchedule) {
  // Both games are of kind 1, which the test's name calls practices: Lineup and Stats refuse, and
  // Schedule does not.
  openTeam("Lions", 2, {{1, 1}, {2, 1}});
  {
    ScriptedPrompts prompts;
    main->mnuLineup_Click();
    expectRefusal(prompts, kLineupRefusal);
  }
  {
    ScriptedPrompts prompts;
    main->mnuStats_Click();
    expectRefusal(prompts, kStatsRefusal);
    // A refused Stats command still sets ActiveReport to 4 and rewords the HTML items for stats.
    EXPECT_EQ(shared().ActiveReport, 4);
    EXPECT_TRUE(htmlMenuShown());
    EXPECT_EQ(main->mnusshtm->text(), "Save/View Stats  as htm");
    EXPECT_EQ(main->mnuemailsch->text(), "email current stat screen data");
  }
  ScriptedPrompts prompts;
  main->mnuSchedule_Click();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(checkedItems(), QStringList{"mnuSchedule"});
}

TEST_F(MainWindowTest, LineupAndStatsNeedAPlayerAndAGame) {
  struct Case {
    QString name;
    int players;
    std::vector<Game> games;
    bool pass;
  };
  // The cases, in order: no players, no team name, no games, a practice with a game of kind 0, and
  // a single game of kind 3. Only the last two pass.
  for (const Case& c : {Case{"Lions", 0, {{1}}, false}, Case{"", 1, {{1}}, false}, Case{"Lions", 1, {}, false},
                        Case{"Lions", 1, {{1, 1}, {2, 0}}, true},  // a game of no kind counts
                        Case{"Lions", 1, {{1, 3}}, true}}) {
    openTeam(c.name, c.players, c.games);
    for (bool stats : {false, true}) {
      ScriptedPrompts prompts;
      // Each case tries Lineup first, then Stats, on the same team.
      stats ? main->mnuStats_Click() : main->mnuLineup_Click();
      if (c.pass) {
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(checkedItems(), QStringList{stats ? "mnuStats" : "mnuLineup"});
      } else {
        expectRefusal(prompts, stats ? kStatsRefusal : kLineupRefusal);
      }
    }
  }
}

TEST_F(MainWindowTest, ExactlyTheCommandsItemIsMarked) {
  openTeam("Lions", 1, {{1}});
  ScriptedPrompts prompts;
  main->mnuSchedule_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnuSchedule"});
  main->mnuStats_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnuStats"});
  main->mnuLineup_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnuLineup"});
  main->mnuteam_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnuteam"});
  // The Team Manager command sets ActiveReport to 1 and hides the HTML menu.
  EXPECT_EQ(shared().ActiveReport, 1);
  EXPECT_FALSE(htmlMenuShown());
  EXPECT_TRUE(shell::findWindow("frmTeam"));
  main->mnumain_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnumain"});
  // The main screen command sets help topic 405 and closes every window but the main window.
  EXPECT_EQ(shared().HelpContextId, 405);
  EXPECT_EQ(shell::openWindows(), QList<QWidget*>{main.data()});  // only the main window is left
  main->mnubt_Click();
  // mnubt and mnuit leave the mark on the main screen item.
  EXPECT_EQ(checkedItems(), QStringList{"mnumain"});
  main->mnuit_Click();
  EXPECT_EQ(checkedItems(), QStringList{"mnumain"});
}

// The Team and Schedule Managers are built in their child-window frame: each
// stands in one frame of the child area, maximised, without the system menu
// and buttons, in its own colours; no empty frame is left behind.
TEST_F(MainWindowTest, ManagersStandMaximisedInTheirOwnFramesWithTheirLook) {
  openTeam("Lions", 1, {{1}});
  ScriptedPrompts prompts;
  using Command = void (shell::MDIForm1::*)();
  struct Step {
    Command command;
    const char* name;
    const char* title;
  };
  // Schedule, Team, then Schedule again, so the second Schedule Manager is checked after another
  // manager has stood in the child area.
  const Step steps[] = {{&shell::MDIForm1::mnuSchedule_Click, "frmSchedule", "Schedule Manager"},
                        {&shell::MDIForm1::mnuteam_Click, "frmTeam", "Team Manager"},
                        {&shell::MDIForm1::mnuSchedule_Click, "frmSchedule", "Schedule Manager"}};
  for (const auto& [command, name, title] : steps) {
    SCOPED_TRACE(name);
    (main.data()->*command)();
    settle();
    QWidget* w = shell::findWindow(QLatin1String(name));
    ASSERT_TRUE(w);
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->widget(), w);
    EXPECT_EQ(frame->mdiArea(), main->mdiArea());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowSystemMenuHint);
    // Its own colours: the window's corner is not in the program's window
    // colour.
    EXPECT_NE(w->grab(QRect(0, 0, 4, 4)).toImage().pixelColor(2, 2), QApplication::palette().color(QPalette::Window));
    // The window and its frame carry the window's title.
    EXPECT_EQ(w->windowTitle(), title);
    EXPECT_EQ(frame->windowTitle(), title);
    // Every frame in the child area holds a widget, so the switch left no empty frame.
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList()) EXPECT_TRUE(sub->widget());
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MainWindowTest, SwitchingWithUnsavedChangesAsksTheClosingManagerFirst) {
  openTeam("Lions", 1, {{1}});
  StandInManager* schedule = StandInManager::open("frmLineup");
  QPointer<StandInManager> guard(schedule);
  shared().ChangesMade = 1;
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, shell::kSaveQuestion);
    main->mnuteam_Click();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Brellix....Save Warning");
    EXPECT_EQ(prompts.shown[0].icon, Icon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompts.beeps, 1);
  }
  ASSERT_TRUE(guard);
  EXPECT_EQ(schedule->saves, 1);
  EXPECT_EQ(shell::findWindow("frmLineup"), nullptr);
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_EQ(checkedItems(), QStringList{"mnuteam"});
  EXPECT_TRUE(shell::findWindow("frmTeam"));
}

TEST_F(MainWindowTest, SwitchingWithoutChangesLeavesTheOldManagerToItsTimer) {
  openTeam("Lions", 1, {{1}});
  StandInManager* schedule = StandInManager::open("frmSchedule");
  ScriptedPrompts prompts;
  // With ChangesMade 0 nothing is asked and the old manager stays open; only UnloadAllBut closes
  // it, without saving.
  main->mnuLineup_Click();
  EXPECT_EQ(shell::findWindow("frmSchedule"), schedule);
  EXPECT_EQ(schedule->closes, 0);
  // The new manager's timer closes the others.
  shell::UnloadAllBut("frmLineup");
  EXPECT_EQ(shell::findWindow("frmSchedule"), nullptr);
  EXPECT_EQ(schedule->saves, 0);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MainWindowTest, LineupManagerClosesWithoutTheBeepAndNoAnswerDiscards) {
  openTeam("Lions", 1, {{1}});
  // Opened with false as its second argument; on closing, the save question comes with no beep.
  StandInManager* lineup = StandInManager::open("frmLineup", false);
  main->mnuLineup->setChecked(true);
  shared().ChangesMade = 1;
  ScriptedPrompts prompts;
  // The No answer discards: nothing is saved, yet ChangesMade is still cleared.
  prompts.answer(Answer::No, shell::kSaveQuestion);
  main->mnumain_Click();
  EXPECT_EQ(prompts.beeps, 0);
  EXPECT_EQ(lineup->saves, 0);
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_EQ(checkedItems(), QStringList{"mnumain"});
}

TEST_F(MainWindowTest, CloseManagersWithoutChangesClosesNothingButClearsMarks) {
  openTeam("Lions", 1, {{1}});
  StandInManager::open("frmSchedule");
  main->mnuSchedule->setChecked(true);
  // With no changes pending, CloseManagers leaves the window open and only clears the Window menu
  // marks.
  shell::CloseManagers();
  EXPECT_TRUE(shell::findWindow("frmSchedule"));
  EXPECT_TRUE(checkedItems().isEmpty());
}

TEST_F(MainWindowTest, ManagerClosedWithoutChangesAsksNothingAndClearsItsMark) {
  openTeam("Lions", 1, {{1}});
  StandInManager* schedule = StandInManager::open("frmSchedule");
  main->mnuSchedule->setChecked(true);
  ScriptedPrompts prompts;
  // Closing the manager itself, with no changes, asks nothing, saves nothing and takes its mark
  // off.
  shell::closeWindow(schedule);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.beeps, 0);
  EXPECT_EQ(schedule->saves, 0);
  EXPECT_FALSE(main->mnuSchedule->isChecked());
}

TEST_F(MainWindowTest, TeamManagerCommandOverTheOpenUnchangedTeamManager) {
  openTeam("Lions", 1, {{1}});
  main->Load();
  QWidget* team = shell::findWindow("frmTeam");
  ASSERT_TRUE(team);
  // admin.dah is read before the command, so the end of the test can show the command wrote
  // nothing to it.
  const QByteArray admin = testing_support::readFileBytes(root() + "/Lions/admin.dah");
  main->mnuStats_Click();  // passes its checks and offers the HTML menu
  ASSERT_TRUE(htmlMenuShown());
  shared().ActiveReport = 4;
  ScriptedPrompts prompts;
  // The Team Manager command over the open, unchanged Team Manager keeps the same window. It asks
  // nothing, moves the mark, sets ActiveReport back to 1 and hides the HTML menu.
  main->mnuteam->trigger();
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(shell::findWindow("frmTeam"), team);  // the same window, left as it was
  EXPECT_EQ(checkedItems(), QStringList{"mnuteam"});
  EXPECT_EQ(shared().ActiveReport, 1);
  EXPECT_FALSE(htmlMenuShown());
  EXPECT_EQ(testing_support::readFileBytes(root() + "/Lions/admin.dah"), admin);
}

TEST_F(MainWindowTest, TeamsCommandsCloseManagersAndShowTheDialogLater) {
  openTeam("Lions", 1, {{1}});
  main->mnuteam_Click();
  StandInManager::open("frmLSummary");
  StandInManager::open("frmSchedule");
  main->mnuStats_Click();
  ASSERT_TRUE(htmlMenuShown());
  shared().ChangesMade = 1;
  ScriptedPrompts prompts;
  // ChangesMade is 1 while three managers are open, yet the single scripted No covers every close.
  prompts.answer(Answer::No, shell::kSaveQuestion);  // asked once, by the first to close
  main->hide();
  // The command shows the hidden main window, closes every manager, clears the marks and hides the
  // HTML menu. It sets TeamDialogMode to 3 but leaves the dialog to Timer2: the dialog exists only
  // after Timer2 has run, and the timer then stops.
  main->mnudt_Click();
  EXPECT_TRUE(main->isVisible());
  EXPECT_EQ(shell::findWindow("frmTeam"), nullptr);
  EXPECT_EQ(shell::findWindow("frmSchedule"), nullptr);
  EXPECT_EQ(shell::findWindow("frmLSummary"), nullptr);
  EXPECT_FALSE(htmlMenuShown());
  EXPECT_TRUE(checkedItems().isEmpty());
  EXPECT_EQ(shared().TeamDialogMode, 3);
  EXPECT_TRUE(main->timer2Running());
  EXPECT_EQ(shell::filefrm::instance(), nullptr);
  main->Timer2();
  EXPECT_FALSE(main->timer2Running());
  shell::filefrm* dialog = shell::filefrm::instance();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->Label1->text(), "Select Team to Remove then Click Delete");
}

TEST_F(MainWindowTest, ExitAsksTheSaveQuestionOnceAndClosesEverything) {
  openTeam("Lions", 1, {{1}});
  StandInManager* stats = StandInManager::open("frmBatStats");
  shell::Ormund::showAbout();
  shared().ChangesMade = 1;
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, shell::kSaveQuestion);
  main->mnuExit->trigger();
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(stats->saves, 1);
  settle();
  EXPECT_TRUE(main.isNull());
  EXPECT_TRUE(shell::openWindows().isEmpty());
}

TEST_F(MainWindowTest, FrameGrowsJustEnoughForAMaximisedManagerEvenBeforeItIsShown) {
  // The start-up loads the Team Manager into the frame while the frame is
  // still hidden; the frame must grow by what the manager lacks, no more.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    main = shell::MDIForm1::create();
    if (shown) main->show();
    const QSize start = main->size();
    auto* child = new QWidget;
    // The child is 80 pixels narrower than the frame but 20 taller. The frame keeps its width and
    // grows in height by less than 80, whether the child came before or after the frame was shown.
    child->setMinimumSize(start.width() - 80, start.height() + 20);  // narrower, but taller than the room
    main->showChild(child, true);
    if (!shown) main->show();
    settle();
    EXPECT_FALSE(main->isMaximized());
    EXPECT_EQ(main->width(), start.width());
    EXPECT_GT(main->height(), start.height());
    EXPECT_LT(main->height(), start.height() + 80);
    const QSize room = main->mdiArea()->viewport()->size();
    EXPECT_GE(room.width(), child->parentWidget()->minimumSizeHint().width());
    EXPECT_GE(room.height(), child->parentWidget()->minimumSizeHint().height());
    // The grown frame stays whole on the screen's available area and is not maximised.
    EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry()));
    main->close();
    settle();
  }
}

TEST_F(MainWindowTest, FrameTooBigForTheScreenIsMaximisedInstead) {
  main = shell::MDIForm1::create();
  const QSize screen = main->screen()->availableGeometry().size();
  auto* child = new QWidget;
  // A minimum width 100 pixels wider than the available screen cannot fit, so the frame is
  // maximised instead of grown.
  child->setMinimumSize(screen.width() + 100, 200);
  main->showChild(child, true);
  main->show();
  settle();
  EXPECT_TRUE(main->isMaximized());
}

// A child window that is not maximised, placed where it is to stand: the
// frame grows for it on the screen, and where the screen has no room it moves
// up and left into the child area; one larger than the screen can hold is
// scrolled.
TEST_F(MainWindowTest, ANormalChildStandsWholeInTheChildArea) {
  main = shell::MDIForm1::create();
  main->show();
  settle();
  const QRect avail = main->screen()->availableGeometry();
  struct Case {
    QSize size;
    bool scrolled;
  } const cases[] = {{QSize(300, 200), false}, {QSize(avail.width() - 120, avail.height() - 120), false},
                     {QSize(avail.width() + 50, 100), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size.width());
    auto* child = new QWidget;
    child->setMinimumSize(c.size);
    main->showChild(child, false);
    auto* sub = qobject_cast<QMdiSubWindow*>(child->parentWidget());
    // Placed at (90, 100) at its smallest size before fitChild, so the fitting has to move or
    // scroll it.
    sub->move(90, 100);
    sub->resize(sub->minimumSizeHint());
    main->fitChild(child);
    settle();
    QWidget* viewport = main->mdiArea()->viewport();
    EXPECT_TRUE(avail.contains(main->frameGeometry()));
    if (c.scrolled) {
      // At the left edge; the child area scrolls to the rest.
      EXPECT_EQ(sub->x(), 0);
      EXPECT_GT(sub->width(), viewport->width());
      EXPECT_EQ(main->mdiArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    } else {
      EXPECT_TRUE(viewport->rect().contains(sub->geometry()));
    }
    shell::closeWindow(child);
    settle();
  }
}

TEST_F(MainWindowTest, PrintScheduleHandsTheModeToTheCalendar) {
  mainWindow();
  shared().ScreenMode = 490;
  main->mnupsche_Click();
  QWidget* calendar = shell::findWindow("frmCal");
  ASSERT_TRUE(calendar);  // no team test
  // Print Schedule keeps the caller's ScreenMode (490) in SavedMode and sets ScreenMode to 999
  // while the calendar is open; it makes no team test.
  EXPECT_EQ(shared().SavedMode, 490);
  EXPECT_EQ(shared().ScreenMode, 999);
  // Closing the calendar puts the caller's code back.
  shell::closeWindow(calendar);
  // Closing the calendar restores 490 and clears SavedMode to 0.
  EXPECT_EQ(shared().ScreenMode, 490);
  EXPECT_EQ(shared().SavedMode, 0);
}

TEST_F(MainWindowTest, HelpShowsThePageOfTheScreen) {
  mainWindow();
  main->Load();
  main->mnuContents_Click();
  // Contents shows topic 405 however the help context was left.
  EXPECT_EQ(shell::shownHelpTopic(), 405);
  for (int topic : {410, 415, 420, 422, 515}) {
    shared().HelpContextId = static_cast<qint16>(topic);
    main->mnuScreen_Click();
    EXPECT_EQ(shell::shownHelpTopic(), topic);
    ASSERT_TRUE(shell::helpBrowser());
    EXPECT_FALSE(shell::helpBrowser()->toPlainText().isEmpty());
  }
  EXPECT_TRUE(shell::helpBrowser()->toPlainText().contains("Backup copies the files"));
  shared().HelpContextId = 7;
  main->mnuScreen_Click();
  // Topic 7 is not among those shown, and This Screen falls back to topic 405.
  EXPECT_EQ(shell::shownHelpTopic(), 405);
}

TEST_F(MainWindowTest, WebSiteOpensTheMakersAddressAndSaysWhenNoProgramTookIt) {
  mainWindow();
  testing_support::DesktopRecorder desktop;
  ScriptedPrompts prompts;
  main->mnuweb->trigger();
  EXPECT_EQ(desktop.urls, QStringList{"https://www.brellix.example/"});
  ASSERT_TRUE(desktop.urlEnded);
  // The recorder's end callback is called with false, as when no program opened the address; only
  // then comes the message.
  desktop.urlEnded(false);
  EXPECT_EQ(prompts.texts(), QStringList{"No program could open the web site https://www.brellix.example/.\n"
                                         "Open it by hand in a web browser."});
}

TEST_F(MainWindowTest, AboutBoxClosesOnOkAndOnDeactivation) {
  mainWindow();
  main->mnuAbout_Click();
  shell::Ormund* about = qobject_cast<shell::Ormund*>(shell::findWindow("Ormund"));
  ASSERT_TRUE(about);
  EXPECT_EQ(about->windowTitle(), "About Brellix");
  // The About box opens at 460 × 342 and closes on its OK button and on losing the activation.
  EXPECT_EQ(about->size(), QSize(460, 342));
  about->Command1_Click();
  EXPECT_EQ(shell::findWindow("Ormund"), nullptr);
  about = shell::Ormund::showAbout();
  about->Form_Deactivate();
  EXPECT_EQ(shell::findWindow("Ormund"), nullptr);
}

// A stand-in Schedule or Stats Manager with the controls the requests use.
struct RequestTargets {
  QListWidget* list = nullptr;
  QLabel* prompt = nullptr;
  shell::LabelTrigger* html = nullptr;
  shell::LabelTrigger* email = nullptr;
  int htmlRuns = 0;
  int emailRuns = 0;
  // The object names and the prompt text are the ones the requests look for: Label14 and Label12
  // with lstSchedule for the schedule, Label9 and Label10 with tclick for stats. Each label's
  // command only counts its runs.
  void build(QWidget* w, bool schedule) {
    if (schedule) {
      list = new QListWidget(w);
      list->setObjectName("lstSchedule");
    } else {
      prompt = new QLabel(" Click Arrow to select game ---->", w);
      prompt->setObjectName("tclick");
    }
    html = new shell::LabelTrigger(w);
    html->setObjectName(schedule ? "Label14" : "Label9");
    html->setCommand([this] { ++htmlRuns; });
    email = new shell::LabelTrigger(w);
    email->setObjectName(schedule ? "Label12" : "Label10");
    email->setCommand([this] { ++emailRuns; });
  }
};

TEST_F(MainWindowTest, ScheduleRequestsCheckTheListThenTriggerTheLabels) {
  openTeam("Lions", 1, {});
  main->mnuSchedule_Click();
  ASSERT_TRUE(shell::findWindow("frmSchedule"));
  {
    ScriptedPrompts prompts;
    main->mnusshtm->trigger();
    main->mnuemailsch->trigger();
    // With an empty schedule both requests are refused with the same message, under the
    // application's title and with no beep.
    EXPECT_EQ(prompts.texts(), (QStringList{"No games or practices in the Schedule.",
                                            "No games or practices in the Schedule."}));
    EXPECT_EQ(prompts.shown[0].title, "");  // the application's title
    EXPECT_EQ(prompts.beeps, 0);
  }
  EXPECT_EQ(shared().EmailPending, 0);  // a refused request leaves no flag behind
  shell::closeWindow(shell::findWindow("frmSchedule"));
  settle();

  openTeam("Lions", 1, {{1}});
  main->mnuSchedule_Click();
  QWidget* schedule = shell::findWindow("frmSchedule");
  ASSERT_TRUE(schedule);
  auto* html = schedule->findChild<shell::LabelTrigger*>("Label14");
  auto* email = schedule->findChild<shell::LabelTrigger*>("Label12");
  ASSERT_TRUE(html && email);
  ScriptedPrompts prompts;
  // Two scripted empty file answers, one for each request's save dialog, both cancelled. Each
  // request then leaves "2" as its label's text.
  prompts.file("").file("");  // each page's save dialog, cancelled
  main->mnusshtm->trigger();
  EXPECT_EQ(html->text(), "2");
  main->mnuemailsch->trigger();
  EXPECT_EQ(email->text(), "2");
}

TEST_F(MainWindowTest, StatsRequestsGoToTheOpenStatsManagerAndEmailNeedsAGameChosen) {
  openTeam("Lions", 1, {{1}});
  ScriptedPrompts prompts;
  // The Stats command refused: the menu is offered, but no window is asked.
  shared().PlayerCount = 0;
  prompts.answer(Answer::Ok);
  main->mnuStats_Click();
  ASSERT_FALSE(shell::findWindow("frmBatStats"));
  main->mnusshtm->trigger();
  main->mnuemailsch->trigger();
  EXPECT_FALSE(shell::findWindow("frmBatStats"));
  shared().PlayerCount = 1;

  main->mnuStats_Click();
  shell::StatsView* stats = shell::statsView();
  ASSERT_TRUE(stats);
  auto* html = stats->statsWindow()->findChild<shell::LabelTrigger*>("Label9");
  auto* email = stats->statsWindow()->findChild<shell::LabelTrigger*>("Label10");
  ASSERT_TRUE(html && email);
  prompts.answer(Answer::Ok, "No Stats Selected.");
  main->mnuemailsch->trigger();  // no game chosen yet
  // E-mail with no game chosen answers "No Stats Selected." and leaves "1" on its label, with no
  // e-mail flag left set.
  EXPECT_EQ(email->text(), "1");
  EXPECT_EQ(shared().EmailPending, 0);
  prompts.answer(Answer::Ok, "No Stats Selected");
  main->mnusshtm->trigger();
  EXPECT_EQ(html->text(), "2");
  stats->selectGameItem(1);
  // After a game is chosen, the e-mail request's save dialog is cancelled, so no page was written
  // and the no-stats message follows.
  prompts.file("").answer(Answer::Ok, "No Stats Selected");  // no page was written
  main->mnuemailsch->trigger();
  EXPECT_EQ(email->text(), "2");
}

TEST_F(MainWindowTest, RequestsForOtherScreensDoNothing) {
  openTeam("Lions", 1, {{1}});
  RequestTargets t;
  t.build(StandInManager::open("frmSchedule"), true);
  t.list->addItem("game");
  // ActiveReport 1 addresses neither the schedule nor stats, so neither label runs, even with a
  // game in the list.
  shared().ActiveReport = 1;
  ScriptedPrompts prompts;
  main->mnusshtm->trigger();
  main->mnuemailsch->trigger();
  EXPECT_EQ(t.htmlRuns + t.emailRuns, 0);
  EXPECT_EQ(shared().EmailPending, 0);
}

}  // namespace
