// The metafile writer: what each kind of drawing becomes, in units of the file.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "graphs/wmfreader.h"
#include "graphs/wmfwriter.h"

using namespace graphs;
using testing_support::readWmf;
using testing_support::WmfFile;
using testing_support::WmfRecord;

namespace {

// Paints through a WmfDevice of the given size, then parses the bytes back; parse problems become
// the failure message so a broken record names itself.
WmfFile paint(const std::function<void(QPainter&)>& draw, QSize size = QSize(200, 100)) {
  WmfDevice device(size);
  {
    QPainter painter(&device);
    draw(painter);
  }
  const WmfFile file = readWmf(device.metafile());
  EXPECT_TRUE(file.problems.isEmpty()) << file.problems.join("; ").toStdString();
  return file;
}

// Returns copies of the matching records in file order; an empty list makes value(0) a default
// record, so a missing record fails on its fields.
QList<WmfRecord> records(const WmfFile& file, quint16 function) {
  QList<WmfRecord> found;
  for (const WmfRecord& r : file.records) {
    if (r.function == function) found << r;
  }
  return found;
}

// The last pen created before record `index`: style, width, colour.
WmfRecord penBefore(const WmfFile& file, const WmfRecord& target) {
  WmfRecord pen;
  for (const WmfRecord& r : file.records) {
    // Stops at the target by identity or, because records() hands out copies, by equal function
    // and words.
    if (&r == &target || (r.function == target.function && r.words == target.words)) break;
    // If no pen precedes the target, the default-constructed record is returned.
    if (r.function == wmf::CreatePenIndirect) pen = r;
  }
  return pen;
}

quint32 colorOf(const WmfRecord& create, int firstWord) {
  // Joins two 16-bit words, low word first, into one 32-bit colour; missing words read as 0.
  return create.words.value(firstWord) | (quint32(create.words.value(firstWord + 1)) << 16);
}

}  // namespace

TEST(WmfWriter, HeadersOfAnEmptyPicture) {
  const WmfFile file = paint([](QPainter&) {});
  // 200 by 100 pixels at 15 units per pixel gives 3000 by 1500, and 1440 units per inch is 96
  // pixels per inch.
  EXPECT_EQ(file.bounds, QRect(QPoint(0, 0), QPoint(3000, 1500)));
  EXPECT_EQ(file.unitsPerInch, 1440);
  EXPECT_EQ(file.records.last().function, wmf::Eof);
  EXPECT_EQ(records(file, wmf::SetMapMode).value(0).word(0), 8);  // anisotropic
  // The extent is stored height first, then width.
  EXPECT_EQ(records(file, wmf::SetWindowExt).value(0).words, QList<quint16>({1500, 3000}));
}

TEST(WmfWriter, LargeDevicesUseFewerUnitsSoCoordinatesFit) {
  // At 15 units per pixel the 6600 pixel height would need 99000, beyond a 16-bit word; at 600 dpi
  // the writer uses 4 units per pixel, so 6600 becomes 26400 and the inch becomes 2400 units.
  WmfDevice device(QSize(5100, 6600), 600);
  { QPainter painter(&device); painter.drawLine(0, 0, 5100, 6600); }
  const WmfFile file = readWmf(device.metafile());
  EXPECT_TRUE(file.problems.isEmpty());
  EXPECT_EQ(device.unitsPerPixel(), 4);
  EXPECT_EQ(file.bounds, QRect(QPoint(0, 0), QPoint(20400, 26400)));
  EXPECT_EQ(file.unitsPerInch, 2400);
  EXPECT_EQ(records(file, wmf::LineTo).value(0).words, QList<quint16>({26400, 20400}));
}

TEST(WmfWriter, ShapesBecomeTheirRecords) {
  const WmfFile file = paint([](QPainter& p) {
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(10, 20, 30, 40));
    p.drawEllipse(QRectF(50, 10, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(5, 8)}));
    p.drawPolyline(QPolygonF({QPointF(0, 90), QPointF(10, 80), QPointF(20, 90)}));
    p.drawLine(QPointF(1, 2), QPointF(3, 4));
    QPainterPath twoParts;
    twoParts.addRect(100, 10, 10, 10);
    twoParts.addRect(120, 10, 10, 10);
    p.drawPath(twoParts);
  });
  const auto rect = records(file, wmf::Rectangle).value(0);
  // The rectangle 10,20 sized 30 by 40 spans 150..600 across and 300..900 down.
  EXPECT_EQ(rect.words, QList<quint16>({900, 600, 300, 150}));  // bottom, right, top, left
  EXPECT_EQ(records(file, wmf::Ellipse).value(0).words, QList<quint16>({450, 1050, 150, 750}));
  EXPECT_EQ(records(file, wmf::Polygon).value(0).word(0), 3);
  EXPECT_EQ(records(file, wmf::Polyline).value(0).word(0), 3);
  // Point words come y first: the point (1,2) becomes 15 and 30, written as 30, 15.
  EXPECT_EQ(records(file, wmf::MoveTo).value(0).words, QList<quint16>({30, 15}));
  EXPECT_EQ(records(file, wmf::LineTo).value(0).words, QList<quint16>({60, 45}));
  // The path's two separate squares become one record holding two polygons.
  EXPECT_EQ(records(file, wmf::PolyPolygon).value(0).word(0), 2);
  const auto pen = penBefore(file, rect);
  EXPECT_EQ(pen.word(0), 0);   // solid
  // The pen is 2 pixels × 15 units = 30.
  EXPECT_EQ(pen.word(1), 30);  // 2 pixels
  for (const WmfRecord& r : records(file, wmf::CreateBrushIndirect)) {
    // Only solid brushes (style 0) are checked; 40, 90, 180 become 0x28, 0x5A, 0xB4.
    if (r.word(0) == 0) EXPECT_EQ(colorOf(r, 1), 0x00B45A28u);  // 0x00BBGGRR
  }
}

