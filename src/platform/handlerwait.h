#pragma once
// A handler that waits in a message box or a dialog (a nested event loop)
// still has its window on the stack: timers, deactivations and other windows
// keep running meanwhile, and a window closed by one of them then would be
// destroyed under the waiting handler. Closing windows therefore waits while
// any handler waits (shell::closeWindow); so does every step that would close
// or replace a window (the splash's start, the main window's own closing).
//
// The prompts (platform/prompts.h) hold a HandlerWait around every message box,
// file dialog and printer dialog, the scripted ones of the tests included, so
// no window needs to do anything for its prompts. A handler that runs another
// nested loop (a drag) holds one itself.
#include <QObject>

#include <functional>

namespace platform {

class HandlerWait {
 public:
  HandlerWait();
  ~HandlerWait();
  HandlerWait(const HandlerWait&) = delete;
  HandlerWait& operator=(const HandlerWait&) = delete;
};

// True while a handler waits (any HandlerWait lives).
bool handlerWaiting();

// Runs `step` at once when no handler waits. Otherwise it runs once the last
// wait has ended and the handler that waited has returned to the event loop;
// it is dropped when `context` has been destroyed by then. Steps run in the
// order they were put off.
void afterHandlerWaits(QObject* context, std::function<void()> step);

}  // namespace platform
