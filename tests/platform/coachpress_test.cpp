// The coach's press as the X server knows it, before the program has seen it.
// These run on an X11 display of their own (the CTest entry x11.CoachPress),
// where the mouse is pressed at the server itself; elsewhere they skip.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QObject>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include "platform/coachpress.h"

namespace {

class CoachPressX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* x11 = QGuiApplication::platformName() == "xcb"
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (!x11 || !x11->connection()) {
      if (qEnvironmentVariableIsSet("BRELLIX_X11_TESTS")) FAIL() << "no X11 display";
      GTEST_SKIP() << "the X server's buttons are there on X11 only";
    }
    connection_ = x11->connection();
  }
  void TearDown() override {
    if (connection_) button(false);
  }

  // The left button pressed or released at the server, as the coach's hand
  // does it; the program's event loop does not run meanwhile.
  void button(bool down) {
    xcb_test_fake_input(connection_, down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE,
                        0, 0, 0);
    xcb_flush(connection_);
  }

  xcb_connection_t* connection_ = nullptr;
};

}  // namespace

// A press whose event has not reached the program yet (its activation may
// come first) is the coach's press all the same.
TEST_F(CoachPressX11, AButtonDownAtTheServerIsAPressBeforeTheProgramHasSeenIt) {
  EXPECT_FALSE(platform::coachPressing());
  button(true);
  EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
  EXPECT_TRUE(platform::coachPressing());
  button(false);
  EXPECT_FALSE(platform::coachPressing());
}

// A press that went elsewhere (on the window manager's title bar, or here the
// bare screen) sends the program no release: what waits for the press's end
// goes on once the server's button is up.
TEST_F(CoachPressX11, APressThatSendsTheProgramNoReleaseEndsWhenTheButtonIsUp) {
  button(true);
  QObject context;
  bool ended = false;
  platform::afterCoachPress(&context, [&ended] { ended = true; });
  QTest::qWait(200);
  EXPECT_FALSE(ended);
  button(false);
  EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 2000));
}
