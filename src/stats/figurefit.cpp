#include "stats/figurefit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>

#include <algorithm>

namespace stats {
namespace {
// The font the box was given, kept while it shows a smaller one.
constexpr const char* kOwnFont = "brellixOwnFont";
// QLineEdit draws its text in a line 2 pixels in from each side of its
// contents rectangle. The style gives the contents rectangle
// (SE_LineEditContents, below) but not this margin: it is QLineEdit's own
// fixed constant, the same under every style, and neither the style nor the
// widget's public interface reports it, so it is written out here.
constexpr int kLineMargin = 2;

// The width of the line a box shows its text in: its contents less the text
// margins and the line edit's own margins.
int textLineWidth(const QLineEdit* box) {
  // The style option a line edit paints with.
  QStyleOptionFrame option;
  option.initFrom(box);
  option.rect = box->rect();
  option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  return contents.marginsRemoved(box->textMargins()).width() - 2 * kLineMargin;
}

// Whether `text` fits the box's line whole in `font`, as the line edit
// decides it: it scrolls a text that needs more than its line with the
// caret's pixel.
bool fitsLine(const QLineEdit* box, const QString& text, const QFont& font) {
  return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1 <= textLineWidth(box);
}

}  // namespace

void fitFontToText(QLineEdit* box) {
  const QString text = box->text();
  const QVariant kept = box->property(kOwnFont);
  // An empty box in its own font has nothing to fit (a game pick clears
  // every cell before it fills them).
  if (text.isEmpty() && !kept.isValid()) return;
  const QFont own = kept.isValid() ? kept.value<QFont>() : box->font();
  QFont shown = own;
  while (!fitsLine(box, text, shown) && shown.pointSizeF() > kSmallestFigurePoints)
    shown.setPointSizeF(std::max(kSmallestFigurePoints, shown.pointSizeF() - 0.25));
  if (shown == box->font()) return;
  if (!kept.isValid()) box->setProperty(kOwnFont, own);
  box->setFont(shown);
}

}  // namespace stats
