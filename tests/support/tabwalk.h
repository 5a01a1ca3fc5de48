#pragma once
// Walking a window with the Tab key, as the coach does.
#include <QStringList>

class QWidget;

namespace testing_support {

// Gives `from` the focus in its active window, then presses Tab (Shift+Tab
// when `back`) `presses` times in whatever control has the focus. The names
// of the controls the focus is in, `from` first and then after each press;
// the inner box of a control (an editable combo box's) counts as the control.
QStringList tabWalk(QWidget* from, int presses, bool back = false);

}  // namespace testing_support
