// The Stats Manager's grid on its own, in a plain window: its rows and
// colours, the Tab order and the arrow moves, the calculated cells handing
// the focus on, what typing a row may hold, and its cells repainted with
// what they are given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/look.h"
#include "stats/statsgrid.h"

namespace {

namespace col = stats::col;

class StatsGridTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(1100, 700);
    grid.build(&window, {QString(), "7  Ann  Lee", "12  Bea  Moss", "  Cy  Nash"});
    window.show();
    QApplication::setActiveWindow(&window);
  }
  // Every cell and played box typeable, as the first game pick leaves them.
  void enableAll() {
    for (int c = 1; c <= col::Count; ++c)
      for (int r = 1; r <= grid.totalsRow(); ++r) grid.cells(c)[r]->setEnabled(true);
    for (int r = 1; r <= grid.playerCount(); ++r) grid.ChkGame[r]->setEnabled(true);
  }
  QLineEdit* cell(int column, int row) { return grid.cells(column)[row]; }
  QWidget* focusAfter(QWidget* from, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    from->setFocus();
    QTest::keyClick(QApplication::focusWidget(), key, mods);
    return QApplication::focusWidget();
  }

  QWidget window;
  stats::StatsGrid grid;
};

TEST_F(StatsGridTest, RowsCaptionsAndColours) {
  ASSERT_EQ(grid.playerCount(), 3);
  EXPECT_EQ(grid.totalsRow(), 4);
  EXPECT_EQ(grid.Lplayer[1]->text(), "7  Ann  Lee");
  EXPECT_EQ(grid.Lplayer[4]->text(), "TOTALS");
  EXPECT_TRUE(grid.Lplayer[4]->font().bold());
  EXPECT_TRUE(grid.ChkGame[4]->isHidden());
  EXPECT_FALSE(grid.ChkGame[3]->isHidden());
  EXPECT_EQ(grid.Label8[1]->text(), "Pts");
  EXPECT_EQ(grid.Label6[1]->text(), "ST");
  EXPECT_EQ(cell(col::Pts, 2)->objectName(), "t13");
  EXPECT_EQ(cell(col::FG, 2)->objectName(), "T2");
  EXPECT_EQ(cell(col::FG, 2)->accessibleName(), "FG, 12 Bea Moss");
  for (int r = 1; r <= 4; ++r) {
    EXPECT_TRUE(cell(col::Played, r)->isHidden());
    EXPECT_TRUE(cell(col::PlusMinus, r)->isHidden());
    for (int c = 1; c <= col::Count; ++c) {
      EXPECT_FALSE(cell(c, r)->isEnabled());
      EXPECT_TRUE(cell(c, r)->text().isEmpty());
    }
  }
  // Input cells peach, calculated cells and the whole TOTALS row red.
  const QColor peach = platform::designColour(0x00C0E0FF);
  const QColor red = platform::designColour(0x008080FF);
  // The colour a cell shows (its corner, away from any text).
  auto colourOf = [](QLineEdit* e) { return e->grab().toImage().pixelColor(0, 0); };
  EXPECT_EQ(colourOf(cell(col::Min, 1)), peach);
  EXPECT_EQ(colourOf(cell(col::ST, 3)), peach);
  EXPECT_EQ(colourOf(cell(col::Pts, 1)), red);
  EXPECT_EQ(colourOf(cell(col::FGPct, 2)), red);
  for (int c = 1; c <= col::Count; ++c) EXPECT_EQ(colourOf(cell(c, 4)), red) << c;
}

// Tab walks the input cells of each player row as a coach reads them (TO
// before DRB), row after row, then the played boxes; Shift+Tab walks back.
TEST_F(StatsGridTest, TabAndShiftTabFollowTheInputColumnsRowByRow) {
  enableAll();
  QWidget* at = cell(col::Min, 1);
  at->setFocus();
  std::vector<QWidget*> walked{at};
  for (int i = 0; i < 3 * 13 + 3 - 1; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walked.push_back(QApplication::focusWidget());
  }
  std::vector<QWidget*> expected;
  for (const stats::CellPlace& stop : stats::TabStops(3)) expected.push_back(cell(stop.column, stop.row));
  for (int r = 1; r <= 3; ++r) expected.push_back(grid.ChkGame[r]);
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(expected[9], cell(col::TO, 1));
  EXPECT_EQ(expected[10], cell(col::DRB, 1));
  EXPECT_EQ(focusAfter(cell(col::Min, 2), Qt::Key_Tab, Qt::ShiftModifier), cell(col::ST, 1));
  EXPECT_EQ(focusAfter(cell(col::DRB, 1), Qt::Key_Backtab, Qt::ShiftModifier), cell(col::TO, 1));
}

