#include "data/textnum.h"

#include <cmath>
#include <limits>

namespace data {
namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int digitValue(QChar c, int base) {
  int d = -1;
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') d = u - '0';
  else if (u >= 'a' && u <= 'f') d = u - 'a' + 10;
  else if (u >= 'A' && u <= 'F') d = u - 'A' + 10;
  return d >= 0 && d < base ? d : -1;
}

// "&H1F", "&O17" or "&17", as the classic BASIC Val reads them: a value that
// fits 16 bits is a 16-bit Integer ("&HFFFF" is -1), a larger one up to 32 bits
// a 32-bit Long, and a trailing "&" makes it a Long ("&HFFFF&" is 65535).
double radixNumber(const QString& s) {
  int i = 1;
  int base = 8;
  if (i < s.size() && (s[i] == QLatin1Char('H') || s[i] == QLatin1Char('h'))) base = 16, ++i;
  else if (i < s.size() && (s[i] == QLatin1Char('O') || s[i] == QLatin1Char('o'))) ++i;
  quint64 v = 0;
  bool any = false;
  for (; i < s.size(); ++i) {
    const int d = digitValue(s[i], base);
    if (d < 0) break;
    any = true;
    v = v * base + d;
    if (v > 0xFFFFFFFFull) return 0.0;  // overflow
  }
  if (!any) return 0.0;
  const bool isLong = (i < s.size() && s[i] == QLatin1Char('&')) || v > 0xFFFF;
  if (isLong) return static_cast<double>(static_cast<qint32>(static_cast<quint32>(v)));
  return static_cast<double>(static_cast<qint16>(static_cast<quint16>(v)));
}

}  // namespace

double numberOfText(const QString& text) {
  // Blanks, tabs and line breaks are passed over anywhere in the number.
  QString s;
  s.reserve(text.size());
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
      s.append(c);
  if (s.startsWith(QLatin1Char('&'))) return radixNumber(s);
  int i = 0;
  QString num;
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) num.append(s[i++]);
  bool digits = false;
  while (i < s.size() && isAsciiDigit(s[i])) num.append(s[i++]), digits = true;
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    num.append(s[i++]);
    while (i < s.size() && isAsciiDigit(s[i])) num.append(s[i++]), digits = true;
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                       s[i] == QLatin1Char('D'))) {
    QString exp = QStringLiteral("e");
    int j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exp.append(s[j++]);
    bool expDigits = false;
    while (j < s.size() && isAsciiDigit(s[j])) exp.append(s[j++]), expDigits = true;
    if (expDigits) num.append(exp);
  }
  bool ok = false;
  const double v = num.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

qint16 roundToInt16(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 32767.0) return std::numeric_limits<qint16>::max();
  if (value <= -32768.0) return std::numeric_limits<qint16>::min();
  // Half to even, whatever the floating-point rounding mode is.
  double r = std::floor(value);
  const double diff = value - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return static_cast<qint16>(r);
}

qint16 int16OfText(const QString& text) { return roundToInt16(numberOfText(text)); }

QString format00(double value) {
  if (!std::isfinite(value)) return QStringLiteral("00");
  // Half away from zero, as the "00" number pattern rounds (66.5 gives 67).
  const double r = std::round(value);
  QString digits = QString::number(std::fabs(r), 'f', 0);
  if (digits.size() < 2) digits.prepend(QLatin1Char('0'));
  return r < 0 ? QLatin1Char('-') + digits : digits;
}

QString plainNumber(double value, int digits) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  QString s = QString::number(value, 'g', digits);
  if (s.contains(QLatin1Char('e'))) {
    // Keep plain decimal text: write the rounded value without an exponent.
    const double rounded = s.toDouble();
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    s = QString::number(rounded, 'f', std::max(0, digits - 1 - exponent));
    if (s.contains(QLatin1Char('.'))) {
      while (s.endsWith(QLatin1Char('0'))) s.chop(1);
      if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

void appendDecimal(QString& out, int value) {
  // The magnitude as unsigned, so that the smallest int has one too.
  unsigned v = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  if (value < 0) out.append(QLatin1Char('-'));
  while (n > 0) out.append(QLatin1Char(digits[--n]));
}

}  // namespace data
