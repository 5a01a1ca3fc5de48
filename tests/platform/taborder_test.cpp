// The Tab order of a window's boxes: row by row from the top, left to right.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/taborder.h"

namespace {

QStringList names(const std::vector<QWidget*>& widgets) {
  QStringList out;
  for (const QWidget* w : widgets) out << w->objectName();
  return out;
}

// The controls Tab reaches after `from`, in turn, until it comes round again.
QStringList tabWalk(QWidget* from) {
  QStringList out{from->objectName()};
  for (QWidget* w = from->nextInFocusChain(); w != from && out.size() < 200; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->objectName().isEmpty() &&
        !w->objectName().startsWith(QLatin1String("qt_")))
      out << w->objectName();
  return out;
}

template <typename W>
W* make(QWidget* parent, const char* name, QRect place = {}) {
  auto* w = new W(parent);
  w->setObjectName(QLatin1String(name));
  if (!place.isNull()) w->setGeometry(place);
  return w;
}

}  // namespace

TEST(TabOrder, ControlsPlacedByHandAreTakenRowByRowLeftToRight) {
  QWidget window;
  window.resize(600, 400);
  // Made in another order than they stand.
  make<QPushButton>(&window, "g", {10, 300, 80, 27});
  make<QLineEdit>(&window, "e", {150, 90, 100, 23});
  make<QLineEdit>(&window, "c", {300, 10, 100, 23});
  make<QLabel>(&window, "caption", {10, 280, 80, 16});
  make<QLineEdit>(&window, "d", {150, 60, 100, 23});
  make<QPushButton>(&window, "f", {300, 88, 80, 27});
  make<QListWidget>(&window, "list", {10, 50, 120, 200});
  make<QCheckBox>(&window, "b", {150, 14, 80, 18});
  make<QLineEdit>(&window, "a", {10, 12, 100, 23});

  // a, b, c line up; the tall list is reached by its top, in a row with d;
  // e and the button beside it (2 pixels higher) are one row.
  const QStringList expected{"a", "b", "c", "list", "d", "e", "f", "g"};
  EXPECT_EQ(names(platform::rowByRowOrder(&window)), expected);
  platform::orderTabsByRows(&window);
  EXPECT_EQ(tabWalk(window.findChild<QWidget*>("a")), expected);
}

TEST(TabOrder, TwoPiecesShareARowWhenTheirTopsDifferByLessThanHalfTheShorterHeight) {
  struct Case {
    int upperHeight, lowerHeight, drop;
    bool sameRow;
  } const cases[] = {
      {23, 23, 0, true},     // level
      {23, 23, 11, true},    // 22 < 23
      {23, 23, 12, false},   // 24 is not below 23: the next row
      {200, 23, 11, true},   // a tall list beside a box: the box's height counts
      {200, 23, 12, false},
      {18, 25, 8, true},     // a check box and a box: the check box's height counts
      {18, 25, 9, false},
  };
  for (const Case& c : cases) {
    QWidget window;
    window.resize(400, 400);
    // The lower piece stands left of the upper one: in one row it comes first.
    make<QLineEdit>(&window, "upper", {200, 100, 100, c.upperHeight});
    make<QLineEdit>(&window, "lower", {10, 100 + c.drop, 100, c.lowerHeight});
    const QStringList expected = c.sameRow ? QStringList{"lower", "upper"} : QStringList{"upper", "lower"};
    EXPECT_EQ(names(platform::rowByRowOrder(&window)), expected)
        << c.upperHeight << " " << c.lowerHeight << " " << c.drop;
  }
}

// A window laid out by layouts and not shown yet, as a window is when it has
// just been built: a band of boxes across the top, a list beside a band of
// boxes, a row of buttons. Each band is gone through whole, row by row.
TEST(TabOrder, BandsAreGoneThroughWholeInTheirPlaces) {
  QWidget window;
  auto* top = make<QFrame>(&window, "topBand");
  auto* topGrid = new QGridLayout(top);
  topGrid->addWidget(make<QLineEdit>(top, "t4"), 1, 1);
  topGrid->addWidget(make<QLineEdit>(top, "t1"), 0, 0);
  topGrid->addWidget(make<QLineEdit>(top, "t3"), 1, 0);
  topGrid->addWidget(make<QLineEdit>(top, "t2"), 0, 1);

  auto* list = make<QListWidget>(&window, "list");
  auto* right = make<QFrame>(&window, "rightBand");
  auto* rightGrid = new QGridLayout(right);
  rightGrid->addWidget(new QLabel(QStringLiteral("Player"), right), 0, 0);
  // p3 spans the two columns of the row below p1 and p2.
  rightGrid->addWidget(make<QLineEdit>(right, "p3"), 2, 0, 1, 2);
  rightGrid->addWidget(make<QLineEdit>(right, "p2"), 1, 1);
  rightGrid->addWidget(make<QLineEdit>(right, "p1"), 1, 0);
  auto* checks = new QHBoxLayout;
  checks->addWidget(make<QCheckBox>(right, "c1"));
  checks->addWidget(make<QCheckBox>(right, "c2"));
  rightGrid->addLayout(checks, 3, 0, 1, 2);
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(new QLabel(QStringLiteral("List"), &window));
  listColumn->addWidget(list);
  auto* middle = new QHBoxLayout;
  middle->addLayout(listColumn);
  middle->addWidget(right);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(make<QPushButton>(&window, "ok"));
  buttons->addWidget(make<QPushButton>(&window, "cancel"));
  auto* root = new QVBoxLayout(&window);
  root->addWidget(top);
  root->addLayout(middle);
  root->addLayout(buttons);
  window.resize(500, 400);

  const QStringList expected{"t1", "t2", "t3", "t4", "list", "p1", "p2", "p3", "c1", "c2", "ok", "cancel"};
  EXPECT_EQ(names(platform::rowByRowOrder(&window)), expected);
  platform::orderTabsByRows(&window);
  EXPECT_EQ(tabWalk(window.findChild<QWidget*>("t1")), expected);
  EXPECT_FALSE(window.isVisible());
}

