#pragma once
// The Game Filter window "frmFilter": the user chooses which played games the
// Stats Manager totals (a date range, one opponent or all, one game kind or
// all); every change of a condition recounts at once and shows how many games
// match. Apply hands the conditions to the Stats Manager (through
// shell::StatsView), which shows the totals over those games, and re-captions
// and redraws an open team graph; Cancel sends the Stats Manager back to the
// game it showed before.
//
// A top-level tool window over the main window, shown without blocking. Apply
// hides it (it stays loaded with its conditions); Cancel, the saves of the
// Stats and Schedule Managers and the screen switches close it. It reads and
// writes no file; it works on the played-games list GraphGames, which it
// builds when it opens.
//
// The calendar writes a picked date into the labels "pnlfrom" and "pnlto"
// (FilterDatePick 1 or 2, under ScreenMode 490) and the window recounts.
#include <QWidget>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class CaptionLabel;
}

namespace reports {

class frmFilter : public QWidget {
  Q_OBJECT
 public:
  // Shows the window, loading it first when it is not open, and brings it to
  // the front.
  static frmFilter* showWindow();
  // The open window, or nullptr.
  static frmFilter* instance();
  ~frmFilter() override;

  // --- controls, named as the window designer named them ---
  QGroupBox* Frame1 = nullptr;        // "Date Filter"
  QPushButton* Command3d2 = nullptr;  // From
  platform::CaptionLabel* pnlfrom = nullptr;
  QPushButton* Command3d3 = nullptr;  // To
  platform::CaptionLabel* pnlto = nullptr;
  QGroupBox* Frame2 = nullptr;  // "Game Filter"
  QComboBox* Combo1 = nullptr;  // the opponent list
  QLineEdit* pnlall = nullptr;  // the opponent condition, over the list's edit field
  QPushButton* Command3d1 = nullptr;    // All Teams
  QPushButton* cmdAllrounds = nullptr;  // All Games/Reset
  QPushButton* Command3 = nullptr;      // Regular Games
  QPushButton* cmdtournamen = nullptr;  // Tournament Games
  QPushButton* Command4 = nullptr;      // Playoff Games
  QLabel* pnlyearview = nullptr;        // "Enter the year to view"
  QLineEdit* txtyear = nullptr;
  QLabel* Pnlenter = nullptr;  // "then hit Enter"
  QPushButton* cmdyear = nullptr;
  std::vector<QPushButton*> Command1;  // month buttons 0..11, January..December
  QLabel* Label1 = nullptr;            // "# of Games"
  QLineEdit* pnltotround = nullptr;    // the count
  QPushButton* cmdApply = nullptr;
  QPushButton* Command2 = nullptr;  // Cancel

  // --- operations ---
  // Count over every kind, and over one kind (kind 0: every kind).
  void CountGames();
  void CountGamesByType(qint16 kind);
  // Shows the button of kind k (2, 3, 4) in bold, or "All Games/Reset" for
  // any other k.
  void HighlightGameType(qint16 kind);
  // Enables the month buttons of the months that hold a played game, when
  // From and To lie in one year.
  void EnableMonthButtons();
  // From := day 1 and To := day `lastDay` of `month` in the year of From.
  void SetMonthRange(qint16 month, qint16 lastDay);

  // --- events and commands ---
  void Form_Load();
  // The window became active: recounts once after a calendar pick or an Apply.
  void Form_Activate();
  void cmdAllrounds_Click();
  void Command3_Click();      // Regular Games
  void Command4_Click();      // Playoff Games
  void cmdtournamen_Click();  // Tournament Games
  void Command3d1_Click();    // All Teams
  void Combo1_Click(int index);
  void pnlall_Change();       // typed into the opponent condition
  void Command3d2_Click();    // From: the calendar
  void Command3d3_Click();    // To: the calendar
  void cmdyear_Click();
  // The year is taken (Enter in the box, or the box losing the focus).
  void txtyear_Take();
  void Command1_Click(int index);  // month button
  void cmdApply_Click();
  void Command2_Click();  // Cancel

  // Whether "All Games/Reset" shows in bold (all kinds chosen).
  bool allKindsHighlighted() const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(class QCloseEvent* e) override;

 private:
  explicit frmFilter(QWidget* parent);

  // --- building the controls (layout only) ---
  void buildControls();
  void connectHandlers();

  // A count: kind 0 counts every kind.
  // `moveFocus`: the focus goes to Apply (not while the user types).
  void count(qint16 kind, bool moveFocus = true);
  // The count by the kind chosen (GameTypeFilter), every kind when none is.
  void recount(bool moveFocus = true);
  void chooseKind(qint16 kind);
  void pickDate(qint16 which);
  void calendarPicked();
  void setDates(const QString& from, const QString& to);
  void showYearEntry(bool shown);
  // Sends the Stats Manager back to the item the opener saved and closes.
  void cancelFilter();

  bool yearShown_ = false;
  bool placed_ = false;      // centred over its owner once
  bool cancelling_ = false;  // Cancel runs: a show request is not for this window
  bool closed_ = false;
  bool applying_ = false;    // Apply runs: it tells the Stats Manager itself
};

}  // namespace reports
