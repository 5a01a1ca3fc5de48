#include "graphs/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <gif_lib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "data/filecopy.h"
#include "graphs/chartcontrol.h"
#include "graphs/wmfwriter.h"

namespace graphs {

namespace {

constexpr int kJpegQuality = 90;
constexpr int kGifColors = 256;

int appendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

// A pixel of an RGB32 picture as the colour it shows.
QRgb opaque(QRgb pixel) { return pixel | 0xFF000000u; }

// A run of pixels of one colour, row after row (a run may go on into the
// next row).
struct Run {
  QRgb colour;
  qint64 length;
};

// An RGB32 picture as its runs. Most of a chart is long runs of one colour,
// so the colours are counted, and the pixels given their entries, a run at a
// time.
std::vector<Run> runsOf(const QImage& rgb) {
  std::vector<Run> runs;
  QRgb colour = 0;
  qint64 length = 0;
  const int width = rgb.width();
  const int height = rgb.height();
  for (int y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb c = opaque(line[x]);
      if (length > 0 && c == colour) {
        ++length;
        continue;
      }
      if (length > 0) runs.push_back({colour, length});
      colour = c;
      length = 1;
    }
  }
  if (length > 0) runs.push_back({colour, length});
  return runs;
}

// A chart has a few colours of its own and the blends of its smoothed edges:
// its 256 most used colours are kept exactly and every other one is drawn in
// the nearest of them. False for pictures of too many colours for that.
bool paletteOfMostUsed(const QImage& rgb, GifColorType* colors, std::vector<GifByteType>& indexes) {
  constexpr int kMostDistinct = 4096;
  const std::vector<Run> runs = runsOf(rgb);
  // The distinct colours and their pixel counts, found through a small open
  // table (a chart has tens of thousands of runs of a few hundred colours),
  // and each run's entry.
  constexpr quint32 kSlots = 8192;  // a power of two, over twice kMostDistinct
  std::vector<int> slotEntry(kSlots, -1);
  std::vector<QRgb> distinct;
  std::vector<qint64> used;
  std::vector<int> runEntry(runs.size());
  for (size_t k = 0; k < runs.size(); ++k) {
    const QRgb c = runs[k].colour;
    quint32 slot = (c * 2654435761u) >> 19;
    while (slotEntry[slot] >= 0 && distinct[size_t(slotEntry[slot])] != c) slot = (slot + 1) & (kSlots - 1);
    if (slotEntry[slot] < 0) {
      slotEntry[slot] = int(distinct.size());
      distinct.push_back(c);
      used.push_back(0);
      if (distinct.size() > size_t(kMostDistinct)) return false;
    }
    used[size_t(slotEntry[slot])] += runs[k].length;
    runEntry[k] = slotEntry[slot];
  }
  QList<QPair<qint64, QRgb>> byUse;
  byUse.reserve(qsizetype(distinct.size()));
  for (size_t e = 0; e < distinct.size(); ++e) byUse << qMakePair(-used[e], distinct[e]);
  std::sort(byUse.begin(), byUse.end());
  const int kept = int(std::min<qsizetype>(byUse.size(), kGifColors));
  for (int i = 0; i < kept; ++i) {
    const QRgb c = byUse[i].second;
    colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
  }
  std::vector<GifByteType> entryIndex(distinct.size());
  for (size_t e = 0; e < distinct.size(); ++e) {
    const QRgb c = distinct[e];
    int best = 0;
    long bestDistance = LONG_MAX;
    for (int i = 0; i < kept && bestDistance > 0; ++i) {
      const long dr = qRed(c) - colors[i].Red, dg = qGreen(c) - colors[i].Green, db = qBlue(c) - colors[i].Blue;
      const long distance = dr * dr + dg * dg + db * db;
      if (distance < bestDistance) bestDistance = distance, best = i;
    }
    entryIndex[e] = GifByteType(best);
  }
  GifByteType* out = indexes.data();
  for (size_t k = 0; k < runs.size(); ++k) {
    std::memset(out, entryIndex[size_t(runEntry[k])], size_t(runs[k].length));
    out += runs[k].length;
  }
  return true;
}

// Any other picture: giflib's median cut.
bool paletteByMedianCut(const QImage& rgb, GifColorType* colors, std::vector<GifByteType>& indexes) {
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
  int colorCount = kGifColors;
  return GifQuantizeBuffer(unsigned(rgb.width()), unsigned(rgb.height()), &colorCount, red.data(),
                           green.data(), blue.data(), indexes.data(), colors) == GIF_OK;
}

// GIF's LZW compression of a picture's colour indexes, appended to `out`:
// the bytes giflib's EGifPutLine writes for them after EGifPutImageDesc, code
// for code (a clear code first; codes one bit longer from the first one
// written once the next table entry no longer fits; a clear code, and the
// table emptied, when it reaches 4095 entries; the last code and the end
// code; blocks of 255 bytes and an empty one). giflib looks each string up
// in a hash table, which was most of the time of writing a chart's GIF;
// here the table of (code, pixel) is indexed directly.
void appendLzw(QByteArray& out, const GifByteType* pixels, size_t count, int bitsPerPixel) {
  constexpr int kLastCode = 4095;
  const int clearCode = 1 << bitsPerPixel;
  const int endCode = clearCode + 1;
  int nextCode = endCode + 1;
  int codeBits = bitsPerPixel + 1;
  int codeLimit = 1 << codeBits;

  GifByteType block[256];
  block[0] = 0;
  const auto put = [&](GifByteType byte) {
    if (block[0] == 255) {
      out.append(reinterpret_cast<const char*>(block), 256);
      block[0] = 0;
    }
    block[++block[0]] = byte;
  };
  quint64 bits = 0;
  int bitCount = 0;
  const auto write = [&](int code) {
    bits |= quint64(code) << bitCount;
    bitCount += codeBits;
    while (bitCount >= 8) {
      put(GifByteType(bits & 0xFF));
      bits >>= 8;
      bitCount -= 8;
    }
    if (nextCode >= codeLimit && code <= kLastCode) codeLimit = 1 << ++codeBits;
  };

  // The code of each string of the table followed by a pixel; 0 where that
  // string is not in the table (no string has a code as low as the clear code).
  std::vector<quint16> table(size_t(kLastCode + 1) << 8, 0);
  std::vector<quint32> filled;
  filled.reserve(kLastCode + 1);

  write(clearCode);
  if (count > 0) {
    int current = pixels[0];
    for (size_t i = 1; i < count; ++i) {
      const int pixel = pixels[i];
      const quint32 key = (quint32(current) << 8) | quint32(pixel);
      if (const quint16 code = table[key]) {
        current = code;
        continue;
      }
      write(current);
      current = pixel;
      if (nextCode >= kLastCode) {
        write(clearCode);
        nextCode = endCode + 1;
        codeBits = bitsPerPixel + 1;
        codeLimit = 1 << codeBits;
        for (const quint32 k : filled) table[k] = 0;
        filled.clear();
      } else {
        table[key] = quint16(nextCode++);
        filled.push_back(key);
      }
    }
    write(current);
  }
  write(endCode);
  while (bitCount > 0) {
    put(GifByteType(bits & 0xFF));
    bits >>= 8;
    bitCount -= 8;
  }
  if (block[0] != 0) out.append(reinterpret_cast<const char*>(block), block[0] + 1);
  out.append('\0');
}

QString gifError(int code) {
  const char* text = GifErrorString(code);
  return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

}  // namespace

std::optional<PictureFormat> pictureFormat(const QString& path) {
  const QString name = QFileInfo(path).fileName();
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
  if (image.isNull()) return image;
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
  if (width > 0xFFFF || height > 0xFFFF) return fail(QStringLiteral("The picture is too large for GIF."));
  const size_t pixels = size_t(width) * size_t(height);
  std::vector<GifByteType> indexes(pixels);
  GifColorType colors[kGifColors] = {};
  if (!paletteOfMostUsed(rgb, colors, indexes) && !paletteByMedianCut(rgb, colors, indexes)) {
    return fail(QStringLiteral("The colours of the picture could not be reduced for GIF."));
  }
  // The colour table of a GIF holds a power of two entries: the unused ones stay black.
  ColorMapObject* map = GifMakeMapObject(kGifColors, colors);
  if (!map) return fail(QStringLiteral("Out of memory."));

  QByteArray bytes;
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes, appendToBuffer, &code);
  if (!gif) {
    GifFreeMapObject(map);
    return fail(gifError(code));
  }
  // giflib writes the screen and image descriptions (the latter ends in
  // the code size); the compressed pixels follow, then giflib's trailer.
  const bool ok = EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
                  EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  if (ok) appendLzw(bytes, indexes.data(), pixels, map->BitsPerPixel);
  const int writeError = ok ? 0 : gif->Error;
  int closeError = 0;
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
      bytes = gifBytes(chartImage(model, size), &why);
      break;
    case PictureFormat::Bmp:
    case PictureFormat::Jpg: {
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, format == PictureFormat::Bmp ? "bmp" : "jpg");
      if (format == PictureFormat::Jpg) writer.setQuality(kJpegQuality);
      if (!writer.write(chartImage(model, size))) why = writer.errorString();
      break;
    }
  }
  if (bytes.isEmpty()) return fail(why.isEmpty() ? QStringLiteral("The picture could not be made.") : why);

  // Written beside the target, synced and renamed over it: a failure leaves
  // an existing picture as it was.
  QString reason;
  if (!data::saveWholeFile(path, bytes, &reason)) return fail(reason);
  return true;
}

}  // namespace graphs
