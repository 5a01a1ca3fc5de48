// Boxes fitted to record fields: the typing limit, the code-page guard, text
// shown from its start, labels as buddies, and the control-to-field table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <vector>

#include "data/codepage.h"
#include "data/records.h"
#include "platform/fieldbox.h"
#include "platform/fieldmap.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"

namespace {

using platform::fitEdit;
using testing_support::typeText;

class FieldBoxTest : public testing::Test {
 protected:
  testing_support::ScriptedPrompts prompts;
};

TEST_F(FieldBoxTest, TypingStopsAtTheFieldWidth) {
  QLineEdit box;
  platform::fitToField(&box, 4);
  QTest::keyClicks(&box, "12345");
  EXPECT_EQ(box.text(), "1234");
  EXPECT_EQ(prompts.beeps, 1);
}

TEST_F(FieldBoxTest, AnExtraCheckRefusesEditsLikeTooWideOnes) {
  QLineEdit box;
  QStringList seen;
  platform::fitToField(&box, 5, [&seen](const QString& after, const QString& before) {
    seen << before + ">" + after;
    return after.toInt() <= 300;
  });
  QTest::keyClicks(&box, "3001");
  EXPECT_EQ(box.text(), "300");
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(seen.last(), "300>3001");
  box.setText(QStringLiteral("99999"));  // the program's text is not checked
  EXPECT_EQ(box.text(), "99999");
}

TEST_F(FieldBoxTest, TextTheProgramSetsIsNeverCutAndShowsFromItsStart) {
  QLineEdit box;
  platform::fitToField(&box, 4);
  box.setText(QStringLiteral("(217) 555-0199"));
  EXPECT_EQ(box.text(), "(217) 555-0199");
  EXPECT_EQ(box.cursorPosition(), 0);
  // It can be shortened but not lengthened.
  box.end(false);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(box.text(), "(217) 555-019");
  QTest::keyClicks(&box, "9");
  EXPECT_EQ(box.text(), "(217) 555-019");
  EXPECT_EQ(prompts.beeps, 1);
}

TEST_F(FieldBoxTest, CharactersOutsideTheCodePageAreRefusedWithABeep) {
  QLineEdit box;
  platform::fitToField(&box, 25);
  int changes = 0;
  QObject::connect(&box, &QLineEdit::textChanged, [&changes] { ++changes; });
  typeText(&box, QStringLiteral("Łukasz"));
  EXPECT_EQ(box.text(), "ukasz");
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_EQ(changes, 5);  // a refused character changes nothing, not even for a moment
  box.clear();
  typeText(&box, QStringLiteral("José"));
  EXPECT_EQ(box.text(), "José");
}

TEST_F(FieldBoxTest, PastingIsCutToWhatFitsAndRefusedWithAForeignCharacter) {
  QLineEdit box;
  platform::fitToField(&box, 6);
  box.setText(QStringLiteral("ab"));
  box.end(false);
  QGuiApplication::clipboard()->setText(QStringLiteral("cdefghij"));
  QTest::keySequence(&box, QKeySequence::Paste);
  EXPECT_EQ(box.text(), "abcdef");
  EXPECT_EQ(box.cursorPosition(), 6);

  // The context menu's Paste takes the same way in.
  box.setText(QStringLiteral("ab"));
  box.end(false);
  QGuiApplication::clipboard()->setText(QStringLiteral("Łó"));
  box.paste();
  EXPECT_EQ(box.text(), "ab");
  EXPECT_EQ(prompts.beeps, 1);
}

TEST_F(FieldBoxTest, NotesBoxCountsALineBreakAsTwoAndRefusesForeignCharacters) {
  platform::NotesBox box(6);
  QTest::keyClicks(&box, "ab");
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClicks(&box, "cdef");
  EXPECT_EQ(box.toPlainText(), "ab\ncd");  // a, b, CR, LF, c, d
  EXPECT_EQ(prompts.beeps, 2);

  box.setPlainText(QStringLiteral("A note longer than six"));
  EXPECT_EQ(box.toPlainText(), "A note longer than six");  // the program's text stays whole

  box.clear();
  auto* mime = new QMimeData;
  mime->setText(QStringLiteral("Łx"));
  QGuiApplication::clipboard()->setMimeData(mime);
  box.paste();
  EXPECT_TRUE(box.toPlainText().isEmpty());
  QGuiApplication::clipboard()->setText(QStringLiteral("12345678"));
  box.paste();
  EXPECT_EQ(box.toPlainText(), "123456");
}

TEST(FieldLabels, ABoxIsNamedByItsLabel) {
  QWidget parent;
  auto* box = new QLineEdit(&parent);
  QLabel* label = platform::labelFor(box, QStringLiteral("Postal/Zip:"), &parent);
  EXPECT_EQ(label->buddy(), box);
  EXPECT_EQ(label->text(), "Postal/Zip:");
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(box);
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->text(QAccessible::Name), "Postal/Zip:");

