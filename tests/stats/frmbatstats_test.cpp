// The Stats Manager window driven as a coach uses it: opening it from the
// Window menu, picking games, typing a box score with live totals, saving,
// removing, and the save question on the way out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "reports/frmfilter.h"
#include "shell/graphgames.h"
#include "shell/help.h"
#include "shell/labeltrigger.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"
#include "stats/statsfixture.h"

using namespace stats_testing;
using platform::Answer;
using shell::shared;
namespace col = shell::statscol;

namespace {

const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");

class StatsWindow : public StatsManagerTest {};

TEST_F(StatsWindow, OpensWithTheGameListAndAnEmptyDisabledGrid) {
  ASSERT_TRUE(openSmallTeam());
  EXPECT_EQ(w->windowTitle(), "Game Stats");
  EXPECT_TRUE(main->mnuStats->isChecked());
  ASSERT_EQ(w->cboGame->count(), 3);
  EXPECT_EQ(w->cboGame->itemText(0), "Game Filter");
  EXPECT_EQ(w->cboGame->itemText(1), "Hawks at Eagles   12/4/2026");   // a home game
  EXPECT_EQ(w->cboGame->itemText(2), "Eagles at Bears   1/15/2027");   // away: the own team first
  EXPECT_EQ(w->cboGame->currentIndex(), -1);
  EXPECT_FALSE(w->cboGame->isHidden());
  EXPECT_FALSE(w->tclick->isHidden());
  EXPECT_EQ(w->tclick->text(), " Click Arrow to select game ---->");
  ASSERT_GE(shared().GameCaptions.size(), 3);
  EXPECT_EQ(shared().GameCaptions[1], QStringLiteral("Hawks at Eagles").leftJustified(50, ' '));
  EXPECT_EQ(shared().GameCaptions[2], QStringLiteral("Eagles at Bears").leftJustified(50, ' '));
  ASSERT_EQ(w->GameItemIds.size(), 4u);
  EXPECT_EQ(w->GameItemIds[2], 1);
  EXPECT_EQ(w->GameItemDates[2], QDate(2026, 12, 4));
  EXPECT_EQ(w->GameItemIds[3], 3);
  EXPECT_EQ(w->GameItemTimes[3], QStringLiteral("  6:00 PM "));
  EXPECT_EQ(shared().HelpContextId, 422);
  EXPECT_EQ(shared().ActiveReport, 4);
  EXPECT_EQ(shared().ScreenMode, 490);
  EXPECT_EQ(shared().ChangesMade, 0);

  ASSERT_EQ(w->playerRows(), 3);
  EXPECT_EQ(w->Lplayer[1]->text(), "7  Ann  Lee");
  EXPECT_EQ(w->Lplayer[3]->text(), "  Cy  Nash");
  EXPECT_EQ(w->Lplayer[4]->text(), "TOTALS");
  EXPECT_TRUE(w->Lplayer[4]->font().bold());
  EXPECT_TRUE(w->ChkGame[4]->isHidden());
  EXPECT_TRUE(w->T15[4]->isHidden());
  EXPECT_EQ(w->RowPlayerId[2], 12);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= col::Count; ++c) {
      EXPECT_FALSE(w->cells(c)[r]->isEnabled());
      EXPECT_TRUE(w->cells(c)[r]->text().isEmpty());
    }
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(w->Thome[k]->text(), "0");
    EXPECT_FALSE(w->Thome[k]->isEnabled());
  }
  EXPECT_TRUE(w->Command6->isEnabled());
  for (QPushButton* b : {w->Command2, w->cmdprint, w->Command5, w->cpgraph, w->cmdGNotes})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_FALSE(w->Command1->isHidden());
  EXPECT_TRUE(w->Command4->isHidden());
  EXPECT_EQ(w->Ldate->text(), "");

  // The timer closes the Team Manager the start-up opened.
  EXPECT_TRUE(shell::findWindow("frmTeam"));
  w->Timer1_Timer();
  settle();
  EXPECT_FALSE(shell::findWindow("frmTeam"));
  EXPECT_EQ(shell::statsView(), static_cast<shell::StatsView*>(w.data()));
}

// The window is shown once its frame stands maximised; the focus still goes
// where the frame puts it for a shown window: to the game list, its first
// control that Tab reaches.
TEST_F(StatsWindow, OpensWithTheFocusInTheGameList) {
  ASSERT_TRUE(openSmallTeam());
  EXPECT_EQ(w->focusWidget(), w->cboGame);
  EXPECT_EQ(QApplication::focusWidget(), w->cboGame);
}

TEST_F(StatsWindow, RowsAreSpacedByTheRosterSize) {
  EXPECT_EQ(stats::RowTop(1, 3), 1605);
  EXPECT_EQ(stats::RowTop(25, 24), 7725);  // the TOTALS row of 24 players
  EXPECT_EQ(stats::RowTop(25, 24) + 1.2 * 255, 8031);
  EXPECT_EQ(stats::RowTop(1, 25), 1592.25);
  EXPECT_EQ(stats::RowTop(26, 25), 7648.5);  // the TOTALS row of 25 players

  for (int players : {24, 25}) {
    SCOPED_TRACE(players);
    std::vector<PlayerSpec> roster;
    for (int i = 1; i <= players; ++i)
      roster.push_back({QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), "", qint16(i)});
    writeTeamFiles(roster, {{1, QDate(2026, 12, 4)}});
    startProgram();
    ASSERT_TRUE(openStats());
    const int totals = players + 1;
    EXPECT_EQ(w->Lplayer[totals]->y(), qRound(stats::RowTop(totals, players) / 15.0));
    EXPECT_EQ(w->T2[totals]->y(), w->Lplayer[totals]->y());
    EXPECT_EQ(w->Label8[15]->y(), qRound((stats::RowTop(totals, players) + 306) / 15.0));
    EXPECT_EQ(w->Label6[7]->y(), w->Label8[15]->y());
    EXPECT_LE(w->Label8[15]->geometry().bottom(), w->minimumHeight());
    quit();
    shell::resetShared();
  }
}

