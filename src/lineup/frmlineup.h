#pragma once
// The Lineup Manager: the starting lineup of one game of the open team. The
// coach picks a game, ticks the players available for it and drags five of
// them onto the court positions; the others are on the bench. The lineup is
// kept in the game's lineup file (one record per period), which can be
// copied from another game or deleted.
//
// The rules live in lineup/lineuprules.h (the board of rows and positions);
// this window shows the board and turns the coach's actions into its rules.
// Its controls are public: the Lineup Summary reads the rows L1(i) and their
// codes lf1(i) as they are on the screen.
#include <QDate>
#include <QWidget>

#include <array>
#include <vector>

#include "lineup/lineuprules.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;

namespace lineup {

class CourtPicture;
class CourtSlot;
class PlayerName;

class frmLineup : public QWidget {
  Q_OBJECT
 public:
  // Loads the window as a maximised child of the main window, or returns the
  // open one unchanged.
  static frmLineup* load();
  ~frmLineup() override;

  // --- the game list, date and time ---
  QComboBox* Combo1 = nullptr;
  QLabel* tclick = nullptr;  // "Click Arrow to select game" over the list until a game is picked
  std::array<QLabel*, 2> Label25{};  // "Date:", "Time:"
  QLabel* txtdate = nullptr;
  QLabel* txttime = nullptr;

  // --- the court ---
  QLabel* lopk = nullptr;  // "Starting Lineup"
  CourtPicture* Image1 = nullptr;
  std::array<CourtSlot*, kStoredSlots> lbl1{};  // positions 0..4; 5 is the hidden "Goalie"

  // --- the player rows, indexed from 1 (element 0 unused) ---
  QLabel* Label14 = nullptr;  // "Player List"
  QLabel* Label3 = nullptr;   // "Position"
  QScrollArea* rowArea = nullptr;
  QWidget* Frame1 = nullptr;  // holds the rows inside the scroll area
  std::vector<QCheckBox*> chkGame;
  std::vector<PlayerName*> L1;
  std::vector<QLabel*> lf1;

  // --- help text and buttons ---
  QGroupBox* Frame2 = nullptr;
  QLabel* Label38 = nullptr;
  QPushButton* Command4 = nullptr;  // View Summary
  QPushButton* Command3 = nullptr;  // Delete Game Lineup
  QPushButton* Command2 = nullptr;  // Save Lineup
  QPushButton* cmdcopy = nullptr;   // Copy Lineup From Previous Game
  QPushButton* Command1 = nullptr;  // Help

  // --- copying from another game (hidden until cmdcopy is pressed) ---
  QComboBox* Combo2 = nullptr;
  QLabel* Label4 = nullptr;  // "Date:"
  QLabel* LDate = nullptr;
  QPushButton* Cgamcopy = nullptr;  // Copy Lineup

  // Closes the other windows once, 500 ms after the opening.
  QTimer* Timer1 = nullptr;

  // --- window state ---
  LineupBoard board;
  // The games of Combo1 and Combo2: index k + 1 describes item k.
  std::vector<qint16> GameNos;
  std::vector<QDate> GameDates;
  std::vector<QString> GameTimes;
  std::vector<qint16> CopyGameNos;
  std::vector<QDate> CopyGameDates;
  qint16 CopySource = 0;
  int CurRecord = 0;  // the period-1 record of LineupRecs

  // --- commands and events ---
  // Loads the game chosen in Combo1; with unsaved changes it first asks
  // whether to save them into the game shown before.
  void Combo1_Click();
  // Save Lineup; false when the file could not be written (the user has been
  // told and the changes stay marked).
  bool Command2_Click();
  void Command3_Click();  // Delete Game Lineup
  void cmdcopy_Click();   // Copy Lineup From Previous Game: shows the copy controls
  void Combo2_Click();    // a copy source chosen
  void Cgamcopy_Click();  // Copy Lineup
  void Command4_Click();  // View Summary
  void Command1_Click();  // Help
  void Timer1_Timer();
  // The window became the active child window: after the Lineup Summary
  // closed it reloads the game from its file.
  void Form_GotFocus();

  // Placing players.
  void L1_MouseDown(int row);
  void lbl1_DragDrop(int slot, qint16 playerId, int row);
  void lbl1_DblClick(int slot);
  void chkGame_Click(int row);

  // The lineup file of the game shown.
  QString lineupFile() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(class QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit frmLineup(QWidget* parent = nullptr);

  void buildControls();
  void buildRows();
  void connectHandlers();
  void Form_Load();

  // Shows the board: ticks, row texts, position codes and the court.
  void showBoard();
  void setGameControlsEnabled(bool enabled);
  void setCopyMode(bool on);
  // Fills the game list and the copy list from the schedule.
  void fillGameLists();
  // The copy list: every game with a lineup file, with or without its date.
  void fillCopyList(bool dated);
  void reportFileError(const QString& text);

  std::vector<GameItem> games_;
  int shownGameIndex_ = -1;
  bool closing_ = false;
  bool loading_ = false;
};

}  // namespace lineup
