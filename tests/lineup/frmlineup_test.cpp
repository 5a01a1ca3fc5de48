#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QAbstractItemView>
#include <QScrollArea>

#include "data/recordcodec.h"
#include "lineup/courtwidgets.h"
#include "lineup/lineupfixture.h"
#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "support/buttoncaptions.h"
#include "support/tabwalk.h"

using lineup_testing::Game;
using lineup_testing::LineupTest;
using lineup_testing::numberedPlayers;
using lineup_testing::threeGames;
using lineup_testing::Player;
using platform::Answer;

namespace {

constexpr int L = data::LineupRecord::RecordLength;
constexpr int kPosCodeAt = 1825;
constexpr int kPosCodeEnd = 1825 + 31 * 25;

const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");

data::LineupRecord recordOf(const QByteArray& file, int n) {
  return data::decodeRecord<data::LineupRecord>(file.mid((n - 1) * L, L));
}

QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

}  // namespace

TEST_F(LineupTest, OpensFromTheWindowMenuWithNoGameChosen) {
  makeTeam(numberedPlayers(3), threeGames());
  // Game 3 already has a lineup.
  testing_support::writeFileBytes(lineupFile(3), QByteArray(6 * L, '\0'));
  ASSERT_TRUE(openLineup());
  shell::SharedState& s = shell::shared();
  EXPECT_EQ(w->windowTitle(), "Lineup Manager");
  EXPECT_EQ(s.HelpContextId, 420);
  EXPECT_EQ(s.ActiveReport, 3);
  EXPECT_EQ(s.ChangesMade, 0);
  EXPECT_FALSE(main->mnuhtm->menuAction()->isVisible());
  EXPECT_TRUE(main->mnuLineup->isChecked());
  EXPECT_EQ(items(w->Combo1), QStringList({"Tigers at Hawks   1/12/2026", "Hawks at Bears   1/20/2026",
                                           "Lions at Hawks   2/3/2026"}));
  EXPECT_EQ(w->Combo1->currentIndex(), -1);
  EXPECT_TRUE(w->tclick->isVisible());
  EXPECT_EQ(w->tclick->text(), "     Click Arrow to select game ---->");
  EXPECT_EQ(items(w->Combo2), QStringList({"Hawks at Bears  1/20/2026"}));
  EXPECT_EQ(w->CopyGameNos, std::vector<qint16>({0, 3}));
  EXPECT_EQ(w->GameNos, std::vector<qint16>({0, 1, 3, 5}));
  for (QPushButton* b : {w->Command4, w->Command3, w->Command2, w->cmdcopy, w->Command1}) EXPECT_FALSE(b->isEnabled());
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FALSE(w->L1[i]->isEnabled());
    EXPECT_FALSE(w->chkGame[i]->isEnabled());
  }
  EXPECT_EQ(w->L1[2]->text(), "12  F2  P02");
  EXPECT_EQ(w->chkGame[2]->accessibleName(), "Available: 12  F2  P02");
  EXPECT_EQ(slotText(0), "Center");
  EXPECT_FALSE(w->lbl1[0]->isEnabled());
  EXPECT_FALSE(w->Combo2->isVisible());

  // Before a game is chosen the rows and positions do nothing.
  pressName(1);
  doubleClickSlot(0);
  EXPECT_EQ(ticks(), "...");
  EXPECT_EQ(s.ChangesMade, 0);
  EXPECT_EQ(prompts->beeps, 0);
}

// The game list shares the window's width with the court and the player
// list; it opens wide enough to show every game whole.
TEST_F(LineupTest, TheGameListOpensWideEnoughForEveryGame) {
  makeTeam(numberedPlayers(3), {{1, QDate(2026, 1, 12), data::ScheduleRecord::Game, 1,
                                 "Northern Valley Consolidated Wildcats"}});
  ASSERT_TRUE(openLineup());
  const QString game = w->Combo1->itemText(0);
  w->Combo1->showPopup();
  EXPECT_GE(w->Combo1->view()->viewport()->width(), w->Combo1->fontMetrics().horizontalAdvance(game));
  w->Combo1->hidePopup();
}

