/*
 * Turns QPainter calls into the records of a placeable WMF. The engine's draw methods map geometry
 * through the current transform into device pixels, cut it to the clip rectangle, scale it to
 * 16-bit logical units (pixels times units per pixel) and append records to one buffer. Pen,
 * brush, font, text colour and fill mode are written only when a shape or text needs them and they
 * differ from what was last written. begin() must run first and end() last: only end() knows the
 * total size, the object count and the largest record, which assemble() puts in the two headers
 * placed before the records. WmfDevice picks the units per pixel as 0x7FFF divided by the longer
 * side, kept between 1 and 15, so an 800-pixel side gets 15 and a 5000-pixel side gets 6.
 */
#include "graphs/wmfwriter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QTextItem>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/codepage.h"

namespace graphs {

namespace {

// GDI values written into the records.
constexpr quint16 kMapAnisotropic = 8;
constexpr quint16 kTransparent = 1;
constexpr quint16 kAlternate = 1;
constexpr quint16 kWinding = 2;
constexpr quint16 kTextBaseline = 24;  // TA_BASELINE | TA_LEFT | TA_NOUPDATECP
constexpr quint16 kPenSolid = 0, kPenDash = 1, kPenDot = 2, kPenDashDot = 3, kPenDashDotDot = 4,
                  kPenNull = 5;
constexpr quint16 kBrushSolid = 0, kBrushNull = 1;
constexpr quint32 kSrcCopy = 0x00CC0020;
constexpr int kFaceNameBytes = 32;

// A colour as GDI stores it (0x00BBGGRR), blended onto white when it is
// partly transparent, since a metafile has no transparency.
quint32 colorRef(const QColor& color, qreal opacity) {
  const QColor c = color.toRgb();
  // The painter's opacity multiplies the colour's own alpha, and the clamp keeps the product
  // within 0..1.
  const qreal a = std::clamp(c.alphaF() * opacity, 0.0, 1.0);
  auto blend = [a](int v) { return quint32(std::lround(v * a + 255 * (1 - a))); };
  return blend(c.red()) | (blend(c.green()) << 8) | (blend(c.blue()) << 16);
}

// The colour a brush fills with: its own, or the middle of a gradient.
QColor brushColor(const QBrush& brush) {
  // Only the first and last stops are averaged, so inner stops have no effect; a gradient with no
  // stops falls through to brush.color().
  if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty()) {
    const QGradientStops stops = g->stops();
    const QColor a = stops.first().second.toRgb();
    const QColor b = stops.last().second.toRgb();
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2,
                  (a.alpha() + b.alpha()) / 2);
  }
  return brush.color();
}

// The GDI objects a pen, brush and font become; equal ones are not created
// again.
struct PenObject {
  // The default values stand for the null pen, so a default PenObject compares equal to a pen that
  // draws nothing.
  quint16 style = kPenNull;
  qint16 width = 0;
  quint32 color = 0;
  bool operator==(const PenObject&) const = default;
};
struct BrushObject {
  quint16 style = kBrushNull;
  quint32 color = 0;
  bool operator==(const BrushObject&) const = default;
};
struct FontObject {
  qint16 height = 0;
  qint16 escapement = 0;
  qint16 weight = 400;
  bool italic = false, underline = false, strikeOut = false;
  QByteArray face;
  bool operator==(const FontObject&) const = default;
};

