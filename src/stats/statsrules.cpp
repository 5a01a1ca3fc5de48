#include "stats/statsrules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/textnum.h"

namespace stats {
namespace {

// Half to even, without a range limit.
double roundHalfEven(double v) {
  const double r = std::floor(v);
  const double diff = v - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) return r + 1.0;
  return r;
}

bool whole(double v) { return std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15; }

}  // namespace

double TextValue(const QString& text) { return data::numberOfText(text); }

QString NumberText(double value) { return data::plainNumber(value, 15); }

QString SingleText(float value) { return data::plainNumber(value, 7); }

double PointsOf(double fieldGoals, double threesMade, double freeThrows) {
  return 2.0 * fieldGoals + 3.0 * threesMade + freeThrows;
}

std::optional<double> PercentOf(double made, double attempts) {
  if (!(attempts > 0.0) || !std::isfinite(made) || !std::isfinite(attempts)) return std::nullopt;
  if (whole(made) && whole(attempts) && std::fabs(made) < 1e12) {
    // Whole numbers: integer division rounded toward minus infinity, exact.
    const long long p = static_cast<long long>(made) * 100;
    const long long q = static_cast<long long>(attempts);
    long long f = p / q;
    if ((p % q != 0) && (p < 0)) --f;
    return static_cast<double>(f);
  }
  // A quotient that lies within rounding error of a whole number is that
  // number: 0.29 of 1 is 29 although 0.29 x 100 is 28.999... in binary.
  const double q = made * 100.0 / attempts;
  const double nearest = std::round(q);
  if (std::fabs(q - nearest) <= 1e-9 * std::max(1.0, std::fabs(q))) return nearest;
  return std::floor(q);
}

QString TotalsPercentText(double made, double attempts) {
  // The same figure as a row with these shots: a TOTALS row and a single
  // player's row of the same shots never differ.
  const std::optional<double> pct = PercentOf(made, attempts);
  return pct ? data::format00(*pct) : QString();
}

long long PeriodSum(const std::array<QString, 5>& boxes) {
  double a = 0.0;
  for (const QString& box : boxes) a = roundHalfEven(TextValue(box) + a);
  // Far beyond any score: kept within what the whole number can hold.
  return static_cast<long long>(std::clamp(a, -1e15, 1e15));
}

bool FitsInteger(double value) {
  if (!std::isfinite(value)) return false;
  const double r = roundHalfEven(value);
  return r >= -32768.0 && r <= 32767.0;
}

bool FitsSingle(double value) {
  return std::isfinite(value) && std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace stats
