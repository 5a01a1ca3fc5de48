// The shared helpers: number of a text, rounding to 16 bits, "00", plain
// numbers, date texts and day numbers, the Windows-1252 code page and fixed
// text fields.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

#include "data/codepage.h"
#include "data/datetext.h"
#include "data/fields.h"
#include "data/leftovers.h"
#include "data/textnum.h"

using namespace data;

// --- numberOfText -------------------------------------------------------------

TEST(NumberOfText, LeadingNumberLikeBasicVal) {
  struct Case {
    const char* text;
    double value;
  };
  // The cases show the rules. Blanks, tabs and newlines are skipped anywhere, so "1 2 3" reads
  // 123. One sign is allowed. One decimal point is read. The exponent may be e or d. &H is hex,
  // and &O or a bare & is octal. &H values of up to 16 bits wrap to signed, so "&HFFFF" gives -1
  // and "&H8000" gives -32768. A trailing & keeps 65535. Wider values wrap at 32 bits, so
  // "&HFFFFFFFF" gives -1. Overflow such as "1e400" or "&H100000000" gives 0.
  for (const Case c : {Case{"", 0},           Case{"abc", 0},         Case{"12", 12},
                       Case{"12abc", 12},     Case{"  12  ", 12},     Case{"1 2 3", 123},
                       Case{"\t7", 7},        Case{"7\n", 7},         Case{"-3", -3},
                       Case{"+4", 4},         Case{"- 3", -3},        Case{"--5", 0},
                       Case{"+-5", 0},        Case{"1.5", 1.5},       Case{".5", 0.5},
                       Case{"5.", 5},         Case{".", 0},           Case{"-", 0},
                       Case{"1,5", 1},        Case{"1.2.3", 1.2},     Case{"1e3", 1000},
                       Case{"1E+2", 100},     Case{"2.5e-1", 0.25},   Case{"1d2", 100},
                       Case{"1D-1", 0.1},     Case{"2e", 2},          Case{"2e+", 2},
                       Case{"2ex", 2},        Case{"e5", 0},          Case{"1e400", 0},
                       Case{"$5", 0},         Case{"0x10", 0},        Case{"&H10", 16},
                       Case{"&h1f", 31},      Case{"&HFFFF", -1},     Case{"&HFFFF&", 65535},
                       Case{"&H8000", -32768}, Case{"&H10000", 65536}, Case{"&HFFFFFFFF", -1},
                       Case{"&H100000000", 0}, Case{"&O17", 15},       Case{"&17", 15},
                       Case{"&O8", 0},        Case{"&H", 0},          Case{"&", 0},
                       Case{"007", 7},        Case{"66.5%", 66.5},    Case{"30 min", 30}}) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(numberOfText(QString::fromUtf8(c.text)), c.value);
  }
}

TEST(NumberOfText, OnlyAsciiDigitsCount) {
  EXPECT_EQ(numberOfText(QString::fromUtf8("٣")), 0.0);     // Arabic-Indic three
  EXPECT_EQ(numberOfText(QString::fromUtf8("１２")), 0.0);  // full-width digits
  // Reading stops at the first character that is not an ASCII digit. Here the full-width five ends
  // the number after the 4.
  EXPECT_EQ(numberOfText(QString::fromUtf8("4５")), 4.0);
}

// --- roundToInt16 ---------------------------------------------------------------

