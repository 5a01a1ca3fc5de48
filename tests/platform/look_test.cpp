// Places, colours and fonts of a window's design.
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/look.h"

TEST(Look, TwipsAndDesignColours) {
  EXPECT_EQ(platform::twipsToPixels(1605), 107);
  EXPECT_EQ(platform::twipsToPixels(7648.5), 510);
  EXPECT_EQ(platform::twipsRect(150, 150, 3615, 315), QRect(10, 10, 241, 21));
  EXPECT_EQ(platform::designColour(0x00C00000), QColor(0x00, 0x00, 0xC0));  // dark blue
  EXPECT_EQ(platform::designColour(0x00C0E0FF), QColor(0xFF, 0xE0, 0xC0));
  const QFont f = platform::designFont("MS Sans Serif", 8.25, true);
  EXPECT_EQ(f.pointSizeF(), 8.25);
  EXPECT_TRUE(f.bold());
}

TEST(Look, ColoursOfAWidget) {
  QLabel l;
  platform::setBackgroundColour(&l, Qt::red);
  platform::setTextColour(&l, Qt::white);
  EXPECT_TRUE(l.autoFillBackground());
  EXPECT_EQ(l.palette().color(QPalette::Window), QColor(Qt::red));
  EXPECT_EQ(l.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::white));
}
