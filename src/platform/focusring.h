#pragma once
// The focus, plain to see on every control. Return and Space press the
// focused button in every window, so the coach must see where the focus is;
// the style Qt picks (Fusion) marks it with a faint line of its highlight
// colour, on some backgrounds hardly different from no mark at all, and on a
// custom control or a list's frame not at all.
//
// The program's style is that same style with one change: a focused control
// gets a ring two pixels wide just inside its edge, black or white, whichever
// stands out more from the colour beneath it. The ring goes on push and tool
// buttons, check and radio buttons, text boxes, combo and spin boxes, the
// frame of lists, tables, trees and multi-line boxes, and on whatever asks
// the style for a focus frame itself (the calendar's day cells and month
// bar); the style's own focus marks on those controls are left out. The
// frame of a list, table, tree or multi-line box is three pixels wide: the
// style's edge of one pixel, kept focused or not so that the control's
// outline reads on any background, and inside it the room for the ring.
// Inside a focused list its current item gets a ring of one pixel. A check
// box or option button has room for the ring round it: its square or circle
// stands clear of the ring and keeps its own outline when focused.
//
// Only the focused control paints more than before, and only those few
// rectangles: nothing is kept or watched per widget.
#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace platform {

// Makes the program's style the style in use with the focus ring (once; a
// second call does nothing). Call it after the QApplication exists and before
// any window is made.
void showFocusRings();

// For a control that paints itself (a calendar day, the month bar, the
// graphs' chart), called from its paint event while it has the focus: the
// style in use draws the focus over `rect`, painted with `p`, standing out
// from the colour `beneath` (none: from the control's text colour).
void drawFocusFrame(QPainter& p, const QWidget& control, const QRect& rect, const QColor& beneath = QColor());

// The colour of a ring over `beneath`: black or white, whichever contrasts
// more with it.
QColor ringColourOver(const QColor& beneath);

}  // namespace platform