// The windows of the screen before close; the Lineup Summary opened from the
// manager at once stays.
TEST_F(LineupTest, TheTimerClosesTheOtherWindowsOnce) {
  makeTeam(numberedPlayers(2), threeGames());
  QPointer<QWidget> other = new QWidget;
  shell::registerWindow(other, "frmBatStats");
  other->setAttribute(Qt::WA_DeleteOnClose);
  other->show();
  openLineup();
  QPointer<QWidget> summary = new QWidget;
  shell::registerWindow(summary, "frmLSummary");
  summary->show();
  w->Timer1_Timer();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(other.isNull());
  EXPECT_EQ(shell::findWindow("frmLineup"), w.data());
  EXPECT_EQ(shell::findWindow("frmLSummary"), summary.data());
  EXPECT_FALSE(w->Timer1->isActive());
  delete summary;
}

TEST_F(LineupTest, AGameWithoutALineupShowsAnEmptyCourtAndLeavesNoFile) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(1);
  EXPECT_EQ(w->txtdate->text(), "Jan. 20, 2026");
  EXPECT_EQ(w->txttime->text(), "");
  EXPECT_EQ(shell::shared().LineupGame, 3);
  EXPECT_EQ(shell::shared().LineupCount, 0);
  EXPECT_FALSE(w->tclick->isVisible());
  EXPECT_EQ(w->lopk->text(), "Starting Lineup");
  const char* names[] = {"Center", "Power Forward", "Small Forward", "Point Guard", "Shooting Guard"};
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(slotText(s), names[s]);
    EXPECT_EQ(slotPoints(s), 12);
    EXPECT_TRUE(w->lbl1[s]->isEnabled());
  }
  EXPECT_EQ(ticks(), "...");
  EXPECT_EQ(codes(), "- - -");
  for (QPushButton* b : {w->Command4, w->Command3, w->Command2, w->cmdcopy, w->Command1}) EXPECT_TRUE(b->isEnabled());
  EXPECT_FALSE(QFile::exists(lineupFile(3)));
  EXPECT_EQ(QDir(team).entryList(QDir::Files), QStringList({"admin.dah", "fields.dah", "playercnt.dah",
                                                            "schedule.dah", "stats.dah", "teammem.dah"}));
}

TEST_F(LineupTest, PressingANameMakesThePlayerAvailable) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  pressName(2);
  EXPECT_EQ(prompts->beeps, 1);
  EXPECT_EQ(ticks(), ".x.");
  EXPECT_EQ(codes(), "- Be -");
  EXPECT_EQ(shell::shared().ChangesMade, 1);
  EXPECT_EQ(slotText(0), "Center");

  // A bench player pressed again only beeps.
  shell::shared().ChangesMade = 0;
  pressName(2);
  EXPECT_EQ(prompts->beeps, 2);
  EXPECT_EQ(shell::shared().ChangesMade, 0);
}

TEST_F(LineupTest, DragsAndDropsOnTheCourt) {
  std::vector<Player> players = numberedPlayers(4);
  makeTeam(players, threeGames());
  openLineup();
  pickGame(0);
  shell::SharedState& s = shell::shared();

  drag(1, 1);  // row 1 to Power Forward
  EXPECT_EQ(slotText(1), "11  F1  P01");
  EXPECT_EQ(slotPoints(1), 8);
  EXPECT_EQ(codes(), "PF - - -");
  EXPECT_EQ(ticks(), "x...");
  EXPECT_EQ(s.ChangesMade, 1);

  drag(1, 4);  // moved to Shooting Guard
  EXPECT_EQ(slotText(1), "Power Forward");
  EXPECT_EQ(slotPoints(1), 12);
  EXPECT_EQ(slotText(4), "11  F1  P01");
  EXPECT_EQ(codes(), "SG - - -");

  drag(2, 4);  // onto the position he holds: row 1 goes to the bench
  EXPECT_EQ(codes(), "Be SG - -");
  EXPECT_TRUE(w->chkGame[1]->isChecked());

  s.ChangesMade = 0;
  drag(2, 4);  // onto the position he already holds
  EXPECT_EQ(codes(), "Be SG - -");
  EXPECT_EQ(s.ChangesMade, 0);

  // Dropped data that carries no player, or a player no longer shown, does
  // nothing.
  auto* text = new QMimeData;
  text->setText("11  F1  P01");
  dropData(0, text);
  dropData(0, lineup::playerMimeData(99, 3));
  EXPECT_EQ(slotText(0), "Center");
  EXPECT_EQ(s.ChangesMade, 0);

  // Unticking a starter frees his position.
  clickTick(2);
  EXPECT_EQ(codes(), "Be - - -");
  EXPECT_EQ(slotText(4), "Shooting Guard");
  EXPECT_EQ(s.ChangesMade, 1);

  // A double-click sends the player on a position to the bench.
  drag(3, 3);
  doubleClickSlot(3);
  EXPECT_EQ(codes(), "Be - Be -");
  EXPECT_EQ(slotText(3), "Point Guard");
}

