#pragma once
// The Team Manager window: the roster and the team's administration record.
#include <QWidget>

namespace team {

class frmTeam : public QWidget {
  Q_OBJECT
 public:
  // Loads the window as a maximised child of the main window, or returns the
  // open one unchanged.
  static frmTeam* load();

 private:
  explicit frmTeam(QWidget* parent = nullptr);
};

}  // namespace team
