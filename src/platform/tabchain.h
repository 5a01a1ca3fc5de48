#pragma once
// The Tab order of a window, written out where the window builds its
// controls: the list in the order the coach sees them, row by row from the
// top and left to right within a row, as Qt's own forms write it.
//
// Usage, at the end of a window's building:
//   platform::chainTabs({Textname, Textphone, lstTeam, cmdSave, cmdHelp});
//
// A control hidden in one mode (a button that takes another's place) stands in
// the list where it shows; Tab passes over it while it is hidden or disabled.
// Every control of the list takes the focus (a control made of several
// widgets through its focus proxy).
#include <vector>

class QWidget;

namespace platform {

// Tab goes from each control of `order` to the next; Shift+Tab back. The
// first control is the window's first stop: it has the focus when the window
// opens (unless the window gives the focus elsewhere) and Tab goes round to
// it from the last.
void chainTabs(const std::vector<QWidget*>& order);

}  // namespace platform
