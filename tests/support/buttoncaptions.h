#pragma once
// Buttons whose captions do not show whole.
#include <QStringList>

class QPushButton;
class QWidget;

namespace testing_support {

// Whether the caption of `b`, in its font, fits the area the style draws a
// button's caption in, with the margin the style keeps around a caption.
bool captionFits(const QPushButton* b);

// The shown buttons of `window` whose captions do not fit, by name with
// their widths.
QStringList buttonsNarrowerThanTheirCaptions(const QWidget* window);

}  // namespace testing_support