TEST_F(StatsWindow, TypingKeepsTotalsPointsAndPercentagesCurrent) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  EXPECT_TRUE(w->T2[2]->isEnabled());
  type(w->T2[2], "4");
  EXPECT_EQ(w->T2[4]->text(), "4");
  EXPECT_EQ(w->t13[2]->text(), "8");
  EXPECT_EQ(w->t13[4]->text(), "8");
  EXPECT_EQ(shared().ChangesMade, 1);

  // Percentages: whole-number shots give the exact figure, rounded down.
  const struct {
    const char* made;
    const char* attempts;
    const char* pct;
  } cases[] = {{"29", "100", "29"}, {"57", "100", "57"}, {"1", "3", "33"}, {"2", "5", "40"}, {"2", "3", "66"}};
  for (const auto& c : cases) {
    retype(w->T2[1], c.made);
    retype(w->T3[1], c.attempts);
    EXPECT_EQ(w->T17[1]->text(), c.pct) << c.made << "/" << c.attempts;
  }
  // The TOTALS row follows: 2 + 4 made of 3 attempts.
  EXPECT_EQ(w->T2[4]->text(), "6");
  EXPECT_EQ(w->T3[4]->text(), "3");
  EXPECT_EQ(w->T17[4]->text(), "200");
  // Clearing the attempts blanks the percentage, on the row and the totals.
  retype(w->T3[1], "");
  EXPECT_EQ(w->T17[1]->text(), "");
  EXPECT_EQ(w->T17[4]->text(), "");

  retype(w->T2[3], "2.5");
  EXPECT_EQ(w->t13[3]->text(), "5");
  EXPECT_EQ(w->T2[4]->text(), "8.5");
  retype(w->T1[1], "10.5");
  retype(w->T1[2], "12.25");
  EXPECT_EQ(w->T1[4]->text(), "22.75");
  retype(w->T11[2], "12abc");  // BS takes five characters
  EXPECT_EQ(w->T11[2]->text(), "12abc");
  EXPECT_EQ(w->T11[4]->text(), "12");
  retype(w->T11[3], "xyz");
  EXPECT_EQ(w->T11[3]->text(), "xyz");
  EXPECT_EQ(w->T11[4]->text(), "12");

  // Threes and free throws.
  retype(w->T4[1], "2");
  retype(w->T5[1], "5");
  retype(w->T6[1], "3");
  retype(w->T7[1], "4");
  EXPECT_EQ(w->t13[1]->text(), "13");  // 2 x 2 + 3 x 2 + 3
  EXPECT_EQ(w->T18[1]->text(), "40");
  EXPECT_EQ(w->T19[1]->text(), "75");
  EXPECT_EQ(w->t13[4]->text(), "26");  // 13 + 8 + 5
}

TEST_F(StatsWindow, TheWheelPicksAGameOnlyInTheFocusedList) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  QWheelEvent down(QPointF(5, 5), w->cboGame->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  w->T1[1]->setFocus();
  ASSERT_FALSE(w->cboGame->hasFocus());
  QApplication::sendEvent(w->cboGame, &down);
  EXPECT_EQ(w->cboGame->currentIndex(), 1);
  w->cboGame->setFocus();
  QApplication::sendEvent(w->cboGame, &down);
  EXPECT_EQ(w->cboGame->currentIndex(), 2);
  EXPECT_EQ(w->Ldate->text(), "Jan. 15, 2027");
}

TEST_F(StatsWindow, TheTotalsRowCannotBeOverwritten) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  type(w->T9[1], "3");
  type(w->T9[2], "4");
  retype(w->T9[4], "99");
  EXPECT_EQ(w->T9[4]->text(), "7");
  retype(w->T2[4], "5");
  EXPECT_EQ(w->T2[4]->text(), "0");
}

TEST_F(StatsWindow, CellsTakeOnlyWhatTheRecordCanHold) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  type(w->T2[1], "123456");
  EXPECT_EQ(w->T2[1]->text(), "12345");  // five characters
  type(w->T8[1], "1234");
  EXPECT_EQ(w->T8[1]->text(), "123");  // three
  retype(w->T11[1], "99999");
  EXPECT_EQ(w->T11[1]->text(), "9999");  // 99999 does not fit a 16-bit field
  retype(w->T2[1], "20000");
  EXPECT_EQ(w->T2[1]->text(), "2000");  // 40000 points would not fit either
  retype(w->T1[1], "9e99");
  EXPECT_EQ(w->T1[1]->text(), "9e9");
  // The period boxes have no length limit but hold 16-bit scores.
  retype(w->Thome[1], "40000");
  EXPECT_EQ(w->Thome[1]->text(), "4000");
  retype(w->Thome[2], "30000");
  EXPECT_EQ(w->Thome[2]->text(), "3000");  // 4000 + 30000 is too much for the total
}

