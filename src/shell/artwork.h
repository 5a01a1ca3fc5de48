#pragma once
// The program's own pictures, drawn with QPainter: a basketball, and the
// title picture of the splash window and the About box.
#include <QColor>
#include <QRectF>

class QPainter;

namespace shell {

inline const QColor kSilver(0xC0, 0xC0, 0xC0);

// A basketball filling the circle inscribed in `box`.
void drawBasketball(QPainter& p, const QRectF& box);

// The title picture: a dark court-coloured panel with a basketball and the
// title "Brellix" with a subtitle line, filling `box`.
void drawTitlePicture(QPainter& p, const QRectF& box);

}  // namespace shell
