#pragma once
// The Print Stats dialog ("statprint"): the Stats Manager's Print opens it.
// The user picks one of three printouts and presses Print; the dialog stays
// open for another printout until Exit, or until another window becomes
// active. It never closes while its own Print waits in the printer dialog or
// a message: a close asked for meanwhile (the manager windows' closing of the
// other windows, say) is carried out once Print has returned.
#include <QWidget>

#include <vector>

class QCloseEvent;
class QPushButton;
class QRadioButton;

namespace reports {

class statprint : public QWidget {
  Q_OBJECT
 public:
  // Shows the dialog over the main window (or raises the open one), with
  // "Print Offensive Stats" focused and selected.
  static statprint* showDialog();
  ~statprint() override;

  // Option1[0] "Print Offensive Stats", Option1[1] "Print Blank Player
  // Worksheet", Option1[2] "Print Stats Definitions".
  std::vector<QRadioButton*> Option1;
  QPushButton* Command1 = nullptr;  // Print
  QPushButton* Command2 = nullptr;  // Exit

  // Print: the printout of the selected option.
  void Command1_Click();
  // Exit: enables the main window and closes the dialog.
  void Command2_Click();
  // The dialog lost the activation to another window of the program: it
  // closes (once Print has returned, when it runs).
  void Form_Deactivate();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit statprint(QWidget* parent);
  void buildControls();
  void Form_Load();

  int busy_ = 0;                // handlers of the dialog running
  bool closeAfterRun_ = false;  // a close came while a handler ran
};

}  // namespace reports
