#pragma once
// Team folders: a team is a folder directly under the data root that holds a
// file "admin.dah". Its name is the team's name in the Teams dialog; TeamPath
// is the data root, "/", the name and "/"; "Teams.ini" remembers the open team
// as the key "\" + name + "\".
//
// A name that comes from outside (typed, read from a file or an INI value) is
// used in a path only when it is one safe path component.
#include <QString>
#include <QStringList>

#include "data/foldername.h"
#include "data/leftovers.h"

namespace shell {

// The caption of the main window once a team has been opened or deleted; the
// team key follows it.
inline const QString kProductTitle = QStringLiteral("Basketball Brellix Version 4.15 ");
// The caption the main window has when it is created.
inline const QString kFirstCaption = QStringLiteral("Basketball Brellix Version 4.12");

// The name of a folder under the data root that is never a team.
inline const QString kBackupFolder = QStringLiteral("<BACKUP>");

// "Teams.ini" in the data root (full path).
QString teamsIniFile();

// The safe-name rules of data/foldername.h: a team name becomes a folder only
// when it is one safe path component.
using data::isSafeFolderName;
using data::safeFolderName;

// The folder of team `name` under the data root, without and with the final "/".
QString teamFolderOf(const QString& name);
QString teamPathOf(const QString& name);

// Makes the folder of team `name` (a safe name) under the data root, by its
// full path: QDir takes a relative name beginning with ":" for a resource
// path and would make that folder in the current folder instead. False when
// it could not be made or exists already.
bool makeTeamFolder(const QString& name);

// The name of the open team's folder: the last folder of TeamPath; empty when
// no team is open.
QString openTeamFolderName();

// True when `name` is safe and names a folder under the data root holding
// "admin.dah".
bool isTeamFolder(const QString& name);

// True when `name` names a real folder directly under the data root: not a
// symbolic link, and its real parent is the data root itself.
bool isOwnSubfolder(const QString& name);

// The key stored in "TEAMNAME" for team `name`: "\" + name + "\".
QString teamKeyOf(const QString& name);

// The team folder a stored key names, or an empty string when the key does not
// name a team folder directly under the data root (not safe, no such folder,
// or no "admin.dah" in it). One "\" (or "/") is taken off each end of the key.
QString teamOfKey(const QString& key);

// The folder Add uses for a team typed as `name`: an existing team whose name
// differs only in capitals ("lions" finds "Lions"), else a folder of that name
// in any capitals, else `name` itself.
QString folderForNewTeam(const QString& name);

// The names of the team folders under the data root, sorted by name ignoring
// case; "<BACKUP>" is never a team. Names are the real folder names.
QStringList teamFolderNames();

// What a Teams > Delete did.
struct TeamDelete {
  bool deleted = false;  // the team's data files are gone, and so is the team
  // When it was not deleted:
  QString reason;        // why (the system's reason, or what stood there)
  bool asItWas = true;   // every data file is where and as it was
  QStringList removed;   // else the data files removed nonetheless
  QStringList left;      // the data files left under their own names
  // The copies an earlier delete had left under hidden names that were
  // removed (they are no file of the team as it is listed).
  QList<data::HiddenDataFile> removedEarlier;
  // The data files this delete moved aside and could not put back, and the
  // copies an earlier delete had left under hidden names that stay so (this
  // delete did not move them). In a folder that takes a visible name again,
  // each says whether the next start puts it back, under which name, or why
  // not (data::putBackPlan, the rule the start follows).
  QList<data::HiddenDataFile> leftHidden;
  QList<data::HiddenDataFile> keptEarlier;
  QString shownAs;       // the visible name the folder took back
  QString hiddenAt;      // the path the folder stays under when it could not take a visible name back
  bool hiddenIsFolder = false;  // what stays there is a real folder (the next start finishes it)
};

// Deletes team `name`. Only a real folder directly under the data root is
// deleted: it is looked at (never through a link) right before it is renamed
// aside to a hidden name of this delete's own (data::deletingName), so that
// the team is gone at once and a delete that stops part-way leaves no half
// team under its name. Then finishTeamDelete() removes its files. The folders
// earlier deletes of this name left are finished the same way (their coach's
// files take the name, or the name with a number). Not deleted when the
// folder could not be renamed aside (nothing has changed), or when its data
// files could not all be removed (see finishTeamDelete).
TeamDelete deleteTeamFolder(const QString& name);

// The rest of a delete of team `name`, whose folder waits under the hidden name
// `aside`: what a kill left there under the program's temporary names goes,
// then its data files, all or nothing as far as the file system allows: each
// first goes aside within the folder (data::dataFileAsideName: a name nothing
// has, since a move aside never replaces anything, and of a number above those
// of the file's copies an earlier delete left there, so that the newest copy
// has the highest number; where no number above theirs can be had, as for a
// copy numbered data::kLastAsideNumber or above, those copies are removed first
// and the file takes the first free number), and only when all went aside are
// they removed ("admin.dah" last), after those an earlier delete left aside;
// when one cannot go aside, those that went are put back. A file that cannot be
// put back stays under its hidden name, and the result names it, with what the
// next start will do with it (data::putBackPlan). Then the folder goes. Nothing
// is followed through a link: the folder is opened without following one, and
// its files are moved and removed in the folder as opened. Whatever does not go
// takes a visible name again at once: `name` when it is free, else "name (2)"
// ...: a folder that still holds the coach's other files (no team any more), a
// folder whose data files could not go (the team again), or anything under
// `aside` that is no real folder (a link put there is left as it is, only
// renamed back). Nothing stays hidden but what could not be renamed.
TeamDelete finishTeamDelete(const QString& aside, const QString& name);

// A folder under the data root that tidyTeamFolder() put data files back in,
// or could not.
struct TidiedFolder {
  QString folder;  // its path
  data::PutBack putBack;
};

// Tidies the data folder at start, in three kinds of work: what a kill left
// under the program's hidden temporary names (data/leftovers.h) is removed (a
// team folder a restore was building, "Teams.ini" written new, in every team
// folder the files a copy or a new game left, and the settings file written
// new); a delete that stopped part-way is finished as deleteTeamFolder would
// (its data files go, and a folder left with the coach's files takes a
// visible name); and in every folder under the data root, the data files a
// delete that did not go through left under hidden names take their own
// names back (data::tidyTeamFolder). Other hidden names, and the folders
// named "<BACKUP>" or linked from elsewhere, are left alone. What cannot be
// removed or put back stays for the next start. The folders where data files
// were put back, or stay hidden, are returned for the coach to be told (the
// Teams dialog's tellPutBack).
QList<TidiedFolder> tidyDataFolder();

}  // namespace shell
