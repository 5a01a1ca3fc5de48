#include "platform/focusring.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The relative luminance of a colour as the web's contrast rules reckon it.
double luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// A control that paints no panel of its own (a check box, a radio button, a
// flat button) stands on whatever its window paints beneath it, which its
// palette need not know (the bands paint their own gradients); its text was
// made to read there, so the ring takes the side of the text: black beside
// dark text, white beside light text.
QColor ringBesideText(const QColor& text) {
  return ringColourOver(text) == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
}

// Fills a ring just inside `r`: two pixels wide, one on a control of a few
// pixels (so that something of it is left inside) and where asked.
void drawRing(QPainter* p, const QRect& r, const QColor& colour, int width = 2) {
  if (r.width() <= 0 || r.height() <= 0) return;
  if (qMin(r.width(), r.height()) < 8) width = 1;
  p->fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
  p->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
  p->fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
  p->fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), colour);
}

// Draws a focused control as the style draws it without the focus (none of
// its own marks), then the ring over it, just inside `place` (none: the
// control's rectangle). False when `option` is not of the control's kind of
// option.
template <typename Option, typename Draw>
bool drawUnfocusedWithRing(const QStyleOption* option, QPainter* p, const QColor& ring, Draw draw,
                           const QRect& place = QRect()) {
  const auto* typed = qstyleoption_cast<const Option*>(option);
  if (!typed) return false;
  Option plain = *typed;
  plain.state &= ~QStyle::State_HasFocus;
  draw(&plain);
  drawRing(p, place.isNull() ? option->rect : place, ring);
  return true;
}

QColor ringBesideText(const QStyleOption* option, QPalette::ColorRole text) {
  return ringBesideText(option->palette.color(text));
}
// The ring over a control's panel of the colour `panel` (Button, Base). A
// panel drawn see-through (a notice on its window's background) has no colour
// of its own: the ring takes the side of the panel's text then.
QColor ringOver(const QStyleOption* option, QPalette::ColorRole panel) {
  const QColor colour = option->palette.color(panel);
  if (colour.alpha() == 255) return ringColourOver(colour);
  return ringBesideText(option, panel == QPalette::Button ? QPalette::ButtonText
                                : panel == QPalette::Base ? QPalette::Text
                                                          : QPalette::WindowText);
}

// A list, table, tree or multi-line box with a frame drawn by the style. Its
// inside (the viewport, painted by the control) covers all but the frame, so
// the frame is made wide enough to hold the ring: the style's edge of one
// pixel, and inside it two pixels of the panel's colour, where the ring goes
// while the control has the focus. The edge stays, so the control's outline
// reads as well focused as not on any background.
bool isFramedView(const QWidget* w) {
  if (!qobject_cast<const QAbstractItemView*>(w) && !qobject_cast<const QPlainTextEdit*>(w) &&
      !qobject_cast<const QTextEdit*>(w))
    return false;
  return static_cast<const QFrame*>(w)->frameShape() == QFrame::StyledPanel;
}
constexpr int kEdgeWidth = 1;
constexpr int kRingWidth = 2;

// A check box or option button: the ring goes round the whole control, so
// its indicator (the square or circle) stands clear of it, one pixel apart
// where the control has the room (else just beside it; a control too small
// even for that gets a smaller indicator), and its text ends short of it.
constexpr int kIndicatorRoom = kRingWidth + 1;

// `rect`, a part of the control `option` draws, as laid out left to right
// (and back again).
QRect leftToRight(const QStyleOption* option, const QRect& rect) {
  return QStyle::visualRect(option->direction, option->rect, rect);
}

// The indicator of a check box or option button, of the size and at the
// height the style gives it (`styles`), in room for the ring.
QRect indicatorClearOfRing(const QStyleOption* option, const QRect& styles) {
  const QRect r = option->rect;
  const QRect own = leftToRight(option, styles);
  int side = qMin(own.width(), own.height());
  const int across = r.width() >= side + 2 * kIndicatorRoom ? kIndicatorRoom : kRingWidth;
  const int down = r.height() >= side + 2 * kIndicatorRoom ? kIndicatorRoom : kRingWidth;
  side = std::max(1, std::min({side, r.width() - 2 * across, r.height() - 2 * down}));
  return leftToRight(option, QRect(r.left() + across, r.top() + (r.height() - side) / 2, side, side));
}

