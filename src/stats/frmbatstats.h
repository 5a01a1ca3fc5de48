#pragma once
// The Stats Manager window "Game Stats": one game's statistics in a grid of
// one row per roster player and a TOTALS row, the period scores of both teams,
// the game notes, the game list and the command buttons.
//
// The window works on the shared tables (StatsRecs, ScheduleRecs, PlayerRecs)
// and rewrites "stats.dah" from StatsRecs when a game is saved. Its controls
// are public and named as the window designer named them; other subsystems
// read it through shell::StatsView (shell/statsview.h), never through this
// class.
#include <QDate>
#include <QWidget>

#include <array>
#include <vector>

#include "shell/reportfiles.h"
#include "shell/statsview.h"
#include "stats/gamesheet.h"
#include "stats/sheetstate.h"
#include "stats/statcolumns.h"
#include "stats/statsgrid.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace shell {
class LabelTrigger;
}

namespace stats {

class frmBatStats : public QWidget, public shell::StatsView {
  Q_OBJECT
  // The grid of cells, captions and played boxes (declared first: the
  // window's control arrays below are the grid's own).
  StatsGrid grid_;

 public:
  // Loads the window as a maximised child of the main window, or returns the
  // open one unchanged.
  static frmBatStats* load();
  ~frmBatStats() override;

  // --- header band ---
  QLabel* Label13 = nullptr;       // the dark band
  QComboBox* cboGame = nullptr;    // created hidden; the Window menu shows it
  QLineEdit* tclick = nullptr;     // " Click Arrow to select game ---->"
  QPushButton* Command6 = nullptr;  // Filter
  QLabel* Ldate = nullptr;
  QLabel* Ltime = nullptr;
  QLabel* Label5 = nullptr;  // the filter description
  QLabel* Lhome = nullptr;   // names the own team's period row
  QLabel* Laway = nullptr;   // names the opponent's period row
  std::vector<QLabel*> Label12;    // period headers 0..5: "1" "2" "3" "4" "OT" "Total"
  std::vector<QLineEdit*> Thome;   // own team, boxes 0..13 (0 and 7..13 never shown)
  std::vector<QLineEdit*> taway;   // opponent, boxes 0..13

  // --- the button column ---
  QPushButton* Command2 = nullptr;   // Help
  QPushButton* cmdprint = nullptr;   // Print
  QPushButton* Command5 = nullptr;   // Team Graphs
  QPushButton* cpgraph = nullptr;    // Player Graphs
  QPushButton* Command1 = nullptr;   // Save, while the game shown has no record
  QPushButton* Command4 = nullptr;   // Save, while it has one (same place)
  QPushButton* cmdGNotes = nullptr;  // Game Notes / Hide Notes

  // --- the notes and their shadow ---
  QPlainTextEdit* txtGNotes = nullptr;
  QLabel* lblGNotes = nullptr;

  // --- hidden hand-over fields and trigger labels ---
  shell::LabelTrigger* Label9 = nullptr;   // write the HTML statistics page
  shell::LabelTrigger* Label10 = nullptr;  // write it and e-mail it
  shell::LabelTrigger* Label4 = nullptr;   // compute the filtered totals
  QLabel* Lgametype = nullptr;
  QLabel* pnlCall = nullptr;
  QLabel* pnlfrom = nullptr;
  QLabel* pnlto = nullptr;

  // Closes the other windows once, 500 ms after the opening.
  QTimer* Timer1 = nullptr;

  // --- the grid (see statsgrid.h): element r is row r (1..PlayerCount + 1);
  // element 0 unused ---
  std::vector<QCheckBox*>& ChkGame = grid_.ChkGame;  // played; hidden on the TOTALS row
  std::vector<QLabel*>& Lplayer = grid_.Lplayer;
  std::vector<QLineEdit*>& T1 = grid_.cells(1);
  std::vector<QLineEdit*>& T2 = grid_.cells(2);
  std::vector<QLineEdit*>& T3 = grid_.cells(3);
  std::vector<QLineEdit*>& T4 = grid_.cells(4);
  std::vector<QLineEdit*>& T5 = grid_.cells(5);
  std::vector<QLineEdit*>& T6 = grid_.cells(6);
  std::vector<QLineEdit*>& T7 = grid_.cells(7);
  std::vector<QLineEdit*>& T8 = grid_.cells(8);
  std::vector<QLineEdit*>& T9 = grid_.cells(9);
  std::vector<QLineEdit*>& T10 = grid_.cells(10);
  std::vector<QLineEdit*>& T11 = grid_.cells(11);
  std::vector<QLineEdit*>& T12 = grid_.cells(12);
  std::vector<QLineEdit*>& t13 = grid_.cells(13);
  std::vector<QLineEdit*>& T14 = grid_.cells(14);
  std::vector<QLineEdit*>& T15 = grid_.cells(15);
  std::vector<QLineEdit*>& T16 = grid_.cells(16);
  std::vector<QLineEdit*>& T17 = grid_.cells(17);
  std::vector<QLineEdit*>& T18 = grid_.cells(18);
  std::vector<QLineEdit*>& T19 = grid_.cells(19);
  std::vector<QLabel*>& Label8 = grid_.Label8;  // offensive headers: top row 0..14, bottom row 15..29
  std::vector<QLabel*>& Label6 = grid_.Label6;  // defensive headers: top row 0..3, bottom row 4..7

