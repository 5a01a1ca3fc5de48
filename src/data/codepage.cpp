#include "data/codepage.h"

#include <array>

namespace data {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the five unassigned bytes.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i) {
    // The five unassigned bytes decode to the control characters of the same
    // number (as Windows does) and encode back to them.
    if (kHigh[i] == 0 && c == 0x80 + i) return static_cast<char>(c);
    if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

QByteArray toCp1252(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    // A surrogate pair is one character outside the code page: one '?'.
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out.append('?');
      ++i;
      continue;
    }
    out.append(encodeOne(ch.unicode()));
  }
  return out;
}

QString fromCp1252(const char* bytes, int size) {
  QString out;
  out.reserve(size);
  if (size <= 0) return out;
  // One character per byte, written in place: the record files' text fields
  // are read by the thousand when a window fills its lists.
  out.resize(size);
  char16_t* chars = reinterpret_cast<char16_t*>(out.data());
  for (int i = 0; i < size; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    chars[i] = b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0 ? kHigh[b - 0x80] : char16_t(b);
  }
  return out;
}

bool fitsCp1252(QChar ch) {
  const char16_t c = ch.unicode();
  return c == u'?' || encodeOne(c) != '?';
}

int cp1252Misfits(const QString& text) {
  int n = 0;
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++n;
      ++i;
      continue;
    }
    if (!fitsCp1252(ch)) ++n;
  }
  return n;
}

QString fromCp1252(const QByteArray& bytes) { return fromCp1252(bytes.constData(), bytes.size()); }

}  // namespace data
