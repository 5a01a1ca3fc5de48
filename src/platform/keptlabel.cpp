/*
 * Answers a label's size hints from a store that all kept labels share. current() gathers what the
 * sizes depend on, and hints() finds QLabel's answers kept for those settings and largest size, or
 * measures them once. The two overrides use the store only for left-to-right text and otherwise
 * ask QLabel directly.
 */
#include "platform/keptlabel.h"

#include "platform/keptlast.h"

namespace platform {

KeptLabel::Settings KeptLabel::current() const {
  return {text(),
          font(),
          logicalDpiY(),
          static_cast<int>(alignment()),
          static_cast<int>(textFormat()),
          static_cast<int>(textInteractionFlags()),
          wordWrap(),
          margin(),
          indent(),
          frameWidth(),
          contentsMargins(),
          minimumSize(),
          buddy() != nullptr};
}

bool KeptLabel::keepsSizes() const { return !text().isEmpty() && layoutDirection() == Qt::LeftToRight; }

const KeptLabel::Hints& KeptLabel::hints() const {
  // Shared by every kept label: the windows' labels of a few windows.
  static KeptLast<Hints, 64> kept;
  Settings now = current();
  const QSize most = maximumSize();
  // A hit needs both the same largest size and equal settings. A miss asks QLabel once for both
  // hints and keeps them, dropping the oldest of 64.
  if (const Hints* h = kept.find([&](const Hints& k) { return k.most == most && k.settings == now; })) return *h;
  return kept.keep({std::move(now), most, QLabel::sizeHint(), QLabel::minimumSizeHint()});
}

QSize KeptLabel::sizeHint() const {
  ensurePolished();
  if (!keepsSizes()) return QLabel::sizeHint();
  return hints().preferred;
}

QSize KeptLabel::minimumSizeHint() const {
  ensurePolished();
  if (!keepsSizes()) return QLabel::minimumSizeHint();
  return hints().least;
}

}  // namespace platform
