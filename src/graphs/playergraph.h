#pragma once
// The player graph "playergraph": one statistic of one player game by game,
// one point per played game of the team in date order, as bars or a line.
// The user picks the player from a column of options (every roster player,
// up to 25; a name too long for the column ends in "..."), the statistic from
// the stat buttons, bars or a line with two picture buttons, and switches to
// the team graph. It reads the shared tables only; closing it gives the Stats
// Manager back the game it showed.
#include <QRadioButton>

#include "graphs/graphwindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace graphs {

class playergraph : public GraphWindow {
  Q_OBJECT
 public:
  // Shows the player graph, loading it first when it is not open (an open one
  // only comes to the front).
  static playergraph* showWindow();
  // The open player graph, or nullptr.
  static playergraph* instance();

  // --- controls, named as the window designer named them ---
  QFrame* Frame1 = nullptr;             // the column of player options
  std::vector<QRadioButton*> o1;        // option i (1..PlayerCount); element 0 unused
  std::vector<QLabel*> l1;              // hidden: the PlayerId of option i
  QFrame* Frame2 = nullptr;             // holds the chart
  QPushButton* Command4 = nullptr;      // bars (a picture)
  QPushButton* Command5 = nullptr;      // line (a picture)
  QFrame* Frame3 = nullptr;             // stat and command buttons
  QPushButton* Command1 = nullptr;      // "Team Graphs"
  QPushButton* cmdPrint = nullptr;      // "&Print"
  QPushButton* cmdcancel = nullptr;     // "E&xit"
  QPushButton* Command2 = nullptr;      // "Save Graph"

  // --- window state ---
  qint16 CurrentStat = 0;
  qint16 CurrentPlayerIndex = 0;
  qint16 CurrentPlayerId = 0;

  // --- commands and events ---
  // Fills the chart with statistic `code` of the player shown.
  void BuildPlayerGraph(qint16 code);
  // Player option i was chosen.
  void o1_Click(int i);
  void Command4_Click();   // bars
  void Command5_Click();   // line
  void Command1_Click();   // Team Graphs
  void cmdcancel_Click();  // Exit
  void cmdPrint_Click();   // print the graph on one page
  void Command2_Click();   // save the graph as a picture
  void Form_Deactivate() override;

  // The top of option i in twips: 295 twips apart from 505 on, closer
  // together when the roster would run past the frame, so every player of a
  // roster of 25 can be chosen.
  static int OptionTop(int i, int playerCount);

 protected:
  void statClicked(qint16 code) override { BuildPlayerGraph(code); }
  void Form_Unload() override;

 private:
  playergraph();
  void buildControls();
  // The player options, one per roster player (made at the opening), and
  // the window's Tab order, which starts with them.
  void makePlayerOptions(int players);
  void Form_Load();
};

}  // namespace graphs
