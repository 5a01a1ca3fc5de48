#pragma once
// Keeping windows whole on the coach's screen: the part of the screen left
// for windows (task bars and panels left out), the frame the window manager
// draws around a window, and where a window goes so that it lies whole in the
// room it has.
#include <QMargins>
#include <QRect>

class QWidget;

namespace platform {

// The area of the screen that `w` is on (the primary screen before it is
// shown) left for windows: without task bars, docks and panels. Empty when
// there is no screen.
QRect availableArea(const QWidget* w);

// The frame the window manager draws around the top-level window `w` (title
// bar and borders), as far as it is known yet: nothing before the window has
// first been shown.
QMargins windowDecoration(const QWidget* w);

// Where a rectangle wanted at `wanted` goes to lie whole in `room`: where it
// is when it fits there, else moved just far enough; a rectangle larger than
// the room is cut to the room's size (and lies at its left or top edge).
QRect fitRect(const QRect& wanted, const QRect& room);

}  // namespace platform