TEST(RoundToInt16, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    qint16 expected;
  };
  // Halves go to the even neighbour, and results are clamped to the 16-bit range. So 32766.5 gives
  // 32766, and 40000 and 1e300 give 32767. -32767.5 gives -32768, since its even neighbour lies
  // inside the range.
  for (const Case c : {Case{0.0, 0},        Case{0.5, 0},         Case{1.5, 2},          Case{2.5, 2},
                       Case{3.5, 4},        Case{6.5, 6},         Case{7.5, 8},          Case{-0.5, 0},
                       Case{-1.5, -2},      Case{-2.5, -2},       Case{2.4999, 2},       Case{2.5001, 3},
                       Case{-2.6, -3},      Case{32767.0, 32767}, Case{32767.4, 32767},  Case{32766.5, 32766},
                       Case{40000, 32767},  Case{-32768, -32768}, Case{-32767.5, -32768}, Case{-40000, -32768},
                       Case{1e300, 32767}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(roundToInt16(c.value), c.expected);
  }
  // NaN becomes 0, and each infinity clamps to its end of the range.
  EXPECT_EQ(roundToInt16(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(roundToInt16(std::numeric_limits<double>::infinity()), 32767);
  EXPECT_EQ(roundToInt16(-std::numeric_limits<double>::infinity()), -32768);
}

TEST(RoundToInt16, OfText) {
  // The text is read as by numberOfText and then rounded as by roundToInt16. "7.5 points" reads
  // 7.5 and goes to the even 8. "99999" clamps to 32767.
  EXPECT_EQ(int16OfText("6.5"), 6);
  EXPECT_EQ(int16OfText("7.5 points"), 8);
  EXPECT_EQ(int16OfText(""), 0);
  EXPECT_EQ(int16OfText("abc"), 0);
  EXPECT_EQ(int16OfText("99999"), 32767);
}

// --- format00 and plainNumber ---------------------------------------------------------

TEST(Format00, AtLeastTwoDigitsRounded) {
  struct Case {
    double value;
    const char* text;
  };
  // Unlike roundToInt16, format00 rounds halves away from zero: 62.5 gives "63" and -2.5 gives
  // "-03". It pads to two digits after the sign. -0.4 rounds to zero and prints "00" with no sign.
  for (const Case c : {Case{0, "00"},    Case{5, "05"},    Case{7, "07"},     Case{45, "45"},  Case{100, "100"},
                       Case{9.6, "10"},  Case{66.4, "66"}, Case{66.5, "67"},  Case{62.5, "63"}, Case{0.5, "01"},
                       Case{0.4, "00"},  Case{-3, "-03"},  Case{-0.4, "00"},  Case{-2.5, "-03"},
                       Case{33.333332061767578, "33"}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(format00(c.value), QString(c.text));
  }
  // NaN prints as "00", the same as zero.
  EXPECT_EQ(format00(std::numeric_limits<double>::quiet_NaN()), "00");
}

TEST(AppendDecimal, WritesAsPercentDDoes) {
  for (const int v : {0, 7, 10, 1990, -5, -32768, 2147483647, std::numeric_limits<int>::min()}) {
    QString out = QStringLiteral("x");
    // appendDecimal adds to the end of the existing text, which is why the "x" prefix must
    // survive. The expected values, INT_MIN included, are checked against %d.
    data::appendDecimal(out, v);
    EXPECT_EQ(out, QStringLiteral("x") + QString::asprintf("%d", v));
  }
}

TEST(PlainNumber, DecimalTextWithoutBlanksOrExponent) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  // digits counts significant digits. The output has no exponent, trailing zeros are dropped, and
  // -0.0 prints "0". For example, 12345678 at 7 digits becomes "12345680", and 0.1f, which is
  // stored slightly above 0.1, still prints "0.1". 0.1 + 0.2 at 15 digits gives "0.3".
  for (const Case c : {Case{12.5, 7, "12.5"},       Case{30, 7, "30"},
                       Case{0, 7, "0"},             Case{-0.0, 7, "0"},
                       Case{-2, 15, "-2"},          Case{0.1f, 7, "0.1"},
                       Case{33.33333f, 7, "33.33333"}, Case{1.0 / 3.0, 7, "0.3333333"},
                       Case{1.0 / 3.0, 15, "0.333333333333333"}, Case{12345678, 7, "12345680"},
                       Case{1e7, 7, "10000000"},    Case{1.5e-5, 7, "0.000015"},
                       Case{123456789012, 15, "123456789012"}, Case{0.1 + 0.2, 15, "0.3"},
                       Case{2.25f, 7, "2.25"},      Case{-1e-7, 7, "-0.0000001"}}) {
    SCOPED_TRACE(testing::Message() << c.value << " / " << c.digits);
    EXPECT_EQ(plainNumber(c.value, c.digits), QString(c.text));
  }
  // The one-argument call uses the default digit count, and infinity gives "0".
  EXPECT_EQ(plainNumber(std::numeric_limits<double>::infinity()), "0");
}

// --- date texts and day numbers ---------------------------------------------------------

TEST(DateText, FixedEnglishPatterns) {
  // A German default locale shows that the patterns stay English. The default is process-wide, so
  // the reset at the end of the test keeps later tests from seeing it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QDate d(1990, 3, 5);
  EXPECT_EQ(entryDateText(d), "Mar. 05, 1990");
  EXPECT_EQ(listDateText(d), "05-Mar-90");
  EXPECT_EQ(calendarCaption(d), "March 1990");
  EXPECT_EQ(birthDateText(d), "March 05, 1990");
  EXPECT_EQ(entryDateText(QDate(2009, 12, 31)), "Dec. 31, 2009");
  EXPECT_EQ(listDateText(QDate(2005, 1, 9)), "09-Jan-05");
  EXPECT_EQ(calendarCaption(QDate(1904, 1, 1)), "January 1904");
  EXPECT_EQ(birthDateText(QDate(2012, 9, 30)), "September 30, 2012");
  EXPECT_EQ(shortDateText(d), "3/5/1990");
  EXPECT_EQ(shortDateText(QDate(2009, 12, 31)), "12/31/2009");
  // The short form pads neither month nor day and writes the year as is, so year 812 stays "812".
  EXPECT_EQ(shortDateText(QDate(812, 10, 1)), "10/1/812");
  EXPECT_EQ(shortDateText(QDate()), "");
  QLocale::setDefault(QLocale::c());
}

TEST(DateText, GeneralDateAndTime) {
  struct Case {
    QDateTime when;
    const char* text;
  } cases[] = {
      {QDateTime(QDate(1990, 3, 5), QTime(14, 7, 9)), "3/5/1990 2:07:09 PM"},
      {QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0)), "12/31/2026 12:00:00 AM"},
      {QDateTime(QDate(2026, 1, 2), QTime(12, 30, 0)), "1/2/2026 12:30:00 PM"},
      {QDateTime(QDate(2026, 1, 2), QTime(9, 5, 59)), "1/2/2026 9:05:59 AM"},
  };
  // The clock is 12-hour with no padding on the hour. Midnight is 12 AM and noon is 12 PM, while
  // minutes and seconds are always two digits.
  for (const Case& c : cases) EXPECT_EQ(generalDateTimeText(c.when), c.text);
  EXPECT_EQ(generalDateTimeText(QDateTime()), "");
}

