/*
 * Builds the Restore/Import Teams window and runs its command. Choosing a folder in Dir1 lists the
 * team folders found there into filelist, and teams_ is kept in the same order, so a row index
 * picks its SourceTeam. The command checks the folder with restoreRefusal, makes sure the folder
 * is still there, and asks before copying anything. It then copies the record files of each
 * selected team with copyTeam into the folder that restoreFolderFor gives, collecting one TeamCopy
 * per team. Failures are reported together, and the open team is reopened from disk when its
 * folder was restored.
 */
#include "backup/restore.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/fields.h"
#include "platform/tabchain.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamopen.h"

namespace backup {
namespace {

const QString kWindowName = QStringLiteral("restore");

}  // namespace

restore::restore(QWidget* parent) : CopyWindow(kWindowName, platform::DriveUse::Read, parent) {
  setWindowTitle(kRestoreCaption);
  Dir1 = folders();
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Command2 = new QPushButton(QStringLiteral("Restore/Import"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Label2 = new QLabel(QStringLiteral("Select Folder to Restore/Import from"), this);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setWordWrap(true);
  Label1 = new QLabel(QStringLiteral("Select Teams to Restore/Import  Then click Restore/Import"), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setBuddy(filelist);
  Label2->setBuddy(Dir1);
  filelist->setAccessibleName(QStringLiteral("Teams to restore or import"));
  Drive1->setAccessibleName(QStringLiteral("Source drive"));
  Dir1->setAccessibleName(QStringLiteral("Source folder"));

  // Layout, in twips as designed.
  sizeTwips(5790, 5670);
  placeTwips(l13, 210, 60, 3105, 345);
  placeTwips(l12, 150, 480, 3015, 255);
  placeTwips(l11, 210, 570, 2895, 75);
  placeTwips(Command2, 3060, 870, 1815, 345);
  placeTwips(Label2, 60, 1200, 2145, 465);
  placeTwips(Label1, 2580, 1290, 3015, 465);
  placeTwips(Drive1, 60, 1770, 2265, 345);
  placeTwips(Command4, 2610, 1830, 1245, 285);
  placeTwips(Command5, 4200, 1830, 1245, 285);
  placeTwips(Dir1, 90, 2190, 2175, 3015);
  placeTwips(filelist, 2430, 2190, 3135, 2985);
  placeTwips(Command3, 3600, 5250, 1215, 315);
  // Tab, row by row and left to right: Restore/Import at the top, the drive
  // with Select All and Deselect All, the folders with the teams found
  // there, Exit.
  platform::chainTabs({Command2, Drive1, Command4, Command5, Dir1, filelist, Command3});

  connect(Command2, &QPushButton::clicked, this, &restore::Command2_Click);
  // Each change of folder rebuilds both filelist and teams_, so they stay aligned row for row,
  // which Command2_Click relies on.
  connect(Dir1, &platform::FolderList::pathChanged, this, &restore::ListImportTeams);
}

// Found by the shared window name, so showWindow reuses an open window instead of building a
// second.
restore* restore::instance() { return qobject_cast<restore*>(shell::findWindow(kWindowName)); }

restore* restore::showWindow() {
  restore* open = instance();
  return static_cast<restore*>(present(open ? open : new restore(shell::MDIForm1::instance())));
}

void restore::ListImportTeams() {
  filelist->clear();
  teams_ = importTeams(shownFolder());
  for (const SourceTeam& t : teams_) filelist->addItem(t.name);
}

void restore::Command2_Click() {
  const QString source = shownFolder();
  QStringList chosen;
  // Both bounds are checked, so a list longer than teams_ cannot index past it.
  for (int i = 0; i < filelist->count() && i < teams_.size(); ++i)
    if (filelist->item(i)->isSelected()) chosen << teams_[i].name;
  // Refused before anything is touched: a source that is the data root or lies in a team folder,
  // or folder names too long for the data root's disk.
  const QString refusal = restoreRefusal(source, chosen);
  if (!refusal.isEmpty()) {
    platform::beep();
    platform::message(refusal, kRestoreTitle, platform::Icon::Exclamation);
    return;
  }
  QString volume;
  // The folder may be on a disk removed since it was listed; then the user is asked to insert it
  // and the window falls back to the home folder.
  if (!shownFolderStillThere(&volume)) {
    platform::message(insertDiskText(volume));
    fallBackHome();
    return;
  }
  // No is the default: Enter copies nothing.
  if (platform::ask(kRestoreQuestion + QDir::toNativeSeparators(source), platform::Buttons::YesNo,
                    platform::Icon::Critical, kRestoreTitle, platform::Answer::No) != platform::Answer::Yes) {
    // Any answer other than Yes closes the window without copying.
    closeAfterRun();
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Every row counts, selected or not, because stepProgress runs once per row below.
  startProgress(filelist->count());
  Command2->hide();
  Command3->hide();
  // A folder with no teams ends here, after the question, with the No Data Found message.
  if (filelist->count() == 0) {
    QApplication::restoreOverrideCursor();
    closeAfterRun();
    platform::beep();
    platform::message(kNoDataFound, kRestoreTitle, platform::Icon::Question);
    endCommand();
    return;
  }
  QList<TeamCopy> results;
  for (int i = 0; i < filelist->count() && i < teams_.size(); ++i) {
    stepProgress();
    if (!filelist->item(i)->isSelected()) continue;
    const SourceTeam& team = teams_[i];
    // A team named exactly BACKUP gets no result line at all.
    if (team.name == QLatin1String("BACKUP")) continue;
    showStatus(QStringLiteral("  Copying from ") + QDir::toNativeSeparators(source) + QLatin1Char(' ') + team.name);
    QString reason;
    // An empty target means the name is unsafe, or that the data-root entry is a link or file; the
    // team is recorded as failed with that reason, and the loop goes on.
    const QString target = restoreFolderFor(team.name, &reason);
    if (target.isEmpty()) {
      TeamCopy refused;
      refused.team = team.name;
      refused.file = team.name;
      refused.reason = reason;
      results << refused;
      continue;
    }
    results << copyTeam(team.name, team.folder, target, Take::RecordFiles);
  }
  QApplication::restoreOverrideCursor();
  // The report is shown only when some team failed; no selection or all copied shows nothing.
  if (std::any_of(results.begin(), results.end(), [](const TeamCopy& t) { return !t.copied; }))
    platform::message(kOperationFailed + QStringLiteral("\n\n") +
            teamLines(results, QStringLiteral("Restored:"),
                      QStringLiteral("Not restored (the team's files in Brellix stay as they were):")));
  closeAfterRun();
  // Reopening after the copies means a later save writes over the restored files with the restored
  // tables, not the old ones.
  ReopenRestoredTeam(results);
  endCommand();
}

void restore::endCommand() {
  shell::shared().NeedTeamSelect = 1;
  if (shell::MDIForm1* main = shell::MDIForm1::instance()) main->activateWindow();
}

QString restore::folderToRemember() const { return shownFolder(); }

bool ReopenRestoredTeam(const QList<TeamCopy>& results) {
  shell::SharedState& s = shell::shared();
  // With no team open there is nothing to reopen.
  if (s.TeamPath.isEmpty()) return false;
  const QString open = resolvedPath(s.TeamPath);
  // Paths are compared after resolving links; a failed copy never counts, even for the same
  // folder.
  const bool restored = std::any_of(results.begin(), results.end(), [&open](const TeamCopy& t) {
    return t.copied && resolvedPath(t.target) == open;
  });
  if (!restored) return false;
  // Opened as the Teams dialog opens a team; a file that cannot be read is
  // told there and leaves the tables as they were.
  return shell::OpenTeamFolder(QFileInfo(QDir::cleanPath(s.TeamPath)).fileName(), false);
}

}  // namespace backup
