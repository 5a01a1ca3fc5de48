// The contact list and the player information sheets on the recording
// printer: titles, coach lines, columns, groups of three, pages, notes.
#include <gtest/gtest.h>

#include "print/printedpage.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"
#include "team/rosterprint.h"
#include "team/teamfixture.h"

using print::FontSpec;
using team::RosterPrintout;
using testing_support::PrintRecord;
using testing_support::RecordedText;
using testing_support::RecordingPrinters;
using testing_support::ScriptedPrompts;

namespace {

// Holds what one information sheet shows. The first six fields have no default and are filled in
// order by brace initialisation, as in `Sheet s{first, last, jersey, contact, phone1, phone2}`.
// The rest carry defaults, so a test overrides only the field it checks.
struct Sheet {
  QString first, last, jersey, contact, phone1, phone2;
  QString address = QStringLiteral("12 Elm St");
  QString city = QStringLiteral("Dayton");
  QString zip = QStringLiteral("45402");
  QString birth = QStringLiteral("March 05, 2011");
  QString age = QStringLiteral("14");
  QString alt = QStringLiteral("Sam Doe");
  QString email = QStringLiteral("amy@example.org");
  QString notes = QStringLiteral("Left handed.");
};

// The id is always 0 and the city goes through playerRecord; every other sheet field is set on the
// record one by one.
data::PlayerRecord record(const Sheet& s) {
  data::PlayerRecord r = team_testing::playerRecord({s.first, s.last, 0, s.jersey, s.city});
  r.ContactName.set(s.contact);
  r.Phone1.set(s.phone1);
  r.Phone2.set(s.phone2);
  r.Address.set(s.address);
  r.Zip.set(s.zip);
  r.BirthDate.set(s.birth);
  r.Age.set(s.age);
  r.AltContact.set(s.alt);
  r.Email.set(s.email);
  r.PlayerNotes.set(s.notes);
  return r;
}

// The table starts with one record ahead of the players, so player i sits at index i; that is why
// print passes size() - 1 as the count. Values are numbered so each printed line can be told
// apart; the phones pad i to two digits, so i = 7 gives "555-0107" and "555-0207". With n = 0 only
// the leading record is there.
data::Table<data::PlayerRecord> roster(int n) {
  data::Table<data::PlayerRecord> t(1);
  for (int i = 1; i <= n; ++i) {
    Sheet s;
    s.first = QStringLiteral("First%1").arg(i);
    s.last = QStringLiteral("Last%1").arg(i);
    s.jersey = QString::number(i);
    s.contact = QStringLiteral("Parent %1").arg(i);
    s.phone1 = QStringLiteral("555-01%1").arg(i, 2, 10, QLatin1Char('0'));
    s.phone2 = QStringLiteral("555-02%1").arg(i, 2, 10, QLatin1Char('0'));
    t.push_back(record(s));
  }
  return t;
}

// The team and head-coach names end in a blank. The contact title expected below shows the team
// name without it. The last two fields are empty, which gives the third coach line "ASSISTANT
// COACH:     " with nothing after the label.
const team::RosterHeading kHeading{QStringLiteral("Lions "), QStringLiteral("Pat Riley "), QStringLiteral("555-0100"),
                                   QStringLiteral("Kim Ode"), QStringLiteral("555-0101"), QString(), QString()};

class RosterPrint : public ::testing::Test {
 protected:
  // The printer prompt is answered yes before printing and the parent is null. The test then
  // expects no other prompt to have been shown, and returns the job the recording printers saw
  // last. The reference stays valid only while the fixture lives.
  const PrintRecord& print(RosterPrintout which, const data::Table<data::PlayerRecord>& players,
                           const team::RosterHeading& heading = kHeading) {
    prompts.printer(true);
    team::PrintRosterPages(nullptr, which, heading, players, int(players.size()) - 1);
    EXPECT_TRUE(prompts.shown.empty());
    return printers.last();
  }
  // The texts after the head (head line, credit, two blanks, title).
  static std::vector<RecordedText> body(const PrintRecord& doc) {
    return std::vector<RecordedText>(doc.texts.begin() + 5, doc.texts.end());
  }
  static QStringList bodyLines(const PrintRecord& doc) { return doc.textLines().mid(4); }

