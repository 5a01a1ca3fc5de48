#pragma once
// The columns of the Stats Manager's grid and the record fields behind them,
// declared once: the window builds its cells from this table, the game pick
// shows a record's slot through it and both saves store a row through it.
//
// A column is named by the number of its control array: column n is the
// control Tn (column 13 is t13, "Pts"). Columns 15 (played flag) and 16
// (plus/minus) are hidden.
#include <array>
#include <vector>

#include "data/records.h"
#include "shell/statsview.h"

namespace stats {

namespace col = shell::statscol;

// How the game pick writes a stored value into its cell.
enum class Shown {
  Integer,  // decimal digits, "-" when negative
  Single,   // at most 7 significant digits
  Pattern00,  // rounded to a whole number with at least two digits ("05")
};

// How a save stores a cell's value.
enum class Stored {
  Integer,  // rounded half to even into a 16-bit field
  Single,   // a 32-bit float
};

struct StatColumn {
  int control = 0;            // n of Tn
  const char* caption = "";   // the header text; "" for the hidden columns
  data::Array<qint16, 30> data::GameStatsRecord::*intField = nullptr;
  data::Array<float, 30> data::GameStatsRecord::*singleField = nullptr;
  Stored stored = Stored::Integer;
  Shown shown = Shown::Integer;
  int maxTyped = 0;     // most characters a user can type; 0: the user never types here
  bool input = false;   // typed by the user (or, for the played flag, by its check box)
  bool summed = false;  // the game pick adds the column up on the TOTALS row
  bool hidden = false;
  int left = 0;         // twips
  bool bold = false;
};

// Every column, indexed by its control number (element 0 unused).
const std::array<StatColumn, col::Count + 1>& statColumns();
inline const StatColumn& statColumn(int control) { return statColumns()[control]; }

// The visible columns from left to right, as the grid shows them.
inline constexpr std::array<int, 17> kScreenOrder = {col::Pts, col::Min, col::FG,  col::FGA, col::FGPct, col::ThreeM,
                                                     col::ThreeA, col::ThreePct, col::FT,  col::FTA, col::FTPct,
                                                     col::A,   col::ORB, col::TO,  col::DRB, col::BS,  col::ST};

// The columns whose cell changes keep a value list and a TOTALS cell (the
// entry columns and the two hidden ones).
inline constexpr std::array<int, 15> kValueColumns = {col::Min, col::FG,  col::FGA, col::ThreeM, col::ThreeA,
                                                      col::FT,  col::FTA, col::A,   col::ORB,    col::DRB,
                                                      col::BS,  col::ST,  col::TO,  col::Played, col::PlusMinus};

// The input columns in the order a coach reads them across a row, as the grid
// shows them: Min, FG, FGA, 3m, 3a, FT, FTA, A, ORB, TO, DRB, BS, ST. The
// arrow keys walk a row in this order, and Tab walks the grid in it, row
// after row.
inline constexpr std::array<int, 13> kEntryOrder = {col::Min, col::FG,  col::FGA, col::ThreeM, col::ThreeA,
                                                    col::FT,  col::FTA, col::A,   col::ORB,    col::TO,
                                                    col::DRB, col::BS,  col::ST};

// A grid cell: its column (control number) and row.
struct CellPlace {
  int column = 0;
  int row = 0;
  bool operator==(const CellPlace&) const = default;
};
// The cells Tab stops at, in Tab order (Shift+Tab walks it backwards): the
// input columns of player rows 1..playerCount in kEntryOrder, row after row.
// Calculated cells, the hidden columns and the TOTALS row are never stops.
std::vector<CellPlace> TabStops(int playerCount);
bool IsTabStop(int control, int row, int playerCount);

// Where the Left and Right arrow keys go from an input column: 0 for no move.
int leftOf(int control);
int rightOf(int control);
// The input cell of the same row a calculated cell hands the focus to
// (t13 to T1, T17 to T3, T18 to T5, T19 to T7); 0 for an input column.
int focusTargetOf(int control);

}  // namespace stats
