#pragma once
// Keeping windows whole on the coach's screen: the part of the screen left
// for windows (task bars and panels left out), the frame the window manager
// draws around a window, and where a window goes so that it lies whole in the
// room it has.
#include <QMargins>
#include <QRect>
#include <QSize>

#include <utility>
#include <vector>

class QAbstractItemView;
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

// The width a list (a list box or a folder list) needs to show its widest
// entry whole, its frame and a vertical scroll bar included.
int listWidthForEntries(const QAbstractItemView* list);

// A window whose controls are placed by hand, as designed, that lets some of
// its lists grow to show their widest entries: a list that needs more room
// than designed grows by what it lacks, the controls standing wholly right of
// it move right by as much, and the window grows with them, no wider than its
// screen's available area (where that is too narrow, the lists share the room
// there is and scroll the rest). The designed places are taken when the
// object is made; every fit starts again from them, so a list never keeps
// more room than its entries need, nor less than designed.
class ListWidening {
 public:
  explicit ListWidening(QWidget* window);
  // Each list with the width it needs.
  void fit(const std::vector<std::pair<QWidget*, int>>& needs);

 private:
  QWidget* window_;
  QSize designSize_;
  std::vector<std::pair<QWidget*, QRect>> design_;
};

}  // namespace platform
