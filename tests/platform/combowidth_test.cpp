// Combo boxes of entries wider than the box: a box placed by hand grows into
// the room beside it, and a drop-down list shows the widest entry whole,
// filled again or not.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

#include "platform/combowidth.h"

// A combo box placed by hand grows toward the room on its right as far as its
// widest entry needs, the controls beside it move along, and it never
// shrinks; its drop-down list is as wide as the widest entry either way.
TEST(ComboWidthForEntries, ABoxPlacedByHandGrowsIntoTheRoomOnItsRight) {
  struct Row {
    const char* entry;
    int roomRight;
    bool grows, whole;
  } const rows[] = {
      {"Lions", 600, false, true},                                             // fits as designed
      {"Lakeside Tigers of Riverside at Eagles   11/7/2026", 600, true, true},  // grows as far as needed
      {"Lakeside Tigers of Riverside at Eagles   11/7/2026", 220, true, false}, // grows up to the room only
      {"Lakeside Tigers of Riverside at Eagles   11/7/2026", 170, false, false}, // no room: as designed
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.roomRight);
    QWidget window;
    QComboBox combo(&window);
    combo.setGeometry(10, 10, 120, 24);
    QWidget filter(&window);
    filter.setGeometry(140, 10, 40, 24);
    combo.addItems({"Lions", r.entry});
    const int need = platform::comboWidthForEntries(&combo);
    const int grown = platform::widenInRow(&combo, {&filter}, r.roomRight);
    EXPECT_EQ(grown > 0, r.grows);
    EXPECT_EQ(combo.width(), 120 + grown);
    EXPECT_EQ(filter.x(), 140 + grown);
    EXPECT_LE(filter.geometry().right(), std::max(r.roomRight, 179));
    EXPECT_EQ(combo.width() >= need, r.whole);
    EXPECT_GE(combo.view()->minimumWidth(), std::min(need, combo.screen()->availableGeometry().width()));
  }
}

// The drop-down list shows its widest entry whole, however narrow the box,
// and again once the list is filled again with a wider entry (the copy list
// after a save). The box is drawn in the Windows style, whose list opens as
// wide as the box: Fusion widens its list to the entries by itself.
TEST(WidenDropDown, TheListShowsItsWidestEntryWholeAfterEachFill) {
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_TRUE(windows);
  QWidget window;
  QComboBox combo(&window);
  combo.setStyle(windows.get());
  combo.setGeometry(10, 10, 120, 24);
  window.show();
  for (const QString& widest : {QStringLiteral("Lakeside Tigers of Riverside at Eagles   11/7/2026"),
                                QStringLiteral("Lakeside Tigers of Riverside Heights Academy at Eagles   11/7/2026")}) {
    SCOPED_TRACE(widest.toStdString());
    combo.clear();
    combo.addItems({"Lions", widest, "Ty at Wa"});
    platform::widenDropDown(&combo);
    combo.showPopup();
    EXPECT_GE(combo.view()->viewport()->width(), combo.fontMetrics().horizontalAdvance(widest));
    combo.hidePopup();
  }
}
