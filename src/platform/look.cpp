#include "platform/look.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <QtMath>

#include <utility>
#include <vector>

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

namespace {

// The program's style with the frames of boxes drawn from kept pictures.
class FramePictureStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameLineEdit || !drawFromPictures(option, painter))
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }

 private:
  // A frame's picture at the least size that holds its corners whole: the
  // corners (kCorner pixels square) are drawn from it as they are, and the
  // edges from its middle row and column, stretched along them.
  static constexpr int kCorner = 4;
  static constexpr int kSide = 2 * kCorner + 1;

  struct Look {
    bool focus = false;
    QRgb window = 0, highlight = 0;
    bool operator==(const Look&) const = default;
  };

  bool drawFromPictures(const QStyleOption* option, QPainter* painter) const {
    const QRect r = option->rect;
    const QPaintDevice* device = painter->device();
    if (r.width() < kSide || r.height() < kSide || !device || device->devicePixelRatio() != 1.0 ||
        painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
      return false;
    const Look look{(option->state & State_HasFocus) != 0, option->palette.window().color().rgba(),
                    option->palette.highlight().color().rgba()};
    const QImage& picture = pictureOf(look, option);
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const int k = kCorner, midW = w - 2 * k, midH = h - 2 * k;
    // Corners.
    painter->drawImage(QRect(x, y, k, k), picture, QRect(0, 0, k, k));
    painter->drawImage(QRect(x + w - k, y, k, k), picture, QRect(kSide - k, 0, k, k));
    painter->drawImage(QRect(x, y + h - k, k, k), picture, QRect(0, kSide - k, k, k));
    painter->drawImage(QRect(x + w - k, y + h - k, k, k), picture, QRect(kSide - k, kSide - k, k, k));
    // Edges: the middle column across the top and bottom, the middle row
    // down the sides.
    painter->drawImage(QRect(x + k, y, midW, k), picture, QRect(k, 0, 1, k));
    painter->drawImage(QRect(x + k, y + h - k, midW, k), picture, QRect(k, kSide - k, 1, k));
    painter->drawImage(QRect(x, y + k, k, midH), picture, QRect(0, k, k, 1));
    painter->drawImage(QRect(x + w - k, y + k, k, midH), picture, QRect(kSide - k, k, k, 1));
    return true;
  }

  // The frame drawn by the style at the least size, kept for its look.
  const QImage& pictureOf(const Look& look, const QStyleOption* option) const {
    for (const auto& [kept, picture] : pictures_)
      if (kept == look) return picture;
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
      QPainter p(&picture);
      QStyleOption small = *option;
      small.rect = QRect(0, 0, kSide, kSide);
      baseStyle()->drawPrimitive(PE_FrameLineEdit, &small, &p, nullptr);
    }
    if (pictures_.size() >= 16) pictures_.clear();
    pictures_.emplace_back(look, picture);
    return pictures_.back().second;
  }

  mutable std::vector<std::pair<Look, QImage>> pictures_;
};

}  // namespace

void keepFramePictures(QLineEdit* box) {
  static QPointer<FramePictureStyle> style;
  if (!style) {
    const QStyle* program = QApplication::style();
    if (!program || program->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    style = new FramePictureStyle(QStyleFactory::create(program->name()));
    style->setParent(qApp);  // lives as long as the program
  }
  box->setStyle(style);
}

}  // namespace platform