TEST(DateText, MonthNames) {
  const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(monthName(m), names[m - 1]);
    EXPECT_EQ(monthShortName(m), QString(names[m - 1]).left(3));
  }
  // Month numbers outside 1 to 12 give empty text.
  EXPECT_EQ(monthName(0), "");
  EXPECT_EQ(monthName(13), "");
}

TEST(DateText, InvalidDateGivesEmptyText) {
  EXPECT_EQ(entryDateText(QDate()), "");
  EXPECT_EQ(listDateText(QDate()), "");
  EXPECT_EQ(calendarCaption(QDate()), "");
  EXPECT_EQ(birthDateText(QDate()), "");
}

TEST(DateText, ParseReadsEveryPatternBack) {
  // A 37-day step moves through many day-of-month values and every year in the span. The two-digit
  // list form reads back only for 1930 to 2029, because "29" maps to 2029 and "30" to 1930.
  for (QDate d(1904, 1, 1); d < QDate(2020, 1, 1); d = d.addDays(37)) {
    SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(parseDateText(entryDateText(d)), d);
    EXPECT_EQ(parseDateText(birthDateText(d)), d);
    if (d.year() >= 1930 && d.year() <= 2029) EXPECT_EQ(parseDateText(listDateText(d)), d);
  }
}

TEST(DateText, ParseCases) {
  struct Case {
    const char* text;
    QDate date;
  };
  // Parsing ignores case and surrounding blanks. The period after a short month and the comma are
  // optional, even with no blank after the comma. A four-digit year is accepted in the list form.
  // An impossible day, an unknown month, day-first order, a missing year or "052005" all give an
  // invalid QDate.
  for (const Case c : {Case{"March 5 1990", QDate(1990, 3, 5)}, Case{"march 05, 1990", QDate(1990, 3, 5)},
                       Case{" Mar. 5, 1990 ", QDate(1990, 3, 5)}, Case{"05-Mar-29", QDate(2029, 3, 5)},
                       Case{"05-Mar-30", QDate(1930, 3, 5)}, Case{"05-mar-1990", QDate(1990, 3, 5)},
                       Case{"February 29, 2000", QDate(2000, 2, 29)}, Case{"February 30, 1990", QDate()},
                       Case{"Foo 5 1990", QDate()}, Case{"", QDate()}, Case{"5 March 1990", QDate()},
                       Case{"March 5", QDate()}, Case{"Sep. 05,2005", QDate(2005, 9, 5)},
                       Case{"Dec. 31,2027", QDate(2027, 12, 31)}, Case{"Sep. 052005", QDate()}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseDateText(c.text), c.date);
  }
}