TEST_F(LineupTest, APlayerIsDraggedFromOnePositionToAnother) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  drag(2, 1);
  const int beeps = prompts->beeps;
  dragFromSlot(0, 1);
  EXPECT_EQ(codes(), "PF Be -");
  EXPECT_EQ(slotText(0), "Center");
  EXPECT_EQ(slotText(1), "11  F1  P01");
  EXPECT_EQ(prompts->beeps, beeps);
  // An empty position carries nobody.
  EXPECT_EQ(dragOut(w->lbl1[0], w->lbl1[0]->startDrag), nullptr);
}

TEST_F(LineupTest, TwoPlayersWithTheSameTextStayApart) {
  makeTeam({{4, "Ann", "Lee", ""}, {9, "Ann", "Lee", ""}}, threeGames());
  openLineup();
  pickGame(0);
  drag(2, 0);
  EXPECT_EQ(codes(), "- Ce");
  drag(1, 3);
  EXPECT_EQ(codes(), "PG Ce");
  doubleClickSlot(0);
  EXPECT_EQ(codes(), "PG Be");
  EXPECT_EQ(slotText(3), "Ann  Lee");
}

// Twelve players, all available, five on the court.
TEST_F(LineupTest, FirstSaveWritesSixPeriodRecords) {
  makeTeam(numberedPlayers(12), threeGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 10; ++i) clickTick(i);
  for (int s = 0; s < 5; ++s) drag(s + 1, s);
  click(w->Command2);
  EXPECT_EQ(shell::shared().ChangesMade, 0);
  EXPECT_EQ(shell::shared().LineupCount, 6);

  const QByteArray bytes = fileBytes(1);
  ASSERT_EQ(bytes.size(), 6 * L);
  const char* positionCodes[] = {"", "Ce", "PF", "SF", "PG", "SG", "Be", "Be", "Be", "Be", "Be", "", ""};
  for (int n = 1; n <= 6; ++n) {
    const data::LineupRecord r = recordOf(bytes, n);
    EXPECT_EQ(r.GameId, 1);
    EXPECT_EQ(r.Period, n);
    for (int j = 0; j <= 12; ++j) {
      EXPECT_EQ(r.PlayerId[j], j);
      const QString code = n == 1 ? QString(positionCodes[j]) : (j >= 1 && j <= 10 ? "1" : "0");
      EXPECT_EQ(r.PosCode[j].raw(), code.leftJustified(25, ' ')) << n << " " << j;
    }
    EXPECT_EQ(r.ListText[1].raw(), QString("11  F1  P01").leftJustified(25, ' '));
    EXPECT_EQ(r.ListText[0].raw(), QString(25, ' '));
    EXPECT_EQ(r.OrderText[3].raw(), QString(25, ' '));
    EXPECT_FALSE(r.ListText[13].assigned());
    EXPECT_EQ(r.PlayerId[13], 0);
    EXPECT_EQ(r.CourtText[0].text(), "11  F1  P01");
    EXPECT_EQ(r.CourtText[4].text(), "15  F5  P05");
    EXPECT_EQ(r.CourtText[5].text(), "Goalie");
    EXPECT_FALSE(r.CourtText[6].assigned());
  }
  // The new lineup is offered for copying, without its date.
  EXPECT_EQ(items(w->Combo2), QStringList({"Tigers at Hawks"}));
  EXPECT_FALSE(QFile::exists(team + "Temp.fil"));

  // Saved again without a change: the same file.
  click(w->Command2);
  EXPECT_EQ(fileBytes(1), bytes);
}