TEST_F(StatsWindow, ArrowKeysAndTheCalculatedCells) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  w->activateWindow();
  auto focusAfter = [&](QLineEdit* from, Qt::Key key) {
    from->setFocus();
    QTest::keyClick(from, key);
    return QApplication::focusWidget();
  };
  EXPECT_EQ(focusAfter(w->T9[2], Qt::Key_Right), w->T14[2]);   // ORB to TO
  EXPECT_EQ(focusAfter(w->T14[2], Qt::Key_Right), w->T10[2]);  // TO to DRB
  EXPECT_EQ(focusAfter(w->T10[2], Qt::Key_Left), w->T14[2]);   // DRB back to TO
  EXPECT_EQ(focusAfter(w->T3[2], Qt::Key_Right), w->T4[2]);    // FGA to 3m, past FG%
  EXPECT_EQ(focusAfter(w->T1[2], Qt::Key_Left), w->T1[2]);     // no move from Min
  EXPECT_EQ(focusAfter(w->T12[2], Qt::Key_Right), w->T12[2]);  // nor from ST
  EXPECT_EQ(focusAfter(w->T5[3], Qt::Key_Down), w->T5[3]);     // the last player row
  EXPECT_EQ(focusAfter(w->T5[4], Qt::Key_Up), w->T5[3]);       // TOTALS up to the last player
  EXPECT_EQ(focusAfter(w->T5[4], Qt::Key_Down), w->T5[4]);
  EXPECT_EQ(focusAfter(w->T5[1], Qt::Key_Up), w->T5[1]);
  EXPECT_EQ(focusAfter(w->T5[1], Qt::Key_Down), w->T5[2]);

  w->T17[3]->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w->T3[3]);
  QTest::mouseClick(w->t13[2], Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), w->T1[2]);
  w->T18[4]->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w->T5[4]);
  w->T19[1]->setFocus();
  EXPECT_EQ(QApplication::focusWidget(), w->T7[1]);

  EXPECT_EQ(focusAfter(w->Thome[5], Qt::Key_Down), w->taway[5]);
  EXPECT_EQ(focusAfter(w->taway[2], Qt::Key_Up), w->Thome[2]);
  EXPECT_EQ(focusAfter(w->Thome[1], Qt::Key_Left), w->Thome[1]);
  EXPECT_EQ(focusAfter(w->Thome[6], Qt::Key_Right), w->Thome[6]);
  EXPECT_EQ(focusAfter(w->Thome[3], Qt::Key_Right), w->Thome[4]);
}

TEST_F(StatsWindow, TabWalksTheRowsAsACoachReadsThemAndTypingReplaces) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  w->activateWindow();
  auto focused = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
  // Two players' rows typed with Tab only, from the first Min cell.
  const QStringList rowOne = {"26", "5", "10", "1", "3", "2", "4", "3", "2", "1", "6", "1", "2"};
  const QStringList rowTwo = {"24", "3", "7", "0", "2", "4", "6", "1", "3", "2", "9", "4", "1"};
  const int order[] = {col::Min, col::FG,  col::FGA, col::ThreeM, col::ThreeA, col::FT, col::FTA,
                       col::A,   col::ORB, col::TO,  col::DRB,    col::BS,     col::ST};
  QTest::mouseClick(w->T1[1], Qt::LeftButton);
  ASSERT_EQ(focused(), w->T1[1]);
  for (int r = 1; r <= 2; ++r)
    for (int i = 0; i < 13; ++i) {
      ASSERT_EQ(focused(), w->cells(order[i])[r]) << r << "," << order[i];
      QTest::keyClicks(focused(), (r == 1 ? rowOne : rowTwo)[i]);
      if (r < 2 || i < 12) press(Qt::Key_Tab);
    }
  // Every figure in its own column.
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(w->cells(order[i])[1]->text(), rowOne[i]) << order[i];
    EXPECT_EQ(w->cells(order[i])[2]->text(), rowTwo[i]) << order[i];
  }
  EXPECT_EQ(w->t13[1]->text(), "15");   // 2 x 5 + 3 x 1 + 2
  EXPECT_EQ(w->T17[1]->text(), "50");
  EXPECT_EQ(w->T14[4]->text(), "3");    // the TOTALS row's TO
  EXPECT_EQ(w->T1[4]->text(), "50");

  // Shift+Tab walks back the same way, each cell's text selected.
  for (int r = 2; r >= 1; --r)
    for (int i = 12; i >= 0; --i) {
      QLineEdit* cell = w->cells(order[i])[r];
      ASSERT_EQ(focused(), cell) << r << "," << order[i];
      if (r < 2 || i < 12) EXPECT_EQ(cell->selectedText(), cell->text()) << r << "," << order[i];
      if (r > 1 || i > 0) QTest::keyClick(cell, Qt::Key_Backtab, Qt::ShiftModifier);
    }
  // A Tab round over the filled cells: what is typed replaces the figure.
  QTest::keyClicks(focused(), "30");
  press(Qt::Key_Tab);
  QTest::keyClicks(focused(), "6");
  press(Qt::Key_Tab);
  QTest::keyClicks(focused(), "11");
  EXPECT_EQ(w->T1[1]->text(), "30");
  EXPECT_EQ(w->T2[1]->text(), "6");
  EXPECT_EQ(w->T3[1]->text(), "11");
  EXPECT_EQ(w->T1[4]->text(), "54");
  EXPECT_EQ(w->t13[1]->text(), "17");

  // After the last player's ST the played boxes follow: no calculated cell
  // and no TOTALS cell is a stop.
  QTest::mouseClick(w->T12[3], Qt::LeftButton);
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->ChkGame[1]);
  QTest::mouseClick(w->T1[3], Qt::LeftButton);
  QTest::keyClick(w->T1[3], Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), w->T12[2]);
}