// A button hidden in one mode takes the place its layout gives it once shown,
// and stays hidden.
TEST(TabOrder, AControlHiddenWhenBuiltIsPlacedWhereItShows) {
  QWidget window;
  auto* root = new QVBoxLayout(&window);
  auto* row = new QHBoxLayout;
  root->addLayout(row);
  auto* a = make<QPushButton>(&window, "a");
  auto* c = make<QPushButton>(&window, "c");
  auto* b = make<QPushButton>(&window, "b");  // made last
  auto* below = make<QLineEdit>(&window, "below");
  row->addWidget(a);
  row->addWidget(b);
  row->addWidget(c);
  root->addWidget(below);
  b->hide();
  window.resize(300, 100);

  const QStringList expected{"a", "b", "c", "below"};
  EXPECT_EQ(names(platform::rowByRowOrder(&window)), expected);
  EXPECT_TRUE(b->isHidden());
  platform::orderTabsByRows(&window);
  EXPECT_TRUE(b->isHidden());
  EXPECT_EQ(tabWalk(a), expected);

}

// Rows in a scrolled area beside a column of buttons: the area's rows follow
// each other (and are not mixed with the buttons that stand level with some
// of them), then the buttons below the list's top.
TEST(TabOrder, AScrolledAreaIsOnePieceWithItsRowsInside) {
  QWidget window;
  auto* games = make<QComboBox>(&window, "games");
  auto* area = make<QScrollArea>(&window, "area");
  auto* inside = new QWidget;
  auto* rows = new QGridLayout(inside);
  for (int i = 1; i <= 12; ++i) {
    rows->addWidget(make<QCheckBox>(inside, qPrintable(QStringLiteral("tick%1").arg(i))), i - 1, 0);
    rows->addWidget(new QLabel(QStringLiteral("Player %1").arg(i), inside), i - 1, 1);
  }
  area->setWidget(inside);
  area->setWidgetResizable(true);
  auto* left = new QVBoxLayout;
  left->addWidget(games);
  left->addStretch();
  left->addWidget(make<QPushButton>(&window, "save"));
  left->addWidget(make<QPushButton>(&window, "help"));
  auto* right = new QVBoxLayout;
  right->addSpacing(20);
  right->addWidget(area);
  auto* root = new QHBoxLayout(&window);
  root->addLayout(left);
  root->addLayout(right);
  window.resize(400, 200);

  QStringList expected{"games", "area"};
  for (int i = 1; i <= 12; ++i) expected << QStringLiteral("tick%1").arg(i);
  expected << "save" << "help";
  EXPECT_EQ(names(platform::rowByRowOrder(&window)), expected);
}

// Ordered as soon as its controls stand, a window goes on being built (boxes
// fitted to their fields): measured before it is shown, it measures as built,
// not as it stood when ordered.
TEST(TabOrder, AWindowBuiltFurtherAfterOrderingMeasuresAsBuilt) {
  QWidget window;
  auto* band = make<QFrame>(&window, "band");
  auto* bandBox = new QVBoxLayout(band);
  bandBox->addWidget(new QLabel(QStringLiteral("Band"), band));
  auto* grid = new QGridLayout;
  auto* box = make<QLineEdit>(band, "box");
  grid->addWidget(new QLabel(QStringLiteral("Name:"), band), 0, 0);
  grid->addWidget(box, 0, 1);
  bandBox->addLayout(grid);
  auto* hidden = make<QPushButton>(&window, "hidden");
  auto* root = new QVBoxLayout(&window);
  root->addWidget(band);
  root->addWidget(hidden);
  hidden->hide();
  window.resize(300, 200);
  const int before = window.minimumSizeHint().width();

  platform::orderTabsByRows(&window);
  box->setMinimumWidth(before + 400);
  EXPECT_GE(band->minimumSizeHint().width(), before + 400);
  EXPECT_GE(window.minimumSizeHint().width(), before + 400);
}
