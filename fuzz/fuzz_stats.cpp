// The statistics file "stats.dah" holding any bytes, as the Stats Manager,
// its Game Filter totals and both graphs use it: every record shown on the
// grid and saved back from what is shown, the played games found with the
// schedule, the totals over them, the team graph of every statistic from the
// grid and the player graph of every statistic for every player. Checked: the
// grid has a row per player and a TOTALS row, a record saved back keeps its
// length, every game counted is won, lost or tied, and every series has one
// value per bar or game.
#include <cstdint>

#include "data/recordcodec.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"
#include "graphs/graphrules.h"
#include "shell/graphgames.h"
#include "stats/filteredtotals.h"
#include "stats/gamesheet.h"

namespace {

// Rows 1..5 of the grid: two players share an id, as a damaged roster may.
const std::vector<qint16>& rowIds() {
  static const std::vector<qint16> ids = {0, 3, 1, 7, 7, 12};
  return ids;
}
constexpr int kPlayers = 5;

// Games 1..8 of a season, every kind of entry among them.
constexpr int kEntries = 8;
const data::Table<data::ScheduleRecord>& season() {
  static const data::Table<data::ScheduleRecord> s = [] {
    data::Table<data::ScheduleRecord> t(1);
    for (int i = 1; i <= kEntries; ++i) {
      data::ScheduleRecord r;
      r.GameId = static_cast<qint16>(i);
      r.GameKind = static_cast<qint16>(i % 5);
      r.GameDate.setDate(QDate(2026, 11, 1).addDays(7 * i));
      r.Opponent.set(i % 2 ? QStringLiteral("Hawks") : QStringLiteral("Owls"));
      t.push_back(r);
    }
    return t;
  }();
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path =
      fuzzing::putFile(QStringLiteral("stats.dah"), reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  bool ok = false;
  const data::Table<data::GameStatsRecord> stats = data::readTable<data::GameStatsRecord>(path, data::MaxCount, &ok);
  FUZZ_CHECK(ok);
  const int count = static_cast<int>(stats.size()) - 1;

  for (int i = 1; i <= count && i <= 8; ++i) {
    const stats::ShownGame shown = stats::ShowRecord(stats[i], rowIds());
    const stats::GameSheet& sheet = shown.sheet;
    FUZZ_CHECK(sheet.playerCount == kPlayers && static_cast<int>(sheet.cells.size()) == kPlayers + 2);
    FUZZ_CHECK(static_cast<int>(shown.hold.size()) == kPlayers + 1);
    for (int r = 1; r <= kPlayers; ++r) (void)stats::RowStores(sheet.cells[r]);
    (void)stats::WorthSaving(sheet);
    (void)stats::ReservedWorthKeeping(stats[i], kPlayers);
    for (const graphs::StatButton& b : graphs::teamStatButtons()) {
      const graphs::TeamSeries series =
          graphs::teamSeries(b.code, kPlayers, [&sheet](int row, int column) { return sheet.cell(row, column); });
      FUZZ_CHECK(series.values.size() >= static_cast<size_t>(kPlayers));
    }
    data::GameStatsRecord again = stats[i];
    const std::vector<QString> points = stats::UpdateRecord(again, sheet, shown.hold);
    FUZZ_CHECK(static_cast<int>(points.size()) == kPlayers + 1);
    FUZZ_CHECK(data::encodeRecord(again).size() == data::GameStatsRecord::DataLength);
    (void)stats::NewRecord(again.GameId, sheet);
  }

  const std::vector<shell::GraphGame> games = shell::PlayedGames(stats, count, season(), kEntries);
  const int gameCount = static_cast<int>(games.size()) - 1;
  FUZZ_CHECK(gameCount >= 0 && gameCount <= kEntries);
  shell::FilterConditions every;
  every.from = QDate(1900, 1, 1);
  every.to = QDate(2100, 12, 31);
  every.opponent = QStringLiteral("ALL TEAMS");
  const stats::FilteredTotals totals = stats::SumFilteredGames(games, gameCount, stats, count, rowIds(), every);
  FUZZ_CHECK(totals.games >= 0 && totals.games <= gameCount);
  FUZZ_CHECK(totals.wins + totals.losses + totals.ties == totals.games);

  for (qint16 id : {qint16(3), qint16(7), qint16(12)})
    for (const graphs::StatButton& b : graphs::playerStatButtons()) {
      const graphs::PlayerSeries series =
          graphs::playerSeries(b.code, id, QStringLiteral("7  Ann  Lee"), games, gameCount, stats, count);
      FUZZ_CHECK(static_cast<int>(series.values.size()) >= gameCount);
      FUZZ_CHECK(series.axisMax >= 10);
    }
  return 0;
}
