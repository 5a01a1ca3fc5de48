#pragma once
// The Stats Manager's arithmetic, without widgets: reading and writing the
// numbers of its cells, points, shooting percentages, period sums, and the
// ranges the record's fields can hold.
//
// Numbers are read and written with "." as the decimal point whatever the
// locale, so a file or a grid means the same on every machine.
#include <QString>

#include <array>
#include <optional>

namespace stats {

// The number a cell or box holds: its leading number, blanks anywhere passed
// over ("12abc" is 12, "1 2" is 12, "1,5" is 1, letters or nothing are 0).
double TextValue(const QString& text);

// A number written where no format is named: plain decimal text, no leading
// blank, no trailing zeros, "0" for zero. NumberText writes a double-precision
// value (15 significant digits), SingleText a single-precision one (7).
QString NumberText(double value);
QString SingleText(float value);

// The points of a row: 2 x FG + 3 x 3m + FT.
double PointsOf(double fieldGoals, double threesMade, double freeThrows);

// A shooting percentage of a row as the cells keep it while the coach types:
// 100 x made / attempts rounded down (toward minus infinity), exact for whole
// numbers (29 of 100 is 29, 57 of 100 is 57, 1 of 3 is 33, 2 of 3 is 66).
// No value when the attempts are 0, negative or not a number: the cell is
// then blank.
std::optional<double> PercentOf(double made, double attempts);

// The percentage of the TOTALS row as the game pick shows it: the rows' own
// rule (PercentOf) over the column totals, in the two-digit form "00" in
// which the pick shows a row's stored FG% (7 of 9 is "77", 1 of 20 is "05",
// 10 of 10 is "100", -1 of 20 is "-05"); empty without attempts.
QString TotalsPercentText(double made, double attempts);

// The "Total" box of a team's period row: boxes 1 to 5 added one at a time,
// each partial sum rounded half to even (2.5 and 2.5 give 2, then 4). The sum
// is returned whole; PeriodTotalText writes it.
long long PeriodSum(const std::array<QString, 5>& boxes);

// True when a value stores into a 16-bit Integer field (-32768..32767 after
// rounding half to even).
bool FitsInteger(double value);
// True when a value stores into a Single field (a finite 32-bit float).
bool FitsSingle(double value);

}  // namespace stats
