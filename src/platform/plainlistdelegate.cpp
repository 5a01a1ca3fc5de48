#include "platform/plainlistdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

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
  // without its text and focus frame.
  QStyleOptionViewItem bare = opt;
  bare.text.clear();
  bare.features &= ~QStyleOptionViewItem::HasDisplay;
  bare.state &= ~QStyle::State_HasFocus;
  style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);

  painter->save();
  painter->setClipRect(opt.rect);
  QPalette::ColorGroup cg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active)) cg = QPalette::Inactive;
  painter->setPen(opt.palette.color(cg, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  const QRect placed = QStyle::alignedRect(opt.direction, opt.displayAlignment,
                                           QSize(textRect.width(), static_cast<int>(line.height())), textRect);
  layout.draw(painter, QPointF(textRect.x(), placed.top()));

  if (opt.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(opt);
    focus.rect = opt.rect;
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup fg = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor =
        opt.palette.color(fg, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
  painter->restore();
}

}  // namespace platform
