#include "platform/contentscombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

#include "platform/screenfit.h"

namespace platform {

int widestTextWidth(const QFont& font, const QPaintDevice* device, const QStringList& texts) {
  const QFontMetrics fm(font, device);
  int widest = -1;
  for (const QString& text : texts) widest = std::max(widest, fm.boundingRect(text).width());
  return widest;
}

namespace {

// As QComboBox works out its hint for its default size adjust policy: the
// widest item's text (seven "x" for an empty list) and one line of text, with
// the style's frame, arrow and margins around them.
QSize comboSizeForEntries(const QComboBox* combo, const QStyleOptionComboBox& opt) {
  const QFontMetrics fm = combo->fontMetrics();
  int widest = 7 * fm.horizontalAdvance(QLatin1Char('x'));
  if (combo->count() > 0) {
    if (const auto* measured = qobject_cast<const ContentsCombo*>(combo)) {
      widest = measured->widestEntryWidth();
    } else {
      QStringList texts;
      texts.reserve(combo->count());
      for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
      widest = widestTextWidth(combo->font(), combo, texts);
    }
  }
  QSize sh(widest, -1);
  if (!combo->placeholderText().isEmpty())
    sh.setWidth(std::max(sh.width(), fm.boundingRect(combo->placeholderText()).width()));
  sh.setHeight(std::max(static_cast<int>(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
  return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, combo);
}

}  // namespace

int comboWidthForEntries(const QComboBox* combo) {
  QStyleOptionComboBox opt;
  opt.initFrom(combo);
  opt.editable = combo->isEditable();
  opt.frame = combo->hasFrame();
  return comboSizeForEntries(combo, opt).width();
}

namespace {

// The drop-down list `width` wide at least, no wider than the screen.
void setDropDownWidth(QComboBox* combo, int width) {
  const QRect screen = availableArea(combo);
  const int least = screen.isEmpty() ? width : std::min(width, screen.width());
  if (auto* quick = qobject_cast<ContentsCombo*>(combo))
    quick->setDropDownMinimumWidth(least);
  else
    combo->view()->setMinimumWidth(least);
}

}  // namespace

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

ContentsCombo::ContentsCombo(QWidget* parent) : QComboBox(parent) {
  // Any change of the entries has them measured again when next asked.
  const auto refilled = [this] { widest_ = -1; };
  QAbstractItemModel* entries = model();
  connect(entries, &QAbstractItemModel::rowsInserted, this, refilled);
  connect(entries, &QAbstractItemModel::rowsRemoved, this, refilled);
  connect(entries, &QAbstractItemModel::dataChanged, this, refilled);
  connect(entries, &QAbstractItemModel::modelReset, this, refilled);
  connect(entries, &QAbstractItemModel::layoutChanged, this, refilled);
}

int ContentsCombo::widestEntryWidth() const {
  if (widest_ < 0) {
    QStringList texts;
    texts.reserve(count());
    for (int i = 0; i < count(); ++i) texts.append(itemText(i));
    widest_ = std::max(0, widestTextWidth(font(), this, texts));
  }
  return widest_;
}

QSize ContentsCombo::contentsHint() const {
  QStyleOptionComboBox opt;
  initStyleOption(&opt);
  return comboSizeForEntries(this, opt);
}

QSize ContentsCombo::sizeHint() const {
  if (!sizeHint_.isValid()) sizeHint_ = contentsHint();
  return sizeHint_;
}

QSize ContentsCombo::minimumSizeHint() const {
  if (!minimumHint_.isValid()) minimumHint_ = contentsHint();
  return minimumHint_;
}

void ContentsCombo::setDropDownMinimumWidth(int width) {
  // QComboBox makes its list's view, inside the popup frame, on the first
  // call of view().
  if (findChild<QAbstractItemView*>()) {
    view()->setMinimumWidth(width);
    dropDownWidth_ = -1;
  } else {
    dropDownWidth_ = width;
  }
}

void ContentsCombo::showPopup() {
  if (dropDownWidth_ >= 0) {
    view()->setMinimumWidth(dropDownWidth_);
    dropDownWidth_ = -1;
  }
  QComboBox::showPopup();
}

void ContentsCombo::showEvent(QShowEvent* event) {
  // The size hint is taken again from the items there are when the list is
  // first shown; later changes of the items leave it as it is.
  if (!shownOnce_) {
    sizeHint_ = QSize();
    updateGeometry();
  }
  shownOnce_ = true;
  QComboBox::showEvent(event);
}

void ContentsCombo::changeEvent(QEvent* event) {
  // A new font changes the entries' widths and the size hint; a new style
  // both hints.
  if (event->type() == QEvent::FontChange) widest_ = -1;
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizeHint_ = QSize();
  if (event->type() == QEvent::StyleChange) minimumHint_ = QSize();
  QComboBox::changeEvent(event);
}

}  // namespace platform