TEST_F(LineupTest, LaterSaveChangesOnlyTheStartingLineupAndTheAvailability) {
  makeTeam(numberedPlayers(6), threeGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 6; ++i) clickTick(i);
  drag(1, 0);
  click(w->Command2);
  const QByteArray first = fileBytes(1);

  drag(2, 0);      // row 1 to the bench
  clickTick(6);    // row 6 unavailable
  click(w->Command2);
  const QByteArray later = fileBytes(1);
  ASSERT_EQ(later.size(), first.size());
  EXPECT_NE(later.left(L), first.left(L));
  EXPECT_EQ(recordOf(later, 1).PosCode[1].text(), "Be");
  EXPECT_EQ(recordOf(later, 1).PosCode[2].text(), "Ce");
  // Record 2: only its availability codes change.
  EXPECT_EQ(later.mid(L, kPosCodeAt), first.mid(L, kPosCodeAt));
  EXPECT_EQ(later.mid(L + kPosCodeEnd, L - kPosCodeEnd), first.mid(L + kPosCodeEnd, L - kPosCodeEnd));
  EXPECT_EQ(recordOf(later, 2).PosCode[6].text(), "0");
  EXPECT_EQ(recordOf(first, 2).PosCode[6].text(), "1");
  // Records 3 to 6 keep the first save's availability.
  EXPECT_EQ(later.mid(2 * L), first.mid(2 * L));
}

TEST_F(LineupTest, APartialRecordAtTheEndIsKeptBySave) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  const QByteArray tail(300, 'Z');
  testing_support::writeFileBytes(lineupFile(1), fileBytes(1) + tail);
  pickGame(0);
  EXPECT_EQ(shell::shared().LineupCount, 6);
  drag(2, 1);
  click(w->Command2);
  EXPECT_EQ(fileBytes(1).size(), 6 * L + 300);
  EXPECT_EQ(fileBytes(1).right(300), tail);
}

TEST_F(LineupTest, StoredLineupsFollowThePlayersThroughRosterChanges) {
  makeTeam(numberedPlayers(12), threeGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 12; ++i) clickTick(i);
  drag(12, 0);
  drag(1, 3);
  drag(5, 4);
  clickTick(7);
  click(w->Command2);
  EXPECT_EQ(codes(), "PG Be Be Be SG Be - Be Be Be Be Ce");
  closeLineup();

  // Player 1 leaves the team, player 13 joins and sorts first.
  std::vector<Player> roster = numberedPlayers(12);
  roster.erase(roster.begin());
  roster.insert(roster.begin(), {13, "New", "A00", "99"});
  rewriteRoster(roster);
  openLineup();
  pickGame(0);
  EXPECT_EQ(codes(), "- Be Be Be SG Be - Be Be Be Be Ce");
  EXPECT_EQ(ticks(), ".xxxxx.xxxxx");
  EXPECT_EQ(slotText(0), "22  F12  P12");
  EXPECT_EQ(slotText(4), "15  F5  P05");
  EXPECT_EQ(slotText(3), "Point Guard");
}

TEST_F(LineupTest, TwoRowsHoldingTheSamePositionShowTheFirstOnTheCourt) {
  makeTeam(numberedPlayers(3), threeGames());
  data::Table<data::LineupRecord> recs(1);
  for (int n = 1; n <= 6; ++n) {
    data::LineupRecord r;
    r.Period = static_cast<qint16>(n);
    r.GameId = 1;
    for (int j = 1; j <= 3; ++j) {
      r.PlayerId[j] = static_cast<qint16>(j);
      r.PosCode[j].set(n == 1 ? (j == 1 ? "" : "PG") : "1");
    }
    recs.push_back(r);
  }
  ASSERT_TRUE(data::writeTable(lineupFile(1), recs, 6));
  openLineup();
  pickGame(0);
  EXPECT_EQ(codes(), "Be PG PG");
  EXPECT_EQ(slotText(3), "12  F2  P02");
  EXPECT_EQ(shell::shared().ChangesMade, 0);
}

