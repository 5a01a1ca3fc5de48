#pragma once
// Walking a window with the Tab key, as the coach does.
#include <QStringList>

class QWidget;

namespace testing_support {

// Gives `from` the focus in its active window, then presses Tab (Shift+Tab
// when `back`) `presses` times in whatever control has the focus. The names
// of the controls the focus is in, `from` first and then after each press;
// the inner box of a control (an editable combo box's) counts as the control.
// When `from` is a window, the walk starts in the control the window gives
// the focus to as it becomes active (the one it opens with).
QStringList tabWalk(QWidget* from, int presses, bool back = false);

}  // namespace testing_support
