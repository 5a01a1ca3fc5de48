#include "graphs/chartcontrol.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace graphs {

namespace {

// --- look ---------------------------------------------------------------------
// Text sizes in pixels of the layout (at kLayoutDpi), before the scale value.
constexpr double kTitlePixels = 16;
constexpr double kFooterPixels = 13;
constexpr double kLabelPixels = 12;
constexpr double kMargin = 8;  // around the chart, in pixels

const QColor kBarColor(40, 90, 180);
const QColor kBarEdge(20, 50, 110);
const QColor kLineColor(200, 40, 40);
const QColor kGridColor(200, 200, 200);
const QColor kTextColor(Qt::black);

QFont chartFont(double pixels, const ChartModel& model, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(1, int(std::lround(pixels * model.scaleValue / kNormalScale))));
  font.setBold(bold);
  return font;
}

// The footer line, centred below the plot area. It is a child of the chart
// so that it is drawn wherever the chart is, on a screen, a page or a picture.
class FooterItem : public QGraphicsSimpleTextItem {
 public:
  using QGraphicsSimpleTextItem::QGraphicsSimpleTextItem;
  void place(const QSizeF& chartSize) {
    const QRectF box = boundingRect();
    setPos((chartSize.width() - box.width()) / 2, chartSize.height() - kMargin - box.height());
  }
};

// Qt Charts shows titles and axis labels as rich text: the chart's texts are
// escaped so that they show as typed, every blank included.
QString asRichText(const QString& text) {
  return text.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

// Number format of the value axis labels: as many decimals as the step needs.
QString axisLabelFormat(double step) {
  int decimals = 0;
  while (decimals < 4 && std::fabs(step * std::pow(10.0, decimals) -
                                   std::round(step * std::pow(10.0, decimals))) > 1e-6) {
    ++decimals;
  }
  return QStringLiteral("%.%1f").arg(decimals);
}

// Fills `chart` (empty, already sized to `size`) with what `model` shows.
void buildChart(QChart& chart, const ChartModel& model, const QSizeF& size) {
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.legend()->hide();
  chart.setBackgroundRoundness(0);
  chart.setBackgroundBrush(Qt::white);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setDropShadowEnabled(false);
  chart.setTitle(asRichText(model.title));
  chart.setTitleFont(chartFont(kTitlePixels, model, true));
  chart.setTitleBrush(kTextColor);

  const QFont labelFont = chartFont(kLabelPixels, model);
  const QFont footerFont = chartFont(kFooterPixels, model);
  const QFontMetricsF labelMetrics(labelFont);
  const QFontMetricsF footerMetrics(footerFont);

  // Room for the footer below the axis labels.
  chart.layout()->setContentsMargins(0, 0, 0, 0);
  chart.setMargins(QMargins(int(kMargin), int(kMargin), int(kMargin) * 2,
                            int(kMargin * 2 + footerMetrics.height())));
  auto* footer = new FooterItem(model.footer, &chart);
  footer->setFont(footerFont);
  footer->setBrush(kTextColor);
  footer->place(size);
  QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart,
                   [footer, c = &chart] { footer->place(c->size()); });

  const QList<int> order = shownOrder(model);
  const int n = int(order.size());

  // Value axis.
  const AxisRange range = drawnAxis(model);
  auto* axisY = new QValueAxis;
  axisY->setRange(range.min, range.max);
  axisY->setTickType(QValueAxis::TicksDynamic);
  axisY->setTickAnchor(range.min);
  axisY->setTickInterval(range.step);
  axisY->setLabelFormat(axisLabelFormat(range.step));
  axisY->setLabelsFont(labelFont);
  axisY->setLabelsColor(kTextColor);
  axisY->setGridLineColor(kGridColor);
  axisY->setMinorGridLineVisible(false);
  chart.addAxis(axisY, Qt::AlignLeft);

  // Category axis: one label per point where they fit side by side; else
  // upright labels, and only every k-th one where even those crowd.
  auto* axisX = new QCategoryAxis;
  axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axisX->setRange(-0.5, std::max(n, 1) - 0.5);
  axisX->setGridLineVisible(false);
  axisX->setLabelsFont(labelFont);
  axisX->setLabelsColor(kTextColor);
  double widest = 0;
  for (const ChartPoint& p : model.points) widest = std::max(widest, labelMetrics.horizontalAdvance(p.label));
  const double axisWidth = labelMetrics.horizontalAdvance(QString::number(range.max, 'f', 0)) + 24;
  const double plotWidth = std::max(10.0, size.width() - axisWidth - 4 * kMargin);
  const double slot = plotWidth / std::max(n, 1);
  // Qt Charts draws each label with a margin of a few pixels around it and
  // cuts a label that does not fit its room, so each label gets its size
  // plus kLabelRoom.
  constexpr double kLabelRoom = 14;
  int every = 1;
  if (widest + kLabelRoom > slot) {
    axisX->setLabelsAngle(-90);
    every = std::max(1, int(std::ceil((labelMetrics.height() + kLabelRoom) / slot)));
  }
  QStringList used;
  for (int shown = 0; shown < n; shown += every) {
    // The axis wants distinct labels: a repeated one gets trailing blanks.
    QString label = asRichText(model.points[order[shown]].label);
    while (used.contains(label)) label += QLatin1Char(' ');
    used << label;
    axisX->append(label, shown);
  }
  chart.addAxis(axisX, Qt::AlignBottom);

  if (model.kind == ChartKind::Bars) {
    auto* set = new QBarSet(QString());
    for (int shown = 0; shown < n; ++shown) set->append(model.points[order[shown]].value.value_or(0));
    set->setColor(kBarColor);
    set->setBorderColor(kBarEdge);
    auto* series = new QBarSeries;
    series->append(set);
    series->setBarWidth(0.7);
    chart.addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
  } else {
    // One line per run of points with values; a point without one breaks it.
    QPen pen(kLineColor);
    pen.setWidthF(2);
    QLineSeries* series = nullptr;
    for (int shown = 0; shown < n; ++shown) {
      const auto& value = model.points[order[shown]].value;
      if (!value) {
        series = nullptr;
        continue;
      }
      if (!series) {
        series = new QLineSeries;
        series->setPen(pen);
        series->setColor(kLineColor);
        series->setPointsVisible(true);
        series->setMarkerSize(5);
        chart.addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
      }
      series->append(shown, *value);
    }
  }
}

}  // namespace

