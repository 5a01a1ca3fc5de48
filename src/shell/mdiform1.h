#pragma once
// The main window: a frame that holds the manager windows as child windows,
// with the menu bar through which the user moves between screens.
#include <QMainWindow>

class QAction;
class QCloseEvent;
class QMdiArea;
class QMenu;
class QTimer;

namespace shell {

class MDIForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The main window while it exists, else nullptr.
  static MDIForm1* instance();
  // The main window, created (hidden, not yet loaded) when there is none.
  static MDIForm1* create();

  // Shows `w` as a child window of the frame (maximised when asked); the
  // child-window frame closes when `w` closes. A window built in a frame of
  // childFrame() is shown in that frame.
  void showChild(QWidget* w, bool maximised = true);
  // A child-window frame not yet in the child area, for a window to be built
  // in (its parent from the start) and then shown with showChild.
  QWidget* childFrame();
  // Keeps the child window `w` whole in the child area: the frame grows on
  // the screen as far as it needs to (or fills the screen), and a child that
  // is not maximised moves into the room there is.
  void fitChild(QWidget* w);
  QMdiArea* mdiArea() const { return mdiArea_; }

  // The caption. While a child window is maximised the frame's title shows
  // the child's title after it (" - [Team Manager]"); caption() is the
  // frame's own part.
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  QString caption() const;

  // Clears the check marks of the five Window menu items.
  void clearWindowChecks();
  // The Window menu item of a manager window ("frmTeam", "frmSchedule",
  // "frmLineup", "frmBatStats"), or nullptr for other names.
  QAction* windowMenuItem(const QString& windowName) const;
  // Clears the check mark of that window's item (a manager that closes).
  void uncheckWindowItem(const QString& windowName);
  // The one checked Window menu item, or nullptr.
  QAction* checkedWindowItem() const;

  // --- events and commands ---
  // The window's start: runs once, when the start-up creates the window.
  void Load();
  bool isLoaded() const { return loaded_; }

  // Window menu.
  void mnumain_Click();
  void mnuteam_Click();
  void mnuSchedule_Click();
  void mnuLineup_Click();
  void mnuStats_Click();
  // Teams menu: Select, Add, Delete open the Teams dialog in mode 1, 2, 3.
  void mnuts_Click() { TeamsCommand(1); }
  void mnuat_Click() { TeamsCommand(2); }
  void mnudt_Click() { TeamsCommand(3); }
  void mnuit_Click();
  void mnubt_Click();
  // File menu.
  void mnupsche_Click();
  void mnupstat_Click();
  void mnuExit_Click();
  // Help menu.
  void mnuContents_Click();
  void mnuScreen_Click();
  void mnuAbout_Click();
  void mnuweb_Click();
  // HTML Reports/Graphs menu.
  void mnuviewhtm_Click();
  void mnusshtm_Click();
  void mnuemailsch_Click();
  // Shows the Teams dialog once, 900 ms after a Teams command.
  void Timer2();
  bool timer2Running() const;

  // The tests the Window commands share.
  bool RequireOpenTeam();
  static bool TeamNameEntered();
  static bool HasNonPracticeEntry();
  static bool ReadyForGames();

  // Menus and items, named as the window designer named them.
  QMenu* mnuFile = nullptr;
  QAction* mnupsche = nullptr;
  QAction* mnupstat = nullptr;
  QAction* mnuExit = nullptr;
  QMenu* mnut = nullptr;
  QAction* mnuts = nullptr;
  QAction* mnuat = nullptr;
  QAction* mnudt = nullptr;
  QAction* mnuit = nullptr;
  QAction* mnubt = nullptr;
  QMenu* mnuWindow = nullptr;
  QAction* mnumain = nullptr;
  QAction* mnuteam = nullptr;
  QAction* mnuSchedule = nullptr;
  QAction* mnuLineup = nullptr;
  QAction* mnuStats = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuContents = nullptr;
  QAction* mnuScreen = nullptr;
  QAction* mnuAbout = nullptr;
  QAction* mnuweb = nullptr;
  QMenu* gap1 = nullptr;
  QMenu* gap2 = nullptr;
  QMenu* mnuhtm = nullptr;
  QAction* mnuviewhtm = nullptr;
  QAction* mnusshtm = nullptr;
  QAction* mnuemailsch = nullptr;

 protected:
  // Closing the frame closes every window first (managers ask their save
  // question as they close).
  void closeEvent(QCloseEvent* event) override;

 private:
  void TeamsCommand(qint16 mode);
  // A screen switch that an open manager refused (its save failed, and it
  // keeps its figures on the screen): the Window menu marks that manager
  // again, whatever the menu's own tick of the item chosen did.
  void switchRefused();
  // Grows the frame by `grow` within the screen's available area, or fills
  // the screen when it would not fit there; the size of its inside then.
  QSize growFrame(const QSize& grow);
  void setHtmlMenuVisible(bool visible);
  void offerHtmlMenu(const QString& saveCaption, const QString& emailCaption);
  void offerStatsMenu();

  QMdiArea* mdiArea_ = nullptr;
  QTimer* timer2_ = nullptr;
  bool loaded_ = false;
};

}  // namespace shell
