#include "platform/handlerwait.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace platform {
namespace {

struct PutOff {
  QPointer<QObject> context;
  std::function<void()> step;
};

int waits = 0;
std::vector<PutOff>& putOff() {
  static std::vector<PutOff> steps;
  return steps;
}
bool runQueued = false;

void runPutOff() {
  runQueued = false;
  // Another wait began before the event loop came round (the handler asked
  // again): its end queues the steps anew.
  if (waits > 0) return;
  std::vector<PutOff> steps;
  steps.swap(putOff());
  for (PutOff& p : steps) {
    // A step may begin a wait of its own (a save question as a window
    // closes): the rest wait for it in turn.
    if (waits > 0) {
      putOff().push_back(std::move(p));
      continue;
    }
    if (p.context) p.step();
  }
}

// The steps run from the event loop, after the handler that waited has
// returned: a zero-time timer queued now fires only once control is back in
// the loop that runs the handler (or in a later nested loop, which the check
// in runPutOff() sees).
void queueRun() {
  if (runQueued || putOff().empty() || !QCoreApplication::instance()) return;
  runQueued = true;
  QTimer::singleShot(0, QCoreApplication::instance(), runPutOff);
}

}  // namespace

HandlerWait::HandlerWait() { ++waits; }

HandlerWait::~HandlerWait() {
  if (--waits == 0) queueRun();
}

bool handlerWaiting() { return waits > 0; }

void afterHandlerWaits(QObject* context, std::function<void()> step) {
  if (waits == 0) {
    if (context) step();
    return;
  }
  putOff().push_back({context, std::move(step)});
}

}  // namespace platform
