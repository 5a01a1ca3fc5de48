#pragma once
// The hidden temporary names under which the program builds, writes or moves
// aside what it keeps, and the removal of what a kill left under them. Only
// these exact names are ever removed, never a coach's other hidden files:
// - "." + name + ".copying": a team folder a restore builds whole beside its
//   place in the data folder (a backup does the same on the backup drive), or
//   one file a copy writes beside its target in a team folder that exists;
// - "." + name + ".part": a whole file (an INI file, a page, a picture)
//   written new beside the file it then replaces;
// - ".lineup.dap": an orphaned lineup file moved aside while a new game's
//   schedule is written;
// - "." + name + ".deleting" (or ".deleting2", ".deleting3" ... when that
//   name is taken): a team folder renamed aside while Teams > Delete removes
//   its files.
// The data folder is cleared of them at start (shell/teamfolders.h); a
// backup's leftovers on the backup drive go the next time a backup writes
// there, and a page's or picture's when that file is written again.
#include <QLatin1String>
#include <QString>

namespace data {

inline constexpr QLatin1String kCopyingSuffix(".copying");
inline constexpr QLatin1String kPartSuffix(".part");
inline constexpr QLatin1String kDeletingSuffix(".deleting");

// The hidden temporary name of `name` with `suffix`: "." + name + suffix; a
// name too long for that to be a folder entry is cut to fit and marked with a
// digest of the whole name (data::fittedOwnEntryName), so the hidden name of a
// name as long as the disk allows fits and is that name's alone.
QString hiddenName(const QString& name, QLatin1String suffix);
// The name a hidden temporary name `hidden` was made from with `suffix`;
// empty when `hidden` is not such a name (of a name of one character or more).
QString nameBehind(const QString& hidden, QLatin1String suffix);

// The hidden name under which Teams > Delete keeps team `name` while it
// removes its files: "." + name + ".deleting" for k = 1, "." + name +
// ".deleting" + k for k = 2, 3 ... A name too long for that to be a folder
// entry is cut to fit and marked with a digest of the whole name
// (data::fittedOwnEntryName), so every team can be deleted and two long names
// cut alike keep hidden names of their own; the name behind such a hidden
// name is then the cut one with its mark.
QString deletingName(const QString& name, int k);
// The team a hidden name made by deletingName() was made from; empty when
// `hidden` is no such name. (A name made with k = 1 ends in ".deleting", one
// made with k > 1 in digits, so the two never read alike.)
QString teamBehindDeleting(const QString& hidden);
// True when `hidden` is one of the hidden names deletingName() makes for team
// `team` (a name cut to fit included).
bool isDeletingNameOf(const QString& hidden, const QString& team);

// Where an orphaned lineup file waits while a new game's schedule is written.
inline const QString kLineupAside = QStringLiteral(".lineup.dap");

// Clears what an interrupted copy left under the temporary name `folder` of a
// team folder built whole: a file or link there is removed; a folder is
// emptied of the files and links it holds, then removed. A folder inside it
// stops the removal, named in `blocking`, and nothing is removed: the copy
// makes no folders, so it is not a leftover of one. True when nothing is left
// at `folder`; else `blocking` and `reason` (the system's reason) say why.
bool removeLeftoverFolder(const QString& folder, QString* blocking, QString* reason);

// True for the names a copy or a new game leaves in a team folder (a file the
// copy wrote beside its target, an orphaned lineup moved aside).
bool isTeamFolderLeftover(const QString& name);

// Removes what a kill left in the team folder `folder` under the program's
// hidden temporary names: the files (and links) a copy wrote beside their
// targets and an orphaned lineup moved aside. Quiet: what cannot be removed
// stays for the next time.
void removeTeamFolderLeftovers(const QString& folder);

}  // namespace data
