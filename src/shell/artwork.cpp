/*
 * Draws the program's own pictures with QPainter and gives widgets the silver window colour.
 * drawBasketball paints a shaded, outlined ball with four seams inside the square centred in a
 * box. drawTitlePicture fills a box with a gradient panel, faint court lines, a ball from
 * drawBasketball and three text lines sized from the box's height. Both save the painter's state
 * first and restore it at the end, so TitlePicture::paintEvent and any other caller keep their own
 * pen, brush, clip and hints.
 */
#include "shell/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace shell {

void drawBasketball(QPainter& p, const QRectF& box) {
  // The shorter side sets the size, so a 40 x 20 box gets a 20-pixel ball centred in it rather
  // than an ellipse.
  const double d = std::min(box.width(), box.height());
  const QRectF ball(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);

  // The gradient's centre sits up and left of the ball's centre, with a radius of 0.75 of the
  // diameter, so the upper-left side is lightest.
  QRadialGradient shade(ball.center() - QPointF(d * 0.18, d * 0.2), d * 0.75);
  shade.setColorAt(0.0, QColor(0xF7, 0x9A, 0x3E));
  shade.setColorAt(0.6, QColor(0xE0, 0x6A, 0x12));
  shade.setColorAt(1.0, QColor(0x9A, 0x3E, 0x05));
  // The outline grows with the ball but never drops below one pixel, so even a 16-pixel ball keeps
  // its edge.
  p.setPen(QPen(QColor(0x2B, 0x14, 0x05), std::max(1.0, d * 0.025)));
  p.setBrush(shade);
  p.drawEllipse(ball);

  // The seams: one across, one down, and two curved side seams.
  p.setClipRegion(QRegion(ball.toRect(), QRegion::Ellipse));
  // The clip set just above cuts the straight seams, which run from edge to edge of the bounding
  // square, to the ball's round outline.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x2B, 0x14, 0x05), std::max(1.0, d * 0.03)));
  p.drawLine(QPointF(ball.left(), ball.center().y()), QPointF(ball.right(), ball.center().y()));
  p.drawLine(QPointF(ball.center().x(), ball.top()), QPointF(ball.center().x(), ball.bottom()));
  QPainterPath left;
  // Each side seam starts and ends 0.2 of the diameter in from its side, and its control points
  // pull it to 0.42 in, so it bows toward the centre.
  left.moveTo(ball.left() + d * 0.2, ball.top() + d * 0.02);
  left.cubicTo(ball.left() + d * 0.42, ball.top() + d * 0.35, ball.left() + d * 0.42, ball.top() + d * 0.65,
               ball.left() + d * 0.2, ball.bottom() - d * 0.02);
  QPainterPath right;
  right.moveTo(ball.right() - d * 0.2, ball.top() + d * 0.02);
  right.cubicTo(ball.right() - d * 0.42, ball.top() + d * 0.35, ball.right() - d * 0.42, ball.top() + d * 0.65,
                ball.right() - d * 0.2, ball.bottom() - d * 0.02);
  p.drawPath(left);
  p.drawPath(right);
  p.restore();
}

void drawTitlePicture(QPainter& p, const QRectF& box) {
  // Everything set from here on is undone by the restore at the end.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient floor(box.topLeft(), box.bottomLeft());
  floor.setColorAt(0.0, QColor(0x14, 0x2A, 0x4C));
  floor.setColorAt(1.0, QColor(0x0A, 0x15, 0x2A));
  p.fillRect(box, floor);

  // A few court lines behind the title.
  p.setPen(QPen(QColor(255, 255, 255, 45), 2));
  p.setBrush(Qt::NoBrush);
  const double h = box.height();
  // The circle, the line and the ball all use the x position 0.72 across the box, so the ball sits
  // on the centre circle.
  p.drawEllipse(QPointF(box.left() + box.width() * 0.72, box.center().y()), h * 0.33, h * 0.33);
  p.drawLine(QPointF(box.left() + box.width() * 0.72, box.top()), QPointF(box.left() + box.width() * 0.72, box.bottom()));
  p.drawRect(box.adjusted(8, 8, -8, -8));

  const double ballSize = h * 0.56;
  drawBasketball(p, QRectF(box.left() + box.width() * 0.72 - ballSize / 2, box.center().y() - ballSize / 2,
                           ballSize, ballSize));

  QFont title(QStringLiteral("Arial"));
  title.setBold(true);
  // The title is 0.24 of the box's height: a 200-pixel-high box gives a 48-pixel title.
  title.setPixelSize(static_cast<int>(h * 0.24));
  p.setFont(title);
  p.setPen(QColor(0xFF, 0xB0, 0x3A));
  const QRectF textBox(box.left() + box.width() * 0.06, box.top() + h * 0.22, box.width() * 0.55, h * 0.32);
  p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brellix"));

  QFont sub(QStringLiteral("Arial"));
  // The subtitle never goes below 9 pixels, so it stays readable in a small box.
  sub.setPixelSize(std::max(9, static_cast<int>(h * 0.065)));
  p.setFont(sub);
  p.setPen(QColor(0xE8, 0xEE, 0xF6));
  p.drawText(QRectF(textBox.left(), textBox.bottom(), box.width() * 0.6, h * 0.12), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Basketball team records for coaches"));
  // The two lower lines sit in bands 0.12 of the height each, stacked under the title's box.
  p.drawText(QRectF(textBox.left(), textBox.bottom() + h * 0.12, box.width() * 0.6, h * 0.12),
             Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 4.15"));
  p.restore();
}

void setSilverBackground(QWidget* w) {
  // Without auto-fill the palette's window colour is not painted behind the widget.
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, kSilver);
  w->setPalette(pal);
}

void TitlePicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  drawTitlePicture(p, rect());
}

}  // namespace shell
