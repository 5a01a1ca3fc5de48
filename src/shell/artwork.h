#pragma once
// The program's own pictures, drawn with QPainter: a basketball, and the
// title picture of the splash window and the About box.
#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace shell {

inline const QColor kSilver(0xC0, 0xC0, 0xC0);

// Fills the widget's background with silver, as the program's plain windows.
void setSilverBackground(QWidget* w);

// A basketball filling the circle inscribed in `box`.
void drawBasketball(QPainter& p, const QRectF& box);

// The title picture: a dark court-coloured panel with a basketball and the
// title "Brellix" with a subtitle line, filling `box`.
void drawTitlePicture(QPainter& p, const QRectF& box);

// A widget that shows the title picture over its whole area (the splash
// window's and the About box's picture).
class TitlePicture : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(class QPaintEvent*) override;
};

}  // namespace shell
