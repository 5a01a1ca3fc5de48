#pragma once
// The delayed steps of the program's windows, and a hold on them for tests.
//
// Some windows take a step a while after they open: a manager closes the
// other windows half a second after it opened, the main window clears its
// menus after a short wait, the splash opens the team of the last session and
// then closes. Such a step is a named method of the window, run by a
// WindowTimer or by windowSingleShot().
//
// holdWindowTimers() (the tests call it once at start) holds every one of
// these steps: a WindowTimer still starts, stops and reports isActive() and
// interval() like any QTimer, so a test can see that the step is due, but it
// never emits timeout(); windowSingleShot() then never calls its function. A
// test takes the step by calling the window's method, so a slow run cannot
// have the step come in the middle of the test. The program itself never
// holds them.
//
// A call put off only until the running handler has returned
// (QTimer::singleShot(0, ...), deleteLater) is not a delayed step and is
// not held.
#include <QTimer>

#include <functional>

namespace platform {

class WindowTimer : public QTimer {
 public:
  using QTimer::QTimer;

  // The step is due now: an active timer times out as it does when its time
  // has passed, held or not (tests run a held timer out with it).
  void runOut();

 protected:
  void timerEvent(QTimerEvent* event) override;
};

// Calls `step` once, `ms` milliseconds from now, while `context` lives.
void windowSingleShot(int ms, QObject* context, std::function<void()> step);

// From now on no delayed step runs by itself.
void holdWindowTimers();
bool windowTimersHeld();

}  // namespace platform
