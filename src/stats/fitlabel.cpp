#include "stats/fitlabel.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace stats {

// The font and text a caption is drawn in, and that text laid out in the
// painter's font as drawText lays out one line.
struct FitLabel::Shown {
  QFont font;
  QString text;
  // The layout, made at the first paint and made again when the screen's
  // resolution or pixel ratio differs from the one it was made for.
  std::unique_ptr<QTextLayout> layout;
  int dpi = 0;
  qreal ratio = 0;
  qreal width = 0;   // of the laid out line
  qreal height = 0;  // of the laid out line
};

namespace {

// True when drawText shows `text` on one line as it stands: no line break,
// carriage return, tab or choice of variants that it would change first.
bool plainLine(const QString& text) {
  for (const QChar c : text)
    if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar(0x9c) || c == QChar::LineSeparator ||
        c == QChar::ParagraphSeparator)
      return false;
  return !text.isEmpty();
}

}  // namespace

void FitLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect room = contentsRect().adjusted(1, 0, -1, 0);
  fit(room.width());
  Shown& s = *fitted_.shown;
  p.setFont(s.font);
  p.setPen(palette().color(QPalette::WindowText));
  const int flags = static_cast<int>(alignment());
  if (!plainLine(s.text) || (flags & Qt::AlignJustify) || layoutDirection() != Qt::LeftToRight ||
      p.pen().style() == Qt::NoPen) {
    p.drawText(room, flags, s.text);
    return;
  }
  const int dpi = logicalDpiY();
  const qreal ratio = devicePixelRatioF();
  if (!s.layout || s.dpi != dpi || s.ratio != ratio) {
    // As drawText lays out a line that does not wrap: in the painter's font,
    // left to right, left aligned (it aligns the line itself), as wide as it
    // needs, placed on a whole pixel below the font's leading.
    auto layout = std::make_unique<QTextLayout>(s.text, p.font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const qreal leading = QFontMetricsF(p.font()).leading();
    qreal height = -leading;
    qreal width = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
      line.setLineWidth(0x01000000);
      height = std::ceil(height + leading);
      line.setPosition(QPointF(0., height));
      // Its height unrounded: ascent and descent (QTextLine::height() is rounded up).
      height += line.ascent() + line.descent();
      width = std::max(width, line.naturalTextWidth());
    }
    layout->endLayout();
    s.layout = std::move(layout);
    s.dpi = dpi;
    s.ratio = ratio;
    s.width = width;
    s.height = height;
  }
  const QRectF r(room);
  qreal yoff = 0;
  if (flags & Qt::AlignBottom)
    yoff = r.height() - s.height;
  else if (flags & Qt::AlignVCenter)
    yoff = (r.height() - s.height) / 2;
  qreal xoff = 0;
  if (flags & Qt::AlignRight)
    xoff = r.width() - s.width;
  else if (flags & Qt::AlignHCenter)
    xoff = (r.width() - s.width) / 2;
  // Text that does not fit the room is clipped to it.
  if (!r.contains(QRectF(r.x() + xoff, r.y() + yoff, s.width, s.height))) p.setClipRect(r, Qt::IntersectClip);
  for (int i = 0; i < s.layout->lineCount(); ++i) {
    const QTextLine line = s.layout->lineAt(i);
    const qreal advance = line.horizontalAdvance();
    xoff = 0;
    if (flags & Qt::AlignRight)
      xoff = r.width() - advance;
    else if (flags & Qt::AlignHCenter)
      xoff = (r.width() - advance) / 2;
    line.draw(&p, QPointF(r.x() + xoff, r.y() + yoff));
  }
}

void FitLabel::fit(int room) {
  const QString caption = text();
  if (fitted_.shown && room == fitted_.room && caption == fitted_.caption && font() == fitted_.base) return;
  // Every opening of the window fits the same captions (players, column
  // heads) into the same rooms: the fits are kept for the program's life,
  // for each of the few fonts the labels use.
  struct FontFits {
    QFont font;
    QHash<std::pair<int, QString>, std::shared_ptr<Shown>> byRoomAndCaption;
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
    auto s = std::make_shared<Shown>();
    QFont f = font();
    QString shown = caption;
    while (QFontMetrics(f).horizontalAdvance(shown) > room && f.pointSizeF() > 6.5) f.setPointSizeF(f.pointSizeF() - 0.25);
    const QFontMetrics fm(f);
    if (fm.horizontalAdvance(shown) > room) shown = fm.elidedText(shown, Qt::ElideRight, room);
    s->font = f;
    s->text = shown;
    if (known.size() > 4096) known.clear();
    it = known.insert(key, std::move(s));
  }
  // Setting the tool tip sends an event: it is set only when it changes.
  const QString tip = (*it)->text == caption ? QString() : caption;
  if (toolTip() != tip) setToolTip(tip);
  fitted_ = Fitted{caption, room, font(), *it};
}

}  // namespace stats
