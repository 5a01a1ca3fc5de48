#include "reports/statprintouts.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>

#include "data/fields.h"
#include "print/printedpage.h"
#include "print/printer.h"
#include "shell/sharedstate.h"
#include "shell/statsview.h"

namespace reports {
namespace {

using print::LineEnd;
using print::Printer;

const QString kOffensiveStatsFor = QStringLiteral(" Offensive Stats for  ");

// A whole number as the printer prints a number: the place of the sign (a
// blank), the digits, a blank.
QString printedNumber(int n) { return QStringLiteral(" %1 ").arg(n); }

// The title of both printouts for one game: the game's list text, its date
// and, when it has one, " at " and its time.
QString oneGameTitle(const QString& teamName, const QString& gameText, const QString& dateText,
                     const QString& timeText) {
  QString title = teamName + kOffensiveStatsFor + data::trimBlanks(gameText) + QStringLiteral("  ") + dateText;
  if (!data::trimBlanks(timeText).isEmpty()) title += QStringLiteral(" at ") + timeText;
  return data::trimBlanks(title);
}

// One page in the printed page frame, titled `title` at `titleSize` points.
void runStatsPrintout(QWidget* window, const QString& title, double titleSize,
                      const std::function<void(Printer&)>& body) {
  print::Printout printout;
  printout.window = window;
  printout.title = title;
  printout.titleSize = titleSize;
  print::runPrintout(printout, body);
}

// Ends the line the print position is on (an empty text that ends it).
void endLine(Printer& p) { p.print(); }

// Prints `text` at x, keeping the line.
void printAt(Printer& p, double x, const QString& text) {
  p.setCurrentX(x);
  p.print(text, LineEnd::Keep);
}

// A name as it fits its box in the current font: whole, or cut to end in
// "..." within `room`.
QString fitted(const Printer& p, const QString& name, double room) {
  const QStringList lines = p.fitLines(name, room, 1);
  return lines.isEmpty() ? QString() : lines.first();
}

// --- game statistics ---------------------------------------------------------

constexpr int kGameNameX = 800;
constexpr int kPeriodStep = 500;  // period k stands at 4000 + 500 k
// A row's name ends before the row's first figure, less a gap: the period
// rows' before period 1, the grid rows' before the first column.
constexpr int kGameNameGap = 60;
constexpr int kPeriodRowNameRoom = 4000 + kPeriodStep - kGameNameX - kGameNameGap;
constexpr int kNotesX = 1200;
// The notes lines stand at character column 11 of their font.
constexpr int kNotesColumn = 11;
constexpr int kNotesLimit = 600;
constexpr int kNotesLineLength = 76;

QString hyphens(int n) { return QString(n, QLatin1Char('-')); }

// The grid's headings and rows are in 9 points.
constexpr double kGridSize = 9;
// The least room between a figure's end and the next column's x (two blanks
// of the grid's font, less as the figures' size is less), and between a
// heading's end and the next heading.
constexpr int kFigureGap = 100;
constexpr int kHeadingGap = 60;
// Figures are never printed smaller than this.
constexpr double kSmallestFigureSize = 6;
constexpr int kRuleHyphens = 173;

void printColumnHeadings(Printer& p, const GameStatsGrid& grid) {
  p.setFontSize(kGridSize);
  p.setFontBold(false);
  for (int n = 1; n <= kGameStatsColumns; ++n) {
    const GameStatsColumn& c = kGameStatsColumnTable[n - 1];
    printAt(p, grid.x[n - 1] + c.headingShift, QString::fromLatin1(c.heading));
  }
  endLine(p);
}

void printHyphenLine(Printer& p, int count) {
  p.setCurrentX(kGameNameX);
  p.print(hyphens(count));
}

void printPeriodRow(Printer& p, const QString& name, const std::array<QString, 6>& boxes) {
  printAt(p, kGameNameX, fitted(p, name, kPeriodRowNameRoom));
  for (int k = 1; k <= 6; ++k) printAt(p, 4000 + kPeriodStep * k, boxes[k - 1]);
  endLine(p);
}

// --- blank worksheet ---------------------------------------------------------

constexpr int kPitch = 450;  // w: the column pitch
constexpr int kBaseX = 3000;  // x0
constexpr int kPeriodBoxTop = 1380;
constexpr int kPeriodRowHeight = 300;
constexpr int kGridTop = 2600;
constexpr int kGridRowHeight = 456;
constexpr int kRuleLeft = 1180;
constexpr int kPeriodBoxRight = 5650;
constexpr int kGridRight = 11050;
constexpr int kJerseyX = 800;
constexpr int kNameX = 1200;
// The room of a name: from its x to the first cell of its box, less a gap.
constexpr int kNameGap = 60;
constexpr int kPeriodNameRoom = kBaseX + kPitch - 50 - kNameX - kNameGap;  // to 3400
constexpr int kGridNameRoom = kBaseX + 2 * kPitch - 50 - kNameX - kNameGap;  // to 3850

// A jersey number stands at its x, left of the grid; one too wide to end
// before the grid's left rule, less a gap, stands as far left as it needs.
// The blanks the field is filled with print nothing and take no room.
double jerseyX(const Printer& p, const QString& jersey) {
  QString shown = jersey;
  while (!shown.isEmpty() && shown.back() == QLatin1Char(' ')) shown.chop(1);
  return std::min<double>(kJerseyX, kRuleLeft - kNameGap - p.textWidth(shown));
}

// How far the title pushed the body down past its first line: a title wider
// than the page wraps onto further lines (print::CentredX). Measured in the
// title's font, which is still set when the body begins.
double titleOverflow(const Printer& p, const QString& title) {
  const int lines = int(p.fitLines(title, p.width(), 100).size());
  return std::max(0, lines - 1) * p.textHeight();
}

// The heads row, x = x0 + w (2 + i).
const char* const kWorksheetHeads[16] = {"Pts", "Min", " FG", "FGa", " 3m", "3a ", " FT", "FTa",
                                         " A ", "ORB", "TO ", "  ",  "DRB", "BS ", "ST ", "   "};

void printWorksheetHeads(Printer& p) {
  p.setFontSize(9);
  p.setFontBold(false);
  for (int i = 0; i < 16; ++i) {
    p.setCurrentX(kBaseX + kPitch * (2 + i));
    p.print(QString::fromLatin1(kWorksheetHeads[i]), i < 15 ? LineEnd::Keep : LineEnd::End);
  }
}

// The rules, `down` twips below their places (the texts' lines moved down
// by as much under a title that wrapped).
void printWorksheetRules(Printer& p, int players, double down) {
  const double boxTop = kPeriodBoxTop + down;
  const double gridTop = kGridTop + down;
  const double bottom = worksheetGridBottom(players) + down;
  const double periodBottom = boxTop + 2 * kPeriodRowHeight;
  for (int k = 0; k <= 2; ++k) {
    const double y = boxTop + kPeriodRowHeight * k;
    p.line(kRuleLeft, y, kPeriodBoxRight, y);
  }
  p.line(kRuleLeft, boxTop, kRuleLeft, periodBottom);
  for (int k = 0; k <= 5; ++k) {
    const int x = kBaseX + kPitch - 50 + kPitch * k;
    p.line(x, boxTop, x, periodBottom);
  }
  for (int k = 0; k <= players; ++k) {
    const double y = gridTop + kGridRowHeight * k;
    p.line(kRuleLeft, y, kGridRight, y);
  }
  p.line(kRuleLeft, gridTop, kRuleLeft, bottom);
  for (int k = 0; k <= 16; ++k) {
    const int x = kBaseX + 2 * kPitch - 50 + kPitch * k;
    p.line(x, gridTop, x, bottom);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Game statistics

const std::array<GameStatsColumn, kGameStatsColumns> kGameStatsColumnTable = {{
    {"Pts", shell::statscol::Pts, 0},
    {"Min", shell::statscol::Min, -50},
    {" FG", shell::statscol::FG, -20},
    {"FGa", shell::statscol::FGA, -50},
    {"FG%", shell::statscol::FGPct, 20},
    {"3m", shell::statscol::ThreeM, -20},
    {"3a", shell::statscol::ThreeA, 0},
    {"3%", shell::statscol::ThreePct, 0},
    {"FT", shell::statscol::FT, 0},
    {"FTa", shell::statscol::FTA, 0},
    {"FT%", shell::statscol::FTPct, 0},
    {"A", shell::statscol::A, 0},
    {"ORB", shell::statscol::ORB, -50},
    {"TO", shell::statscol::TO, -50},
    {"DRB", shell::statscol::DRB, -50},
    {"BS", shell::statscol::BS, 0},
    {"ST", shell::statscol::ST, 0},
}};

int gameStatsColumnX(int n) { return 3000 + 410 * (n - 1); }

GameStatsGrid gameStatsGrid(Printer& p, const GameStatsSheet& sheet) {
  p.setFontSize(kGridSize);
  p.setFontBold(false);
  // The widest heading and figure of each column in the grid's font. A
  // figure is measured as its characters' widths added up, each character
  // measured once: pairs of characters set closer (kerning) make it no
  // wider than that.
  std::array<double, kGameStatsColumns> heading{};
  std::array<double, kGameStatsColumns> widest{};
  QHash<QChar, double> advance;
  const auto widthOf = [&](const QString& text) {
    double w = 0;
    for (const QChar c : text) {
      auto it = advance.constFind(c);
      if (it == advance.constEnd()) it = advance.insert(c, p.textWidth(QString(c)));
      w += *it;
    }
    return w;
  };
  for (int n = 0; n < kGameStatsColumns; ++n) {
    heading[n] = p.textWidth(QString::fromLatin1(kGameStatsColumnTable[n].heading));
    for (const GameStatsSheet::Row& row : sheet.rows)
      widest[n] = std::max(widest[n], widthOf(data::trimBlanks(row.cells[n])));
  }
  GameStatsGrid grid;
  for (double size = kGridSize;; size -= 0.5) {
    // A figure's width, and the gap after it, follow its size.
    const double scale = size / kGridSize;
    double x = gameStatsColumnX(1);
    for (int n = 0; n < kGameStatsColumns; ++n) {
      grid.x[n] = x;
      if (n + 1 == kGameStatsColumns) break;
      const int shift = kGameStatsColumnTable[n].headingShift;
      const int nextShift = kGameStatsColumnTable[n + 1].headingShift;
      x += std::ceil(std::max({double(gameStatsColumnX(n + 2) - gameStatsColumnX(n + 1)),
                               (widest[n] + kFigureGap) * scale, shift + heading[n] + kHeadingGap - nextShift}));
    }
    const int last = kGameStatsColumns - 1;
    const double right =
        grid.x[last] + std::max(widest[last] * scale, kGameStatsColumnTable[last].headingShift + heading[last]);
    grid.figureSize = size;
    if (right <= p.width() || size <= kSmallestFigureSize) return grid;
  }
}

GameStatsSheet gameStatsShown(const shell::StatsView& view) {
  const shell::SharedState& s = shell::shared();
  GameStatsSheet sheet;
  sheet.teamName = s.TeamName;
  // What the grid shows: a game, also while "Game Filter" is picked over it
  // and the Game Filter has not handed totals over.
  const int item = view.sheetItem();
  sheet.filtered = s.FilterView != 0 && item < 1;
  sheet.gameText = view.gameItemText(item);
  sheet.dateText = view.dateText();
  sheet.timeText = view.timeText();
  sheet.filterText = view.filterDescriptionText();
  sheet.homeName = view.homeTeamText();
  sheet.awayName = view.awayTeamText();
  for (int k = 1; k <= 6; ++k) {
    sheet.home[k - 1] = view.homePeriodText(k);
    sheet.away[k - 1] = view.awayPeriodText(k);
  }
  for (int r = 1; r <= view.totalsRow(); ++r) {
    GameStatsSheet::Row row;
    row.caption = view.playerLabel(r);
    for (int n = 0; n < kGameStatsColumns; ++n) row.cells[n] = view.cellText(r, kGameStatsColumnTable[n].gridColumn);
    sheet.rows.push_back(std::move(row));
  }
  sheet.notes = view.notesText();
  return sheet;
}

QString gameStatsTitle(const GameStatsSheet& sheet) {
  if (sheet.filtered)
    return data::trimBlanks(sheet.teamName + kOffensiveStatsFor + data::trimBlanks(sheet.filterText));
  return oneGameTitle(sheet.teamName, sheet.gameText, sheet.dateText, sheet.timeText);
}

QStringList gameNotesLines(const QString& notes) {
  const QString text = data::trimBlanks(notes);
  QStringList lines;
  auto complete = [&lines](QString& line) {
    if (!data::trimBlanks(line).isEmpty()) lines << line;
    line.clear();
  };
  QString line;
  const int end = std::min<int>(kNotesLimit, int(text.size()));
  for (int pos = 0; pos < end; ++pos) {
    QChar c = text.at(pos);
    if (c == QChar(13) || c == QChar(10) || c == QChar(8) || c == QChar(9)) c = QLatin1Char(' ');
    line += c;
    if (line.size() >= kNotesLineLength && c == QLatin1Char(' ')) complete(line);
  }
  // Positions past the end of the text add nothing: the last line is complete
  // at position 600.
  complete(line);
  return lines;
}

void printGameStatsBody(Printer& p, const GameStatsSheet& sheet) {
  // Two empty lines under the title.
  p.setFontSize(10);
  endLine(p);
  p.setFontBold(false);
  endLine(p);

  // Period heads and the two period rows.
  p.setFontSize(11);
  p.setFontBold(false);
  for (int k = 1; k <= 4; ++k) printAt(p, 4000 + kPeriodStep * k, printedNumber(k));
  printAt(p, 4000 + kPeriodStep * 5, QStringLiteral("OT"));
  printAt(p, 4000 + kPeriodStep * 6, QStringLiteral("Total"));
  endLine(p);
  endLine(p);
  p.setFontSize(10);
  printPeriodRow(p, sheet.homeName, sheet.home);
  printPeriodRow(p, sheet.awayName, sheet.away);
  printHyphenLine(p, 157);
  for (int i = 0; i < 3; ++i) endLine(p);

  // The grid: headings, one row per player, the TOTALS row.
  const GameStatsGrid grid = gameStatsGrid(p, sheet);
  const print::FontSpec figureFont{p.font().name, grid.figureSize, false, false};
  printColumnHeadings(p, grid);
  printHyphenLine(p, kRuleHyphens);
  const int rows = int(sheet.rows.size());
  int counter = 0;
  for (int l = 1; l <= rows; ++l) {
    if (l == rows) printHyphenLine(p, kRuleHyphens);
    if (++counter == 2) {
      counter = 0;
      endLine(p);
    }
    const GameStatsSheet::Row& row = sheet.rows[l - 1];
    p.setFontBold(true);
    printAt(p, kGameNameX, fitted(p, data::trimBlanks(row.caption), gameStatsColumnX(1) - kGameNameX - kGameNameGap));
    p.setFontBold(false);
    // Figures in a smaller size stand on the caption's baseline; the row's
    // line is that of the grid's font.
    const double rowY = p.currentY();
    if (grid.figureSize != kGridSize) {
      const double ascent = p.textAscent();
      p.setFont(figureFont);
      p.setCurrentY(rowY + ascent - p.textAscent());
    }
    for (int n = 1; n <= kGameStatsColumns; ++n) {
      const QString cell = data::trimBlanks(row.cells[n - 1]);
      if (!cell.isEmpty()) printAt(p, grid.x[n - 1], cell);
    }
    if (grid.figureSize != kGridSize) {
      p.setFontSize(kGridSize);
      p.setCurrentY(rowY);
    }
    endLine(p);
  }
  printHyphenLine(p, kRuleHyphens);
  printColumnHeadings(p, grid);
  p.setFontBold(false);
  endLine(p);

  // The notes of the game shown; filtered totals are no game and have none.
  p.setCurrentX(kNotesX);
  p.setFontSize(9);
  p.setFontBold(false);
  if (sheet.filtered) return;
  const double notesX = (kNotesColumn - 1) * p.textWidth(QStringLiteral("0"));
  for (const QString& line : gameNotesLines(sheet.notes)) {
    // A line that already stands past the column starts on the next one.
    if (p.currentX() > notesX + 0.5) endLine(p);
    p.setCurrentX(notesX);
    p.print(line);
  }
}

void PrintGameStats(QWidget* printingWindow) {
  const shell::StatsView* view = shell::statsView();
  if (!view) return;
  const GameStatsSheet sheet = gameStatsShown(*view);
  runStatsPrintout(printingWindow, gameStatsTitle(sheet), 12, [&sheet](Printer& p) { printGameStatsBody(p, sheet); });
}

// ---------------------------------------------------------------------------
// Blank stat worksheet

WorksheetSheet worksheetShown(const shell::StatsView& view) {
  const shell::SharedState& s = shell::shared();
  WorksheetSheet sheet;
  sheet.teamName = s.TeamName;
  const int item = view.sheetItem();
  sheet.filtered = s.FilterView != 0 && item < 1;
  sheet.gameText = view.gameItemText(item);
  sheet.dateText = view.dateText();
  sheet.timeText = view.timeText();
  sheet.homeName = view.homeTeamText();
  sheet.awayName = view.awayTeamText();
  const int count = std::min<int>(s.PlayerCount, int(s.PlayerRecs.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const data::PlayerRecord& r = s.PlayerRecs[i];
    // The jersey number as stored, all four characters; a field never
    // written holds NULs, which print as blanks.
    QString jersey = r.JerseyNum.raw();
    jersey.replace(QChar(0), QLatin1Char(' '));
    sheet.players.push_back({jersey, data::shownText(r.FirstName), data::shownText(r.LastName)});
  }
  return sheet;
}

QString worksheetTitle(const WorksheetSheet& sheet) {
  if (sheet.filtered) return data::trimBlanks(sheet.teamName);
  return oneGameTitle(sheet.teamName, sheet.gameText, sheet.dateText, sheet.timeText);
}

int worksheetGridBottom(int players) { return kGridTop + kGridRowHeight * players; }

void printWorksheetBody(Printer& p, const WorksheetSheet& sheet) {
  // The rules stand where the texts' lines are: as far down as a wrapped
  // title pushed them.
  const double down = titleOverflow(p, worksheetTitle(sheet));
  // One empty line under the title.
  p.setFontSize(10);
  endLine(p);
  p.setFontBold(false);

  // Period heads over the period box: 1, 2 and 3 as numbers, then "4" moved
  // 60 twips to the left, then "OT  Total".
  p.setFontSize(11);
  for (int n = 1; n <= 3; ++n) printAt(p, 3100 + kPitch * n, printedNumber(n));
  printAt(p, 3100 + kPitch * 4 - 60, QStringLiteral("4"));
  p.setCurrentX(3100 + kPitch * 5);
  p.print(QStringLiteral("OT  Total"));

  // The two team names, each in its row of the period box and cut to the
  // room before the first period; the lines below follow as if the first name
  // had ended its line, then an empty line and the second name's line.
  p.setFontSize(10);
  const double namesTop = p.currentY();
  const double inRow = (kPeriodRowHeight - p.textHeight()) / 2;
  for (int row = 0; row < 2; ++row) {
    p.setCurrentY(kPeriodBoxTop + down + kPeriodRowHeight * row + inRow);
    printAt(p, kNameX, fitted(p, row == 0 ? sheet.homeName : sheet.awayName, kPeriodNameRoom));
  }
  p.setCurrentY(std::round(namesTop + 2 * p.textHeight()));
  endLine(p);
  endLine(p);

  printWorksheetHeads(p);
  p.setFontSize(10);
  p.setFontBold(false);
  endLine(p);

  for (const WorksheetSheet::Player& player : sheet.players) {
    printAt(p, jerseyX(p, player.jersey), player.jersey);
    p.setCurrentX(kNameX);
    p.print(fitted(p, player.firstName + QStringLiteral("  ") + player.lastName, kGridNameRoom));
    endLine(p);
  }
  printWorksheetHeads(p);
  p.setFontSize(10);
  p.setFontBold(false);

  printWorksheetRules(p, int(sheet.players.size()), down);
}

void PrintBlankWorksheet(QWidget* printingWindow) {
  const shell::StatsView* view = shell::statsView();
  if (!view) return;
  const WorksheetSheet sheet = worksheetShown(*view);
  runStatsPrintout(printingWindow, worksheetTitle(sheet), 10, [&sheet](Printer& p) { printWorksheetBody(p, sheet); });
}

}  // namespace reports
