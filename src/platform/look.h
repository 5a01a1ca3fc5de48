#pragma once
// The look of the windows as their design gives it: places and sizes in twips
// (15 to a pixel), colours written &H00BBGGRR&, fonts by the design's names
// (the start-up maps "MS Sans Serif" and "Arial" onto installed fonts).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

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

}  // namespace platform
