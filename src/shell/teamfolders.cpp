#include "shell/teamfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <functional>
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
// free, else "name (2)", "name (3)" ...; empty when none is free. (The name is
// put in whole: a "%1" typed in a team name is no place holder.)
QString freeFolderName(const QString& name) {
  if (!isSafeFolderName(name)) return {};
  return firstFreeName([&name](int k) {
    return k == 1 ? name : data::fittedEntryName(QString(), name, QStringLiteral(" (%1)").arg(k));
  });
}

// Why what stands at `path` is not deleted as a team folder: it is a link, or
// no folder, or nothing (or cannot be looked at, as `error` says); empty for a
// real folder.
QString notAFolderReason(const QString& path, int error) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return data::systemReason(errno);
  if (S_ISLNK(st.st_mode)) return QStringLiteral("It is a link to another place, not a folder.");
  if (!S_ISDIR(st.st_mode)) return QStringLiteral("It is not a folder.");
  return error != 0 ? data::systemReason(error) : QString();
}

// The folder (or whatever stands) at `aside` takes a visible name again; what
// cannot stays where it is, and `end` says so.
void giveNameBack(const QString& aside, const QString& name, TeamDelete& end) {
  const QString back = freeFolderName(name);
  // QDir's rename never replaces what meanwhile took the name.
  if (!back.isEmpty() && QDir().rename(aside, teamFolderOf(back))) {
    end.shownAs = back;
    return;
  }
  struct stat st {};
  end.hiddenAt = aside;
  end.hiddenIsFolder = ::lstat(QFile::encodeName(aside).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The data files of a team folder, open as `dir`, and those an earlier delete
// moved aside in it and could not put back.
struct DataFiles {
  QStringList files;      // by name, "admin.dah" last
  QStringList movedAside;
  QStringList leftovers;  // of a kill, under the program's temporary names
};

bool listDataFiles(DIR* dir, DataFiles& found) {
  const bool listed = data::readOpenFolder(dir, [&](DIR* d, const dirent* e) {
    if (data::isFolderEntry(d, e)) return;
    const QString file = QFile::decodeName(e->d_name);
    if (data::isTeamFolderLeftover(file))
      found.leftovers << file;
    else if (file.endsWith(QLatin1String(".dah")))
      found.files << file;
    else if (!data::dataFileBehindAside(file).isEmpty())
      found.movedAside << file;
  });
  // In one order whatever the listing's, so that a delete that stops tells
  // the same every time.
  found.files.sort();
  found.movedAside.sort();
  const QString admin = QLatin1String(data::TeamAdminRecord::FileName);
  if (found.files.removeAll(admin) > 0) found.files << admin;
  return listed;
}

// Moves the data file `file` of the folder open as `dirFd` aside, under the
// first of its hidden names from number `first` on (up to
// data::kLastAsideNumber) that nothing has: that name, or an empty one with
// the system's reason.
QString moveAside(int dirFd, const QString& file, int first, QString* reason) {
  for (int k = first; k <= data::kLastAsideNumber; ++k) {
    const QString aside = data::dataFileAsideName(file, k);
    if (data::moveInFolder(dirFd, file, aside, reason)) return aside;
    if (errno != EEXIST) return {};
  }
  if (reason) *reason = data::systemReason(EEXIST);  // every name up to the last number is had
  return {};
}

// How a data file goes aside.
struct AsideStart {
  int first = 1;           // the first number its move may take
  QStringList clearFirst;  // its copies an earlier delete left, removed before any file moves
};

// How each of the data files `files` goes aside: at one above the highest
// number of its copies in `movedAside` (1 for a file that has none), so that
// the copy this delete makes is the newest by number (data::putBackPlan).
// Where no such number can be had (a copy numbered data::kLastAsideNumber or
// above, made by hand or by a tool; or a long name whose hidden name that
// number would cut shorter than number 1 does, so that the name behind it
// would be another), the file's earlier copies are removed first, as the
// delete removes them in any case, and it takes the first free number from 1,
// as the only copy of the file. Numbers are never counted past the largest.
QList<AsideStart> asideStarts(const QStringList& files, const QStringList& movedAside) {
  QList<AsideStart> starts(files.size());
  if (movedAside.isEmpty()) return starts;
  QHash<QString, QStringList> copies;  // by the name behind them
  for (const QString& copy : movedAside) copies[data::dataFileBehindAside(copy)] << copy;
  for (qsizetype f = 0; f < files.size(); ++f) {
    const QString behind = data::dataFileBehindAside(data::dataFileAsideName(files[f], 1));
    const QStringList own = copies.value(behind);
    if (own.isEmpty()) continue;
    int highest = 0;
    for (const QString& copy : own) highest = std::max(highest, data::dataFileAsideNumber(copy));
    if (highest < data::kLastAsideNumber &&
        data::dataFileBehindAside(data::dataFileAsideName(files[f], highest + 1)) == behind)
      starts[f].first = highest + 1;
    else
      starts[f].clearFirst = own;
  }
  return starts;
}

// Removes the data files of the folder open as `dirFd`, all or nothing as far
// as the file system allows (see finishTeamDelete). True when all are gone;
// else `end` tells what is where.
bool removeDataFiles(int dirFd, const DataFiles& found, TeamDelete& end) {
  QStringList moved;    // the files moved aside, by their own names
  QStringList movedAs;  // and at the same index by their hidden names
  // The copies an earlier delete left aside that are still there.
  QStringList earlier = found.movedAside;
  // Puts the files moved aside from index `first` on back under their own
  // names; one that cannot be stays aside, named in `end`. True when all are
  // back.
  const auto putBack = [&](qsizetype first) {
    bool all = true;
    for (qsizetype i = first; i < moved.size(); ++i) {
      if (data::moveInFolder(dirFd, movedAs[i], moved[i])) {
        end.left << moved[i];
        continue;
      }
      end.leftHidden << data::HiddenDataFile{.hidden = movedAs[i], .own = moved[i]};
      all = false;
    }
    return all;
  };
  // A copy an earlier delete left aside, as the file it was.
  const auto earlierCopy = [](const QString& copy) {
    return data::HiddenDataFile{.hidden = copy, .own = data::dataFileBehindAside(copy)};
  };
  // Those an earlier delete left aside from index `first` on stay so.
  const auto earlierStayAside = [&](qsizetype first) {
    for (qsizetype i = first; i < earlier.size(); ++i) end.keptEarlier << earlierCopy(earlier[i]);
  };
  const QList<AsideStart> starts = asideStarts(found.files, found.movedAside);
  for (const AsideStart& start : starts) {
    for (const QString& copy : start.clearFirst) {
      if (!data::removeFromFolder(dirFd, copy, &end.reason)) {
        // No file of the team has moved: it is as it was.
        end.left = found.files;
        earlierStayAside(0);
        return false;
      }
      end.removedEarlier << earlierCopy(copy);
      earlier.removeOne(copy);
    }
  }
  for (qsizetype f = 0; f < found.files.size(); ++f) {
    const QString& file = found.files[f];
    const QString aside = moveAside(dirFd, file, starts[f].first, &end.reason);
    if (aside.isEmpty()) {
      // No file of the team is removed yet: every file goes back to its name.
      end.left += found.files.mid(moved.size());
      end.asItWas = putBack(0);
      earlierStayAside(0);
      return false;
    }
    moved << file;
    movedAs << aside;
  }
  // All went aside: now they go ("admin.dah" last), after those an earlier
  // delete left aside.
  const qsizetype earlierCount = earlier.size();
  const QStringList toRemove = earlier + movedAs;
  for (qsizetype i = 0; i < toRemove.size(); ++i) {
    if (data::removeFromFolder(dirFd, toRemove[i], &end.reason)) {
      if (i < earlierCount)
        end.removedEarlier << earlierCopy(toRemove[i]);
      else
        end.removed << moved[i - earlierCount];
      continue;
    }
    // Rare, since the moves went through: what is left goes back to its name.
    earlierStayAside(i);
    const bool allBack = putBack(std::max(i, earlierCount) - earlierCount);
    end.asItWas = allBack && end.removed.isEmpty();
    return false;
  }
  return true;
}

// What the next start will do with the data files `end` names as left under
// hidden names in the folder open as `dirFd`, this delete's and an earlier
// one's together (data::putBackPlan, the rule it follows): each is marked
// with whether it comes back, and under which name when that is not its own,
// or why it stays hidden.
void foreseePutBack(int dirFd, TeamDelete& end) {
  QStringList names;
  for (const QList<data::HiddenDataFile>* list : {&end.leftHidden, &end.keptEarlier})
    for (const data::HiddenDataFile& f : *list) names << f.hidden;
  const QList<data::HiddenDataFile> plan = data::putBackPlan(dirFd, names);
  for (QList<data::HiddenDataFile>* list : {&end.leftHidden, &end.keptEarlier})
    for (data::HiddenDataFile& f : *list)
      for (const data::HiddenDataFile& p : plan)
        if (p.hidden == f.hidden) {
          f.why = p.why;
          if (p.own != f.own) f.backAs = p.own;
        }
}

}  // namespace

TeamDelete finishTeamDelete(const QString& aside, const QString& name) {
  TeamDelete end;
  DIR* dir = data::openFolderNoFollow(aside);
  if (!dir && errno == ENOENT) {
    end.deleted = true;  // nothing is there any more
    return end;
  }
  if (!dir) {
    // A link or a file (never followed), or a folder that cannot be read:
    // nothing is touched, and it takes its visible name again.
    end.reason = notAFolderReason(aside, errno);
    giveNameBack(aside, name, end);
    return end;
  }
  DataFiles found;
  if (!listDataFiles(dir, found)) {
    end.reason = data::systemReason(errno != 0 ? errno : EIO);
    ::closedir(dir);
    giveNameBack(aside, name, end);
    return end;
  }
  for (const QString& file : found.leftovers) data::removeFromFolder(::dirfd(dir), file);
  end.deleted = removeDataFiles(::dirfd(dir), found, end);
  if (end.deleted) {
    ::closedir(dir);
    if (::rmdir(QFile::encodeName(aside).constData()) == 0) return end;
    giveNameBack(aside, name, end);  // the coach's own files: visible again
    return end;
  }
  // The data files that would not go: visible again, and those left hidden
  // are told as the next start will find them there (a folder that stays
  // hidden is finished by the next start instead).
  giveNameBack(aside, name, end);
  if (!end.shownAs.isEmpty()) foreseePutBack(::dirfd(dir), end);
  ::closedir(dir);
  return end;
}

TeamDelete deleteTeamFolder(const QString& name) {
  TeamDelete end;
  const QString folder = teamFolderOf(name);
  // What stands at the name right now: only a real folder goes aside (a link
  // put there while the question waited is left as it is).
  end.reason = notAFolderReason(folder, 0);
  if (!end.reason.isEmpty()) return end;
  // A hidden name of this delete's own: whatever an earlier delete of a team
  // of this name left (or anything else under such a name) never stops it.
  const QString asideName = firstFreeName([&name](int k) { return data::deletingName(name, k); });
  if (asideName.isEmpty()) {
    end.reason = data::systemReason(EEXIST);
    return end;
  }
  const QString aside = teamFolderOf(asideName);
  if (!data::renameOver(folder, aside, &end.reason)) return end;
  data::syncFolder(platform::programFolder());
  end = finishTeamDelete(aside, name);
  // The folders of earlier deletes of this name that stopped part-way are
  // finished with it, so that the coach's files in them show again.
  const QString root = platform::programFolder();
  QStringList earlier;
  data::readFolder(root, [&](DIR* dir, const dirent* e) {
    const QString entry = QFile::decodeName(e->d_name);
    if (entry != asideName && data::isDeletingNameOf(entry, name) && data::isFolderEntry(dir, e)) earlier << entry;
  });
  for (const QString& entry : earlier) finishTeamDelete(data::inFolder(root, entry), name);
  return end;
}

QList<TidiedFolder> tidyDataFolder() {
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
  // A delete finished now that leaves a folder visible may leave data files
  // hidden in it: that folder is tidied with the others.
  for (const QString& name : deletes) {
    const TeamDelete end = finishTeamDelete(data::inFolder(root, name), data::teamBehindDeleting(name));
    if (!end.shownAs.isEmpty() && !folders.contains(end.shownAs)) folders << end.shownAs;
  }
  QList<TidiedFolder> tidied;
  for (const QString& name : folders) {
    if (data::trimBlanks(name) == kBackupFolder) continue;
    const QString folder = teamFolderOf(name);
    const data::PutBack putBack = data::tidyTeamFolder(folder);
    if (!putBack.isEmpty()) tidied << TidiedFolder{folder, putBack};
  }
  const QFileInfo settingsFile(data::iniPath(QStringLiteral("kelvosta.ini")));
  data::removeLeftover(settingsFile.absolutePath() + QLatin1Char('/') +
                       data::hiddenName(settingsFile.fileName(), data::kPartSuffix));
  return tidied;
}

}  // namespace shell
