// The Lineup Manager's names and wrapped labels answer the layout's size questions
// from fewer layouts of their text than QLabel; these tests check that the
// answers are a plain QLabel's, for the texts, fonts and settings the window
// gives them and for the settings that fall back to QLabel's own answers.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

#include <functional>

#include "lineup/courtwidgets.h"
#include "platform/look.h"

namespace {

struct LabelSetting {
  const char* name;
  std::function<void(QLabel*)> apply;
};

// Both tests build names in this font at 8.25 points, so a setting can change only its bold flag;
// "bold font, no least size" uses it without asInTheWindow's least sizes.
QFont nameFont(bool bold) { return platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

// The Lineup Manager's names: its font (bold or not) and its least size.
void asInTheWindow(QLabel* l, bool bold) {
  l->setFont(nameFont(bold));
  // 163 is also one of the widths the first test asks heightForWidth at, so the name's own least
  // width is among the widths checked.
  l->setMinimumWidth(163);
  l->setMinimumHeight(18);
}

// The texts reach the edge cases: short and over-long names, accents, a right-to-left script, an
// ampersand, a tab, a line break, markup that rich text would read as bold, blanks only and the
// empty string; the static list is built once and shared by every test here.
const QStringList& texts() {
  static const QStringList list = {
      QStringLiteral("7   Ann  Lee"),
      QStringLiteral("12  Maximiliano-Alexander  Vanderbilt-Montgomery-Ravenscroft"),
      QStringLiteral("0   W  W"),
      QStringLiteral("33  Zoë  Ñúñez-Ørsted"),
      QStringLiteral("5   Tom & Jerry"),
      QStringLiteral("8\tTab  Name"),
      QStringLiteral("   "),
      QStringLiteral("<b>9  Bold</b>  Tag"),
      QStringLiteral("10  Two\nLines"),
      QStringLiteral("שלום  עולם"),
      QString(),
  };
  return list;
}

// Each setting is applied after the text is set, so the labels must answer for settings changed
// after their text; several settings keep QLabel's default font and least size.
const std::vector<LabelSetting>& settings() {
  static const std::vector<LabelSetting> list = {
      {"window name", [](QLabel* l) { asInTheWindow(l, false); }},
      {"window name bold", [](QLabel* l) { asInTheWindow(l, true); }},
      {"default label", [](QLabel*) {}},
      {"bold font, no least size", [](QLabel* l) { l->setFont(nameFont(true)); }},
      {"large font", [](QLabel* l) { l->setFont(platform::designFont(QStringLiteral("Arial"), 14, true)); }},
      {"margin 3", [](QLabel* l) { asInTheWindow(l, false); l->setMargin(3); }},
      {"indent 5", [](QLabel* l) { l->setIndent(5); l->setFont(nameFont(false)); }},
      {"indent 0", [](QLabel* l) { l->setIndent(0); }},
      {"contents margins", [](QLabel* l) { l->setContentsMargins(2, 3, 4, 5); }},
      {"top left", [](QLabel* l) { l->setAlignment(Qt::AlignTop | Qt::AlignLeft); l->setIndent(4); }},
      {"centred", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); l->setIndent(4); }},
      {"right bottom", [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignBottom); l->setIndent(4); }},
      {"word wrap", [](QLabel* l) { asInTheWindow(l, false); l->setWordWrap(true); }},
      {"boxed", [](QLabel* l) { l->setFrameShape(QFrame::Box); l->setFont(nameFont(true)); }},
      {"plain text format", [](QLabel* l) { l->setTextFormat(Qt::PlainText); }},
      {"rich text format", [](QLabel* l) { l->setTextFormat(Qt::RichText); }},
      {"selectable", [](QLabel* l) { l->setTextInteractionFlags(Qt::TextSelectableByMouse); }},
      {"right to left", [](QLabel* l) { l->setLayoutDirection(Qt::RightToLeft); }},
  };
  return list;
}

}  // namespace

