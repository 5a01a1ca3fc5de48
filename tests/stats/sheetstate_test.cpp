// The Stats Manager's pick and save state without the window: which entry
// the grid shows, what a pick of "Game Filter" leaves, picks inside picks,
// and when a save may write.
#include <gtest/gtest.h>

#include "stats/sheetstate.h"

namespace {

using stats::SheetState;

TEST(SheetState, BeforeAnyPickNothingIsShownAndNothingMaySave) {
  SheetState s;
  EXPECT_EQ(s.shownItem(), -1);
  EXPECT_EQ(s.sheetItem(), -1);
  EXPECT_FALSE(s.maySave());
  EXPECT_FALSE(s.picking());
  EXPECT_EQ(s.sheetItemOr(2), 2);  // the list's selection stands for it
  EXPECT_EQ(s.filterReturnItem(), 0);
  EXPECT_FALSE(s.reloadAfterSave(false));
  // Back to the sheet before any: the item last picked stays (none).
  EXPECT_EQ(s.backToSheet(), -1);
}

TEST(SheetState, AGameLoadedMaySaveOnlyWithItsScheduleEntry) {
  SheetState s;
  s.beginPick();
  s.gameLoaded(3, true);
  s.endPick();
  EXPECT_EQ(s.shownItem(), 3);
  EXPECT_EQ(s.sheetItem(), 3);
  EXPECT_TRUE(s.maySave());
  EXPECT_EQ(s.sheetItemOr(1), 3);
  EXPECT_EQ(s.filterReturnItem(), 3);

  s.gameLoaded(4, false);  // its schedule entry has gone
  EXPECT_EQ(s.sheetItem(), 4);
  EXPECT_FALSE(s.maySave());
}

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

TEST(SheetState, GoingBackToTheItemShownNeedsNoPickUnlessUnsaved) {
  SheetState s;
  s.gameLoaded(2, true);
  EXPECT_FALSE(s.needsPick(2, 2, false));
  EXPECT_TRUE(s.needsPick(2, 2, true));   // edits to offer for saving
  EXPECT_TRUE(s.needsPick(2, 0, false));  // the list selects "Game Filter"
  EXPECT_TRUE(s.needsPick(3, 3, false));
}

}  // namespace
