#pragma once
// The Team Manager's print dialog: the user picks the contact list or the
// player information sheets and presses Print. The dialog is not modal and
// closes itself on Cancel, after every printout, and as soon as another
// window becomes active (but never while its own Print waits in the printer
// dialog or a message).
#include <QWidget>

#include <vector>

class QPushButton;
class QRadioButton;

namespace team {

class FrmPrint : public QWidget {
  Q_OBJECT
 public:
  // Shows the dialog (or raises the open one), centred on the screen, with
  // the contact-list option focused and selected.
  static FrmPrint* showDialog();
  ~FrmPrint() override;

  // Option1[0] "Print Team Contact List Only", Option1[1] "Print All Player
  // Information".
  std::vector<QRadioButton*> Option1;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdCancel = nullptr;

  void cmdPrint_Click();
  void cmdCancel_Click();
  // Another window became active: the dialog closes.
  void Form_Deactivate();

  // The chosen printout of the open team: the title and coach lines from
  // the Team Manager's admin band as shown, the players from the roster.
  void PrintRoster();

 private:
  explicit FrmPrint(QWidget* parent);
  void buildControls();
};

}  // namespace team
