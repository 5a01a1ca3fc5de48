#pragma once
// The month arithmetic of the calendar window, with real dates: the month
// index of the scroll bar, the cells of a month (37 cells, Sunday first), the
// marks of practice and game days, and the date a cell stands for.
#include <QColor>
#include <QDate>
#include <QString>

#include <array>

#include "data/recordfile.h"
#include "data/records.h"

namespace schedule {

// The months the calendar browses: January 1904 to December 2199.
inline constexpr int kFirstYear = 1904;
inline constexpr int kLastYear = 2199;
inline constexpr int kCells = 37;

// The month index of the scroll bar: (year - 1904) x 12 + month. Index 0 and
// index 1 both stand for January 1904.
int MonthIndex(int year, int month);
inline constexpr int kLastMonthIndex = (kLastYear - kFirstYear) * 12 + 12;
// The year and month of an index; indexes outside 0..kLastMonthIndex are
// taken as the nearest end.
struct YearMonth {
  int year = kFirstYear;
  int month = 1;
  bool operator==(const YearMonth&) const = default;
};
YearMonth MonthOfIndex(int index);

// The cell (0..6, the Sunday column being 0) of the 1st of a month, and the
// number of days of the month.
int FirstCell(int year, int month);
int DaysInMonth(int year, int month);

// The colours of the day cells.
inline const QColor kPlainColour(255, 255, 192);
inline const QColor kPracticeColour(0, 255, 255);
inline const QColor kGameColour(0, 255, 0);
inline const QColor kTodayColour(255, 0, 0);
inline const QColor kDayTextColour(0, 0, 128);

enum class DayMark { None, Practice, Game };

// One month as the calendar shows it: cells first .. first + days - 1 hold
// the day numbers 1 .. days; the other cells are empty and disabled.
struct MonthCells {
  int year = kFirstYear;
  int month = 1;
  int first = 0;
  int days = 31;
  std::array<int, kCells> day{};  // 0 for a cell without a day
  std::array<DayMark, kCells> mark{};

  // The cell of day d of the month, -1 when d is not a day of it.
  int cellOfDay(int d) const { return d >= 1 && d <= days ? first + d - 1 : -1; }
  // The date of cell k; an invalid date for a cell without a day.
  QDate dateOfCell(int k) const;
};

// The cells of a month, with the marks of the schedule entries 1..count: a day
// is marked by its first entry in table order, as a practice (GameKind 1) or
// as a game (any other kind).
MonthCells BuildMonth(int year, int month, const data::Table<data::ScheduleRecord>& recs, int count);

// The year and month of a date, kept within the months the calendar browses.
YearMonth BrowsableMonth(const QDate& date);

}  // namespace schedule