  ScriptedPrompts prompts;
  RecordingPrinters printers;
};

// ---------------------------------------------------------------------------
// Contact list

TEST_F(RosterPrint, ContactListTitleAtTheLeftColumn) {
  // The title is the fifth text, after the head.
  const PrintRecord& doc = print(RosterPrintout::ContactList, roster(0));
  const RecordedText& title = doc.texts[4];
  EXPECT_EQ(title.text, QStringLiteral("Contact List for  Lions"));
  // On the contact list the title starts at x 1100, the left column shared by the coach lines and
  // the PLAYER column.
  EXPECT_EQ(title.x, 1100);
  EXPECT_EQ(title.font, (FontSpec{"arial", 10, true, false}));
}

TEST_F(RosterPrint, ContactListWithoutPlayersHasCoachesHeadsAndRule) {
  const PrintRecord& doc = print(RosterPrintout::ContactList, roster(0));
  // Texts sharing one printed line are joined without spaces in textLines, so the four column
  // heads read as one word. Their separate positions are checked below.
  EXPECT_EQ(bodyLines(doc), (QStringList{"",
                                         "HEAD COACH:      Pat Riley    555-0100",
                                         "ASSISTANT COACH: Kim Ode    555-0101",
                                         "ASSISTANT COACH:     ",
                                         "",
                                         "",
                                         "",
                                         "PLAYERCONTACT NAMEPHONE #1PHONE #2",
                                         QString(120, QLatin1Char('-')),
                                         ""}));
  const auto b = body(doc);
  EXPECT_EQ(b[0].font, (FontSpec{"arial", 12, true, false}));  // the blank line after the title
  // Texts 1 to 3 are the three coach lines, at the left column in regular 12 point.
  for (int i : {1, 2, 3}) {
    EXPECT_EQ(b[i].x, 1100);
    EXPECT_EQ(b[i].font, (FontSpec{"arial", 12, false, false}));
  }
  const FontSpec heads{"arial", 12, true, false};
  // The same four column positions are used by every player row. Texts 7 to 10 are the heads, all
  // on the y of the first head.
  const double xs[] = {1100, 4000, 7500, 9500};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(b[7 + i].x, xs[i]);
    EXPECT_EQ(b[7 + i].y, b[7].y);
    EXPECT_EQ(b[7 + i].font, heads);
  }
  // Text 11 is the rule of dashes, bold like the heads; the blank line after it is regular.
  EXPECT_EQ(b[11].x, 1100);
  EXPECT_EQ(b[11].font, heads);
  EXPECT_EQ(b[12].font, (FontSpec{"arial", 12, false, false}));
}

