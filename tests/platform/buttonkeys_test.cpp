// Return on a focused button, held down: one press, whichever way the window
// system reports the key's repeats, and a later Return of the coach's always
// goes where it is pressed. The key events are sent as the window system
// gives them: with their moments, a repeat marked as one or (as X11 does at
// times) as a release and a press at one moment, neither marked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "support/testenv.h"

using testing_support::sendReturnAt;

namespace {

struct Step {
  QEvent::Type type;
  bool repeat;
  ulong moment;
};

class ReturnHeld : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    button = new QPushButton(QStringLiteral("Save"), &window);
    notes = new QPlainTextEdit(&window);
    layout->addWidget(button);
    layout->addWidget(notes);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    window.show();
    QApplication::setActiveWindow(&window);
    button->setFocus();
  }
  void TearDown() override {
    // The last key released long after, so no test leaves a key held.
    sendReturnAt(button, false, false, 900000);
  }
  void play(const std::vector<Step>& steps) {
    for (const Step& s : steps) sendReturnAt(QApplication::focusWidget(), s.type == QEvent::KeyPress, s.repeat, s.moment);
  }

  QWidget window;
  QPushButton* button = nullptr;
  QPlainTextEdit* notes = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(ReturnHeld, TheButtonIsPressedOnceForEachPressOfTheCoachs) {
  constexpr auto Press = QEvent::KeyPress;
  constexpr auto Release = QEvent::KeyRelease;
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int clicks;
  } const cases[] = {
      {"one press and release", {{Press, false, 1000}, {Release, false, 1100}}, 1},
      {"repeats marked as such",
       {{Press, false, 2000}, {Release, true, 2500}, {Press, true, 2500}, {Release, true, 2540}, {Press, true, 2540},
        {Release, false, 2580}},
       1},
      {"repeats as a release and a press at one moment, neither marked",
       {{Press, false, 3000}, {Release, false, 3500}, {Press, false, 3500}, {Release, false, 3540},
        {Press, false, 3540}, {Release, false, 3580}},
       1},
      {"the press a few milliseconds after its release",
       {{Press, false, 4000}, {Release, false, 4500}, {Press, false, 4503}, {Release, true, 4540},
        {Press, true, 4540}, {Release, false, 4580}},
       1},
      {"pressed again a moment after the release: two presses",
       {{Press, false, 5000}, {Release, false, 5100}, {Press, false, 5300}, {Release, false, 5400}},
       2},
      {"pressed again after the repeats ended",
       {{Press, false, 6000}, {Release, false, 6500}, {Press, false, 6500}, {Release, false, 6580},
        {Press, false, 7000}, {Release, false, 7100}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    play(c.steps);
    EXPECT_EQ(clicks, c.clicks);
  }
}

// Return pressed a button whose work took the coach to another program,
// where the key's release went. Back in the program, Return held in the
// notes box is the coach's: every line comes.
TEST_F(ReturnHeld, AKeyHeldWhenTheProgramLostTheActivationIsForgotten) {
  sendReturnAt(button, true, false, 1000);
  ASSERT_EQ(clicks, 1);
  QApplicationStateChangeEvent away(Qt::ApplicationInactive);
  QApplication::sendEvent(qApp, &away);
  QApplicationStateChangeEvent back(Qt::ApplicationActive);
  QApplication::sendEvent(qApp, &back);
  notes->setFocus();
  // The key is still down as the coach comes back: its repeats reach the
  // notes box.
  play({{QEvent::KeyPress, true, 5000}, {QEvent::KeyRelease, true, 5040}, {QEvent::KeyPress, true, 5040},
        {QEvent::KeyRelease, false, 5080}});
  EXPECT_EQ(notes->toPlainText(), QStringLiteral("\n\n"));
  EXPECT_EQ(clicks, 1);
}
