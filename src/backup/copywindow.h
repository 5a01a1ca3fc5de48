#pragma once
// What the Backup Data and Restore/Import Teams windows share: the status
// line and progress bar, the list of teams with Select All and Deselect All,
// the drive list and folder list that open at the folder either window used
// last ("LASE" of section "LOCO" in "Teams.ini"), Exit, and closing when
// another window of the program becomes active (never while a handler of the
// program waits in a prompt: shell::closeOnDeactivation).
#include <QWidget>

#include <memory>

#include "platform/drivecontrols.h"
#include "platform/prompts.h"
#include "platform/screenfit.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace backup {

class CopyWindow : public QWidget {
  Q_OBJECT
 public:
  // Controls both windows have, named as the window designer named them.
  QLineEdit* l13 = nullptr;        // status line
  QLabel* l12 = nullptr;           // frame of the progress bar
  QLabel* l11 = nullptr;           // progress bar
  QPushButton* Command4 = nullptr;  // Select All
  QPushButton* Command5 = nullptr;  // Deselect All
  QPushButton* Command3 = nullptr;  // Exit
  QListWidget* filelist = nullptr;  // the teams, simple multiple selection
  platform::DriveList* Drive1 = nullptr;

  // --- events and commands ---
  // Opening: help topic 515, the drive and folder lists at the remembered
  // folder, the list of teams, and every other window but the main window
  // closed.
  void Form_Load();
  void Command4_Click();  // every entry selected
  void Command5_Click();  // every entry unselected
  void Command3_Click();  // the window closes
  // The user chose a drive: the folder list goes to its start folder; a
  // volume that has gone gets "Please insert disk in NAME.." and both lists
  // go back to the home folder.
  void Drive1_Change(const platform::Drive& drive);
  // Another window of the program became active: the window closes.
  void Form_Deactivate();

  // The folder shown in the folder list.
  QString shownFolder() const;
  // The entries of the list of teams, and the selected ones, in list order.
  QStringList entries() const;
  QStringList selectedEntries() const;
  // The width of the progress bar in pixels, and its full width.
  int barWidth() const;
  static int fullBarWidth();

 protected:
  // Makes the shared controls (placed by the window) and registers the
  // window under `windowName`.
  CopyWindow(const QString& windowName, platform::DriveUse use, QWidget* parent);

  // Shows `w`, loading it first when it is new; nullptr when it closed while
  // it loaded.
  static CopyWindow* present(CopyWindow* w);
  // Fills the list of teams (ListBackupTeams, ListImportTeams).
  virtual void listTeams() = 0;

  // Sets the geometry in twips (15 to a pixel), as the window designer gave it.
  static void placeTwips(QWidget* w, int left, int top, int width, int height);
  // Sizes and centres the window on the screen (twips).
  void sizeTwips(int width, int height);
  // The folder list (Dir2 or Dir1).
  platform::FolderList* folders() const { return folders_; }

  // Opening: the drive and folder lists at the folder remembered in "LASE";
  // the home folder when nothing is remembered or the folder has gone (with
  // "Please insert disk in NAME.." when its volume has gone).
  void openAtRememberedFolder();
  // Both lists at the home folder.
  void fallBackHome();
  // True when the volume the folder list shows is still mounted and the
  // folder shown is still there; else the name of the volume in `volume`.
  bool shownFolderStillThere(QString* volume) const;
  // The message of a volume that has gone.
  static QString insertDiskText(const QString& volume);

  // Progress: the frame and the bar shown, the bar empty, and n steps to fill
  // it (n raised to 1); each step() grows it by one step.
  void startProgress(int n);
  void stepProgress();
  // The status line's text, drawn at once (the copy does not return to the
  // event loop between teams).
  void showStatus(const QString& text);

  // The folder written to "LASE" when the window closes.
  virtual QString folderToRemember() const = 0;

  // Closes the window after the running handler; true when it was open.
  void closeAfterRun();

  // The folder list and the list of teams as wide as their entries need: the
  // controls right of a list move along and the window grows with them, on
  // the screen's available width.
  void fitListsToEntries();

  // Unload: "LASE" written; the main window enabled.
  void closeEvent(QCloseEvent* event) override;

  QString windowName_;
  bool loaded_ = false;
  bool closed_ = false;

 private:
  platform::FolderList* folders_ = nullptr;
  std::unique_ptr<platform::ListWidening> widening_;
  int steps_ = 1;
  int stepsDone_ = 0;
};

// The key that both windows remember their folder under.
inline const QString kLocoSection = QStringLiteral("LOCO");
inline const QString kLaseKey = QStringLiteral("LASE");
// The help topic of both windows.
inline constexpr qint16 kBackupHelpTopic = 515;

}  // namespace backup
