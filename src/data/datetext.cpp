/*
 * Formats QDate and QDateTime values as fixed English texts whatever the locale, and reads those
 * texts back into a QDate. All month names come from one table, which the formatters index by
 * month number and the parser searches by name, so both sides write and accept the same spellings.
 */
#include "data/datetext.h"

#include <QRegularExpression>
#include <QStringList>

#include "data/textnum.h"

namespace data {
namespace {
const QStringList kMonths = {"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

// Pads to at least two digits: 5 gives "05" and 2005 % 100 gives "05"; a longer number keeps all
// its digits.
QString two(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

// A full month name or its three-letter abbreviation, any case; 0 otherwise.
int monthOfName(const QString& name) {
  // A name matches only in full or as its first three letters: "sep" gives 9, while "Sept" gives
  // 0.
  for (int m = 0; m < 12; ++m)
    if (kMonths[m].compare(name, Qt::CaseInsensitive) == 0 ||
        kMonths[m].left(3).compare(name, Qt::CaseInsensitive) == 0)
      return m + 1;
  return 0;
}
}  // namespace

QString monthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : QString(); }
QString monthShortName(int month) { return monthName(month).left(3); }

QString entryDateText(const QDate& d) {
  if (!d.isValid()) return QString();
  return monthShortName(d.month()) + ". " + two(d.day()) + ", " + QString::number(d.year());
}
QString listDateText(const QDate& d) {
  if (!d.isValid()) return QString();
  return two(d.day()) + "-" + monthShortName(d.month()) + "-" + two(d.year() % 100);
}
QString calendarCaption(const QDate& d) {
  if (!d.isValid()) return QString();
  return monthName(d.month()) + " " + QString::number(d.year());
}
QString birthDateText(const QDate& d) {
  if (!d.isValid()) return QString();
  return monthName(d.month()) + " " + two(d.day()) + ", " + QString::number(d.year());
}

QString shortDateText(const QDate& d) {
  if (!d.isValid()) return QString();
  // The date taken apart once and written in one go.
  int year = 0, month = 0, day = 0;
  d.getDate(&year, &month, &day);
  QString text;
  text.reserve(12);
  appendDecimal(text, month);
  text.append(QLatin1Char('/'));
  appendDecimal(text, day);
  text.append(QLatin1Char('/'));
  appendDecimal(text, year);
  return text;
}

QString generalDateTimeText(const QDateTime& t) {
  if (!t.isValid()) return QString();
  QString text = shortDateText(t.date());
  const QTime time = t.time();
  // Midnight and noon both give 12: hour 0 reads "12 ... AM", hour 12 reads "12 ... PM" and hour
  // 14 reads "2 ... PM".
  const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
  return text + " " + QString::number(hour12) + ":" + two(time.minute()) + ":" + two(time.second()) +
         (time.hour() < 12 ? " AM" : " PM");
}

QDate parseDateText(const QString& text) {
  // The day and year are parted by a comma, blanks or both ("Sep. 05, 2005",
  // "Sep. 05,2005", "March 5 1990").
  static const QRegularExpression monthFirst(
      QStringLiteral("^\\s*([A-Za-z]+)\\.?\\s+(\\d{1,2})(?:\\s*,\\s*|\\s+)(\\d{4})\\s*$"));
  static const QRegularExpression dayFirst(QStringLiteral("^\\s*(\\d{1,2})-([A-Za-z]{3})-(\\d{2,4})\\s*$"));
  QRegularExpressionMatch m = monthFirst.match(text);
  if (m.hasMatch()) {
    // The pattern takes any run of letters as the month, so an unknown name such as "Sept" ends
    // here with an invalid date.
    const int month = monthOfName(m.captured(1));
    if (month == 0) return {};
    // An impossible day such as February 30 makes the QDate invalid, which the caller sees as no
    // date.
    return QDate(m.captured(3).toInt(), month, m.captured(2).toInt());
  }
  m = dayFirst.match(text);
  if (m.hasMatch()) {
    const int month = monthOfName(m.captured(2));
    int year = m.captured(3).toInt();
    // Two-digit years: 00-29 are 2000-2029, 30-99 are 1930-1999.
    if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;
    if (month == 0) return {};
    return QDate(year, month, m.captured(1).toInt());
  }
  return {};
}

}  // namespace data
