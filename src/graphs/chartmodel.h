#pragma once
// What a chart shows, as plain data: the points with their values and labels,
// the title and footer, the value axis, the bar order and the kind of chart.
// `ChartControl` (chartcontrol.h) holds one of these and draws it; the rules
// that need no widget (the order the points are shown in, the axis that is
// drawn) are plain functions here, so tests check them without a window.
#include <QList>
#include <QString>

#include <optional>

namespace graphs {

// Order of the points along the chart.
enum class BarOrder {
  AsGiven,  // point 1 first, in the order the caller numbered them
  ByValue,  // largest value first; equal values keep their order; points
            // without a value come last. Each point keeps its label.
};

// How the points are drawn.
enum class ChartKind {
  Bars,  // one bar per point
  Line,  // a line through the points; a point without a value breaks it
};

struct ChartPoint {
  std::optional<double> value;  // none: the point shows no value
  QString label;                // its label on the category axis
  bool operator==(const ChartPoint&) const = default;
};

// The scale the chart was designed at: text sizes are this percentage of the
// normal ones (`ChartModel::scaleValue`).
inline constexpr int kNormalScale = 100;

struct ChartModel {
  QList<ChartPoint> points;  // point i (1-based) is points[i - 1]
  QString title;             // above the chart
  QString footer;            // one line below the chart
  // The value axis. Without a maximum the chart chooses the axis from the
  // values; once the caller sets a maximum, min, max and step are as set.
  double axisMin = 0;
  std::optional<double> axisMax;
  double axisStep = 10;
  BarOrder barOrder = BarOrder::AsGiven;
  ChartKind kind = ChartKind::Bars;
  int scaleValue = kNormalScale;  // text size in percent
  bool operator==(const ChartModel&) const = default;
};

// The value axis as it is drawn.
struct AxisRange {
  double min = 0;
  double max = 10;
  double step = 10;  // distance between two labelled ticks
  bool operator==(const AxisRange&) const = default;
};

// The 0-based indexes of model.points in the order they are shown, by the
// model's bar order.
QList<int> shownOrder(const ChartModel& model);

// The axis drawn for the model:
// - a maximum set by the caller is kept, but never at or below the minimum:
//   then the axis runs to minimum + 10, so a chart of zeros is still drawn;
// - without one, the axis runs from 0 (or below, for negative values) to the
//   largest value rounded up to a whole step, the step being 1, 2 or 5 times
//   a power of ten, so that at most 10 steps are drawn; all values 0 or none
//   give 0 to 10;
// - a step that would put more than 12 labelled ticks on the axis is widened
//   to 2, 5 or 10 times itself (and so on) so the labels stay readable; a
//   step of 0 or less is chosen as without a maximum.
AxisRange drawnAxis(const ChartModel& model);

// Largest value of the points; nullopt when no point has a value.
std::optional<double> largestValue(const ChartModel& model);

}  // namespace graphs
