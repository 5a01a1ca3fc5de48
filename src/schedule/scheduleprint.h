#pragma once
// The printouts of the schedule subsystem: the schedule as the Schedule
// Manager shows it, and the month the calendar shows.
//
// PrintSchedule reads only what the Schedule Manager shows: its list lines
// ScheduleLines and the season record in the labels Label3, Label4, Label10,
// Label13 with Lwin, Lloss, Ltie, lwinper. PrintCalendar prints the month the
// calendar shows; which days hold a practice or a game, and the entry printed
// in them, come from the shared schedule table (not from the cells' colours,
// so today's cell still shows its entry). Both go through the printed page
// frame (print/printedpage.h): Cancel in the printer dialog prints nothing and
// says nothing, a printer failure gives the frame's message.
//
// The layouts are plain functions below, so they are tested on a recording
// printer without a window.
#include <QString>

#include <array>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "schedule/calendarmonth.h"

class QWidget;

namespace print {
class Printer;
}

namespace schedule {

class frmCal;
class frmSchedule;

// The Schedule Manager's "&Print", after its pending save.
void PrintSchedule(frmSchedule& window);
// The calendar's "Print Schedule"; the calendar stays open.
void PrintCalendar(frmCal& calendar);

// --- the schedule printout ---

// The season line: caption, two blanks and value for wins, losses, ties and
// points, five blanks between the first three pieces and ten before the
// points; the whole line trimmed (so it ends with "Points" when the points
// value is empty).
QString SeasonLine(const std::array<QString, 4>& captions, const std::array<QString, 4>& values);
// "Schedule for  " and the team name, trimmed.
QString ScheduleTitle(const QString& teamName);
// The page below the title: the season line centred in 12 pt bold, then the
// list lines 1..count at x = 1000 in Courier New 9 pt, each followed by a
// blank line. `lines` is counted from 1 (element 0 unused).
void PrintScheduleBody(print::Printer& p, const QString& seasonLine, const std::vector<QString>& lines, int count);
// The whole printout through the printed page frame; `window` shows the
// hourglass.
void PrintSchedulePages(QWidget* window, const QString& teamName, const QString& seasonLine,
                        const std::vector<QString>& lines, int count);

// --- the calendar printout ---

// The day names of the grid's head, Sunday first.
inline const std::array<QString, 7> kDayNames = {
    QStringLiteral("SUNDAY"),   QStringLiteral("MONDAY"), QStringLiteral("TUESDAY"), QStringLiteral("WEDNESDAY"),
    QStringLiteral("THURSDAY"), QStringLiteral("FRIDAY"), QStringLiteral("SATURDAY")};

// The grid of a landscape page of printable size W x H twips: cell width and
// height, and the right end of the horizontal lines (each taken to the
// nearest whole twip, a half to the even neighbour).
struct CalendarGrid {
  double cellWidth = 0;
  double cellHeight = 0;
  double right = 0;
};
CalendarGrid CalendarGridOf(double pageWidth, double pageHeight);
// "Schedule for  ", the team name, four blanks and the month caption, trimmed.
QString CalendarTitle(const QString& teamName, const QString& monthCaption);
// The page below the title: day names, each cell's day number and, in a day
// the schedule marks, its first entry of that date (kind, time, location,
// opponent); then the 7 x 6 grid. `month` gives the days and the marks;
// `recs` (1..count) the entries.
void PrintCalendarBody(print::Printer& p, const MonthCells& month, const data::Table<data::ScheduleRecord>& recs,
                       int count);
// The whole printout through the printed page frame (landscape).
void PrintCalendarPage(QWidget* window, const QString& teamName, const QString& monthCaption, const MonthCells& month,
                       const data::Table<data::ScheduleRecord>& recs, int count);

}  // namespace schedule