TEST(DayNumber, CountedFrom30December1899) {
  struct Case {
    QDate date;
    double days;
  };
  // Day numbers count from 30 December 1899, which is day 0. So 1 January 1900 is day 2 and 1
  // January 2000 is day 36526. The range runs from year 100 to 9999, and the two conversions must
  // round-trip at both ends.
  for (const Case c : {Case{QDate(1899, 12, 30), 0}, Case{QDate(1899, 12, 31), 1}, Case{QDate(1900, 1, 1), 2},
                       Case{QDate(1899, 12, 29), -1}, Case{QDate(2000, 1, 1), 36526},
                       Case{QDate(1904, 1, 1), 1462}, Case{QDate(9999, 12, 31), 2958465},
                       Case{QDate(100, 1, 1), -657434}}) {
    SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(dayNumber(c.date), c.days);
    EXPECT_EQ(dateOfDayNumber(c.days), c.date);
  }
  // An invalid date gives day number 0.
  EXPECT_EQ(dayNumber(QDate()), 0.0);
}

TEST(DayNumber, FractionIsTheTimeOfDay) {
  // The fraction is dropped toward zero. 2.75 is still day 2, and -1.5 is day -1, which is 29
  // December 1899 and not the 28th.
  EXPECT_EQ(dateOfDayNumber(2.75), QDate(1900, 1, 1));
  EXPECT_EQ(dateOfDayNumber(-1.5), QDate(1899, 12, 29));
  // setDate records typeCode 7. setDays(45351.5) is noon on day 45351, and the date still reads 29
  // February 2024.
  DateField f;
  f.setDate(QDate(2024, 2, 29));
  EXPECT_EQ(f.typeCode, 7);
  EXPECT_EQ(f.date(), QDate(2024, 2, 29));
  f.setDays(45351.5);
  EXPECT_EQ(f.date(), QDate(2024, 2, 29));
}

TEST(DayNumber, DamagedNumbersAreNoDate) {
  // 2958466 is one day past 31 December 9999 (2958465), and -657435 is one day before 1 January
  // 100. Both are rejected like NaN and infinity.
  for (double d : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                   -std::numeric_limits<double>::infinity(), 1e300, -1e300, 2958466.0, -657435.0}) {
    SCOPED_TRACE(d);
    EXPECT_FALSE(dateOfDayNumber(d).isValid());
  }
}

// --- code page -------------------------------------------------------------------------

TEST(CodePage, Windows1252WithQuestionMarkOutside) {
  struct Case {
    const char* utf8;
    QByteArray bytes;
  };
  // Each character outside Windows-1252 becomes one '?'. A surrogate pair such as the emoji counts
  // as one character, so "a😀b" gives "a?b".
  for (const Case c : {Case{"Lions", "Lions"}, Case{"Café", "Caf\xe9"}, Case{"€", "\x80"},
                       Case{"Ž", "\x8e"}, Case{"Ÿ", "\x9f"}, Case{"“quote”", "\x93quote\x94"},
                       Case{"ÿ", "\xff"}, Case{"Ω", "?"}, Case{"日本", "??"}, Case{"a😀b", "a?b"},
                       Case{"–—", "\x96\x97"}}) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(toCp1252(QString::fromUtf8(c.utf8)), c.bytes);
  }
  EXPECT_EQ(toCp1252(QString(QChar(0xD800))), "?");  // a lone surrogate
}

