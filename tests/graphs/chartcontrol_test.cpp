// The chart of the graph windows: its operations, the order and axis it
// draws, what it hands to Qt Charts, and drawing into a printer page.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <cmath>

#include "graphs/chartcontrol.h"
#include "print/printer.h"
#include "support/recordingprinter.h"
#include "graphs/wmfreader.h"
#include "graphs/wmfwriter.h"

using namespace graphs;
using testing_support::readWmf;
using testing_support::WmfFile;

namespace {

// Fills the chart the way a window draws: reset, then title, point and value
// for each point, footer, redraw. A value of NAN leaves the point without one.
void draw(ChartControl& chart, const QString& title, const QList<double>& values,
          const QString& footer = QString()) {
  // The footer is blanked first, so a draw without a footer leaves " " rather than the previous
  // footer.
  chart.setFooterText(" ");
  // This clears values only; labels, count and texts stay.
  chart.resetValues();
  for (int i = 1; i <= values.size(); ++i) {
    // The title is set inside the loop, so an empty value list never sets it.
    chart.setChartTitle(title);
    chart.setCurrentPoint(i);
    // A NAN entry leaves the point's value as nullopt.
    if (!std::isnan(values[i - 1])) chart.setPointValue(values[i - 1]);
  }
  if (!footer.isEmpty()) chart.setFooterText(footer);
  // Only redraw updates the drawn model and the Qt chart.
  chart.redraw();
}

// The point count comes from the label list, and labels go in by 1-based index.
void label(ChartControl& chart, const QStringList& labels) {
  chart.setPointCount(int(labels.size()));
  for (int i = 1; i <= labels.size(); ++i) chart.setIndexedLabel(i, labels[i - 1]);
}

// shownOrder gives 0-based indexes into model.points, in the order the chart shows them.
QStringList shownLabels(const ChartModel& model) {
  QStringList labels;
  for (int i : shownOrder(model)) labels << model.points[i].label;
  return labels;
}

// Null when the control has no QChartView child.
QChart* qtChart(ChartControl& chart) {
  auto* view = chart.findChild<QChartView*>();
  return view ? view->chart() : nullptr;
}

// Builds a model directly, labelled "1", "2", ... by 1-based position, to test ordering and axis
// rules without a widget.
ChartModel model(const QList<std::optional<double>>& values) {
  ChartModel m;
  for (int i = 0; i < values.size(); ++i) m.points << ChartPoint{values[i], QString::number(i + 1)};
  return m;
}

}  // namespace

// --- operations -------------------------------------------------------------------

TEST(ChartControl, PointsTakeValuesAndLabelsAtTheCurrentPoint) {
  ChartControl chart;
  chart.setPointCount(3);
  // Points are 1-based. setPointLabel and setPointValue act on the current point, while
  // setIndexedLabel names its point.
  chart.setCurrentPoint(2);
  chart.setPointLabel("Jan05/24");
  chart.setPointValue(17);
  chart.setIndexedLabel(3, "Jan12/24");
  EXPECT_EQ(chart.currentPoint(), 2);
  EXPECT_EQ(chart.pointValue(2), 17);
  EXPECT_EQ(chart.pointLabel(2), "Jan05/24");
  EXPECT_EQ(chart.pointLabel(3), "Jan12/24");
  // Points never given a value read back as nullopt.
  EXPECT_EQ(chart.pointValue(1), std::nullopt);
  EXPECT_EQ(chart.pointValue(3), std::nullopt);
}

TEST(ChartControl, PointsOutsideTheCountAreIgnored) {
  ChartControl chart;
  chart.setPointCount(2);
  // With a count of 2, the points 0, 3, -1 and 100 are ignored by every setter, and the count does
  // not grow.
  for (int point : {0, 3, -1, 100}) {
    chart.setCurrentPoint(point);
    chart.setPointValue(9);
    chart.setPointLabel("x");
    chart.setIndexedLabel(point, "y");
  }
  EXPECT_EQ(chart.pointCount(), 2);
  for (int point : {1, 2}) {
    EXPECT_EQ(chart.pointValue(point), std::nullopt);
    EXPECT_EQ(chart.pointLabel(point), "");
  }
  EXPECT_EQ(chart.pointValue(3), std::nullopt);
  EXPECT_EQ(chart.pointLabel(0), "");
}