// --- ChartControl ---------------------------------------------------------------

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new QChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  layout->addWidget(view_);
  showDrawn();
}

ChartControl::~ChartControl() = default;

void ChartControl::setPointCount(int count) { model_.points.resize(std::max(0, count)); }
int ChartControl::pointCount() const { return int(model_.points.size()); }

void ChartControl::setCurrentPoint(int point) { current_ = point; }
int ChartControl::currentPoint() const { return current_; }

void ChartControl::setPointValue(double value) {
  if (current_ >= 1 && current_ <= pointCount()) model_.points[current_ - 1].value = value;
}

void ChartControl::setPointLabel(const QString& label) { setIndexedLabel(current_, label); }

void ChartControl::setIndexedLabel(int point, const QString& label) {
  if (point >= 1 && point <= pointCount()) model_.points[point - 1].label = label;
}

std::optional<double> ChartControl::pointValue(int point) const {
  if (point < 1 || point > pointCount()) return std::nullopt;
  return model_.points[point - 1].value;
}

QString ChartControl::pointLabel(int point) const {
  if (point < 1 || point > pointCount()) return QString();
  return model_.points[point - 1].label;
}

void ChartControl::resetValues() {
  for (ChartPoint& p : model_.points) p.value.reset();
}

void ChartControl::setChartTitle(const QString& title) { model_.title = title; }
QString ChartControl::chartTitle() const { return model_.title; }
void ChartControl::setFooterText(const QString& footer) { model_.footer = footer; }
QString ChartControl::footerText() const { return model_.footer; }

void ChartControl::setAxisMin(double min) { model_.axisMin = min; }
void ChartControl::setAxisMax(double max) { model_.axisMax = max; }
void ChartControl::setAxisStep(double step) { model_.axisStep = step; }
double ChartControl::axisMin() const { return model_.axisMin; }
std::optional<double> ChartControl::axisMax() const { return model_.axisMax; }
double ChartControl::axisStep() const { return model_.axisStep; }

void ChartControl::setBarOrder(BarOrder order) { model_.barOrder = order; }
BarOrder ChartControl::barOrder() const { return model_.barOrder; }
void ChartControl::setChartKind(ChartKind kind) { model_.kind = kind; }
ChartKind ChartControl::chartKind() const { return model_.kind; }
void ChartControl::setScaleValue(int percent) { model_.scaleValue = percent; }
int ChartControl::scaleValue() const { return model_.scaleValue; }

void ChartControl::redraw() {
  drawn_ = model_;
  // Assistive technology reads the chart's title and footer.
  setAccessibleDescription(QStringList({drawn_.title.trimmed(), drawn_.footer.trimmed()}).join(QStringLiteral(". ")));
  showDrawn();
}

void ChartControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  showDrawn();  // the labels that fit depend on the width
}

void ChartControl::showDrawn() {
  auto* chart = new QChart;
  const QSizeF size = this->size();  // the view fills the control
  chart->resize(size);
  buildChart(*chart, drawn_, size);
  QChart* old = view_->chart();
  view_->setChart(chart);
  delete old;
}

void ChartControl::render(QPainter& painter, const QRectF& target, const QSizeF& size) const {
  renderChart(model_, painter, target, size);
}

void ChartControl::drawInto(QPainter& painter, const QRectF& rect) const {
  const QPaintDevice* device = painter.device();
  drawInto(painter, rect, device ? device->logicalDpiY() : kLayoutDpi);
}

void ChartControl::drawInto(QPainter& painter, const QRectF& rect, double unitsPerInch) const {
  if (!(unitsPerInch > 0)) return;
  const QSizeF size = rect.size() * (kLayoutDpi / unitsPerInch);
  renderChart(model_, painter, rect, size);
}

void renderChart(const ChartModel& model, QPainter& painter, const QRectF& target, const QSizeF& size) {
  if (size.isEmpty() || target.isEmpty()) return;
  QGraphicsScene scene;
  auto* chart = new QChart;  // owned by the scene
  scene.addItem(chart);
  chart->setGeometry(QRectF(QPointF(0, 0), size));
  buildChart(*chart, model, size);
  chart->layout()->activate();
  const QRectF source(QPointF(0, 0), size);
  scene.setSceneRect(source);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, target, source, Qt::IgnoreAspectRatio);
  painter.restore();
}

namespace {

QRectF printRectangleScaled(double sx, double sy) {
  return QRectF(QPointF(187 * sx, 380 * sy), QPointF(2280 * sx, 2200 * sy));
}

constexpr double kPrintDots = 300;  // the rectangle is given in dots of a 300 dpi printer

}  // namespace

QRectF printRectangle(const QPaintDevice& device) {
  return printRectangleScaled(device.logicalDpiX() / kPrintDots, device.logicalDpiY() / kPrintDots);
}

QRectF printRectangle(double unitsPerInch) {
  return printRectangleScaled(unitsPerInch / kPrintDots, unitsPerInch / kPrintDots);
}

}  // namespace graphs
