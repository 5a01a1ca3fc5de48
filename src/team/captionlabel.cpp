/*
 * Changes the caption, and signals only when the text really differs.
 */
#include "team/captionlabel.h"

namespace team {

void CaptionLabel::setText(const QString& text) {
  if (text == QLabel::text()) return;
  QLabel::setText(text);
  emit captionChanged(text);
}

}  // namespace team
