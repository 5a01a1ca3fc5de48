#pragma once
// The Restore/Import Teams window: lists the team folders found in a folder
// the user picks and copies the record files of the chosen teams into team
// folders of the same names in the data root, after a question. A top-level
// window beside the main window; it closes when another window of the
// program becomes active.
#include "backup/copywindow.h"
#include "backup/teamcopy.h"

namespace backup {

class restore : public CopyWindow {
  Q_OBJECT
 public:
  // Shows the window, loading it first when it is not open.
  static restore* showWindow();
  // The open window, or nullptr.
  static restore* instance();

  // Controls, named as the window designer named them.
  QPushButton* Command2 = nullptr;  // Restore/Import
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  platform::FolderList* Dir1 = nullptr;  // source folder

  // --- events and commands ---
  // Fills the list of teams from the folder shown.
  void ListImportTeams();
  // The Restore/Import command.
  void Command2_Click();

 protected:
  QString folderToRemember() const override;
  void listTeams() override { ListImportTeams(); }

 private:
  explicit restore(QWidget* parent = nullptr);
  // Ends the command: the window closed, a team must be chosen again, the
  // main window active.
  void endCommand();
  QList<SourceTeam> teams_;  // the teams listed, in list order
};

inline const QString kRestoreCaption = QStringLiteral("Restore/Import Teams");
inline const QString kRestoreTitle = QStringLiteral("Brellix Restore Utility");
inline const QString kRestoreQuestion = QStringLiteral("Are you sure you want to restore from ");
inline const QString kNoDataFound = QStringLiteral("No Data Found..");
inline const QString kOperationFailed = QStringLiteral("Operation Failed");

// After a restore: when the open team's folder was among those copied, it is
// opened anew from disk, so that a later save does not write the old tables
// over the restored files. True when it was opened anew.
bool ReopenRestoredTeam(const QList<TeamCopy>& results);

}  // namespace backup
