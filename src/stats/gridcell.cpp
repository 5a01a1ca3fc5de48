#include "stats/gridcell.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace stats {

namespace {

// The styles whose frameless line edit is drawn as its base colour alone (the
// inside filled, no frame): Qt's own Fusion and Windows styles, where no style
// sheet applies to the cell.
bool plainFramelessPanel(const QStyle* style) {
  const QString name = style->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

}  // namespace

GridCell::GridCell(QWidget* parent) : QLineEdit(parent) {}

void GridCell::setColour(const QColor& colour) {
  if (coloured_ && colour == colour_) return;
  colour_ = colour;
  coloured_ = true;
  panelMade_ = false;
  update();
}

bool GridCell::showsOnlyBackground() const {
  return !isEnabled() && text().isEmpty() && placeholderText().isEmpty() && !hasFrame() &&
         !testAttribute(Qt::WA_StyleSheet) && plainFramelessPanel(style());
}

void GridCell::paintEvent(QPaintEvent* event) {
  {
    QPainter p(this);
    if (coloured_)
      p.fillRect(rect(), colour_);
    else
      p.fillRect(rect(), palette().brush(backgroundRole()));
  }
  // A disabled empty cell (every cell while the window opens) is its
  // background alone: the line edit would draw only its base colour over it.
  if (showsOnlyBackground()) return;
  QLineEdit::paintEvent(event);
}

void GridCell::initStyleOption(QStyleOptionFrame* option) const {
  QLineEdit::initStyleOption(option);
  if (!coloured_) return;
  const qint64 key = option->palette.cacheKey();
  if (!panelMade_ || key != panelKey_) {
    panel_ = option->palette;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      panel_.setColor(role, colour_);
    panelKey_ = key;
    panelMade_ = true;
  }
  const QPalette::ColorGroup group = option->palette.currentColorGroup();
  option->palette = panel_;
  option->palette.setCurrentColorGroup(group);
}

namespace {

// The settings the grid gives every cell.
void setAsGridCell(GridCell* cell) {
  cell->setFrame(false);
  cell->setAlignment(Qt::AlignCenter);
  cell->setTextMargins(0, 0, 0, 0);
  cell->setEnabled(false);
}

// The cells made ahead. Each is made without a parent, a window of its own
// that is never shown: moved out of a common parent into the grid, each would
// have Qt walk the focus chain of all the cells still there.
class CellStock : public QObject {
 public:
  CellStock() { connect(&timer_, &QTimer::timeout, this, [this] { makeSome(); }); }
  GridCell* take() {
    while (!cells_.empty()) {
      QPointer<GridCell> cell = cells_.back();
      cells_.pop_back();
      if (cell) return cell;  // one deleted meanwhile (with every window) is passed over
    }
    return nullptr;
  }
  // The first cells a moment after the call: the action that asked (the
  // team opened, the window closed) is painted and done first.
  void makeUntil(int count) {
    wanted_ = count;
    if (waiting() < wanted_ && !timer_.isActive()) timer_.start(kFirstAfterMs);
  }
  int waiting() const {
    return int(std::count_if(cells_.begin(), cells_.end(), [](const QPointer<GridCell>& c) { return !c.isNull(); }));
  }

 private:
  // A few at a time, so that the coach's keys and clicks wait for no more
  // than a few of them.
  void makeSome() {
    constexpr int kAtATime = 20;
    int have = waiting();
    for (int i = 0; i < kAtATime && have < wanted_; ++i, ++have) {
      auto* cell = new GridCell;
      setAsGridCell(cell);
      cells_.emplace_back(cell);
    }
    if (have >= wanted_)
      timer_.stop();
    else
      timer_.setInterval(0);
  }

  static constexpr int kFirstAfterMs = 250;
  QTimer timer_;
  std::vector<QPointer<GridCell>> cells_;
  int wanted_ = 0;
};

CellStock* stock(bool make) {
  static QPointer<CellStock> kept;
  if (!kept && make && qobject_cast<QApplication*>(QCoreApplication::instance()))
    kept = new CellStock;  // lives as long as the program
  return kept;
}

}  // namespace

GridCell* takeGridCell(QWidget* parent) {
  if (CellStock* s = stock(false))
    if (GridCell* cell = s->take()) {
      cell->setParent(parent);
      return cell;
    }
  auto* cell = new GridCell(parent);
  setAsGridCell(cell);
  return cell;
}

void makeGridCellsAhead(int count) {
  if (CellStock* s = stock(count > 0)) s->makeUntil(count);
}

int gridCellsWaiting() {
  const CellStock* s = stock(false);
  return s ? s->waiting() : 0;
}

}  // namespace stats
