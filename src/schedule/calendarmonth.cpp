/*
 * Turns scroll-bar month indexes into a year and month, lays a month's days into 37 Sunday-first
 * cells and marks each day by its first schedule entry. BrowsableMonth keeps a date within the
 * browsed months.
 */
#include "schedule/calendarmonth.h"

#include <algorithm>

namespace schedule {

int MonthIndex(int year, int month) { return (year - kFirstYear) * 12 + month; }

YearMonth MonthOfIndex(int index) {
  index = std::clamp(index, 0, kLastMonthIndex);
  // Without this, index 0 would become month 0 of 1904, which is December 1903.
  if (index == 0) return {kFirstYear, 1};
  // Index 12k + m is month m of year 1904 + k; index 12k is December of the
  // year before.
  YearMonth ym{kFirstYear + index / 12, index % 12};
  if (ym.month == 0) {
    ym.month = 12;
    --ym.year;
  }
  return ym;
}

int FirstCell(int year, int month) {
  const QDate first(year, month, 1);
  // QDate numbers Monday 1 to Sunday 7, so % 7 puts Sunday at 0; a month starting on a Wednesday
  // (3) fills from cell 3.
  return first.isValid() ? first.dayOfWeek() % 7 : 0;
}

int DaysInMonth(int year, int month) {
  const QDate first(year, month, 1);
  return first.isValid() ? first.daysInMonth() : 0;
}

QDate MonthCells::dateOfCell(int k) const {
  if (k < 0 || k >= kCells || day[k] == 0) return {};
  return QDate(year, month, day[k]);
}

MonthCells BuildMonth(int year, int month, const data::Table<data::ScheduleRecord>& recs, int count) {
  MonthCells m;
  m.year = year;
  m.month = month;
  m.first = FirstCell(year, month);
  m.days = DaysInMonth(year, month);
  // The last cell filled is at most 6 + 31 - 1 = 36, within the 37.
  for (int d = 1; d <= m.days; ++d) m.day[m.first + d - 1] = d;

  // Entries are read from index 1, so count is held to the table's last index.
  count = std::clamp(count, 0, static_cast<int>(recs.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const QDate date = recs[i].GameDate.date();
    if (!date.isValid()) continue;
    if (date.year() != year || date.month() != month) continue;
    const int cell = m.cellOfDay(date.day());
    // A day already marked keeps the mark of its earliest entry.
    if (cell < 0 || m.mark[cell] != DayMark::None) continue;
    m.mark[cell] = recs[i].GameKind == data::ScheduleRecord::Practice ? DayMark::Practice : DayMark::Game;
  }
  return m;
}

YearMonth BrowsableMonth(const QDate& date) {
  if (!date.isValid()) return {kFirstYear, 1};
  if (date.year() < kFirstYear) return {kFirstYear, 1};
  if (date.year() > kLastYear) return {kLastYear, 12};
  return {date.year(), date.month()};
}

}  // namespace schedule
