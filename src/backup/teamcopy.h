#pragma once
// The rules of the Backup Data and Restore/Import Teams windows that need no
// widget: which team folders are listed, where a backup goes, which folders
// are refused, and the copy of one team folder, all or nothing.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace backup {

// --- listing --------------------------------------------------------------

// The teams the Backup Data window lists: the team folders of the data root
// (folders holding "admin.dah"), sorted by name ignoring case, but "Long" and
// "BACKUP" (exact names).
QStringList backupTeamNames();

// A team folder found in a backup folder.
struct SourceTeam {
  QString name;    // the folder's name without surrounding blanks: the team's name
  QString folder;  // the folder itself (full path)
};

// The team folders in `folder`: its sub-folders that hold a file "admin.dah"
// (in any letter case), sorted by name ignoring case. Left out: links,
// hidden folders, names that are not one safe path component once their
// surrounding blanks are removed, and "Long" and "BACKUP" (exact names).
QList<SourceTeam> importTeams(const QString& folder);

// --- where a backup goes --------------------------------------------------

// The base folder of a backup into the folder `shown` on the drive whose root
// is `driveRoot`: the parent of `shown` when its name equals one of
// `teamNames` (exact), so that choosing the folder an earlier backup made for
// a team puts the copies beside it; else `shown` itself. A drive root has no
// name.
QString destinationBase(const QString& shown, const QStringList& teamNames, const QString& driveRoot);

// The folder of team `name` (surrounding blanks removed) that a restore
// writes: a folder of the data root of that exact name, else a team folder
// whose name differs only in letter case, else a new folder of that name.
// Empty, with `reason`, when the name is not one safe path component or that
// folder is not a real folder directly under the data root (a link).
QString restoreFolderFor(const QString& name, QString* reason = nullptr);

// --- refused folders ------------------------------------------------------

// `path` with every link resolved; a part that does not exist yet is taken as
// written below the deepest part that does.
QString resolvedPath(const QString& path);

// True when `folder`, resolved through links, is the data root, a team's
// folder in it (a folder of the data root holding "admin.dah", other than
// "BACKUP" and "Long") or lies in a team's folder. Other folders of the data
// root, "BACKUP" among them, are not: coaches back up there.
bool isDataRootOrTeamFolder(const QString& folder);

// The message that refuses a backup of `teams` into `base`, or an empty text
// when it may go there. Refused: a base, or a team's destination in it, that
// is the data root, a team's folder or lies in one (the copies would land on
// the files they are made from, or inside a team); and teams whose copy needs
// a longer name than the disk of `base` takes: a team folder that is not
// there yet needs its own name and the hidden name it is built under
// (data/leftovers.h), which may be longer.
QString backupRefusal(const QString& base, const QStringList& teams);

// The message that refuses a restore of `teams` (as importTeams names them)
// from `folder`, or an empty text. Refused: the data root, a team's folder and
// any folder in a team's folder; and teams whose copy needs a longer name than
// the disk of the data root takes (as for a backup). Teams that get no folder
// there (restoreFolderFor) are left to the copy, which says why.
QString restoreRefusal(const QString& folder, const QStringList& teams = {});

// --- copying one team -----------------------------------------------------

// Which files of a team folder a copy takes: every visible regular file
// (backup), or the record files, named "*.dah" in any letter case (restore).
enum class Take { VisibleFiles, RecordFiles };

// The name a restored file gets: the team files under the names the program
// reads ("ADMIN.DAH" becomes "admin.dah"), lineup files with ".dah" in lower
// case.
QString restoredFileName(const QString& name);

struct TeamCopy {
  QString team;
  QString target;  // the folder copied into
  bool copied = false;
  int files = 0;   // files the target holds from the source (copied or the same already)
  QString file;    // the file or folder that failed
  QString reason;  // the system's reason
};

// Copies the files of team folder `from` into the folder `to`: every file
// first to a hidden temporary name beside its target (data/leftovers.h), synced to the disk;
// only when all are copied are they renamed over their targets and the folder
// synced. A target that holds the same bytes already is left as it is. A
// missing `to` is built whole under its own hidden temporary name (what an
// interrupted copy left there is cleared first), its files under their own
// names, and renamed into place once they are on the disk. On a failure the
// temporary files and folder are removed and the target files stay as they
// were. Files only in `to` stay. Links and anything else that is not a
// regular file are not copied.
TeamCopy copyTeam(const QString& team, const QString& from, const QString& to, Take take);

// Tests make a copy fail: called before the file numbered `fileNumber` (from
// 1) of a team is copied; a returned text fails the copy with that reason.
using CopyFault = std::function<QString(const QString& source, int fileNumber)>;
void setCopyFault(CopyFault fault);

// --- reports --------------------------------------------------------------

// One line per team: "Lions" for a team copied; "Bears: stats.dah: reason"
// for one that failed, grouped under `copiedHeading` and `failedHeading`.
QString teamLines(const QList<TeamCopy>& results, const QString& copiedHeading, const QString& failedHeading);

}  // namespace backup
