/*
 * Tests the schedule calendar's month arithmetic. Month indexes map to a year and month and are
 * clamped to 1904-01 through 2199-12. Each month has a first cell and a day count, and BuildMonth
 * builds a grid of cells from those. It also marks each day of the month by the kind of the first
 * schedule entry on that day.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "schedule/calendarmonth.h"

using schedule::DayMark;
using schedule::YearMonth;

namespace {
// Only the date and the kind are set; the other fields keep their defaults.
data::ScheduleRecord entry(const QDate& d, qint16 kind) {
  data::ScheduleRecord r;
  r.GameDate.setDate(d);
  r.GameKind = kind;
  return r;
}
}  // namespace

TEST(CalendarMonth, MonthIndexes) {
  struct Case {
    int index;
    YearMonth ym;
  } const cases[] = {
      {0, {1904, 1}},   {1, {1904, 1}},    {12, {1904, 12}}, {13, {1905, 1}},
      {1392, {2019, 12}}, {1393, {2020, 1}}, {2364, {2100, 12}}, {schedule::kLastMonthIndex, {2199, 12}},
      {-4, {1904, 1}},  {schedule::kLastMonthIndex + 5, {2199, 12}},
  };
  // Index k from 1 gives year 1904 + (k-1)/12 and month (k-1)%12 + 1, so 1392 gives 1391/12 = 115
  // remainder 11, which is December 2019. Index 0 and negative indexes give January 1904, and
  // indexes past the last give December 2199.
  for (const Case& c : cases) {
    EXPECT_EQ(schedule::MonthOfIndex(c.index), c.ym) << c.index;
  }
  EXPECT_EQ(schedule::MonthIndex(2019, 12), 1392);
  EXPECT_EQ(schedule::MonthIndex(2026, 12), 1476);
  EXPECT_EQ(schedule::MonthOfIndex(schedule::MonthIndex(2027, 1)), (YearMonth{2027, 1}));
  EXPECT_EQ(schedule::BrowsableMonth(QDate(1850, 6, 1)), (YearMonth{1904, 1}));
  EXPECT_EQ(schedule::BrowsableMonth(QDate(2400, 6, 1)), (YearMonth{2199, 12}));
  EXPECT_EQ(schedule::BrowsableMonth(QDate(2026, 7, 4)), (YearMonth{2026, 7}));
}

TEST(CalendarMonth, FirstCellAndDays) {
  struct Case {
    int year, month, first, days;
  } const cases[] = {
      {2024, 2, 4, 29},  // Thursday, leap year
      {2026, 2, 0, 28},  // Sunday
      {2100, 2, 1, 28},  // Monday; 2100 is not a leap year
      {2026, 12, 2, 31}, // Tuesday
      {2027, 1, 5, 31},  // Friday
      {2000, 1, 6, 31},  // day 31 in the last cell
      {2000, 2, 2, 29},
      {2001, 3, 4, 31},
      {2019, 12, 0, 31},
      {1904, 1, 5, 31},
  };
  // The first cell is the weekday of the 1st, counted from Sunday as 0, so Thursday gives 4.
  for (const Case& c : cases) {
    EXPECT_EQ(schedule::FirstCell(c.year, c.month), c.first) << c.year << "-" << c.month;
    EXPECT_EQ(schedule::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
  // The table holds one default record and the count is 0, so BuildMonth reads no entries. Day d
  // sits in cell first + d - 1: January 2000 starts at cell 6, so day 31 is in cell 36.
  const data::Table<data::ScheduleRecord> none(1);
  const schedule::MonthCells jan2000 = schedule::BuildMonth(2000, 1, none, 0);
  EXPECT_EQ(jan2000.day[5], 0);
  EXPECT_EQ(jan2000.day[6], 1);
  EXPECT_EQ(jan2000.day[36], 31);
  const schedule::MonthCells dec2019 = schedule::BuildMonth(2019, 12, none, 0);
  EXPECT_EQ(dec2019.day[0], 1);
  EXPECT_EQ(dec2019.day[30], 31);
  // December 2019 starts at cell 0 and has 31 days, so cell 31 holds no day and no date.
  EXPECT_EQ(dec2019.day[31], 0);
  EXPECT_EQ(dec2019.dateOfCell(30), QDate(2019, 12, 31));
  EXPECT_FALSE(dec2019.dateOfCell(31).isValid());
}

TEST(CalendarMonth, MarksByFirstEntryOfTheDay) {
  data::Table<data::ScheduleRecord> recs(1);
  recs.push_back(entry(QDate(2026, 11, 30), data::ScheduleRecord::Game));      // earlier month
  recs.push_back(entry(QDate(2026, 12, 5), data::ScheduleRecord::Practice));   // practice first ...
  recs.push_back(entry(QDate(2026, 12, 5), data::ScheduleRecord::Game));       // ... so the day is a practice
  recs.push_back(entry(QDate(2026, 12, 12), data::ScheduleRecord::NoKind));    // kind 0 marks as a game
  recs.push_back(entry(QDate(2026, 12, 31), data::ScheduleRecord::TournamentGame));
  recs.push_back(entry(QDate(2027, 1, 2), data::ScheduleRecord::Game));        // later month
  // Six entries follow the default first record, matching the count of 6.
  const schedule::MonthCells m = schedule::BuildMonth(2026, 12, recs, 6);
  int marked = 0;
  // Only 5, 12 and 31 December are marked; the November and January entries fall outside this
  // month.
  for (DayMark d : m.mark) marked += d != DayMark::None;
  EXPECT_EQ(marked, 3);
  EXPECT_EQ(m.mark[m.cellOfDay(5)], DayMark::Practice);
  EXPECT_EQ(m.mark[m.cellOfDay(12)], DayMark::Game);
  EXPECT_EQ(m.mark[m.cellOfDay(31)], DayMark::Game);
  // Entries only in other months mark nothing.
  const schedule::MonthCells feb = schedule::BuildMonth(2027, 2, recs, 6);
  for (DayMark d : feb.mark) EXPECT_EQ(d, DayMark::None);
}
