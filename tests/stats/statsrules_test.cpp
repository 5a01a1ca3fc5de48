// The Stats Manager's arithmetic: reading cells, writing numbers, points,
// percentages and period sums.
#include <gtest/gtest.h>

#include <QLocale>

#include "data/textnum.h"
#include "stats/statcolumns.h"
#include "stats/statsrules.h"

using namespace stats;

// Reading stops at the first character that cannot continue a number, and spaces between digits
// are skipped, so "1 2" reads 12. A comma ends the number. "&H" reads hex, "D" marks an exponent
// just as "E" does, and text with no leading number reads 0.
TEST(StatsTextValue, ReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},       {"abc", 0},    {"12abc", 12}, {"7abc", 7},  {"1 2", 12},   {"2.5", 2.5},
      {"1,5", 1},    {" -3", -3},   {"&H10", 16},  {"1e2", 100}, {"1D2", 100}, {".5", 0.5},
      {"\t4\n", 4},  {"+8x", 8},    {"-", 0},      {"..1", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextValue(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(StatsNumberText, PlainDecimalWithPointWhateverTheLocale) {
  const QLocale before;
  // The German locale uses a comma as its decimal separator. Output still uses a point, and the
  // default locale is restored at the end.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(NumberText(12), "12");
  EXPECT_EQ(NumberText(2.5), "2.5");
  EXPECT_EQ(NumberText(0), "0");
  EXPECT_EQ(NumberText(-4), "-4");
  EXPECT_EQ(NumberText(22.75), "22.75");
  EXPECT_EQ(SingleText(10.5f + 12.25f), "22.75");
  // Floats are written at single precision, so 0.1f gives "0.1" and 12345678f gives "12345680".
  EXPECT_EQ(SingleText(0.1f), "0.1");
  EXPECT_EQ(SingleText(12345678.0f), "12345680");
  EXPECT_DOUBLE_EQ(TextValue("2.5"), 2.5);
  QLocale::setDefault(before);
}

// Two points per field goal, three per three-pointer and one per free throw: 3, 2 and 5 give 6 + 6
// + 5 = 17.
TEST(StatsPoints, TwiceFieldGoalsThriceThreesPlusFreeThrows) {
  EXPECT_EQ(PointsOf(4, 0, 0), 8);
  EXPECT_EQ(PointsOf(2.5, 0, 0), 5);
  EXPECT_EQ(PointsOf(3, 2, 5), 17);
  EXPECT_EQ(NumberText(PointsOf(0, 0, 0)), "0");
}

// The floor is exact where binary arithmetic is not. 0.29 of 1 gives 29, not 28. Negatives floor
// downward, so -1 of 3 is -33.3, which gives -34.
TEST(StatsPercent, ExactFloorOfHundredTimesMadeOverAttempts) {
  const struct {
    double made, attempts, pct;
  } cases[] = {
      {29, 100, 29}, {57, 100, 57}, {1, 3, 33},  {2, 3, 66},   {2, 5, 40},  {3, 5, 60},   {7, 9, 77},
      {1, 20, 5},    {10, 10, 100}, {3, 2, 150}, {0, 4, 0},    {-1, 3, -34}, {2.5, 5, 50}, {1, 7, 14},
      {58, 100, 58}, {113, 1000, 11}, {0.29, 1, 29},
  };
  for (const auto& c : cases) {
    const auto p = PercentOf(c.made, c.attempts);
    ASSERT_TRUE(p.has_value()) << c.made << "/" << c.attempts;
    EXPECT_EQ(*p, c.pct) << c.made << "/" << c.attempts;
  }
  // Every whole number of made shots out of 1..200 attempts.
  for (int a = 1; a <= 200; ++a)
    for (int m = 0; m <= a; ++m) ASSERT_EQ(*PercentOf(m, a), (100 * m) / a) << m << "/" << a;
}

// Zero or negative attempts give no value. So does unreadable text, which reads as 0.
TEST(StatsPercent, NoPercentageWithoutAttempts) {
  EXPECT_FALSE(PercentOf(3, 0).has_value());
  EXPECT_FALSE(PercentOf(3, -2).has_value());
  EXPECT_FALSE(PercentOf(3, TextValue("abc")).has_value());
}

TEST(StatsPercent, TotalsRowFormOfTheGamePick) {
  // The rows' own rule over the totals, in the pick's two-digit form: a
  // TOTALS row never differs from a single row of the same shots, negative
  // ones included (-1 of 20 is -05 on both).
  const struct {
    double made, attempts;
    const char* text;
  } cases[] = {
      {7, 9, "77"},     {1, 20, "05"},    {10, 10, "100"},   {29, 100, "29"}, {57, 100, "57"},
      {0, 5, "00"},     {3, 0, ""},       {3, -2, ""},       {1, 3, "33"},    {-1, 20, "-05"},
      {-1, 100, "-01"}, {-3, 20, "-15"},  {-9, 100, "-09"},  {-1, 3, "-34"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TotalsPercentText(c.made, c.attempts), c.text) << c.made << "/" << c.attempts;
    const std::optional<double> row = PercentOf(c.made, c.attempts);
    // format00 writes at least two digits: 5 becomes "05" and -1 becomes "-01". With no value the
    // text is empty.
    EXPECT_EQ(TotalsPercentText(c.made, c.attempts), row ? data::format00(*row) : QString());
  }
}

TEST(StatsPeriods, PartialSumsRoundHalfToEven) {
  EXPECT_EQ(PeriodSum({"10", "12", "", "8", "0"}), 30);
  // Halves go to the even neighbour, so 2.5 and 2.5 sum to 4.
  EXPECT_EQ(PeriodSum({"2.5", "2.5", "", "", ""}), 4);
  EXPECT_EQ(PeriodSum({"", "", "", "", ""}), 0);
  // "3abc" reads 3, "x" reads 0 and "-1" reads -1, which gives 2.
  EXPECT_EQ(PeriodSum({"3abc", "x", "-1", "", ""}), 2);
  // Huge inputs are capped at 10^15 rather than overflowing.
  EXPECT_EQ(PeriodSum({"1e308", "1e308", "", "", ""}), 1000000000000000LL);  // no overflow
}

TEST(StatsRanges, SixteenBitAndSingleFields) {
  EXPECT_TRUE(FitsInteger(32767));
  EXPECT_TRUE(FitsInteger(-32768));
  // The value is rounded half to even before the 16-bit range is checked. 32767.5 becomes 32768
  // and fails, while -32768.5 becomes -32768 and passes.
  EXPECT_TRUE(FitsInteger(32766.5));   // rounds to 32766
  EXPECT_FALSE(FitsInteger(32767.5));  // rounds to 32768
  EXPECT_TRUE(FitsInteger(-32768.5));  // rounds to -32768
  EXPECT_FALSE(FitsInteger(99999));
  EXPECT_FALSE(FitsInteger(TextValue("1e39")));
  // FitsSingle tests against the float range, so 9e99 fails.
  EXPECT_TRUE(FitsSingle(999999));
  EXPECT_TRUE(FitsSingle(-2.5));
  EXPECT_FALSE(FitsSingle(TextValue("9e99")));
}

TEST(StatsColumns, TabStopsAreTheInputCellsOfThePlayerRowsRowByRow) {
  // Each of the n player rows gives its 13 input columns in turn. The TOTALS row, row n + 1, is
  // never a stop, and neither is row 0.
  const std::vector<CellPlace> stops = TabStops(2);
  const int order[] = {col::Min, col::FG,  col::FGA, col::ThreeM, col::ThreeA, col::FT, col::FTA,
                       col::A,   col::ORB, col::TO,  col::DRB,    col::BS,     col::ST};
  ASSERT_EQ(stops.size(), 26u);
  for (int i = 0; i < 26; ++i) {
    EXPECT_EQ(stops[i].column, order[i % 13]) << i;
    EXPECT_EQ(stops[i].row, 1 + i / 13) << i;
  }
  EXPECT_TRUE(TabStops(0).empty());
  // Never a stop: the calculated cells, the hidden columns, the TOTALS row.
  const struct {
    int column, row;
    bool stop;
  } cells[] = {{col::Min, 1, true},   {col::TO, 2, true},    {col::ST, 2, true},     {col::Pts, 1, false},
               {col::FGPct, 1, false}, {col::ThreePct, 2, false}, {col::FTPct, 2, false}, {col::Played, 1, false},
               {col::PlusMinus, 1, false}, {col::Min, 3, false}, {col::ST, 3, false},  {col::FG, 0, false}};
  for (const auto& c : cells) EXPECT_EQ(IsTabStop(c.column, c.row, 2), c.stop) << c.column << "," << c.row;
}

TEST(StatsColumns, ArrowKeysWalkTheInputColumnsInScreenOrder) {
  // leftOf and rightOf return 0 at either end of the row and skip the calculated columns.
  // focusTargetOf gives the input that a calculated column hands the focus to, and 0 for an input
  // column.
  EXPECT_EQ(leftOf(col::Min), 0);
  EXPECT_EQ(rightOf(col::Min), col::FG);
  EXPECT_EQ(rightOf(col::FGA), col::ThreeM);  // passes over FG%
  EXPECT_EQ(rightOf(col::ORB), col::TO);
  EXPECT_EQ(rightOf(col::TO), col::DRB);
  EXPECT_EQ(leftOf(col::DRB), col::TO);
  EXPECT_EQ(rightOf(col::ST), 0);
  EXPECT_EQ(leftOf(col::ST), col::BS);
  EXPECT_EQ(focusTargetOf(col::Pts), col::Min);
  EXPECT_EQ(focusTargetOf(col::FGPct), col::FGA);
  EXPECT_EQ(focusTargetOf(col::ThreePct), col::ThreeA);
  EXPECT_EQ(focusTargetOf(col::FTPct), col::FTA);
  EXPECT_EQ(focusTargetOf(col::FG), 0);
}
