#include "platform/look.h"

#include <QPalette>
#include <QWidget>

namespace platform {

int twipsToPixels(double twips) { return qRound(twips / 15.0); }

QRect twipsRect(double x, double y, double w, double h) {
  return QRect(twipsToPixels(x), twipsToPixels(y), twipsToPixels(w), twipsToPixels(h));
}

QColor designColour(quint32 bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont designFont(const QString& family, double points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

void setBackgroundColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, colour);
  pal.setColor(QPalette::Base, colour);
  pal.setColor(QPalette::Button, colour);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void setTextColour(QWidget* w, const QColor& colour) {
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    pal.setColor(g, QPalette::WindowText, colour);
    pal.setColor(g, QPalette::Text, colour);
  }
  w->setPalette(pal);
}

}  // namespace platform
