#pragma once
// A paint device that records what a QPainter draws on it as a placeable
// Windows Metafile (WMF): the 22-byte placeable header, the metafile header,
// then one record per drawing step, in vectors:
//   single lines              -> MOVETO + LINETO
//   open paths                -> POLYLINE
//   closed paths, polygons    -> POLYGON / POLYPOLYGON (with the fill rule)
//   axis-parallel rectangles  -> RECTANGLE, ellipses -> ELLIPSE
//   text                      -> CREATEFONTINDIRECT + TEXTOUT at the baseline,
//                                rotated text through the font's escapement
//   pixmaps and images        -> STRETCHDIB (24-bit), the only raster record
// Pens, brushes and fonts become GDI objects, created when they change and
// deleted once replaced. Colours lose their transparency by being blended
// onto white; gradients are drawn in their middle colour. Clipping to a
// rectangle is done here, on the shapes, so every reader shows the same.
// Coordinates are 16-bit in the file: a device of W x H pixels is written
// with up to 15 units per pixel (1440 units per inch at 96 dpi), fewer when
// W or H is so large that the units would not fit.
//
//   WmfDevice wmf(QSize(800, 500));
//   { QPainter p(&wmf); ... }          // the painter must end first
//   QByteArray bytes = wmf.metafile();
#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

namespace graphs {

class WmfPaintEngine;

class WmfDevice : public QPaintDevice {
 public:
  explicit WmfDevice(const QSize& size, int dpi = 96);
  ~WmfDevice() override;

  QPaintEngine* paintEngine() const override;
  // The whole file: valid once the painter on the device has ended; empty
  // before anything was painted.
  QByteArray metafile() const;
  // Logical units per device pixel in the file.
  int unitsPerPixel() const { return units_; }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  int dpi_;
  int units_;
  std::unique_ptr<WmfPaintEngine> engine_;
};

// Record function numbers the writer uses; tests read the records back.
namespace wmf {
inline constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
inline constexpr quint16 Eof = 0x0000;
inline constexpr quint16 SetBkMode = 0x0102;
inline constexpr quint16 SetMapMode = 0x0103;
inline constexpr quint16 SetPolyFillMode = 0x0106;
inline constexpr quint16 SelectObject = 0x012D;
inline constexpr quint16 SetTextAlign = 0x012E;
inline constexpr quint16 DeleteObject = 0x01F0;
inline constexpr quint16 SetTextColor = 0x0209;
inline constexpr quint16 LineTo = 0x0213;
inline constexpr quint16 MoveTo = 0x0214;
inline constexpr quint16 SetWindowOrg = 0x020B;
inline constexpr quint16 SetWindowExt = 0x020C;
inline constexpr quint16 CreatePenIndirect = 0x02FA;
inline constexpr quint16 CreateFontIndirect = 0x02FB;
inline constexpr quint16 CreateBrushIndirect = 0x02FC;
inline constexpr quint16 Polygon = 0x0324;
inline constexpr quint16 Polyline = 0x0325;
inline constexpr quint16 Ellipse = 0x0418;
inline constexpr quint16 Rectangle = 0x041B;
inline constexpr quint16 TextOut = 0x0521;
inline constexpr quint16 PolyPolygon = 0x0538;
inline constexpr quint16 StretchDib = 0x0F43;
}  // namespace wmf

}  // namespace graphs
