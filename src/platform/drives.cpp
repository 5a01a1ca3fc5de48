/*
 * Builds the drive list offered to the user from the mounted volumes and answers path questions
 * about drives. systemVolumes copies each QStorageInfo into a MountedVolume, drivesOf filters,
 * names and sorts them around the volume holding the home folder, and currentDrives joins the two
 * anew on each call unless a test source replaces them. Function-local statics hold the test
 * overrides for drives, home folder and name length; an empty one means the system's answer.
 * driveOfFolder, isMountedNow and volumeNameOfPath compare cleaned path strings, using the same
 * mount areas as the drive filter.
 */
#include "platform/drives.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStorageInfo>

#include <algorithm>
#include <unistd.h>

namespace platform {
namespace {

std::function<QList<Drive>()>& driveSource() {
  static std::function<QList<Drive>()> source;
  return source;
}

std::function<int(const QString&)>& longestNameSource() {
  static std::function<int(const QString&)> source;
  return source;
}

QString& homeOverride() {
  static QString folder;
  return folder;
}

QList<MountedVolume> systemVolumes() {
  QList<MountedVolume> out;
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    out.append({s.rootPath(), s.name(), QString::fromLatin1(s.fileSystemType()), s.isReadOnly(), s.isReady(),
                s.bytesAvailable()});
  return out;
}

// Where removable media and mounts made by hand appear.
const QStringList& mountAreas() {
  static const QStringList areas = {QStringLiteral("/run/media"), QStringLiteral("/media"), QStringLiteral("/mnt")};
  return areas;
}

bool inMountArea(const QString& path) {
  // The "/" appended keeps "/mnt" itself and "/mntx/..." out; only paths below an area count.
  for (const QString& area : mountAreas())
    if (path.startsWith(area + QLatin1Char('/'))) return true;
  return false;
}

bool isNetworkFileSystem(const QString& type) {
  static const QStringList types = {
      QStringLiteral("nfs"),   QStringLiteral("nfs4"),       QStringLiteral("cifs"),
      QStringLiteral("smb3"),  QStringLiteral("smbfs"),      QStringLiteral("fuse.sshfs"),
      QStringLiteral("sshfs"), QStringLiteral("fuse.davfs2"), QStringLiteral("davfs"),
      QStringLiteral("afs"),   QStringLiteral("9p"),         QStringLiteral("glusterfs"),
      QStringLiteral("ceph"),  QStringLiteral("fuse.rclone")};
  // Exact type names, compared in lower case: "NFS4" matches, "fuse.other" does not.
  return types.contains(type.toLower());
}

QString clean(const QString& path) { return QDir::cleanPath(path); }

QString lastComponent(const QString& path) {
  const QString c = clean(path);
  const int slash = c.lastIndexOf(QLatin1Char('/'));
  // "/media/u/STICK" gives "STICK"; "/" gives an empty name, which drivesOf replaces with the
  // root.
  return slash >= 0 ? c.mid(slash + 1) : c;
}

}  // namespace

QString Drive::caption() const {
  // A negative bytesFree means the free space is unknown: the caption is the name alone.
  if (bytesFree < 0) return name;
  // C locale, no decimals, powers of 1024: 4294967296 bytes shows as "4 GB", giving "STICK  4 GB
  // free".
  const QString free = QLocale::c().formattedDataSize(bytesFree, 0, QLocale::DataSizeTraditionalFormat);
  return QStringLiteral("%1  %2 free").arg(name, free);
}

bool isAtOrBelow(const QString& folder, const QString& root) {
  const QString f = clean(folder);
  const QString r = clean(root);
  // Every absolute path is below "/", and "/" plus "/" would never match.
  if (r == QLatin1String("/")) return f.startsWith(QLatin1Char('/'));
  // The separator keeps "/media/ab" from counting as below "/media/a".
  return f == r || f.startsWith(r + QLatin1Char('/'));
}

QList<Drive> drivesOf(const QList<MountedVolume>& vols, const QString& home, DriveUse use) {
  const QString homePath = clean(home);
  // The home volume is the one mounted deepest above the home folder.
  int homeIndex = -1;
  for (int i = 0; i < vols.size(); ++i) {
    if (!vols[i].ready || !isAtOrBelow(homePath, vols[i].rootPath)) continue;
    // The longest root wins: home "/home/u" with volumes "/" and "/home" picks "/home"; on equal
    // length the first stays.
    if (homeIndex < 0 || clean(vols[i].rootPath).size() > clean(vols[homeIndex].rootPath).size()) homeIndex = i;
  }
  QList<Drive> out;
  for (int i = 0; i < vols.size(); ++i) {
    const MountedVolume& v = vols[i];
    if (!v.ready || v.rootPath.isEmpty()) continue;
    if (use == DriveUse::Write && v.readOnly) continue;
    const QString root = clean(v.rootPath);
    const bool home = i == homeIndex;
    // Other volumes stay only in a mount area or on a network file system, so "/" and "/boot" are
    // dropped unless one holds the home folder.
    if (!home && !inMountArea(root) && !isNetworkFileSystem(v.fileSystemType)) continue;
    Drive d;
    d.root = root;
    d.home = home;
    d.startFolder = home ? homePath : root;
    d.name = home ? QStringLiteral("Home") : (!v.name.isEmpty() ? v.name : lastComponent(root));
    // Name order: "Home", the volume label, the last path part, and for "/" the root itself.
    if (d.name.isEmpty()) d.name = root;
    d.readOnly = v.readOnly;
    d.bytesFree = v.bytesFree;
    out.append(d);
  }
  // Stable, so drives with names equal ignoring case keep the system's order behind the home
  // drive.
  std::stable_sort(out.begin(), out.end(), [](const Drive& a, const Drive& b) {
    if (a.home != b.home) return a.home;
    return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
  });
  return out;
}

QList<Drive> currentDrives(DriveUse use) {
  if (!driveSource()) return drivesOf(systemVolumes(), homeFolder(), use);
  QList<Drive> out = driveSource()();
  // A test source is filtered only for read-only drives; the other drivesOf rules are not applied
  // to it.
  if (use == DriveUse::Write) out.removeIf([](const Drive& d) { return d.readOnly; });
  return out;
}

int driveOfFolder(const QList<Drive>& drives, const QString& folder) {
  if (folder.isEmpty()) return -1;
  const QString path = clean(folder);
  int best = -1;
  for (int i = 0; i < drives.size(); ++i) {
    if (!isAtOrBelow(path, drives[i].root)) continue;
    if (best < 0 || drives[i].root.size() > drives[best].root.size()) best = i;
  }
  // Drives Home "/" and STICK "/media/u/STICK" with folder "/media/u/OLD/x": best is "/", but the
  // path lies in a mount area outside any drive there and outside home, so -1.
  if (best >= 0 && inMountArea(path) && !inMountArea(drives[best].root) && !isAtOrBelow(path, homeFolder()))
    return -1;
  return best;
}

bool isMountedNow(const QString& root) {
  const QString r = clean(root);
  // Read gives the fullest list, so read-only drives count as mounted.
  for (const Drive& d : currentDrives(DriveUse::Read))
    if (d.root == r) return true;
  return false;
}

QString volumeNameOfPath(const QString& folder) {
  const QString path = clean(folder);
  for (const QString& area : mountAreas()) {
    if (!path.startsWith(area + QLatin1Char('/'))) continue;
    QStringList parts = path.mid(area.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Desktops mount media in a folder of the user's own name.
    const QString user = lastComponent(homeFolder());
    // "/run/media/u/STICK/x" with user "u" gives "STICK"; under /mnt, or when the user's folder is
    // the only part, nothing is removed.
    if (area != QLatin1String("/mnt") && parts.size() > 1 && parts.first() == user) parts.removeFirst();
    if (!parts.isEmpty()) return parts.first();
  }
  return path;
}

QString homeFolder() { return homeOverride().isEmpty() ? QDir::homePath() : clean(homeOverride()); }

int longestNameIn(const QString& folder) {
  if (longestNameSource()) return longestNameSource()(folder);
  const long longest = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
  // pathconf gives -1 on error or when there is no limit; zero and values past the int range are
  // reported as -1 too.
  return longest > 0 && longest < 1 << 30 ? int(longest) : -1;
}

void setDriveSource(std::function<QList<Drive>()> source) { driveSource() = std::move(source); }

void setHomeFolder(const QString& folder) { homeOverride() = folder; }

void setLongestNameSource(std::function<int(const QString& folder)> source) {
  longestNameSource() = std::move(source);
}

}  // namespace platform
