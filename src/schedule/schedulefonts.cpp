/*
 * Builds the list and heading fonts: 8.25-point Courier New with a monospace hint, and an unshaped
 * copy.
 */
#include "schedule/schedulefonts.h"

namespace schedule {

QFont fixedFont() {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(8.25);
  return f;
}

QFont listFont() {
  QFont f = fixedFont();
  f.setStyleStrategy(QFont::PreferNoShaping);
  return f;
}

}  // namespace schedule
