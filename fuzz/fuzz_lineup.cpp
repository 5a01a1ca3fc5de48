// A game's lineup file holding any bytes, shown in the Lineup Manager and the
// Lineup Summary and saved again. Checked: the read succeeds with whole
// records only, every court position shows a row of the roster or its name, a
// ticked row always has a code, a save keeps at least the records read and
// writes each back to its exact length, and every summary row is 100
// characters with its code in column 31.
#include <cstdint>

#include "data/recordcodec.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"
#include "lineup/lineupfile.h"
#include "lineup/lineuprules.h"
#include "lineup/lineupsummary.h"

namespace {

// Four players; two share an id, as a damaged roster may.
const data::Table<data::PlayerRecord>& roster() {
  static const data::Table<data::PlayerRecord> players = [] {
    data::Table<data::PlayerRecord> t(1);
    const qint16 ids[] = {3, 1, 7, 7};
    const char* const jerseys[] = {"7", "", "123", "12"};
    for (int i = 0; i < 4; ++i) {
      data::PlayerRecord p;
      p.PlayerId = ids[i];
      p.FirstName.set(QStringLiteral("First%1").arg(i));
      p.LastName.set(QStringLiteral("Last%1").arg(i));
      p.JerseyNum.set(QString::fromLatin1(jerseys[i]));
      t.push_back(p);
    }
    return t;
  }();
  return players;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path =
      fuzzing::putFile(QStringLiteral(" 1.dah"), reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  data::Table<data::LineupRecord> recs;
  qint16 count = 0;
  FUZZ_CHECK(lineup::readLineupFile(path, recs, count));
  FUZZ_CHECK(count == static_cast<qint16>(size / data::LineupRecord::RecordLength) || (size == 0 && count == 0));
  FUZZ_CHECK(static_cast<int>(recs.size()) == count + 1);

  lineup::LineupBoard board;
  board.setRoster(roster(), 4);
  lineup::showLineup(board, recs, count);
  for (int s = 0; s < lineup::kCourtSlots; ++s) {
    const int r = board.slotRow(s);
    FUZZ_CHECK(r >= 0 && r <= board.rowCount());
    FUZZ_CHECK(!board.slotCaption(s).isEmpty());
  }
  std::vector<lineup::SummarySource> rows;
  for (int i = 1; i <= board.rowCount(); ++i) {
    const lineup::LineupRow& row = board.row(i);
    FUZZ_CHECK(!row.Ticked || !row.Code.isEmpty());
    rows.push_back({row.Text, row.Code});
    const QString text = lineup::summaryRowText(row.Text, row.Code);
    FUZZ_CHECK(text.size() == lineup::kSummaryRowWidth);
    FUZZ_CHECK(text.at(lineup::kSummaryCodeColumn - 2) == QLatin1Char(' ') || row.Text.trimmed().size() == 30);
  }
  (void)lineup::summaryLines(rows);

  const qint16 before = count;
  lineup::storeLineup(recs, count, board, 1);
  FUZZ_CHECK(count >= before && count >= 2);
  for (int n = 1; n <= count; ++n)
    FUZZ_CHECK(data::encodeRecord(recs[n]).size() == data::LineupRecord::DataLength);
  return 0;
}
