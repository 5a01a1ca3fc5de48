#include "graphs/chartmodel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace graphs {

namespace {

// Labelled ticks an axis may carry before its step is widened.
constexpr int kMaxTicks = 12;
// Steps an axis chosen from the values has at most.
constexpr int kAutoSteps = 10;

// The smallest of 1, 2 and 5 times a power of ten that is at least `raw`.
double niceStep(double raw) {
  if (!(raw > 0) || !std::isfinite(raw)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double f : {1.0, 2.0, 5.0, 10.0}) {
    if (f * power >= raw * (1 - 1e-9)) return f * power;
  }
  return 10 * power;
}

std::optional<double> smallestValue(const ChartModel& model) {
  std::optional<double> least;
  for (const ChartPoint& p : model.points) {
    if (p.value && std::isfinite(*p.value) && (!least || *p.value < *least)) least = *p.value;
  }
  return least;
}

}  // namespace

QList<int> shownOrder(const ChartModel& model) {
  QList<int> order(model.points.size());
  std::iota(order.begin(), order.end(), 0);
  if (model.barOrder == BarOrder::ByValue) {
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const auto& va = model.points[a].value;
      const auto& vb = model.points[b].value;
      if (!vb) return bool(va);
      if (!va) return false;
      return *va > *vb;
    });
  }
  return order;
}

std::optional<double> largestValue(const ChartModel& model) {
  std::optional<double> most;
  for (const ChartPoint& p : model.points) {
    if (p.value && std::isfinite(*p.value) && (!most || *p.value > *most)) most = *p.value;
  }
  return most;
}

AxisRange drawnAxis(const ChartModel& model) {
  AxisRange axis;
  if (model.axisMax) {
    axis.min = std::isfinite(model.axisMin) ? model.axisMin : 0;
    axis.max = *model.axisMax;
    if (!std::isfinite(axis.max) || axis.max <= axis.min) axis.max = axis.min + 10;
    axis.step = model.axisStep > 0 && std::isfinite(model.axisStep)
                    ? model.axisStep
                    : niceStep((axis.max - axis.min) / kAutoSteps);
  } else {
    const double most = std::max(0.0, largestValue(model).value_or(0));
    const double least = std::min(0.0, smallestValue(model).value_or(0));
    if (most <= least) {
      axis = {0, 10, 1};
      return axis;
    }
    axis.step = niceStep((most - least) / kAutoSteps);
    axis.max = std::ceil(most / axis.step - 1e-9) * axis.step;
    axis.min = std::floor(least / axis.step + 1e-9) * axis.step;
    if (axis.max <= axis.min) axis.max = axis.min + axis.step;
  }
  // Widen a step that would crowd the axis: 2, 5, 10, 20 ... times the step
  // keeps the labels on multiples of the step the caller asked for.
  const double base = axis.step;
  for (int k = 0; (axis.max - axis.min) / axis.step > kMaxTicks && k < 60; ++k) {
    static constexpr double kGrowth[] = {2, 5, 10};
    axis.step = base * kGrowth[k % 3] * std::pow(10.0, k / 3);
  }
  return axis;
}

}  // namespace graphs
