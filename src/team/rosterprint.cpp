/*
 * Prints the Team Manager's two roster printouts onto a print::Printer: a contact list of coaches
 * and a table of players, or a block per player with notes broken into lines. Columns are placed
 * by setting the printer's x before each print, and LineEnd::Keep leaves the row open so the next
 * column lands on the same line. Player tables are read from index 1 up to count, never past the
 * table's end. PrintRosterPages wraps either body in the page frame, below its title.
 */
#include "team/rosterprint.h"

#include "data/fields.h"
#include "print/printedpage.h"

namespace team {
namespace {

using print::LineEnd;
using print::Printer;

// X positions, in the printer's units, of the contact list's columns; kContactLeft also places
// that printout's title, and kSheetLeft is the left edge of each player sheet.
constexpr double kContactLeft = 1100;
constexpr double kContactColumn = 4000;
constexpr double kPhone1Column = 7500;
constexpr double kPhone2Column = 9500;
constexpr double kSheetLeft = 1200;

// A record field as printed: cut at a NUL, blanks trimmed.
template <int N>
QString field(const data::FixedText<N>& f) {
  return data::shownText(f);
}

// The notes' characters that print as blanks.
QChar notesChar(QChar c) {
  return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\b') || c == QLatin1Char('\t')
             ? QLatin1Char(' ')
             : c;
}

// The x is set first because print writes at the printer's current position; with LineEnd::Keep
// the line stays open for the next column.
void printAt(Printer& p, double x, const QString& text, LineEnd end = LineEnd::End) {
  p.setCurrentX(x);
  p.print(text, end);
}

void blankLines(Printer& p, int n) {
  for (int i = 0; i < n; ++i) p.print();
}

}  // namespace

QString RosterTitle(RosterPrintout printout, const QString& teamName) {
  const QString lead = printout == RosterPrintout::ContactList ? QStringLiteral("Contact List for  ")
                                                                : QStringLiteral("Player Information for  ");
  // Trimming drops the lead's trailing blanks when the team name is empty, giving "Contact List
  // for".
  return data::trimBlanks(lead + teamName);
}

QStringList NotesLines(const QString& notes) {
  constexpr int kMinLength = 76;  // a line ends at the first blank from here on
  constexpr int kLastPosition = 600;
  const QString text = data::trimBlanks(notes);
  QStringList lines;
  int k = 1;
  for (int n = 0; n < 4; ++n) {
    QString line;
    int count = 0;
    for (;;) {
      const QChar c = k <= text.size() ? notesChar(text.at(k - 1)) : QChar();
      ++k;
      if (!c.isNull()) line += c;
      ++count;
      if (count >= kMinLength && c == QLatin1Char(' ')) break;
      if (k > kLastPosition) break;
    }
    // The stored line keeps its blanks; only the test for emptiness trims them.
    if (!data::trimBlanks(line).isEmpty()) lines << line;
  }
  return lines;
}

void PrintContactList(Printer& p, const RosterHeading& h, const data::Table<data::PlayerRecord>& players,
                      int count) {
  p.setFontSize(12);
  p.print();
  p.setFontBold(false);

  const QString gap = QStringLiteral("    ");
  printAt(p, kContactLeft, QStringLiteral("HEAD COACH:      ") + data::trimBlanks(h.headCoach) + gap + data::trimBlanks(h.headPhone));
  printAt(p, kContactLeft,
          QStringLiteral("ASSISTANT COACH: ") + data::trimBlanks(h.assistant1) + gap + data::trimBlanks(h.assistant1Phone));
  printAt(p, kContactLeft,
          QStringLiteral("ASSISTANT COACH: ") + data::trimBlanks(h.assistant2) + gap + data::trimBlanks(h.assistant2Phone));
  blankLines(p, 3);

  p.setFontBold(true);
  printAt(p, kContactLeft, QStringLiteral("PLAYER"), LineEnd::Keep);
  printAt(p, kContactColumn, QStringLiteral("CONTACT NAME"), LineEnd::Keep);
  printAt(p, kPhone1Column, QStringLiteral("PHONE #1"), LineEnd::Keep);
  printAt(p, kPhone2Column, QStringLiteral("PHONE #2"));
  printAt(p, kContactLeft, QString(120, QLatin1Char('-')));
  p.setFontBold(false);
  p.print();

  int inGroup = 0;
  // Record 0 is skipped, so players are at 1 to count; the size check keeps a count larger than
  // the table from reading past its end.
  for (int i = 1; i <= count && i < int(players.size()); ++i) {
    const data::PlayerRecord& r = players[i];
    printAt(p, kContactLeft,
            field(r.JerseyNum) + QStringLiteral("  ") + field(r.FirstName) + QStringLiteral("  ") + field(r.LastName),
            LineEnd::Keep);
    printAt(p, kContactColumn, field(r.ContactName), LineEnd::Keep);
    printAt(p, kPhone1Column, field(r.Phone1), LineEnd::Keep);
    printAt(p, kPhone2Column, field(r.Phone2));
    // A blank line after every third player groups the rows in threes.
    if (++inGroup == 3) {
      inGroup = 0;
      p.print();
    }
  }
}

void PrintPlayerSheets(Printer& p, const data::Table<data::PlayerRecord>& players, int count) {
  p.setFontBold(true);
  p.setFontSize(10);
  for (int i = 1; i <= count && i < int(players.size()); ++i) {
    const data::PlayerRecord& r = players[i];
    // The first page holds players 1 to 7 and the next three pages 8 each; every player from 32 on
    // stays on the fifth page.
    if (i == 8 || i == 16 || i == 24 || i == 32) {
      p.newPage();
      blankLines(p, 2);
    }
    p.setFontBold(true);
    blankLines(p, 2);
    printAt(p, kSheetLeft,
            field(r.FirstName) + QStringLiteral("   ") + field(r.LastName) + QStringLiteral(" -- ") +
                field(r.Address) + QStringLiteral(", ") + field(r.City) + QStringLiteral(", ") + field(r.Zip) +
                QStringLiteral("          Jersey #  ") + field(r.JerseyNum));
    p.setFontBold(false);
    printAt(p, kSheetLeft,
            QStringLiteral("Contact #1:  ") + field(r.ContactName) + QStringLiteral("  ") + field(r.Phone1) +
                QStringLiteral("   Contact #2:  ") + field(r.AltContact) + QStringLiteral("  ") + field(r.Phone2),
            LineEnd::Keep);
    // The email goes on the contact line, nine blanks after the second phone, because the Keep
    // above left that line open.
    p.print(QStringLiteral("         ") + field(r.Email));
    printAt(p, kSheetLeft,
            QStringLiteral("Birthdate:  ") + field(r.BirthDate) + QStringLiteral("   Age:  ") + field(r.Age));
    QString equipment = QStringLiteral("Equipment Issued:");
    const std::pair<qint16, const char*> flags[] = {{r.EqShoes, "  Shoes"},   {r.EqSocks, "  Socks"},
                                                    {r.EqGloves, "  Gloves"}, {r.EqJersey, "  Jersey"},
                                                    {r.EqShorts, "  Shorts"}, {r.EqBall, "  Ball"}};
    // Each non-zero flag adds its name in the table's fixed order: with shoes and ball set the
    // line reads "Equipment Issued:  Shoes  Ball".
    for (const auto& [set, name] : flags)
      if (set != 0) equipment += QLatin1String(name);
    printAt(p, kSheetLeft, equipment);
    printAt(p, kSheetLeft, QStringLiteral("PLAYER NOTES:"));
    // The heading prints even when the notes are blank and give no lines.
    for (const QString& line : NotesLines(field(r.PlayerNotes))) printAt(p, kSheetLeft, line);
  }
}

void PrintRosterPages(QWidget* printingWindow, RosterPrintout printout, const RosterHeading& heading,
                      const data::Table<data::PlayerRecord>& players, int count) {
  print::Printout page;
  page.window = printingWindow;
  page.title = RosterTitle(printout, heading.teamName);
  page.titleSize = 10;
  // Only the contact list sets titleX; the sheets keep the frame's own placement.
  if (printout == RosterPrintout::ContactList) page.titleX = kContactLeft;
  print::runPrintout(page, [&](Printer& p) {
    if (printout == RosterPrintout::ContactList)
      PrintContactList(p, heading, players, count);
    else
      PrintPlayerSheets(p, players, count);
  });
}

}  // namespace team
