/*
 * Builds the world the backup tests run in: a data root, and drives made of temporary folders
 * beside it, handed to the program through platform hooks that TearDown clears again. The drive
 * source reads the fixture's drives list at each call, so pullStick takes the stick away for
 * whatever the program asks next. The team builders write record files under the data root. The
 * folder helpers list and copy a folder's files, not its subfolders.
 */
#include "backup/backupfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "backup/teamcopy.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "shell/teamfolders.h"

namespace backup_testing {

void BackupTest::SetUp() {
  ShellTest::SetUp();
  for (const QString& f : {home(), stick(), cdrom()}) QDir().mkpath(f);
  // The last value is the free space in bytes: 40 << 30 is 40 GiB, which the window's drive list
  // shows as "Home  40 GB free".
  platform::Drive homeDrive{top(), home(), QStringLiteral("Home"), false, true, 40LL << 30};
  platform::Drive stickDrive{stick(), stick(), QStringLiteral("STICK"), false, false, 3LL << 30};
  platform::Drive cdDrive{cdrom(), cdrom(), QStringLiteral("CDROM"), true, false, 0};
  drives = {homeDrive, cdDrive, stickDrive};
  platform::setHomeFolder(home());
  // The lambda returns a copy of drives on each call, so a change to drives shows on the next
  // query.
  platform::setDriveSource([this] { return drives; });
}

void BackupTest::TearDown() {
  // Each hook is reset so that a copy fault, a name limit or a drive list set by one test never
  // reaches the next.
  ShellTest::TearDown();
  platform::setDriveSource({});
  platform::setHomeFolder(QString());
  platform::setLongestNameSource({});
  backup::setCopyFault({});
}

// The home volume's root is the data root's parent, so the Home drive can browse into the data
// root and the other folders sit beside it.
QString BackupTest::top() const { return QFileInfo(root()).path(); }
QString BackupTest::home() const { return top() + "/coach"; }
QString BackupTest::stick() const { return top() + "/stick"; }
QString BackupTest::cdrom() const { return top() + "/cdrom"; }

void BackupTest::pullStick() {
  // The stick's folder stays on disk; only the drive list loses it.
  drives.removeIf([this](const platform::Drive& d) { return d.root == stick(); });
}

QString BackupTest::makeFullTeam(const QString& name, const QString& firstPlayer) {
  const QString folder = makeTeamWithLineup(name, firstPlayer);
  // The page and the hidden file let tests check what a backup takes: the copy tests expect
  // .hidden to be left out.
  testing_support::writeFileBytes(folder + "/" + name + "-Schedule.htm", "<html></html>");
  testing_support::writeFileBytes(folder + "/.hidden", "not for the backup");
  return folder;
}

QString BackupTest::makeTeamWithLineup(const QString& name, const QString& firstPlayer) {
  shell_testing::TeamFiles team;
  team.teamName = name;
  team.players = {{firstPlayer, "", "", 1}, {"Brown", "", "", 2}};
  team.games = {{1}, {2}};
  team.statsRecords = 1;
  team.fieldRecords = 1;
  team.lastPlayerId = 2;
  const QString path = makeTeam(name, team);
  data::LineupRecord lineup;
  // This adds the lineup file " 1.dah" for game 1, and its write result is not checked. makeTeam's
  // path serves as a prefix for file names, so the folder is returned built from the name instead,
  // without a final "/".
  data::writeRecord(data::lineupFileName(path, 1), 1, lineup);
  return root() + "/" + name;
}

QStringList BackupTest::entriesOf(const QString& folder) {
  // QDir::Name sorts by character code, capitals first, which the expected lists in the tests
  // follow.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
}

QMap<QString, QByteArray> BackupTest::filesOf(const QString& folder) {
  QMap<QString, QByteArray> out;
  // Only files are read, no subfolders; a map keyed by name lets two folders be compared whatever
  // their listing order.
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
    out[name] = testing_support::readFileBytes(folder + "/" + name);
  return out;
}

void BackupTest::copyFiles(const QString& from, const QString& to) {
  QDir().mkpath(to);
  const auto files = filesOf(from);
  for (auto f = files.cbegin(); f != files.cend(); ++f) testing_support::writeFileBytes(to + "/" + f.key(), f.value());
}

void BackupTest::chooseDrive(platform::DriveList* list, const QString& name) {
  for (int i = 0; i < list->drives().size(); ++i)
    if (list->drives()[i].name == name) {
      list->setCurrentIndex(i);
      // Emitting activated runs the window's reaction as a coach's choice would; a name not in the
      // list fails the test without stopping it.
      emit list->activated(i);
      return;
    }
  ADD_FAILURE() << "no drive " << name.toStdString();
}

// ReadIni takes the file first, WriteIni last.
QString BackupTest::lase() const { return data::ReadIni(shell::teamsIniFile(), "LOCO", "LASE"); }

void BackupTest::setLase(const QString& folder) {
  data::WriteIni("LOCO", "LASE", folder, shell::teamsIniFile());
}

}  // namespace backup_testing
