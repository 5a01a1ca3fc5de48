#pragma once
// A label of fixed size whose whole caption stays readable: a caption too
// wide for it is drawn in a smaller font, down to 6.5 points, and one that is
// still too wide ends in "..." with the whole caption as its tool tip. Its
// text() is always the whole caption.
#include <QLabel>

namespace stats {

class FitLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace stats
