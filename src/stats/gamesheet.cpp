/*
 * Converts a game between its stored record and the sheet's texts, in both directions. ShowRecord
 * builds an empty sheet and finds each row's slot by player id. It fills the cells as text, totals
 * the summed columns and blanks zeros, and keeps each slot's reserved values through HoldOf.
 * UpdateRecord later writes those values back into whichever slot the row gets. NewRecord and
 * UpdateRecord store cell texts through each column's field pointer, and RowStores, WorthSaving
 * and ReservedWorthKeeping decide whether a row fits, or a sheet or record is worth keeping.
 */
#include "stats/gamesheet.h"

#include <cmath>

#include "data/textnum.h"
#include "platform/fieldmap.h"
#include "stats/statsrules.h"

namespace stats {
namespace {

using data::GameStatsRecord;

constexpr int kComputedOffset = 2342;  // 2 x held(1502) + 3 x held(1622) + held(1742)
constexpr int kZeroedOffset = 2762;

// The position in ReservedHold::values of the held column at `offset`.
int heldIndex(int offset) {
  // Linear search over heldColumns; -1 when the offset is not listed, so a caller indexing with
  // the result must pass an offset the table holds.
  const auto& cols = heldColumns();
  for (int i = 0; i < static_cast<int>(cols.size()); ++i)
    if (cols[i].offset == offset) return i;
  return -1;
}

// A stored value of a column's slot (0-based element), as a double.
double storedValue(const GameStatsRecord& rec, const StatColumn& c, int element) {
  // A column reads its integer array when it has one, else its single-precision array.
  if (c.intField) return (rec.*c.intField)[element];
  return (rec.*c.singleField)[element];
}

QString shownText(const StatColumn& c, double value) {
  switch (c.shown) {
    case Shown::Integer: return QString::number(static_cast<qint64>(value));
    case Shown::Single: return SingleText(static_cast<float>(value));
    case Shown::Pattern00: return data::format00(value);
  }
  // Reached only for a value outside the three enumerators; the result is then empty text.
  return QString();
}

void storeCell(GameStatsRecord& rec, const StatColumn& c, int element, double value) {
  // Integer fields take the value rounded to 16 bits; RowStores is the check that a row's values
  // fit before a save.
  if (c.intField)
    (rec.*c.intField)[element] = data::roundToInt16(value);
  else
    (rec.*c.singleField)[element] = static_cast<float>(value);
}

// Returns the 1-based slot so that 0 can mean no slot; when an id appears twice the lowest slot
// wins.
int slotOf(const GameStatsRecord& rec, qint16 playerId) {
  for (int k = 0; k < GameStatsRecord::Slots; ++k)
    if (rec.PlayerId[k] == playerId) return k + 1;
  return 0;
}

}  // namespace

const std::array<HeldColumn, 15>& heldColumns() {
  static const std::array<HeldColumn, 15> cols = {{
      {1382, true, false, true},
      {1502, false, false, true},
      {1562, false, false, true},
      {1622, false, false, true},
      {1682, false, false, true},
      {1742, true, true, true},
      {1862, true, false, true},
      {1982, false, false, true},
      {2042, false, false, true},
      {2102, false, false, true},
      {2162, false, false, true},
      {2222, true, false, true},
      {2402, false, false, false},
      {2462, true, true, false},
      {2582, false, false, false},
  }};
  return cols;
}

ReservedHold HoldOf(const GameStatsRecord& rec, int slot) {
  ReservedHold h;
  const auto& cols = heldColumns();
  for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
    const HeldColumn& c = cols[i];
    if (!c.single) {
      h.values[i] = rec.goalieInt(c.offset, slot);
      continue;
    }
    // A Single column read raw, or, when roundedWhole, rounded half away from zero (2.5 gives 3,
    // -2.5 gives -3) with NaN or infinity taken as 0.
    const double v = rec.goalieSingle(c.offset, slot);
    // A whole-number column is taken through its two-digit text, which rounds
    // halves away from zero.
    h.values[i] = !c.roundedWhole ? v : (std::isfinite(v) ? std::round(v) : 0.0);
  }
  return h;
}

GameSheet GameSheet::empty(const std::vector<qint16>& rowPlayerId) {
  GameSheet s;
  // The id vector has element 0 unused, so 12 ids give 11 players; an empty vector gives 0 players
  // and is resized so element 0 exists.
  s.playerCount = std::max(0, static_cast<int>(rowPlayerId.size()) - 1);
  s.rowPlayerId = rowPlayerId;
  if (s.rowPlayerId.empty()) s.rowPlayerId.resize(1);
  // Rows 0..totals: for 11 players 13 rows, the TOTALS row being 12.
  s.cells.assign(s.playerCount + 2, RowTexts{});
  s.playedTicks.assign(s.playerCount + 1, false);
  return s;
}

