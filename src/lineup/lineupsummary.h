#pragma once
// The Lineup Summary's rules without widgets: the summary row of each player,
// the summary list with its three sections, and the two printouts (the lineup
// page and the ruled player list) drawn on any printer.
//
// A summary row is the player's label as the Lineup Manager shows it, without
// blanks at either end, filled with blanks to 30 characters, then his code
// ("Ce", "PF", "SF", "PG", "SG", "Be", or "--" for an unavailable player),
// then blanks to 100 characters: the code starts in column 31. A label of
// exactly 30 characters (a one-digit jersey and two twelve-letter names) is
// kept whole, then one blank and the code, which so starts in column 32: a
// name cut by a letter would read as another name. A longer label is cut to
// 29 characters and a blank, so that every player keeps his row, his code
// stays in column 31 and never runs into his name.
#include <QString>
#include <QStringList>

#include <vector>

namespace print {
class Printer;
}

namespace lineup {

// Width of a summary row, and the column its code starts in (counted from 1;
// one further right after a label of exactly 30 characters).
inline constexpr int kSummaryRowWidth = 100;
inline constexpr int kSummaryCodeColumn = 31;

// One player row of the Lineup Manager as the summary reads it: the row label
// L1(i) and the starting-lineup code lf1(i), both as shown.
struct SummarySource {
  QString label;
  QString code;
};

// The code a summary row shows: the trimmed code, "--" when it is blank.
QString summaryCode(const QString& code);

// The summary row of one player (kSummaryRowWidth characters).
QString summaryRowText(const QString& label, const QString& code);

// The lines of the summary list, top to bottom: "Starting Lineup", an empty
// line and the rows coded "Ce", "PF", "SF", "SG" or "PG"; an empty line, "The
// Bench", an empty line and the rows coded "Be"; an empty line,
// "Unavailable", an empty line and the rows without a code. Every section in
// roster order; codes are compared exactly, so a row with any other code is
// in no section. An empty roster gives no lines at all.
QStringList summaryLines(const std::vector<SummarySource>& rows);

// The game line under the title: the date, " at ", the time.
QString summaryGameLine(const QString& date, const QString& time);

// --- the printouts ---

// Titles of the two printouts from the window's game texts (both trimmed):
// "Lineup for <game> on <date at time>", "Player List for ...".
QString lineupPageTitle(const QString& game, const QString& when);
QString playerListTitle(const QString& game, const QString& when);

// The printouts' fixed texts.
extern const QString kLineupPageHeading;  // "#     Player", 45 blanks, "Position"
extern const QString kLineupPageRule;     // 121 hyphens
extern const QString kPlayerListHeading;  // "#     Player    "

// The body of the lineup page, after the frame's title: the heading and rule,
// "STARTING LINEUP" with the rows whose current code is neither blank nor
// "Be", "AVAILABLE SUBSTITUTES" with the rows coded "Be", the rule and the
// heading. `rowTexts` are the summary rows built when the summary opened,
// `currentCodes` the Lineup Manager's codes now (one per row; a missing one
// counts as blank). In each section an empty line follows every third roster
// row, printed or not.
void printLineupPage(print::Printer& p, const std::vector<QString>& rowTexts,
                     const std::vector<QString>& currentCodes);

// The body of the player list, after the frame's title: the heading, then
// every row on a ruled line, a closing rule and the heading again. A row that
// would not fit above the foot of the page starts a new page, which begins
// with the heading again; the last row moves together with the closing rule
// and heading.
void printPlayerList(print::Printer& p, const std::vector<QString>& rowTexts);

}  // namespace lineup
