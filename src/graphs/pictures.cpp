/*
 * Makes chart pictures in memory and writes them to disk in one piece. writeChartPicture picks a
 * path by PictureFormat. For WMF, renderChart draws into a WmfDevice. For BMP, JPG and GIF it
 * draws into a white RGB32 QImage from chartImage. The bytes then go to data::saveWholeFile. GIF
 * encoding first tries an exact palette of the most used colours, falls back to giflib's median
 * cut, and streams the index rows into a QByteArray through appendToBuffer. An empty QByteArray
 * marks failure, and the reason travels back through an optional QString pointer.
 */
#include "graphs/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "data/filecopy.h"
#include "graphs/chartcontrol.h"
#include "graphs/wmfwriter.h"

namespace graphs {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kGifColors = 256;

// giflib's output callback: UserData is the QByteArray handed to EGifOpen, and returning `length`
// tells giflib that every byte was taken.
int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

// A pixel of an RGB32 picture as the colour it shows.
QRgb opaque(QRgb pixel) { return pixel | 0xFF000000u; }

// A chart has a few colours of its own and the blends of its smoothed edges:
// its 256 most used colours are kept exactly and every other one is drawn in
// the nearest of them. False for pictures of too many colours for that.
bool paletteOfMostUsed(const QImage& rgb, GifColorType* colors, std::vector<GifByteType>& indexes) {
  // Counting stops as soon as a 4097th distinct colour turns up, so a picture with very many
  // colours falls back to median cut without filling the hash.
  constexpr int kMostDistinct = 4096;
  const int width = rgb.width(), height = rgb.height();
  QHash<QRgb, qint64> used;
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      ++used[opaque(line[x])];
      if (used.size() > kMostDistinct) return false;
    }
  }
  // By use, the most used first; colours used alike by their value.
  QList<QPair<qint64, QRgb>> byUse;
  byUse.reserve(used.size());
  // Negating the count makes the ascending sort put the most used colour first; equal counts then
  // order by RGB value, so the same picture always gets the same palette.
  for (auto it = used.cbegin(); it != used.cend(); ++it) byUse << qMakePair(-it.value(), it.key());
  std::sort(byUse.begin(), byUse.end());
  // With fewer than 256 distinct colours all are kept, and the remaining entries of `colors` stay
  // zero.
  const int kept = int(std::min<qsizetype>(byUse.size(), kGifColors));
  for (int i = 0; i < kept; ++i) {
    const QRgb c = byUse[i].second;
    colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  QHash<QRgb, GifByteType> entry;
  entry.reserve(byUse.size());
  for (const auto& [count, c] : byUse) {
    int best = 0;
    long bestDistance = LONG_MAX;
    // The search stops at distance 0, so each kept colour maps to its own index. Example: a blend
    // (10,10,10) against kept black (0,0,0) and grey (128,128,128) gives distances 300 and 41772,
    // so it takes black's index.
    for (int i = 0; i < kept && bestDistance > 0; ++i) {
      const long dr = qRed(c) - colors[i].Red, dg = qGreen(c) - colors[i].Green, db = qBlue(c) - colors[i].Blue;
      const long distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) bestDistance = distance, best = i;
    }
    entry.insert(c, GifByteType(best));
  }
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    GifByteType* out = indexes.data() + size_t(y) * size_t(width);
    // Every pixel's colour is found in `entry`, since both were built from the same `used` table.
    for (int x = 0; x < width; ++x) out[x] = entry.value(opaque(line[x]));
  }
  return true;
}

// Any other picture: giflib's median cut.
bool paletteByMedianCut(const QImage& rgb, GifColorType* colors, std::vector<GifByteType>& indexes) {
  // giflib's quantizer takes three separate planes of one byte per pixel, filled row by row in the
  // order the index buffer uses.
  const size_t pixels = size_t(rgb.width()) * size_t(rgb.height());
  std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const size_t i = size_t(y) * rgb.width() + x;
      red[i] = GifByteType(qRed(line[x]));
      green[i] = GifByteType(qGreen(line[x]));
      blue[i] = GifByteType(qBlue(line[x]));
    }
  }
  // Asks the quantizer for at most 256 palette entries.
  int colorCount = kGifColors;
  return GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &colorCount, red.data(),
                           green.data(), blue.data(), indexes.data(), colors) == GIF_OK;
}

QString gifError(int code) {
  const char* text = GifErrorString(code);
  // For a code without text, the number itself is reported.
  return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

}  // namespace

std::optional<PictureFormat> pictureFormat(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // Only the file name is searched, so a "." in a folder name never counts. Example:
  // "C:/my.charts/graph" gives nullopt, while "chart.Gif" gives Gif.
  const int dot = int(name.lastIndexOf(QLatin1Char('.')));
  if (dot < 0) return std::nullopt;
  const QString extension = name.mid(dot + 1).toUpper();
  if (extension == QLatin1String("WMF")) return PictureFormat::Wmf;
  if (extension == QLatin1String("BMP")) return PictureFormat::Bmp;
  if (extension == QLatin1String("JPG")) return PictureFormat::Jpg;
  if (extension == QLatin1String("GIF")) return PictureFormat::Gif;
  return std::nullopt;  // another extension, one with a blank, or none after the "."
}

