#pragma once
// The chart of the graph windows: a widget that draws bars or a line over a
// row of labelled points, with a title above and a footer line below, on top
// of Qt Charts. Windows talk to it only through the operations below.
//
// How a window draws with it (the same order on every draw):
//   chart->setFooterText(" ");            // optional: clear the footer
//   chart->resetValues();                 // every point loses its value
//   chart->setPointCount(n);              // when the number of points changes
//   for each point i (1-based):
//     chart->setChartTitle(title);
//     chart->setCurrentPoint(i);
//     chart->setPointLabel(label);        // or setIndexedLabel(i, label)
//     chart->setPointValue(value);        // skip it: the point shows no value
//   chart->setFooterText(footer);
//   chart->redraw();                      // the screen shows what was set
// Settings take effect on the screen at the next redraw(); the accessors and
// model() report the settings made so far, drawnModel() what the screen shows,
// so tests check the chart's content rather than its pixels.
//
// A command that redraws several times (a window's opening picks the game,
// sets the bar order and draws the statistic) holds the screen meanwhile:
// between holdScreen() and the matching releaseScreen(), redraw() still sets
// drawnModel() at once, but the screen is updated only once, when the last
// hold is released. The screen keeps the chart's items and changes only
// what differs from the last redraw.
//
// Points are counted from 1. A point outside 1..pointCount() is ignored: a
// caller that numbers one point too many changes nothing.
//
// The value axis is chosen from the values until setAxisMax() is called;
// from then on it runs from axisMin() to axisMax() with a tick every
// axisStep() (see drawnAxis() in chartmodel.h for the guards: an axis at or
// below its minimum is drawn to minimum + 10, and crowded ticks are thinned).
//
// Rendering (none of these grab the screen; all draw vectors):
// - render() lays the chart out at a size in pixels and draws it into a
//   painter, for pictures (see pictures.h, which writes WMF, BMP, JPG, GIF);
// - drawInto() draws it into a rectangle of a printer page, keeping the
//   chart's proportions of text to area whatever the printer's resolution;
//   printRectangle() gives the graph printout's rectangle on a page.
#include <QWidget>

#include <memory>

#include "graphs/chartmodel.h"

class QChartView;
class QPainter;
class QPaintDevice;

namespace graphs {

class ChartItems;

class ChartControl : public QWidget {
  Q_OBJECT
 public:
  explicit ChartControl(QWidget* parent = nullptr);
  ~ChartControl() override;

  // --- points ---------------------------------------------------------------
  // Number of points. Growing adds points without value or label; shrinking
  // drops the last ones.
  void setPointCount(int count);
  int pointCount() const;
  // The point the next setPointValue / setPointLabel applies to (1-based).
  void setCurrentPoint(int point);
  int currentPoint() const;
  void setPointValue(double value);
  void setPointLabel(const QString& label);
  // Label of point `point` without moving the current point.
  void setIndexedLabel(int point, const QString& label);
  // Value and label of a point; none / empty outside 1..pointCount().
  std::optional<double> pointValue(int point) const;
  QString pointLabel(int point) const;
  // Every point loses its value (labels, count, title and footer stay).
  void resetValues();

  // --- texts ----------------------------------------------------------------
  void setChartTitle(const QString& title);
  QString chartTitle() const;
  void setFooterText(const QString& footer);
  QString footerText() const;

  // --- value axis -----------------------------------------------------------
  void setAxisMin(double min);
  void setAxisMax(double max);
  void setAxisStep(double step);
  double axisMin() const;
  std::optional<double> axisMax() const;  // none while chosen from the values
  double axisStep() const;

  // --- look -----------------------------------------------------------------
  void setBarOrder(BarOrder order);
  BarOrder barOrder() const;
  void setChartKind(ChartKind kind);
  ChartKind chartKind() const;
  // Text size in percent of the normal size (kNormalScale). Pictures may be
  // written with larger texts and the scale put back afterwards.
  void setScaleValue(int percent);
  int scaleValue() const;

  // --- drawing --------------------------------------------------------------
  // Shows the settings made so far on the screen.
  void redraw();
  const ChartModel& model() const { return model_; }
  const ChartModel& drawnModel() const { return drawn_; }
  // Every point of every series on the screen's chart, series by series
  // (x the shown place of the point, y its value; a bar without a value
  // shows 0): what the coach sees, so a series left from an earlier draw
  // would show here too. Up to date once the screen is no longer held.
  QList<QPointF> shownPoints() const;
  // Holds the screen (see above); holds nest.
  void holdScreen();
  void releaseScreen();

  // Lays the chart (the settings made so far) out at `size` pixels and draws
  // it into `target` of the painter, scaled to fit.
  void render(QPainter& painter, const QRectF& target, const QSizeF& size) const;
  // Draws the chart (the settings made so far) into `rect` as on a printer
  // page: it is laid out as if the rectangle were seen on a screen
  // (kLayoutDpi), so its texts have the same size in points on a printer of
  // any resolution. `unitsPerInch` says how many of the painter's units make
  // an inch; the first form takes the painter's device resolution, for a
  // painter drawing in device pixels. From the printer layer:
  //   printer.paint(twips, [&](QPainter& p, const QRectF& target) {
  //     chart->drawInto(p, target, target.width() * print::kTwipsPerInch / twips.width());
  //   });
  // which is right for a real printer and for the recording printer alike.
  void drawInto(QPainter& painter, const QRectF& rect) const;
  void drawInto(QPainter& painter, const QRectF& rect, double unitsPerInch) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showDrawn();

  ChartModel model_;
  ChartModel drawn_;
  int current_ = 0;
  QChartView* view_ = nullptr;
  std::unique_ptr<ChartItems> items_;
  QSize shownSize_;           // the size the screen's chart was last shown at
  int holds_ = 0;
  bool screenBehind_ = false;  // a redraw waits for the last hold to end
};

// Lays `model` out at `size` pixels and draws it into `target` of `painter`.
void renderChart(const ChartModel& model, QPainter& painter, const QRectF& target, const QSizeF& size);

// The resolution charts are laid out at: sizes in pixels are at this many
// dots per inch.
inline constexpr double kLayoutDpi = 96;

// The rectangle of a graph printout's page that holds the chart, relative to
// the printable area: left 187, top 380, right 2280, bottom 2200 in dots of a
// 300 dpi printer, scaled to the device's own resolution (or to
// `unitsPerInch`: 1440 gives it in twips), so the chart covers the same part
// of the page on any printer.
QRectF printRectangle(const QPaintDevice& device);
QRectF printRectangle(double unitsPerInch);

}  // namespace graphs