TEST_F(LineupTest, APlayerWithoutANumberPlacedByALoadComesOffTheCourt) {
  makeTeam({{1, "Ann", "Lee", ""}, {2, "Bo", "Kim", "8"}}, threeGames());
  openLineup();
  pickGame(0);
  drag(1, 2);
  click(w->Command2);
  pickGame(0);
  EXPECT_EQ(slotText(2), "Ann  Lee");
  EXPECT_EQ(codes(), "SF -");
  doubleClickSlot(2);
  EXPECT_EQ(slotText(2), "Small Forward");
  EXPECT_EQ(codes(), "Be -");
  EXPECT_EQ(shell::shared().ChangesMade, 1);
}

TEST_F(LineupTest, AFailedSaveKeepsTheFileAndTheChanges) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  const QByteArray before = fileBytes(1);

  drag(2, 0);
  ASSERT_TRUE(QDir(team).mkdir("Temp.fil"));  // the temporary file cannot be written
  click(w->Command2);
  EXPECT_EQ(fileBytes(1), before);
  EXPECT_EQ(shell::shared().ChangesMade, 1);
  ASSERT_EQ(prompts->shown.size(), 1u);
  EXPECT_EQ(prompts->shown[0].text,
            "The lineup could not be saved to \" 1.dah\" in the team folder. Your changes are still on screen.");
  EXPECT_EQ(prompts->shown[0].title, "Brellix...Save Error");
  EXPECT_EQ(codes(), "Be Ce -");

  // The save question of a new pick: Yes with a failing save keeps the game
  // and its changes on the screen.
  prompts->answer(Answer::Yes, kSaveQuestion);
  pickGame(2);
  EXPECT_EQ(w->Combo1->currentIndex(), 0);
  EXPECT_EQ(shell::shared().LineupGame, 1);
  EXPECT_EQ(codes(), "Be Ce -");

  // A first save that fails leaves no file.
  QDir(team).rmdir("Temp.fil");
  prompts->answer(Answer::No, kSaveQuestion);
  pickGame(1);
  drag(3, 0);
  ASSERT_TRUE(QDir(team).mkdir("Temp.fil"));
  click(w->Command2);
  EXPECT_FALSE(QFile::exists(lineupFile(3)));
  EXPECT_EQ(shell::shared().LineupCount, 0);
}

TEST_F(LineupTest, PickingAnotherGameAsksAboutUnsavedChanges) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  // Yes: the changes go into the file of the game shown before.
  prompts->answer(Answer::Yes, kSaveQuestion);
  pickGame(1);
  EXPECT_EQ(prompts->beeps, 1);  // the press; the question itself has no beep
  EXPECT_EQ(recordOf(fileBytes(1), 1).PosCode[1].text(), "Ce");
  EXPECT_FALSE(QFile::exists(lineupFile(3)));
  EXPECT_EQ(codes(), "- - -");

  // No, picking the same game again: it is read again from its file.
  drag(2, 1);
  prompts->answer(Answer::No, kSaveQuestion);
  pickGame(1);
  EXPECT_EQ(codes(), "- - -");
  EXPECT_EQ(shell::shared().ChangesMade, 0);
  pickGame(0);
  EXPECT_EQ(codes(), "Ce - -");
}

TEST_F(LineupTest, DeleteGameLineup) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  ASSERT_EQ(items(w->Combo2), QStringList({"Tigers at Hawks"}));

  prompts->answer(Answer::Cancel);
  click(w->Command3);
  EXPECT_TRUE(QFile::exists(lineupFile(1)));

  prompts->answer(Answer::Ok, "Are you sure you want to Delete all the information for Tigers at Hawks   1/12/2026?");
  click(w->Command3);
  EXPECT_EQ(prompts->shown.back().title, "Brellix...Delete a Game Information");
  EXPECT_EQ(prompts->shown.back().icon, platform::Icon::Critical);
  EXPECT_FALSE(QFile::exists(lineupFile(1)));
  EXPECT_EQ(codes(), "- - -");
  EXPECT_EQ(slotText(0), "Center");
  EXPECT_EQ(shell::shared().LineupCount, 0);
  // The deleted lineup is no longer offered for copying.
  EXPECT_TRUE(items(w->Combo2).isEmpty());

  // Delete, then Save: six records again.
  drag(2, 2);
  click(w->Command2);
  EXPECT_EQ(fileBytes(1).size(), 6 * L);
}

