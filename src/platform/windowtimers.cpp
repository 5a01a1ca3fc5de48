#include "platform/windowtimers.h"

#include <QTimerEvent>

namespace platform {
namespace {

bool held = false;

}  // namespace

void WindowTimer::timerEvent(QTimerEvent* event) {
  // While held the timer stays active (the step is still due) but never
  // times out.
  if (held && event->timerId() == timerId()) return;
  QTimer::timerEvent(event);
}

void WindowTimer::runOut() {
  if (!isActive()) return;
  QTimerEvent due(timerId());
  QTimer::timerEvent(&due);
}

void windowSingleShot(int ms, QObject* context, std::function<void()> step) {
  if (held) return;
  QTimer::singleShot(ms, context, std::move(step));
}

void holdWindowTimers() { held = true; }

bool windowTimersHeld() { return held; }

}  // namespace platform
