#include "lineup/courtwidgets.h"

#include <algorithm>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QRandomGenerator>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPainterPath>

#include "platform/handlerwait.h"
#include "platform/look.h"

namespace lineup {

const QPixmap& windowBackground() {
  static const QPixmap tile = [] {
    QImage img(96, 96, QImage::Format_RGB32);
    QRandomGenerator gen(420);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) {
        const int v = 178 + static_cast<int>(gen.bounded(22));
        img.setPixel(x, y, qRgb(v, v, v + 2));
      }
    return QPixmap::fromImage(img);
  }();
  return tile;
}

void paintWindowBackground(QWidget* widget, const QPaintEvent* event) {
  // The tile is copied piece by piece, each within one rectangle of the
  // region to paint: Qt hands a tiled fill over many lines to its threads,
  // which on a whole window costs more processor time than it saves. The
  // pixels are those of the tiled fill.
  const QPixmap& tile = windowBackground();
  const int w = tile.width(), h = tile.height();
  QPainter p(widget);
  for (const QRect& r : event->region()) {
    const QRect area = r & widget->rect();
    if (area.isEmpty()) continue;
    p.setClipRect(area);
    for (int y = area.top() / h * h; y <= area.bottom(); y += h)
      for (int x = area.left() / w * w; x <= area.right(); x += w) p.drawPixmap(x, y, tile);
  }
}

QMimeData* playerMimeData(qint16 playerId, int row) {
  auto* data = new QMimeData;
  data->setData(kPlayerMimeType, QByteArray::number(playerId) + ' ' + QByteArray::number(row));
  return data;
}

bool readPlayerMimeData(const QMimeData* data, qint16* playerId, int* row) {
  if (!data || !data->hasFormat(kPlayerMimeType)) return false;
  const QList<QByteArray> parts = data->data(kPlayerMimeType).split(' ');
  if (parts.size() != 2) return false;
  bool okId = false, okRow = false;
  const int id = parts[0].toInt(&okId);
  const int r = parts[1].toInt(&okRow);
  if (!okId || !okRow || id < -32768 || id > 32767) return false;
  *playerId = static_cast<qint16>(id);
  *row = r;
  return true;
}

void runPlayerDrag(QWidget* source, QMimeData* data, const QString& shown) {
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  // The name follows the mouse.
  const QFont f = source->font();
  const QFontMetrics fm(f);
  QPixmap pix(fm.horizontalAdvance(shown) + 16, fm.height() + 8);
  pix.fill(Qt::transparent);
  {
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 255, 224, 230));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRoundedRect(QRectF(pix.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(pix.rect(), Qt::AlignCenter, shown);
  }
  drag->setPixmap(pix);
  drag->setHotSpot(QPoint(8, pix.height() / 2));
  const QCursor before = source->cursor();
  source->setCursor(Qt::ClosedHandCursor);
  {
    // The drag runs an event loop of its own: nothing closes the window under it.
    platform::HandlerWait wait;
    drag->exec(Qt::MoveAction, Qt::MoveAction);
  }
  source->setCursor(before);
}

void DragGesture::press(const QMouseEvent* event) {
  at_ = event->position().toPoint();
  armed_ = event->button() == Qt::LeftButton;
}

bool DragGesture::moved(const QMouseEvent* event) {
  if (!armed_ || !(event->buttons() & Qt::LeftButton)) return false;
  if ((event->position().toPoint() - at_).manhattanLength() < QApplication::startDragDistance()) return false;
  armed_ = false;
  return true;
}

// ---------------------------------------------------------------------------

namespace {
const QColor kSlotText = platform::designColour(0x00404040);
}

CourtSlot::CourtSlot(int slot, QWidget* parent) : QLabel(parent), slot_(slot) {
  setAlignment(Qt::AlignCenter);
  setWordWrap(true);
  // Room round the text for the plate a player's name sits on.
  setMargin(5);
  setAcceptDrops(true);
  startDrag = [this](QMimeData* data) { runPlayerDrag(this, data, text()); };
  // The Point Guard's caption is black, the others dark grey; greyed while
  // no game is chosen.
  platform::setTextColour(this, slot == 3 ? QColor(Qt::black) : kSlotText);
  QPalette pal = palette();
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x70, 0x60));
  setPalette(pal);
}

