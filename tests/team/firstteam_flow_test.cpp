// A new user's first session, end to end through the windows: start with no
// team, add one in the Teams dialog, fill the administration band, build a
// roster, edit and remove a player, quit, and start again.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/filefrm.h"
#include "shell/form2.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellfixture.h"
#include "shell/shellprocs.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"
#include "team/frmteam.h"

using platform::Answer;
using shell::shared;
using testing_support::ScriptedPrompts;

namespace {

const QString kAddAnother = QStringLiteral("Would you like  to add another player?");

class FirstTeamFlow : public shell_testing::ShellTest {
 protected:
  team::frmTeam* teamManager() { return qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam")); }
  void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
  }
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void enterPlayer(team::frmTeam* f, const QString& first, const QString& last, const QString& jersey) {
    type(f->Textnamefirst, first);
    type(f->Textnamelast, last);
    type(f->Textjerseynum, jersey);
    click(f->cmdsavenew);
  }
  data::Table<data::PlayerRecord> storedRoster() {
    return data::readTable<data::PlayerRecord>(root() + "/Lions/teammem.dah", 100);
  }
};

TEST_F(FirstTeamFlow, NewUserBuildsARosterThatSurvivesARestart) {
  ScriptedPrompts p;
  startProgram();
  ASSERT_TRUE(main);
  shell::filefrm* dialog = shell::filefrm::instance();
  ASSERT_TRUE(dialog);

  // Add the team: the Team Manager opens on it with the folder name and 45.
  type(dialog->Text1, "Lions");
  click(dialog->Command1);
  settle();
  team::frmTeam* f = teamManager();
  ASSERT_TRUE(f);
  EXPECT_EQ(main->caption(), "Basketball Brellix Version 4.15 \\Lions\\");
  EXPECT_EQ(f->Textteamname->text(), "Lions");
  EXPECT_EQ(f->Txtinnings->text(), "45");
  EXPECT_TRUE(f->cmdsavenew->isVisible());

  // The administration band, then three players in one go.
  type(f->Textheadcoach, "Pat Summit");
  type(f->Textheadphone, "555-0100");
  type(f->Txtinnings, "40");
  p.answer(Answer::Yes, kAddAnother).answer(Answer::Yes, kAddAnother).answer(Answer::No, kAddAnother);
  enterPlayer(f, "Yolanda", "young", "7");
  enterPlayer(f, "Abe", "Adams", "12");
  enterPlayer(f, "Bea", "brown", "3");
  ASSERT_EQ(f->lstTeam->count(), 3);
  EXPECT_EQ(f->lstTeam->item(0)->text(), "12  Abe  Adams");
  EXPECT_EQ(f->lstTeam->item(1)->text(), "3  Bea  brown");
  EXPECT_EQ(f->lstTeam->item(2)->text(), "7  Yolanda  young");

  // Edit brown's phone and save; remove Adams.
  f->lstTeam->setCurrentRow(1);
  type(f->Textphone1, "555-0199");
  click(f->Command6);
  f->lstTeam->setCurrentRow(0);
  p.answer(Answer::Ok, "Are you sure you want to Delete this player?");
  click(f->Command4);
  EXPECT_EQ(shared().ChangesMade, 0);

  // Quit: nothing is unsaved, so nothing is asked.
  main->mnuExit_Click();
  settle();
  EXPECT_FALSE(shell::MDIForm1::instance());

  // What is on disk: two players sorted by upper-cased last name, stable ids.
  EXPECT_EQ(QFileInfo(root() + "/Lions/teammem.dah").size(), 2 * 708);
  EXPECT_FALSE(QFileInfo::exists(root() + "/Lions/teammem0.dah"));
  auto roster = storedRoster();
  ASSERT_EQ(roster.size(), 3u);
  EXPECT_EQ(roster[1].LastName.text(), "brown");
  EXPECT_EQ(roster[1].PlayerId, 3);
  EXPECT_EQ(roster[1].Phone1.text(), "555-0199");
  EXPECT_EQ(roster[2].LastName.text(), "young");
  EXPECT_EQ(roster[2].PlayerId, 1);
  data::PlayerCounterRecord counter;
  ASSERT_TRUE(data::readRecord(root() + "/Lions/playercnt.dah", 1, counter));
  EXPECT_EQ(counter.LastId, 3);

  // Start again: the team opens by itself with everything in place.
  shell::resetShared();
  startProgram();
  ASSERT_TRUE(main);
  EXPECT_FALSE(shell::filefrm::instance());
  f = teamManager();
  ASSERT_TRUE(f);
  EXPECT_EQ(main->caption(), "Basketball Brellix Version 4.15 \\Lions\\");
  EXPECT_EQ(shared().PlayerCount, 2);
  EXPECT_EQ(f->Textteamname->text(), "Lions");
  EXPECT_EQ(f->Textheadcoach->text(), "Pat Summit");
  EXPECT_EQ(f->Textheadphone->text(), "555-0100");
  EXPECT_EQ(f->Txtinnings->text(), "40");
  EXPECT_EQ(shared().GameMinutes, 40);
  EXPECT_EQ(f->Textnamelast->text(), "brown");
  EXPECT_EQ(f->Textphone1->text(), "555-0199");

  // A new player gets the next id; the removed player's id is not reused.
  click(f->Command2);
  p.answer(Answer::No, kAddAnother);
  enterPlayer(f, "Cy", "Cole", "9");
  roster = storedRoster();
  ASSERT_EQ(roster.size(), 4u);
  EXPECT_EQ(roster[2].LastName.text(), "Cole");
  EXPECT_EQ(roster[2].PlayerId, 4);
  main->mnuExit_Click();
  settle();
}

}  // namespace