// Every setting is crossed with every text, 18 times 11 pairs, and the trace names both so a
// failure points at its pair.
TEST(PlayerName, AnswersEverySizeQuestionAsAPlainLabel) {
  for (const LabelSetting& setting : settings()) {
    for (const QString& text : texts()) {
      SCOPED_TRACE(std::string(setting.name) + " / \"" + text.toStdString() + "\"");
      // Both labels are new for each pair, so nothing asked of one pair can reach the next.
      QLabel plain;
      lineup::PlayerName name(1, nullptr);
      // The same calls in the same order on both labels, through QLabel pointers, so any
      // difference comes from how each label answers and not from how it was set up.
      for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&name)}) {
        l->setText(text);
        setting.apply(l);
      }
      EXPECT_EQ(name.sizeHint(), plain.sizeHint());
      EXPECT_EQ(name.minimumSizeHint(), plain.minimumSizeHint());
      EXPECT_EQ(name.hasHeightForWidth(), plain.hasHeightForWidth());
      // Widths 0 and 400 lie below and above the window's 163, and the answer is compared for
      // every setting, wrapped or not.
      for (int w : {0, 60, 163, 400}) EXPECT_EQ(name.heightForWidth(w), plain.heightForWidth(w)) << w;
    }
  }
}

// One pair of labels goes through a chain of changes and is compared right after each one, so an
// answer kept from before a change shows up as a mismatch.
TEST(PlayerName, AnswersAgainAfterItsTextFontOrSettingsChange) {
  QLabel plain;
  lineup::PlayerName name(1, nullptr);
  auto both = [&](const std::function<void(QLabel*)>& change) {
    change(&plain);
    change(&name);
    EXPECT_EQ(name.sizeHint(), plain.sizeHint());
    EXPECT_EQ(name.minimumSizeHint(), plain.minimumSizeHint());
  };
  both([](QLabel* l) { l->setText(QStringLiteral("4   Ann  Lee")); asInTheWindow(l, false); });
  both([](QLabel* l) { l->setText(QStringLiteral("44  Maximiliano  Vanderbilt-Montgomery-Ravenscroft")); });
  both([](QLabel* l) { QFont f = l->font(); f.setBold(true); l->setFont(f); });
  both([](QLabel* l) { l->setIndent(6); });
  both([](QLabel* l) { l->setAlignment(Qt::AlignTop | Qt::AlignLeft); });
  both([](QLabel* l) { l->setMargin(2); });
  both([](QLabel* l) { l->setWordWrap(true); });
  // Turning wrap off and emptying the text in one step checks both changes at once, against an
  // empty plain label.
  both([](QLabel* l) { l->setWordWrap(false); l->setText(QString()); });
  // Back to the first text after the font, indent, alignment and margin have changed, so an answer
  // kept for that text under the old settings must not be given again.
  both([](QLabel* l) { l->setText(QStringLiteral("4   Ann  Lee")); });
}

