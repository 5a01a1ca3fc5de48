#include "graphs/chartcontrol.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/focusring.h"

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

// The labels of the category axis as drawn: one per point where they fit side
// by side; else upright, and only every k-th one where even those crowd.
struct CategoryLabels {
  QStringList texts;      // as Qt Charts gets them (rich text, made distinct)
  QList<int> positions;   // the shown place of each
  bool upright = false;
  int count = 0;          // points along the axis
  bool operator==(const CategoryLabels&) const = default;
};

// The width of the widest of `labels` in `font`, with the last answer kept:
// another statistic draws the same labels, and measuring them all again took
// as long as the rest of setting the chart up.
class WidestLabel {
 public:
  double of(const QStringList& labels, const QFont& font) {
    if (labels_ && *labels_ == labels && font_ == font) return width_;
    const QFontMetricsF metrics(font);
    width_ = 0;
    for (const QString& label : labels) width_ = std::max(width_, metrics.horizontalAdvance(label));
    labels_ = labels;
    font_ = font;
    return width_;
  }

 private:
  std::optional<QStringList> labels_;
  QFont font_;
  double width_ = 0;
};

CategoryLabels categoryLabels(const ChartModel& model, const QList<int>& order, const AxisRange& range,
                              const QSizeF& size, WidestLabel& widestLabel) {
  const QFont labelFont = chartFont(kLabelPixels, model);
  const QFontMetricsF labelMetrics(labelFont);
  CategoryLabels labels;
  const int n = int(order.size());
  labels.count = n;
  QStringList pointLabels;
  pointLabels.reserve(model.points.size());
  for (const ChartPoint& p : model.points) pointLabels << p.label;
  const double widest = widestLabel.of(pointLabels, labelFont);
  const double axisWidth = labelMetrics.horizontalAdvance(QString::number(range.max, 'f', 0)) + 24;
  const double plotWidth = std::max(10.0, size.width() - axisWidth - 4 * kMargin);
  const double slot = plotWidth / std::max(n, 1);
  // Qt Charts draws each label with a margin of a few pixels around it and
  // cuts a label that does not fit its room, so each label gets its size
  // plus kLabelRoom.
  constexpr double kLabelRoom = 14;
  int every = 1;
  if (widest + kLabelRoom > slot) {
    labels.upright = true;
    every = std::max(1, int(std::ceil((labelMetrics.height() + kLabelRoom) / slot)));
  }
  for (int shown = 0; shown < n; shown += every) {
    // The axis wants distinct labels: a repeated one gets trailing blanks.
    QString label = asRichText(model.points[order[shown]].label);
    while (labels.texts.contains(label)) label += QLatin1Char(' ');
    labels.texts << label;
    labels.positions << shown;
  }
  return labels;
}

// What of the chart's look follows from the model and the size, compared
// before Qt Charts is told: each change there lays the chart out again.
struct Look {
  QFont titleFont, labelFont, footerFont;
  QMargins margins;
  bool operator==(const Look&) const = default;
};

Look lookOf(const ChartModel& model) {
  Look look;
  look.titleFont = chartFont(kTitlePixels, model, true);
  look.labelFont = chartFont(kLabelPixels, model);
  look.footerFont = chartFont(kFooterPixels, model);
  const QFontMetricsF footerMetrics(look.footerFont);
  // Room for the footer below the axis labels.
  look.margins = QMargins(int(kMargin), int(kMargin), int(kMargin) * 2, int(kMargin * 2 + footerMetrics.height()));
  return look;
}

// The chart's view, whose picture covers the whole control: while it has the
// focus it asks the style for the focus frame over the picture's edge, as
// the program's other controls show the focus.
class ChartView : public QChartView {
 public:
  using QChartView::QChartView;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QChartView::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(viewport());
    platform::drawFocusFrame(p, *this, viewport()->rect(), chart() ? chart()->backgroundBrush().color() : QColor());
  }
  // A change of focus repaints the view but not the picture inside it (the
  // viewport, which the ring is painted on): the picture is painted again,
  // so that the ring comes and goes with the focus.
  void focusInEvent(QFocusEvent* event) override {
    QChartView::focusInEvent(event);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QChartView::focusOutEvent(event);
    viewport()->update();
  }
};

}  // namespace

// The Qt Charts items of one chart. They are made once and then changed in
// place, only where the model changed: making a chart anew and laying it out
// costs far more than setting new values, and every changed text or axis has
// Qt Charts lay the whole chart out again.
class ChartItems {
 public:
  // Makes the items in `chart` (empty).
  explicit ChartItems(QChart& chart);
  // Shows `model` at `size` pixels.
  void show(const ChartModel& model, const QSizeF& size);
  // The points of the series in the chart.
  QList<QPointF> points() const;

 private:
  void showBars(const ChartModel& model, const QList<int>& order);
  void showLines(const ChartModel& model, const QList<int>& order);
  void attach(QAbstractSeries* series);
  void removeSeries();
  static QValueAxis* newValueAxis();

