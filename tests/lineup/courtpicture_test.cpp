// The court picture keeps the last court it painted and copies it; these tests
// check that what it shows is what a fresh paint would show, wherever it
// stands on the window's tiled background and whatever its size.
#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "lineup/courtwidgets.h"

namespace {

// A window painting the lineup windows' background, as they do.
class TiledWindow : public QWidget {
 protected:
  void paintEvent(QPaintEvent* event) override { lineup::paintWindowBackground(this, event); }
};

// The window with the court at `place` and `size`, rendered whole.
QImage windowWithCourt(QPoint place, QSize size) {
  TiledWindow window;
  window.resize(700, 560);
  auto* court = new lineup::CourtPicture(&window);
  court->setGeometry(QRect(place, size));
  QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
  window.render(&image);
  return image;
}

// The background tile at a window pixel, tiled from the window's corner.
QRgb tileAt(int x, int y) {
  const QImage tile = lineup::windowBackground().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return tile.pixel(x % tile.width(), y % tile.height());
}

}  // namespace

TEST(CourtPicture, ShowsTheWindowsTiledBackgroundBesideTheCourtWhereverItStands) {
  // Places off the tile's grid, left and right of the court square.
  for (const QPoint place : {QPoint(0, 0), QPoint(37, 53), QPoint(101, 7)}) {
    SCOPED_TRACE(QStringLiteral("court at %1,%2").arg(place.x()).arg(place.y()).toStdString());
    const QImage image = windowWithCourt(place, QSize(500, 300));
    // The court square is 298 wide in the middle of 500: the first and last
    // 90 columns are background.
    for (const int x : {place.x() + 2, place.x() + 60, place.x() + 440, place.x() + 497})
      for (const int y : {place.y() + 3, place.y() + 150, place.y() + 296}) EXPECT_EQ(image.pixel(x, y), tileAt(x, y));
  }
}

TEST(CourtPicture, PaintsTheSameCourtAfterAnotherSizeOrPlaceWasPainted) {
  const QImage first = windowWithCourt(QPoint(20, 30), QSize(420, 400));
  windowWithCourt(QPoint(25, 30), QSize(420, 400));
  windowWithCourt(QPoint(20, 30), QSize(300, 300));
  EXPECT_EQ(windowWithCourt(QPoint(20, 30), QSize(420, 400)), first);
  // The court itself (not only its background) moves with the picture: the
  // square of 398 starts 11 in and 1 down.
  const QImage moved = windowWithCourt(QPoint(21, 30), QSize(420, 400));
  EXPECT_EQ(moved.copy(QRect(QPoint(21 + 12, 30 + 2), QSize(396, 396))),
            first.copy(QRect(QPoint(20 + 12, 30 + 2), QSize(396, 396))));
}

TEST(WindowBackground, APartialPaintShowsTheTilesOfTheWholePaint) {
  TiledWindow window;
  window.resize(333, 222);
  QImage whole(window.size(), QImage::Format_ARGB32_Premultiplied);
  window.render(&whole);
  // A region of two rectangles, off the tile's grid.
  const QRegion part = QRegion(QRect(5, 7, 150, 100)) + QRegion(QRect(200, 120, 111, 90));
  QImage partial(window.size(), QImage::Format_ARGB32_Premultiplied);
  partial.fill(Qt::black);
  // Drawn where it stands in the window.
  window.render(&partial, part.boundingRect().topLeft(), part);
  for (int y = 0; y < whole.height(); ++y)
    for (int x = 0; x < whole.width(); ++x)
      ASSERT_EQ(partial.pixel(x, y), part.contains(QPoint(x, y)) ? whole.pixel(x, y) : qRgb(0, 0, 0))
          << x << "," << y;
}