ShownGame ShowRecord(const GameStatsRecord& rec, const std::vector<qint16>& rowPlayerId) {
  ShownGame g;
  g.sheet = GameSheet::empty(rowPlayerId);
  GameSheet& s = g.sheet;
  const int totals = s.totalsRow();
  g.hold.assign(s.playerCount + 1, ReservedHold{});
  // Only value columns get vectors, covering rows 0..totals; the others stay empty, which the
  // TOTALS step tests before writing.
  for (int c : kValueColumns) g.values[c].assign(totals + 1, 0.0f);

  s.notes = data::trimBlanks(platform::notesForScreen(data::shownText(rec.GameNotes)));

  // Period boxes 1-5 with zeros blank; box 6 their sum.
  long long ownSum = 0, oppSum = 0;
  for (int j = 1; j <= 5; ++j) {
    const qint16 own = rec.OwnPeriodScores[j - 1];
    const qint16 opp = rec.OpponentPeriodScores[j - 1];
    // Summed as long long so five 16-bit boxes cannot overflow the total in box 6.
    ownSum += own;
    oppSum += opp;
    s.home[j] = own == 0 ? QString() : QString::number(own);
    s.away[j] = opp == 0 ? QString() : QString::number(opp);
  }
  s.home[6] = QString::number(ownSum);
  s.away[6] = QString::number(oppSum);

  const auto& columns = statColumns();
  std::array<double, col::Count + 1> sums{};
  for (int r = 1; r <= s.playerCount; ++r) {
    const int slot = slotOf(rec, s.rowPlayerId[r]);
    // Such a row also keeps the zero hold assigned above.
    if (slot == 0) continue;  // no values for this player: the row stays blank
    const int k = slot - 1;
    g.hold[r] = HoldOf(rec, slot);
    for (int c = 1; c <= col::Count; ++c) {
      const double v = storedValue(rec, columns[c], k);
      s.cell(r, c) = shownText(columns[c], v);
      // The total adds the value of the shown text, not the stored one, so the TOTALS row agrees
      // with what the grid displays.
      if (columns[c].summed) sums[c] += TextValue(s.cell(r, c));
    }
    for (int c : kValueColumns) g.values[c][r] = static_cast<float>(storedValue(rec, columns[c], k));
    // Only a stored 1 ticks the box; any other value leaves it clear.
    s.playedTicks[r] = rec.Played[k] == 1;
  }
  for (int c = 1; c <= col::Count; ++c)
    if (columns[c].summed) {
      s.cell(totals, c) = NumberText(sums[c]);
      if (!g.values[c].empty()) g.values[c][totals] = static_cast<float>(sums[c]);
    }
  // Percentages come from summed makes over summed attempts, not from summing row percentages: 3
  // of 4 and 1 of 6 give 4 of 10.
  s.cell(totals, col::FGPct) = TotalsPercentText(sums[col::FG], sums[col::FGA]);
  s.cell(totals, col::ThreePct) = TotalsPercentText(sums[col::ThreeM], sums[col::ThreeA]);
  s.cell(totals, col::FTPct) = TotalsPercentText(sums[col::FT], sums[col::FTA]);

  // Zeros show as blank cells, on the TOTALS row too.
  for (int r = 1; r <= totals; ++r)
    for (int c = 1; c <= col::Count; ++c)
      if (TextValue(s.cell(r, c)) == 0.0) s.cell(r, c).clear();
  return g;
}

bool RowStores(const RowTexts& row) {
  const auto& columns = statColumns();
  for (int c = 1; c <= col::Count; ++c) {
    // Columns with maxTyped 0 are skipped, as their values are not typed into the row.
    if (columns[c].maxTyped == 0) continue;  // written by the program only
    const double v = TextValue(row[c]);
    if (!(columns[c].stored == Stored::Integer ? FitsInteger(v) : FitsSingle(v))) return false;
  }
  auto value = [&row](int c) { return TextValue(row[c]); };
  // Derived values are stored too, so they must fit their fields as well; a percentage PercentOf
  // leaves absent passes.
  if (!FitsInteger(PointsOf(value(col::FG), value(col::ThreeM), value(col::FT)))) return false;
  const std::optional<double> fg = PercentOf(value(col::FG), value(col::FGA));
  const std::optional<double> three = PercentOf(value(col::ThreeM), value(col::ThreeA));
  const std::optional<double> ft = PercentOf(value(col::FT), value(col::FTA));
  return (!fg || FitsSingle(*fg)) && (!three || FitsInteger(*three)) && (!ft || FitsInteger(*ft));
}

bool WorthSaving(const GameSheet& sheet) {
  const int t = sheet.totalsRow();
  for (int c = 1; c <= col::Count; ++c) {
    // Plus/minus can be negative, so it is tested for any nonzero value after the loop instead of
    // above 0.
    if (c == col::PlusMinus) continue;
    if (TextValue(sheet.cell(t, c)) > 0.0) return true;
  }
  if (TextValue(sheet.cell(t, col::PlusMinus)) != 0.0) return true;
  // Boxes 1..13, the total box 6 included.
  for (int i = 1; i <= 13; ++i)
    if (TextValue(sheet.home[i]) > 0.0 || TextValue(sheet.away[i]) > 0.0) return true;
  return !data::trimBlanks(sheet.notes).isEmpty();
}