TEST(CodePage, EveryByteDecodesAndEncodesBack) {
  // All 256 bytes must survive a round trip. An unassigned byte such as 0x81 decodes to U+0081, so
  // encoding brings it back.
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  const QString text = fromCp1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text.at(0), QChar(0));
  EXPECT_EQ(text.at(0x80), QChar(0x20AC));
  EXPECT_EQ(text.at(0x81), QChar(0x81));
  EXPECT_EQ(text.at(0xE9), QChar(0xE9));
  EXPECT_EQ(toCp1252(text), all);
}

// Every byte's character, written out: the bytes 0x80..0x9F as Windows-1252
// assigns them (its five unassigned bytes as the control character of their
// own number), every other byte as the code point of its own number. Each
// byte is decoded alone, inside a longer text and as part of a fixed field.
TEST(CodePage, EachOfThe256BytesDecodesToItsCharacter) {
  // These are the 32 characters for bytes 0x80 to 0x9F, in byte order, with the unassigned bytes
  // as controls of their own number.
  const char16_t high[32] = {u'€',    u'\x81', u'‚', u'ƒ', u'„', u'…', u'†',    u'‡',
                             u'ˆ',    u'‰',    u'Š', u'‹', u'Œ', u'\x8d', u'Ž', u'\x8f',
                             u'\x90', u'‘',    u'’', u'“', u'”', u'•', u'–',    u'—',
                             u'˜',    u'™',    u'š', u'›', u'œ', u'\x9d', u'ž',    u'Ÿ'};
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(b);
    const QChar expected = (b >= 0x80 && b < 0xA0) ? QChar(high[b - 0x80]) : QChar(b);
    const char byte = static_cast<char>(b);
    EXPECT_EQ(fromCp1252(QByteArray(1, byte)), QString(expected));
    EXPECT_EQ(fromCp1252(QByteArray("ab") + byte + "c"), QStringLiteral("ab") + expected + QLatin1Char('c'));
    FixedText<3> field;
    // The bytes are written directly so that raw() decodes every byte of the field, including NUL
    // and high bytes.
    field.bytes = {'x', byte, 'y'};
    EXPECT_EQ(field.raw(), QStringLiteral("x") + expected + QLatin1Char('y'));
  }
  EXPECT_EQ(fromCp1252(QByteArray()), QString());
  // This is the length overload. 14 bytes give the 14 characters "Café “Lions” €".
  EXPECT_EQ(fromCp1252("Caf\xe9 \x93Lions\x94 \x80", 14), QStringLiteral("Café “Lions” €"));
}

// --- fixed text fields --------------------------------------------------------------------

TEST(FixedText, SetPadsCutsAndTrimsBlanksOnly) {
  FixedText<4> jersey;
  // set pads with blanks to the width. text() trims them, and raw() keeps them.
  jersey.set("12A");
  EXPECT_EQ(QByteArray(jersey.bytes.data(), 4), "12A ");
  EXPECT_EQ(jersey.text(), "12A");
  EXPECT_EQ(jersey.raw(), "12A ");

  FixedText<20> city;
  // A longer value is cut to the width, 20 characters here.
  city.set("Springfield-on-the-Great-River");
  EXPECT_EQ(city.text(), "Springfield-on-the-G");

  FixedText<10> t;
  // Leading blanks are trimmed as well as trailing ones.
  t.set("  a b\t ");
  EXPECT_EQ(t.text(), "a b\t");  // blanks only, not tabs

  FixedText<6> empty;
  // A field never set holds zero bytes, so assigned() is false. text() returns six NULs, because
  // trimming removes blanks only.
  EXPECT_FALSE(empty.assigned());
  EXPECT_EQ(empty.text(), QString(6, QChar(0)));
  empty.set("");
  EXPECT_TRUE(empty.assigned());
  EXPECT_EQ(QByteArray(empty.bytes.data(), 6), "      ");
  EXPECT_EQ(empty.text(), "");

  FixedText<5> euro;
  // set encodes through Windows-1252: € is stored as 0x80, Ω as '?', and the last byte is a blank
  // pad.
  euro.set(QString::fromUtf8("€5 Ω"));
  EXPECT_EQ(QByteArray(euro.bytes.data(), 5), "\x80" "5 ? ");
  EXPECT_EQ(euro.text(), QString::fromUtf8("€5 ?"));
}

