/*
 * Turns stored game records into a GameSheet of cell texts. Each game that passes the conditions
 * adds its last record into per-player RowSums. The player rows are then folded into the TOTALS
 * row, and writeRow makes every row's texts, deriving points and percentages from the summed
 * texts. Period scores and win, loss and tie counts are gathered in the same pass.
 */
#include "stats/filteredtotals.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

#include "stats/statsrules.h"

namespace stats {
namespace {

// The summed columns; Min, FTA and ST are added as single-precision numbers,
// the others as 32-bit whole numbers.
constexpr std::array<int, 14> kSummed = {col::Min, col::FG, col::FGA, col::ThreeM, col::ThreeA, col::FT, col::FTA,
                                         col::A,   col::ORB, col::DRB, col::BS,    col::ST,     col::TO, col::Played};
constexpr bool summedAsSingle(int c) { return c == col::Min || c == col::FTA || c == col::ST; }

// Accumulators indexed by column number (index 0 unused); each column fills only the array that
// summedAsSingle picks for it.
struct RowSums {
  std::array<qint32, col::Count + 1> whole{};
  std::array<float, col::Count + 1> single{};

  void add(const data::GameStatsRecord& rec, int slot) {
    for (int c : kSummed) {
      const StatColumn& sc = statColumn(c);
      // The field is read through whichever member pointer statColumn gives (integer or single
      // array), then widened to double before being narrowed to the sum's type.
      const double v = sc.intField ? static_cast<double>((rec.*sc.intField)[slot])
                                   : static_cast<double>((rec.*sc.singleField)[slot]);
      if (summedAsSingle(c))
        single[c] = single[c] + static_cast<float>(v);
      else
        whole[c] += static_cast<qint32>(v);
    }
  }
  void add(const RowSums& o) {
    for (int c : kSummed) {
      single[c] = single[c] + o.single[c];
      whole[c] += o.whole[c];
    }
  }
  QString text(int c) const { return summedAsSingle(c) ? SingleText(single[c]) : NumberText(whole[c]); }
};

void writeRow(const RowSums& sums, RowTexts& row) {
  for (int c : kSummed) row[c] = sums.text(c);
  // Points and percentages are taken from the texts just written, not the raw sums; e.g. FG 10, 3m
  // 2 and FT 5 give PointsOf(10, 2, 5), which is 31.
  const double fg = TextValue(row[col::FG]), fga = TextValue(row[col::FGA]);
  const double m3 = TextValue(row[col::ThreeM]), a3 = TextValue(row[col::ThreeA]);
  const double ft = TextValue(row[col::FT]), fta = TextValue(row[col::FTA]);
  row[col::Pts] = NumberText(PointsOf(fg, m3, ft));
  auto percent = [](double made, double attempts) {
    const std::optional<double> p = PercentOf(made, attempts);
    return p ? NumberText(*p) : QString();
  };
  row[col::FGPct] = percent(fg, fga);
  row[col::ThreePct] = percent(m3, a3);
  row[col::FTPct] = percent(ft, fta);
  // Zeros show as empty cells, but for the points.
  for (int c = 1; c <= col::Count; ++c)
    if (c != col::Pts && c != col::PlusMinus && !row[c].isEmpty() && TextValue(row[c]) == 0.0) row[c].clear();
}

}  // namespace

FilteredTotals SumFilteredGames(const std::vector<shell::GraphGame>& games, int gameCount,
                                const data::Table<data::GameStatsRecord>& stats, int statsCount,
                                const std::vector<qint16>& rowPlayerId, const shell::FilterConditions& conditions) {
  FilteredTotals out;
  out.sheet = GameSheet::empty(rowPlayerId);
  const int players = out.sheet.playerCount;
  // Both tables are read from index 1, so each count is clamped to the last index of its table.
  gameCount = std::clamp(gameCount, 0, static_cast<int>(games.size()) - 1);
  statsCount = std::clamp(statsCount, 0, static_cast<int>(stats.size()) - 1);

  QHash<qint16, int> lastRecord;
  // A later record of the same GameId overwrites an earlier one, so each game maps to its last
  // record; e.g. records 3 and 7 of game 12 leave 12 mapped to 7.
  for (int i = 1; i <= statsCount; ++i) lastRecord.insert(stats[i].GameId, i);

  std::vector<RowSums> rows(players + 2);
  // Index k from 1 to 5 holds period k summed over counted games, in long long so that many games
  // do not overflow.
  std::array<long long, 6> own{}, opponent{};
  for (int i = 1; i <= gameCount; ++i) {
    const shell::GraphGame& g = games[i];
    if (!conditions.passes(g)) continue;
    const auto found = lastRecord.constFind(g.GameId);
    if (found == lastRecord.constEnd()) continue;
    const data::GameStatsRecord& rec = stats[*found];
    ++out.games;

    long long ownTotal = 0, opponentTotal = 0;
    for (int k = 1; k <= 5; ++k) {
      own[k] += rec.OwnPeriodScores[k - 1];
      opponent[k] += rec.OpponentPeriodScores[k - 1];
      ownTotal += rec.OwnPeriodScores[k - 1];
      opponentTotal += rec.OpponentPeriodScores[k - 1];
    }
    // The reference picks which counter to bump; equal sums, all zeros included, count as a tie.
    qint16& result = ownTotal > opponentTotal ? out.wins : ownTotal < opponentTotal ? out.losses : out.ties;
    ++result;

    for (int p = 1; p <= players; ++p) {
      const auto& ids = rec.PlayerId;
      // Only the first slot holding the player's id is added; a player absent from the record adds
      // nothing.
      const auto slot = std::find(ids.begin(), ids.end(), rowPlayerId[p]);
      if (slot != ids.end()) rows[p].add(rec, static_cast<int>(slot - ids.begin()));
    }
  }

  const int totals = out.sheet.totalsRow();
  // TOTALS sums the player rows rather than the records, so slots of players off the roster never
  // reach it.
  for (int p = 1; p <= players; ++p) rows[totals].add(rows[p]);
  for (int r = 1; r <= totals; ++r) writeRow(rows[r], out.sheet.cells[r]);
  if (out.games > 0)
    for (int k = 1; k <= 5; ++k) {
      out.sheet.home[k] = NumberText(static_cast<double>(own[k]));
      out.sheet.away[k] = NumberText(static_cast<double>(opponent[k]));
    }
  return out;
}

}  // namespace stats
