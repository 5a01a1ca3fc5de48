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
//   its files, and within it each data file moved aside before any is
//   removed.
// The data folder is cleared of them at start (shell/teamfolders.h); a
// backup's leftovers on the backup drive go the next time a backup writes
// there, and a page's or picture's when that file is written again.
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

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

// The hidden name under which Teams > Delete moves the data file `file` (a
// name ending in ".dah") aside within its team folder: deletingName(file, k),
// except that a name too long for it is cut before its ".dah", which stays:
// "." + cut name + "~" + digest + ".dah.deleting" (data::fittedOwnEntryName).
// So every such name, a coach's file of 250 bytes included, fits and ends in
// ".dah.deleting" (and its number), and only such names are taken for one.
QString dataFileAsideName(const QString& file, int k);
// The data file a name made by dataFileAsideName() was made from: its own
// name, or for a name that was cut, the cut name with its mark and ".dah"
// (the whole name is not kept anywhere); empty when `hidden` is no such name.
QString dataFileBehindAside(const QString& hidden);
// The number k of a name made by dataFileAsideName(file, k); 0 when `hidden`
// is no such name. The number is read bounded: one too large for an int (made
// by hand or by a tool; the program numbers its copies up to
// kLastAsideNumber) reads as the largest int, so that such a name is still a
// copy of its data file, and the newest of its copies as far as can be told.
int dataFileAsideNumber(const QString& hidden);
// The highest number a move aside gives a data file's copy: a delete looks no
// further for a free hidden name.
inline constexpr int kLastAsideNumber = 999;
// True when the name behind `hidden` (a name made by dataFileAsideName) is a
// cut one: the data file's whole name did not fit, so the name behind is the
// cut name with its mark, not the file's own. Told by what the cut leaves: a
// hidden name within three bytes of the longest an entry can have (a cut
// stops short of that only by part of a character) whose name behind ends in
// "~", eight hexadecimal digits and ".dah". (A coach's file whose name looks
// exactly so is taken for one cut; the whole name is kept nowhere, so this is
// as much as can be told.)
bool isShortenedAsideName(const QString& hidden);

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

// Why a data file a delete left under a hidden name stays so.
enum class StaysHidden {
  No,         // nothing stops its put-back
  NameTaken,  // something in its folder has its own name
  NewerCopy,  // a newer hidden copy of the same file takes its name
  Failed,     // its move back failed, as `reason` says
  // A newer hidden copy of the same file was to take its name, and its move
  // back failed, as `reason` says: neither has the name.
  NewerCopyFailed,
};

// A data file under the hidden name a delete gave it (dataFileAsideName),
// the name it stands for, and whether and why it stays hidden.
struct HiddenDataFile {
  QString hidden;  // its hidden name
  QString own;     // the data file's own name (for a copy found in a folder, the name behind `hidden`)
  StaysHidden why = StaysHidden::No;
  QString reason{};  // the system's reason, when its move back (or the newer copy's) failed
  // The name its put-back gives it when that is not `own`: the cut name with
  // its mark, for a file whose whole name did not fit its hidden name.
  QString backAs{};
};

// The rule by which the hidden copies `hidden` (names made by
// dataFileAsideName) in the folder open as `dirFd` take their names back:
// of the copies of one data file, only the newest may, and only when nothing
// in the folder has the name; every other copy stays hidden (NewerCopy, or
// NameTaken when the name is had). The newest is the copy of the highest
// number: every move aside takes a number above those of the copies already
// there, or, where none above theirs can be had, removes them first (see the
// delete in shell/teamfolders.cpp), so the number tells the order of the
// deletes whatever the clocks, the file system's times or a copy's later
// changes say; and it is in the name, seen without a look at the file. Each
// copy comes back once, with `own` the name behind its hidden name.
QList<HiddenDataFile> putBackPlan(int dirFd, const QStringList& hidden);

// What became of the data files a Teams > Delete that did not go through left
// in a folder under their hidden names.
struct PutBack {
  QStringList back;            // under their own names again
  QStringList backShortened;   // under the cut names with their marks (isShortenedAsideName)
  QList<HiddenDataFile> kept;  // still hidden, and why
  bool isEmpty() const { return back.isEmpty() && backShortened.isEmpty() && kept.isEmpty(); }
};

// Tidies the folder `folder` under the data root in one listing of it: the
// data files a delete left under hidden names take their own names back
// where nothing has them (nothing is replaced; of two copies of one file the
// newer, see putBackPlan), so that a team never opens without one of its
// files; then, in a team folder (one that holds "admin.dah"), what a kill
// left under the program's hidden temporary names is removed: the files (and
// links) a copy wrote beside their targets and an orphaned lineup moved
// aside. What cannot be moved or removed stays for the next time; what was
// put back, or could not be, is returned.
PutBack tidyTeamFolder(const QString& folder);

}  // namespace data
