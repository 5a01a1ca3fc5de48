#include "shell/teamfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// True when anything (a folder, file or link, even a broken one) has the path.
bool anythingAt(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// The first of the names nameFor(1), nameFor(2) ... up to 999 that nothing
// under the data root has; empty when none is free.
QString firstFreeName(const std::function<QString(int k)>& nameFor) {
  for (int k = 1; k <= 999; ++k)
    if (!anythingAt(teamFolderOf(nameFor(k)))) return nameFor(k);
  return {};
}

// The visible name a folder that was team `name` takes back: `name` when it is
// free, else "name (2)", "name (3)" ...; empty when none is free.
QString freeFolderName(const QString& name) {
  if (!isSafeFolderName(name)) return {};
  return firstFreeName([&name](int k) { return k == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(k); });
}

// How the rest of a delete ended.
struct DeleteEnd {
  bool dataFilesGone = false;  // every ".dah" file of the folder is gone
  bool hidden = false;         // something is still under the hidden name
  QString reason;              // why a data file could not be removed
};

// The rest of a delete: the team folder renamed aside to `aside` loses the
// program's leftovers and its data files ("admin.dah" last: while it is there
// the folder still reads as a team), then goes. Only a real folder is touched:
// it is opened without following a link, and its files are removed from the
// folder as opened. A folder that still holds other files (the coach's
// own) or a data file that would not go takes a visible name again: `name`
// when it is free, else "name (2)" ...; with its data files it is the team
// again, whole when the first removal failed (a folder that cannot be written
// into). Nothing stays hidden but what could not be renamed.
DeleteEnd finishTeamDelete(const QString& aside, const QString& name) {
  DeleteEnd end;
  const int fd = ::open(QFile::encodeName(aside).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && (errno == ENOTDIR || errno == ELOOP || errno == ENOENT)) {
    // A link or a file under the name, or nothing: not the program's, left alone.
    end.hidden = anythingAt(aside);
    return end;
  }
  DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
  if (!dir) {
    end.reason = data::systemReason(errno);
    if (fd >= 0) ::close(fd);
  } else {
    QStringList leftovers;
    QStringList dataFiles;
    const bool listed = data::readOpenFolder(dir, [&](DIR* d, const dirent* e) {
      if (data::isFolderEntry(d, e)) return;
      const QString file = QFile::decodeName(e->d_name);
      if (data::isTeamFolderLeftover(file))
        leftovers << file;
      else if (file.endsWith(QLatin1String(".dah")))
        dataFiles << file;
    });
    end.dataFilesGone = listed;
    if (!listed) end.reason = data::systemReason(errno != 0 ? errno : EIO);
    for (const QString& file : leftovers) ::unlinkat(::dirfd(dir), QFile::encodeName(file).constData(), 0);
    const QString admin = QLatin1String(data::TeamAdminRecord::FileName);
    if (dataFiles.removeAll(admin) > 0) dataFiles << admin;
    for (const QString& file : dataFiles) {
      if (!end.dataFilesGone) break;
      if (::unlinkat(::dirfd(dir), QFile::encodeName(file).constData(), 0) != 0) {
        end.dataFilesGone = false;
        end.reason = data::systemReason(errno);
      }
    }
    ::closedir(dir);
  }
  if (end.dataFilesGone && ::rmdir(QFile::encodeName(aside).constData()) == 0) return end;
  const QString back = freeFolderName(name);
  // QDir's rename never replaces what meanwhile took the name.
  end.hidden = back.isEmpty() || !QDir().rename(aside, teamFolderOf(back));
  return end;
}

}  // namespace

bool deleteTeamFolder(const QString& name, QString* reason) {
  const QString folder = teamFolderOf(name);
  // A hidden name of this delete's own: whatever an earlier delete of a team
  // of this name left (or anything else under such a name) never stops it.
  const QString asideName = firstFreeName([&name](int k) { return data::deletingName(name, k); });
  if (asideName.isEmpty()) {
    if (reason) *reason = data::systemReason(EEXIST);
    return false;
  }
  const QString aside = teamFolderOf(asideName);
  if (!data::renameOver(folder, aside, reason)) return false;
  data::syncFolder(platform::programFolder());
  const DeleteEnd end = finishTeamDelete(aside, name);
  // The folders of earlier deletes of this name that stopped part-way are
  // finished with it, so that the coach's files in them show again.
  const QString root = platform::programFolder();
  QStringList earlier;
  data::readFolder(root, [&](DIR* dir, const dirent* e) {
    const QString entry = QFile::decodeName(e->d_name);
    if (data::teamBehindDeleting(entry) == name && data::isFolderEntry(dir, e)) earlier << entry;
  });
  for (const QString& entry : earlier) finishTeamDelete(data::inFolder(root, entry), name);
  if (end.dataFilesGone) return true;
  if (reason) {
    *reason = end.reason;
    if (end.hidden)
      *reason += QStringLiteral("\nIt is kept as %1 until the next start.").arg(QDir::toNativeSeparators(aside));
  }
  return false;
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
      else if (!data::teamBehindDeleting(name).isEmpty() && data::isFolderEntry(dir, e))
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
    finishTeamDelete(data::inFolder(root, name), data::teamBehindDeleting(name));
  for (const QString& name : folders)
    if (data::trimBlanks(name) != kBackupFolder && isTeamFolder(name))
      data::removeTeamFolderLeftovers(teamFolderOf(name));
  const QFileInfo settingsFile(data::iniPath(QStringLiteral("kelvosta.ini")));
  data::removeLeftover(settingsFile.absolutePath() + QLatin1Char('/') +
                       data::hiddenName(settingsFile.fileName(), data::kPartSuffix));
}

}  // namespace shell
