#pragma once
// The printouts of the schedule subsystem: the schedule as the Schedule
// Manager shows it, and the month the calendar shows. Both read only what the
// window shows (frmSchedule: ScheduleLines, the record labels Label3, Label4,
// Label10, Label13 with Lwin, Lloss, Ltie, lwinper; frmCal: shownMonth(),
// cellCaption(), cellColour()) and the shared schedule table.
namespace schedule {

class frmCal;
class frmSchedule;

// The Schedule Manager's "&Print", after its pending save.
void PrintSchedule(frmSchedule& window);
// The calendar's "Print Schedule"; the calendar stays open.
void PrintCalendar(frmCal& calendar);

}  // namespace schedule
