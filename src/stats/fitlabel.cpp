#include "stats/fitlabel.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace stats {

void FitLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect room = contentsRect().adjusted(1, 0, -1, 0);
  fit(room.width());
  p.setFont(fitted_.shown.font);
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(room, static_cast<int>(alignment()), fitted_.shown.text);
}

void FitLabel::fit(int room) {
  const QString caption = text();
  if (room == fitted_.room && caption == fitted_.caption && font() == fitted_.base) return;
  // Every opening of the window fits the same captions (players, column
  // heads) into the same rooms: the fits are kept for the program's life,
  // for each of the few fonts the labels use.
  struct FontFits {
    QFont font;
    QHash<std::pair<int, QString>, Shown> byRoomAndCaption;
  };
  static std::vector<FontFits> fits;
  auto forFont = std::find_if(fits.begin(), fits.end(), [this](const FontFits& f) { return f.font == font(); });
  if (forFont == fits.end()) {
    if (fits.size() > 16) fits.clear();
    forFont = fits.insert(fits.end(), FontFits{font(), {}});
  }
  auto& known = forFont->byRoomAndCaption;
  const std::pair<int, QString> key(room, caption);
  auto it = known.constFind(key);
  if (it == known.constEnd()) {
    QFont f = font();
    QString shown = caption;
    while (QFontMetrics(f).horizontalAdvance(shown) > room && f.pointSizeF() > 6.5) f.setPointSizeF(f.pointSizeF() - 0.25);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(shown) > room) shown = fm.elidedText(shown, Qt::ElideRight, room);
    if (known.size() > 4096) known.clear();
    it = known.insert(key, Shown{f, shown});
  }
  // Setting the tool tip sends an event: it is set only when it changes.
  const QString tip = it->text == caption ? QString() : caption;
  if (toolTip() != tip) setToolTip(tip);
  fitted_ = Fitted{caption, room, font(), *it};
}

}  // namespace stats
