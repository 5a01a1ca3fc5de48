// The schedule as the Schedule Manager and the calendar use it: any bytes as
// "schedule.dah", read as opening a team reads it, then the list lines, the
// season record, the entry fields, the pick lists, the date order and the
// calendar months of the entries. Checked: every list line has its fixed
// length, the season record counts no more results than entries, sorting
// keeps every entry and leaves them in date order, and every calendar month
// holds its days in order with at most one mark per day.
#include <cmath>
#include <cstdint>

#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"
#include "schedule/calendarmonth.h"
#include "schedule/scheduleedit.h"
#include "schedule/schedulelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path =
      fuzzing::putFile(QStringLiteral("schedule.dah"), reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  bool ok = false;
  data::Table<data::ScheduleRecord> recs = data::readTable<data::ScheduleRecord>(path, data::MaxCount, &ok);
  FUZZ_CHECK(ok);
  const int count = static_cast<int>(recs.size()) - 1;

  const schedule::ScheduleListing l = schedule::FillScheduleLines(recs, count);
  FUZZ_CHECK(static_cast<int>(l.ScheduleLines.size()) == count + 2);
  for (int i = 1; i <= count; ++i) FUZZ_CHECK(l.ScheduleLines[i].size() == schedule::kLineLength);
  FUZZ_CHECK(l.wins >= 0 && l.losses >= 0 && l.ties >= 0 && l.wins + l.losses + l.ties <= count);
  (void)schedule::PointsText(l.wins, l.ties);

  for (int i = 1; i <= count; ++i) {
    const schedule::ShownScores shown = schedule::ScoresOf(recs[i]);
    // What the boxes show stores the same scores again.
    data::ScheduleRecord again = recs[i];
    schedule::StoreScores(shown.own, shown.opponent, again);
    FUZZ_CHECK(again.OwnScore == recs[i].OwnScore && again.OpponentScore == recs[i].OpponentScore);
    const qint16 kind = schedule::KindOf(recs[i]);
    FUZZ_CHECK(kind >= 0 && kind <= 4);
  }
  (void)schedule::FillPickLists(recs, count);

  // The calendar month of each entry (and the months the calendar keeps when
  // the date is outside them).
  for (int i = 1; i <= count && i <= 50; ++i) {
    const schedule::YearMonth ym = schedule::BrowsableMonth(recs[i].GameDate.date());
    FUZZ_CHECK(ym.year >= schedule::kFirstYear && ym.year <= schedule::kLastYear && ym.month >= 1 && ym.month <= 12);
    const schedule::MonthCells m = schedule::BuildMonth(ym.year, ym.month, recs, count);
    FUZZ_CHECK(m.first >= 0 && m.first <= 6 && m.days >= 28 && m.days <= 31 && m.first + m.days <= schedule::kCells);
    for (int k = 0; k < schedule::kCells; ++k) {
      const bool holdsDay = k >= m.first && k < m.first + m.days;
      FUZZ_CHECK(m.day[k] == (holdsDay ? k - m.first + 1 : 0));
      FUZZ_CHECK(holdsDay || m.mark[k] == schedule::DayMark::None);
    }
  }

  const int ids = schedule::RowOfGame(recs, count, count > 0 ? recs[1].GameId : 0);
  FUZZ_CHECK(ids >= -1 && ids < count);
  schedule::SortSchedule(recs, count);
  FUZZ_CHECK(static_cast<int>(recs.size()) - 1 == count);
  // Dates that are not numbers have no order; every other schedule ends sorted.
  bool numbers = true;
  for (int i = 1; i <= count; ++i) numbers = numbers && !std::isnan(recs[i].GameDate.days);
  for (int i = 2; numbers && i <= count; ++i) FUZZ_CHECK(!(recs[i].GameDate.days < recs[i - 1].GameDate.days));
  return 0;
}
