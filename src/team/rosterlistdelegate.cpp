#include "team/rosterlistdelegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace team {

QSize RosterListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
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

}  // namespace team