  // The cells of column n (1..19: T1..T19, 13 being t13).
  std::vector<QLineEdit*>& cells(int column) { return grid_.cells(column); }
  const std::vector<QLineEdit*>& cells(int column) const { return grid_.cells(column); }
  int TotalsRow() const { return grid_.totalsRow(); }

  // --- window state ---
  // Game-list item k (k >= 1) keeps its game at place k + 1.
  std::vector<qint16> GameItemIds;
  std::vector<QDate> GameItemDates;
  std::vector<QString> GameItemTimes;
  std::vector<qint16> RowPlayerId;  // places 0..PlayerCount
  qint16 CellsEnabled = 0;
  qint16 CurrentGameId = 0;
  qint16 CurrentRecord = 0;
  // The numbers of the value columns by row, element TotalsRow the column total.
  std::array<std::vector<float>, col::Count + 1> ColumnValues;
  std::vector<ReservedHold> RowReserved;  // by row
  qint16 Wins = 0;
  qint16 Losses = 0;
  qint16 Ties = 0;

  // --- commands and events ---
  // The game pick: runs for the selected item of cboGame.
  void LoadGameIntoGrid();
  // Save of a game without a record (append) and with one (update or
  // removal). Each returns false when "stats.dah" could not be written (the
  // user has been told; the table and the file are as they were).
  bool Command1_Click();
  bool Command4_Click();
  void Command2_Click();   // Help
  void cmdprint_Click();   // Print
  void Command5_Click();   // Team Graphs
  void cpgraph_Click();    // Player Graphs
  void Command6_Click();   // Filter
  void cmdGNotes_Click();  // Game Notes / Hide Notes
  void Timer1_Timer();
  // The filtered totals, run by Label4.
  void ShowFilteredTotals();
  // The HTML statistics page, run by Label9 and Label10.
  void WriteStatsHtml();
  void Label10_Change();
  // The row calculations of the live totals.
  void CalcPoints(int r);
  void CalcFGPct(int r);
  void Calc3PtPct(int r);
  void CalcFTPct(int r);
  // The "Total" boxes of the period rows.
  void SumTeamScore();
  void SumOpponentScore();

  // --- shell::StatsView ---
  QWidget* statsWindow() override { return this; }
  int playerRows() const override { return grid_.playerCount(); }
  QString playerLabel(int row) const override;
  qint16 rowPlayerId(int row) const override;
  QString cellText(int row, int column) const override;
  bool playedTicked(int row) const override;
  QString homePeriodText(int box) const override;
  QString awayPeriodText(int box) const override;
  QString dateText() const override;
  QString timeText() const override;
  QString homeTeamText() const override;
  QString awayTeamText() const override;
  QString notesText() const override;
  QString filterDescriptionText() const override;
  bool filterDescriptionShown() const override;
  qint16 wins() const override { return Wins; }
  qint16 losses() const override { return Losses; }
  qint16 ties() const override { return Ties; }
  int gameItemCount() const override;
  QString gameItemText(int index) const override;
  int selectedGameItem() const override;
  int sheetItem() const override;
  void selectGameItem(int index) override;
  bool gamePicked() const override;
  void returnToGameItem(int index) override;
  void returnFromGameFilter() override;
  PendingSave savePendingFigures() override;
  void setFilterFields(const QString& from, const QString& to, const QString& opponent,
                       const QString& gameKind) override;
  QString filterFromText() const override;
  QString filterToText() const override;
  QString filterOpponentText() const override;
  QString filterKindText() const override;
  void raiseFilteredTotals() override;
  void showFilterDescription(const QString& text) override;
  void raiseHtmlPage() override;
  void raiseEmailPage() override;

  // The grid as the saves read it.
  GameSheet currentSheet() const;

 protected:
  void closeEvent(class QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(class QPaintEvent* event) override;

 private:
  explicit frmBatStats(QWidget* parent = nullptr);

  // --- building the controls (layout only) ---
  void buildControls();
  void buildHeaderBand();
  void buildButtonColumn();
  void buildGrid();
  void connectHandlers();
  void Form_Load();
  void fillGameList();

  // --- the game pick ---
  void pickItem(int index);
  void pickGameFilter();
  void showSheet(const GameSheet& sheet);
  void clearGrid();
  void enableWindow();
  // Runs the Save that is visible; false when its write failed.
  bool runVisibleSave();
  // The save question for unsaved edits (beep first): Saved after Yes and a
  // save that wrote, Failed when that save could not write (the caller then
  // keeps the edits shown), None after No or without edits.
  PendingSave askToSave();
  void setNewSaveShown(bool shown);
  void setSavesEnabled(bool enabled);
  void hideNotes();

  // --- editing ---
  void inputCellChanged(int column, int row);
  void calculatedCellChanged(int column);
  void playedClicked(int row);
  void setCell(int column, int row, const QString& text);
  bool periodAccepts(const std::vector<QLineEdit*>& boxes, int box, const QString& candidate) const;
  bool moveFromPeriod(bool home, int box, int key);

  // --- saving ---
  bool writeStats(const data::Table<data::GameStatsRecord>& table, int count);
  bool removeShownRecord();

  // The HTML statistics page: refused with "No Stats Selected" while no game
  // and no filtered totals are shown, else written through the save dialog.
  shell::PageWrite writeStatsPage();

  void setPercent(int into, const QLineEdit* made, const QLineEdit* attempts, int r);

  // Which game the grid shows, which item was picked, whether a save may
  // write (see sheetstate.h).
  SheetState state_;
  // The list shows the entry of what the grid shows again.
  void showSheetEntry();
  bool closing_ = false;
};

}  // namespace stats