TEST(FixedText, TrimBlanks) {
  EXPECT_EQ(trimBlanks("  x  "), "x");
  EXPECT_EQ(trimBlanks("     "), "");
  // NULs and tabs are not blanks, so they are kept.
  EXPECT_EQ(trimBlanks(QString(3, QChar(0))), QString(3, QChar(0)));
  EXPECT_EQ(trimBlanks(" \tx\t "), "\tx\t");
}

// The hidden names of a delete: the team is read back from each, and names
// that no delete makes name no team.
TEST(DeletingName, TheTeamIsReadBackFromEachDeletesOwnName) {
  // Team names that already contain dots, digits, blanks or ".deleting5" must still read back
  // exactly.
  for (const QString& team : {QString("Lions"), QString("A.deleting5"), QString("Lions 2"), QString("x")})
    for (int k : {1, 2, 3, 10, 42}) {
      const QString hidden = data::deletingName(team, k);
      EXPECT_TRUE(hidden.startsWith('.')) << hidden.toStdString();
      EXPECT_EQ(data::teamBehindDeleting(hidden), team) << hidden.toStdString();
    }
  // Number 1 is written with no digits, and 2 and up are appended.
  EXPECT_EQ(data::deletingName("Lions", 1), ".Lions.deleting");
  EXPECT_EQ(data::deletingName("Lions", 2), ".Lions.deleting2");
  // These are rejected: a name with no leading dot, an empty team, a written "1" (since 1 is never
  // written), a leading zero and any other suffix.
  for (const QString& other : {QString("Lions.deleting"), QString(".deleting"), QString("..deleting"),
                               QString(".Lions.deleting1"), QString(".Lions.deleting02"), QString(".Lions.copying"),
                               QString(".Lions.deleting~")})
    EXPECT_EQ(data::teamBehindDeleting(other), QString()) << other.toStdString();
}

// A team folder's name may be as long as the file system allows (255 bytes);
// its delete's hidden names must fit too, so the name in them is cut (never in
// the middle of a character) and marked with "~" and eight hexadecimal digits
// of the whole name's SHA-1; the team read back is the name as cut, with its
// mark.
TEST(DeletingName, ANameTooLongForItsHiddenNameIsCutToFit) {
  // In UTF-8 these are 250 ASCII bytes, 127 two-byte characters (254 bytes), and 120 ASCII plus 33
  // four-byte characters (252 bytes).
  const QString ascii(250, QChar('x'));
  const QString accented(127, QChar(0xE9));  // 254 bytes
  const QString emoji = QString(120, QChar('y')) + QString::fromUtf8("\xF0\x9F\x8F\x80").repeated(33);  // 252 bytes
  const QRegularExpression mark("~[0-9a-f]{8}$");
  for (const QString& team : {ascii, accented, emoji})
    for (int k : {1, 2, 10, 999}) {
      const QString hidden = data::deletingName(team, k);
      EXPECT_LE(QFile::encodeName(hidden).size(), 255) << k;
      // The lower bound shows the name is cut only as far as it must be to fit.
      EXPECT_GE(QFile::encodeName(hidden).size(), 250) << k;
      const QString behind = data::teamBehindDeleting(hidden);
      ASSERT_TRUE(mark.match(behind).hasMatch()) << k;
      // chopped(9) removes the "~" and the eight hex digits of the mark.
      const QString cut = behind.chopped(9);
      EXPECT_TRUE(team.startsWith(cut)) << k;
      EXPECT_FALSE(cut.isEmpty() || cut.back().isHighSurrogate()) << k;
      EXPECT_EQ(QString::fromUtf8(QFile::encodeName(cut)), cut) << k;  // whole characters only
    }
  // SHA-1 of 250 "x": c37ef17c...; of 127 "\u00e9" in UTF-8: 767fd05b...
  EXPECT_EQ(data::deletingName(ascii, 1), "." + QString(236, QChar('x')) + "~c37ef17c.deleting");
  EXPECT_EQ(data::deletingName(ascii, 12), "." + QString(234, QChar('x')) + "~c37ef17c.deleting12");
  EXPECT_EQ(data::deletingName(accented, 1), "." + QString(118, QChar(0xE9)) + "~767fd05b.deleting");
  EXPECT_EQ(data::deletingName(emoji, 1).right(18), "~2374c5d2.deleting");
}

