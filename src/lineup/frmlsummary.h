#pragma once
// The Lineup Summary: a small child window that the Lineup Manager's View
// Summary opens. It shows the game and the Lineup Manager's roster in three
// sections (starting lineup, bench, unavailable), each player with his
// position code, and prints the lineup page or the ruled player list.
//
// It reads the Lineup Manager's rows once, when it opens, and writes nothing
// but LineupReload: Close sets it, so that the Lineup Manager reads its game
// again from its file when it is the active window once more. The rules live
// in lineup/lineupsummary.h.
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace lineup {

class frmLSummary : public QWidget {
  Q_OBJECT
 public:
  // Opens the window as a child of the main window in its normal state, or
  // brings the open one to the front unchanged.
  static frmLSummary* load();
  ~frmLSummary() override;

  QLabel* l2 = nullptr;       // the game
  QLabel* l3 = nullptr;       // its date " at " its time
  QLabel* Label38 = nullptr;  // " #       Player    "
  QLabel* Label1 = nullptr;   // "Position"
  QListWidget* Lst1 = nullptr;
  QPushButton* Command3 = nullptr;  // Print Player List
  QPushButton* Command1 = nullptr;  // Print Lineup
  QPushButton* Command2 = nullptr;  // Close

  // The summary row of each player row, built when the window opened; index
  // i (1..PlayerCount) is row i, element 0 is unused. SumText is what the
  // lineup page prints, SumText2 what the player list prints.
  std::vector<QString> SumRows;
  std::vector<QString> SumText;
  std::vector<QString> SumText2;

  void PrintLineupSummary();  // Command1
  void PrintPlayerList();     // Command3
  // Close: the Lineup Manager reads its game again and is maximised.
  void Command2_Click();

 protected:
  void paintEvent(class QPaintEvent* event) override;
  // However the summary closes (Close, its close box, another window), the
  // Lineup Manager behind it stands again in the menu bar and the main
  // window's caption as a maximised manager does, once the summary is gone.
  void closeEvent(class QCloseEvent* event) override;

 private:
  explicit frmLSummary(QWidget* parent = nullptr);
  void buildControls();
  void Form_Load();
  // The game's title whole: on its line, or wrapped over the window's width
  // with the date line below it.
  void layOutTitle();
  // The Lineup Manager's codes now (the lineup page sorts the rows by them);
  // those of the opening when the Lineup Manager is gone or has other rows.
  std::vector<QString> currentCodes() const;

  std::vector<QString> openingCodes_;  // rows 1..n, counted from 0
};

}  // namespace lineup
