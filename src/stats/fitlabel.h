#pragma once
// A label of fixed size whose whole caption stays readable: a caption too
// wide for it is drawn in a smaller font, down to 6.5 points, and one that is
// still too wide ends in "..." with the whole caption as its tool tip. Its
// text() is always the whole caption.
//
// The Stats Manager has about a hundred of them and paints them at every
// opening and every pick of a game, so the fitted font and shown text are
// kept for the program's life (every opening fits the same captions into the
// same rooms): measuring a caption at every smaller size costs more than
// drawing it.
#include <QFont>
#include <QLabel>
#include <QString>

namespace stats {

class FitLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The font and text a caption is drawn in.
  struct Shown {
    QFont font;
    QString text;
  };
  struct Fitted {
    QString caption;
    int room = -1;
    QFont base;  // the label's own font
    Shown shown;
  };

  void fit(int room);

  Fitted fitted_;
};

}  // namespace stats
