#pragma once
// The Teams dialog: lists the team folders under the data root and lets the
// user open one (Select), create one (Add) or delete one (Delete). It is a
// child window of the main window and closes as soon as another child window
// becomes active.
//
// List entries are the real folder names: a folder whose name has blanks
// around it is listed, opened and deleted under that exact name.
#include <QList>
#include <QWidget>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMdiSubWindow;
class QPushButton;

namespace shell {

struct TidiedFolder;

class filefrm : public QWidget {
  Q_OBJECT
 public:
  // Shows the dialog in the mode TeamDialogMode gives (1 select, 2 add,
  // 3 delete). An open dialog of that mode is activated; one of another mode
  // is closed and the dialog opens afresh.
  static filefrm* showDialog();
  // The open dialog, or nullptr.
  static filefrm* instance();

  // Controls, named as the window designer named them.
  QLabel* Label1 = nullptr;
  QListWidget* filelist = nullptr;
  QPushButton* Command4 = nullptr;  // Apply
  QPushButton* Command3 = nullptr;  // Delete
  QLineEdit* Text1 = nullptr;
  QPushButton* Command1 = nullptr;  // Add
  QPushButton* Command2 = nullptr;  // never shown
  QLabel* lblfile = nullptr;        // hidden: the folder of the entry last clicked
  QLineEdit* txtdir = nullptr;      // hidden: the folder that is listed

  // The full path of the folder of the entry last clicked.
  QString SelectedFolder;

  // --- events and commands ---
  void Form_Load();
  void ListTeamFolders();
  void filelist_Click();
  void filelist_DblClick();
  // Apply: opens the selected team.
  void OpenTeam();
  void Command4_Click() { OpenTeam(); }
  // Add: makes a team folder of the typed name and opens it.
  void Command1_Click();
  // Delete: deletes the selected team's data files and its folder.
  void Command3_Click();
  // Another child window became active: the dialog closes.
  void Form_Deactivate();

 protected:
  // Unload: with an empty list, the next screen command asks for a team again.
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit filefrm(QWidget* parent = nullptr);
  void closeDialog();
  QMdiSubWindow* frame() const;
  // The entry the user chose (current and selected), or nullptr.
  QListWidgetItem* selectedEntry() const;

  bool closed_ = false;
  qint16 mode_ = 0;  // the mode the dialog was opened in
};

// Texts of the dialog.
inline const QString kSelectText = QStringLiteral("Select Team then Click Apply");
inline const QString kAddText = QStringLiteral("NOTE: Type in Team Name then Click Add");
inline const QString kDeleteText = QStringLiteral("Select Team to Remove then Click Delete");
inline const QString kGetStartedText = QStringLiteral("NOTE: Type in Team Name then click 'Add' to get started");
inline const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete  ");
inline const QString kDeleteTitle = QStringLiteral("Delete Team");
// A delete that did not go through: the team, what became of it ("was not
// deleted", "was deleted only in part"), its folder, the system's reason and
// where its files are.
inline const QString kNotDeletedText =
    QStringLiteral("The team %1 %2: its folder %3 could not be removed:\n%4\n\n%5");
inline const QString kAddTitle = QStringLiteral("Brellix...Add a Team");
inline const QString kBadTeamName =
    QStringLiteral("A team name cannot begin with . or contain / or \\ or control characters.");

// Tells the coach, in one message, which data files left hidden by a delete
// have their own names again in the folders `tidied`, and which stay hidden
// and why. Nothing when there is nothing to tell. Shown by the start (after
// tidyDataFolder) and by the dialog when it opens a team.
void tellPutBack(const QList<TidiedFolder>& tidied);

}  // namespace shell
