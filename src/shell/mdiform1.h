#pragma once
// The main window: a frame that holds the manager windows as child windows,
// with the menu bar through which the user moves between screens.
#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

namespace shell {

class MDIForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIForm1(QWidget* parent = nullptr);
  ~MDIForm1() override;

  // The main window while it exists, else nullptr.
  static MDIForm1* instance();

  // Shows `w` as a child window of the frame (maximised when asked); the
  // child-window frame closes when `w` closes.
  void showChild(QWidget* w, bool maximised = true);
  QMdiArea* mdiArea() const { return mdiArea_; }

  // Clears the check marks of the five Window menu items.
  void clearWindowChecks();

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
  QMenu* mnuhtm = nullptr;
  QAction* mnuviewhtm = nullptr;
  QAction* mnusshtm = nullptr;
  QAction* mnuemailsch = nullptr;

 private:
  QMdiArea* mdiArea_ = nullptr;
};

}  // namespace shell
