// Labels whose size hints are kept answer as a plain QLabel does: for the
// kinds of label the managers make (a right-aligned caption with its buddy, a
// band title styled by its window's style sheet, a small caption, a large
// title), asked twice, and when a new label of the same or of other settings
// is made after another was asked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/fieldbox.h"
#include "platform/keptlabel.h"
#include "platform/look.h"

namespace {

struct LabelKind {
  const char* name;
  std::function<void(QLabel*, QWidget* buddy)> apply;
};

// A window styled as the Team Manager: its labels take font and padding
// from the window's style sheet.
const QString kWindowLook = QStringLiteral(
    "QLabel#bandTitle { background-color: #2c5d93; color: white; font-weight: bold; border-radius: 2px;"
    " padding: 2px; }"
    "QLabel#boxed { border: 1px solid #5a5a5a; }");

const std::vector<LabelKind>& kinds() {
  static const std::vector<LabelKind> list = {
      {"caption with a buddy",
       [](QLabel* l, QWidget* buddy) {
         l->setText(QStringLiteral("Alternate Phone:"));
         l->setBuddy(buddy);
         l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
       }},
      {"caption with a mnemonic",
       [](QLabel* l, QWidget* buddy) {
         l->setText(QStringLiteral("&Team Name:"));
         l->setBuddy(buddy);
       }},
      {"band title",
       [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("  Player Information"));
         l->setObjectName(QStringLiteral("bandTitle"));
         l->setMinimumHeight(24);
       }},
      {"boxed by the style sheet",
       [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("September 30, 2000"));
         l->setObjectName(QStringLiteral("boxed"));
         l->setAlignment(Qt::AlignCenter);
       }},
      {"small caption",
       [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("First"));
         l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
       }},
      {"large title",
       [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("Player List"));
         l->setFont(platform::designFont(QStringLiteral("Arial"), 14.25));
       }},
      {"at most 60 wide",
       [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("Player List"));
         l->setMaximumWidth(60);
       }},
      {"wrapped", [](QLabel* l, QWidget*) {
         l->setText(QStringLiteral("Click Player to view information, and a tail long enough to wrap"));
         l->setWordWrap(true);
       }},
      {"rich text", [](QLabel* l, QWidget*) { l->setText(QStringLiteral("<b>25</b> players")); }},
      {"right to left", [](QLabel* l, QWidget*) { l->setText(QStringLiteral("שלום  עולם")); }},
      {"empty", [](QLabel*, QWidget*) {}},
  };
  return list;
}

TEST(KeptLabel, AnswersAsQLabelForEachKindOfLabelAskedAgainOrMadeAgain) {
  QWidget window;
  window.setStyleSheet(kWindowLook);
  QLineEdit buddy(&window);
  // Three rounds: a new label of each kind finds what the round before kept.
  for (int round = 0; round < 3; ++round) {
    for (const LabelKind& kind : kinds()) {
      SCOPED_TRACE(kind.name);
      QLabel plain(&window);
      platform::KeptLabel kept(&window);
      kind.apply(&plain, &buddy);
      kind.apply(&kept, &buddy);
      for (int ask = 0; ask < 2; ++ask) {
        EXPECT_EQ(kept.sizeHint(), plain.sizeHint()) << round;
        EXPECT_EQ(kept.minimumSizeHint(), plain.minimumSizeHint()) << round;
      }
    }
  }
}

// A label asked once and then changed answers for its new settings, and a
// label differing from one asked before in one setting alone does not take
// that one's answer.
TEST(KeptLabel, AChangedLabelAnswersForItsNewSettings) {
  QWidget window;
  window.setStyleSheet(kWindowLook);
  QLineEdit buddy(&window);
  QLabel plain(QStringLiteral("Postal/Zip:"), &window);
  platform::KeptLabel kept(QStringLiteral("Postal/Zip:"), &window);
  const std::vector<LabelKind> changes = {
      {"as made", [](QLabel*, QWidget*) {}},
      {"buddy", [](QLabel* l, QWidget* b) { l->setBuddy(b); }},
      {"bold", [](QLabel* l, QWidget*) { l->setFont(platform::designFont(QStringLiteral("Arial"), 9, true)); }},
      {"text", [](QLabel* l, QWidget*) { l->setText(QStringLiteral("Home Court:")); }},
      {"margin", [](QLabel* l, QWidget*) { l->setMargin(3); }},
      {"indent", [](QLabel* l, QWidget*) { l->setIndent(7); }},
      {"contents margins", [](QLabel* l, QWidget*) { l->setContentsMargins(1, 2, 3, 4); }},
      {"least width", [](QLabel* l, QWidget*) { l->setMinimumWidth(140); }},
      {"styled", [](QLabel* l, QWidget*) { l->setStyleSheet(QStringLiteral("QLabel { padding: 4px; font-weight: bold; }")); }},
      {"text again", [](QLabel* l, QWidget*) { l->setText(QStringLiteral("Postal/Zip:")); }},
      {"no text", [](QLabel* l, QWidget*) { l->clear(); }},
  };
  for (const LabelKind& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply(&plain, &buddy);
    change.apply(&kept, &buddy);
    EXPECT_EQ(kept.sizeHint(), plain.sizeHint());
    EXPECT_EQ(kept.minimumSizeHint(), plain.minimumSizeHint());
  }
}

TEST(KeptLabel, TheLabelBesideABoxKeepsItsSizesAndNamesTheBox) {
  QWidget window;
  QLineEdit box(&window);
  QLabel* label = platform::labelFor(&box, QStringLiteral("Postal/Zip:"), &window);
  EXPECT_NE(dynamic_cast<platform::KeptLabel*>(label), nullptr);
  EXPECT_EQ(label->buddy(), &box);
  QLabel plain(QStringLiteral("Postal/Zip:"), &window);
  plain.setBuddy(&box);
  EXPECT_EQ(label->sizeHint(), plain.sizeHint());
  EXPECT_EQ(label->minimumSizeHint(), plain.minimumSizeHint());
}

}  // namespace
