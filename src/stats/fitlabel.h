#pragma once
// A label of fixed size whose whole caption stays readable: a caption too
// wide for it is drawn in a smaller font, down to 6.5 points, and one that is
// still too wide ends in "..." with the whole caption as its tool tip. Its
// text() is always the whole caption.
//
// The Stats Manager has about a hundred of them and paints them at every
// opening and every pick of a game, so what painting needs is kept: the
// fitted font and shown text for the program's life (every opening fits the
// same captions into the same rooms), and the shown text already laid out,
// until the caption, the room, the font or the screen changes. The text is
// placed as QPainter::drawText places a single line in a rectangle, so the
// label paints the same pixels.
#include <QFont>
#include <QLabel>
#include <QString>

#include <memory>

namespace stats {

class FitLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Shown;  // a fitted caption, laid out
  struct Fitted {
    QString caption;
    int room = -1;
    QFont base;  // the label's own font
    std::shared_ptr<Shown> shown;
  };

  void fit(int room);

  Fitted fitted_;
};

}  // namespace stats
