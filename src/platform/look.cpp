#include "platform/look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScrollBar>
#include <QWidget>

#include <QtMath>

namespace platform {

int twipsToPixels(double twips) { return qRound(twips / 15.0); }

QRect twipsRect(double x, double y, double w, double h) {
  return QRect(twipsToPixels(x), twipsToPixels(y), twipsToPixels(w), twipsToPixels(h));
}

QColor designColour(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont designFont(const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void setBackgroundColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::WindowText, colour);
    pal.setColor(g, QPalette::Text, colour);
  }
  w->setPalette(pal);
}

namespace {

// Paints a widget's backdrop when the widget is about to paint itself: the
// event reaches this filter first, and the widget's own painting (a label's
// text, a frame's children) then goes over it.
class BackdropPainter : public QObject {
 public:
  BackdropPainter(const Backdrop& backdrop, QWidget* w) : QObject(w), backdrop_(backdrop) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) paint(static_cast<QWidget*>(watched));
    return false;
  }

 private:
  void paint(QWidget* w) const {
    QPainter p(w);
    const QRect r = w->rect();
    QBrush fill(backdrop_.fill);
    if (backdrop_.fillEnd.isValid()) {
      const QRectF f(r);
      QLinearGradient g(f.topLeft(), backdrop_.gradient == Qt::Vertical ? f.bottomLeft() : f.topRight());
      g.setColorAt(0, backdrop_.fill);
      g.setColorAt(1, backdrop_.fillEnd);
      fill = QBrush(g);
    }
    if (backdrop_.underline > 0) {
      p.fillRect(r, fill);
      if (backdrop_.border.isValid())
        p.fillRect(QRect(0, r.height() - backdrop_.underline, r.width(), backdrop_.underline), backdrop_.border);
      return;
    }
    const bool line = backdrop_.border.isValid();
    // The corners' squares; the rest is straight, filled without smoothing.
    const int corner = backdrop_.radius > 0 ? qMin(qCeil(backdrop_.radius) + 1, qMin(r.width(), r.height()) / 2) : 0;
    const int w2 = r.width() - 2 * corner, h2 = r.height() - 2 * corner;
    p.fillRect(QRect(corner, 0, w2, r.height()), fill);
    p.fillRect(QRect(0, corner, corner, h2), fill);
    p.fillRect(QRect(r.width() - corner, corner, corner, h2), fill);
    if (line) {
      const QColor c = backdrop_.border;
      p.fillRect(QRect(corner, 0, w2, 1), c);
      p.fillRect(QRect(corner, r.height() - 1, w2, 1), c);
      p.fillRect(QRect(0, corner, 1, h2), c);
      p.fillRect(QRect(r.width() - 1, corner, 1, h2), c);
    }
    if (corner == 0) return;
    // Each corner smoothed: a shape of twice the corner's size, rounded the
    // same, is drawn kept to the corner's square, where it stands exactly as
    // the whole outline would (whose smoothing would cost a third of a
    // million instructions a band). The line's middle runs half a pixel
    // inside the widget, its corners one pixel tighter, so that its outer
    // edge is rounded as a style sheet's border-radius rounds it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    qreal inset = 0;
    qreal radius = backdrop_.radius;
    if (line) {
      p.setPen(backdrop_.border);
      inset = 0.5;
      radius = qMax<qreal>(0, radius - 1);
    } else {
      p.setPen(Qt::NoPen);
    }
    const int twice = 2 * corner;
    for (const QPoint& at : {QPoint(0, 0), QPoint(r.width() - corner, 0), QPoint(0, r.height() - corner),
                             QPoint(r.width() - corner, r.height() - corner)}) {
      // The shape's own corner lies on the square's outer corner.
      const QPoint origin(at.x() == 0 ? 0 : r.width() - twice, at.y() == 0 ? 0 : r.height() - twice);
      p.setClipRect(QRect(at, QSize(corner, corner)));
      p.drawRoundedRect(QRectF(origin, QSizeF(twice, twice)).adjusted(inset, inset, -inset, -inset), radius, radius);
    }
  }

  Backdrop backdrop_;
};

}  // namespace

void setListBackground(QAbstractScrollArea* list, const QColor& colour) {
  QPalette pal = list->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button}) pal.setColor(role, colour);
  list->setPalette(pal);
  // The scroll bars keep the program's colours, as under a style sheet's
  // background for the list alone.
  for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
    QPalette own = bar->palette();
    const QPalette program = QApplication::palette(bar);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      for (QPalette::ColorRole role : {QPalette::Base, QPalette::Window, QPalette::Button})
        own.setColor(g, role, program.color(g, role));
    bar->setPalette(own);
  }
}

void setBackdrop(QWidget* w, const Backdrop& backdrop) {
  const int p = backdrop.padding;
  if (backdrop.underline > 0) {
    w->setContentsMargins(p, p, p, p);
  } else {
    const int inset = (backdrop.border.isValid() ? 1 : 0) + p;
    w->setContentsMargins(inset, inset, inset, inset);
  }
  w->installEventFilter(new BackdropPainter(backdrop, w));
}

}  // namespace platform