// Return on the focused button, then Return at its question: the default of
// both questions is Cancel, so a reflexive second Return deletes no lineup
// and copies none over another game's.
TEST_F(LineupTest, ReturnReturnOnDeleteOrCopyKeepsTheLineups) {
  saveFirstAndThirdLineups(4);
  const QByteArray first = fileBytes(1);
  const QByteArray third = fileBytes(5);
  QApplication::setActiveWindow(w->window());

  w->Command3->setFocus();
  ASSERT_TRUE(w->Command3->hasFocus());
  prompts->enter("Are you sure you want to Delete all the information for Lions at Hawks   2/3/2026?");
  QTest::keyClick(w->Command3, Qt::Key_Return);
  EXPECT_EQ(prompts->shown.back().title, "Brellix...Delete a Game Information");
  EXPECT_EQ(prompts->shown.back().defaultButton, Answer::Cancel);
  EXPECT_EQ(fileBytes(5), third);

  click(w->cmdcopy);
  w->Combo2->setCurrentIndex(0);
  emit w->Combo2->activated(0);
  w->Cgamcopy->setFocus();
  ASSERT_TRUE(w->Cgamcopy->hasFocus());
  prompts->enter("Are you sure you want to copy all the game data from Tigers at Hawks to Lions at Hawks   2/3/2026?");
  QTest::keyClick(w->Cgamcopy, Qt::Key_Return);
  EXPECT_EQ(prompts->shown.back().title, "Brellix...Copy a Game");
  EXPECT_EQ(prompts->shown.back().defaultButton, Answer::Cancel);
  EXPECT_EQ(fileBytes(5), third);
  EXPECT_EQ(fileBytes(1), first);
  EXPECT_EQ(codes(), "- PF - -");
}

TEST_F(LineupTest, DeleteWithUnsavedChangesAnsweredYesKeepsTheLineup) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  drag(2, 1);
  prompts->answer(Answer::Ok).answer(Answer::Yes, kSaveQuestion);
  click(w->Command3);
  EXPECT_EQ(codes(), "Ce PF -");
  EXPECT_EQ(fileBytes(1).size(), 6 * L);
  EXPECT_EQ(shell::shared().LineupCount, 0);
  // The next save makes the six records afresh from the screen.
  drag(3, 2);
  click(w->Command2);
  const QByteArray bytes = fileBytes(1);
  EXPECT_EQ(bytes.size(), 6 * L);
  EXPECT_EQ(recordOf(bytes, 1).PosCode[3].text(), "SF");
  EXPECT_EQ(recordOf(bytes, 6).PosCode[3].text(), "1");
}

