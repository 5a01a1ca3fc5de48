#include "schedule/schedulehtml.h"

#include "shell/sharedstate.h"

namespace schedule {

// The HTML pages and the e-mail dialog land later; until then no page is
// written and ReportFile says so.
void SaveScheduleHtml(frmSchedule&) { shell::shared().ReportFile.clear(); }
void ShowScheduleEmail() {}

}  // namespace schedule
