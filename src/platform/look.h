#pragma once
// The look of the windows as their design gives it: places and sizes in twips
// (15 to a pixel), colours written &H00BBGGRR&, fonts by the design's names
// (the start-up maps "MS Sans Serif" and "Arial" onto installed fonts).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QAbstractScrollArea;
class QWidget;

namespace platform {

// Twips to pixels, 15 twips to a pixel, rounded to the nearest pixel.
int twipsToPixels(double twips);
// A place x,y and size w x h in twips, in pixels.
QRect twipsRect(double x, double y, double w, double h);

// A colour of the design, written &H00BBGGRR&: 0x00C00000 is dark blue.
QColor designColour(quint32 bgr);

// A font of the design: family, points (fractions kept, 8.25), bold or not.
QFont designFont(const QString& family, double points, bool bold = false);

// The colour a widget fills its background with (a label, a frame, a box's
// inside), and the colour of its text, enabled or not.
void setBackgroundColour(QWidget* w, const QColor& colour);
void setTextColour(QWidget* w, const QColor& colour);

// A background drawn under what a widget paints itself (a window's gradient,
// a band's rounded frame, a caption's box): a fill, one colour or a gradient
// from `fill` to `fillEnd` across the widget, and a line of one pixel round
// it, with corners rounded by `radius` pixels. The widget's contents stand
// inside the line and `padding` more pixels. A style sheet draws the same,
// but a widget with one has every control inside it drawn and measured
// through Qt's style-sheet machinery, a quarter of the Team Manager's opening.
struct Backdrop {
  QColor fill;
  QColor fillEnd;  // none: a plain fill
  Qt::Orientation gradient = Qt::Vertical;
  QColor border;  // none: no line
  qreal radius = 0;
  int padding = 0;
  // More than 0: the line, this many pixels thick, along the bottom only,
  // over the bottom of the widget's contents (as a style sheet's
  // border-bottom on a frame, which takes no room from them).
  int underline = 0;
};
void setBackdrop(QWidget* w, const Backdrop& backdrop);

// A list's inside and frame in `colour` (a white list on a coloured window),
// its scroll bars in the program's colours.
void setListBackground(QAbstractScrollArea* list, const QColor& colour);

}  // namespace platform
