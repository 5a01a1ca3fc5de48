#pragma once
// Date texts in fixed English patterns, whatever the locale:
//   "mmm. dd, yyyy"   Mar. 05, 1990   (entry fields)
//   "dd-mmm-yy"       05-Mar-90       (lists and HTML)
//   "mmmm yyyy"       March 1990      (calendar caption)
//   "mmmm dd, yyyy"   March 05, 1990  (birth dates)
//   "m/d/yyyy"        3/5/1990        (the short date of the game lists)
//   "m/d/yyyy h:nn:ss AM"  3/5/1990 2:07:09 PM  (general date and time)
#include <QDate>
#include <QDateTime>
#include <QString>

namespace data {

QString monthName(int month);       // "January"; empty outside 1..12
QString monthShortName(int month);  // "Jan"; empty outside 1..12

// Each gives an empty text for an invalid date.
QString entryDateText(const QDate& d);     // "mmm. dd, yyyy"
QString listDateText(const QDate& d);      // "dd-mmm-yy"
QString calendarCaption(const QDate& d);   // "mmmm yyyy"
QString birthDateText(const QDate& d);     // "mmmm dd, yyyy"
QString shortDateText(const QDate& d);     // "m/d/yyyy"
// The general date-and-time text: the short date, a blank and the long time
// ("3/5/1990 2:07:09 PM").
QString generalDateTimeText(const QDateTime& t);

// Reads a date written in one of the patterns above, also "mmm. dd,yyyy"
// without the blank after the comma (Sep. 05,2005), or a month name with day
// and year in that order ("March 5 1990"); an invalid QDate when the text
// does not read as a date.
QDate parseDateText(const QString& text);

}  // namespace data
