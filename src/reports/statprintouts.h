#pragma once
// The two one-page printouts of the Print Stats dialog that read the Stats
// Manager ("Game Stats") as it is shown:
//
//   PrintGameStats       the statistics shown: the period scores, one row per
//                        player, the TOTALS row and the game notes; over
//                        filtered totals the same page without notes
//   PrintBlankWorksheet  a ruled sheet to keep a game's statistics by hand:
//                        an empty period box, the roster, the column heads
//
// Each is split in three: what the page needs is gathered from the window
// into a plain struct (gameStatsShown, worksheetShown), the page is drawn
// from that struct alone (printGameStatsBody, printWorksheetBody), and the
// Print* function runs both inside the printed page frame (printer dialog,
// head line, title, end, failure message). Page layout is in twips from the
// top left corner of the printable area.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class QWidget;

namespace print {
class Printer;
}
namespace shell {
class StatsView;
}

namespace reports {

// --- game statistics ---------------------------------------------------------

// The printed columns, in order: heading, grid column (shell::statscol) and
// the shift of the heading from the column's x.
struct GameStatsColumn {
  const char* heading;
  int gridColumn;
  int headingShift;
};
inline constexpr int kGameStatsColumns = 17;
extern const std::array<GameStatsColumn, kGameStatsColumns> kGameStatsColumnTable;
// The x of column n (1-based): 3000 + 410 x (n - 1).
int gameStatsColumnX(int n);

// What the game statistics page prints, as the Stats Manager shows it.
struct GameStatsSheet {
  QString teamName;
  bool filtered = false;  // FilterView is not 0: the grid holds filtered totals
  QString gameText;       // the game list's text
  QString dateText;       // Ldate
  QString timeText;       // Ltime
  QString filterText;     // Label5, the filter description
  QString homeName;       // Lhome
  QString awayName;       // Laway
  std::array<QString, 6> home;  // Thome(1..6): quarters, overtime, total
  std::array<QString, 6> away;  // taway(1..6)
  // Rows 1..PlayerCount and the TOTALS row: the row caption and the cells
  // of the printed columns.
  struct Row {
    QString caption;
    std::array<QString, kGameStatsColumns> cells;
  };
  std::vector<Row> rows;
  QString notes;  // txtGNotes
};

// The grid as printed: the x of each column and the size of its figures.
// The columns stand at gameStatsColumnX in the grid's 9 points as long as
// every figure ends two blanks before the next column's x and every heading a
// blank before the next heading. A column that needs more room is widened by
// what it needs; when the widened grid would run past the page or past the
// rules of hyphens, the figures take the largest smaller size (in steps of half
// a point, down to 6 points) at which it fits.
struct GameStatsGrid {
  std::array<double, kGameStatsColumns> x{};
  double figureSize = 9;
};
// Measures in the printer's fonts; leaves the grid's font (9 points, not
// bold) set.
GameStatsGrid gameStatsGrid(print::Printer& printer, const GameStatsSheet& sheet);

// The sheet of the Stats Manager as shown (TeamName and FilterView from the
// shared state).
GameStatsSheet gameStatsShown(const shell::StatsView& view);
// The title, trimmed: TeamName, " Offensive Stats for  " and the game (its
// list text, "  ", the date, " at " and the time when there is one) or the
// filter description.
QString gameStatsTitle(const GameStatsSheet& sheet);
// The game notes as printed lines: the trimmed text taken up to its 600th
// character, CR, LF, backspace and tab as blanks, each line complete at the
// first blank at or after its 76th character; lines of blanks are left out.
QStringList gameNotesLines(const QString& notes);
// The page below the title.
void printGameStatsBody(print::Printer& printer, const GameStatsSheet& sheet);

// The printout of the Stats Manager as shown: the printer dialog, the page,
// the end. `printingWindow` shows the hourglass meanwhile (may be null). Does
// nothing when the Stats Manager is not open.
void PrintGameStats(QWidget* printingWindow);

// --- blank stat worksheet ----------------------------------------------------

struct WorksheetSheet {
  QString teamName;
  bool filtered = false;  // FilterView is not 0: no game is shown
  QString gameText;  // the game list's text
  QString dateText;  // Ldate
  QString timeText;  // Ltime
  QString homeName;  // Lhome
  QString awayName;  // Laway
  struct Player {
    QString jersey;  // the stored four characters, blanks kept
    QString firstName;
    QString lastName;
  };
  std::vector<Player> players;  // the roster in its order
};

// The worksheet of the game the Stats Manager shows and the open team's roster.
WorksheetSheet worksheetShown(const shell::StatsView& view);
// The title, trimmed: TeamName, " Offensive Stats for  " and the game shown
// (as gameStatsTitle); the team name alone while the Stats Manager shows
// filtered totals, which are no game.
QString worksheetTitle(const WorksheetSheet& sheet);
// The bottom of the worksheet's grid: 2600 + 456 x players.
int worksheetGridBottom(int players);
void printWorksheetBody(print::Printer& printer, const WorksheetSheet& sheet);

void PrintBlankWorksheet(QWidget* printingWindow);

}  // namespace reports