// A line edit that is the text field of a combo or spin box, or that lies
// over a combo box's text as its box (the combo box hands it the focus): the
// box around it draws the ring.
bool isInnerEdit(const QWidget* w) {
  const QWidget* parent = w ? w->parentWidget() : nullptr;
  if (!parent) return false;
  if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)) return true;
  for (const QObject* sibling : parent->children())
    if (const auto* combo = qobject_cast<const QComboBox*>(sibling); combo && combo->focusProxy() == w) return true;
  return false;
}

class FocusRingStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* p,
                   const QWidget* w) const override {
    if (element == CE_ShapedFrame && isFramedView(w)) return drawFramedView(option, p, w);
    if (element == CE_CheckBox || element == CE_RadioButton) return drawCheckable(element, option, p, w);
    if (option->state & State_HasFocus) {
      const auto base = [&](const QStyleOption* o) { QProxyStyle::drawControl(element, o, p, w); };
      switch (element) {
        case CE_PushButton: {
          const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
          const bool flat = button && (button->features & QStyleOptionButton::Flat);
          const QColor ring = flat ? ringBesideText(option, QPalette::ButtonText) : ringOver(option, QPalette::Button);
          if (drawUnfocusedWithRing<QStyleOptionButton>(option, p, ring, base)) return;
          break;
        }
        case CE_ShapedFrame:
          // The frame of a label that takes the focus, or of a see-through
          // box without an edge (whose panel shows what lies beneath).
          if (drawUnfocusedWithRing<QStyleOptionFrame>(option, p, ringOver(option, QPalette::Base), base)) return;
          break;
        default:
          break;
      }
    }
    QProxyStyle::drawControl(element, option, p, w);
  }

  // The frame of a list, table, tree or multi-line box: the room for the
  // ring inside the edge in the panel's colour; the style's edge (without a
  // focus mark of its own); and, while focused, the ring in that room.
  void drawFramedView(const QStyleOption* option, QPainter* p, const QWidget* w) const {
    const QRect room = option->rect.adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    p->fillRect(room, option->palette.brush(QPalette::Base));
    const auto base = [&](const QStyleOption* o) { QProxyStyle::drawControl(CE_ShapedFrame, o, p, w); };
    if ((option->state & State_HasFocus) &&
        drawUnfocusedWithRing<QStyleOptionFrame>(option, p, ringOver(option, QPalette::Base), base, room))
      return;
    base(option);
  }

  // A check box or option button as the style draws one, its indicator and
  // text where subElementRect puts them, clear of the ring; none of the
  // style's own focus marks (its indicator keeps the outline it has without
  // the focus); and, while focused, the ring round the whole control.
  void drawCheckable(ControlElement element, const QStyleOption* option, QPainter* p, const QWidget* w) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button) return QProxyStyle::drawControl(element, option, p, w);
    const bool radio = element == CE_RadioButton;
    QStyleOptionButton part = *button;
    part.state &= ~State_HasFocus;
    part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, w);
    drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, p, w);
    part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, w);
    drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, p, w);
    if (button->state & State_HasFocus) drawRing(p, button->rect, ringBesideText(option, QPalette::WindowText));
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* w) const override {
    const QRect styles = QProxyStyle::subElementRect(element, option, w);
    switch (element) {
      case SE_CheckBoxIndicator:
      case SE_RadioButtonIndicator:
        return indicatorClearOfRing(option, styles);
      case SE_CheckBoxContents:
      case SE_RadioButtonContents:
      case SE_CheckBoxClickRect:
      case SE_RadioButtonClickRect: {
        // The text moves on with the indicator, and ends short of the ring;
        // a click on the indicator or the text still counts.
        const bool check = element == SE_CheckBoxContents || element == SE_CheckBoxClickRect;
        const QRect stylesIndicator = QProxyStyle::subElementRect(check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, option, w);
        const QRect indicator = leftToRight(option, indicatorClearOfRing(option, stylesIndicator));
        QRect r = leftToRight(option, styles);
        const int shift = indicator.right() - leftToRight(option, stylesIndicator).right();
        if (element == SE_CheckBoxContents || element == SE_RadioButtonContents) {
          r.setLeft(r.left() + shift);
          r.setRight(qMin(r.right(), option->rect.right() - kIndicatorRoom));
        } else {
          r.setRight(r.right() + shift);
          r |= indicator;
        }
        return leftToRight(option, r);
      }
      default:
        return styles;
    }
  }

  // A check box or option button is laid out with room for the ring round
  // it, clear of its indicator.
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* w) const override {
    const QSize styles = QProxyStyle::sizeFromContents(type, option, size, w);
    if (type != CT_CheckBox && type != CT_RadioButton) return styles;
    const int side = pixelMetric(type == CT_CheckBox ? PM_IndicatorHeight : PM_ExclusiveIndicatorHeight, option, w);
    return QSize(styles.width() + 2 * kIndicatorRoom, qMax(styles.height(), side + 2 * kRingWidth));
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* w) const override {
    if (metric == PM_DefaultFrameWidth && isFramedView(w)) return kEdgeWidth + kRingWidth;
    return QProxyStyle::pixelMetric(metric, option, w);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* p,
                          const QWidget* w) const override {
    if (option->state & State_HasFocus) {
      const auto base = [&](const QStyleOption* o) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(o), p, w);
      };
      switch (control) {
        case CC_ComboBox: {
          const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
          const QColor ring = ringOver(option, combo && combo->editable ? QPalette::Base : QPalette::Button);
          if (drawUnfocusedWithRing<QStyleOptionComboBox>(option, p, ring, base)) return;
          break;
        }
        case CC_SpinBox:
          if (drawUnfocusedWithRing<QStyleOptionSpinBox>(option, p, ringOver(option, QPalette::Base), base)) return;
          break;
        case CC_ToolButton:
          if (drawUnfocusedWithRing<QStyleOptionToolButton>(option, p, ringOver(option, QPalette::Button), base))
            return;
          break;
        default:
          break;
      }
    }
    QProxyStyle::drawComplexControl(control, option, p, w);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* p,
                     const QWidget* w) const override {
    const auto base = [&](const QStyleOption* o) { QProxyStyle::drawPrimitive(element, o, p, w); };
    if (element == PE_PanelLineEdit && (option->state & State_HasFocus) && !isInnerEdit(w)) {
      // The text comes after, over the ring.
      if (drawUnfocusedWithRing<QStyleOptionFrame>(option, p, ringOver(option, QPalette::Base), base)) return;
    } else if (element == PE_FrameFocusRect) {
      // A control that draws its own focus frame (a day of the calendar, the
      // month bar, the graphs' chart) gets the ring where it asks. The
      // current item of a focused list gets a ring of one pixel besides the
      // ring round the list, leaving the item's text its room.
      const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
      const QColor ring = focus && focus->backgroundColor.isValid() ? ringColourOver(focus->backgroundColor)
                                                                    : ringBesideText(option, QPalette::WindowText);
      return drawRing(p, option->rect, ring, qobject_cast<const QAbstractItemView*>(w) ? 1 : 2);
    }
    base(option);
  }
};

}  // namespace

QColor ringColourOver(const QColor& beneath) {
  const double l = luminance(beneath);
  const double overBlack = (l + 0.05) / 0.05;
  const double overWhite = 1.05 / (l + 0.05);
  return overBlack >= overWhite ? QColor(Qt::black) : QColor(Qt::white);
}

void drawFocusFrame(QPainter& p, const QWidget& control, const QRect& rect, const QColor& beneath) {
  QStyleOptionFocusRect o;
  o.initFrom(&control);
  o.rect = rect;
  o.backgroundColor = beneath;
  control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p, &control);
}

void showFocusRings() {
  static QPointer<QStyle> installed;
  if (installed || !qApp) return;
  // A style of the same kind as the one in use (Fusion, or one a user chose
  // with -style), under the ring.
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  installed = new FocusRingStyle(base);
  QApplication::setStyle(installed);
}

}  // namespace platform