TEST_F(RosterPrint, ContactListColumnsAndABlankLineAfterEveryThirdPlayer) {
  const PrintRecord& doc = print(RosterPrintout::ContactList, roster(7));
  // Ten lines come before the players: blank, three coaches, three blanks, heads, rule, blank.
  // With seven players a blank follows the 3rd and 6th; none follows the 7th, because 7 is not a
  // multiple of three.
  const QStringList lines = bodyLines(doc).mid(10);
  EXPECT_EQ(lines, (QStringList{"1  First1  Last1Parent 1555-0101555-0201",
                                "2  First2  Last2Parent 2555-0102555-0202",
                                "3  First3  Last3Parent 3555-0103555-0203", "",
                                "4  First4  Last4Parent 4555-0104555-0204",
                                "5  First5  Last5Parent 5555-0105555-0205",
                                "6  First6  Last6Parent 6555-0106555-0206", "",
                                "7  First7  Last7Parent 7555-0107555-0207"}));
  const auto b = body(doc);
  // find returns a pointer into texts, so subtracting the start gives the index of the first
  // player's name. The next three texts are its other columns, and only the last of the four ends
  // the line.
  const RecordedText* first = doc.find(QStringLiteral("1  First1  Last1"));
  ASSERT_NE(first, nullptr);
  const std::ptrdiff_t at = first - &doc.texts[0];
  const double xs[] = {1100, 4000, 7500, 9500};
  for (int i = 0; i < 4; ++i) {
    const RecordedText& t = doc.texts[at + i];
    EXPECT_EQ(t.x, xs[i]);
    EXPECT_EQ(t.y, first->y);
    EXPECT_EQ(t.font, (FontSpec{"arial", 12, false, false}));
    EXPECT_EQ(t.lineEnd, i == 3);
  }
  // Seven players fit on one page.
  EXPECT_EQ(doc.pages, 1);
}

// With three players the blank after every third player is printed even at the end, so the list
// closes with an empty line.
TEST_F(RosterPrint, ContactListEndsWithABlankLineWhenTheCountIsAMultipleOfThree) {
  const PrintRecord& doc = print(RosterPrintout::ContactList, roster(3));
  EXPECT_EQ(doc.textLines().last(), QString());
  EXPECT_EQ(doc.textLines().at(doc.textLines().size() - 2), QStringLiteral("3  First3  Last3Parent 3555-0103555-0203"));
}

// ---------------------------------------------------------------------------
// Player sheets

TEST_F(RosterPrint, PlayerSheetLines) {
  data::Table<data::PlayerRecord> t(1);
  Sheet s{QStringLiteral("Amy"), QStringLiteral("Doe"), QStringLiteral("23"), QStringLiteral("Jo Doe"),
          QStringLiteral("555-0110"), QStringLiteral("555-0111")};
  data::PlayerRecord r = record(s);
  // An equipment field of -1 marks the item as issued: shoes, jersey and ball appear on the
  // equipment line below.
  r.EqShoes = -1;
  r.EqJersey = -1;
  r.EqBall = -1;
  r.EqBalls = -1;  // never printed
  t.push_back(r);
  const PrintRecord& doc = print(RosterPrintout::PlayerSheets, t);

  const RecordedText& title = doc.texts[4];
  EXPECT_EQ(title.text, QStringLiteral("Player Information for  Lions"));
  testing_support::RecordingPrinter m;
  m.setFont(title.font);
  // Centring is checked by measuring the title in its own font with a separate recording printer:
  // x = (page width - text width) / 2, within 1e-6.
  EXPECT_NEAR(title.x, (doc.width - m.textWidth(title.text)) / 2, 1e-6);

  // The e-mail is a separate text that starts with nine blanks and continues the contacts line.
  EXPECT_EQ(bodyLines(doc), (QStringList{"", "",
                                         "Amy   Doe -- 12 Elm St, Dayton, 45402          Jersey #  23",
                                         "Contact #1:  Jo Doe  555-0110   Contact #2:  Sam Doe  555-0111         "
                                         "amy@example.org",
                                         "Birthdate:  March 05, 2011   Age:  14",
                                         "Equipment Issued:  Shoes  Jersey  Ball",
                                         "PLAYER NOTES:",
                                         "Left handed."}));
  const auto b = body(doc);
  // Text 0 is the first blank line and text 2 the name line; both are bold 10 point.
  EXPECT_EQ(b[0].font, (FontSpec{"arial", 10, true, false}));
  EXPECT_EQ(b[2].font, (FontSpec{"arial", 10, true, false}));
  // From the name line on, every text starts at the sheet's left edge, 1200. The only exception is
  // the e-mail, which continues its line.
  for (std::size_t i = 2; i < b.size(); ++i) {
    if (b[i].text.startsWith(QStringLiteral("         "))) continue;  // the e-mail follows on its line
    EXPECT_EQ(b[i].x, 1200) << b[i].text.toStdString();
  }
  for (std::size_t i = 3; i < b.size(); ++i) EXPECT_FALSE(b[i].font.bold);
  // Text 3 is the contacts line, which does not end its line because the e-mail follows on the
  // same line.
  EXPECT_FALSE(b[3].lineEnd);
}

