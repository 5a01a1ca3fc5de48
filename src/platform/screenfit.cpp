/*
 * Grows a hand-placed window's lists and keeps the window on its screen. The constructor records
 * the designed geometry of the window and its direct children. fit() works out each list's lack
 * against that record and caps the total growth at the screen's available width, less the window
 * frame and the designed width. It then re-places every child and resizes the window. Because
 * every fit starts from that record, the ListWidening must be made while the controls still stand
 * where designed.
 */
#include "platform/screenfit.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace platform {

QRect availableArea(const QWidget* w) {
  QScreen* screen = w ? w->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QMargins windowDecoration(const QWidget* w) {
  const QRect inner = w->geometry();
  const QRect outer = w->frameGeometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                  outer.bottom() - inner.bottom());
}

QRect fitRect(const QRect& wanted, const QRect& room) {
  // The size is capped first, so fixing one edge cannot push the other out: 300 wide at x=900 in a
  // room spanning 0..999 ends at x=700.
  QRect r(wanted.topLeft(), wanted.size().boundedTo(room.size()));
  if (r.right() > room.right()) r.moveRight(room.right());
  if (r.bottom() > room.bottom()) r.moveBottom(room.bottom());
  if (r.left() < room.left()) r.moveLeft(room.left());
  if (r.top() < room.top()) r.moveTop(room.top());
  return r;
}

int listWidthForEntries(const QAbstractItemView* list) {
  // A negative hint counts as zero.
  return std::max(0, list->sizeHintForColumn(0)) + 2 * list->frameWidth() +
         list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) + 4;
}

ListWidening::ListWidening(QWidget* window) : window_(window), designSize_(window->size()) {
  // Only direct children are recorded, so controls inside a frame move with the frame.
  for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) design_.emplace_back(c, c->geometry());
}

void ListWidening::fit(const std::vector<std::pair<QWidget*, int>>& needs) {
  // What each list lacks, and what the screen lets the window grow.
  struct Growth {
    QWidget* list;
    QRect place;  // as designed
    int grow;
  };
  std::vector<Growth> grows;
  int total = 0;
  for (const auto& [list, need] : needs) {
    const auto d =
        std::find_if(design_.begin(), design_.end(), [list = list](const auto& p) { return p.first == list; });
    // A list that is not a direct child of the window is skipped.
    if (d == design_.end()) continue;
    // Only width beyond the designed width counts, so a list needing less keeps its designed
    // width.
    grows.push_back({list, d->second, std::max(0, need - d->second.width())});
    total += grows.back().grow;
  }
  const QRect avail = availableArea(window_);
  const QMargins decoration = windowDecoration(window_);
  // With no screen known, the growth is not capped.
  const int most = avail.isEmpty() ? total
                                   : std::max(0, avail.width() - decoration.left() - decoration.right() -
                                                     designSize_.width());
  if (total > most) {
    // The lists share the room there is, each in proportion to its lack.
    int given = 0;
    // For example, lacks of 60 and 40 with 50 room give 30 and 20. Division rounds down, so the
    // window grows by the sum actually given.
    for (Growth& g : grows) given += (g.grow = static_cast<int>(static_cast<long long>(g.grow) * most / total));
    total = given;
  }
  for (const auto& [control, place] : design_) {
    QRect r = place;
    for (const Growth& g : grows) {
      if (g.list == control)
        r.setWidth(r.width() + g.grow);
      else if (place.left() > g.place.right())
        r.translate(g.grow, 0);
    }
    if (r != control->geometry()) control->setGeometry(r);
  }
  const QSize size(designSize_.width() + total, designSize_.height());
  if (window_->size() != size) window_->setFixedSize(size);
  // Whole on the screen; a window not shown yet centred on it.
  if (avail.isEmpty()) return;
  QRect outer = window_->frameGeometry();
  // Only a window not yet shown is centred; a shown one keeps its place unless it would stick out.
  if (!window_->isVisible()) outer.moveCenter(avail.center());
  outer = fitRect(outer, avail);
  window_->move(outer.topLeft());
}

}  // namespace platform