TEST_F(StatsWindow, TheKeyboardSelectsACellsTextAClickPlacesTheCaret) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  w->activateWindow();
  type(w->T2[1], "12");
  type(w->T3[1], "20");
  type(w->T4[1], "3");
  // A click places the caret where it falls.
  QTest::mouseClick(w->T2[1], Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), w->T2[1]);
  EXPECT_FALSE(w->T2[1]->hasSelectedText());
  // An arrow key selects the text of the cell it reaches.
  press(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), w->T3[1]);
  EXPECT_EQ(w->T3[1]->selectedText(), "20");
  press(Qt::Key_Right);
  EXPECT_EQ(w->T4[1]->selectedText(), "3");
  QTest::keyClicks(w->T4[1], "4");
  EXPECT_EQ(w->T4[1]->text(), "4");
  press(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w->T4[2]);
  type(w->Thome[1], "12");
  QTest::mouseClick(w->Thome[2], Qt::LeftButton);
  press(Qt::Key_Left);
  EXPECT_EQ(w->Thome[1]->selectedText(), "12");

  // A calculated cell hands the focus on with the text selected, and shows
  // no selection itself: not by a click, a double click or a drag.
  QTest::mouseClick(w->T17[1], Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), w->T3[1]);
  EXPECT_EQ(w->T3[1]->selectedText(), "20");
  EXPECT_EQ(w->T17[1]->text(), "60");
  QTest::mouseDClick(w->T17[1], Qt::LeftButton);
  EXPECT_FALSE(w->T17[1]->hasSelectedText());
  QTest::mousePress(w->t13[1], Qt::LeftButton, {}, QPoint(2, 5));
  QTest::mouseMove(w->t13[1], QPoint(w->t13[1]->width() - 2, 5));
  QTest::mouseRelease(w->t13[1], Qt::LeftButton, {}, QPoint(w->t13[1]->width() - 2, 5));
  EXPECT_FALSE(w->t13[1]->hasSelectedText());
  EXPECT_EQ(QApplication::focusWidget(), w->T1[1]);
  for (QLineEdit* calc : {w->t13[1], w->T17[1], w->T18[1], w->T19[1], w->t13[4], w->T17[4]}) {
    calc->setFocus();
    EXPECT_FALSE(calc->hasSelectedText());
    EXPECT_NE(QApplication::focusWidget(), calc);
  }
}

TEST_F(StatsWindow, TotalsPercentagesFollowTheRowsRuleAlsoWhenNegative) {
  // A stored FG of -1 of 20: the row shows its stored -5, the TOTALS row the
  // same figure, in the same form.
  data::GameStatsRecord a = statsRecord(1, {11, 12, 13});
  a.FieldGoals[0] = -1;
  a.FieldGoalsAttempted[0] = 20;
  a.FGPercent[0] = -5;
  a.FreeThrows[1] = -3;
  a.FreeThrowsAttempted[1] = 20;
  a.FTPercent[1] = -15;
  ASSERT_TRUE(openSmallTeam({a}));
  pick(1);
  EXPECT_EQ(w->T17[1]->text(), "-05");
  EXPECT_EQ(w->T17[4]->text(), "-05");
  EXPECT_EQ(w->T19[2]->text(), "-15");
  EXPECT_EQ(w->T19[4]->text(), "-15");
  // While typing, row and TOTALS alike.
  pick(2);
  type(w->T2[3], "-1");
  type(w->T3[3], "20");
  EXPECT_EQ(w->T17[3]->text(), "-5");
  EXPECT_EQ(w->T17[4]->text(), "-5");
  retype(w->T2[3], "-9");
  retype(w->T3[3], "100");
  EXPECT_EQ(w->T17[3]->text(), "-9");
  EXPECT_EQ(w->T17[4]->text(), "-9");
}

TEST_F(StatsWindow, PlayedBoxesAndPeriodTotals) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  QTest::mouseClick(w->ChkGame[1], Qt::LeftButton);
  QTest::mouseClick(w->ChkGame[3], Qt::LeftButton);
  EXPECT_EQ(w->T15[1]->text(), "1");
  EXPECT_EQ(w->T15[4]->text(), "2");
  QTest::mouseClick(w->ChkGame[3], Qt::LeftButton);
  EXPECT_EQ(w->T15[3]->text(), "0");
  EXPECT_EQ(w->T15[4]->text(), "1");

  type(w->Thome[1], "10");
  type(w->Thome[2], "12");
  type(w->Thome[4], "8");
  type(w->Thome[5], "0");
  EXPECT_EQ(w->Thome[6]->text(), "30");
  type(w->Thome[6], "7");
  EXPECT_EQ(w->Thome[6]->text(), "30");
  type(w->taway[1], "9");
  EXPECT_EQ(w->taway[6]->text(), "9");
}

TEST_F(StatsWindow, ABoxScoreIsSavedAndFoundAgainAfterARestart) {
  ASSERT_TRUE(openSmallTeam());
  pick(2);
  EXPECT_EQ(w->Ldate->text(), "Jan. 15, 2027");
  EXPECT_EQ(w->Ltime->text(), "6:00 PM");
  EXPECT_EQ(w->Lhome->text(), "Eagles");
  EXPECT_EQ(w->Laway->text(), "Bears");
  const struct {
    int row;
    const char *fg, *fga, *m3, *a3, *ft, *fta, *reb, *ast;
  } box[] = {{1, "5", "10", "1", "3", "2", "2", "6", "3"}, {2, "3", "7", "0", "1", "4", "6", "9", "1"},
             {3, "1", "4", "1", "2", "0", "0", "2", "5"}};
  for (const auto& b : box) {
    type(w->T2[b.row], b.fg);
    type(w->T3[b.row], b.fga);
    type(w->T4[b.row], b.m3);
    type(w->T5[b.row], b.a3);
    type(w->T6[b.row], b.ft);
    type(w->T7[b.row], b.fta);
    type(w->T10[b.row], b.reb);
    type(w->T8[b.row], b.ast);
  }
  type(w->Thome[1], "20");
  type(w->taway[1], "18");
  EXPECT_EQ(w->t13[1]->text(), "15");
  EXPECT_EQ(w->T17[1]->text(), "50");
  EXPECT_EQ(w->t13[4]->text(), "30");  // 15 + 10 + 5
  EXPECT_EQ(w->T2[4]->text(), "9");
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_TRUE(w->Command1->isHidden());
  EXPECT_FALSE(w->Command4->isHidden());
  ASSERT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(w->CurrentRecord, 1);
  EXPECT_EQ(statsBytes().size(), 4142);
  // The grid shows the game as stored: percentages of the totals in two digits.
  EXPECT_EQ(w->T17[4]->text(), "42");  // 9 of 21
  EXPECT_EQ(w->T4[2]->text(), "");     // a stored 0 shows blank

  pick(1);
  EXPECT_EQ(w->T2[1]->text(), "");
  pick(2);
  EXPECT_EQ(w->T2[1]->text(), "5");
  EXPECT_EQ(w->T10[2]->text(), "9");
  EXPECT_EQ(w->Thome[1]->text(), "20");
  EXPECT_EQ(w->Thome[6]->text(), "20");

  quit();
  shell::resetShared();
  startProgram();
  ASSERT_TRUE(openStats());
  pick(2);
  EXPECT_EQ(w->T2[1]->text(), "5");
  EXPECT_EQ(w->T3[1]->text(), "10");
  EXPECT_EQ(w->t13[1]->text(), "15");
  EXPECT_EQ(w->T17[1]->text(), "50");
  EXPECT_EQ(w->T18[1]->text(), "33");
  EXPECT_EQ(w->T19[1]->text(), "100");
  EXPECT_EQ(w->T8[3]->text(), "5");
  EXPECT_EQ(w->t13[4]->text(), "30");
  EXPECT_EQ(w->taway[1]->text(), "18");

  // Zero every value and save: the record is gone.
  for (int r = 1; r <= 3; ++r)
    for (QLineEdit* e : {w->T2[r], w->T3[r], w->T4[r], w->T5[r], w->T6[r], w->T7[r], w->T10[r], w->T8[r]})
      if (!e->text().isEmpty()) retype(e, "0");
  retype(w->Thome[1], "");
  retype(w->taway[1], "");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 0);
  EXPECT_EQ(statsBytes().size(), 0);
  EXPECT_FALSE(QFileInfo::exists(teamPath() + "stats0.dah"));
  EXPECT_FALSE(w->Command1->isHidden());
  EXPECT_EQ(shared().ChangesMade, 0);
}

