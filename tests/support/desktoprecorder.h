#pragma once
// Records what the desktop layer would open or start (platform/desktop.h)
// instead of doing it, while it exists.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace testing_support {

class DesktopRecorder {
 public:
  // `programStarts`: whether a program started through startProgram is found
  // and starts (false stands for a missing xdg-email).
  explicit DesktopRecorder(bool programStarts = true);
  ~DesktopRecorder();

  QStringList urls;                // every address opened, fully encoded
  QStringList programs;            // every program started
  QList<QStringList> arguments;    // their argument lists
  std::function<void()> lateFailure;  // reports a later failure of the last one
};

}  // namespace testing_support
