#pragma once
// The drives a coach can pick in the backup windows: the mounted volumes that
// hold his files, without the system's own mounts. A volume's mount point is
// its drive root; the home folder's volume starts at the home folder.
#include <QList>
#include <QString>

#include <functional>

namespace platform {

// One mounted volume as the system reports it.
struct MountedVolume {
  QString rootPath;  // the mount point
  QString name;      // the volume label; may be empty
  QString fileSystemType;
  bool readOnly = false;
  bool ready = true;
  qint64 bytesFree = -1;
};

// One entry of a drive list.
struct Drive {
  QString root;         // the mount point: folder lists never rise above it
  QString startFolder;  // where a folder list starts: the root, or the home folder
  QString name;         // the label shown
  bool readOnly = false;
  bool home = false;  // the home folder's volume
  qint64 bytesFree = -1;

  // The label and the free space, as "STICK  4 GB free".
  QString caption() const;
};

enum class DriveUse { Write, Read };

// The drives from `volumes`: the volume of `homeFolder`, removable media
// mounted under /media, /run/media or /mnt, and network mounts; for
// DriveUse::Write only writable ones. Volumes that are not ready are left out.
// The home volume comes first, then the others by name ignoring case.
QList<Drive> drivesOf(const QList<MountedVolume>& volumes, const QString& homeFolder, DriveUse use);

// The drives mounted now (scanned anew on every call): drivesOf the system's
// volumes and the home folder.
QList<Drive> currentDrives(DriveUse use);

// The index of the drive that holds `folder`: the drive whose root is the
// longest leading part of its path. A folder under /media, /run/media or /mnt
// belongs only to a drive mounted there (a folder left behind by a volume that
// has gone is not on the volume below it). -1 when no drive holds it.
int driveOfFolder(const QList<Drive>& drives, const QString& folder);

// True when `folder` is `root` or lies below it (paths compared as written,
// "/" separators).
bool isAtOrBelow(const QString& folder, const QString& root);

// True when a drive of the lists is mounted at `root` now.
bool isMountedNow(const QString& root);

// The name of the volume a folder under /media, /run/media or /mnt was on (the
// first folder below the mount area, and below the user's own folder there);
// the folder itself for other paths.
QString volumeNameOfPath(const QString& folder);

// The home folder (the user's, unless a test set another).
QString homeFolder();

// The longest name, in bytes of the file system's encoding, that the file
// system holding `folder` takes for a file or folder in it (a memory stick's
// or a network drive's may take fewer than the home disk's); -1 when the
// system does not say.
int longestNameIn(const QString& folder);

// Tests replace the drives mounted now (the read-only ones are left out for
// DriveUse::Write) and the home folder; an empty source and an empty folder
// restore the system's.
void setDriveSource(std::function<QList<Drive>()> source);
void setHomeFolder(const QString& folder);
// Tests replace the longest names the file systems take; an empty source
// restores the system's.
void setLongestNameSource(std::function<int(const QString& folder)> source);

}  // namespace platform
