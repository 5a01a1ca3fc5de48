#pragma once
// Records what the desktop layer would open or start (platform/desktop.h)
// instead of doing it, while it exists.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/desktop.h"

namespace testing_support {

class DesktopRecorder {
 public:
  // `programStarts`: whether a program started through startProgram is found
  // and starts (false stands for a missing xdg-email). `urlStarts`: whether
  // an address handed over starts xdg-open (false stands for a missing one).
  explicit DesktopRecorder(bool programStarts = true, bool urlStarts = true);
  ~DesktopRecorder();

  QStringList urls;                // every address opened, fully encoded
  QStringList programs;            // every program started
  QList<QStringList> arguments;    // their argument lists
  std::function<void()> lateFailure;  // reports a later failure of the last one
  // Reports how the hand-over of the last address opened ended (true: a
  // program took it; false: xdg-open ended with a failure).
  platform::HandOverEnded urlEnded;
};

// True once every program the desktop layer started for real (no recorder
// installed) has ended and its end has been answered: the program's processes
// are children of the application.
bool desktopProgramsEnded();

}  // namespace testing_support