TEST_F(LineupTest, CopyLineupFromAnotherGame) {
  makeTeam(numberedPlayers(4), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  drag(2, 3);
  clickTick(3);
  click(w->Command2);
  const QByteArray source = fileBytes(1);

  pickGame(2);
  drag(4, 4);  // unsaved, dropped by the copy
  click(w->cmdcopy);
  EXPECT_TRUE(w->Combo2->isVisible());
  EXPECT_TRUE(w->Cgamcopy->isVisible());
  EXPECT_FALSE(w->Command1->isVisible());
  EXPECT_FALSE(w->cmdcopy->isVisible());
  w->Combo2->setCurrentIndex(0);
  emit w->Combo2->activated(0);
  EXPECT_EQ(w->CopySource, 1);
  EXPECT_EQ(w->LDate->text(), "Jan. 12, 2026");
  prompts->answer(Answer::Ok,
                  "Are you sure you want to copy all the game data from Tigers at Hawks to Lions at Hawks   2/3/2026?");
  click(w->Cgamcopy);
  EXPECT_EQ(prompts->shown.back().title, "Brellix...Copy a Game");
  EXPECT_FALSE(w->Combo2->isVisible());
  EXPECT_TRUE(w->cmdcopy->isVisible());
  EXPECT_EQ(fileBytes(5), source);
  EXPECT_EQ(codes(), "Ce PG Be -");
  EXPECT_EQ(shell::shared().ChangesMade, 0);
  EXPECT_EQ(shell::shared().LineupCount, 6);
  EXPECT_EQ(items(w->Combo2), QStringList({"Tigers at Hawks  1/12/2026", "Lions at Hawks  2/3/2026"}));
  EXPECT_EQ(w->LDate->text(), "");
  EXPECT_FALSE(QFile::exists(team + "Temp.fil"));
}

TEST_F(LineupTest, ACopyFromAGameWhoseFileIsGoneLeavesTheTargetUnchanged) {
  saveFirstAndThirdLineups(3);
  const QByteArray target = fileBytes(5);
  drag(3, 2);  // an unsaved change

  click(w->cmdcopy);
  w->Combo2->setCurrentIndex(0);
  emit w->Combo2->activated(0);
  QFile::remove(lineupFile(1));  // gone since the list was made
  prompts->answer(Answer::Ok);
  click(w->Cgamcopy);
  EXPECT_EQ(fileBytes(5), target);
  EXPECT_EQ(prompts->shown.back().text,
            "The lineup of Tigers at Hawks could not be copied. The lineup of Lions at Hawks   2/3/2026 is as it was.");
  EXPECT_EQ(codes(), "- PF SF");
  EXPECT_EQ(shell::shared().ChangesMade, 1);
  EXPECT_EQ(items(w->Combo2), QStringList({"Lions at Hawks  2/3/2026"}));
}

TEST_F(LineupTest, CopyWithNothingChosenOnlyHidesTheCopyControls) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  click(w->cmdcopy);
  click(w->Cgamcopy);
  EXPECT_FALSE(w->Cgamcopy->isVisible());
  EXPECT_TRUE(w->Command1->isVisible());
  EXPECT_TRUE(prompts->shown.empty());
}

TEST_F(LineupTest, ViewSummaryHandsOverTheGameAndKeepsUnsavedChangesMarked) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  prompts->answer(Answer::No, kSaveQuestion);
  click(w->Command4);
  shell::SharedState& s = shell::shared();
  EXPECT_EQ(s.SumGameTitle, "Tigers at Hawks   1/12/2026");
  EXPECT_EQ(s.SumGameDate, "Jan. 12, 2026");
  EXPECT_EQ(s.SumGameTime, "7:00 PM");
  EXPECT_EQ(s.ChangesMade, 1);
  EXPECT_FALSE(QFile::exists(lineupFile(1)));

  prompts->answer(Answer::Yes, kSaveQuestion);
  click(w->Command4);
  EXPECT_EQ(s.ChangesMade, 0);
  EXPECT_EQ(fileBytes(1).size(), 6 * L);

  // Back from the summary the game is read again.
  drag(2, 1);
  s.LineupReload = 1;
  prompts->answer(Answer::No, kSaveQuestion);
  w->Form_GotFocus();
  EXPECT_EQ(s.LineupReload, 0);
  EXPECT_EQ(codes(), "Ce - -");
  w->Form_GotFocus();  // without the flag nothing happens
  EXPECT_EQ(codes(), "Ce - -");
}

TEST_F(LineupTest, ActivatedAgainAfterTheSummaryItReadsTheGameAgain) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  drag(2, 1);
  // The summary stands in front; when it closes the Lineup Manager is the
  // active child again.
  auto* summary = new QWidget;
  main->mdiArea()->addSubWindow(summary)->show();
  main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(summary->parentWidget()));
  shell::shared().LineupReload = 1;
  prompts->answer(Answer::No, kSaveQuestion);
  main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
  QCoreApplication::processEvents();
  EXPECT_EQ(shell::shared().LineupReload, 0);
  EXPECT_EQ(codes(), "Ce - -");
}

// The main window activated again (the coach comes back from another
// program) is no activation of the Lineup Manager: nothing is reloaded and
// nothing asked.
TEST_F(LineupTest, TheMainWindowsActivationReloadsNothing) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  shell::shared().LineupReload = 1;
  QApplication::setActiveWindow(nullptr);
  QApplication::setActiveWindow(main);
  QCoreApplication::processEvents();
  EXPECT_TRUE(prompts->shown.empty());
  EXPECT_EQ(codes(), "Ce - -");
  EXPECT_EQ(shell::shared().ChangesMade, 1);
  EXPECT_EQ(shell::shared().LineupReload, 1);
}

