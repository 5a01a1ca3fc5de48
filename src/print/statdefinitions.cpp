/*
 * Prints a fixed page of statistic definitions through runPrintout, which hands the callback a
 * Printer. The callback walks kLines in order and, for each line, chooses a font from its style,
 * moves to the left margin and prints its text. The page uses no data beyond these constant lines.
 */
#include "print/statdefinitions.h"

#include "print/printedpage.h"

namespace print {
namespace {

enum class Style { Heading, Name, Plain, Blank };

// A line's style decides its font; its text is printed as it stands, trailing blanks included.
struct DefinitionLine {
  Style style;
  const char* text;
};

// Every line starts 1100 twips from the left and ends its line. Headings are
// 12 pt bold, statistic names 9 pt bold, explanations 9 pt regular, blank
// lines 9 pt. The trailing blanks are part of the texts.
const DefinitionLine kLines[] = {
    {Style::Heading, "Offensive Statistics"},
    {Style::Blank, ""},
    {Style::Name, "(Pts) Points "},
    {Style::Plain, "# FG x 2 + # 3M x 3 + # FT x 1"},
    {Style::Plain, "Points are automatically calculated by Brellix."},
    {Style::Blank, ""},
    {Style::Name, "(PPG) Points / # Games Played  "},
    {Style::Name, "(Min) Minutes Played  "},
    {Style::Name, "(FG) Field Goals - Shots sunk in 2 point range   "},
    {Style::Name, "(FGA) Field Goals Attempted - Shots taken in 2 point range    "},
    {Style::Name, "(FG%) Field Goal Percent - FG/FGA x 100    "},
    {Style::Name, "(3M) 3 Point shots Made  "},
    {Style::Name, "(3A) 3 Point shots Attempted    "},
    {Style::Name, "(3%) 3 Point Percent - 3M / 3A x 100    "},
    {Style::Name, "(FT) Free Throws"},
    {Style::Name, "(FTA) Free Throws Attempted    "},
    {Style::Name, "(FT%) Free Throw Percent - FT / FTA X 100"},
    {Style::Name, "(A) Assists"},
    {Style::Name, "(ORB) Offensive Rebounds"},
    {Style::Name, "(TO) Turnovers"},
    {Style::Blank, ""},
    {Style::Heading, "Defensive Statistics"},
    {Style::Blank, ""},
    {Style::Name, "(DRB) Defensive Rebounds  "},
    {Style::Name, "(BS) Blocked Shots  "},
    {Style::Name, "(ST) Steals"},
    {Style::Blank, ""},
};

constexpr double kLeft = 1100;

}  // namespace

void PrintStatDefinitions(QWidget* printingWindow) {
  // The window, title and title size are all set before runPrintout receives the Printout.
  Printout p;
  p.window = printingWindow;
  p.title = QStringLiteral("STAT DEFINITIONS");
  p.titleSize = 14;
  runPrintout(p, [](Printer& pr) {
    for (const DefinitionLine& line : kLines) {
      const bool heading = line.style == Style::Heading;
      // For example, "(A) Assists" is a Name line, so it gets 9.0 pt and bold true; a Plain line
      // gets 9.0 pt regular. The last flag is false for every line.
      pr.setFont(FontSpec{QStringLiteral("arial"), heading ? 12.0 : 9.0,
                          heading || line.style == Style::Name, false});
      // The margin is set again before every line, so each line starts at kLeft whatever the
      // previous print left behind.
      pr.setCurrentX(kLeft);
      // fromLatin1 maps each byte to one character; these texts are plain ASCII, so they print
      // unchanged.
      pr.print(QString::fromLatin1(line.text));
    }
  });
}

}  // namespace print
