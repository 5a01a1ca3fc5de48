#pragma once
// Figures shown whole in the Stats Manager's boxes (grid cells and period
// boxes). A box whose text is wider than its line shows it in a smaller font,
// a quarter point at a time down to kSmallestFigurePoints, so that a long
// figure (a total over a long season, a percentage of absurd shots) is seen
// whole rather than cut at the edge; a text that fits is shown in the box's
// own font. Call fitFontToText(box) whenever the box's text changes.
class QLineEdit;

namespace stats {

inline constexpr double kSmallestFigurePoints = 6.0;
void fitFontToText(QLineEdit* box);

}  // namespace stats
