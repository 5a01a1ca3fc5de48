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

#include "data/codepage.h"
#include "data/records.h"
#include "platform/fieldbox.h"
#include "platform/fieldmap.h"
#include "support/scriptedprompts.h"

namespace {

using platform::fitEdit;

// Types text character by character, as a keyboard with those keys would
// (QTest::keyClicks takes ASCII only).
void typeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

TEST(CodePage, FitsTellsWhatWindows1252Holds) {
  EXPECT_TRUE(data::fitsCp1252(QChar(u'é')));
  EXPECT_TRUE(data::fitsCp1252(QChar(u'€')));
  EXPECT_TRUE(data::fitsCp1252(QChar(u'?')));
  EXPECT_FALSE(data::fitsCp1252(QChar(u'Ł')));
  EXPECT_EQ(data::cp1252Misfits(QStringLiteral("Łukasz Żak")), 2);
  EXPECT_EQ(data::cp1252Misfits(QString::fromUtf8("go \xF0\x9F\x8F\x80")), 1);  // one emoji, one misfit
  EXPECT_EQ(data::cp1252Misfits(QStringLiteral("José Müller")), 0);
}

struct EditCase {
  const char* before;
  const char* after;
  int width;
  const char* kept;  // what the box holds afterwards
  bool refused;
};

TEST(FitEdit, TableOfEdits) {
  const EditCase cases[] = {
      {"123", "1234", 4, "1234", false},           // fills the field
      {"1234", "12345", 4, "1234", true},          // a fifth character
      {"1234", "1x234", 4, "1234", true},          // typed in the middle
      {"12", "12abcdef", 4, "12ab", false},        // a paste is cut to what fits
      {"12", "1abcdef2", 4, "1ab2", false},        // ... also in the middle
      {"1234", "1ab4", 4, "1ab4", false},          // replacing a selection
      {"Jos", "José", 25, "José", false},          // é fits the code page
      {"ukasz", "Łukasz", 25, "ukasz", true},      // Ł does not
      {"", "Łódź", 25, "", true},                  // a paste holding one is refused
      {"A long text set by the program", "A long text set by the progra", 12,
       "A long text set by the progra", false},   // a longer text can be shortened
      {"A long text", "A long textx", 5, "A long text", true},  // but not lengthened
  };
  for (const EditCase& c : cases) {
    bool refused = false;
    const QString kept = fitEdit(QString::fromUtf8(c.before), QString::fromUtf8(c.after), c.width, &refused);
    EXPECT_EQ(refused, c.refused) << c.before << " -> " << c.after;
    EXPECT_EQ(kept, QString::fromUtf8(c.kept)) << c.before << " -> " << c.after;
  }
}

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

TEST(TeamName, EnteredWhenNotBlankAndWritten) {
  data::TeamAdminRecord admin;
  EXPECT_FALSE(data::teamNameEntered(admin));  // never written: NULs
  admin.TeamName.set(QStringLiteral("   "));
  EXPECT_FALSE(data::teamNameEntered(admin));
  admin.TeamName.set(QStringLiteral("Lions"));
  EXPECT_TRUE(data::teamNameEntered(admin));
}

}  // namespace
