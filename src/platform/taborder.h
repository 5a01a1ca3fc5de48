#pragma once
// The Tab order of a window whose controls stand in rows and columns of boxes
// (not a grid of cells): Tab follows the controls as the coach sees them, row
// by row from the top, left to right within a row; Shift+Tab goes back the
// same way.
//
// Usage, at the end of a window's building, before it is shown:
//   platform::orderTabsByRows(this);
//
// The rule, on the window as its layouts place the controls at its present
// size:
// - The pieces of the window are its controls that take the focus (boxes,
//   lists, check boxes, option buttons, buttons), and its bands: a frame,
//   group box or scrolled area holding such controls is one piece, placed by
//   its own box, and its controls follow each other inside it by the same
//   rule (a band is gone through whole before the piece after it).
// - Pieces are taken by their tops. Two pieces stand in the same row when the
//   lower top lies less than half the height of the shorter piece below the
//   top of the row's first piece: boxes, check boxes and buttons of one row
//   line up though their heights differ by a few pixels, and a tall piece (a
//   list beside a band of boxes) is reached by its top. Within a row, left to
//   right.
// - A control that is hidden when the window is built (a button that takes
//   another's place in some mode) is placed where its layout puts it once
//   shown, so Tab reaches it in its place whenever it shows.
// - A control that takes the focus keeps its own insides as they are (the box
//   of an editable combo box, the lines of a list). Disabled and hidden
//   controls stay in the order; Tab passes over them while they are so, and
//   over all but one option button of a group (the arrows move within it).
#include <vector>

class QWidget;

namespace platform {

// The controls of `window` in the order above.
std::vector<QWidget*> rowByRowOrder(QWidget* window);

// Sets the Tab order of `window` to rowByRowOrder(window).
void orderTabsByRows(QWidget* window);

}  // namespace platform
