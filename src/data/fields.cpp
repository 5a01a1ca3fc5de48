#include "data/fields.h"

#include <cmath>

namespace data {
namespace {
const QDate kEpoch(1899, 12, 30);
}

double dayNumber(const QDate& date) { return date.isValid() ? static_cast<double>(kEpoch.daysTo(date)) : 0.0; }

QDate dateOfDayNumber(double days) {
  // Day numbers outside the years 100 to 9999 (and NaN or infinities from a
  // damaged file) are no date.
  constexpr double kFirst = -657434.0;  // 1 January 100
  constexpr double kLast = 2958466.0;   // 1 January 10000
  if (!std::isfinite(days) || days <= kFirst - 1.0 || days >= kLast) return QDate();
  // The whole days; a negative value before the epoch still counts whole days
  // towards the past, with the fraction being the time of that day.
  return kEpoch.addDays(static_cast<qint64>(std::trunc(days)));
}

void DateField::setDate(const QDate& date) { setDays(dayNumber(date)); }

QDate DateField::date() const { return dateOfDayNumber(days); }

QString trimBlanks(const QString& s) {
  int b = 0, e = s.size();
  while (b < e && s.at(b) == QLatin1Char(' ')) ++b;
  while (e > b && s.at(e - 1) == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

}  // namespace data