// Cuts the polyline `line` to the rectangle `clip` (Liang-Barsky per
// segment); the pieces inside, each at least two points long.
QList<QPolygonF> clipPolyline(const QPolygonF& line, const QRectF& clip) {
  QList<QPolygonF> pieces;
  QPolygonF current;
  auto flush = [&] {
    // A piece of one point draws nothing, so it is dropped instead of stored.
    if (current.size() >= 2) pieces << current;
    current.clear();
  };
  for (int i = 0; i + 1 < line.size(); ++i) {
    const QPointF a = line[i], b = line[i + 1];
    const qreal dx = b.x() - a.x(), dy = b.y() - a.y();
    qreal t0 = 0, t1 = 1;
    bool inside = true;
    // Per edge k, p is the direction of the segment towards that edge and q is the distance of a
    // from it; t = q / p is where the segment crosses that edge.
    const qreal p[4] = {-dx, dx, -dy, dy};
    const qreal q[4] = {a.x() - clip.left(), clip.right() - a.x(), a.y() - clip.top(),
                        clip.bottom() - a.y()};
    for (int k = 0; k < 4 && inside; ++k) {
      // A segment parallel to an edge is either wholly outside it (q < 0) or never limited by it.
      if (p[k] == 0) {
        if (q[k] < 0) inside = false;
      } else {
        const qreal t = q[k] / p[k];
        // Entering crossings raise t0 and leaving crossings lower t1. Example: (0,0) to (10,0)
        // against a 5x5 box at the origin gives t0 = 0 and t1 = 0.5, so the piece is (0,0) to
        // (5,0).
        if (p[k] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) inside = false;
      }
    }
    if (!inside) {
      flush();
      continue;
    }
    const QPointF from = a + QPointF(dx, dy) * t0;
    const QPointF to = a + QPointF(dx, dy) * t1;
    // A new piece starts when none is open or the segment enters the box part way. Otherwise the
    // segment goes on from the point that closed the previous segment, so only its end is added.
    if (current.isEmpty() || t0 > 0) {
      flush();
      current << from;
    }
    current << to;
    // A segment that leaves the box part way ends the piece, so the next entry starts a new one.
    if (t1 < 1) flush();
  }
  flush();
  return pieces;
}

}  // namespace

// --- the engine ---------------------------------------------------------------------

class WmfPaintEngine : public QPaintEngine {
 public:
  // Claiming every feature keeps QPainter from emulating any of them, so each call comes straight
  // to this engine.
  WmfPaintEngine(const QSize& size, int units, int dpi)
      : QPaintEngine(AllFeatures), size_(size), units_(units), dpi_(dpi) {}

  QByteArray metafile() const { return file_; }

  // Every piece of state is reset, so painting the same device again produces a new file and does
  // not add to the old one.
  bool begin(QPaintDevice*) override {
    records_.clear();
    file_.clear();
    slots_.clear();
    maxRecordWords_ = 0;
    pen_.reset();
    brush_.reset();
    font_.reset();
    penSlot_ = brushSlot_ = fontSlot_ = -1;
    textColor_.reset();
    fillMode_.reset();
    clip_.reset();
    record(wmf::SetMapMode, {kMapAnisotropic});
    record(wmf::SetWindowOrg, {0, 0});
    // WMF records store their parameters in reverse order, so y or height comes before x or width.
    // For 800x500 at 15 units the extent is 7500 high by 12000 wide.
    record(wmf::SetWindowExt, {quint16(size_.height() * units_), quint16(size_.width() * units_)});
    record(wmf::SetBkMode, {kTransparent});
    record(wmf::SetTextAlign, {kTextBaseline});
    setActive(true);
    return true;
  }