TEST_F(StatsWindow, AnUpdateRewritesTheRecordInPlaceAndShowsThePoints) {
  data::GameStatsRecord a = statsRecord(1, {12, 11});
  a.FieldGoals[0] = 4;
  a.Points[0] = 8;
  data::GameStatsRecord b = statsRecord(3, {11});
  b.FieldGoals[0] = 1;
  b.Points[0] = 2;
  ASSERT_TRUE(openSmallTeam({a, b}));
  pick(1);
  EXPECT_FALSE(w->Command4->isHidden());
  EXPECT_EQ(w->CurrentRecord, 1);
  EXPECT_EQ(w->T2[2]->text(), "4");
  EXPECT_EQ(w->t13[1]->text(), "");
  type(w->T6[1], "3");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  // Every row's points are written, "0" where there are none.
  EXPECT_EQ(w->t13[1]->text(), "3");
  EXPECT_EQ(w->t13[2]->text(), "8");
  EXPECT_EQ(w->t13[3]->text(), "0");
  const auto stored = storedStats();
  ASSERT_EQ(stored.size(), 3u);
  // Slot r is row r now: Ann (11), Bea (12), Cy (13).
  EXPECT_EQ(stored[1].PlayerId[0], 11);
  EXPECT_EQ(stored[1].PlayerId[1], 12);
  EXPECT_EQ(stored[1].PlayerId[2], 13);
  EXPECT_EQ(stored[1].FreeThrows[0], 3);
  EXPECT_EQ(stored[1].FieldGoals[1], 4);
  EXPECT_EQ(stored[1].Points[1], 8);
  EXPECT_EQ(stored[2], b);
}

TEST_F(StatsWindow, RemovingARecordMovesTheLastIntoItsPlace) {
  data::GameStatsRecord a = statsRecord(1, {11});
  a.Assists[0] = 2;
  data::GameStatsRecord b = statsRecord(3, {11});
  b.Assists[0] = 5;
  data::GameStatsRecord c = statsRecord(7, {11});  // a game no longer in the schedule
  c.Assists[0] = 9;
  ASSERT_TRUE(openSmallTeam({a, b, c}));
  pick(1);
  retype(w->T8[1], "0");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  const auto stored = storedStats();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1], c);
  EXPECT_EQ(stored[2], b);
  EXPECT_EQ(statsBytes().size(), 2 * 4142);
  // The game's next save appends a new record.
  type(w->T8[1], "4");
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 3);
  EXPECT_EQ(storedStats()[3].GameId, 1);
  EXPECT_EQ(w->CurrentRecord, 3);
}

TEST_F(StatsWindow, TheSaveQuestionOnAPickSavesIntoTheGameShown) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  type(w->T8[2], "6");
  prompts.answer(Answer::Yes, kSaveQuestion);
  pick(2);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(prompts.shown.back().title, "Brellix....Save Warning");
  ASSERT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(shared().StatsRecs[1].GameId, 1);
  EXPECT_EQ(shared().StatsRecs[1].Assists[1], 6);
  // The game picked is shown, its TOTALS the sums of its own rows.
  EXPECT_EQ(w->Ldate->text(), "Jan. 15, 2027");
  EXPECT_EQ(w->T8[2]->text(), "");
  EXPECT_EQ(w->T8[4]->text(), "");
  EXPECT_FALSE(w->Command1->isHidden());
  EXPECT_EQ(shared().ChangesMade, 0);

  type(w->T8[1], "1");
  prompts.answer(Answer::No, kSaveQuestion);
  pick(1);
  EXPECT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(w->T8[2]->text(), "6");
  EXPECT_EQ(w->T8[4]->text(), "6");
}