TEST(WrappedLabel, KeepsQLabelsHeightForEachWidthUntilItsTextOrSettingsChange) {
  // Long enough to wrap to several lines at the narrower widths asked below, and to stay on one
  // line at 900.
  const QString help = QStringLiteral(
      "Select Game from drop-down box. Drag player from player list to court position. Check off any "
      "remaining players available to sub.");
  QLabel plain;
  lineup::WrappedLabel wrapped(nullptr);
  auto both = [&](const char* what, const std::function<void(QLabel*)>& change) {
    SCOPED_TRACE(what);
    change(&plain);
    change(&wrapped);
    // Each width twice: the second answer is the kept one.
    for (int round = 0; round < 2; ++round) {
      // From 0 to 900 the widths go from more lines than words fit on to a single line.
      for (int w : {0, 40, 90, 250, 412, 900}) EXPECT_EQ(wrapped.heightForWidth(w), plain.heightForWidth(w)) << w;
      EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint());
      EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint());
    }
  };
  both("help text", [&](QLabel* l) {
    l->setText(help);
    l->setWordWrap(true);
    l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25));
  });
  both("court caption", [](QLabel* l) {
    l->setText(QStringLiteral("37-A  Sebastián Sebastián Seba.  Vanderberg Vanderberg Va."));
    l->setAlignment(Qt::AlignCenter);
    l->setMargin(5);
    l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8, true));
  });
  both("position name", [](QLabel* l) {
    l->setText(QStringLiteral("Point Guard"));
    l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 12));
  });
  // From here on each change builds on the ones before it, so the indent is added to the position
  // name's label as it was left.
  both("indent", [](QLabel* l) { l->setIndent(9); });
  both("contents margins", [](QLabel* l) { l->setContentsMargins(1, 2, 3, 4); });
  both("least size", [](QLabel* l) { l->setMinimumSize(120, 40); });
  // An indent of -1 is QLabel's default, under which the effective indent comes from the frame
  // width, so the box changes the indent as well as the frame.
  both("boxed", [](QLabel* l) { l->setFrameShape(QFrame::Box); l->setIndent(-1); });
  both("rich text", [](QLabel* l) { l->setText(QStringLiteral("<b>Point</b> Guard and a longer tail")); });
  both("no wrap", [](QLabel* l) { l->setWordWrap(false); });
  both("empty", [](QLabel* l) { l->setText(QString()); });
}

// A window opened again makes its labels afresh: a new label finds the
// heights and size hints kept from one of the same settings, and only from
// one of the same settings (a label differing in its font, wrap, margin,
// buddy, largest or least size alone).
TEST(WrappedLabel, ANewLabelAnswersAsQLabelWhetherOrNotOneOfItsSettingsWasAskedBefore) {
  // With a buddy, QLabel reads the ampersand as a shortcut mark, so the "with a buddy" row lays
  // out a different text than the rows without one.
  const QString caption = QStringLiteral("&Copy Lineup From Previous Game, and a tail long enough to wrap");
  QLabel buddy;
  // Rows with the same settings ("as in the window", "the same again", "once more") alternate with
  // rows that differ in one setting, so a new label meets both a matching and a differing label
  // made before it.
  const std::vector<LabelSetting> rows = {
      {"as in the window", [](QLabel*) {}},
      {"the same again", [](QLabel*) {}},
      {"larger font", [](QLabel* l) { l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 12)); }},
      {"bold", [](QLabel* l) { l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true)); }},
      {"margin", [](QLabel* l) { l->setMargin(5); }},
      {"no wrap", [](QLabel* l) { l->setWordWrap(false); }},
      {"with a buddy", [&](QLabel* l) { l->setBuddy(&buddy); }},
      {"at most 150 wide", [](QLabel* l) { l->setMaximumWidth(150); }},
      {"at least 300 wide", [](QLabel* l) { l->setMinimumWidth(300); }},
      {"as in the window once more", [](QLabel*) {}},
  };
  for (const LabelSetting& row : rows) {
    SCOPED_TRACE(row.name);
    QLabel plain;
    // A new pair for each row, set up in the same order, then the row's one change.
    lineup::WrappedLabel wrapped(nullptr);
    for (QLabel* l : {&plain, static_cast<QLabel*>(&wrapped)}) {
      l->setText(caption);
      l->setWordWrap(true);
      l->setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25));
      row.apply(l);
    }
    // Each width is asked once, so every answer checked is the first this new label gives for that
    // width.
    for (int w : {0, 40, 90, 250, 412}) EXPECT_EQ(wrapped.heightForWidth(w), plain.heightForWidth(w)) << w;
    EXPECT_EQ(wrapped.sizeHint(), plain.sizeHint());
    EXPECT_EQ(wrapped.minimumSizeHint(), plain.minimumSizeHint());
  }
}
