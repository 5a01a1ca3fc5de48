#include "platform/combowidth.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

#include "platform/screenfit.h"

namespace platform {

namespace {

// The drop-down list `width` wide at least, no wider than the screen.
void setDropDownWidth(QComboBox* combo, int width) {
  const QRect screen = availableArea(combo);
  combo->view()->setMinimumWidth(screen.isEmpty() ? width : std::min(width, screen.width()));
}

}  // namespace

// As QComboBox works out its size hint for its default size adjust policy:
// the widest entry's text (seven "x" for an empty list) and one line of text,
// with the style's frame, arrow and margins around them.
int comboWidthForEntries(const QComboBox* combo) {
  const QFontMetrics fm = combo->fontMetrics();
  int widest = 7 * fm.horizontalAdvance(QLatin1Char('x'));
  if (combo->count() > 0) {
    widest = -1;
    for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, fm.boundingRect(combo->itemText(i)).width());
  }
  if (!combo->placeholderText().isEmpty()) widest = std::max(widest, fm.boundingRect(combo->placeholderText()).width());
  const QSize text(widest, std::max(static_cast<int>(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, combo).width();
}

void widenDropDown(QComboBox* combo) { setDropDownWidth(combo, comboWidthForEntries(combo)); }

int widenInRow(QComboBox* combo, const QList<QWidget*>& beside, int roomRight) {
  const int need = comboWidthForEntries(combo);
  setDropDownWidth(combo, need);
  int rowRight = combo->geometry().right();
  for (const QWidget* w : beside) rowRight = std::max(rowRight, w->geometry().right());
  const int grow = std::clamp(need - combo->width(), 0, std::max(0, roomRight - rowRight));
  if (grow == 0) return 0;
  combo->resize(combo->width() + grow, combo->height());
  for (QWidget* w : beside) w->move(w->x() + grow, w->y());
  return grow;
}

}  // namespace platform
