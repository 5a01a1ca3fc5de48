#include "schedule/scheduleprint.h"

namespace schedule {

// The printer layer lands with the printouts; until then both print nothing.
void PrintSchedule(frmSchedule&) {}
void PrintCalendar(frmCal&) {}

}  // namespace schedule
