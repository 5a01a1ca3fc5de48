#include "platform/plainlistdelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>

namespace platform {

QSize PlainListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (index.data(Qt::SizeHintRole).isValid()) return QStyledItemDelegate::sizeHint(option, index);
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  // Only a line of text alone: an icon, a check box or wrapping (which
  // depends on the width offered) are measured every time.
  constexpr QStyleOptionViewItem::ViewItemFeatures kMeasuredEveryTime =
      QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText;
  if (opt.features & kMeasuredEveryTime) return QStyledItemDelegate::sizeHint(option, index);
  const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  Key key{opt.text,
          opt.font,
          style,
          static_cast<int>(opt.state),
          static_cast<int>(opt.features),
          opt.decorationSize,
          static_cast<int>(opt.displayAlignment),
          static_cast<int>(opt.textElideMode),
          // Equal fonts measure differently on a screen of another resolution.
          opt.widget ? opt.widget->logicalDpiY() : 0};
  if (const auto found = sizes_.constFind(key); found != sizes_.constEnd()) return found.value();
  const QSize size = QStyledItemDelegate::sizeHint(option, index);
  // Texts no longer in the list are let go now and then.
  if (sizes_.size() >= 512) sizes_.clear();
  sizes_.insert(std::move(key), size);
  return size;
}

}  // namespace platform

namespace platform {

namespace {

// What a plain line's picture depends on: the line (its text, font, size and
// state), the colours it is drawn in and the style and resolution that draw
// it. The same line in the same list looks the same at every opening.
struct LineLook {
  QString text;
  QFont font;
  QSize size;
  const void* style = nullptr;
  qreal pixelRatio = 1;
  int state = 0;
  int alignment = 0;
  int textMargin = 0;
  QRgb ground = 0, highlight = 0, pen = 0, item = 0;
  bool itemFilled = false;
  bool enabled = true;
  bool operator==(const LineLook&) const = default;
};
size_t qHash(const LineLook& k, size_t seed) { return qHashMulti(seed, k.text, k.size.width(), k.state, k.highlight); }

// The pictures of the lines last drawn, about 4 MB of them: a list's lines
// are drawn again at every opening of its window and every scroll, and
// drawing a line's text costs some 6,000 instructions a letter. A line gets
// its picture the second time it is drawn: making one (a painter on it, the
// picture drawn) costs more than drawing the line once, and the lines of a
// list seen once (a team opened and left) are not drawn again.
QCache<LineLook, QPixmap>& linePictures() {
  static QCache<LineLook, QPixmap> pictures(4096);  // kilobytes
  // Let go with the application, while pictures can still be freed.
  static const bool letGo = [] {
    qAddPostRoutine([] { linePictures().clear(); });
    return true;
  }();
  Q_UNUSED(letGo);
  return pictures;
}

// The lines drawn once, without a picture yet.
QSet<LineLook>& linesSeen() {
  static QSet<LineLook> seen;
  return seen;
}

// A solid colour of a brush, or none (a pattern, a gradient, a picture or a
// colour not wholly opaque).
bool solidColour(const QBrush& brush, QRgb* colour) {
  if (brush.style() != Qt::SolidPattern || brush.color().alpha() != 255) return false;
  *colour = brush.color().rgba();
  return true;
}

}  // namespace

void PlainListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QWidget* widget = opt.widget;
  // Only a line of text alone, left to right, not being edited, in a list
  // whose selection fills the whole line (so nothing the style draws depends
  // on the text's own size).
  constexpr QStyleOptionViewItem::ViewItemFeatures kPaintedByStyle =
      QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText;
  if (!widget || (opt.features & kPaintedByStyle) || !(opt.features & QStyleOptionViewItem::HasDisplay) ||
      opt.text.isEmpty() || !opt.showDecorationSelected || opt.direction != Qt::LeftToRight ||
      (opt.state & QStyle::State_Editing) || opt.text.contains(QChar::LineSeparator) ||
      opt.text.contains(QLatin1Char('\n')))
    return QStyledItemDelegate::paint(painter, option, index);
  QStyle* style = widget->style();
  const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect textRect = opt.rect.adjusted(textMargin, 0, -textMargin, 0);
  QPalette::ColorGroup cg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
  const QColor pen =
      opt.palette.color(cg, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text);

