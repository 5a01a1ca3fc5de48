#pragma once
// A game's statistics as the Stats Manager's grid shows them, without
// widgets: what the game pick puts on the screen from a record, and what the
// two saves store from the screen into a record.
//
// Rows are counted from 1: rows 1..playerCount are the players in roster
// order, row playerCount + 1 is the TOTALS row. Columns are the control
// numbers of statcolumns.h (1..19). Period boxes are counted 1..13 (1-4 the
// quarters, 5 overtime, 6 the total, 7-13 never shown).
#include <QString>

#include <array>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "stats/statcolumns.h"

namespace stats {

using RowTexts = std::array<QString, col::Count + 1>;  // element 0 unused
using PeriodTexts = std::array<QString, 14>;          // element 0 unused

// The values a row's player had in the record's reserved per-player columns
// when the game was picked; an update writes them back into the slot it
// writes for that row, so they follow their player when the roster changes.
struct ReservedHold {
  std::array<double, 15> values{};
  bool operator==(const ReservedHold&) const = default;
};

// The reserved columns held per row, by record offset, in the order of
// ReservedHold::values; the first 12 also keep a record from removal.
struct HeldColumn {
  int offset;
  bool single;
  bool roundedWhole;  // a Single held as a whole number
  bool tested;        // a positive value keeps the record
};
const std::array<HeldColumn, 15>& heldColumns();

// The reserved values of a record's slot (1..30).
ReservedHold HoldOf(const data::GameStatsRecord& rec, int slot);

struct GameSheet {
  int playerCount = 0;
  std::vector<qint16> rowPlayerId;    // [1..playerCount]
  std::vector<RowTexts> cells;        // [1..playerCount + 1]
  std::vector<bool> playedTicks;      // [1..playerCount]: the played check boxes
  PeriodTexts home;                   // own team
  PeriodTexts away;                   // opponent
  QString notes;

  // Rows 1..playerCount with these players, every text empty.
  static GameSheet empty(const std::vector<qint16>& rowPlayerId);
  int totalsRow() const { return playerCount + 1; }
  const QString& cell(int row, int control) const { return cells[row][control]; }
  QString& cell(int row, int control) { return cells[row][control]; }
};

// What the game pick shows of a record (the record's slots found by player
// id: the lowest slot holding a row's id gives the row; rows without a slot
// stay blank): cells as stored, zeros blank; period boxes 1-5 with zeros
// blank and box 6 their sum; the TOTALS row with the column sums and the
// totals percentages; the notes trimmed. `hold` gets each row's reserved
// values (zero for rows without a slot), `values` each value column's numbers
// by row (see kValueColumns; index [column][row], the TOTALS row included).
struct ShownGame {
  GameSheet sheet;
  std::vector<ReservedHold> hold;  // [1..playerCount]
  std::array<std::vector<float>, col::Count + 1> values;
};
ShownGame ShowRecord(const data::GameStatsRecord& rec, const std::vector<qint16>& rowPlayerId);

// True when a player row stores into the record's fields: every typed column
// within its field's range, and the points and the shooting percentages the
// row computes from them too.
bool RowStores(const RowTexts& row);

// True when the sheet holds anything worth a record: a TOTALS cell of Pts,
// Min..played or a percentage above 0, a plus/minus total other than 0, a
// period box above 0, or notes.
bool WorthSaving(const GameSheet& sheet);
// True when the record holds a value above 0 in the reserved columns that
// keep a record, in slots 1..playerCount.
bool ReservedWorthKeeping(const data::GameStatsRecord& rec, int playerCount);

// The record a first save of a game appends: its GameId, period boxes 1-5
// that are not empty, the notes, and slot r = row r for every player row
// (every column from its cell). Everything else zero or NUL.
data::GameStatsRecord NewRecord(qint16 gameId, const GameSheet& sheet);

// An update of the game's record from the sheet: period boxes 1-13, the
// notes, slot r = row r for every player row with the points computed from
// FG, 3m and FT, the reserved values held for row r and the reserved values
// computed from them. Slots above the roster, the GameId, the spare text and
// period boxes 14-30 keep what they held. Returns the Pts texts the update
// writes back into rows 1..playerCount (element 0 unused).
std::vector<QString> UpdateRecord(data::GameStatsRecord& rec, const GameSheet& sheet,
                                  const std::vector<ReservedHold>& hold);

// Removes record `index` (1..count) from the table: the last record moves
// into its place and the count drops by one.
void RemoveRecord(data::Table<data::GameStatsRecord>& table, qint16& count, int index);

}  // namespace stats