bool ReservedWorthKeeping(const GameStatsRecord& rec, int playerCount) {
  // Slots past the record's slot count are never read.
  const int slotCount = std::min(playerCount, GameStatsRecord::Slots);
  for (const HeldColumn& c : heldColumns()) {
    if (!c.tested) continue;
    for (int k = 1; k <= slotCount; ++k) {
      const double v = c.single ? rec.goalieSingle(c.offset, k) : rec.goalieInt(c.offset, k);
      if (v > 0.0) return true;
    }
  }
  return false;
}

GameStatsRecord NewRecord(qint16 gameId, const GameSheet& sheet) {
  GameStatsRecord rec;
  for (int i = 1; i <= 5; ++i) {
    // An empty box leaves that element at the record's default.
    if (!sheet.home[i].isEmpty()) rec.OwnPeriodScores[i - 1] = data::int16OfText(sheet.home[i]);
    if (!sheet.away[i].isEmpty()) rec.OpponentPeriodScores[i - 1] = data::int16OfText(sheet.away[i]);
  }
  rec.GameId = gameId;
  rec.GameNotes.set(platform::notesForRecord(data::trimBlanks(sheet.notes)));
  const auto& columns = statColumns();
  // Rows past the record's slots are not stored.
  const int rows = std::min(sheet.playerCount, GameStatsRecord::Slots);
  for (int r = 1; r <= rows; ++r) {
    rec.PlayerId[r - 1] = sheet.rowPlayerId[r];
    for (int c = 1; c <= col::Count; ++c) storeCell(rec, columns[c], r - 1, TextValue(sheet.cell(r, c)));
  }
  return rec;
}

std::vector<QString> UpdateRecord(GameStatsRecord& rec, const GameSheet& sheet,
                                  const std::vector<ReservedHold>& hold) {
  // Unlike NewRecord, all 13 boxes are written, empty ones included, through int16OfText.
  for (int i = 1; i <= 13; ++i) {
    rec.OwnPeriodScores[i - 1] = data::int16OfText(sheet.home[i]);
    rec.OpponentPeriodScores[i - 1] = data::int16OfText(sheet.away[i]);
  }
  rec.GameNotes.set(platform::notesForRecord(data::trimBlanks(sheet.notes)));
  const auto& columns = statColumns();
  const auto& held = heldColumns();
  const int rows = std::min(sheet.playerCount, GameStatsRecord::Slots);
  std::vector<QString> points(sheet.playerCount + 1);
  for (int r = 1; r <= rows; ++r) {
    const int k = r - 1;
    rec.PlayerId[k] = sheet.rowPlayerId[r];
    // A row with no hold entry writes zeros into its reserved columns.
    const ReservedHold h = r < static_cast<int>(hold.size()) ? hold[r] : ReservedHold{};
    for (int i = 0; i < static_cast<int>(held.size()); ++i) {
      if (held[i].single)
        rec.setGoalieSingle(held[i].offset, r, static_cast<float>(h.values[i]));
      else
        rec.setGoalieInt(held[i].offset, r, data::roundToInt16(h.values[i]));
    }
    // Derived from the held values just written for this row, not from the slot's previous
    // contents, so it follows the player into the new slot.
    const double computed = 2.0 * h.values[heldIndex(1502)] + 3.0 * h.values[heldIndex(1622)] +
                            h.values[heldIndex(1742)];
    rec.setGoalieInt(kComputedOffset, r, data::roundToInt16(computed));
    rec.setGoalieInt(kZeroedOffset, r, 0);
    for (int c = 1; c <= col::Count; ++c) {
      // Pts is not taken from its cell but recomputed below from FG, 3m and FT.
      if (c == col::Pts) continue;
      storeCell(rec, columns[c], k, TextValue(sheet.cell(r, c)));
    }
    const double pts = PointsOf(TextValue(sheet.cell(r, col::FG)), TextValue(sheet.cell(r, col::ThreeM)),
                                TextValue(sheet.cell(r, col::FT)));
    rec.Points[k] = data::roundToInt16(pts);
    // Rows past the record's slots keep empty texts in the result.
    points[r] = NumberText(pts);
  }
  return points;
}

void RemoveRecord(data::Table<GameStatsRecord>& table, qint16& count, int index) {
  // An empty table or an index outside 1..count changes nothing.
  if (count < 1 || index < 1 || index > count) return;
  // Order is not kept: with count 5, removing 2 moves record 5 into 2, the count becomes 4 and the
  // table holds elements 0..4; removing the last record just drops it.
  if (index != count) table[index] = table[count];
  --count;
  table.resize(count + 1);
}

}  // namespace stats