// The hidden names of a data file moved aside: the number read back from
// each, and a cut name told from a whole one. A name is cut only when the
// whole did not fit: 246 "x" + ".dah" is cut before ".dah" and marked (SHA-1
// of 246 "x" begins 483f7c63), 237 "x" + ".dah" fits whole, and so does a
// coach's name with a mark of its own that leaves room to spare. A number
// is read bounded: one too large for an int (made by hand or by a tool)
// reads as the largest, and the name is still the file's copy; digits other
// than 0 to 9 make no number.
TEST(DataFileAsideName, TheNumberAndACutAreReadBack) {
  // "deleting1" reads 0 because 1 is never written as digits, and a leading zero also gives 0. A
  // name without ".dah" or a team folder's delete is not a data-file aside. An uppercase mark does
  // not count as a cut, but its number is still 1.
  const struct {
    QString hidden;
    int number;
    bool shortened;
  } cases[] = {
      {".stats.dah.deleting", 1, false},
      {".stats.dah.deleting2", 2, false},
      {".stats.dah.deleting17", 17, false},
      {".stats.dah.deleting1", 0, false},
      {".stats.dah.deleting999", 999, false},
      {".stats.dah.deleting2147483647", 2147483647, false},
      {".stats.dah.deleting2147483648", 2147483647, false},
      {".stats.dah.deleting" + QString(200, '9'), 2147483647, false},
      {".stats.dah.deleting0999", 0, false},
      {".stats.dah.deleting" + QString(QChar(0x0663)), 0, false},  // an Arabic-Indic three
      {".stats.deleting2", 0, false},
      {".Lions.deleting", 0, false},
      {"." + QString(232, 'x') + "~483f7c63.dah.deleting", 1, true},
      {"." + QString(230, 'x') + "~483f7c63.dah.deleting12", 12, true},
      {"." + QString(237, 'x') + ".dah.deleting", 1, false},
      {".notes~483f7c63.dah.deleting", 1, false},
      {"." + QString(232, 'x') + "~483F7C63.dah.deleting", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hidden.toStdString());
    EXPECT_EQ(data::dataFileAsideNumber(c.hidden), c.number);
    // dataFileBehindAside is empty exactly when no number could be read.
    EXPECT_EQ(data::dataFileBehindAside(c.hidden).isEmpty(), c.number == 0);
    EXPECT_EQ(data::isShortenedAsideName(c.hidden), c.shortened);
  }
  // 246 "x" + ".dah" would give 1 + 250 + 9 = 260 bytes, so the name is cut to 1 + 232 + 9 for the
  // mark + 4 + 9 = 255. 237 "x" + ".dah" needs only 1 + 241 + 9 = 251 and is kept whole.
  EXPECT_EQ(data::dataFileAsideName(QString(246, 'x') + ".dah", 1),
            "." + QString(232, 'x') + "~483f7c63.dah.deleting");
  EXPECT_EQ(data::dataFileAsideName(QString(237, 'x') + ".dah", 1), "." + QString(237, 'x') + ".dah.deleting");
}
