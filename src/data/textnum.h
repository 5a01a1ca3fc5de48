#pragma once
// Number and text helpers the windows share.
#include <QString>

namespace data {

// The number of a text, as the classic BASIC Val reads it: its leading number.
// Blanks, tabs and line breaks are passed over anywhere; then an optional sign,
// digits with an optional decimal point, and an optional exponent ("E" or "D",
// sign, digits) are taken, up to the first character that does not fit
// ("12abc" is 12, "1,5" is 1, " - 3" is -3). "&H" (hex) and "&O" or "&"
// (octal) prefixes are read as Val does ("&HFFFF" is -1, "&HFFFF&" is 65535).
// 0 when the text does not start with a number, and for a number too large
// for a double (where Val would fail).
double numberOfText(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour (1.5 and
// 2.5 give 2, -2.5 gives -2), limited to the 16-bit range so it fits an
// Integer field (NaN gives 0).
qint16 roundToInt16(double value);
// The same for a whole text: roundToInt16(numberOfText(text)).
qint16 int16OfText(const QString& text);

// The number pattern "00": the value rounded to a whole number (halves away
// from zero, as the pattern rounds), with at least two digits: 7 gives "07",
// 66.5 gives "67", 123 gives "123", -3 gives "-03".
QString format00(double value);

// A number as plain decimal text without blanks or exponent, rounded to
// `digits` significant digits (7 for a Single, 15 for a sum), without trailing
// zeros or a trailing decimal point: 12.5, 30, 0.1 (of the Single 0.1f),
// 12345680 (of 12345678 with 7 digits). -0 gives "0".
QString plainNumber(double value, int digits = 15);

// Appends `value` in decimal as "%d" writes it ("-" before a negative one),
// without printf: the game lists write hundreds of dates and file names
// whenever a window fills them, and printf's formatting was most of that.
void appendDecimal(QString& out, int value);

}  // namespace data