QImage readPicture(const QString& path) { return QImageReader(path).read(); }

QImage chartImage(const ChartModel& model, const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  // An empty or unallocatable size gives a null image; callers then fail (gifBytes reports it
  // empty, QImageWriter refuses it).
  if (image.isNull()) return image;
  // RGB32 pixels start uninitialised, so the background is filled before drawing.
  image.fill(Qt::white);
  QPainter painter(&image);
  renderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)), QSizeF(size));
  return image;
}

QByteArray chartMetafile(const ChartModel& model, const QSize& size) {
  WmfDevice device(size);
  {
    QPainter painter(&device);
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
    renderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)), QSizeF(size));
  }
  return device.metafile();
}

QByteArray gifBytes(const QImage& image, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return QByteArray();
  };
  if (image.isNull()) return fail(QStringLiteral("The picture is empty."));
  // The picture without alpha, one 32-bit word a pixel (a chart is drawn in
  // that format already).
  const QImage rgb = image.format() == QImage::Format_RGB32
                         ? image
                         : image.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
  const int width = rgb.width(), height = rgb.height();
  // GIF stores each dimension in 16 bits, so 65535 is the largest side allowed.
  if (width > 0xFFFF || height > 0xFFFF) return fail(QStringLiteral("The picture is too large for GIF."));
  const size_t pixels = size_t(width) * size_t(height);
  std::vector<GifByteType> indexes(pixels);
  GifColorType colors[kGifColors] = {};
  // Median cut runs only when the exact palette gives up.
  if (!paletteOfMostUsed(rgb, colors, indexes) && !paletteByMedianCut(rgb, colors, indexes)) {
    return fail(QStringLiteral("The colours of the picture could not be reduced for GIF."));
  }
  // The colour table of a GIF holds a power of two entries: the unused ones stay black.
  ColorMapObject* map = GifMakeMapObject(kGifColors, colors);
  if (!map) return fail(QStringLiteral("Out of memory."));

  QByteArray bytes;
  int code = 0;
  // On failure `code` receives giflib's reason, since there is no handle to read it from.
  GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &code);
  if (!gif) {
    GifFreeMapObject(map);
    return fail(gifError(code));
  }
  // Colour resolution 8, background index 0 and the global map; the image is not interlaced and
  // has no local map.
  bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < height; ++y)
    ok = EGifPutLine(gif, indexes.data() + size_t(y) * size_t(width), width) == GIF_OK;
  // The write error is read before closing, because EGifCloseFile releases the handle.
  const int writeError = ok ? 0 : gif->Error;
  int closeError = 0;
  // The file is closed and the map freed in every case; a write error then takes precedence over a
  // close error.
  const bool closed = EGifCloseFile(gif, &closeError) == GIF_OK;
  GifFreeMapObject(map);
  if (!ok) return fail(gifError(writeError));
  if (!closed) return fail(gifError(closeError));
  return bytes;
}

bool writeChartPicture(const ChartModel& model, const QString& path, PictureFormat format,
                       QString* error, const QSize& size) {
  auto fail = [&](const QString& why) {
    if (error) {
      *error = QStringLiteral("The graph could not be saved as \"%1\": %2")
                   .arg(QDir::toNativeSeparators(path), why);
    }
    return false;
  };
  QByteArray bytes;
  QString why;
  switch (format) {
    case PictureFormat::Wmf:
      bytes = chartMetafile(model, size);
      break;
    case PictureFormat::Gif:
      // A null chart image makes gifBytes fail with its own reason.
      bytes = gifBytes(chartImage(model, size), &why);
      break;
    case PictureFormat::Bmp:
    case PictureFormat::Jpg: {
      QBuffer buffer(&bytes);
      // The QBuffer writes straight into `bytes`, so a failed writer leaves it empty or partial.
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "jpg");
      if (format == PictureFormat::Jpg) writer.setQuality(kJpegQuality);
      if (!writer.write(chartImage(model, size))) why = writer.errorString();
      break;
    }
  }
  // Empty bytes is the single failure test for every format; WMF carries no reason text, hence the
  // generic message.
  if (bytes.isEmpty()) return fail(why.isEmpty() ? QStringLiteral("The picture could not be made.") : why);

  // Written beside the target, synced and renamed over it: a failure leaves
  // an existing picture as it was.
  QString reason;
  // saveWholeFile's reason is passed through `fail`, which prefixes it with the file name.
  if (!data::saveWholeFile(path, bytes, &reason)) return fail(reason);
  return true;
}

}  // namespace graphs
