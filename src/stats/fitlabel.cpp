#include "stats/fitlabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace stats {

void FitLabel::paintEvent(QPaintEvent*) {
  const QRect room = contentsRect().adjusted(1, 0, -1, 0);
  const QString caption = text();
  QFont f = font();
  QString shown = caption;
  while (QFontMetrics(f).horizontalAdvance(shown) > room.width() && f.pointSizeF() > 6.5)
    f.setPointSizeF(f.pointSizeF() - 0.25);
  const QFontMetrics fm(f);
  if (fm.horizontalAdvance(shown) > room.width()) shown = fm.elidedText(shown, Qt::ElideRight, room.width());
  // Setting the tool tip sends an event: it is set only when it changes.
  const QString tip = shown == caption ? QString() : caption;
  if (toolTip() != tip) setToolTip(tip);
  QPainter p(this);
  p.setFont(f);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(room, static_cast<int>(alignment()), shown);
}

}  // namespace stats
