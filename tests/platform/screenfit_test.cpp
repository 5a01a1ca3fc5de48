// Where a window goes to lie whole in the room it has.
#include <gtest/gtest.h>

#include "platform/screenfit.h"

TEST(ScreenFit, ARectangleMovesJustEnoughOrIsCutToTheRoom) {
  const QRect room(0, 30, 1280, 660);  // a screen with a task bar above
  struct Case {
    QRect wanted, placed;
  } const cases[] = {
      {{100, 100, 400, 300}, {100, 100, 400, 300}},    // fits where it is
      {{1000, 500, 400, 300}, {880, 390, 400, 300}},   // past the right and bottom: moved back
      {{-20, 0, 400, 300}, {0, 30, 400, 300}},         // past the left and top: moved in
      {{50, 50, 1400, 300}, {0, 50, 1280, 300}},       // wider than the room: cut, at its left edge
      {{50, 50, 400, 800}, {50, 30, 400, 660}},        // taller than the room: cut, at its top edge
  };
  for (const Case& c : cases) EXPECT_EQ(platform::fitRect(c.wanted, room), c.placed) << c.wanted.x();
}
