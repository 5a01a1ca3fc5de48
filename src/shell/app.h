#pragma once
// Program start: application names, font substitutions, and the start-up
// sequence (splash, loader, main window).
class QApplication;

namespace shell {

// Sets the application name (the data root is named after it) and maps the fonts the windows
// and printouts name onto the metric-compatible Liberation fonts.
void setupApplication();

// Runs the program: returns the exit code of the event loop, or 0 at once when
// another copy is already running.
int runProgram(QApplication& app);

}  // namespace shell
