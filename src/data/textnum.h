#pragma once
// Number and text helpers the windows share.
#include <QString>

namespace data {

// The number of a text: its leading number (blanks before it, a sign, digits,
// a decimal point and an exponent are taken; blanks inside the number are
// passed over as well). 0 when the text does not start with a number.
double numberOfText(const QString& text);

// Rounds to the nearest whole number, halves to the even neighbour, clamped to
// the 16-bit range so it fits an Integer field.
qint16 roundToInt16(double value);
// The same for a whole text: roundToInt16(numberOfText(text)).
qint16 int16OfText(const QString& text);

// A whole number of at least two digits ("00" format), rounded half to even:
// 7 gives "07", 66.5 gives "66", 123 gives "123", -3 gives "-03".
QString format00(double value);

// A number as plain decimal text without blanks, with up to `digits`
// significant digits and no trailing zeros (7 for a Single, 15 for a sum).
QString plainNumber(double value, int digits = 15);

}  // namespace data
