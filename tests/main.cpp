#include <gtest/gtest.h>

#include <QApplication>

#include "platform/windowtimers.h"
#include "shell/app.h"
#include "support/childscenario.h"

int main(int argc, char** argv) {
  // InitGoogleTest first: test discovery runs this binary without the CTest
  // environment, so the platform is set here before QApplication exists.
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A child run of this binary plays one scenario, with its own application,
  // instead of the tests (support/childscenario.h).
  if (const std::optional<int> code = testing_support::playChildScenario(argc, argv)) return *code;
  QApplication app(argc, argv);
  shell::setupApplication();
  // The windows' delayed steps (the managers' closing of other windows, the
  // main window's and the splash's timers) never run by themselves in the
  // tests: a slow run would otherwise reach them at any point. Tests take
  // such a step by calling the window's method.
  platform::holdWindowTimers();
  return RUN_ALL_TESTS();
}
