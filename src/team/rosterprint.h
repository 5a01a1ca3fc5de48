#pragma once
// The two roster printouts of the Team Manager, as rules without a window:
// the contact list (the coaches, then one line per player with the contact
// name and two phone numbers) and the player information sheets (a block per
// player with address, contacts, birth date and age, equipment and notes).
//
// Both draw on a print::Printer below the head of the printed page frame;
// PrintRosterPages runs the whole printout through the frame.
#include <QString>
#include <QStringList>

#include "data/recordfile.h"
#include "data/records.h"
#include "print/printer.h"

class QWidget;

namespace team {

enum class RosterPrintout { ContactList, PlayerSheets };

// What the printouts take from the admin band as it is shown (not from the
// stored record): the team name for the title and the three coach lines.
struct RosterHeading {
  QString teamName;
  QString headCoach;
  QString headPhone;
  QString assistant1;
  QString assistant1Phone;
  QString assistant2;
  QString assistant2Phone;
};

// "Contact List for  Lions" or "Player Information for  Lions", trimmed.
QString RosterTitle(RosterPrintout printout, const QString& teamName);

// The lines the notes of a player print as (at most four; the notes field
// holds 200 characters, which gives at most three). Line breaks, backspaces
// and tabs are blanks; a line holds at least 76 characters and ends with the
// first blank at its 76th character or later, which stays at its end; lines
// that are blank are left out.
QStringList NotesLines(const QString& notes);

// The bodies, drawn below the title.
void PrintContactList(print::Printer& printer, const RosterHeading& heading,
                      const data::Table<data::PlayerRecord>& players, int count);
void PrintPlayerSheets(print::Printer& printer, const data::Table<data::PlayerRecord>& players, int count);

// The whole printout through the printed page frame: the printer dialog, the
// head, the title (at x 1100 for the contact list, centred for the sheets)
// and the body. `printingWindow` shows the hourglass meanwhile.
void PrintRosterPages(QWidget* printingWindow, RosterPrintout printout, const RosterHeading& heading,
                      const data::Table<data::PlayerRecord>& players, int count);

}  // namespace team