  // A line whose picture is kept is drawn from it: in a list without a style
  // sheet (which may draw anything behind it) or alternating colours, on a
  // ground of one colour, with the painter only moved.
  const auto* view = qobject_cast<const QAbstractItemView*>(widget);
  LineLook look;
  bool keep = view && !view->testAttribute(Qt::WA_StyleSheet) && !view->alternatingRowColors() &&
              painter->worldTransform().type() <= QTransform::TxTranslate &&
              solidColour(view->viewport()->palette().brush(view->viewport()->backgroundRole()), &look.ground) &&
              (opt.backgroundBrush.style() == Qt::NoBrush || solidColour(opt.backgroundBrush, &look.item));
  const QPalette::ColorGroup panelGroup =
      widget->isEnabled() ? ((opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
                          : QPalette::Disabled;
  keep = keep && solidColour(opt.palette.brush(panelGroup, QPalette::Highlight), &look.highlight);
  if (keep) {
    look.text = opt.text;
    look.font = opt.font;
    look.size = opt.rect.size();
    look.style = style;
    look.pixelRatio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    look.state = static_cast<int>(opt.state & ~QStyle::State_HasFocus);
    look.alignment = static_cast<int>(opt.displayAlignment);
    look.textMargin = textMargin;
    look.pen = pen.rgba();
    look.itemFilled = opt.backgroundBrush.style() != Qt::NoBrush;
    look.enabled = widget->isEnabled();
    if (const QPixmap* picture = linePictures().object(look)) {
      painter->drawPixmap(opt.rect.topLeft(), *picture);
      drawFocus(painter, opt);
      return;
    }
  }

  // The text laid out once, as the style lays it out to draw it.
  QTextOption textOption;
  textOption.setWrapMode(QTextOption::ManualWrap);
  textOption.setTextDirection(opt.direction);
  textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
  QTextLayout layout(opt.text, opt.font);
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(textRect.width());
  line.setPosition(QPointF(0, 0));
  const bool oneLine = !layout.createLine().isValid();
  layout.endLayout();
  // A text the style would cut short is left to it.
  if (!oneLine || line.naturalTextWidth() > textRect.width()) return QStyledItemDelegate::paint(painter, option, index);

  // The background and the selection: the line as the style draws it
  // without its text and focus frame; then the text in the same place with
  // the same pen.
  const auto drawLine = [&](QPainter* p) {
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    bare.features &= ~QStyleOptionViewItem::HasDisplay;
    bare.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &bare, p, widget);
    p->save();
    p->setClipRect(opt.rect);
    p->setPen(pen);
    const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                             QSize(textRect.width(), static_cast<int>(line.height())), textRect);
    layout.draw(p, QPointF(textRect.x(), placed.top()));
    p->restore();
  };
  if (keep && !linesSeen().contains(look)) {
    if (linesSeen().size() >= 4096) linesSeen().clear();
    linesSeen().insert(look);
    keep = false;
  }
  if (!keep) {
    drawLine(painter);
    drawFocus(painter, opt);
    return;
  }
  linesSeen().remove(look);
  // Drawn once on its ground into its picture, kept, and the picture drawn.
  auto* picture = new QPixmap(opt.rect.size() * look.pixelRatio);
  picture->setDevicePixelRatio(look.pixelRatio);
  picture->fill(QColor::fromRgba(look.ground));
  {
    QPainter p(picture);
    p.translate(-opt.rect.topLeft());
    drawLine(&p);
  }
  painter->drawPixmap(opt.rect.topLeft(), *picture);
  const qint64 bytes = qint64(picture->width()) * picture->height() * 4;
  linePictures().insert(look, picture, int(std::max<qint64>(1, bytes / 1024)));
  drawFocus(painter, opt);
}

void PlainListDelegate::forgetLinePictures() {
  linePictures().clear();
  linesSeen().clear();
}

void PlainListDelegate::drawFocus(QPainter* painter, const QStyleOptionViewItem& opt) const {
  if (!(opt.state & QStyle::State_HasFocus)) return;
  QStyleOptionFocusRect focus;
  focus.QStyleOption::operator=(opt);
  focus.rect = opt.rect;
  focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  const QPalette::ColorGroup fg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  focus.backgroundColor =
      opt.palette.color(fg, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
  const QWidget* widget = opt.widget;
  (widget ? widget->style() : QApplication::style())->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
}

}  // namespace platform