TEST(WmfWriter, TransparentColoursAreBlendedOntoWhite) {
  const WmfFile file = paint([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 128));
    p.drawRect(QRectF(0, 0, 10, 10));
  });
  bool found = false;
  for (const WmfRecord& r : records(file, wmf::CreateBrushIndirect)) {
    if (r.word(0) == 0) {
      found = true;
      // Black at alpha 128 over white: 255 − 128 = 127 in each channel.
      EXPECT_EQ(colorOf(r, 1), 0x007F7F7Fu);
    }
  }
  EXPECT_TRUE(found);
}

TEST(WmfWriter, TextAtItsBaselineWithItsFontAndTurn) {
  const WmfFile file = paint([](QPainter& p) {
    QFont font("Arial");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    p.drawText(QPointF(10, 50), "Caf\u00e9  <b>");
    p.translate(100, 90);
    p.rotate(-90);
    p.drawText(QPointF(0, 0), "Jan05/24");
  });
  ASSERT_EQ(file.texts.size(), 2);
  const auto& flat = file.texts[0];
  EXPECT_EQ(flat.text, "Caf\u00e9  <b>");
  // (10, 50) × 15 gives (150, 750); the negative height −180 is the 12-pixel font at 15 units.
  EXPECT_EQ(flat.at, QPoint(150, 750));
  EXPECT_EQ(flat.height, -180);
  EXPECT_EQ(flat.weight, 700);
  EXPECT_EQ(flat.escapement, 0);
  EXPECT_EQ(flat.face, "Arial");
  EXPECT_EQ(flat.color, 0x000000C8u);
  const auto& turned = file.texts[1];
  // The translate to (100, 90) places the origin at (1500, 1350); escapement is in tenths of a
  // degree.
  EXPECT_EQ(turned.at, QPoint(1500, 1350));
  EXPECT_EQ(turned.escapement, 900);  // reads upwards
  EXPECT_EQ(records(file, wmf::SetTextAlign).value(0).word(0), 24);  // baseline
}

TEST(WmfWriter, ClippedShapesAreCutToTheClip) {
  const WmfFile file = paint([](QPainter& p) {
    p.setClipRect(QRectF(10, 10, 50, 50));
    p.setPen(Qt::black);
    p.drawLine(QPointF(0, 30), QPointF(100, 30));
    p.setBrush(Qt::red);
    p.drawRect(QRectF(40, 40, 50, 50));
    p.drawText(QPointF(80, 80), "outside");
  });
  // The line at y 30 is cut to the clip's x range 10..60, so it runs from 150 to 900 at height
  // 450.
  EXPECT_EQ(records(file, wmf::MoveTo).value(0).words, QList<quint16>({450, 150}));
  EXPECT_EQ(records(file, wmf::LineTo).value(0).words, QList<quint16>({450, 900}));
  const auto polygon = records(file, wmf::Polygon).value(0);
  // The rectangle 40..90 cut to 40..60 leaves every corner at or below 60 × 15 = 900.
  ASSERT_GE(polygon.word(0), 4);
  for (int i = 0; i < polygon.word(0); ++i) {
    EXPECT_LE(polygon.word(1 + 2 * i), 900);
    EXPECT_LE(polygon.word(2 + 2 * i), 900);
  }
  EXPECT_TRUE(file.texts.isEmpty());
}

TEST(WmfWriter, ImagesBecomeADib) {
  QImage image(4, 2, QImage::Format_RGB32);
  image.fill(QColor(1, 2, 3));
  const WmfFile file = paint([&](QPainter& p) { p.drawImage(QRectF(10, 10, 40, 20), image); });
  const auto dib = records(file, wmf::StretchDib).value(0);
  ASSERT_EQ(dib.function, wmf::StretchDib);
  EXPECT_EQ(dib.word(3), 2);                             // source height
  EXPECT_EQ(dib.word(4), 4);                             // source width
  // Destination is height 300, width 600, then y and x of 150 for the point (10, 10).
  EXPECT_EQ(dib.words.mid(7, 4), QList<quint16>({300, 600, 150, 150}));
  // Skipping 22 parameter bytes and the 40-byte bitmap header leaves the pixel rows; 4 pixels × 3
  // bytes is already a multiple of 4, so rows carry no padding.
  const QByteArray bits = dib.bytes.mid(22 + 40);
  EXPECT_EQ(bits.size(), 2 * 12);                        // rows of 4 x 3 bytes
  EXPECT_EQ(bits.left(3), QByteArray("\x03\x02\x01", 3));  // blue, green, red
}

TEST(WmfWriter, ObjectsAreReplacedNotPiledUp) {
  const WmfFile file = paint([](QPainter& p) {
    for (int i = 0; i < 50; ++i) {
      p.setPen(QColor(i, 0, 0));
      p.setBrush(QColor(0, i, 0));
      p.drawRect(i, 0, 2, 2);
    }
  });
  // Fifty distinct pens are created, yet at most four objects are alive at once, so each is
  // deleted when replaced.
  EXPECT_GE(file.count(wmf::CreatePenIndirect), 50);
  EXPECT_LE(file.maxObjectsAlive, 4);
  EXPECT_GE(file.objects, file.maxObjectsAlive);
}