  QChart& chart_;
  FooterItem* footer_ = nullptr;
  QValueAxis* axisY_ = nullptr;
  QCategoryAxis* axisX_ = nullptr;
  QBarSeries* bars_ = nullptr;
  QList<QLineSeries*> lines_;
  std::optional<Look> look_;
  std::optional<AxisRange> range_;
  CategoryLabels labels_;
  WidestLabel widestLabel_;
  QList<std::optional<double>> shownValues_;
  std::optional<ChartKind> kind_;
};

ChartItems::ChartItems(QChart& chart) : chart_(chart) {
  chart.setAnimationOptions(QChart::NoAnimation);
  chart.legend()->hide();
  chart.setBackgroundRoundness(0);
  chart.setBackgroundBrush(Qt::white);
  chart.setBackgroundPen(Qt::NoPen);
  chart.setDropShadowEnabled(false);
  chart.setTitleBrush(kTextColor);
  chart.layout()->setContentsMargins(0, 0, 0, 0);

  footer_ = new FooterItem(&chart);
  footer_->setBrush(kTextColor);
  QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart,
                   [footer = footer_, c = &chart] { footer->place(c->size()); });

  axisY_ = newValueAxis();
  chart.addAxis(axisY_, Qt::AlignLeft);
}

QValueAxis* ChartItems::newValueAxis() {
  auto* axis = new QValueAxis;
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setLabelsColor(kTextColor);
  axis->setGridLineColor(kGridColor);
  axis->setMinorGridLineVisible(false);
  return axis;
}

void ChartItems::show(const ChartModel& model, const QSizeF& size) {
  const QString title = asRichText(model.title);
  if (chart_.title() != title) chart_.setTitle(title);

  const Look look = lookOf(model);
  if (look_ != look) {
    chart_.setTitleFont(look.titleFont);
    chart_.setMargins(look.margins);
    footer_->setFont(look.footerFont);
    axisY_->setLabelsFont(look.labelFont);
    if (axisX_) axisX_->setLabelsFont(look.labelFont);
    look_ = look;
  }
  if (footer_->text() != model.footer) footer_->setText(model.footer);
  footer_->place(size);

  const QList<int> order = shownOrder(model);
  const AxisRange range = drawnAxis(model);
  CategoryLabels labels = categoryLabels(model, order, range, size, widestLabel_);
  const bool newRange = range_ != range;
  const bool newLabels = !axisX_ || labels_ != labels;
  if (newRange || newLabels) {
    // The axes are taken out of the chart while they change and put back
    // together, the value axis first as when the chart was made. A value
    // axis in a chart lays the whole chart out at once when a new range
    // changes its labels' width, category labels and all, and the chart is
    // laid out again when the new category axis and series come in: taken
    // out, the chart is laid out once, when the event loop asks.
    // (While the category axis has no labels, as in a chart just made, the
    // value axis is laid out at little cost, and it stays.)
    removeSeries();  // attached to the axes
    const bool valueAxisOut = axisX_ && !labels_.texts.isEmpty();
    if (axisX_) chart_.removeAxis(axisX_);
    if (valueAxisOut) chart_.removeAxis(axisY_);
    if (newRange) {
      // An axis taken out of a chart still lays the chart out on a new range
      // until the event loop deletes what drew it: an axis out of the chart
      // is replaced by one made anew, which has drawn nothing yet.
      if (valueAxisOut) {
        QValueAxis* old = axisY_;
        axisY_ = newValueAxis();
        axisY_->setLabelsFont(look.labelFont);
        delete old;
      }
      axisY_->setRange(range.min, range.max);
      axisY_->setTickAnchor(range.min);
      axisY_->setTickInterval(range.step);
      axisY_->setLabelFormat(axisLabelFormat(range.step));
      range_ = range;
    }
    // The category axis is made anew when its labels change: labels added one
    // by one to an axis in a chart would each have the chart laid out.
    if (newLabels) {
      auto* axisX = new QCategoryAxis;
      axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
      axisX->setRange(-0.5, std::max(labels.count, 1) - 0.5);
      axisX->setGridLineVisible(false);
      axisX->setLabelsFont(look.labelFont);
      axisX->setLabelsColor(kTextColor);
      if (labels.upright) axisX->setLabelsAngle(-90);
      for (int i = 0; i < labels.texts.size(); ++i) axisX->append(labels.texts[i], labels.positions[i]);
      delete axisX_;
      axisX_ = axisX;
      labels_ = std::move(labels);
    }
    if (valueAxisOut) chart_.addAxis(axisY_, Qt::AlignLeft);
    chart_.addAxis(axisX_, Qt::AlignBottom);
  }

  if (model.kind == ChartKind::Bars) showBars(model, order);
  else showLines(model, order);
}

QList<QPointF> ChartItems::points() const {
  QList<QPointF> out;
  for (QAbstractSeries* series : chart_.series()) {
    if (const auto* line = qobject_cast<const QLineSeries*>(series)) out << line->points();
    if (const auto* bars = qobject_cast<const QBarSeries*>(series))
      for (const QBarSet* set : bars->barSets())
        for (int i = 0; i < set->count(); ++i) out << QPointF(i, set->at(i));
  }
  return out;
}

