// Places, colours and fonts of a window's design.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QtMath>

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

namespace {

// A dark window holding the widgets drawn, as the coach sees them.
struct DarkWindow {
  QWidget window;
  DarkWindow() {
    window.resize(340, 160);
    platform::setBackgroundColour(&window, QColor(0x1f, 0x3a, 0x5a));
  }
  // `w` (a child of the window) as drawn at 10,10 in `size`.
  QImage drawn(QWidget* w, QSize size) {
    w->setGeometry(QRect(QPoint(10, 10), size));
    window.show();
    return window.grab(QRect(QPoint(10, 10), size)).toImage();
  }
};

int channelDifference(QRgb a, QRgb b) {
  return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

}  // namespace

// A backdrop draws what the style sheet of the same colours drew, with the
// contents inside its line and padding: the same pixels along the straight
// parts, the smoothed corners within a shade.
TEST(Look, ABackdropDrawsAsTheStyleSheetOfTheSameColours) {
  struct Case {
    const char* name;
    platform::Backdrop backdrop;
    const char* sheet;
  };
  const Case cases[] = {
      {"band", {QColor(0xe8, 0xec, 0xf1), QColor(), Qt::Vertical, QColor(0x7f, 0x95, 0xae), 3, 0},
       "QLabel { background-color: #e8ecf1; border: 1px solid #7f95ae; border-radius: 3px; }"},
      {"title bar", {QColor(0x2c, 0x5d, 0x93), QColor(0x4d, 0x82, 0xbd), Qt::Horizontal, QColor(), 2, 2},
       "QLabel { background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #2c5d93, stop:1 #4d82bd);"
       " border-radius: 2px; padding: 2px; }"},
      {"caption box", {QColor(0xc0, 0xc0, 0xc0), QColor(), Qt::Vertical, QColor(0x5a, 0x5a, 0x5a)},
       "QLabel { background-color: #c0c0c0; border: 1px solid #5a5a5a; }"},
      {"heading band", {QColor(0x0f, 0x3d, 0x1c), QColor(), Qt::Vertical, QColor(0x7f, 0xae, 0x8a), 0, 0, 2},
       "QLabel { background-color: #0f3d1c; border-bottom: 2px solid #7fae8a; }"},
      {"window", {QColor(0x1f, 0x3a, 0x5a), QColor(0x2f, 0x56, 0x80)},
       "QLabel { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f3a5a, stop:1 #2f5680); }"},
  };
  const QSize size(300, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DarkWindow sheetWindow, backdropWindow;
    auto* styled = new QLabel(&sheetWindow.window);
    styled->setStyleSheet(QLatin1String(c.sheet));
    auto* painted = new QLabel(&backdropWindow.window);
    platform::setBackdrop(painted, c.backdrop);
    const QImage expected = sheetWindow.drawn(styled, size);
    const QImage drawn = backdropWindow.drawn(painted, size);
    EXPECT_EQ(painted->contentsRect(), styled->contentsRect());
    const int corner = qCeil(c.backdrop.radius) + 1;
    int straightOff = 0, cornerOff = 0;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        const bool inCorner = c.backdrop.radius > 0 && (x < corner || x >= size.width() - corner) &&
                              (y < corner || y >= size.height() - corner);
        const int off = channelDifference(drawn.pixel(x, y), expected.pixel(x, y));
        (inCorner ? cornerOff : straightOff) = qMax(inCorner ? cornerOff : straightOff, off);
      }
    EXPECT_LE(straightOff, 1);  // a gradient's rounding
    EXPECT_LE(cornerOff, 48);
    // The middle of the straight edge (the bottom one for a line along the
    // bottom only) is the line's colour, or the fill's where there is none.
    const QColor edge = c.backdrop.border.isValid() ? c.backdrop.border : c.backdrop.fill;
    const int edgeY = c.backdrop.underline > 0 ? size.height() - 1 : 0;
    EXPECT_EQ(drawn.pixelColor(size.width() / 2, edgeY).name(), expected.pixelColor(size.width() / 2, edgeY).name());
    if (!c.backdrop.fillEnd.isValid()) EXPECT_EQ(drawn.pixelColor(size.width() / 2, edgeY), edge);
  }
}

// A label's own text is drawn over its backdrop.
TEST(Look, ALabelsTextStandsOverItsBackdrop) {
  DarkWindow on;
  auto* l = new QLabel(QStringLiteral("MMMM"), &on.window);
  platform::setTextColour(l, Qt::white);
  platform::setBackdrop(l, {QColor(0x2c, 0x5d, 0x93), QColor(), Qt::Vertical, QColor(), 2, 2});
  const QImage drawn = on.drawn(l, QSize(120, 30));
  int white = 0, fill = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c = drawn.pixelColor(x, y);
      white += c.red() > 0xc0;  // the text's strokes, smoothed at their edges
      fill += c == QColor(0x2c, 0x5d, 0x93);
    }
  EXPECT_GT(white, 20);
  EXPECT_GT(fill, 120 * 30 / 2);
}

// A white list on a coloured window: its inside and frame as under a style
// sheet's white background, its scroll bars in the program's colours.
TEST(Look, AWhiteListDrawsAsUnderAStyleSheet) {
  auto drawn = [](bool sheet) {
    DarkWindow on;
    auto* list = new QListWidget(&on.window);
    for (int i = 0; i < 30; ++i) list->addItem(QStringLiteral("Player number %1 with a long name").arg(i));
    if (sheet)
      list->setStyleSheet(QStringLiteral("QListWidget { background-color: white; }"));
    else
      platform::setListBackground(list, Qt::white);
    return on.drawn(list, QSize(120, 120));
  };
  EXPECT_EQ(drawn(false), drawn(true));
}
