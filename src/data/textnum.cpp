#include "data/textnum.h"

#include <cmath>
#include <limits>

namespace data {

double numberOfText(const QString& text) {
  // Blanks, tabs and line feeds are passed over anywhere in the number.
  QString s;
  for (QChar c : text)
    if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
      s.append(c);
  int i = 0;
  QString num;
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) num.append(s[i++]);
  bool digits = false;
  while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) num.append(s[i++]), digits = true;
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    num.append(s[i++]);
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) num.append(s[i++]), digits = true;
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') ||
                       s[i] == QLatin1Char('D'))) {
    QString exp = QStringLiteral("e");
    int j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exp.append(s[j++]);
    bool expDigits = false;
    while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) exp.append(s[j++]), expDigits = true;
    if (expDigits) num.append(exp);
  }
  bool ok = false;
  const double v = num.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

qint16 roundToInt16(double value) {
  if (!std::isfinite(value)) return 0;
  const double r = std::nearbyint(value);  // default rounding mode: half to even
  if (r > std::numeric_limits<qint16>::max()) return std::numeric_limits<qint16>::max();
  if (r < std::numeric_limits<qint16>::min()) return std::numeric_limits<qint16>::min();
  return static_cast<qint16>(r);
}

qint16 int16OfText(const QString& text) { return roundToInt16(numberOfText(text)); }

QString format00(double value) {
  const double r = std::nearbyint(value);
  const long long n = static_cast<long long>(r);
  QString digits = QString::number(n < 0 ? -n : n);
  if (digits.size() < 2) digits.prepend(QLatin1Char('0'));
  return n < 0 ? QLatin1Char('-') + digits : digits;
}

QString plainNumber(double value, int digits) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  QString s = QString::number(value, 'g', digits);
  if (s.contains(QLatin1Char('e'))) {
    // Keep plain decimal text: expand the exponent form.
    s = QString::number(value, 'f', std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(std::fabs(value))))));
    if (s.contains(QLatin1Char('.'))) {
      while (s.endsWith(QLatin1Char('0'))) s.chop(1);
      if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
  }
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  return s;
}

}  // namespace data
