#pragma once
// The Stats Manager ("frmBatStats") as other windows see it.
//
// The printouts, the HTML statistics page, the Game Filter and the graphs
// read the Stats Manager's grid as it is shown and recompute nothing; the Game
// Filter writes its hidden filter fields and asks it for the filtered totals;
// the graphs select a game in its game list. They do all of that through this
// interface, so no subsystem reaches into another's window class:
//
//   if (shell::StatsView* v = shell::statsView()) {
//     for (int r = 1; r <= v->totalsRow(); ++r)
//       print(v->playerLabel(r), v->cellText(r, shell::statscol::Pts));
//   }
//
// Rows: 1..playerRows() are the players in roster order (row r belongs to
// PlayerRecs(r) and to rowPlayerId(r)); totalsRow() = playerRows() + 1 holds
// the column totals and the team percentages. Cells hold their texts as shown:
// a zero left by a game pick is an empty cell; a number is the leading number
// of its text (an empty text reads 0).
#include <QString>

class QWidget;

namespace shell {

// The grid's columns, numbered as the window's cell arrays T1..T19 (13 is
// "Pts", the array t13). Played and PlusMinus are hidden columns.
namespace statscol {
inline constexpr int Min = 1;
inline constexpr int FG = 2;
inline constexpr int FGA = 3;
inline constexpr int ThreeM = 4;
inline constexpr int ThreeA = 5;
inline constexpr int FT = 6;
inline constexpr int FTA = 7;
inline constexpr int A = 8;
inline constexpr int ORB = 9;
inline constexpr int DRB = 10;
inline constexpr int BS = 11;
inline constexpr int ST = 12;
inline constexpr int Pts = 13;
inline constexpr int TO = 14;
inline constexpr int Played = 15;     // 1 when the player played (in filtered totals: games played)
inline constexpr int PlusMinus = 16;
inline constexpr int FGPct = 17;
inline constexpr int ThreePct = 18;
inline constexpr int FTPct = 19;
inline constexpr int Count = 19;
}  // namespace statscol

class StatsView {
 public:
  virtual ~StatsView() = default;

  // The window itself (for showing dialogs over it).
  virtual QWidget* statsWindow() = 0;

  // --- the grid as shown ---
  virtual int playerRows() const = 0;
  int totalsRow() const { return playerRows() + 1; }
  // Lplayer(row): "7  Ann  Lee" for a player row, "TOTALS" for the totals row.
  virtual QString playerLabel(int row) const = 0;
  // The PlayerId of player row 1..playerRows().
  virtual qint16 rowPlayerId(int row) const = 0;
  // The text of a cell (row 1..totalsRow(), column 1..statscol::Count); empty
  // outside the grid.
  virtual QString cellText(int row, int column) const = 0;
  // The played check box of a player row.
  virtual bool playedTicked(int row) const = 0;
  // Period boxes 1..13 of the own team's row (Thome) and the opponent's row
  // (taway): 1-4 the quarters, 5 overtime, 6 the total.
  virtual QString homePeriodText(int box) const = 0;
  virtual QString awayPeriodText(int box) const = 0;
  // Ldate ("mmm. dd, yyyy"), Ltime, Lhome (the own team) and Laway (the
  // opponent) of the game shown.
  virtual QString dateText() const = 0;
  virtual QString timeText() const = 0;
  virtual QString homeTeamText() const = 0;
  virtual QString awayTeamText() const = 0;
  // The game notes (txtGNotes).
  virtual QString notesText() const = 0;
  // Label5: the filter description over filtered totals.
  virtual QString filterDescriptionText() const = 0;
  virtual bool filterDescriptionShown() const = 0;
  // Won, lost and tied games counted by the last filtered totals.
  virtual qint16 wins() const = 0;
  virtual qint16 losses() const = 0;
  virtual qint16 ties() const = 0;

  // --- the game list (cboGame): item 0 "Game Filter", then one per game ---
  virtual int gameItemCount() const = 0;
  virtual QString gameItemText(int index) const = 0;
  // The selected item, -1 when none has been picked.
  virtual int selectedGameItem() const = 0;
  // The item of what the grid shows: the game's item, 0 for filtered totals.
  // It differs from the selected item only while "Game Filter" is selected
  // over a game (the Game Filter open, not yet applied): the grid, the labels
  // and the notes still show that game. Before any game or totals, the
  // selected item.
  virtual int sheetItem() const { return selectedGameItem(); }
  // Selects an item and runs the game pick for it at once, before returning
  // (also when the item is selected already): item k >= 1 loads that game
  // (asking the save question for unsaved edits), item 0 opens the Game Filter.
  virtual void selectGameItem(int index) = 0;
  // False until an item of the list has been picked since the window opened
  // (the prompt " Click Arrow to select game ---->" is shown until then).
  virtual bool gamePicked() const = 0;
  // Goes back to an item (a graph window closing or opening on the item the
  // Stats Manager showed): as selectGameItem, except that the item shown
  // already, with nothing unsaved, runs no game pick, so its game or its
  // filtered totals stay as they are and "Game Filter" does not open the
  // Game Filter again.
  virtual void returnToGameItem(int index) { selectGameItem(index); }
  // The Game Filter ended without handing totals over (Apply found no game or
  // could not save, or a save closed the filter): the list shows again the
  // entry of what the grid shows, without a game pick.
  virtual void returnFromGameFilter() {}

  // --- the Game Filter's hand-over ---
  // The hidden fields pnlfrom, pnlto ("mmm. dd, yyyy" or "mmm. dd,yyyy"),
  // pnlCall (" ALL TEAMS" or an opponent) and Lgametype ("0", "2", "3", "4").
  virtual void setFilterFields(const QString& from, const QString& to, const QString& opponent,
                               const QString& gameKind) = 0;
  virtual QString filterFromText() const = 0;
  virtual QString filterToText() const = 0;
  virtual QString filterOpponentText() const = 0;
  virtual QString filterKindText() const = 0;
  // Figures typed into the game shown and not saved yet, offered for saving
  // (the save question) before the filtered totals replace them: Saved when
  // the answer was Yes and the save wrote (the played-games list is then
  // built again, so a game just saved counts), Failed when that save could
  // not write (the figures stay on the screen), None otherwise.
  enum class PendingSave { None, Saved, Failed };
  virtual PendingSave savePendingFigures() { return PendingSave::None; }
  // Raises the trigger label Label4: the filtered totals are computed into the
  // grid before this returns.
  virtual void raiseFilteredTotals() = 0;
  // Shows Label5 with the filter description.
  virtual void showFilterDescription(const QString& text) = 0;

  // --- the main menu's requests ---
  // Raise Label9 (write the HTML statistics page) and Label10 (write it and
  // e-mail it).
  virtual void raiseHtmlPage() = 0;
  virtual void raiseEmailPage() = 0;
};

// The open Stats Manager, or nullptr when it is not open.
StatsView* statsView();

}  // namespace shell