  // Objects still selected are deleted before Eof. assemble() then runs last because the headers
  // need the final record size and the object count.
  bool end() override {
    // Delete what is still selected, then close the file.
    for (int slot : {penSlot_, brushSlot_, fontSlot_}) {
      if (slot >= 0) record(wmf::DeleteObject, {quint16(slot)});
    }
    record(wmf::Eof, {});
    assemble();
    setActive(false);
    return true;
  }

  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyPen) painterPen_ = state.pen();
    if (flags & DirtyBrush) painterBrush_ = state.brush();
    if (flags & DirtyFont) painterFont_ = state.font();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyOpacity) opacity_ = state.opacity();
    // The clip is kept as the bounding box of the painter's clip, mapped to device pixels. It is
    // recomputed when the transform changes because clipBoundingRect() is in logical coordinates.
    if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled | DirtyTransform)) {
      clip_.reset();
      if (QPainter* p = painter(); p && p->hasClipping()) {
        clip_ = p->combinedTransform().mapRect(p->clipBoundingRect());
      }
    }
  }

  void drawPath(const QPainterPath& path) override {
    // The subpaths come out as polygons already in device pixels, with curves flattened.
    const QList<QPolygonF> polygons = path.toSubpathPolygons(transform_);
    if (painterBrush_.style() != Qt::NoBrush) {
      // With a brush, the subpaths are filled. selectShapeObjects also selects the pen, so the
      // polygon records draw the outline too.
      fillPolygons(polygons, path.fillRule());
    } else {
      for (const QPolygonF& line : polygons) strokePolyline(line);
    }
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    const QPolygonF polygon = transform_.map(QPolygonF(QList<QPointF>(points, points + count)));
    if (mode == PolylineMode) {
      strokePolyline(polygon);
    } else {
      // Both OddEvenMode and ConvexMode map to the alternate fill.
      fillPolygons({polygon}, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      strokePolyline(transform_.map(QPolygonF({lines[i].p1(), lines[i].p2()})));
    }
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      QPainterPath path;
      // The path is only used when drawBox cannot write a RECTANGLE record.
      path.addRect(rects[i].normalized());
      drawBox(rects[i], wmf::Rectangle, path);
    }
  }

  void drawEllipse(const QRectF& r) override {
    QPainterPath path;
    path.addEllipse(r);
    drawBox(r, wmf::Ellipse, path);
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QString text = item.text();
    if (text.isEmpty()) return;
    const QPointF at = transform_.map(p);
    // Text whose anchor lies outside the clip, with one pixel of slack, is dropped whole rather
    // than cut.
    if (clip_ && !clip_->adjusted(-1, -1, 1, 1).contains(at)) return;
    selectFont(item.font());
    const quint32 color = colorRef(painterPen_.color(), opacity_);
    // The text colour is taken from the pen and recorded only when it changes from the last one
    // written.
    if (textColor_ != color) {
      textColor_ = color;
      record(wmf::SetTextColor, {quint16(color & 0xFFFF), quint16(color >> 16)});
    }
    QByteArray bytes = data::toCp1252(text);
    // The length word holds the unpadded byte count, so the padding byte added next is never
    // drawn.
    const quint16 length = quint16(std::min<qsizetype>(bytes.size(), 0x7FFF));
    bytes.truncate(length);
    if (bytes.size() % 2) bytes.append('\0');
    QList<quint16> words{length};
    for (int i = 0; i < bytes.size(); i += 2) {
      // Two bytes go into each word, low byte first. For "Hi" the words are length 2, then 'H' |
      // 'i' << 8.
      words << quint16(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8));
    }
    const QPoint pos = toUnits(at);
    // The position comes after the string, y before x.
    words << quint16(pos.y()) << quint16(pos.x());
    record(wmf::TextOut, words);
  }

  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags) override {
    // The source rectangle is cut out and converted to RGB888, which drops any alpha.
    const QImage rgb = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull()) return;
    const QRectF target = transform_.mapRect(r.normalized());
    const qint16 left = toUnit(target.left()), top = toUnit(target.top());
    const qint16 width = qint16(toUnit(target.right()) - left), height = qint16(toUnit(target.bottom()) - top);
    // A bottom-up 24-bit DIB with rows padded to four bytes.
    const int stride = (rgb.width() * 3 + 3) & ~3;
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(rgb.width(), dib.data() + 4);
    // A positive height marks the DIB as bottom-up, which is why the loop below writes the last
    // scanline first.
    qToLittleEndian<qint32>(rgb.height(), dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(24, dib.data() + 14);
    // The header layout is size 40, width, height, one plane, 24 bits, and the image byte count at
    // offset 20. Compression and the fields after it stay zero.
    qToLittleEndian<quint32>(quint32(stride * rgb.height()), dib.data() + 20);
    for (int y = rgb.height() - 1; y >= 0; --y) {
      QByteArray row(stride, '\0');
      const uchar* line = rgb.constScanLine(y);
      for (int x = 0; x < rgb.width(); ++x) {  // DIB pixels are blue, green, red
        row[3 * x] = char(line[3 * x + 2]);
        row[3 * x + 1] = char(line[3 * x + 1]);
        row[3 * x + 2] = char(line[3 * x]);
      }
      dib += row;
    }
    // The parameters are in reverse order: raster operation, colour usage, source height and
    // width, source y and x (0), then destination height, width, y and x in units.
    QList<quint16> words{quint16(kSrcCopy & 0xFFFF), quint16(kSrcCopy >> 16),
                         0 /* DIB_RGB_COLORS */,
                         quint16(rgb.height()), quint16(rgb.width()), 0, 0,
                         quint16(height), quint16(width), quint16(top), quint16(left)};
    record(wmf::StretchDib, words, dib);
  }

 private:
  // --- records ----------------------------------------------------------------
  void record(quint16 function, const QList<quint16>& words, const QByteArray& tail = {}) {
    // The size is counted in words: 3 for the 4-byte size and the 2-byte function, plus the
    // parameters and the tail rounded up. For example, MoveTo with two words has size 5.
    const quint32 size = quint32(3 + words.size() + (tail.size() + 1) / 2);
    char head[6];
    qToLittleEndian<quint32>(size, head);
    qToLittleEndian<quint16>(function, head + 4);
    records_.append(head, 6);
    for (quint16 w : words) {
      char b[2];
      qToLittleEndian<quint16>(w, b);
      records_.append(b, 2);
    }
    records_ += tail;
    if (tail.size() % 2) records_.append('\0');
    // The largest record seen so far goes into the metafile header.
    maxRecordWords_ = std::max(maxRecordWords_, size);
  }

  void assemble() {
    // Placeable header: key at offset 0, handle 0, bounding box at offsets 6 to 12, units per inch
    // at 14, reserved zeros, then a checksum that XORs the first ten words. At 15 units and 96 dpi
    // the units per inch are 1440.
    const int right = size_.width() * units_, bottom = size_.height() * units_;
    QByteArray placeable(22, '\0');
    char* d = placeable.data();
    qToLittleEndian<quint32>(wmf::kPlaceableKey, d);
    qToLittleEndian<qint16>(0, d + 6);
    qToLittleEndian<qint16>(0, d + 8);
    qToLittleEndian<qint16>(qint16(right), d + 10);
    qToLittleEndian<qint16>(qint16(bottom), d + 12);
    qToLittleEndian<quint16>(quint16(std::min(units_ * dpi_, 0xFFFF)), d + 14);  // units per inch
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i) checksum ^= qFromLittleEndian<quint16>(d + 2 * i);
    qToLittleEndian<quint16>(checksum, d + 20);

    QByteArray header(18, '\0');
    char* h = header.data();
    qToLittleEndian<quint16>(1, h);       // in memory
    qToLittleEndian<quint16>(9, h + 2);   // header size in words
    qToLittleEndian<quint16>(0x0300, h + 4);
    // The file size in words counts the metafile header and the records, but not the 22-byte
    // placeable header in front of them.
    qToLittleEndian<quint32>(quint32((header.size() + records_.size()) / 2), h + 6);
    // slots_ never shrinks, so its size is the largest number of objects alive at once, which is
    // the object table size a reader must allocate.
    qToLittleEndian<quint16>(quint16(slots_.size()), h + 10);
    qToLittleEndian<quint32>(maxRecordWords_, h + 12);
    file_ = placeable + header + records_;
  }

  // --- objects ------------------------------------------------------------------
  // Creates an object in the lowest free slot of the object table, selects it
  // and deletes the one it replaces.
  void replaceObject(int& slot, quint16 createFunction, const QList<quint16>& words,
                     const QByteArray& tail = {}) {
    // The create record comes first. Readers put the new object in the lowest empty table entry,
    // which is why the same free slot is looked up here.
    record(createFunction, words, tail);
    const auto free = std::find(slots_.begin(), slots_.end(), false);
    const int created = int(free - slots_.begin());
    if (free == slots_.end()) slots_.push_back(true);
    else *free = true;
    record(wmf::SelectObject, {quint16(created)});
    // The old object is deleted only after the new one is selected, so a selected object is never
    // deleted. Its slot is freed after the new slot is chosen, so the two never share a slot.
    // Example: with the pen in 0 and the brush in 1, a new pen goes to 2, slot 0 is freed and the
    // next object takes 0.
    if (slot >= 0) {
      record(wmf::DeleteObject, {quint16(slot)});
      slots_[slot] = false;
    }
    slot = created;
  }

  void selectPen(const PenObject& pen) {
    // An unchanged pen writes nothing.
    if (pen_ == pen) return;
    pen_ = pen;
    // The parameters are style, width, a zero y width, then the colour as low and high words.
    replaceObject(penSlot_, wmf::CreatePenIndirect,
                  {pen.style, quint16(pen.width), 0, quint16(pen.color & 0xFFFF), quint16(pen.color >> 16)});
  }

  void selectBrush(const BrushObject& brush) {
    if (brush_ == brush) return;
    brush_ = brush;
    replaceObject(brushSlot_, wmf::CreateBrushIndirect,
                  {brush.style, quint16(brush.color & 0xFFFF), quint16(brush.color >> 16), 0});
  }

  void selectFont(const QFont& qfont) {
    FontObject font;
    const QLineF baseline = transform_.map(QLineF(0, 0, 1, 0));
    const QLineF up = transform_.map(QLineF(0, 0, 0, 1));
    // A size in points becomes pixels at the device dpi. For example, 9 pt at 96 dpi is 12 px, and
    // 12 px at 15 units with no scaling gives a height of -180.
    const qreal pixels = qfont.pixelSize() > 0 ? qfont.pixelSize() : qfont.pointSizeF() * dpi_ / 72;
    // A negative height asks GDI for that character height rather than the cell height. The scale
    // factor is the length of the transformed vertical unit vector, and the result is at least one
    // unit.
    font.height = qint16(-std::max(1L, std::lround(pixels * up.length() * units_)));
    // GDI turns text counter-clockwise by the escapement, in tenths of a degree.
    long tenths = std::lround(baseline.angle() * 10) % 3600;
    font.escapement = qint16(tenths);
    font.weight = qint16(std::clamp(int(qfont.weight()), 100, 900));
    font.italic = qfont.italic();
    font.underline = qfont.underline();
    font.strikeOut = qfont.strikeOut();
    // The face keeps at most 31 bytes and is zero-padded to 32 below, so it always ends in a NUL.
    font.face = data::toCp1252(qfont.family()).left(kFaceNameBytes - 1);
    if (font_ == font) return;
    font_ = font;
    // The parameters are height, width 0, escapement and orientation both set to the escapement,
    // weight, italic in the low byte and underline in the high byte, then strike-out with
    // character set 0.
    QList<quint16> words{quint16(font.height), 0, quint16(font.escapement), quint16(font.escapement),
                         quint16(font.weight),
                         quint16(quint16(font.italic) | (quint16(font.underline) << 8)),
                         quint16(font.strikeOut),  // strike-out, ANSI character set
                         0,                        // output and clip precision
                         0};                       // quality, pitch and family
    QByteArray face = font.face;
    face.resize(kFaceNameBytes, '\0');
    replaceObject(fontSlot_, wmf::CreateFontIndirect, words, face);
  }

  // Selects the painter's pen, and its brush or none.
  void selectShapeObjects(bool filled) {
    PenObject pen;
    // A NoPen painter leaves the default PenObject, which selects a null pen. Any style not
    // listed, including solid and custom dashes, becomes solid.
    if (painterPen_.style() != Qt::NoPen) {
      switch (painterPen_.style()) {
        case Qt::DashLine: pen.style = kPenDash; break;
        case Qt::DotLine: pen.style = kPenDot; break;
        case Qt::DashDotLine: pen.style = kPenDashDot; break;
        case Qt::DashDotDotLine: pen.style = kPenDashDotDot; break;
        default: pen.style = kPenSolid; break;
      }
      // Cosmetic pens ignore the transform. Other pens scale by the square root of the
      // determinant, so a 2-pixel pen under a 2x scale becomes 4 px, which is 60 units at 15 units
      // per pixel.
      const qreal scale = painterPen_.isCosmetic() ? 1 : std::sqrt(std::abs(transform_.determinant()));
      const qreal width = std::max<qreal>(painterPen_.widthF(), painterPen_.isCosmetic() ? 1 : 0) * scale;
      pen.width = qint16(std::clamp<long>(std::lround(width * units_), 1, 0x7FFF));
      pen.color = colorRef(painterPen_.color(), opacity_);
    }
    selectPen(pen);
    BrushObject brush;
    // A null brush is selected for strokes and NoBrush, so records that fill leave the area empty.
    if (filled && painterBrush_.style() != Qt::NoBrush) {
      brush.style = kBrushSolid;
      brush.color = colorRef(brushColor(painterBrush_), opacity_);
    }
    selectBrush(brush);
  }

  // --- shapes -----------------------------------------------------------------
  // A rectangle or ellipse as its own record where the transform keeps it
  // upright and the clip leaves it whole; else as the path `shape`.
  void drawBox(const QRectF& r, quint16 function, const QPainterPath& shape) {
    const QRectF onDevice = transform_.mapRect(r.normalized());
    // A rotated or sheared box, or one the clip cuts, goes through drawPath, which flattens and
    // clips it.
    if (!axisParallel() || (clip_ && !clip_->contains(onDevice))) {
      drawPath(shape);
      return;
    }
    const QRect box = toUnits(onDevice);
    selectShapeObjects(true);
    // The corners are written in reverse order: bottom, right, top, left.
    record(function, {quint16(box.bottom()), quint16(box.right()), quint16(box.top()), quint16(box.left())});
  }

  void strokePolyline(const QPolygonF& line) {
    // Lines of fewer than two points draw nothing.
    if (painterPen_.style() == Qt::NoPen || line.size() < 2) return;
    const QList<QPolygonF> pieces = clip_ ? clipPolyline(line, *clip_) : QList<QPolygonF>{line};
    for (const QPolygonF& piece : pieces) {
      // This call costs nothing after the first piece because unchanged objects are not written
      // again.
      selectShapeObjects(false);
      if (piece.size() == 2) {
        // A single segment as MOVETO and LINETO: some readers (libwmf)
        // skip a POLYLINE of fewer than three points.
        const QPoint from = toUnits(piece[0]), to = toUnits(piece[1]);
        record(wmf::MoveTo, {quint16(from.y()), quint16(from.x())});
        record(wmf::LineTo, {quint16(to.y()), quint16(to.x())});
      } else {
        record(wmf::Polyline, pointWords(piece, true));
      }
    }
  }

  void fillPolygons(QList<QPolygonF> polygons, Qt::FillRule rule) {
    if (clip_) {
      const QPolygonF box(*clip_);
      // Each polygon is intersected with the clip box.
      for (QPolygonF& polygon : polygons) polygon = polygon.intersected(box);
    }
    // Polygons cut below three points, or emptied by the clip, are dropped; if none remain,
    // nothing is written, not even the fill mode.
    polygons.removeIf([](const QPolygonF& p) { return p.size() < 3; });
    if (polygons.isEmpty()) return;
    const quint16 mode = rule == Qt::WindingFill ? kWinding : kAlternate;
    // The fill mode is recorded only when it differs from the last one written.
    if (fillMode_ != mode) {
      fillMode_ = mode;
      record(wmf::SetPolyFillMode, {mode});
    }
    selectShapeObjects(true);
    if (polygons.size() == 1) {
      record(wmf::Polygon, pointWords(polygons.first(), true));
      return;
    }
    // The PolyPolygon layout is the polygon count, then each polygon's point count, then all
    // points without counts.
    QList<quint16> words{quint16(polygons.size())};
    for (const QPolygonF& p : polygons) words << quint16(std::min<qsizetype>(p.size(), 0x7FFF));
    for (const QPolygonF& p : polygons) words += pointWords(p, false);
    record(wmf::PolyPolygon, words);
  }

  // The points as x, y pairs in units, led by their count when asked.
  QList<quint16> pointWords(const QPolygonF& polygon, bool withCount) const {
    // Points beyond 0x7FFF are left out, matching the count written for the polygon.
    const int count = int(std::min<qsizetype>(polygon.size(), 0x7FFF));
    QList<quint16> words;
    words.reserve(1 + 2 * count);
    if (withCount) words << quint16(count);
    for (int i = 0; i < count; ++i) {
      const QPoint p = toUnits(polygon[i]);
      words << quint16(p.x()) << quint16(p.y());
    }
    return words;
  }

  // Only the identity, translation and scaling transforms keep boxes upright.
  bool axisParallel() const { return transform_.type() <= QTransform::TxScale; }

  qint16 toUnit(qreal v) const {
    // Example: 100.4 px at 15 units is 1506. Values beyond 16 bits are clamped to plus or minus
    // 0x7FFF.
    return qint16(std::clamp<long>(std::lround(v * units_), -0x7FFF, 0x7FFF));
  }
  QPoint toUnits(const QPointF& p) const { return QPoint(toUnit(p.x()), toUnit(p.y())); }
  QRect toUnits(const QRectF& r) const {
    return QRect(QPoint(toUnit(r.left()), toUnit(r.top())), QPoint(toUnit(r.right()), toUnit(r.bottom())));
  }

  QSize size_;
  int units_;
  int dpi_;
  QByteArray records_;
  QByteArray file_;
  quint32 maxRecordWords_ = 0;
  std::vector<bool> slots_;  // object table: true while a slot holds an object

  QPen painterPen_;
  QBrush painterBrush_;
  QFont painterFont_;
  QTransform transform_;
  qreal opacity_ = 1;
  std::optional<QRectF> clip_;  // device pixels

  // An empty cache means nothing has been written yet, so the first use always records, and
  // begin() empties them for each new file.
  std::optional<PenObject> pen_;
  std::optional<BrushObject> brush_;
  std::optional<FontObject> font_;
  // A slot of -1 means no object of that kind is selected, so there is nothing to delete.
  int penSlot_ = -1, brushSlot_ = -1, fontSlot_ = -1;
  std::optional<quint32> textColor_;
  std::optional<quint16> fillMode_;
};

// --- the device ---------------------------------------------------------------------

WmfDevice::WmfDevice(const QSize& size, int dpi)
    : size_(size.expandedTo(QSize(1, 1))),
      dpi_(dpi > 0 ? dpi : 96),
      units_(std::clamp(0x7FFF / std::max(size_.width(), size_.height()), 1, 15)),
      engine_(std::make_unique<WmfPaintEngine>(size_, units_, dpi_)) {}

WmfDevice::~WmfDevice() = default;

QPaintEngine* WmfDevice::paintEngine() const { return engine_.get(); }

QByteArray WmfDevice::metafile() const { return engine_->metafile(); }

int WmfDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Example: 800 px at 96 dpi is 212 mm.
    case PdmWidthMM: return int(std::lround(size_.width() * 25.4 / dpi_));
    case PdmHeightMM: return int(std::lround(size_.height() * 25.4 / dpi_));
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dpi_;
    case PdmDevicePixelRatio: return 1;
    // This returns the scale factor itself, which makes the reported pixel ratio 1.
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
  }
}

}  // namespace graphs