TEST_F(LineupTest, ClosingAsksTheSaveQuestionWithoutABeep) {
  makeTeam(numberedPlayers(3), threeGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  const int beeps = prompts->beeps;
  prompts->answer(Answer::Yes, kSaveQuestion);
  closeLineup();
  EXPECT_EQ(prompts->beeps, beeps);
  EXPECT_EQ(recordOf(fileBytes(1), 1).PosCode[1].text(), "Ce");
  EXPECT_EQ(shell::shared().ChangesMade, 0);
  EXPECT_FALSE(main->mnuLineup->isChecked());
  EXPECT_EQ(shell::findWindow("frmLineup"), nullptr);
}

// A coach's evening: a lineup for one game, copied to another, a third
// deleted, and all of it there again after a restart.
TEST_F(LineupTest, ANewUsersLineupsSurviveARestart) {
  makeTeam(numberedPlayers(25), threeGames());
  openLineup();
  EXPECT_NE(w->rowArea->widget(), nullptr);
  pickGame(0);
  for (int i = 1; i <= 15; ++i) clickTick(i);
  drag(1, 0);
  drag(2, 1);
  drag(3, 2);
  drag(4, 3);
  drag(25, 4);      // the last row, further down the list
  drag(2, 2);       // moved from Power Forward to Small Forward, over row 3
  drag(5, 1);
  clickTick(4);     // the Point Guard is not available after all
  drag(6, 3);
  click(w->Command2);
  const QString first = codes();
  EXPECT_EQ(first.split(' ').mid(0, 7), QStringList({"Ce", "SF", "Be", "-", "PF", "PG", "Be"}));
  EXPECT_EQ(first.split(' ').last(), "SG");

  pickGame(2);
  click(w->cmdcopy);
  w->Combo2->setCurrentIndex(0);
  emit w->Combo2->activated(0);
  prompts->answer(Answer::Ok);
  click(w->Cgamcopy);
  EXPECT_EQ(codes(), first);

  pickGame(1);
  drag(10, 0);
  click(w->Command2);
  prompts->answer(Answer::Ok);
  click(w->Command3);

  // Restart: every window closed, the team opened again.
  closeLineup();
  delete main;
  shell::resetShared();
  main = shell::MDIForm1::create();
  main->show();
  openTeam();
  openLineup();
  pickGame(0);
  EXPECT_EQ(codes(), first);
  EXPECT_EQ(slotText(4), "35  F25  P25");
  pickGame(2);
  EXPECT_EQ(codes(), first);
  pickGame(1);
  EXPECT_EQ(codes(), QString("- - - - - - - - - - - - - - - - - - - - - - - - -"));
  EXPECT_FALSE(QFile::exists(lineupFile(3)));
}

// Tab goes from the game list through the player rows, in roster order, and
// then the buttons row by row: the rows of a long roster, some level with the
// buttons, are not mixed with them.
TEST_F(LineupTest, TabGoesThroughTheGameListTheRowsAndTheButtons) {
  makeTeam(numberedPlayers(25), threeGames());
  ASSERT_TRUE(openLineup());
  pickGame(0);
  QStringList order{"Combo1", "rowArea"};
  for (int i = 1; i <= 25; ++i) order << QStringLiteral("chkGame_%1").arg(i);
  order << "Command4" << "Command3" << "Command2" << "cmdcopy" << "Command1";
  EXPECT_EQ(testing_support::tabWalk(w->Combo1, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(w->Command1, order.size() - 1, true), backwards);

  // The copy controls take the places of the copy and help buttons.
  click(w->cmdcopy);
  EXPECT_EQ(testing_support::tabWalk(w->Command2, 2), (QStringList{"Command2", "Combo2", "Cgamcopy"}));
}

// At its size in the main window every button shows its caption whole, in
// copy mode too.
TEST_F(LineupTest, EveryButtonShowsItsCaptionWhole) {
  makeTeam(numberedPlayers(25), threeGames());
  ASSERT_TRUE(openLineup());
  pickGame(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(w), QStringList());
  click(w->cmdcopy);
  QCoreApplication::processEvents();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(w), QStringList());
}