TEST_F(StatsWindow, GameFilterPickAndCancelThenTwoSavesLeaveTheOtherGameAlone) {
  // Game 1 has a record; game 3 has none.
  data::GameStatsRecord a = statsRecord(1, {11, 12, 13});
  a.Steals[0] = 4;
  ASSERT_TRUE(openSmallTeam({a}));
  pick(1);
  pick(2);
  EXPECT_FALSE(w->Command1->isHidden());
  // A direct pick of "Game Filter" remembers the item shown; the filter's
  // Cancel selects it again.
  pick(0);
  EXPECT_EQ(shared().SavedFilterIndex, 2);
  EXPECT_EQ(shared().FilterView, 1);
  w->selectGameItem(shared().SavedFilterIndex);
  EXPECT_EQ(w->Ldate->text(), "Jan. 15, 2027");
  type(w->T12[3], "2");
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  type(w->T12[3], "1");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  const auto stored = storedStats();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1], a);
  EXPECT_EQ(stored[2].GameId, 3);
  EXPECT_EQ(stored[2].Steals[2], 21);

  // Even with "Game Filter" left selected, a save goes to the game shown.
  pick(0);
  type(w->T12[1], "5");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  type(w->T12[1], "6");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(storedStats()[1], a);
  EXPECT_EQ(storedStats()[2].Steals[0], 56);
}

// Return and the keypad's Enter press the focused button, as Space does: on
// Filter the Game Filter opens, on its Cancel it closes. In a grid cell they
// press no button.
TEST_F(StatsWindow, ReturnAndEnterPressTheFocusedButton) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  for (const Qt::KeyboardModifier modifier : {Qt::KeypadModifier, Qt::NoModifier}) {
    const Qt::Key key = modifier == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter;
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    w->T8[1]->setFocus();
    QTest::keyClick(w->T8[1], key, modifier);
    settle();
    EXPECT_FALSE(reports::frmFilter::instance());
    EXPECT_EQ(shared().FilterView, 0);

    w->Command6->setFocus();
    ASSERT_TRUE(w->Command6->hasFocus());
    QTest::keyClick(w->Command6, key, modifier);
    settle();
    reports::frmFilter* f = reports::frmFilter::instance();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    f->Command2->setFocus();
    ASSERT_TRUE(f->Command2->hasFocus());
    QTest::keyClick(f->Command2, key, modifier);
    settle();
    EXPECT_FALSE(reports::frmFilter::instance());
    EXPECT_EQ(w->Ldate->text(), "Dec. 04, 2026");
  }
}

TEST_F(StatsWindow, PickingGameFilterWithEditsAsksFirst) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  type(w->T8[1], "2");
  prompts.answer(Answer::Yes, kSaveQuestion);
  pick(0);
  EXPECT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_EQ(shared().SavedFilterIndex, 1);
  EXPECT_TRUE(w->tclick->isHidden());
}

TEST_F(StatsWindow, NotesAloneAreSavedButDoNotMakeAPlayedGame) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  QTest::mouseClick(w->cmdGNotes, Qt::LeftButton);
  EXPECT_FALSE(w->txtGNotes->isHidden());
  EXPECT_EQ(w->cmdGNotes->text(), "Hide Notes");
  EXPECT_TRUE(w->cmdGNotes->font().bold());
  QTest::keyClicks(w->txtGNotes, "Snowed out");
  EXPECT_EQ(shared().ChangesMade, 1);
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  ASSERT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(storedStats()[1].GameNotes.text(), "Snowed out");
  shell::BuildGraphGames();
  EXPECT_EQ(shared().GraphGameCount, 0);
  // The notes close on the next pick; the record keeps them.
  pick(2);
  EXPECT_TRUE(w->txtGNotes->isHidden());
  EXPECT_EQ(w->cmdGNotes->text(), "Game Notes");
  EXPECT_FALSE(w->cmdGNotes->font().bold());
  pick(1);
  EXPECT_EQ(w->txtGNotes->toPlainText(), "Snowed out");
  EXPECT_FALSE(w->Command4->isHidden());
  // An update with nothing but the notes keeps the record.
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 1);
  // Showing and hiding the notes is no edit; a double click hides them.
  QTest::mouseClick(w->cmdGNotes, Qt::LeftButton);
  EXPECT_FALSE(w->txtGNotes->isHidden());
  QTest::mouseDClick(w->txtGNotes->viewport(), Qt::LeftButton);
  EXPECT_TRUE(w->txtGNotes->isHidden());
  EXPECT_TRUE(w->lblGNotes->isHidden());
  EXPECT_EQ(w->cmdGNotes->text(), "Game Notes");
  EXPECT_EQ(shared().ChangesMade, 0);
}

TEST_F(StatsWindow, ASaveThatCannotWriteSaysSoAndKeepsEverything) {
  data::GameStatsRecord a = statsRecord(1, {11});
  a.Assists[0] = 2;
  ASSERT_TRUE(openSmallTeam({a}));
  const QByteArray before = statsBytes();
  // A folder where the temporary file must go makes every rewrite fail.
  ASSERT_TRUE(QDir().mkpath(teamPath() + "stats0.dah"));
  pick(1);
  retype(w->T8[1], "5");
  prompts.answer(Answer::Ok);
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text,
            "The game's statistics could not be saved: \"stats.dah\" could not be written. The statistics are "
            "still on the screen.");
  EXPECT_EQ(prompts.shown[0].title, "Brellix...Save Error");
  EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
  EXPECT_EQ(shared().ChangesMade, 1);
  EXPECT_EQ(shared().StatsRecs[1], a);
  EXPECT_EQ(statsBytes(), before);

  // A failed save in the pick's question keeps the edits on the screen.
  prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok);
  pick(2);
  EXPECT_EQ(w->T8[1]->text(), "5");
  EXPECT_EQ(w->cboGame->currentIndex(), 1);
  EXPECT_EQ(shared().ChangesMade, 1);

  // Removal and append fail the same way.
  retype(w->T8[1], "0");
  prompts.answer(Answer::Ok);
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(statsBytes(), before);
  QDir(teamPath() + "stats0.dah").removeRecursively();
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 0);
  ASSERT_TRUE(QDir().mkpath(teamPath() + "stats0.dah"));
  type(w->T8[2], "1");
  prompts.answer(Answer::Ok);
  QTest::mouseClick(w->Command1, Qt::LeftButton);
  EXPECT_EQ(shared().StatsCount, 0);
  EXPECT_EQ(shared().StatsRecs.size(), 1u);
  EXPECT_FALSE(w->Command1->isHidden());
  QDir(teamPath() + "stats0.dah").removeRecursively();
}

