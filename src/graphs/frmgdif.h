#pragma once
// The team graph "frmGDif": one bar per roster player for one statistic of
// what the Stats Manager shows (one game, or the totals over the games of the
// Game Filter), read from its grid as shown. The user picks the statistic with
// the stat buttons, another game in `cb1`, the Game Filter with Filter, the
// bar order, and switches to the player graph. The Game Filter's Apply
// re-captions the window and raises its hidden trigger label `lck`, which
// draws the current statistic anew.
#include "graphs/graphwindow.h"

class QComboBox;
class QFrame;
class QPushButton;

namespace shell {
class LabelTrigger;
}

namespace graphs {

class frmGDif : public GraphWindow {
  Q_OBJECT
 public:
  // Shows the team graph, loading it first when it is not open (an open one
  // only comes to the front). nullptr when there is no Stats Manager to read.
  static frmGDif* showWindow();
  // The open team graph, or nullptr.
  static frmGDif* instance();

  // --- controls, named as the window designer named them ---
  QFrame* Frame1 = nullptr;
  QFrame* Frame2 = nullptr;
  QPushButton* Command1 = nullptr;   // "Most to Least" / "Alphabetical"
  QPushButton* Command5 = nullptr;   // "Save Graph"
  QPushButton* Command2 = nullptr;   // "Player Graphs"
  QPushButton* cmdPrint = nullptr;   // "&Print"
  QPushButton* cmdcancel = nullptr;  // "Exit"
  QPushButton* Command4 = nullptr;   // "Filter"
  QComboBox* cb1 = nullptr;          // "Game Filter", then the games
  shell::LabelTrigger* lck = nullptr;

  // The statistic drawn last.
  qint16 CurrentStat = 0;

  // --- commands and events ---
  // Draws statistic `code` from the Stats Manager's grid as shown.
  void DrawStat(qint16 code);
  // A pick in cb1 (also run by the opening and by Filter).
  void cb1_Click();
  void Command1_Click();   // bar order
  void Command2_Click();   // Player Graphs
  void Command4_Click();   // Filter
  void cmdcancel_Click();  // Exit
  void cmdPrint_Click();   // print the graph on one page
  void Command5_Click();   // save the graph as a picture
  // The Game Filter's Apply raised lck.
  void lck_Change();
  void Form_Deactivate() override;

 protected:
  void statClicked(qint16 code) override { DrawStat(code); }
  void Form_Unload() override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  frmGDif();
  void buildControls();
  void Form_Load();
  // Selects cb1 entry `index` as a pick does, and runs the game pick.
  void pickEntry(int index);
  // "TEAM Stats for GAME  DATE at TIME" from the Stats Manager's labels.
  QString gameCaption(shell::StatsView* v, const QString& between) const;

  bool opening_ = false;  // the opening's pick: back to the entry shown
};

}  // namespace graphs
