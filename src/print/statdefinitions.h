#pragma once
// The STAT DEFINITIONS page: what every statistic of the program means. The
// main window's File menu prints it, and so does the Stats Manager's print
// dialog; it uses no team data, so it prints with no team open.
class QWidget;

namespace print {

// Prints the page through the printed page frame; `printingWindow` shows the
// hourglass while the page is built (it may be null).
void PrintStatDefinitions(QWidget* printingWindow);

}  // namespace print
