// A window whose handler waits in a question is not closed under it: a
// manager's closing of the other windows, or the main window's closing, that
// comes meanwhile is carried out once the handler has returned.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/ini.h"
#include "data/recordfile.h"
#include "schedule/frmschedule.h"
#include "shell/shellfixture.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "support/scriptedprompts.h"
#include "team/frmteam.h"

using namespace shell_testing;
using platform::Answer;
using testing_support::ScriptedPrompts;

namespace {

class ClosingTest : public ShellTest {
 protected:
  // Lions with three players and a game, opened at start; the Team Manager
  // shows and has closed the other windows.
  void SetUp() override {
    ShellTest::SetUp();
    TeamFiles t;
    t.teamName = "Lions";
    t.players = {{"Adams", "", "12", 1}, {"Baker", "", "13", 2}, {"Clark", "", "14", 3}};
    t.games = {{1}};
    t.lastPlayerId = 3;
    makeTeam("Lions", t);
    data::WriteIni("TEAMS", "TEAMNAME", "\\Lions\\", root() + "/Teams.ini");
    startProgram();
    ASSERT_TRUE(main);
    team = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
    ASSERT_TRUE(team);
    team->Timer1_Timer();
  }
  int playersInFile() const {
    return data::countRecords<data::PlayerRecord>(root() + "/Lions/teammem.dah");
  }
  // Remove Player on the second row, as a coach clicks it.
  void removeSecondPlayer() {
    team->lstTeam->setCurrentRow(1);
    QTest::mouseClick(team->Command4, Qt::LeftButton);
  }
  QPointer<team::frmTeam> team;
};

// Window > Schedule Manager without changes opens it over the Team Manager,
// whose closing comes 500 ms later from the Schedule Manager's timer. That
// timer runs while the Team Manager's Remove Player waits in its question.
TEST_F(ClosingTest, AManagersClosingOfTheOthersWaitsForTheirQuestion) {
  ScriptedPrompts prompts;
  main->mnuSchedule_Click();
  QPointer<schedule::frmSchedule> schedule = schedule::frmSchedule::instance();
  ASSERT_TRUE(schedule);
  ASSERT_TRUE(shell::findWindow("frmTeam"));
  bool teamOpenWhileWaiting = false;
  prompts.whileOpen = [&] {
    schedule->Timer1_Timer();
    settle();
    teamOpenWhileWaiting = team && shell::findWindow("frmTeam") == team;
  };
  prompts.answer(Answer::Ok, "Are you sure you want to Delete this player?");
  removeSecondPlayer();
  EXPECT_TRUE(teamOpenWhileWaiting);
  // The removal the coach confirmed is done; then the Team Manager closes.
  EXPECT_EQ(playersInFile(), 2);
  EXPECT_EQ(shell::shared().PlayerCount, 2);
  settle();
  EXPECT_FALSE(team);
  EXPECT_TRUE(schedule);
  EXPECT_EQ(shell::findWindow("frmSchedule"), schedule);
}

// The main window closing (the program ending) while a handler waits in a
// question: the question is answered first, then everything closes.
TEST_F(ClosingTest, TheMainWindowClosesOnlyOnceTheQuestionIsAnswered) {
  ScriptedPrompts prompts;
  bool openWhileWaiting = false;
  prompts.whileOpen = [&] {
    main->close();
    settle();
    openWhileWaiting = main && main->isVisible() && team;
  };
  prompts.answer(Answer::Cancel, "Are you sure you want to Delete this player?");
  removeSecondPlayer();
  EXPECT_TRUE(openWhileWaiting);
  EXPECT_EQ(playersInFile(), 3);
  settle();
  EXPECT_FALSE(main);
  EXPECT_FALSE(team);
}

}  // namespace
