#pragma once
// Field types of the fixed-length record files. A record struct lists its
// fields once, with their offsets, in a static describe() function; the same
// list drives reading, writing and the layout check, so offsets live in one place.
#include <QDate>
#include <QString>

#include <array>
#include <cstring>

#include "data/codepage.h"

namespace data {

// Removes leading and trailing blanks (character 32 only), as the record
// readers do.
QString trimBlanks(const QString& s);

// A fixed text field of N bytes in Windows-1252. It keeps the raw bytes as read
// (blanks and NULs included) so a rewrite gives the same bytes back. A field no
// writer has assigned holds N NUL bytes.
template <int N>
struct FixedText {
  std::array<char, N> bytes{};

  static constexpr int Width = N;

  // Stores the value left-aligned, blank-padded, cut to N characters.
  void set(const QString& value) {
    const QByteArray enc = toCp1252(value);
    const int n = std::min<int>(N, enc.size());
    std::memcpy(bytes.data(), enc.constData(), n);
    std::memset(bytes.data() + n, ' ', N - n);
  }
  // The whole field, N characters, NULs and blanks included.
  QString raw() const { return fromCp1252(bytes.data(), N); }
  // The field with leading and trailing blanks removed (blanks only: a field
  // never assigned still reads as NUL characters).
  QString text() const { return trimBlanks(raw()); }
  // True while the field holds a value: its first byte is not NUL.
  bool assigned() const { return bytes[0] != 0; }

  bool operator==(const FixedText&) const = default;
};

// The text a record field shows in a window: cut at the first NUL character
// (a field never written holds NULs and shows empty), blanks trimmed.
template <int N>
QString shownText(const FixedText<N>& field) {
  QString s = field.raw();
  const int nul = s.indexOf(QChar(0));
  if (nul >= 0) s.truncate(nul);
  return trimBlanks(s);
}

// Reserved bytes: zero in a new record, written back as read.
template <int N>
struct Reserved {
  std::array<char, N> bytes{};
  bool operator==(const Reserved&) const = default;
};

// The 10-byte tagged date: a 16-bit type code (7 = date) and a double holding
// days since 30 December 1899, the fraction being the time of day.
struct DateField {
  qint16 typeCode = 0;
  double days = 0.0;

  static constexpr qint16 DateType = 7;

  void setDate(const QDate& date);
  void setDays(double d) { typeCode = DateType; days = d; }
  QDate date() const;
  bool operator==(const DateField&) const = default;
};

// Days since 30 December 1899 of a calendar date (1 January 1900 is 2.0; an
// invalid date gives 0), and back: the whole days of the number, the fraction
// being the time of day; an invalid QDate for a number that is not finite or
// lies outside the years 100 to 9999.
double dayNumber(const QDate& date);
QDate dateOfDayNumber(double days);

}  // namespace data
