// The Stats Manager's game list shows its games whole: the box grows into the
// room the band leaves before the team names (the Filter button moves along),
// and where that room is too small the drop-down list shows them whole.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "stats/statsfixture.h"

using namespace stats_testing;

namespace {

// The part of a closed combo box that shows the text.
int textRoom(const QComboBox* c) {
  QStyleOptionComboBox opt;
  opt.initFrom(c);
  opt.frame = c->hasFrame();
  return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c).width();
}

int textWidth(const QComboBox* c, const QString& text) { return c->fontMetrics().horizontalAdvance(text); }

class StatsGameList : public StatsManagerTest {
 protected:
  void openWithOpponent(const QString& opponent) {
    writeTeamFiles({{"Ann", "Lee", "7", 11}}, {{1, QDate(2026, 11, 7), opponent, 1}});
    startProgram();
    ASSERT_TRUE(openStats());
  }
  // The row of the band: the list, the Filter button, the team names.
  void expectRowInOrder() {
    EXPECT_GT(w->Command6->x(), w->cboGame->geometry().right());
    EXPECT_LT(w->Command6->geometry().right(), w->Lhome->x());
    EXPECT_EQ(w->Command6->y(), designedFilterTop);
    // The prompt still lies over the text part and leaves the arrow free.
    EXPECT_LE(w->tclick->geometry().right(), w->cboGame->x() + textRoom(w->cboGame) + 4);
    EXPECT_GE(w->tclick->width(), designedPromptWidth);
  }
  static constexpr int designedFilterTop = 12;     // 180 twips
  static constexpr int designedPromptWidth = 203;  // 3045 twips
};

}  // namespace

TEST_F(StatsGameList, TheBoxShowsTheGameWholeWhereTheBandHasRoom) {
  openWithOpponent("Lakeside Tigers of Riverside");
  const QString game = w->cboGame->itemText(1);
  ASSERT_TRUE(game.startsWith("Lakeside Tigers of Riverside at Eagles   "));
  EXPECT_LE(textWidth(w->cboGame, game), textRoom(w->cboGame));
  EXPECT_GT(w->cboGame->width(), 241);  // wider than designed (3615 twips)
  expectRowInOrder();
}

TEST_F(StatsGameList, WhereTheBandHasNoRoomTheDropDownListShowsItWhole) {
  openWithOpponent(QString(40, QLatin1Char('W')));  // the widest 40 characters
  const QString game = w->cboGame->itemText(1);
  EXPECT_GT(textWidth(w->cboGame, game), textRoom(w->cboGame));
  expectRowInOrder();
  w->cboGame->showPopup();
  EXPECT_GE(w->cboGame->view()->viewport()->width(), textWidth(w->cboGame, game));
  w->cboGame->hidePopup();
}