TEST(ChartControl, CountChangesKeepTheFirstPoints) {
  ChartControl chart;
  label(chart, {"a", "b", "c"});
  draw(chart, "T", {1, 2, 3});
  // Shrinking to 2 drops point 3. Growing to 4 adds empty points, so "c" and 3 are not restored.
  chart.setPointCount(2);
  chart.setPointCount(4);
  EXPECT_EQ(chart.pointLabel(2), "b");
  EXPECT_EQ(chart.pointValue(2), 2);
  EXPECT_EQ(chart.pointLabel(3), "");
  EXPECT_EQ(chart.pointValue(3), std::nullopt);
  // A negative count is taken as 0.
  chart.setPointCount(-5);
  EXPECT_EQ(chart.pointCount(), 0);
}

TEST(ChartControl, ResetClearsValuesOnlyAndTextsReadBackAsSet) {
  ChartControl chart;
  label(chart, {"a", "b"});
  draw(chart, "Points", {4, 5}, "Team Total =  9");
  // This clears values only; labels, count and texts stay as set.
  chart.resetValues();
  EXPECT_EQ(chart.pointValue(1), std::nullopt);
  EXPECT_EQ(chart.pointValue(2), std::nullopt);
  EXPECT_EQ(chart.pointLabel(1), "a");
  EXPECT_EQ(chart.pointCount(), 2);
  EXPECT_EQ(chart.chartTitle(), "Points");
  // The footer reads back with its doubled blank intact.
  EXPECT_EQ(chart.footerText(), "Team Total =  9");
}

TEST(ChartControl, TheScreenShowsTheSettingsOfTheLastRedraw) {
  ChartControl chart;
  label(chart, {"a"});
  draw(chart, "Points", {4});
  // The property setters take effect at once, but the drawn model and the Qt chart keep the
  // previous redraw until the next one.
  chart.setChartTitle("Assists");
  chart.setBarOrder(BarOrder::ByValue);
  chart.setChartKind(ChartKind::Line);
  chart.setScaleValue(110);
  EXPECT_EQ(chart.drawnModel().title, "Points");
  EXPECT_EQ(chart.drawnModel().barOrder, BarOrder::AsGiven);
  EXPECT_EQ(qtChart(chart)->title(), "Points");
  chart.redraw();
  EXPECT_EQ(chart.drawnModel().title, "Assists");
  EXPECT_EQ(chart.barOrder(), BarOrder::ByValue);
  EXPECT_EQ(chart.chartKind(), ChartKind::Line);
  EXPECT_EQ(chart.scaleValue(), 110);
  EXPECT_EQ(qtChart(chart)->title(), "Assists");
}

// --- order and axis ------------------------------------------------------------

TEST(ChartOrder, ByValueRunsFromMostToLeastKeepingLabels) {
  ChartControl chart;
  label(chart, {"4  Ann  Lee", "12  Bea  May", "5  Cy  Ng", "23  T.J.  Smith"});
  // With values 10, 21, none and 10, ordering by value gives 21, then the two 10s in their given
  // order, then the point without a value.
  draw(chart, "Points", {10, 21, NAN, 10});
  EXPECT_EQ(shownLabels(chart.drawnModel()),
            QStringList({"4  Ann  Lee", "12  Bea  May", "5  Cy  Ng", "23  T.J.  Smith"}));
  chart.setBarOrder(BarOrder::ByValue);
  chart.redraw();
  // Equal values keep their order; the point without a value comes last.
  EXPECT_EQ(shownLabels(chart.drawnModel()),
            QStringList({"12  Bea  May", "4  Ann  Lee", "23  T.J.  Smith", "5  Cy  Ng"}));
  chart.setBarOrder(BarOrder::AsGiven);
  chart.redraw();
  EXPECT_EQ(shownLabels(chart.drawnModel()).first(), "4  Ann  Lee");
}

