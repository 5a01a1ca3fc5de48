#pragma once
// Which entry of the Stats Manager's game list the grid shows, which one was
// picked last, whether a game pick is running, and so whether a save may
// write: the window's pick and save state, without widgets.
//
// Entries are the game list's items: 0 "Game Filter" (for a sheet: the
// filtered totals), k >= 1 a game; -1 before any.
//
//   SheetState state;
//   state.beginPick();
//   ... the save question, the cells filled ...
//   state.gameLoaded(item, entryFound);
//   state.endPick();
//   if (state.maySave()) ... write the game's record ...
#include <algorithm>

namespace stats {

class SheetState {
 public:
  // --- what is shown ---
  // The item of the last pick ("Game Filter" included), -1 before any.
  int shownItem() const { return shownItem_; }
  // The entry of what the grid shows: the game's item, 0 for filtered
  // totals, -1 before either. A pick of "Game Filter" leaves it: until the
  // filter's Apply the grid still shows the game.
  int sheetItem() const { return sheetItem_; }
  // A game with its schedule entry is shown: only then may a save write.
  bool maySave() const { return gameShown_; }
  // True while a game pick runs (a save inside it may run another).
  bool picking() const { return pickDepth_ > 0; }

  // --- the transitions ---
  // A game pick starts and ends; picks nest (a first save run by a pick's
  // save question shows its game again from inside that pick).
  void beginPick() { ++pickDepth_; }
  void endPick() { pickDepth_ = std::max(0, pickDepth_ - 1); }
  // The game of `item` is on the grid; `hasEntry` when its schedule entry
  // was found (without one nothing may be saved into it).
  void gameLoaded(int item, bool hasEntry);
  // "Game Filter" picked: the grid still shows what it showed.
  void gameFilterPicked() { shownItem_ = 0; }
  // The totals over the filtered games are on the grid: no game to save into.
  void totalsShown();
  // The list goes back to the entry of what the grid shows (a pick given up,
  // the Game Filter ended without totals); before any game or totals, the
  // item last picked stays. Returns the item the list is to show.
  int backToSheet();

  // --- questions ---
  // The item other windows take for what the grid shows: the sheet's entry,
  // or before any sheet the item the list has selected.
  int sheetItemOr(int selected) const { return sheetItem_ >= 0 ? sheetItem_ : selected; }
  // The item the Game Filter's Cancel brings the list back to.
  int filterReturnItem() const { return std::max(sheetItem_, 0); }
  // A first save shows its game again as stored, unless a game pick is
  // running (it goes on to show the game just picked) or the window closes.
  bool reloadAfterSave(bool closing) const { return !picking() && shownItem_ > 0 && !closing; }
  // Going back to `item` (a graph window) needs a pick unless that item is
  // shown already, selected, with nothing unsaved.
  bool needsPick(int item, int selected, bool unsaved) const {
    return !(item == shownItem_ && item == selected && !unsaved);
  }
  // The Game Filter ended without totals: the list goes back to the sheet,
  // unless a game pick running shows its own entry or the window closes.
  bool backFromFilter(bool closing) const { return !picking() && !closing; }

 private:
  int shownItem_ = -1;
  int sheetItem_ = -1;
  int pickDepth_ = 0;
  bool gameShown_ = false;
};

}  // namespace stats
