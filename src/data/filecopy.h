#pragma once
// Writing whole files so that they are on the disk when the call returns: a
// new file is written, flushed and synced before anything renames it into
// place, and the folder entry of a rename is synced after it.
#include <QByteArray>
#include <QList>
#include <QString>

namespace data {

// The system's own words for the error number `error` (errno), as a message
// shows them after "could not be ...:".
QString systemReason(int error);

// The path of the entry `name` in `folder`, which may end in "/" (a drive's
// root) or not.
QString inFolder(const QString& folder, const QString& name);

// Makes new entries and renames in the folder `dir` durable; best effort.
void syncFolder(const QString& dir);

// Removes a file or link left at `path` by an earlier interrupted write, so
// that nothing of it can reach a data file. False when it cannot be removed or
// a folder is in its place.
bool removeLeftover(const QString& path, QString* reason = nullptr);

// When a file was last modified, as the system keeps it.
struct ModificationTime {
  qint64 seconds = 0;
  qint64 nanoseconds = 0;
};

// Creates `path` as a new file (never an existing file or the target of a
// link) holding `bytes`, flushed and, with `sync`, synced to the disk; with
// `modified`, given that modification time (to the millisecond, as file
// dialogs and listings show it; a volume that cannot store it keeps the file).
// On failure nothing is left at `path` and `reason` (when given) holds the
// system's reason.
bool writeNewFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr, bool sync = true,
                  const ModificationTime* modified = nullptr);

// Reads the whole regular file `path` (a link or anything else that is not a
// regular file is refused), and when it was last modified. False, with the
// system's reason, on failure. `bytes` keeps the memory it already holds, so a
// copy of many files reads them all into one buffer.
bool readRegularFile(const QString& path, QByteArray* bytes, QString* reason = nullptr,
                     ModificationTime* modified = nullptr);

// True when `path` is a regular file (not a link) holding exactly `bytes`,
// compared byte for byte. Its bytes are read 64 KB at a time into `scratch`
// when given (kept for the next call, as for the source's bytes above).
bool holdsBytes(const QString& path, const QByteArray& bytes, QByteArray* scratch = nullptr);

// Writes everything still held in memory for the file system that holds
// `folder` to its disk: many new files synced in one step rather than one by
// one. False, with the system's reason, when the disk reports an error.
bool syncFileSystemOf(const QString& folder, QString* reason = nullptr);

// Replaces the whole file `path` (created when missing) by `bytes` in one
// step: they are written to a temporary file in the same folder, flushed to
// the disk and renamed over `path`, so a failure leaves an existing file as it
// was. False, with the system's reason, when any step fails. Used for files
// written whole that are not record files (the HTML pages).
bool saveWholeFile(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// Renames `from` over `to` in one step (an existing `to` is replaced). False,
// with the system's reason, when the rename fails.
bool renameOver(const QString& from, const QString& to, QString* reason = nullptr);

// Moves the entry `from` of the open folder `dirFd` to the name `to` in the
// same folder: the folder as it was opened, whatever has meanwhile taken its
// path. A move never replaces anything that has the name `to` (a link
// included): it fails with EEXIST instead. False, with the system's reason
// and errno telling why, on failure.
bool moveInFolder(int dirFd, const QString& from, const QString& to, QString* reason = nullptr);
// Removes the file `name` from the open folder `dirFd`, as moveInFolder finds
// it. False, with the system's reason, on failure.
bool removeFromFolder(int dirFd, const QString& name, QString* reason = nullptr);
// The way moveInFolder takes on a file system that refuses a rename's
// "replace nothing" flag: a second name is made for the entry, which the
// system refuses when `to` exists, then the first is removed; where the file
// system makes no second names (FAT), `to` is looked at right before a plain
// rename. As moveInFolder, without the write-fault step.
bool moveInFolderWithoutFlag(int dirFd, const QString& from, const QString& to, QString* reason = nullptr);

// --- a test seam: failing writes ---
// Every whole-file write of the program (record files rewritten or written in
// place, lineup copies, backups) goes through writeNewFile and renameOver, in
// the steps below. The write-fault test makes each step fail in turn and checks
// that the data file is then either as it was or as intended. Teams > Delete
// moves and removes its files in such steps too (moveInFolder,
// removeFromFolder), so that a delete failing at any step can be tried.
enum class WriteStep { Open, Write, Flush, Rename, Remove };
// From this call on, the n-th step (counted from 1) fails as a full or failing
// disk would: a failing Write puts the first half of its bytes on the disk
// before it reports the failure. n = 0 turns failures off. Either way the
// count of steps starts again from 0.
void failWriteStep(int n);
// The same with every step numbered in `steps` failing, one after another (a
// disk that fails again while the program mends the first failure).
void failWriteSteps(const QList<int>& steps);
// The steps taken since the last failWriteStep() call.
int writeStepsTaken();

}  // namespace data
