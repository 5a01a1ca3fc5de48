#pragma once
// Reads back the placeable Windows Metafiles the program writes, for tests:
// checks the headers and walks the records, keeping GDI's object table the
// way a reader does, so a test sees what each record draws with.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace testing_support {

struct WmfRecord {
  quint16 function = 0;
  QList<quint16> words;  // the parameters, as 16-bit words
  QByteArray bytes;      // the parameters, as bytes
  qint16 word(int i) const { return i < words.size() ? qint16(words[i]) : 0; }
};

// A text drawn by TEXTOUT, with the font selected at the time.
struct WmfText {
  QString text;   // decoded from Windows-1252
  QPoint at;      // x, y in logical units
  int height = 0; // the font's LOGFONT height
  int escapement = 0;
  int weight = 0;
  QString face;
  quint32 color = 0;  // text colour, 0x00BBGGRR
};

struct WmfFile {
  QStringList problems;  // empty when the file is well formed
  // Placeable header.
  QRect bounds;          // left, top, right, bottom as stored (right/bottom exclusive)
  int unitsPerInch = 0;
  // Metafile header.
  quint32 sizeWords = 0;
  int objects = 0;
  quint32 maxRecordWords = 0;
  QList<WmfRecord> records;  // the EOF record included
  QList<WmfText> texts;
  int maxObjectsAlive = 0;   // the most objects alive at one time

  int count(quint16 function) const;
};

WmfFile readWmf(const QByteArray& bytes);

}  // namespace testing_support
