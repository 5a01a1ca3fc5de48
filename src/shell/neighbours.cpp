#include "shell/neighbours.h"

namespace shell {

// Not built yet: each of these becomes one call of its window's loader.
QWidget* loadScheduleManager() { return nullptr; }
QWidget* loadLineupManager() { return nullptr; }
QWidget* loadStatsManager() { return nullptr; }
QWidget* showCalendar() { return nullptr; }
QWidget* showBackup() { return nullptr; }
QWidget* showRestore() { return nullptr; }
void PrintStatDefinitions() {}
void ViewReportFile() {}

}  // namespace shell
