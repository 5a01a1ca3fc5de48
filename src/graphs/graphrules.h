#pragma once
// The figures of the team graph and the player graph, without widgets: which
// statistic each stat button draws, the bars of the team graph from the Stats
// Manager's grid as shown, and the game-by-game series of the player graph
// from the statistics table. The windows (frmgdif.h, playergraph.h) hand
// these to their chart; tests check them without a window.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/sharedstate.h"

namespace graphs {

// Stat codes: the index of the stat button both graph windows share.
namespace statcode {
inline constexpr qint16 Pts = 0;
inline constexpr qint16 Min = 1;
inline constexpr qint16 FG = 2;
inline constexpr qint16 ThreeM = 4;
inline constexpr qint16 FT = 6;
inline constexpr qint16 A = 8;
inline constexpr qint16 ORB = 9;
inline constexpr qint16 DRB = 10;
inline constexpr qint16 BS = 11;
inline constexpr qint16 ST = 12;
inline constexpr qint16 TO = 14;
inline constexpr qint16 PPG = 15;  // the team graph's points per game
inline constexpr qint16 FGPct = 17;
inline constexpr qint16 ThreePct = 18;
inline constexpr qint16 FTPct = 19;
}  // namespace statcode

// A stat button: its code, caption and left edge in twips.
struct StatButton {
  qint16 code;
  const char* caption;
  int left;
};

// The team graph's fifteen buttons and the player graph's fourteen (no
// "PPG"), left to right.
std::span<const StatButton> teamStatButtons();
std::span<const StatButton> playerStatButtons();

// --- team graph ---------------------------------------------------------------

// Reads the text of a Stats Manager cell: row 1..players + 1 (the TOTALS row),
// column 1..19 as shell::statscol numbers them.
using CellReader = std::function<QString(int row, int column)>;

struct TeamSeries {
  QString title;
  // Bar r is values[r - 1]; none: the bar shows no value.
  std::vector<std::optional<double>> values;
  // One blank when the statistic has no footer or its divisor is 0.
  QString footer = QStringLiteral(" ");
};

// True for a code the team graph draws.
bool isTeamStat(qint16 code);
// The bars and footer of statistic `code` for players 1..playerCount from the
// grid as shown. A cell's value is the number its text starts with (an empty
// cell is 0). Footers:
// - counts: "Team Total = " and the total's signed text (" 12", "-3"); for
//   all but points and field goals "     Team Average = " follows with the
//   total over the roster's players in "#0.000";
// - points per game: "Team Average = " with total points over total games
//   played in "#0.00"; a player without games has no bar value;
// - field goal percent: "Team Average = " with the TOTALS row's own team
//   percentage in "#0.000" (45 gives 45.000; an empty cell 0.000), so that
//   graph and grid agree;
// - three-point and free-throw percent: "Team Average = " with the made total
//   over the attempted total in "#0.000" (1 of 3 gives 0.333); one blank
//   without attempts;
// - minutes: one blank.
TeamSeries teamSeries(qint16 code, int playerCount, const CellReader& cell);

// The signed text of a whole number: one blank before it, or "-".
QString signedText(double value);
// The value with exactly `decimals` decimals and at least one digit before
// the point, rounded to the nearest ("#0.000", "#0.00").
QString fixedText(double value, int decimals);

// --- player graph -------------------------------------------------------------

struct PlayerSeries {
  QString title;
  QStringList labels;                         // point j is labels[j - 1]
  std::vector<std::optional<double>> values;  // none: the player has no slot in that game
  double axisMax = 10;
  QString footer;
};

// The option caption of a player: jersey, two blanks, first name, two blanks,
// last name, each trimmed.
QString playerOptionCaption(const data::PlayerRecord& player);
// A point label: "mmmdd/yy" ("Dec04/26").
QString pointLabelText(const QDate& date);
// The top of the value axis for the best figure: rounded up to a multiple of
// 10, and at least 10 so that an axis of zeros is still drawn.
double axisMaxOf(double best);
// The player graph's footer of a shooting percentage: "Current Average = "
// and made / attempted x 1000 rounded, at least three digits (7 of 20 gives
// 350); "Current Average = 000" without attempts.
QString averageFooter(long made, long attempted);

// The series of statistic `code` for player `playerId` (shown as `caption`):
// one point per played game of `games` (1..gameCount, element 0 unused), in
// their order, labelled with the game's date, carrying the figure of the
// player's first slot in the statistics record that game shows (the last
// record of its GameId); a game without a slot of his has no value. The axis
// comes from slots 1..25 of every record, whoever holds them, so every player
// is drawn on one scale. The title is the statistic's title and the caption;
// the footer the player's total or, for the percentages, his average from the
// made and attempted sums of those same slots.
PlayerSeries playerSeries(qint16 code, qint16 playerId, const QString& caption,
                          const std::vector<shell::GraphGame>& games, int gameCount,
                          const data::Table<data::GameStatsRecord>& stats, int statsCount);

}  // namespace graphs
