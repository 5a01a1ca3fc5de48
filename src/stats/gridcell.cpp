#include "stats/gridcell.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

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

}  // namespace stats
