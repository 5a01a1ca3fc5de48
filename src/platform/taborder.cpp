#include "platform/taborder.h"

#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

namespace platform {
namespace {

// Whether `w` takes the focus at all. One that takes it by a click only keeps
// its place in the order too; Tab passes over it.
bool takesFocus(const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; }

// The widgets directly inside `w`, windows of their own left out.
std::vector<QWidget*> childWidgets(const QWidget* w) {
  std::vector<QWidget*> out;
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && !c->isWindow()) out.push_back(c);
  }
  return out;
}

// Whether `layout` or one of the layouts in it places `w`.
bool placedBy(QLayout* layout, const QWidget* w) {
  for (int i = 0; QLayoutItem* item = layout->itemAt(i); ++i) {
    if (item->widget() == w) return true;
    if (QLayout* inner = item->layout(); inner && placedBy(inner, w)) return true;
  }
  return false;
}

// Lays out `w` and everything in it at its present size, as showing it does;
// a widget smaller than its layout needs (the inside of a scrolled area that
// has not sized it yet) is laid out at the size its layout needs.
void layOut(QWidget* w) {
  if (QLayout* l = w->layout()) {
    l->activate();
    const QRect inside = w->contentsRect();
    l->setGeometry(QRect(inside.topLeft(), inside.size().expandedTo(l->minimumSize())));
  }
  for (QWidget* c : childWidgets(w)) layOut(c);
}

// Drops what `layout` and the layouts in it have worked out. A layout inside
// another keeps its sizes until its window is laid out again even when what
// it holds changes (more is built into the window after its order is set:
// boxes fitted to their fields, texts filled), and a window measured before it
// is shown (to size the main window around it) would be measured by them.
void forget(QLayout* layout) {
  for (int i = 0; QLayoutItem* item = layout->itemAt(i); ++i) {
    if (QLayout* inner = item->layout())
      forget(inner);
    else
      item->invalidate();
  }
  layout->invalidate();
}

void forgetAll(QWidget* w) {
  if (QLayout* l = w->layout()) forget(l);
  for (QWidget* c : childWidgets(w)) forgetAll(c);
}

// One piece of a window or band: a control, or a band with its controls in
// order; its box in the coordinates of what holds it.
struct Piece {
  QRect box;
  std::vector<QWidget*> controls;
};

std::vector<QWidget*> orderIn(const QWidget* holder);

std::vector<Piece> piecesOf(const QWidget* holder) {
  std::vector<Piece> pieces;
  for (QWidget* c : childWidgets(holder)) {
    Piece p{c->geometry(), {}};
    auto* area = qobject_cast<QScrollArea*>(c);
    if (area && area->widget()) {
      // A scrolled area: the area (where it takes the focus, for scrolling
      // by keys), then the controls it shows.
      if (takesFocus(area)) p.controls.push_back(area);
      const std::vector<QWidget*> inside = orderIn(area->widget());
      p.controls.insert(p.controls.end(), inside.begin(), inside.end());
    } else if (takesFocus(c)) {
      p.controls.push_back(c);
    } else {
      p.controls = orderIn(c);
    }
    if (!p.controls.empty()) pieces.push_back(std::move(p));
  }
  return pieces;
}

std::vector<QWidget*> orderIn(const QWidget* holder) {
  std::vector<Piece> pieces = piecesOf(holder);
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const Piece& a, const Piece& b) { return a.box.top() < b.box.top(); });
  std::vector<QWidget*> out;
  for (auto row = pieces.begin(); row != pieces.end();) {
    const QRect& first = row->box;
    auto end = std::next(row);
    // 2 * (difference of tops) < shorter height: in the row.
    while (end != pieces.end() &&
           2 * (end->box.top() - first.top()) < std::min(first.height(), end->box.height()))
      ++end;
    std::stable_sort(row, end, [](const Piece& a, const Piece& b) { return a.box.left() < b.box.left(); });
    for (auto p = row; p != end; ++p) out.insert(out.end(), p->controls.begin(), p->controls.end());
    row = end;
  }
  return out;
}

}  // namespace

std::vector<QWidget*> rowByRowOrder(QWidget* window) {
  // Controls hidden in this mode are placed where their layouts put them
  // once shown: shown for the measuring, before the window itself shows (so
  // nothing of it is drawn), then hidden again.
  std::vector<QWidget*> hidden;
  if (!window->isVisible()) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
      QWidget* parent = w->parentWidget();
      if (!w->isWindow() && w->isHidden() && parent->layout() && placedBy(parent->layout(), w)) hidden.push_back(w);
    }
  }
  for (QWidget* w : hidden) w->setVisible(true);
  layOut(window);
  std::vector<QWidget*> order = orderIn(window);
  for (QWidget* w : hidden) w->setVisible(false);
  // Laid out afresh when shown.
  forgetAll(window);
  return order;
}

void orderTabsByRows(QWidget* window) {
  const std::vector<QWidget*> order = rowByRowOrder(window);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace platform