TEST_F(StatsWindow, AGameWithoutAScheduleEntryShowsNothingToSave) {
  data::GameStatsRecord a = statsRecord(1, {11});
  a.Assists[0] = 2;
  data::GameStatsRecord b = statsRecord(3, {11});
  b.Assists[0] = 7;
  ASSERT_TRUE(openSmallTeam({a, b}));
  w->Timer1_Timer();
  pick(2);
  EXPECT_EQ(w->T8[1]->text(), "7");
  // The entry of game 1 has gone from the schedule since the list was made.
  shared().ScheduleRecs[1].GameId = 99;
  pick(1);
  EXPECT_EQ(w->T8[1]->text(), "");
  EXPECT_EQ(w->Lhome->text(), "");
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command4->isEnabled());

  // Figures typed there are saved by no path: not by Print, not by the save
  // question of a pick or of the closing. No record of game 0 appears.
  const QByteArray before = statsBytes();
  type(w->T8[1], "5");
  QTest::mouseClick(w->cmdprint, Qt::LeftButton);
  EXPECT_EQ(statsBytes(), before);
  shell::closeWindow(shell::findWindow("statprint"));
  type(w->T8[1], "6");
  prompts.answer(Answer::Yes, kSaveQuestion);
  pick(2);
  EXPECT_EQ(statsBytes(), before);
  EXPECT_EQ(w->T8[1]->text(), "7");
  pick(1);
  type(w->T8[1], "4");
  prompts.answer(Answer::Yes, kSaveQuestion);
  main->mnumain->trigger();
  settle();
  EXPECT_FALSE(w);
  EXPECT_EQ(statsBytes(), before);
  EXPECT_EQ(shared().StatsCount, 2);
  for (int i = 1; i <= shared().StatsCount; ++i) EXPECT_NE(shared().StatsRecs[i].GameId, 0);
}

TEST_F(StatsWindow, AFailedSaveOnLeavingKeepsTheWindowAndItsFigures) {
  ASSERT_TRUE(openSmallTeam());
  w->Timer1_Timer();
  settle();
  pick(1);
  type(w->T8[1], "3");
  type(w->T2[2], "4");
  // A folder where the temporary file of the replace must go: no save writes.
  ASSERT_TRUE(QDir().mkpath(teamPath() + "stats0.dah"));
  const QString failed =
      "The game's statistics could not be saved: \"stats.dah\" could not be written. The statistics are still on "
      "the screen.";

  // A screen switch: the save question, Yes, the failure; the switch is not
  // carried out and the figures stay.
  prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok, failed);
  main->mnumain->trigger();
  settle();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->T8[1]->text(), "3");
  EXPECT_EQ(w->t13[2]->text(), "8");
  EXPECT_EQ(shared().ChangesMade, 1);
  EXPECT_TRUE(main->mnuStats->isChecked());
  EXPECT_FALSE(main->mnumain->isChecked());
  EXPECT_EQ(shared().ActiveReport, 4);
  EXPECT_EQ(shell::findWindow("frmBatStats"), w.data());

  // Another manager: the same.
  prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok, failed);
  main->mnuSchedule->trigger();
  settle();
  ASSERT_TRUE(w);
  EXPECT_FALSE(shell::findWindow("frmSchedule"));
  EXPECT_TRUE(main->mnuStats->isChecked());
  EXPECT_FALSE(main->mnuSchedule->isChecked());
  EXPECT_EQ(shared().ActiveReport, 4);

  // Exit: the program goes on.
  prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok, failed);
  quit();
  ASSERT_TRUE(shell::MDIForm1::instance());
  ASSERT_TRUE(w);
  EXPECT_EQ(w->T8[1]->text(), "3");
  EXPECT_EQ(statsBytes().size(), 0);

  // With the disk writable again, Yes saves and the window closes; or No
  // leaves without saving.
  QDir(teamPath() + "stats0.dah").removeRecursively();
  prompts.answer(Answer::Yes, kSaveQuestion);
  main->mnumain->trigger();
  settle();
  EXPECT_FALSE(w);
  ASSERT_EQ(storedStats().size(), 2u);
  EXPECT_EQ(storedStats()[1].Assists[0], 3);
  EXPECT_EQ(storedStats()[1].FieldGoals[1], 4);
  EXPECT_TRUE(main->mnumain->isChecked());
  EXPECT_FALSE(main->mnuStats->isChecked());
}

TEST_F(StatsWindow, ClosingAsksAndSavesThroughTheVisibleSave) {
  ASSERT_TRUE(openSmallTeam());
  w->Timer1_Timer();
  pick(1);
  type(w->T8[1], "3");
  shared().SavedGameIndex = 2;
  shared().GraphStatIndex = 4;
  prompts.answer(Answer::Yes, kSaveQuestion);
  main->mnumain->trigger();
  settle();
  EXPECT_FALSE(w);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(storedStats().size(), 2u);
  EXPECT_EQ(shared().SavedGameIndex, 0);
  EXPECT_EQ(shared().GraphStatIndex, 0);
  EXPECT_FALSE(main->mnuStats->isChecked());
  EXPECT_EQ(shared().ChangesMade, 0);

  // Without edits nothing is asked.
  ASSERT_TRUE(openStats());
  pick(1);
  main->mnumain->trigger();
  settle();
  EXPECT_FALSE(w);
}

TEST_F(StatsWindow, FilterButtonAsksStoresTheIndexAndPicksGameFilter) {
  ASSERT_TRUE(openSmallTeam());
  QTest::mouseClick(w->Command6, Qt::LeftButton);
  EXPECT_EQ(shared().SavedFilterIndex, 0);
  EXPECT_EQ(shared().FilterView, 1);
  pick(2);
  type(w->T8[1], "3");
  prompts.answer(Answer::No, kSaveQuestion);
  QTest::mouseClick(w->Command6, Qt::LeftButton);
  EXPECT_EQ(shared().SavedFilterIndex, 2);
  EXPECT_EQ(shared().StatsCount, 0);
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_EQ(w->cboGame->currentIndex(), 0);
  EXPECT_EQ(w->T8[1]->text(), "3");  // the grid keeps what it showed
}