  auto* list = new QLineEdit(&parent);
  platform::nameControl(list, QStringLiteral("Player List"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "Player List");
}

TEST(CaptionLabel, ReportsOnlyRealChanges) {
  platform::CaptionLabel label;
  QStringList seen;
  QObject::connect(&label, &platform::CaptionLabel::captionChanged, [&seen](const QString& t) { seen << t; });
  label.setText(QStringLiteral("June 14, 2000"));
  label.setText(QStringLiteral("June 14, 2000"));
  label.clear();
  EXPECT_EQ(seen, QStringList({"June 14, 2000", ""}));
}

// The table shows a record and stores it back: texts trimmed, NUL fields
// empty, notes with CR LF, captions untrimmed, check boxes as -1/0 and flags
// as 1/0, and fields the table does not name untouched.
TEST_F(FieldBoxTest, FieldMapShowsAndStoresOneRecordThroughOneTable) {
  using P = data::PlayerRecord;
  QLineEdit first;
  QLineEdit zip;
  platform::NotesBox notes(200);
  platform::CaptionLabel age;
  QCheckBox jersey;
  platform::FieldMap<P> map;
  map.text(&first, &P::FirstName, 12).text(&zip, &P::Zip).notes(&notes, &P::PlayerNotes).caption(&age, &P::Age).check(
      &jersey, &P::EqJersey, -1);

  P rec;
  rec.FirstName.set(QStringLiteral("  Ann"));
  rec.PlayerNotes.set(QStringLiteral("line 1\r\nline 2"));
  rec.Age.set(QStringLiteral("9"));
  rec.EqJersey = -1;
  rec.City.set(QStringLiteral("Springfield"));
  map.show(rec);
  EXPECT_EQ(first.text(), "Ann");
  EXPECT_EQ(zip.text(), "");  // never written: NULs show empty
  EXPECT_EQ(notes.toPlainText(), "line 1\nline 2");
  EXPECT_EQ(age.text(), "9");
  EXPECT_TRUE(jersey.isChecked());

  QTest::keyClicks(&first, "abcdefghijklmnop");  // the box takes 12
  EXPECT_EQ(first.text().size(), 12);
  zip.setText(QStringLiteral("  62704 "));
  age.setText(QStringLiteral("10"));
  jersey.setChecked(false);
  P out = rec;
  map.store(out);
  EXPECT_EQ(out.FirstName.text(), first.text());
  EXPECT_EQ(out.Zip.raw(), QStringLiteral("62704").leftJustified(20, QLatin1Char(' ')));
  EXPECT_EQ(out.PlayerNotes.text(), "line 1\r\nline 2");
  EXPECT_EQ(out.Age.raw(), "10");
  EXPECT_EQ(out.EqJersey, 0);
  EXPECT_EQ(out.City, rec.City);

  using A = data::TeamAdminRecord;
  QCheckBox floatBox;
  platform::FieldMap<A> admin;
  admin.flag(&floatBox, &A::FloatFlag);
  A a;
  a.FloatFlag = 1;
  admin.show(a);
  EXPECT_TRUE(floatBox.isChecked());
  floatBox.setChecked(false);
  admin.store(a);
  EXPECT_EQ(a.FloatFlag, 0);
}

// A record shown again after a save holds what its boxes hold: each box
// still shows its text from the first character, whatever the coach typed.
TEST_F(FieldBoxTest, ARecordShownAgainShowsEachBoxFromItsStart) {
  using A = data::TeamAdminRecord;
  QLineEdit name;
  platform::FieldMap<A> map;
  map.text(&name, &A::TeamName);
  A a;
  a.TeamName.set(QStringLiteral("Springfield Varsity Basketball Club"));
  map.show(a);
  name.end(false);
  QTest::keyClick(&name, Qt::Key_Backspace);
  QTest::keyClicks(&name, "b");  // typed at the end, as before a save
  map.store(a);
  map.show(a);
  EXPECT_EQ(name.text(), "Springfield Varsity Basketball Club");
  EXPECT_EQ(name.cursorPosition(), 0);
  EXPECT_FALSE(name.isUndoAvailable());
}

// A box sized to its field is as wide as its sample text in its own font
// measures, with the box's margins and room for the cursor; the widths kept
// from boxes sized before are those of the same sample in the same font only.
TEST(SizeToField, EachBoxIsAsWideAsItsSampleInItsOwnFont) {
  QWidget window;
  window.setStyleSheet(QStringLiteral("QLineEdit#styled, QLineEdit#styledFirst { font: bold 13pt; }"));
  struct Case {
    const char* name;
    int chars;
    QFont font;
    const char* objectName;
  };
  const QFont plain = window.font();
  QFont large = plain;
  large.setPointSizeF(plain.pointSizeF() * 1.5);
  QFont italic = plain;
  italic.setItalic(true);
  const std::vector<Case> cases = {
      {"25 in the window's font", 25, plain, ""},   {"25 again", 25, plain, ""},
      {"50 in the window's font", 50, plain, ""},   {"25 larger", 25, large, ""},
      {"25 italic", 25, italic, ""},                {"25 by the style sheet", 25, plain, "styled"},
      {"3 in the window's font", 3, plain, ""},     {"25 once more", 25, plain, ""},
      {"25 by the style sheet, styled first", 25, plain, "styledFirst"},
  };
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The same box measured directly: its font as it stands before it is
      // styled, the chrome from its size hint.
      QLineEdit box(&window);
      QLineEdit twin(&window);
      for (QLineEdit* b : {&box, &twin}) {
        b->setObjectName(QLatin1String(c.objectName));
        b->setFont(c.font);
        if (std::strcmp(c.objectName, "styledFirst") == 0) b->ensurePolished();
      }
      platform::sizeToField(&box, c.chars);
      const QFontMetrics fm = twin.fontMetrics();
      const int chrome = twin.sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
      EXPECT_EQ(box.minimumWidth(), fm.horizontalAdvance(QString(c.chars, QLatin1Char('0'))) + chrome + 4) << round;
    }
  }
}

TEST(TeamName, EnteredWhenNotBlankAndWritten) {
  data::TeamAdminRecord admin;
  EXPECT_FALSE(data::teamNameEntered(admin));  // never written: NULs
  admin.TeamName.set(QStringLiteral("   "));
  EXPECT_FALSE(data::teamNameEntered(admin));
  admin.TeamName.set(QStringLiteral("Lions"));
  EXPECT_TRUE(data::teamNameEntered(admin));
}

}  // namespace
