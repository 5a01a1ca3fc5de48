#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "shell/app.h"

namespace {

// The windows' one-shot timers of half a second or more (the managers'
// closing of other windows, the main window's delayed steps) never fire in
// the tests: a slow run would otherwise reach them at any point. Tests run
// such a step by calling the timer's method.
class QuietTimers : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Timer) return false;
    const auto* timer = qobject_cast<QTimer*>(watched);
    if (!timer || !timer->isSingleShot() || timer->interval() < 500) return false;
    const_cast<QTimer*>(timer)->stop();
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // InitGoogleTest first: test discovery runs this binary without the CTest
  // environment, so the platform is set here before QApplication exists.
  testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  shell::setupApplication();
  QuietTimers quiet;
  app.installEventFilter(&quiet);
  return RUN_ALL_TESTS();
}
