// The Stats Manager's pick and save state without the window: what a pick of
// "Game Filter" leaves and where the list goes back to from it, and picks
// inside picks holding back the reload and the return.
#include <gtest/gtest.h>

#include "stats/sheetstate.h"

namespace {

using stats::SheetState;

TEST(SheetState, GameFilterPickedLeavesTheSheetUntilTotalsAreShown) {
  SheetState s;
  s.gameLoaded(2, true);
  s.gameFilterPicked();
  EXPECT_EQ(s.shownItem(), 0);
  EXPECT_EQ(s.sheetItem(), 2);  // the grid still shows game 2
  EXPECT_TRUE(s.maySave());     // its edits may still be saved into it
  EXPECT_EQ(s.filterReturnItem(), 2);
  EXPECT_FALSE(s.reloadAfterSave(false));  // "Game Filter" is not shown again as a game
  // The filter ended without totals: the list shows game 2 again.
  EXPECT_TRUE(s.backFromFilter(false));
  EXPECT_EQ(s.backToSheet(), 2);
  EXPECT_EQ(s.shownItem(), 2);

  s.gameFilterPicked();
  s.totalsShown();
  EXPECT_EQ(s.shownItem(), 0);
  EXPECT_EQ(s.sheetItem(), 0);
  EXPECT_FALSE(s.maySave());
  EXPECT_EQ(s.filterReturnItem(), 0);
  EXPECT_EQ(s.backToSheet(), 0);
}

TEST(SheetState, GameFilterPickedBeforeAnyGameGoesBackToItself) {
  SheetState s;
  s.gameFilterPicked();
  EXPECT_EQ(s.sheetItem(), -1);
  EXPECT_EQ(s.filterReturnItem(), 0);
  EXPECT_EQ(s.backToSheet(), 0);
}

// A first save run by a pick's save question shows no game again: the pick
// goes on to show the game picked; nor does the list go back to the sheet
// while a pick runs. Picks nest.
TEST(SheetState, APickRunningHoldsBackReloadsAndReturns) {
  SheetState s;
  s.gameLoaded(1, true);
  EXPECT_TRUE(s.reloadAfterSave(false));
  EXPECT_FALSE(s.reloadAfterSave(true));  // the window closing
  s.beginPick();
  EXPECT_TRUE(s.picking());
  EXPECT_FALSE(s.reloadAfterSave(false));
  EXPECT_FALSE(s.backFromFilter(false));
  s.beginPick();  // a pick inside it
  s.endPick();
  EXPECT_TRUE(s.picking());
  s.gameLoaded(2, true);
  s.endPick();
  EXPECT_FALSE(s.picking());
  s.endPick();  // one too many changes nothing
  EXPECT_FALSE(s.picking());
  EXPECT_TRUE(s.reloadAfterSave(false));
  EXPECT_FALSE(s.backFromFilter(true));
}

}  // namespace
