// A picture file the user chose to view in the Graph Image window: any bytes
// in a file named ".jpg" (a graph saved by the program, a picture of any
// other format, or a damaged one). Checked: the read gives a picture with a
// size or none at all (the window then says the picture could not be
// loaded), and a picture read can be drawn.
#include <cstdint>

#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "fuzzsupport.h"
#include "graphs/pictures.h"

namespace {

volatile int seen;

// The decoders are not instrumented: which one took the bytes, and the size
// of what it made, are told to the fuzzer as branches of this file, so that
// it keeps inputs reaching each decoder and each order of picture size.
void noteOutcome(const QString& path, const QImage& picture) {
  const QByteArray format = QImageReader::imageFormat(path);
  if (format == "jpeg") seen = 1;
  else if (format == "gif") seen = 2;
  else if (format == "png") seen = 3;
  else if (format == "bmp") seen = 4;
  else if (format == "ico" || format == "cur") seen = 5;
  else if (format == "ppm" || format == "pgm" || format == "pbm") seen = 6;
  else if (format == "xpm") seen = 7;
  else if (format == "xbm") seen = 8;
  else if (!format.isEmpty()) seen = 9;
  if (picture.isNull()) return;
  for (int w = 1; w < picture.width(); w <<= 1) seen = seen + 1;
  for (int h = 1; h < picture.height(); h <<= 1) seen = seen + 1;
  if (picture.depth() == 1) seen = 10;
  else if (picture.depth() == 8) seen = 11;
  else if (picture.depth() == 32) seen = 12;
  else seen = 13;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path =
      fuzzing::putFile(QStringLiteral("graph.jpg"), reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QImage picture = graphs::readPicture(path);
  noteOutcome(path, picture);
  if (picture.isNull()) return 0;
  FUZZ_CHECK(picture.width() > 0 && picture.height() > 0);
  // Drawn as the window draws it, into a window-sized area.
  QImage area(64, 48, QImage::Format_RGB32);
  area.fill(Qt::white);
  QPainter painter(&area);
  painter.drawImage(QPoint(0, 0), picture);
  return 0;
}
