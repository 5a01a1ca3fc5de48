#include "platform/contentscombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/keptlast.h"
#include "platform/screenfit.h"

namespace platform {

namespace {

// The widths measured so far, by font and resolution: the same game lists
// are measured again at every opening of the windows that show them, and
// several times within one (the size hints of two lists of the same games,
// the drop-down lists), and laying a text out costs about as much as
// building a box.
// What a text's width depends on besides the text: the font and the
// resolution.
QString measureKey(const QFont& font, const QPaintDevice* device) {
  return font.key() + QLatin1Char('/') + QString::number(device ? device->logicalDpiX() : 0) + QLatin1Char('/') +
         QString::number(device ? device->logicalDpiY() : 0);
}

class MeasuredWidths {
 public:
  MeasuredWidths(const QFont& font, const QPaintDevice* device, const QString& key) : fm_(font, device) {
    QHash<QString, QHash<QString, int>>& all = store();
    if (all.size() > 64) all.clear();
    widths_ = &all[key];
    if (widths_->size() > 8192) widths_->clear();
  }
  // As fm.boundingRect(text).width().
  int width(const QString& text) {
    auto known = widths_->constFind(text);
    if (known == widths_->constEnd()) known = widths_->insert(text, fm_.boundingRect(text).width());
    return *known;
  }

 private:
  static QHash<QString, QHash<QString, int>>& store() {
    static QHash<QString, QHash<QString, int>> all;
    return all;
  }
  const QFontMetrics fm_;
  QHash<QString, int>* widths_ = nullptr;
};

// The last few lists measured and their widest text: a list is measured
// again for each size question of its box and for its drop-down list, and a
// window opened again shows the same games. Comparing the texts costs far
// less than adding up their characters' advances.
struct MeasuredList {
  QString key;
  QStringList texts;
  int widest = -1;
};

KeptLast<MeasuredList, 4>& measuredLists() {
  static KeptLast<MeasuredList, 4> lists;
  return lists;
}

}  // namespace

int widestTextWidth(const QFont& font, const QPaintDevice* device, const QStringList& texts) {
  if (texts.isEmpty()) return -1;
  const QString key = measureKey(font, device);
  if (const MeasuredList* l = measuredLists().find([&](const MeasuredList& k) {
        return k.texts.size() == texts.size() && k.key == key && k.texts == texts;
      }))
    return l->widest;
  MeasuredWidths measured(font, device, key);
  const QFontMetricsF fmf(font, device);
  // The laid-out text is never wider than the sum of its characters'
  // advances plus a little: the ink of the first and last character may
  // stand out of its advance, and a rare kerning pair may widen. Kerning
  // and ligatures otherwise only narrow it. Texts are measured exactly in
  // the order of that sum, until no text left can beat the widest found.
  const qreal em = fmf.height();
  // Advances of the characters up to the combining marks, looked up once.
  constexpr char16_t kTableEnd = 0x0300;
  std::vector<qreal> advances(kTableEnd, -1);
  struct Estimate {
    qreal most;  // the widest the text can lay out
    qsizetype index;
  };
  std::vector<Estimate> estimates;
  estimates.reserve(static_cast<size_t>(texts.size()));
  for (qsizetype i = 0; i < texts.size(); ++i) {
    const QString& text = texts.at(i);
    qreal sum = 0;
    bool simple = true;
    for (const QChar ch : text) {
      // Control characters, and characters that combine or pair up, are not
      // measured one by one.
      const char16_t u = ch.unicode();
      if (u < 0x20 || u >= kTableEnd) {
        simple = false;
        break;
      }
      qreal& advance = advances[u];
      if (advance < 0) advance = fmf.horizontalAdvance(ch);
      sum += advance;
    }
    const qreal most = simple ? sum + em * (0.5 + 0.02 * static_cast<qreal>(text.size())) + 1
                              : std::numeric_limits<qreal>::infinity();
    estimates.push_back({most, i});
  }
  std::sort(estimates.begin(), estimates.end(),
            [](const Estimate& a, const Estimate& b) { return a.most > b.most; });
  int widest = -1;
  for (const Estimate& e : estimates) {
    if (e.most < widest) break;
    widest = std::max(widest, measured.width(texts.at(e.index)));
  }
  measuredLists().keep({key, texts, widest});
  return widest;
}

namespace {

// As QComboBox works out its hint for its default size adjust policy: the
// widest item's text (seven "x" for an empty list) and one line of text, with
// the style's frame, arrow and margins around them.
QSize comboSizeForEntries(const QComboBox* combo, const QStyleOptionComboBox& opt) {
  const QFontMetrics fm = combo->fontMetrics();
  QStringList texts;
  texts.reserve(combo->count());
  for (int i = 0; i < combo->count(); ++i) texts.append(combo->itemText(i));
  QSize sh(combo->count() == 0 ? 7 * fm.horizontalAdvance(QLatin1Char('x'))
                               : std::max(-1, widestTextWidth(combo->font(), combo, texts)),
           -1);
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

ContentsCombo::ContentsCombo(QWidget* parent) : QComboBox(parent) {}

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
  // A new font changes the size hint only; a new style both.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizeHint_ = QSize();
  if (event->type() == QEvent::StyleChange) minimumHint_ = QSize();
  QComboBox::changeEvent(event);
}

}  // namespace platform
