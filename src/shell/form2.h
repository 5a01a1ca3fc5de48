#pragma once
// The splash window and the start-up loader. The splash shows at once; 400 ms
// later the loader makes sure the settings name a reports folder, moves an old
// single-team data set into a team folder of its own and opens the team named
// in "Teams.ini"; 3000 ms after the start the main window shows and the splash
// closes.
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace shell {

class Form2 : public QWidget {
  Q_OBJECT
 public:
  explicit Form2(QWidget* parent = nullptr);

  // Starts the two one-shot timers: the loader at 400 ms, the main window at
  // 3000 ms.
  void startTimers();

  // The start-up loader (runs once).
  void LoadStartupTeam();
  // Shows the main window (creating it when the loader did not) and closes
  // the splash; runs the loader first if it has not run. While the loader
  // waits in a message, this waits until it has returned.
  void Timer1();
  // The files of the working folder whose names end in "dah", sorted by name.
  void ListLegacyFiles();
  // Moves an old single-team data set from the working folder into a team
  // folder under the data root.
  void MoveLegacyDataSet();

  QWidget* Image1 = nullptr;
  QListWidget* filelist = nullptr;  // hidden: the legacy files to move

 private:
  bool loaderRan_ = false;
};

// Copies `source` to `target` (replacing it) and deletes `source` once the copy
// is complete. Nothing happens when both name the same file. False when the
// file was not moved; `source` is then left as it was.
bool moveFileReplacing(const QString& source, const QString& target);

}  // namespace shell
