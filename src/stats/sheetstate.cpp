/*
 * Updates the pick state: a loaded game or totals set both items, and going back restores the
 * sheet's entry when one exists.
 */
#include "stats/sheetstate.h"

namespace stats {

void SheetState::gameLoaded(int item, bool hasEntry) {
  shownItem_ = item;
  sheetItem_ = item;
  gameShown_ = hasEntry;
}

void SheetState::totalsShown() {
  shownItem_ = 0;
  sheetItem_ = 0;
  gameShown_ = false;
}

int SheetState::backToSheet() {
  const int entry = sheetItem_ >= 0 ? sheetItem_ : shownItem_;
  shownItem_ = entry;
  return entry;
}

}  // namespace stats