TEST_F(StatsWindow, PrintSavesWithoutAsking) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  type(w->T8[1], "3");
  QTest::mouseClick(w->cmdprint, Qt::LeftButton);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(shared().StatsCount, 1);
  EXPECT_EQ(shared().ChangesMade, 0);
}

TEST_F(StatsWindow, GraphButtonsKeepTheGameShownAndHtmlRequestsNeedAGame) {
  ASSERT_TRUE(openSmallTeam());
  prompts.answer(Answer::Ok, "No Stats Selected");
  main->mnusshtm->trigger();
  prompts.answer(Answer::Ok, "No Stats Selected.");
  main->mnuemailsch->trigger();
  pick(2);
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_EQ(shell::shownHelpTopic(), 422);
  shell::closeHelpWindow();
  QTest::mouseClick(w->Command5, Qt::LeftButton);
  EXPECT_EQ(shared().SavedGameIndex, 2);
  pick(1);
  QTest::mouseClick(w->cpgraph, Qt::LeftButton);
  EXPECT_EQ(shared().SavedGameIndex, 1);
  // Without an HTML page written (its save dialog cancelled) there is
  // nothing to mail.
  prompts.file("").answer(Answer::Ok, "No Stats Selected");
  main->mnuemailsch->trigger();
  EXPECT_EQ(prompts.shown.back().title, "");
}

TEST_F(StatsWindow, TheViewOtherWindowsReadAndWrite) {
  data::GameStatsRecord a = statsRecord(1, {11, 12});
  a.Minutes[0] = 12.5f;
  a.FieldGoals[1] = 3;
  a.Points[1] = 6;
  a.OwnPeriodScores[0] = 9;
  a.GameNotes.set("Notes");
  ASSERT_TRUE(openSmallTeam({a}));
  shell::StatsView* v = shell::statsView();
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->gamePicked());
  EXPECT_EQ(v->gameItemCount(), 3);
  EXPECT_EQ(v->selectedGameItem(), -1);
  v->selectGameItem(1);
  EXPECT_TRUE(v->gamePicked());
  EXPECT_EQ(v->selectedGameItem(), 1);
  EXPECT_EQ(v->gameItemText(1), "Hawks at Eagles   12/4/2026");
  EXPECT_EQ(v->playerRows(), 3);
  EXPECT_EQ(v->totalsRow(), 4);
  EXPECT_EQ(v->playerLabel(2), "12  Bea  Moss");
  EXPECT_EQ(v->rowPlayerId(2), 12);
  EXPECT_EQ(v->cellText(1, col::Min), "12.5");
  EXPECT_EQ(v->cellText(2, col::Pts), "6");
  EXPECT_EQ(v->cellText(4, col::Pts), "6");
  EXPECT_EQ(v->cellText(5, col::Pts), "");
  EXPECT_EQ(v->homePeriodText(1), "9");
  EXPECT_EQ(v->homePeriodText(6), "9");
  EXPECT_EQ(v->awayPeriodText(6), "0");
  EXPECT_EQ(v->dateText(), "Dec. 04, 2026");
  EXPECT_EQ(v->timeText(), "7:30 PM");
  EXPECT_EQ(v->homeTeamText(), "Eagles");
  EXPECT_EQ(v->awayTeamText(), "Hawks");
  EXPECT_EQ(v->notesText(), "Notes");
  // Picking the same item again runs the pick again.
  type(w->T8[1], "4");
  prompts.answer(Answer::No, kSaveQuestion);
  v->selectGameItem(1);
  EXPECT_EQ(v->cellText(1, col::A), "");

  v->setFilterFields("Dec. 01, 2026", "Jan. 31, 2027", " ALL TEAMS", "0");
  EXPECT_EQ(v->filterFromText(), "Dec. 01, 2026");
  EXPECT_EQ(v->filterOpponentText(), " ALL TEAMS");
  EXPECT_EQ(v->filterKindText(), "0");
  v->raiseFilteredTotals();
  EXPECT_EQ(w->Label4->text(), "2");
  v->showFilterDescription("2 Games");
  EXPECT_TRUE(v->filterDescriptionShown());
  EXPECT_EQ(v->filterDescriptionText(), "2 Games");
}

TEST_F(StatsWindow, FourHundredGamesOpenAndTheLastIsPicked) {
  std::vector<GameSpec> games;
  std::vector<data::GameStatsRecord> records;
  for (int i = 1; i <= 400; ++i) {
    games.push_back({qint16(i), QDate(2020, 1, 1).addDays(i), QStringLiteral("Team %1").arg(i)});
    data::GameStatsRecord r = statsRecord(qint16(i), {11});
    r.Assists[0] = qint16(i);
    records.push_back(r);
  }
  writeTeamFiles({{"Ann", "Lee", "7", 11}}, games, records);
  startProgram();
  ASSERT_TRUE(openStats());
  ASSERT_EQ(w->cboGame->count(), 401);
  EXPECT_EQ(shared().GraphGameCount, 400);
  pick(400);
  EXPECT_EQ(w->Laway->text(), "Team 400");
  EXPECT_EQ(w->T8[1]->text(), "400");
  pick(299);
  EXPECT_EQ(w->T8[1]->text(), "299");
  pick(300);
  EXPECT_EQ(w->T8[1]->text(), "300");
  retype(w->T8[1], "12");
  QTest::mouseClick(w->Command4, Qt::LeftButton);
  EXPECT_EQ(storedStats()[300].Assists[0], 12);
  EXPECT_EQ(storedStats()[299].Assists[0], 299);
}

}  // namespace
