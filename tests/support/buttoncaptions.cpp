/*
 * Finds push buttons whose captions would be clipped. captionFits fills the style option a button
 * paints with, asks the style for the width of its contents rectangle, and compares that with the
 * caption's width plus the style's button margin. The scan reports each button that is visible in
 * the window and fails this test, by name and width.
 */
#include "support/buttoncaptions.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace testing_support {

bool captionFits(const QPushButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  // An auto-default button changes the contents rectangle the style gives.
  if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  const QStyle* style = b->style();
  const int area = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
  // TextShowMnemonic keeps an "&" marker from being counted as a character.
  const int caption = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
  return area >= caption + style->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
}

QStringList buttonsNarrowerThanTheirCaptions(const QWidget* window) {
  QStringList out;
  for (const QPushButton* b : window->findChildren<QPushButton*>()) {
    // isVisibleTo judges visibility relative to the window, so the window does not need to be
    // shown for the scan.
    if (!b->isVisibleTo(window) || captionFits(b)) continue;
    out << QStringLiteral("%1 %2").arg(b->objectName()).arg(b->width());
  }
  return out;
}

}  // namespace testing_support