TEST_F(StatsGridTest, ArrowKeysMoveBetweenInputCells) {
  enableAll();
  EXPECT_EQ(focusAfter(cell(col::ORB, 2), Qt::Key_Right), cell(col::TO, 2));
  EXPECT_EQ(focusAfter(cell(col::TO, 2), Qt::Key_Right), cell(col::DRB, 2));
  EXPECT_EQ(focusAfter(cell(col::DRB, 2), Qt::Key_Left), cell(col::TO, 2));
  EXPECT_EQ(focusAfter(cell(col::FGA, 2), Qt::Key_Right), cell(col::ThreeM, 2));  // past FG%
  EXPECT_EQ(focusAfter(cell(col::Min, 2), Qt::Key_Left), cell(col::Min, 2));      // no move
  EXPECT_EQ(focusAfter(cell(col::ST, 2), Qt::Key_Right), cell(col::ST, 2));
  EXPECT_EQ(focusAfter(cell(col::FG, 1), Qt::Key_Up), cell(col::FG, 1));
  EXPECT_EQ(focusAfter(cell(col::FG, 1), Qt::Key_Down), cell(col::FG, 2));
  EXPECT_EQ(focusAfter(cell(col::FG, 3), Qt::Key_Down), cell(col::FG, 3));  // never into TOTALS
  EXPECT_EQ(focusAfter(cell(col::FG, 4), Qt::Key_Up), cell(col::FG, 3));
  EXPECT_EQ(focusAfter(cell(col::FG, 4), Qt::Key_Down), cell(col::FG, 4));
  // A cell reached by an arrow has its text selected, so typing replaces it.
  grid.setCell(col::FG, 2, "12");
  focusAfter(cell(col::FG, 1), Qt::Key_Down);
  EXPECT_EQ(cell(col::FG, 2)->selectedText(), "12");
  // A disabled cell is not reached.
  cell(col::FG, 2)->setEnabled(false);
  EXPECT_EQ(focusAfter(cell(col::FG, 1), Qt::Key_Down), cell(col::FG, 1));
}

TEST_F(StatsGridTest, CalculatedCellsHandTheFocusToTheInputBesideThem) {
  enableAll();
  const std::pair<int, int> hand[] = {{col::Pts, col::Min}, {col::FGPct, col::FGA}, {col::ThreePct, col::ThreeA},
                                      {col::FTPct, col::FTA}};
  for (const auto& [from, to] : hand) {
    QTest::mouseClick(cell(from, 3), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), cell(to, 3)) << from;
    cell(from, 4)->setFocus();  // on the TOTALS row too
    EXPECT_EQ(QApplication::focusWidget(), cell(to, 4)) << from;
  }
}

TEST_F(StatsGridTest, TypingARowTakesOnlyWhatItsFieldsHold) {
  enableAll();
  cell(col::BS, 1)->setFocus();
  QTest::keyClicks(cell(col::BS, 1), "99999");
  EXPECT_EQ(cell(col::BS, 1)->text(), "9999");  // 99999 does not fit a 16-bit field
  cell(col::A, 2)->setFocus();
  QTest::keyClicks(cell(col::A, 2), "1234");
  EXPECT_EQ(cell(col::A, 2)->text(), "123");  // three characters
  cell(col::FG, 3)->setFocus();
  QTest::keyClicks(cell(col::FG, 3), "20000");
  EXPECT_EQ(cell(col::FG, 3)->text(), "2000");  // 40000 points would not fit
}

// The cells show what they are given at once: texts written, cleared, and a
// sheet shown and read back.
TEST_F(StatsGridTest, CellsRepaintWithTheirTextsAndASheetRoundTrips) {
  QLineEdit* fg = cell(col::FG, 1);
  const QImage empty = fg->grab().toImage();
  grid.setCell(col::FG, 1, "8");
  const QImage eight = fg->grab().toImage();
  EXPECT_NE(eight, empty);
  grid.clear();
  EXPECT_EQ(fg->text(), "");
  EXPECT_EQ(fg->grab().toImage(), empty);

  stats::GameSheet sheet = stats::GameSheet::empty({0, 11, 12, 13});
  sheet.cell(2, col::ThreeM) = "3";
  sheet.cell(4, col::ThreeM) = "3";
  sheet.playedTicks[2] = true;
  grid.showCells(sheet);
  EXPECT_EQ(cell(col::ThreeM, 2)->text(), "3");
  EXPECT_TRUE(grid.ChkGame[2]->isChecked());
  EXPECT_FALSE(grid.ChkGame[1]->isChecked());
  stats::GameSheet back = stats::GameSheet::empty({0, 11, 12, 13});
  grid.readCells(back);
  EXPECT_EQ(back.cells, sheet.cells);
  EXPECT_EQ(back.playedTicks, sheet.playedTicks);
}

}  // namespace
