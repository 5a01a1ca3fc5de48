// A drop-down list sized to its widest item gives the sizes a QComboBox of
// the same items gives, and its drop-down list shows the widest item whole,
// filled again or not.
#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QAbstractItemView>
#include <QCommonStyle>
#include <QFontMetrics>
#include <QScreen>

#include "platform/contentscombo.h"
#include "platform/look.h"

namespace {

// Game list texts as the Lineup Manager shows them: both teams, three
// blanks and the date, for a season of 300 games against names that kern
// ("AV", "Ty", "Wa") and names that do not.
QStringList seasonTexts() {
  const QStringList teams = {"Lions", "AVA Tawny Yellowjackets", "Wawa Valley", "Ty", "Illini iii",
                             "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", "Office fluff", "T.A.V. Lytton"};
  const QStringList months = {"Jan.", "Feb.", "Mar.", "Apr.", "May", "Jun.", "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
  QStringList texts;
  for (int g = 0; g < 300; ++g) {
    const QString visitor = teams[g % teams.size()];
    const QString home = teams[(g * 7 + 3) % teams.size()];
    texts.append(visitor + " at " + home + "   " + months[g % 12] + ' ' + QString::number(1 + g % 31) + ", 2026");
  }
  return texts;
}

struct Case {
  const char* name;
  QStringList texts;
};

std::vector<Case> cases() {
  return {
      {"no items", {}},
      {"one item", {"Lions at Tigers   Sep. 30, 2026"}},
      {"a season of games", seasonTexts()},
      {"kerning and ligatures close in width", {"AVAVAVAVAVAVAVAV", "WAWAWAWAWAWA", "ffi ffl ffi ffl fi", "Tyyyyyyyyyyy"}},
      {"characters measured only whole", {"Łódź at Kraków", "e\u0301e\u0301e\u0301 at Ωmega", "tab\there", "\U0001F3C0 ball"}},
      {"blanks only and empty texts", {"", "   ", "          "}},
  };
}

std::vector<QFont> fonts() {
  QFont italic = platform::designFont("Arial", 9.75);
  italic.setItalic(true);
  return {QFont(), platform::designFont("MS Sans Serif", 8.25, true), platform::designFont("Arial", 9.75),
          platform::designFont("Arial", 12), italic, platform::designFont("Courier New", 8.25)};
}

}  // namespace

TEST(ContentsCombo, SizesAreThoseOfAQComboBoxOfTheSameItems) {
  for (const QFont& font : fonts())
    for (const Case& c : cases()) {
      SCOPED_TRACE(std::string(c.name) + ", " + font.toString().toStdString());
      platform::ContentsCombo quick;
      QComboBox plain;
      for (QComboBox* box : {static_cast<QComboBox*>(&quick), &plain}) {
        box->setFont(font);
        box->addItems(c.texts);
      }
      EXPECT_EQ(quick.sizeHint(), plain.sizeHint());
      EXPECT_EQ(quick.minimumSizeHint(), plain.minimumSizeHint());
    }
}

TEST(ContentsCombo, SizesFollowItemsAsAQComboBoxDoes) {
  // The sizes are taken when first asked for; items added later change the
  // size hint only when the list is first shown, and never the minimum; a
  // new font takes the size hint again, a new style both.
  platform::ContentsCombo quick;
  QComboBox plain;
  QCommonStyle style;
  auto both = [&](const std::function<void(QComboBox*)>& step) {
    step(&quick);
    step(&plain);
    EXPECT_EQ(quick.sizeHint(), plain.sizeHint());
    EXPECT_EQ(quick.minimumSizeHint(), plain.minimumSizeHint());
  };
  both([](QComboBox* b) { b->addItems({"Lions at Tigers", "Ty at Wa"}); });
  both([](QComboBox* b) { b->addItem("A much longer game text at the Valley   Sep. 30, 2026"); });
  both([](QComboBox* b) { b->show(); });
  both([](QComboBox* b) { b->addItem("The longest game text of all of them at the Valley   Sep. 30, 2026"); });
  both([](QComboBox* b) { b->hide(); });
  both([](QComboBox* b) { b->show(); });
  both([](QComboBox* b) { b->setFont(platform::designFont("Arial", 12, true)); });
  both([](QComboBox* b) { b->clear(); });
  both([](QComboBox* b) { b->addItem("Ty at Wa"); });
  both([&](QComboBox* b) { b->setStyle(&style); });
  EXPECT_LT(quick.minimumSizeHint().width(), QFontMetrics(quick.font()).horizontalAdvance("A much longer game text"));
}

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

// The drop-down list of a ContentsCombo is made when first needed: widened
// before that, it is as wide as its widest entry needs once it opens; widened
// when it exists already (a list filled again), at once.
TEST(ContentsCombo, ItsDropDownListIsAsWideAsItsWidestEntryWhenItOpens) {
  for (const bool viewFirst : {false, true}) {
    SCOPED_TRACE(viewFirst ? "list made before the widening" : "list made when it opens");
    QWidget window;
    platform::ContentsCombo combo(&window);
    combo.setGeometry(10, 10, 120, 24);
    combo.addItems({"Lions", "Lakeside Tigers of Riverside at Eagles   11/7/2026"});
    if (viewFirst) combo.view();
    platform::widenDropDown(&combo);
    const int need = std::min(platform::comboWidthForEntries(&combo), combo.screen()->availableGeometry().width());
    if (viewFirst) EXPECT_EQ(combo.view()->minimumWidth(), need);
    window.show();
    combo.showPopup();
    EXPECT_EQ(combo.view()->minimumWidth(), need);
    EXPECT_GE(combo.view()->width(), need);
    combo.hidePopup();

    // Filled again with a wider game, as the copy list after a save: the
    // list opens wide enough for the new entries.
    combo.clear();
    combo.addItems({"Lions", "Lakeside Tigers of Riverside Heights Academy at Eagles of the Valley   11/7/2026"});
    platform::widenDropDown(&combo);
    QComboBox plain;
    plain.addItems({"Lions", "Lakeside Tigers of Riverside Heights Academy at Eagles of the Valley   11/7/2026"});
    const int wider = std::min(platform::comboWidthForEntries(&plain), combo.screen()->availableGeometry().width());
    EXPECT_GT(wider, need);
    combo.showPopup();
    EXPECT_EQ(combo.view()->minimumWidth(), wider);
    combo.hidePopup();
  }
}