void CourtSlot::showCaption(const QString& text, bool player, qint16 playerId, int row) {
  player_ = player;
  playerId_ = playerId;
  row_ = player ? row : 0;
  setCursor(player ? Qt::OpenHandCursor : Qt::ArrowCursor);
  setFont(platform::designFont(QStringLiteral("MS Sans Serif"), player ? 8 : 12, player));
  setText(text);
  if (parentWidget()) {
    if (auto* court = dynamic_cast<CourtPicture*>(parentWidget())) placeIn(court->courtRect());
  }
  update();
}

void CourtSlot::setPlace(double fx, double fy, double fw, double fh) {
  fx_ = fx;
  fy_ = fy;
  fw_ = fw;
  fh_ = fh;
}

void CourtSlot::placeIn(const QRect& court) {
  const int side = court.width();
  const int w = static_cast<int>(fw_ * side);
  // Never smaller than its text needs: a long name wraps onto more lines.
  const int h = std::max(static_cast<int>(fh_ * side), heightForWidth(w));
  setGeometry(court.left() + static_cast<int>(fx_ * side), court.top() + static_cast<int>(fy_ * side), w, h);
}

void CourtSlot::setHighlight(bool on) {
  highlight_ = on;
  update();
}

void CourtSlot::dragEnterEvent(QDragEnterEvent* event) {
  qint16 id = 0;
  int row = 0;
  if (isEnabled() && readPlayerMimeData(event->mimeData(), &id, &row)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
    setHighlight(true);
  } else {
    event->ignore();
  }
}

void CourtSlot::dragMoveEvent(QDragMoveEvent* event) {
  if (highlight_) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void CourtSlot::dragLeaveEvent(QDragLeaveEvent*) { setHighlight(false); }

void CourtSlot::dropEvent(QDropEvent* event) {
  setHighlight(false);
  qint16 id = 0;
  int row = 0;
  if (!isEnabled() || !readPlayerMimeData(event->mimeData(), &id, &row)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  emit playerDropped(slot_, id, row);
}

void CourtSlot::mouseDoubleClickEvent(QMouseEvent* event) {
  if (isEnabled()) emit doubleClicked(slot_);
  event->accept();
}

void CourtSlot::mousePressEvent(QMouseEvent* event) {
  gesture_.press(event);
  event->accept();
}

void CourtSlot::mouseMoveEvent(QMouseEvent* event) {
  if (gesture_.moved(event) && player_ && isEnabled()) startDrag(playerMimeData(playerId_, row_));
}

void CourtSlot::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (player_) {
      // A player's name sits on a light plate so the court lines do not
      // cross it.
      const QRect textBox = fontMetrics().boundingRect(rect().adjusted(margin(), margin(), -margin(), -margin()),
                                                       Qt::AlignCenter | Qt::TextWordWrap, text());
      p.setPen(QPen(QColor(0x60, 0x40, 0x20, 140), 1));
      p.setBrush(QColor(255, 255, 255, 210));
      p.drawRoundedRect(QRectF(textBox.adjusted(-4, -2, 4, 2)), 5, 5);
    } else if (isEnabled()) {
      // An empty position shows where a player can be dropped.
      p.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(r, 6, 6);
    }
    if (highlight_) {
      p.setPen(QPen(QColor(0xC0, 0x30, 0x00), 2.5));
      p.setBrush(QColor(255, 240, 150, 120));
      p.drawRoundedRect(r, 6, 6);
    }
  }
  QLabel::paintEvent(event);
}

// ---------------------------------------------------------------------------