TEST_F(RosterPrint, NoEquipmentAndNoNotes) {
  data::Table<data::PlayerRecord> t(1);
  // Contacts and phones are empty, the notes are only blanks, and no equipment field is -1 except
  // EqBalls, which is never printed.
  Sheet s{QStringLiteral("Amy"), QStringLiteral("Doe"), QStringLiteral("23"), QString(), QString(), QString()};
  s.notes = QStringLiteral("   ");
  data::PlayerRecord r = record(s);
  r.EqBalls = -1;
  t.push_back(r);
  const QStringList lines = bodyLines(print(RosterPrintout::PlayerSheets, t));
  // mid(5) skips the two blanks, the name, contacts and birthdate lines. The equipment label
  // stands alone, and notes of blanks give no lines under their heading.
  EXPECT_EQ(lines.mid(5), (QStringList{"Equipment Issued:", "PLAYER NOTES:"}));
}

TEST_F(RosterPrint, SheetsWithoutPlayersPrintTheTitleOnly) {
  const PrintRecord& doc = print(RosterPrintout::PlayerSheets, roster(0));
  // With no players only the five head texts are printed, and the job is still ended.
  EXPECT_EQ(doc.texts.size(), 5u);
  EXPECT_TRUE(doc.ended);
}

TEST_F(RosterPrint, TwentyFivePlayersOnFourPages) {
  // Seven sheets fit under the head and title on page 1 and eight fit on each later page. That
  // puts players 1-7, 8-15, 16-23 and 24-25 on pages 1 to 4.
  const PrintRecord& doc = print(RosterPrintout::PlayerSheets, roster(25));
  for (int i = 1; i <= 25; ++i) {
    const RecordedText* name = doc.findStarting(QStringLiteral("First%1   Last%1 ").arg(i));
    ASSERT_NE(name, nullptr) << i;
    const int page = i <= 7 ? 1 : i <= 15 ? 2 : i <= 23 ? 3 : 4;
    EXPECT_EQ(name->page, page) << i;
  }
  EXPECT_EQ(doc.pages, 4);
  // Every page break is one the printout asks for, none made by running off the page.
  for (const auto& b : doc.pageBreaks) EXPECT_FALSE(b.automatic);
  // The head and title stand on the first page only; a later page starts
  // with two blank lines.
  EXPECT_EQ(doc.find(QStringLiteral("Player Information for  Lions"))->page, 1);
  // A later page begins with a blank text at y 0.
  const auto page2 = doc.onPage(2);
  EXPECT_TRUE(page2[0].text.isEmpty());
  EXPECT_EQ(page2[0].y, 0);
}

