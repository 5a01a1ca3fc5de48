// The drive lists of the backup windows: which mounted volumes a coach sees,
// which drive holds a folder, and the folder list that stays on its drive.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "platform/drivecontrols.h"
#include "platform/drives.h"

using platform::Drive;
using platform::DriveUse;
using platform::MountedVolume;

namespace {

QStringList roots(const QList<Drive>& drives) {
  QStringList out;
  for (const Drive& d : drives) out << d.root;
  return out;
}

const QList<MountedVolume> kMounts = {
    {"/", "", "ext4", false, true, 50LL << 30},
    {"/proc", "", "proc", false, true, 0},
    {"/sys/fs/cgroup", "", "cgroup2", false, true, 0},
    {"/dev/shm", "", "tmpfs", false, true, 1LL << 30},
    {"/run/user/1000", "", "tmpfs", false, true, 1LL << 30},
    {"/boot/efi", "", "vfat", false, true, 1LL << 28},
    {"/home", "", "ext4", false, true, 200LL << 30},
    {"/media/coach/STICK", "STICK", "vfat", false, true, 3LL << 30},
    {"/media/coach/DVD", "DVD", "iso9660", true, true, 0},
    {"/run/media/coach/archive", "", "ext4", false, true, 1LL << 40},
    {"/mnt/nas", "", "nfs4", false, true, 2LL << 40},
    {"/srv/share", "", "cifs", false, true, 2LL << 40},
    {"/media/coach/CARD", "CARD", "vfat", false, false, -1},  // not ready
};

TEST(Drives, ACoachSeesHomeRemovableAndNetworkVolumes) {
  const QList<Drive> write = platform::drivesOf(kMounts, "/home/coach", DriveUse::Write);
  EXPECT_EQ(roots(write), QStringList({"/home", "/run/media/coach/archive", "/mnt/nas", "/srv/share",
                                       "/media/coach/STICK"}));
  const QList<Drive> read = platform::drivesOf(kMounts, "/home/coach", DriveUse::Read);
  EXPECT_EQ(roots(read), QStringList({"/home", "/run/media/coach/archive", "/media/coach/DVD", "/mnt/nas",
                                      "/srv/share", "/media/coach/STICK"}));
  // The home volume starts at the home folder and is shown as "Home".
  EXPECT_TRUE(write[0].home);
  EXPECT_EQ(write[0].startFolder, "/home/coach");
  EXPECT_EQ(write[0].caption(), "Home  200 GB free");
  EXPECT_EQ(write.last().caption(), "STICK  3 GB free");
  EXPECT_EQ(write.last().startFolder, "/media/coach/STICK");
  EXPECT_EQ(write[1].name, "archive");  // no label: the mount point's name
}

TEST(Drives, TheHomeVolumeIsTheDeepestMountAboveTheHomeFolder) {
  const QList<Drive> d = platform::drivesOf(kMounts, "/root", DriveUse::Write);
  ASSERT_FALSE(d.isEmpty());
  EXPECT_EQ(d[0].root, "/");
  EXPECT_EQ(d[0].startFolder, "/root");
  EXPECT_FALSE(roots(d).contains("/home"));  // not the home volume, not removable
}

TEST(Drives, TheDriveOfAFolder) {
  platform::setHomeFolder("/home/coach");
  const QList<Drive> d = platform::drivesOf(kMounts, "/home/coach", DriveUse::Read);
  const auto rootOf = [&d](const QString& folder) {
    const int i = platform::driveOfFolder(d, folder);
    return i < 0 ? QString() : d[i].root;
  };
  EXPECT_EQ(rootOf("/home/coach/Backups"), "/home");
  EXPECT_EQ(rootOf("/media/coach/STICK/Backups/"), "/media/coach/STICK");
  EXPECT_EQ(rootOf("/media/coach/STICK"), "/media/coach/STICK");
  // A stick that has gone leaves a folder that is on no drive of the list.
  EXPECT_EQ(rootOf("/media/coach/GONE/Backups"), QString());
  EXPECT_EQ(rootOf("/etc"), QString());
  EXPECT_EQ(rootOf(""), QString());
  EXPECT_EQ(platform::volumeNameOfPath("/media/coach/GONE/Backups"), "GONE");
  EXPECT_EQ(platform::volumeNameOfPath("/run/media/coach/GONE"), "GONE");
  EXPECT_EQ(platform::volumeNameOfPath("/media/GONE/x"), "GONE");
  EXPECT_EQ(platform::volumeNameOfPath("/mnt/nas/x"), "nas");
  platform::setHomeFolder(QString());
}

TEST(Drives, FolderListStaysOnItsDrive) {
  QTemporaryDir tmp;
  const QString drive = tmp.path() + "/drive";
  for (const QString& f : {"zeta", "Alpha", "beta", ".hidden", "beta/inner"}) QDir().mkpath(drive + "/" + f);
  platform::FolderList list;
  QSignalSpy changed(&list, &platform::FolderList::pathChanged);
  list.setRoot(drive, drive + "/beta");
  EXPECT_EQ(list.path(), drive + "/beta");
  EXPECT_EQ(list.subfolders(), QStringList({"inner"}));
  // Above the drive root: the root.
  list.setPath(tmp.path());
  EXPECT_EQ(list.path(), drive);
  EXPECT_EQ(list.subfolders(), QStringList({"Alpha", "beta", "zeta"}));
  EXPECT_EQ(list.topLevelItemCount(), 1);
  // One click enters a folder.
  QTreeWidgetItem* zeta = list.subfolderItem("zeta");
  ASSERT_NE(zeta, nullptr);
  list.show();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(zeta).center());
  EXPECT_EQ(list.path(), drive + "/zeta");
  // ...and one click on the root goes back up.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(0)).center());
  EXPECT_EQ(list.path(), drive);
  // A folder that has gone: its nearest parent.
  list.setPath(drive + "/beta/inner/gone/deeper");
  EXPECT_EQ(list.path(), drive + "/beta/inner");
  EXPECT_EQ(changed.count(), 5);
}

}  // namespace