void ChartItems::attach(QAbstractSeries* series) {
  chart_.addSeries(series);
  series->attachAxis(axisX_);
  series->attachAxis(axisY_);
}

void ChartItems::removeSeries() {
  if (bars_) {
    chart_.removeSeries(bars_);
    delete bars_;
    bars_ = nullptr;
  }
  for (QLineSeries* line : std::as_const(lines_)) {
    chart_.removeSeries(line);
    delete line;
  }
  lines_.clear();
  kind_.reset();
  shownValues_.clear();
}

void ChartItems::showBars(const ChartModel& model, const QList<int>& order) {
  QList<std::optional<double>> values;
  for (int shown : order) values << model.points[shown].value;
  if (kind_ == ChartKind::Bars && values == shownValues_) return;
  removeSeries();
  auto* set = new QBarSet(QString());
  for (const auto& value : values) set->append(value.value_or(0));
  set->setColor(kBarColor);
  set->setBorderColor(kBarEdge);
  bars_ = new QBarSeries;
  bars_->append(set);
  bars_->setBarWidth(0.7);
  attach(bars_);
  kind_ = ChartKind::Bars;
  shownValues_ = std::move(values);
}

void ChartItems::showLines(const ChartModel& model, const QList<int>& order) {
  QList<std::optional<double>> values;
  for (int shown : order) values << model.points[shown].value;
  if (kind_ == ChartKind::Line && values == shownValues_) return;
  removeSeries();
  // One line per run of points with values; a point without one breaks it.
  QPen pen(kLineColor);
  pen.setWidthF(2);
  QList<QPointF> run;
  const auto endRun = [&] {
    if (run.isEmpty()) return;
    auto* series = new QLineSeries;
    series->setPen(pen);
    series->setColor(kLineColor);
    series->setPointsVisible(true);
    series->setMarkerSize(5);
    series->append(run);
    attach(series);
    lines_ << series;
    run.clear();
  };
  for (int shown = 0; shown < values.size(); ++shown) {
    if (values[shown]) run << QPointF(shown, *values[shown]);
    else endRun();
  }
  endRun();
  kind_ = ChartKind::Line;
  shownValues_ = std::move(values);
}

// --- ChartControl ---------------------------------------------------------------

ChartControl::ChartControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new ChartView(this);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setFrameShape(QFrame::NoFrame);
  // The whole chart is painted again on every change: Qt Charts reports too
  // small a region for the point markers of a line it removes, and a
  // partial repaint left marks of the statistic drawn before on the screen.
  view_->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
  layout->addWidget(view_);
  // The chart is one control to the keyboard: the focus, given to it or
  // reached by Tab, is in its view.
  setFocusPolicy(view_->focusPolicy());
  setFocusProxy(view_);
  auto* chart = new QChart;
  view_->setChart(chart);  // the view owns it
  items_ = std::make_unique<ChartItems>(*chart);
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

QList<QPointF> ChartControl::shownPoints() const { return items_->points(); }

void ChartControl::holdScreen() { ++holds_; }

void ChartControl::releaseScreen() {
  if (holds_ > 0 && --holds_ == 0 && screenBehind_) showDrawn();
}

void ChartControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (size() != shownSize_) showDrawn();  // the labels that fit depend on the width
}

void ChartControl::showDrawn() {
  if (holds_ > 0) {
    screenBehind_ = true;
    return;
  }
  screenBehind_ = false;
  shownSize_ = size();  // the view fills the control
  items_->show(drawn_, QSizeF(shownSize_));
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

namespace {

// The chart that pictures and printouts are drawn from, off the screen: the
// last one laid out is kept (the application owns it) and drawn again while
// the same graph is drawn at the same size, such as a second Save Graph of
// it or a print after a print. Laying a chart out is most of what drawing one
// costs (Qt Charts measures every axis label, and cuts a long one by trying
// one length after another). Any other graph or size is laid out on a chart
// of its own, made afresh, so every picture is the one a fresh chart gives.
class KeptChart : public QGraphicsScene {
 public:
  KeptChart(const ChartModel& model, const QSizeF& size)
      : QGraphicsScene(QCoreApplication::instance()), model_(model), size_(size) {
    auto* chart = new QChart;  // owned by the scene
    addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    ChartItems(*chart).show(model, size);
    chart->layout()->activate();
    setSceneRect(QRectF(QPointF(0, 0), size));
  }
  bool shows(const ChartModel& model, const QSizeF& size) const { return size_ == size && model_ == model; }

 private:
  const ChartModel model_;
  const QSizeF size_;
};

KeptChart* keptChart(const ChartModel& model, const QSizeF& size) {
  static QPointer<KeptChart> kept;
  if (kept && kept->shows(model, size)) return kept;
  delete kept;
  if (QCoreApplication::instance()) kept = new KeptChart(model, size);
  return kept;
}

}  // namespace

void renderChart(const ChartModel& model, QPainter& painter, const QRectF& target, const QSizeF& size) {
  if (size.isEmpty() || target.isEmpty()) return;
  KeptChart* scene = keptChart(model, size);
  if (!scene) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene->render(&painter, target, QRectF(QPointF(0, 0), size), Qt::IgnoreAspectRatio);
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