// A second line of a sheet too long for the page wraps at a blank and goes
// on at the sheet's left edge; nothing is cut.
TEST_F(RosterPrint, ALongSecondLineWrapsAndCutsNothing) {
  data::Table<data::PlayerRecord> t(1);
  Sheet s{QStringLiteral("Amy"), QStringLiteral("Doe"), QStringLiteral("23"),
          QStringLiteral("Josephine Alexandra Doe"), QStringLiteral("(555) 555-0110"),
          QStringLiteral("(555) 555-0111")};
  s.alt = QStringLiteral("Maximilian Bartholomew Doe-Smith Junior");
  s.email = QStringLiteral("josephine.doe-smith@longdomainname.example.org");
  t.push_back(record(s));
  const PrintRecord& doc = print(RosterPrintout::PlayerSheets, t);
  const QStringList lines = bodyLines(doc);
  // The contacts line splits in two, so there are nine lines where an unsplit sheet has eight.
  ASSERT_EQ(lines.size(), 9);
  // The line breaks after a blank; the rest, with the e-mail address, starts
  // the next line at x 1200.
  EXPECT_EQ(lines[3] + lines[4], "Contact #1:  Josephine Alexandra Doe  (555) 555-0110   Contact #2:  "
                                 "Maximilian Bartholomew Doe-Smith Junior  (555) 555-0111         " + s.email);
  EXPECT_TRUE(lines[3].endsWith(' '));
  EXPECT_TRUE(lines[4].endsWith(s.email));
  // The continuation is found by its first four characters and must start at the left edge, below
  // the contacts line.
  const RecordedText* rest = doc.findStarting(lines[4].left(4));
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(rest->x, 1200);
  EXPECT_GT(rest->y, doc.findStarting("Contact #1:")->y);
  testing_support::RecordingPrinter m;
  // Each text is measured in its own font; none may reach past the page width.
  for (const RecordedText& text : doc.texts) {
    m.setFont(text.font);
    EXPECT_LE(text.x + m.textWidth(text.text), doc.width + 1e-6) << text.text.toStdString();
  }
}

// ---------------------------------------------------------------------------
// Notes lines

TEST(NotesLines, BreakAtTheFirstBlankFromThe76thCharacter) {
  // 120 characters; the first blank at or after position 76 is at 80.
  QString notes = QString(50, QLatin1Char('a')) + QLatin1Char(' ') + QString(28, QLatin1Char('b')) +
                  QLatin1Char(' ') + QString(40, QLatin1Char('c'));
  ASSERT_EQ(notes.size(), 120);
  // The search starts at index 75, the 76th character, and finds the blank at 79. The earlier
  // blank at index 50 is too early to break at.
  ASSERT_EQ(notes.indexOf(QLatin1Char(' '), 75), 79);
  const QStringList lines = team::NotesLines(notes);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].size(), 80);
  // The break keeps the blank at the end of the first line, which is 80 characters long.
  EXPECT_TRUE(lines[0].endsWith(QLatin1Char(' ')));
  EXPECT_EQ(lines[1], QString(40, QLatin1Char('c')));
}

// Blank-only notes give no lines and outer blanks are trimmed. Each of CR, LF, tab and backspace
// becomes one blank, so "\r\n" leaves two. A text with no blank from the 76th character on is
// never broken.
TEST(NotesLines, Cases) {
  struct Case {
    QString notes;
    QStringList lines;
  } cases[] = {
      {QString(), {}},
      {QStringLiteral("    "), {}},
      {QStringLiteral("  Good passer.  "), {QStringLiteral("Good passer.")}},
      {QStringLiteral("Line one\r\nline two\ttab\bback"), {QStringLiteral("Line one  line two tab back")}},
      // No blank from the 76th character on: one line however long.
      {QString(200, QLatin1Char('x')), {QString(200, QLatin1Char('x'))}},
  };
  for (const Case& c : cases) EXPECT_EQ(team::NotesLines(c.notes), c.lines) << c.notes.toStdString();
}

TEST(NotesLines, TwoHundredCharactersOfWordsGiveThreeLines) {
  QString notes;
  while (notes.size() < 200) notes += QStringLiteral("word ");
  // Forty copies of "word " are exactly 200 characters, so the text ends in a blank, and trimming
  // drops it.
  notes = notes.left(200);
  const QStringList lines = team::NotesLines(notes);
  ASSERT_EQ(lines.size(), 3);
  // Joining the lines gives back the trimmed text, so no character is lost at a break. Each break
  // leaves at least 76 characters before it.
  EXPECT_EQ(lines.join(QString()), notes.trimmed());
  EXPECT_GE(lines[0].size(), 76);
  EXPECT_GE(lines[1].size(), 76);
}

}  // namespace
