#include <gtest/gtest.h>

#include <QApplication>

#include "shell/app.h"

int main(int argc, char** argv) {
  // InitGoogleTest first: test discovery runs this binary without the CTest
  // environment, so the platform is set here before QApplication exists.
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::setupApplication();
  return RUN_ALL_TESTS();
}
