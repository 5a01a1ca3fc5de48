#include "shell/teamfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "data/fields.h"
#include "data/filecopy.h"
#include "data/folderread.h"
#include "data/ini.h"
#include "data/leftovers.h"
#include "data/records.h"
#include "platform/paths.h"
#include "shell/sharedstate.h"

namespace shell {

QString teamsIniFile() { return platform::programFolder() + QStringLiteral("/Teams.ini"); }

QString teamFolderOf(const QString& name) { return platform::programFolder() + QLatin1Char('/') + name; }

QString teamPathOf(const QString& name) { return teamFolderOf(name) + QLatin1Char('/'); }

bool makeTeamFolder(const QString& name) { return QDir().mkdir(teamFolderOf(name)); }

QString openTeamFolderName() {
  QString path = shared().TeamPath;
  while (path.endsWith(QLatin1Char('/'))) path.chop(1);
  return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

bool isTeamFolder(const QString& name) {
  if (!isSafeFolderName(name)) return false;
  return QFileInfo(teamFolderOf(name)).isDir() && QFileInfo(teamPathOf(name) + QLatin1String(data::TeamAdminRecord::FileName)).isFile();
}

bool isOwnSubfolder(const QString& name) {
  if (!isSafeFolderName(name)) return false;
  const QFileInfo info(teamFolderOf(name));
  if (info.isSymLink() || !info.isDir()) return false;
  const QString root = QFileInfo(platform::programFolder()).canonicalFilePath();
  const QString real = info.canonicalFilePath();
  return !root.isEmpty() && !real.isEmpty() && QFileInfo(real).path() == root;
}

QString teamKeyOf(const QString& name) { return QLatin1Char('\\') + name + QLatin1Char('\\'); }

QString teamOfKey(const QString& key) {
  QString name = key;
  if (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/'))) name.remove(0, 1);
  if (name.endsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('/'))) name.chop(1);
  return isTeamFolder(name) ? name : QString();
}

QString folderForNewTeam(const QString& name) {
  // The files come from a system where names differ in more than capitals:
  // a team of that name in other capitals is the team meant, and failing one
  // a folder of that name.
  const QStringList teams = teamFolderNames();
  if (teams.contains(name)) return name;
  for (const QString& team : teams)
    if (team.compare(name, Qt::CaseInsensitive) == 0) return team;
  const QStringList folders =
      QDir(platform::programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  if (folders.contains(name)) return name;
  for (const QString& folder : folders)
    if (folder.compare(name, Qt::CaseInsensitive) == 0 && isOwnSubfolder(folder)) return folder;
  return name;
}

QStringList teamFolderNames() {
  QStringList names;
  const QDir root(platform::programFolder());
  const QFileInfoList dirs =
      root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& info : dirs) {
    const QString name = info.fileName();
    if (data::trimBlanks(name) == kBackupFolder) continue;
    if (isTeamFolder(name)) names << name;
  }
  return names;
}

namespace {

// The rest of a delete: the team folder renamed aside to `aside` loses its
// data files and the program's leftovers, then goes; holding other files, it
// takes its name `name` back when that name is free. True when nothing of it
// is left under the hidden name.
bool finishTeamDelete(const QString& aside, const QString& name) {
  data::removeTeamFolderLeftovers(aside);
  bool dataFilesGone = true;
  QStringList dataFiles;
  data::readFolder(aside, [&dataFiles](DIR* dir, const dirent* e) {
    const QString file = QFile::decodeName(e->d_name);
    if (file.endsWith(QLatin1String(".dah")) && !data::isFolderEntry(dir, e)) dataFiles << file;
  });
  for (const QString& file : dataFiles)
    if (!QFile::remove(aside + QLatin1Char('/') + file)) dataFilesGone = false;
  if (QDir().rmdir(aside)) return true;
  // Not empty: the coach's other files stay where they were, in a folder
  // that is no team. One whose data files are not all gone stays hidden.
  const QString back = teamFolderOf(name);
  const QFileInfo taken(back);
  if (!dataFilesGone || !isSafeFolderName(name) || taken.exists() || taken.isSymLink()) return false;
  return QDir().rename(aside, back);
}

}  // namespace

bool deleteTeamFolder(const QString& name, QString* reason) {
  const QString folder = teamFolderOf(name);
  const QString aside = teamFolderOf(data::hiddenName(name, data::kDeletingSuffix));
  // What an earlier delete of a team of this name left goes first.
  if (QFileInfo::exists(aside) && !finishTeamDelete(aside, name) && QFileInfo::exists(aside)) {
    if (reason) *reason = QStringLiteral("%1 is in the way").arg(QDir::toNativeSeparators(aside));
    return false;
  }
  if (!data::renameOver(folder, aside, reason)) return false;
  data::syncFolder(platform::programFolder());
  finishTeamDelete(aside, name);
  return true;
}

void removeLeftovers() {
  const QString root = platform::programFolder();
  const QString teamsIniPart = data::hiddenName(QFileInfo(teamsIniFile()).fileName(), data::kPartSuffix);
  QStringList copies;
  QStringList deletes;
  QStringList folders;
  // One listing of the data root: hidden names are the program's leftovers
  // only when they are its exact names; the real folders are looked into.
  data::readFolder(root, [&](DIR* dir, const dirent* e) {
    const QString name = QFile::decodeName(e->d_name);
    if (name.startsWith(QLatin1Char('.'))) {
      if (!data::nameBehind(name, data::kCopyingSuffix).isEmpty())
        copies << name;
      else if (!data::nameBehind(name, data::kDeletingSuffix).isEmpty() && data::isFolderEntry(dir, e))
        deletes << name;
      else if (name == teamsIniPart)
        data::removeLeftover(root + QLatin1Char('/') + name);
    } else if (data::isFolderEntry(dir, e)) {
      folders << name;
    }
  });
  for (const QString& name : copies) {
    QString blocking;
    QString reason;
    data::removeLeftoverFolder(root + QLatin1Char('/') + name, &blocking, &reason);
  }
  for (const QString& name : deletes)
    finishTeamDelete(root + QLatin1Char('/') + name, data::nameBehind(name, data::kDeletingSuffix));
  for (const QString& name : folders)
    if (data::trimBlanks(name) != kBackupFolder && isTeamFolder(name))
      data::removeTeamFolderLeftovers(teamFolderOf(name));
  const QFileInfo settingsFile(data::iniPath(QStringLiteral("kelvosta.ini")));
  data::removeLeftover(settingsFile.absolutePath() + QLatin1Char('/') +
                       data::hiddenName(settingsFile.fileName(), data::kPartSuffix));
}

}  // namespace shell
