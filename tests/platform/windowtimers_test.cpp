// The hold on the windows' delayed steps that every test runs under: a held
// timer reports that its step is due but never takes it; the test takes it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include "platform/windowtimers.h"

TEST(WindowTimers, HeldStepsNeverRunByThemselves) {
  ASSERT_TRUE(platform::windowTimersHeld());  // tests/main.cpp holds them

  // Intervals of 0 come due at the first pass of the event loop.
  QObject context;
  platform::WindowTimer timer(&context);
  timer.setSingleShot(true);
  timer.setInterval(0);
  QSignalSpy timeouts(&timer, &QTimer::timeout);
  timer.start();
  bool called = false;
  platform::windowSingleShot(0, &context, [&] { called = true; });
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(timeouts.count(), 0);
  EXPECT_FALSE(called);
  // Still due, as the window's code may ask; stopping works as for any timer.
  EXPECT_TRUE(timer.isActive());
  timer.stop();
  EXPECT_FALSE(timer.isActive());
}