TEST(ChartOrder, NoValueSortsBelowZeroAndNegative) {
  // Indexes 3 (3.0), 1 (0.0) and 2 (-2.0) come first, then index 0, which has no value, below the
  // negative one.
  ChartModel m = model({std::nullopt, 0.0, -2.0, 3.0});
  m.barOrder = BarOrder::ByValue;
  EXPECT_EQ(shownOrder(m), QList<int>({3, 1, 2, 0}));
}

TEST(ChartAxis, DrawnAxisFromTheCallerOrTheValues) {
  struct Case {
    const char* what;
    std::optional<double> axisMax;
    double axisMin, axisStep;
    QList<std::optional<double>> values;
    AxisRange expected;
  };
  // A set maximum is used even below a value (20 against 23). A maximum of 0 becomes 10, and a
  // maximum of 5 below a minimum of 8 becomes 18, ten above it. A step giving 35 ticks up to 350
  // widens to 50, and a step of 0 becomes 5. Without a set maximum the values choose the axis: 23
  // gives 0 to 25 by 5, and -3 pulls the minimum below 0.
  const Case cases[] = {
      {"set maximum", 30.0, 0, 10, {23.0}, {0, 30, 10}},
      {"set maximum below a value stays", 20.0, 0, 10, {23.0}, {0, 20, 10}},
      {"set maximum 0 is drawn to 10", 0.0, 0, 10, {}, {0, 10, 10}},
      {"set maximum below the minimum", 5.0, 8, 10, {}, {8, 18, 10}},
      {"crowded step widened", 350.0, 0, 10, {}, {0, 350, 50}},
      {"step 0 chosen", 40.0, 0, 0, {}, {0, 40, 5}},
      {"values: 23", std::nullopt, 0, 10, {23.0, 4.0}, {0, 25, 5}},
      {"values: 100", std::nullopt, 0, 10, {100.0}, {0, 100, 10}},
      {"values: fractions", std::nullopt, 0, 10, {3.5, 1.25}, {0, 3.5, 0.5}},
      {"values: all zero", std::nullopt, 0, 10, {0.0, std::nullopt}, {0, 10, 1}},
      {"values: none", std::nullopt, 0, 10, {}, {0, 10, 1}},
      {"values: negative", std::nullopt, 0, 10, {-3.0, 7.0}, {-3, 7, 1}},
  };
  for (const Case& c : cases) {
    ChartModel m = model(c.values);
    m.axisMax = c.axisMax;
    m.axisMin = c.axisMin;
    m.axisStep = c.axisStep;
    const AxisRange a = drawnAxis(m);
    EXPECT_DOUBLE_EQ(a.min, c.expected.min) << c.what;
    EXPECT_DOUBLE_EQ(a.max, c.expected.max) << c.what;
    EXPECT_DOUBLE_EQ(a.step, c.expected.step) << c.what;
  }
}

TEST(ChartAxis, SetAxisIsUsedByTheQtChart) {
  ChartControl chart;
  chart.setAxisMin(0);
  // The set range reaches the QValueAxis, with 40 above the largest value, 31.
  chart.setAxisMax(40);
  chart.setAxisStep(10);
  label(chart, {"Jan05/24", "Jan12/24"});
  draw(chart, "Points for #3  Al  Fox", {12, 31});
  auto* axis = qobject_cast<QValueAxis*>(qtChart(chart)->axes(Qt::Vertical).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->min(), 0);
  EXPECT_EQ(axis->max(), 40);
  EXPECT_EQ(axis->tickInterval(), 10);
}

// --- what Qt Charts gets -------------------------------------------------------

