/*
 * Holds the grid's column table and the keyboard-walk helpers built on the entry order.
 * statColumns fills a function-local static array on its first call and hands out a reference to
 * it every time after; element 0 stays default. TabStops, IsTabStop, leftOf and rightOf all find a
 * control's place in kEntryOrder through entryIndex, so changing that array changes Tab order,
 * arrow moves and which cells take Tab focus together.
 */
#include "stats/statcolumns.h"

#include <algorithm>

namespace stats {

using R = data::GameStatsRecord;

// The rows are positional: each must stand at the index equal to its control number, since
// statColumn(control) indexes straight into this array; the control field only repeats that index.
const std::array<StatColumn, col::Count + 1>& statColumns() {
  // control, caption, integer field, single field, stored, shown, most typed, input, summed, hidden, left, bold
  static const std::array<StatColumn, col::Count + 1> columns = {{
      {},
      {col::Min, "Min", nullptr, &R::Minutes, Stored::Single, Shown::Single, 6, true, true, false, 3000, false},
      {col::FG, "FG", &R::FieldGoals, nullptr, Stored::Integer, Shown::Integer, 5, true, true, false, 3450, false},
      {col::FGA, "FGA", &R::FieldGoalsAttempted, nullptr, Stored::Integer, Shown::Integer, 4, true, true, false, 3900,
       false},
      {col::ThreeM, "3m", &R::ThreesMade, nullptr, Stored::Integer, Shown::Integer, 4, true, true, false, 4800, false},
      {col::ThreeA, "3a", &R::ThreesAttempted, nullptr, Stored::Integer, Shown::Integer, 4, true, true, false, 5250,
       false},
      {col::FT, "FT", &R::FreeThrows, nullptr, Stored::Integer, Shown::Integer, 3, true, true, false, 6150, false},
      {col::FTA, "FTA", &R::FreeThrowsAttempted, nullptr, Stored::Integer, Shown::Integer, 5, true, true, false, 6600,
       false},
      {col::A, "A", &R::Assists, nullptr, Stored::Integer, Shown::Integer, 3, true, true, false, 7500, false},
      {col::ORB, "ORB", &R::OffRebounds, nullptr, Stored::Integer, Shown::Integer, 3, true, true, false, 7950, false},
      {col::DRB, "DRB", &R::DefRebounds, nullptr, Stored::Integer, Shown::Integer, 3, true, true, false, 8940, false},
      {col::BS, "BS", &R::BlockedShots, nullptr, Stored::Integer, Shown::Integer, 5, true, true, false, 9390, false},
      {col::ST, "ST", &R::Steals, nullptr, Stored::Integer, Shown::Integer, 5, true, true, false, 9840, false},
      {col::Pts, "Pts", &R::Points, nullptr, Stored::Integer, Shown::Integer, 0, false, true, false, 2520, true},
      {col::TO, "TO", &R::Turnovers, nullptr, Stored::Integer, Shown::Integer, 5, true, true, false, 8400, false},
      {col::Played, "", &R::Played, nullptr, Stored::Integer, Shown::Integer, 0, true, true, true, 2040, false},
      {col::PlusMinus, "", nullptr, &R::PlusMinus, Stored::Single, Shown::Single, 0, false, true, true, 10320, false},
      {col::FGPct, "FG%", nullptr, &R::FGPercent, Stored::Single, Shown::Pattern00, 0, false, false, false, 4350,
       false},
      {col::ThreePct, "3%", &R::ThreePercent, nullptr, Stored::Integer, Shown::Integer, 0, false, false, false, 5700,
       false},
      {col::FTPct, "FT%", &R::FTPercent, nullptr, Stored::Integer, Shown::Pattern00, 0, false, false, false, 7050,
       false},
  }};
  return columns;
}

namespace {
// Linear search of the 13 entry columns; -1 for any control not typed by the user (Pts, the
// percentages and both hidden columns).
int entryIndex(int control) {
  for (int i = 0; i < static_cast<int>(kEntryOrder.size()); ++i)
    if (kEntryOrder[i] == control) return i;
  return -1;
}
}  // namespace

std::vector<CellPlace> TabStops(int playerCount) {
  std::vector<CellPlace> stops;
  // The count is clamped to 0 first, since a negative int multiplied by the unsigned size would
  // wrap into a huge request; 12 players reserve 12 * 13 = 156 stops.
  stops.reserve(std::max(playerCount, 0) * kEntryOrder.size());
  // Row after row, so with 2 players the stops run (Min,1) … (ST,1), (Min,2) … (ST,2); the TOTALS
  // row, playerCount + 1, is never reached.
  for (int r = 1; r <= playerCount; ++r)
    for (int c : kEntryOrder) stops.push_back({c, r});
  return stops;
}

bool IsTabStop(int control, int row, int playerCount) {
  // The same test as membership in TabStops, without building the vector.
  return row >= 1 && row <= playerCount && entryIndex(control) >= 0;
}

int leftOf(int control) {
  const int i = entryIndex(control);
  // Min, the first entry column (i = 0), and a non-entry control (i = -1) both give 0.
  return i > 0 ? kEntryOrder[i - 1] : 0;
}

int rightOf(int control) {
  const int i = entryIndex(control);
  // Moves follow kEntryOrder, not control numbers: rightOf(ORB) is TO and rightOf(TO) is DRB; ST,
  // the last, gives 0.
  return i >= 0 && i + 1 < static_cast<int>(kEntryOrder.size()) ? kEntryOrder[i + 1] : 0;
}

// Each calculated column hands the focus to an input column of the same row; 0 means the focus
// stays.
int focusTargetOf(int control) {
  switch (control) {
    case col::Pts: return col::Min;
    case col::FGPct: return col::FGA;
    case col::ThreePct: return col::ThreeA;
    case col::FTPct: return col::FTA;
    default: return 0;
  }
}

}  // namespace stats
