/*
 * The Backup Data window, built on CopyWindow. The constructor adds the Backup button, two labels
 * and the destination folder list to the shared controls, then places everything in twips and sets
 * the tab order. showWindow reuses the open window or makes one, and hands it to present, whose
 * Form_Load fills the list through ListBackupTeams. Command1_Click does the run: it checks that
 * the destination is still there, works out the base folder, lets backupRefusal veto the chosen
 * teams, then copies each selected team with copyTeam and reports per team. BackupFolder, set
 * during the run, is what folderToRemember gives closeEvent to store.
 */
#include "backup/copydat.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "backup/teamcopy.h"
#include "data/fields.h"
#include "data/filecopy.h"
#include "platform/tabchain.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"

namespace backup {
namespace {

const QString kWindowName = QStringLiteral("copydat");

// The hourglass while the backup runs; normal again before any message.
class WaitCursor {
 public:
  // Qt's override cursors stack, so held_ makes release pop this one at most once: an early
  // release before a message, then the destructor, restores the cursor only once.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { release(); }
  void release() {
    if (held_) QApplication::restoreOverrideCursor();
    held_ = false;
  }

 private:
  bool held_ = true;
};

// Used after the window closes, so that focus goes back to the main window when it exists.
void focusMainWindow() {
  if (shell::MDIForm1* main = shell::MDIForm1::instance()) main->activateWindow();
}

}  // namespace

copydat::copydat(QWidget* parent) : CopyWindow(kWindowName, platform::DriveUse::Write, parent) {
  setWindowTitle(kBackupCaption);
  // Dir2 is the folder list the base class already made, not a new control; this only names it.
  Dir2 = folders();
  Dir2->setObjectName(QStringLiteral("Dir2"));
  Command1 = new QPushButton(QStringLiteral("Backup"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Label2 = new QLabel(QStringLiteral("Select Destination then click Backup"), this);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setWordWrap(true);
  Label1 = new QLabel(QStringLiteral("Click Teams to Backup"), this);
  Label1->setBuddy(filelist);
  Label2->setBuddy(Dir2);
  filelist->setAccessibleName(QStringLiteral("Teams to back up"));
  Drive1->setAccessibleName(QStringLiteral("Destination drive"));
  Dir2->setAccessibleName(QStringLiteral("Destination folder"));

  // Layout, in twips as designed.
  sizeTwips(5865, 5475);
  placeTwips(l13, 0, 30, 3765, 345);
  placeTwips(l12, 210, 510, 3015, 255);
  placeTwips(l11, 270, 600, 2895, 105);
  placeTwips(Command1, 3840, 750, 1425, 345);
  placeTwips(Command4, 360, 840, 1245, 285);
  placeTwips(Command5, 1830, 840, 1245, 285);
  placeTwips(Label2, 3510, 1140, 2145, 420);
  placeTwips(Label1, 210, 1230, 2985, 240);
  placeTwips(filelist, 180, 1530, 3135, 3375);
  placeTwips(Drive1, 3480, 1560, 2175, 345);
  placeTwips(Dir2, 3480, 1950, 2175, 3015);
  placeTwips(Command3, 4050, 5070, 1215, 315);
  // Tab, row by row and left to right: Select All, Deselect All and Backup
  // along the top, the list of teams and the drive beside it, the folders
  // below the drive, Exit.
  platform::chainTabs({Command4, Command5, Command1, filelist, Drive1, Dir2, Command3});

  connect(Command1, &QPushButton::clicked, this, &copydat::Command1_Click);
}

// Looks the window up by the name the base constructor registered; qobject_cast gives nullptr when
// nothing or another type is found.
copydat* copydat::instance() { return qobject_cast<copydat*>(shell::findWindow(kWindowName)); }

copydat* copydat::showWindow() {
  copydat* open = instance();
  // present can return nullptr when the window closed while it loaded.
  return static_cast<copydat*>(present(open ? open : new copydat(shell::MDIForm1::instance())));
}

void copydat::ListBackupTeams() {
  filelist->clear();
  // Kept in list order because destinationBase receives it along with the folder.
  BackupTeamNames = backupTeamNames();
  filelist->addItems(BackupTeamNames);
}

void copydat::Command1_Click() {
  WaitCursor hourglass;
  const QString shown = shownFolder();
  // The destination must still be there: a memory stick pulled out leaves
  // its folder behind, empty, on the volume below.
  QString volume;
  // On failure the hourglass goes first so the message shows the normal cursor, and the window
  // closes without copying.
  if (!shownFolderStillThere(&volume)) {
    hourglass.release();
    platform::beep();
    platform::message(QStringLiteral("Please insert a blank formatted disk into %1 and try again..\n\n"
                           "%2 is not there any more. Nothing was copied.")
                .arg(volume, QDir::toNativeSeparators(shown)),
            kBackupTitle, platform::Icon::Question);
    closeAfterRun();
    focusMainWindow();
    return;
  }
  const QString base = destinationBase(shown, BackupTeamNames, Drive1->drive().root);
  QStringList chosen;
  for (const QString& entry : selectedEntries())
    if (data::trimBlanks(entry) != QLatin1String("BACKUP")) chosen << entry;
  const QString refusal = backupRefusal(base, chosen);
  // A refusal keeps the window open with nothing copied, so the user can pick again.
  if (!refusal.isEmpty()) {
    hourglass.release();
    platform::beep();
    platform::message(refusal, kBackupTitle, platform::Icon::Exclamation);
    return;
  }

  // Backup and Exit are hidden for the run; the window closes afterwards, so they are not shown
  // again.
  Command1->hide();
  Command3->hide();
  // One step per list entry, taken before the selection test, so the bar reaches full even when
  // few entries are selected.
  startProgress(filelist->count());
  QList<TeamCopy> results;
  for (int i = 0; i < filelist->count(); ++i) {
    stepProgress();
    QListWidgetItem* item = filelist->item(i);
    if (!item->isSelected()) continue;
    // NoUpdate moves the current item to the team being copied without changing which items are
    // selected.
    filelist->selectionModel()->setCurrentIndex(filelist->model()->index(i, 0), QItemSelectionModel::NoUpdate);
    const QString name = item->text();
    if (data::trimBlanks(name) == QLatin1String("BACKUP")) continue;
    showStatus(QStringLiteral("  Copying  ") + name);
    // Set only when a copy begins, so BackupFolder stays empty when no team was copied, and
    // folderToRemember then falls back to the shown folder.
    BackupFolder = base;
    results << copyTeam(name, shell::teamFolderOf(name), data::inFolder(base, name), Take::VisibleFiles);
  }
  hourglass.release();

  // std::all_of is true on an empty list, so when no team was copied neither branch runs and no
  // message appears.
  const bool allCopied = std::all_of(results.begin(), results.end(), [](const TeamCopy& t) { return t.copied; });
  if (!results.isEmpty() && allCopied) {
    platform::message(QStringLiteral("Backup finished. The files are written to the disk in %1:\n\n")
                    .arg(QDir::toNativeSeparators(base)) +
                teamLines(results, QStringLiteral("Copied:"), QString()),
            kBackupTitle, platform::Icon::Information);
  } else if (!allCopied) {
    platform::beep();
    platform::message(QStringLiteral("The backup to %1 is not complete.\n\n").arg(QDir::toNativeSeparators(base)) +
                teamLines(results, QStringLiteral("Copied:"),
                          QStringLiteral("Not copied (what an earlier backup left there stays as it was):")),
            kBackupTitle, platform::Icon::Question);
  }
  closeAfterRun();
  focusMainWindow();
}

// An empty BackupFolder means no copy began; the folder list's current folder is remembered
// instead.
QString copydat::folderToRemember() const { return BackupFolder.isEmpty() ? shownFolder() : BackupFolder; }

}  // namespace backup
