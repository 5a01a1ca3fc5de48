#pragma once
// The Stats Manager's grid: one row of cells per roster player and a TOTALS
// row, under two rows of column captions (offensive on red, defensive on
// green). It builds its cells and captions in the window, colours them,
// limits typing to what a row's record fields hold, shows a long figure
// whole, and moves the focus as a coach expects: Tab and Shift+Tab walk the
// input cells row by row, the arrow keys move between input cells, and a
// calculated cell hands the focus on to the input cell beside it.
//
// Rows are counted from 1 (1..playerCount the players in roster order,
// playerCount + 1 the TOTALS row); columns are the control numbers of
// statcolumns.h (column n is the window's array Tn, 13 is t13).
//
//   StatsGrid grid;
//   grid.build(window, {"", "7  Ann  Lee", "12  Bea  Moss"});
//   grid.setCell(col::FG, 1, "4");
#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <vector>

#include "stats/gamesheet.h"
#include "stats/statcolumns.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace stats {

// The top of grid row i (1 = the first player, playerCount + 1 the TOTALS
// row) in twips: 255 twips a row, 95 % of that with 25 players or more.
double RowTop(int i, int playerCount);

// The grid is wider than designed: each visible column by this many twips
// (see statsgrid.cpp); what stands right of the grid moves right by all of
// them.
inline constexpr double kCellWidth = 675;
inline constexpr double kGridGrowth = kScreenOrder.size() * (kCellWidth - 420);

class StatsGrid : public QObject {
 public:
  StatsGrid() = default;

  // Builds the captions and the rows in `window`, whose font the cells take:
  // row r (1..rowCaptions.size() - 1) captioned rowCaptions[r] (element 0
  // unused), then the TOTALS row. Every cell and played box starts disabled
  // and empty. Once only.
  void build(QWidget* window, const std::vector<QString>& rowCaptions);

  int playerCount() const { return playerCount_; }
  int totalsRow() const { return playerCount_ + 1; }

  // --- the controls; element r is row r, element 0 unused ---
  std::vector<QLineEdit*>& cells(int column) { return columns_[column]; }
  const std::vector<QLineEdit*>& cells(int column) const { return columns_[column]; }
  std::vector<QCheckBox*> ChkGame;  // played; hidden on the TOTALS row
  std::vector<QLabel*> Lplayer;
  std::vector<QLabel*> Label8;  // offensive captions: top row 0..14, bottom row 15..29
  std::vector<QLabel*> Label6;  // defensive captions: top row 0..3, bottom row 4..7

  // --- texts ---
  void setCell(int column, int row, const QString& text);
  // Every cell empty.
  void clear();
  // The cells of the sheet's rows as it holds them; the cells of the sheet
  // read back from the grid.
  void showCells(const GameSheet& sheet);
  void readCells(GameSheet& sheet) const;

  // --- the focus ---
  // An arrow key pressed in an input cell: the cell above or below (never
  // into the TOTALS row from above), left or right among the input columns
  // (kEntryOrder); true when the focus moved.
  bool moveFromCell(int column, int row, int key);
  // The cell's column and row; (0, 0) for a widget not of the grid.
  QPoint placeOf(const QObject* cell) const { return cellAt_.value(cell); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildCaptions(QWidget* window);
  void buildRow(QWidget* window, int row, const QString& caption);
  void setTabOrder();
  // True when the row still stores into the record's fields with
  // `candidate` as the text of `column` (or did not with `before` either).
  bool rowAccepts(int row, int column, const QString& candidate, const QString& before) const;

  int playerCount_ = 0;
  std::array<std::vector<QLineEdit*>, col::Count + 1> columns_;
  QHash<const QObject*, QPoint> cellAt_;
};

// A box reached by the keyboard or handed the focus: it takes the focus with
// its whole text selected, so what is typed replaces it.
void reachBox(QLineEdit* box);

}  // namespace stats
