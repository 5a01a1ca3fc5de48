// A cell of the Stats Manager's grid keeps its colour itself: it must look
// exactly as a frameless line edit whose palette has that colour, whether
// enabled or not, empty or not, and after its colour changes.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include "platform/look.h"
#include "stats/gridcell.h"

namespace {

// The grid's settings for a cell: 28 x 15 pixels, no frame, centred text.
void likeTheGrid(QLineEdit* e, QWidget* parent, int x) {
  e->setParent(parent);
  e->setGeometry(x, 4, 28, 15);
  e->setFrame(false);
  e->setAlignment(Qt::AlignCenter);
  e->setTextMargins(0, 0, 0, 0);
}

struct Case {
  const char* name;
  bool enabled;
  const char* text;
};

class GridCellLook : public testing::TestWithParam<Case> {};

TEST_P(GridCellLook, LooksAsALineEditWithItsColourInThePalette) {
  const Case& c = GetParam();
  const QColor peach = platform::designColour(0x00C0E0FF);
  const QColor red = platform::designColour(0x008080FF);
  QWidget window;
  // A background no cell has, so that a pixel a cell leaves unpainted shows.
  platform::setBackgroundColour(&window, Qt::magenta);
  window.resize(80, 24);

  QLineEdit reference;
  likeTheGrid(&reference, &window, 4);
  platform::setBackgroundColour(&reference, red);
  stats::GridCell cell;
  likeTheGrid(&cell, &window, 40);
  cell.setColour(peach);  // changed below: the last colour set is the one shown
  cell.setColour(red);
  for (QLineEdit* e : {&reference, static_cast<QLineEdit*>(&cell)}) {
    e->setText(QString::fromLatin1(c.text));
    e->setEnabled(c.enabled);
  }
  window.show();

  // The reference is opaque and the cell is not: their pictures come in
  // different formats, compared in one.
  const QImage expected = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shown = cell.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), expected.size());
  EXPECT_TRUE(shown == expected);
  EXPECT_EQ(shown.pixelColor(0, 0), red);
  EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), red);
}

INSTANTIATE_TEST_SUITE_P(States, GridCellLook,
                         testing::Values(Case{"DisabledEmpty", false, ""}, Case{"DisabledWithFigure", false, "12"},
                                         Case{"EnabledEmpty", true, ""}, Case{"EnabledWithFigure", true, "356.5"},
                                         Case{"EnabledMinus", true, "-3"}),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