TEST(ChartQt, BarsInShownOrderWithTheirLabels) {
  ChartControl chart;
  label(chart, {"a", "b", "c"});
  chart.setBarOrder(BarOrder::ByValue);
  // Ordered by value, the set holds 8, 1 and then 0 for the missing value, and the categories
  // follow the same order. The footer appears as a simple text item among the chart's children.
  draw(chart, "Points", {1, NAN, 8}, "Team Total =  9");
  QChart* qt = qtChart(chart);
  auto* series = qobject_cast<QBarSeries*>(qt->series().value(0));
  ASSERT_NE(series, nullptr);
  const QBarSet* set = series->barSets().value(0);
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->count(), 3);
  EXPECT_EQ(set->at(0), 8);
  EXPECT_EQ(set->at(1), 1);
  EXPECT_EQ(set->at(2), 0);  // no value: no bar
  auto* axis = qobject_cast<QCategoryAxis*>(qt->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->categoriesLabels(), QStringList({"c", "a", "b"}));
  bool footerShown = false;
  for (QGraphicsItem* item : qt->childItems()) {
    if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) {
      footerShown = footerShown || text->text() == "Team Total =  9";
    }
  }
  EXPECT_TRUE(footerShown);
}

TEST(ChartQt, LineBreaksAtPointsWithoutValue) {
  ChartControl chart;
  label(chart, {"1", "2", "3", "4", "5", "6"});
  chart.setChartKind(ChartKind::Line);
  // Each run of points with values becomes its own line series: 1 and 2, then 4, then 6.
  draw(chart, "Points", {1, 2, NAN, 4, NAN, 6});
  QList<int> runs;
  for (QAbstractSeries* s : qtChart(chart)->series()) {
    auto* line = qobject_cast<QLineSeries*>(s);
    ASSERT_NE(line, nullptr);
    runs << int(line->count());
  }
  EXPECT_EQ(runs, QList<int>({2, 1, 1}));
}

TEST(ChartQt, TextsShowAsTypedAndRepeatedLabelsAllShow) {
  ChartControl chart;
  label(chart, {"Jan05/24", "Jan05/24", "<b>A&B</b>"});
  // Blanks become &nbsp; and angle brackets become entities, so Qt's rich text shows the title
  // exactly as typed. The axis count of 3 shows the repeated date is not merged into one category.
  draw(chart, "Points for #3  <i>Al</i>", {1, 2, 3});
  QChart* qt = qtChart(chart);
  EXPECT_EQ(qt->title(), "Points&nbsp;for&nbsp;#3&nbsp;&nbsp;&lt;i&gt;Al&lt;/i&gt;");
  auto* axis = qobject_cast<QCategoryAxis*>(qt->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->count(), 3);
}

TEST(ChartQt, RedrawsChangeTheShownChartToMatchTheLastOne) {
  ChartControl chart;
  label(chart, {"a", "b", "c", "d"});
  draw(chart, "Points", {1, 2, 3, 4});
  QChart* qt = qtChart(chart);
  // This returns nothing unless the chart holds exactly one series with one bar set. Leftover
  // series from the earlier line chart would therefore fail the check.
  const auto barValues = [&] {
    QList<double> values;
    auto* series = qobject_cast<QBarSeries*>(qt->series().value(0));
    if (qt->series().size() == 1 && series && series->count() == 1)
      for (int i = 0; i < series->barSets()[0]->count(); ++i) values << series->barSets()[0]->at(i);
    return values;
  };
  // Empty unless there is exactly one horizontal axis, so a stale axis would show up.
  const auto categories = [&] {
    auto* axis = qobject_cast<QCategoryAxis*>(qt->axes(Qt::Horizontal).value(0));
    return axis && qt->axes(Qt::Horizontal).size() == 1 ? axis->categoriesLabels() : QStringList();
  };

  chart.setChartKind(ChartKind::Line);
  // The run 5 then 7 and 8, split by the missing value, gives two line series.
  draw(chart, "Points", {5, NAN, 7, 8});
  QList<int> runs;
  for (QAbstractSeries* s : qt->series()) {
    auto* line = qobject_cast<QLineSeries*>(s);
    ASSERT_NE(line, nullptr);
    runs << int(line->count());
  }
  EXPECT_EQ(runs, QList<int>({1, 2}));

  chart.setChartKind(ChartKind::Bars);
  chart.setBarOrder(BarOrder::ByValue);
  label(chart, {"w", "x", "y", "z"});
  // Bars ordered by value: 9, 4, 3 and then 0 for the missing value. The vertical axis reaches 9,
  // the largest value.
  draw(chart, "Assists", {3, 9, NAN, 4}, "Team Total =  16");
  EXPECT_EQ(qtChart(chart), qt);  // the same chart, changed in place
  EXPECT_EQ(qt->title(), "Assists");
  EXPECT_EQ(barValues(), QList<double>({9, 4, 3, 0}));
  EXPECT_EQ(categories(), QStringList({"x", "z", "w", "y"}));
  auto* axis = qobject_cast<QValueAxis*>(qt->axes(Qt::Vertical).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->max(), 9);

  // The same drawing again leaves the chart as it is.
  draw(chart, "Assists", {3, 9, NAN, 4}, "Team Total =  16");
  EXPECT_EQ(barValues(), QList<double>({9, 4, 3, 0}));
  EXPECT_EQ(categories(), QStringList({"x", "z", "w", "y"}));
}

