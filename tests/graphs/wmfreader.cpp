/*
 * Checks the placeable header and the metafile header, then walks the records until EOF. Object
 * slots are tracked the way a reader assigns them: each create takes the lowest free slot among
 * the header's object count, SELECTOBJECT and DELETEOBJECT must name a live slot, and DELETEOBJECT
 * frees it. Each TEXTOUT is recorded with the font and text colour current at that point. Faults
 * go into `problems` and the walk goes on; only a record running past the end stops it early.
 */
#include "graphs/wmfreader.h"

#include <QtEndian>

#include <map>
#include <vector>

#include "data/codepage.h"
#include "graphs/wmfwriter.h"

namespace testing_support {

using namespace graphs;

// The EOF record is kept in `records`, so it is counted too.
int WmfFile::count(quint16 function) const {
  int n = 0;
  for (const WmfRecord& r : records) n += r.function == function;
  return n;
}

namespace {

bool createsObject(quint16 f) {
  return f == wmf::CreatePenIndirect || f == wmf::CreateBrushIndirect || f == wmf::CreateFontIndirect;
}

}  // namespace

WmfFile readWmf(const QByteArray& bytes) {
  WmfFile file;
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  if (bytes.size() < 40) {
    file.problems << "shorter than the two headers";
    return file;
  }
  if (u32(0) != wmf::kPlaceableKey) file.problems << "no placeable key";
  if (u16(4) != 0) file.problems << "HWmf not 0";
  quint16 checksum = 0;
  // The checksum is the XOR of the ten 16-bit words in bytes 0 to 19, the ones before it.
  for (int i = 0; i < 10; ++i) checksum ^= u16(2 * i);
  if (checksum != u16(20)) file.problems << "placeable checksum wrong";
  // Stored as signed 16-bit values, so each is cast to qint16 before widening.
  file.bounds = QRect(QPoint(qint16(u16(6)), qint16(u16(8))), QPoint(qint16(u16(10)), qint16(u16(12))));
  file.unitsPerInch = u16(14);
  if (u32(16) != 0) file.problems << "reserved not 0";

  // The metafile header follows the 22-byte placeable header; its size field must be 9 words, so
  // records start 18 bytes later.
  const qsizetype h = 22;
  if (u16(h) != 1 || u16(h + 2) != 9) file.problems << "metafile header type or size wrong";
  if (u16(h + 4) != 0x0300 && u16(h + 4) != 0x0100) file.problems << "version wrong";
  file.sizeWords = u32(h + 6);
  file.objects = u16(h + 10);
  file.maxRecordWords = u32(h + 12);
  // The header's size in words covers only the metafile, from its header to the end, not the
  // placeable header.
  if (quint64(file.sizeWords) * 2 != quint64(bytes.size() - h)) file.problems << "size in header differs from the file";

  std::vector<bool> table(file.objects, false);
  std::map<int, WmfRecord> alive;  // slot -> its create record
  int selectedFont = -1;
  quint32 textColor = 0;
  quint32 largest = 0;
  qsizetype at = h + 18;
  bool sawEof = false;
  while (at + 6 <= bytes.size()) {
    const quint32 size = u32(at);
    WmfRecord r;
    r.function = u16(at + 4);
    // A record's size is in words and includes its own 4-byte size and 2-byte function, so 3 words
    // is the least, and the parameters are (size - 3) * 2 bytes.
    if (size < 3 || at + qsizetype(size) * 2 > bytes.size()) {
      file.problems << QString("record at %1 runs past the end").arg(at);
      break;
    }
    largest = std::max(largest, size);
    r.bytes = bytes.mid(at + 6, (size - 3) * 2);
    for (qsizetype i = 0; i + 1 < r.bytes.size(); i += 2) r.words << qFromLittleEndian<quint16>(r.bytes.constData() + i);
    at += qsizetype(size) * 2;
    file.records << r;
    if (r.function == wmf::Eof) {
      sawEof = true;
      break;
    }
    if (createsObject(r.function)) {
      auto free = std::find(table.begin(), table.end(), false);
      if (free == table.end()) {
        file.problems << "more objects than the header says";
        // The record stays in `records` but takes no slot.
        continue;
      }
      *free = true;
      alive[int(free - table.begin())] = r;
      file.maxObjectsAlive = std::max(file.maxObjectsAlive, int(alive.size()));
    } else if (r.function == wmf::SelectObject || r.function == wmf::DeleteObject) {
      const int slot = r.word(0);
      if (!alive.count(slot)) {
        file.problems << QString("object %1 used while not alive").arg(slot);
        continue;
      }
      if (r.function == wmf::DeleteObject) {
        alive.erase(slot);
        table[slot] = false;
        if (selectedFont == slot) selectedFont = -1;
      } else if (alive[slot].function == wmf::CreateFontIndirect) {
        selectedFont = slot;
      }
    } else if (r.function == wmf::SetTextColor) {
      // A COLORREF sent as two words, low word first.
      textColor = r.words.value(0) | (quint32(r.words.value(1)) << 16);
    } else if (r.function == wmf::TextOut) {
      WmfText t;
      const int length = r.word(0);
      t.text = data::fromCp1252(r.bytes.mid(2, length));
      // Word 0 is the length and the text is padded to whole words, so y and x follow it: with
      // length 5, text fills words 1 to 3, y is word 4 and x is word 5.
      const int after = 1 + (length + 1) / 2;
      t.at = QPoint(r.word(after + 1), r.word(after));
      if (selectedFont >= 0) {
        const WmfRecord& f = alive[selectedFont];
        // LOGFONT offsets: height is word 0, escapement word 2, weight word 4, and the NUL-ended
        // face name starts at byte 18.
        t.height = f.word(0);
        t.escapement = f.word(2);
        t.weight = f.word(4);
        const QByteArray face = f.bytes.mid(18);
        t.face = QString::fromLatin1(face.left(face.indexOf('\0')));
      } else {
        file.problems << "text without a font";
      }
      t.color = textColor;
      file.texts << t;
    }
  }
  if (!sawEof) file.problems << "no EOF record";
  else if (at != bytes.size()) file.problems << "bytes after the EOF record";
  if (largest != file.maxRecordWords) file.problems << "largest record differs from the header";
  if (!alive.empty()) file.problems << "objects left alive at the end";
  return file;
}

}  // namespace testing_support
