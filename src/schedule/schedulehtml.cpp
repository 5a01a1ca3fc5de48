#include "schedule/schedulehtml.h"

#include "shell/neighbours.h"
#include "shell/sharedstate.h"

namespace schedule {

// The HTML pages land later; until then no page is written and ReportFile
// says so.
void SaveScheduleHtml(frmSchedule&) { shell::shared().ReportFile.clear(); }
void ShowScheduleEmail() { shell::showEmailForm(); }

}  // namespace schedule