TEST(ChartQt, AHeldScreenShowsTheLastRedrawWhenTheLastHoldEnds) {
  ChartControl chart;
  label(chart, {"a", "b"});
  draw(chart, "Points", {1, 2});
  // Holds are counted: two holds need two releases before the screen changes. The drawn model
  // still updates at once.
  chart.holdScreen();
  chart.holdScreen();
  draw(chart, "Assists", {3, 4});
  draw(chart, "Steals", {5, 6}, "Team Total =  11");
  // What was drawn is known at once; the screen follows once.
  EXPECT_EQ(chart.drawnModel().title, "Steals");
  EXPECT_EQ(qtChart(chart)->title(), "Points");
  chart.releaseScreen();
  EXPECT_EQ(qtChart(chart)->title(), "Points");
  chart.releaseScreen();
  EXPECT_EQ(qtChart(chart)->title(), "Steals");
  // Unmatched releases change nothing; the next redraw shows at once.
  chart.releaseScreen();
  draw(chart, "Blocks", {7, 8});
  EXPECT_EQ(qtChart(chart)->title(), "Blocks");
}

TEST(ChartQt, CrowdedLabelsAreThinnedNotCut) {
  ChartControl chart;
  // 300 labels at 761 by 473 are thinned to between 10 and 40 categories, drawn at -90 degrees.
  // The first label is kept whole.
  chart.resize(761, 473);
  QStringList labels;
  for (int i = 0; i < 300; ++i) labels << QString("Game%1").arg(i + 1, 3, 10, QChar('0'));
  label(chart, labels);
  QList<double> values(300, 5);
  draw(chart, "Points", values);
  auto* axis = qobject_cast<QCategoryAxis*>(qtChart(chart)->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_LT(axis->count(), 40);
  EXPECT_GT(axis->count(), 10);
  EXPECT_EQ(axis->labelsAngle(), -90);
  EXPECT_EQ(axis->categoriesLabels().first(), "Game001");
}

// --- rendering ------------------------------------------------------------------

namespace {

// When printing, the chart is drawn into printRectangle of the device; otherwise it fills the
// whole page. The painter's scope closes before the metafile is read back.
WmfFile renderToWmf(const ChartControl& chart, int dpi, const QSize& page, bool print) {
  WmfDevice device(page, dpi);
  {
    QPainter painter(&device);
    if (print) chart.drawInto(painter, printRectangle(device));
    else chart.render(painter, QRectF(QPointF(0, 0), QSizeF(page)), QSizeF(page));
  }
  return readWmf(device.metafile());
}

// Returns the first text record whose text matches exactly, or null.
const testing_support::WmfText* findText(const WmfFile& file, const QString& text) {
  for (const auto& t : file.texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

}  // namespace

TEST(ChartRender, DrawsTextsAsTheyWereSet) {
  ChartControl chart;
  label(chart, {"23  T.J.  Smith", "<b>A&B</b>"});
  draw(chart, "Points", {3, 7}, "Team Total =  10     Team Average = 5.000");
  // The checks below require a title heavier than normal weight in Arial, texts as set (with
  // markup not interpreted), and no stretched bitmap records, so the drawing is all vectors.
  const WmfFile file = renderToWmf(chart, 96, QSize(800, 500), false);
  EXPECT_TRUE(file.problems.isEmpty()) << file.problems.join("; ").toStdString();
  const auto* title = findText(file, "Points");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(title->weight, 400);
  EXPECT_EQ(title->face, "Arial");
  // The rich-text axis labels keep their blanks as no-break spaces.
  EXPECT_NE(findText(file, QString("23  T.J.  Smith").replace(' ', QChar(0xA0))), nullptr);
  EXPECT_NE(findText(file, "<b>A&B</b>"), nullptr);
  EXPECT_NE(findText(file, "Team Total =  10     Team Average = 5.000"), nullptr);
  EXPECT_EQ(file.count(graphs::wmf::StretchDib), 0);
}

TEST(ChartRender, LabelsAreNeverCutShort) {
  // Up to 25 points get long names; more points get short date-like labels. Every count is tried
  // at three sizes, and no text may be shortened with dots or an ellipsis.
  for (int count : {5, 12, 25, 30, 45, 60, 120, 300}) {
    ChartModel m;
    for (int i = 0; i < count; ++i) {
      const QString label = count <= 25 ? QString("%1  Alexandra  Montgomery").arg(i) : QString("Jan%1/24").arg(i % 28 + 1, 2, 10, QChar('0'));
      m.points << ChartPoint{double(i % 7), label};
    }
    for (QSize size : {QSize(607, 477), QSize(761, 473), QSize(800, 500)}) {
      WmfDevice device(size);
      {
        QPainter painter(&device);
        renderChart(m, painter, QRectF(QPointF(0, 0), QSizeF(size)), QSizeF(size));
      }
      const WmfFile file = readWmf(device.metafile());
      int labels = 0;
      for (const auto& t : file.texts) {
        EXPECT_FALSE(t.text.contains("...") || t.text.contains(QChar(0x2026)))
            << count << " points at " << size.width() << ": " << t.text.toStdString();
        // A text counts as a label when it is rotated (escapement 900, in tenths of a degree) or
        // matches one of the label forms.
        labels += t.escapement == 900 || t.text.startsWith("Jan") || t.text.contains("Montgomery");
      }
      // At least the first ten labels, or all of them when there are fewer, must be drawn.
      EXPECT_GE(labels, std::min(count, 10)) << count << " points at " << size.width();
    }
  }
}

TEST(ChartRender, LargerScaleValueGivesLargerTexts) {
  ChartControl chart;
  label(chart, {"a"});
  draw(chart, "Points", {3});
  const int normal = std::abs(findText(renderToWmf(chart, 96, QSize(800, 500), false), "Points")->height);
  // A scale value of 110 makes the title about 1.1 times as tall.
  chart.setScaleValue(110);
  const int larger = std::abs(findText(renderToWmf(chart, 96, QSize(800, 500), false), "Points")->height);
  EXPECT_NEAR(double(larger) / normal, 1.1, 0.05);
}

TEST(ChartPrint, PrintRectangleScalesWithTheResolution) {
  WmfDevice at300(QSize(2550, 3300), 300);
  WmfDevice at600(QSize(5100, 6600), 600);
  // The rectangle is fixed on the page in inches. At 1440 units per inch, every 300-dpi figure is
  // multiplied by 4.8: 187 becomes 897.6 and 2200 becomes 10560.
  EXPECT_EQ(printRectangle(at300), QRectF(QPointF(187, 380), QPointF(2280, 2200)));
  EXPECT_EQ(printRectangle(at600), QRectF(QPointF(374, 760), QPointF(4560, 4400)));
  EXPECT_EQ(printRectangle(1440), QRectF(QPointF(897.6, 1824), QPointF(10944, 10560)));
}

// Through the printer layer, whose recording printer hands the painting a
// rectangle in twips: the chart is laid out for its size in inches.
TEST(ChartPrint, ThroughThePrinterLayer) {
  ChartControl chart;
  label(chart, {"4  Ann  Lee", "12  Bea  May"});
  draw(chart, "Points", {3, 7}, "Team Total =  10");
  testing_support::RecordingPrinter printer;
  // Twips are 1/1440 inch, so this is the same page rectangle measured in twips.
  const QRectF twips = printRectangle(print::kTwipsPerInch);
  printer.print("Lions Stats");
  printer.paint(twips, [&](QPainter& p, const QRectF& target) {
    // The factor gives the target's units per inch: kTwipsPerInch here, since the target equals
    // the twips rectangle. drawInto uses it to size texts in inches.
    chart.drawInto(p, target, target.width() * print::kTwipsPerInch / twips.width());
  });
  ASSERT_EQ(printer.record().paintings.size(), 1u);
  const auto& painting = printer.record().paintings[0];
  EXPECT_EQ(painting.rect, twips);
  // Play what was drawn onto a metafile (at the picture's own resolution, so
  // its fonts are played as recorded) and read it in twips.
  const QSize size = painting.rect.size().toSize();
  // The metafile uses the picture's own resolution, so fonts replay at the size recorded.
  WmfDevice device(size, painting.picture.logicalDpiY());
  {
    QPainter p(&device);
    QPicture picture = painting.picture;
    picture.play(&p);
  }
  const WmfFile file = readWmf(device.metafile());
  const double unitsPerInch = device.unitsPerPixel() * print::kTwipsPerInch;
  const auto* title = findText(file, "Points");
  ASSERT_NE(title, nullptr);
  // A 16-pixel title at 96 dpi: 1/6 inch.
  EXPECT_NEAR(std::abs(title->height) / unitsPerInch, 1.0 / 6, 0.01);
  const auto* footer = findText(file, "Team Total =  10");
  ASSERT_NE(footer, nullptr);
  // The footer sits in the lower fifth of the rectangle.
  EXPECT_GT(footer->at.y() / unitsPerInch, 0.8 * twips.height() / print::kTwipsPerInch);
}

TEST(ChartPrint, SamePlaceAndTextSizeOnThePageAtAnyResolution) {
  ChartControl chart;
  label(chart, {"4  Ann  Lee", "12  Bea  May"});
  draw(chart, "Points", {3, 7}, "Team Total =  10");
  // A letter page at 300 and at 600 dots per inch.
  const WmfFile low = renderToWmf(chart, 300, QSize(2550, 3300), true);
  const WmfFile high = renderToWmf(chart, 600, QSize(5100, 6600), true);
  for (const WmfFile* f : {&low, &high}) {
    EXPECT_TRUE(f->problems.isEmpty()) << f->problems.join("; ").toStdString();
    EXPECT_EQ(f->count(graphs::wmf::StretchDib), 0);  // vectors only
  }
  // "5" is a tick label on the value axis.
  for (const QString& text : {QString("Points"), QString("Team Total =  10"), QString("5")}) {
    const auto* a = findText(low, text);
    const auto* b = findText(high, text);
    ASSERT_TRUE(a && b) << text.toStdString();
    // Positions and sizes in inches of the page.
    const double inchA = double(low.unitsPerInch), inchB = double(high.unitsPerInch);
    EXPECT_NEAR(a->at.x() / inchA, b->at.x() / inchB, 0.01) << text.toStdString();
    EXPECT_NEAR(a->at.y() / inchA, b->at.y() / inchB, 0.01) << text.toStdString();
    EXPECT_NEAR(a->height / inchA, b->height / inchB, 0.005) << text.toStdString();
  }
  // The chart lies inside its rectangle: 187..2280 x 380..2200 dots at 300 dpi.
  const double dots = low.unitsPerInch / 300.0;
  for (const auto& t : low.texts) {
    EXPECT_GE(t.at.x(), 187 * dots) << t.text.toStdString();
    EXPECT_LE(t.at.x(), 2280 * dots) << t.text.toStdString();
    EXPECT_GE(t.at.y(), 380 * dots) << t.text.toStdString();
    EXPECT_LE(t.at.y(), 2200 * dots) << t.text.toStdString();
  }
  // A 12-pixel label at 96 dpi is 9 points: 0.125 inch high on paper.
  const auto* tick = findText(low, "5");
  EXPECT_NEAR(std::abs(tick->height) / double(low.unitsPerInch), 0.125, 0.01);
}