CourtPicture::CourtPicture(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRect CourtPicture::courtRect() const {
  const int side = std::max(0, std::min(width(), height()) - 2);
  return QRect((width() - side) / 2, 1, side, side);
}

void CourtPicture::resizeEvent(QResizeEvent*) {
  const QRect court = courtRect();
  for (CourtSlot* s : slots_) s->placeIn(court);
}

namespace {

// Draws the court into `c` (a square).
void drawCourt(QPainter& p, const QRectF& c) {
  const double s = c.width();
  auto at = [&](double fx, double fy) { return QPointF(c.left() + fx * s, c.top() + fy * s); };

  // The ground: a tan floor with faint boards.
  QLinearGradient floor(c.topLeft(), c.bottomRight());
  floor.setColorAt(0, QColor(0xDE, 0xB8, 0x87));
  floor.setColorAt(1, QColor(0xCD, 0xA0, 0x6A));
  p.fillRect(c, floor);
  p.setPen(QPen(QColor(0xB8, 0x8A, 0x55, 90), 1));
  for (double x = c.left() + s / 14; x < c.right(); x += s / 14) p.drawLine(QPointF(x, c.top()), QPointF(x, c.bottom()));

  QPen line(Qt::white, std::max(2.0, s / 120));
  p.setPen(line);
  p.setBrush(Qt::NoBrush);
  p.drawRect(c.adjusted(line.widthF() / 2, line.widthF() / 2, -line.widthF() / 2, -line.widthF() / 2));

  // The centre circle at the top edge (half of it on this half of the court).
  const double centre = 0.17 * s;
  p.drawArc(QRectF(at(0.5, 0) - QPointF(centre, centre), QSizeF(2 * centre, 2 * centre)), 180 * 16, 180 * 16);

  // The key, the free-throw circle, the backboard and the basket.
  const double keyW = 0.32 * s, keyH = 0.36 * s;
  const QRectF key(at(0.5, 1) - QPointF(keyW / 2, keyH), QSizeF(keyW, keyH));
  p.fillRect(key, QColor(0xB0, 0x50, 0x30, 70));
  p.drawRect(key);
  const double ft = keyW / 2;
  const QPointF ftCentre(key.center().x(), key.top());
  p.drawArc(QRectF(ftCentre - QPointF(ft, ft), QSizeF(2 * ft, 2 * ft)), 0, 180 * 16);
  QPen dashed = line;
  dashed.setStyle(Qt::DashLine);
  p.setPen(dashed);
  p.drawArc(QRectF(ftCentre - QPointF(ft, ft), QSizeF(2 * ft, 2 * ft)), 180 * 16, 180 * 16);
  p.setPen(line);
  const QPointF basket = at(0.5, 0.9);
  p.drawLine(at(0.43, 0.94), at(0.57, 0.94));
  QPen rim(QColor(0xE0, 0x60, 0x10), std::max(2.0, s / 110));
  p.setPen(rim);
  const double r = 0.028 * s;
  p.drawEllipse(basket, r, r);
  p.setPen(line);

  // The three-point line: straight from the baseline, then an arc round the
  // basket.
  const double arc = 0.42 * s;
  const double side = 0.07 * s;
  const double dx = basket.x() - (c.left() + side);
  const double rise = std::sqrt(std::max(0.0, arc * arc - dx * dx));
  const double alpha = std::atan2(rise, dx) * 180.0 / M_PI;  // angle of the right end
  QPainterPath three;
  three.moveTo(c.left() + side, c.bottom());
  three.lineTo(c.left() + side, basket.y() - rise);
  three.arcTo(QRectF(basket - QPointF(arc, arc), QSizeF(2 * arc, 2 * arc)), 180 - alpha, -(180 - 2 * alpha));
  three.lineTo(c.right() - side, c.bottom());
  p.drawPath(three);
}

// The court as painted on a window: the window's tiled background under the
// court picture's area, the court on it. Painting the court is dear (its long
// antialiased lines have Qt hand their filling to its threads), so the last
// one painted is kept for the program's life and copied while the size, the
// place on the background and the screen's pixel ratio stay the same: every
// pixel is what painting it afresh gives.
struct CourtCache {
  QSize size;
  QPoint phase;
  qreal ratio = 0;
  QPixmap picture;
};

}  // namespace

void CourtPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect c = courtRect();
  if (c.width() < 10) return;
  // The window paints its background tiled from its own corner.
  const QPixmap& tile = windowBackground();
  const auto wrap = [](int v, int n) { return (v % n + n) % n; };
  const QPoint phase(wrap(pos().x(), tile.width()), wrap(pos().y(), tile.height()));
  const qreal ratio = devicePixelRatioF();
  static CourtCache cache;
  if (cache.size != size() || cache.phase != phase || cache.ratio != ratio) {
    QPixmap picture(size() * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter q(&picture);
    q.drawTiledPixmap(QRect(QPoint(0, 0), size()), tile, phase);
    q.setRenderHint(QPainter::Antialiasing);
    drawCourt(q, c);
    q.end();
    cache = {size(), phase, ratio, picture};
  }
  p.drawPixmap(0, 0, cache.picture);
}

// ---------------------------------------------------------------------------

PlayerName::PlayerName(int row, QWidget* parent) : QLabel(parent), row_(row) {
  setCursor(Qt::OpenHandCursor);
  startDrag = [this](QMimeData* data) { runPlayerDrag(this, data, text().trimmed()); };
}

void PlayerName::mousePressEvent(QMouseEvent* event) {
  gesture_.press(event);
  event->accept();
  emit pressed(row_);
}

void PlayerName::mouseMoveEvent(QMouseEvent* event) {
  if (gesture_.moved(event)) startDrag(playerMimeData(playerId_, row_));
}

}  // namespace lineup
