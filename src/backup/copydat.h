#pragma once
// The Backup Data window: copies every file of the chosen team folders into
// a folder the user picks on any drive, one sub-folder per team, and
// remembers that folder. A top-level window beside the main window; it closes
// when another window of the program becomes active.
#include "backup/copywindow.h"

namespace backup {

class copydat : public CopyWindow {
  Q_OBJECT
 public:
  // Shows the window, loading it first when it is not open.
  static copydat* showWindow();
  // The open window, or nullptr.
  static copydat* instance();

  // Controls, named as the window designer named them.
  QPushButton* Command1 = nullptr;  // Backup
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  platform::FolderList* Dir2 = nullptr;  // destination folder

  // The names ListBackupTeams put into the list, in list order.
  QStringList BackupTeamNames;
  // The base folder of the last team whose copying began; empty until then.
  QString BackupFolder;

  // --- events and commands ---
  void ListBackupTeams();
  // The backup run.
  void Command1_Click();

 protected:
  QString folderToRemember() const override;
  void listTeams() override { ListBackupTeams(); }

 private:
  explicit copydat(QWidget* parent = nullptr);
};

inline const QString kBackupCaption = QStringLiteral("Backup Data");
inline const QString kBackupTitle = QStringLiteral("Brellix...Backup Data");

}  // namespace backup
