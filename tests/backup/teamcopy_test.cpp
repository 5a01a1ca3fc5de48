// The backup rules without windows: which folders are teams, where a backup
// goes, which folders are refused, and the all-or-nothing copy of a team.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include "backup/backupfixture.h"
#include "backup/teamcopy.h"
#include "data/filecopy.h"
#include "data/leftovers.h"
#include "platform/drives.h"
#include "support/testenv.h"

using backup::Take;
using backup::TeamCopy;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

namespace {

class TeamCopyTest : public backup_testing::BackupTest {
 protected:
  void makeFolder(const QString& folder, const QStringList& files) {
    QDir().mkpath(folder);
    for (const QString& f : files) writeFileBytes(folder + "/" + f, f.toUtf8());
  }
  // The bytes of a folder's visible files by name: what a backup copies.
  static QMap<QString, QByteArray> visibleFilesOf(const QString& folder) {
    QMap<QString, QByteArray> out = filesOf(folder);
    out.removeIf([](const auto& file) { return file.key().startsWith('.'); });
    return out;
  }
  QStringList names(const QList<backup::SourceTeam>& teams) {
    QStringList out;
    for (const auto& t : teams) out << t.name;
    return out;
  }
};

TEST_F(TeamCopyTest, BackupListsTheTeamFoldersButBackupAndLong) {
  for (const QString& name : {"Lions", "Bears", "BACKUP", "Long", "long", "backup"}) makeTeamFolder(name);
  QDir(root()).mkpath("Old");  // no "admin.dah"
  EXPECT_EQ(backup::backupTeamNames(), QStringList({"backup", "Bears", "Lions", "long"}));
}

TEST_F(TeamCopyTest, RestoreListsOnlySafeTeamFoldersOfTheSource) {
  const QString src = stick() + "/Save";
  makeFolder(src + "/TEAM A", {"admin.dah"});
  makeFolder(src + "/Old", {"teammem.dah"});
  makeFolder(src + "/BACKUP", {"admin.dah"});
  makeFolder(src + "/Long", {"admin.dah"});
  makeFolder(src + "/backup", {"admin.dah"});
  makeFolder(src + "/ Hawks ", {"ADMIN.DAH"});  // listed without its blanks, any letter case
  makeFolder(src + "/ ..", {"admin.dah"});      // ".." once its blanks are gone
  makeFolder(src + "/a\\b", {"admin.dah"});     // "\" is no part of a team name
  makeFolder(src + "/.hidden", {"admin.dah"});
  makeFolder(src + "/Fake", {});
  QFile::link(root(), src + "/Fake/admin.dah");  // a link, not a file
  QFile::link(src + "/TEAM A", src + "/Linked");
  const auto teams = backup::importTeams(src);
  EXPECT_EQ(names(teams), QStringList({"backup", "Hawks", "TEAM A"}));
  EXPECT_EQ(teams[1].folder, src + "/ Hawks ");
}

TEST_F(TeamCopyTest, UnsafeNamesGetNoFolderInTheDataRoot) {
  for (const QString& name : QStringList{"..", " ..", ".", "a/b", "x\\..", "bad\nname", ""}) {
    QString reason;
    EXPECT_TRUE(backup::restoreFolderFor(name, &reason).isEmpty()) << name.toStdString();
    EXPECT_FALSE(reason.isEmpty());
  }
  EXPECT_EQ(backup::restoreFolderFor(" Hawks "), root() + "/Hawks");
}

TEST_F(TeamCopyTest, RestoreFindsTheTeamWhatEverItsLetterCase) {
  makeTeamFolder("Lions");
  EXPECT_EQ(backup::restoreFolderFor("lions"), root() + "/Lions");
  EXPECT_EQ(backup::restoreFolderFor("Lions"), root() + "/Lions");
  EXPECT_EQ(backup::restoreFolderFor("Tigers"), root() + "/Tigers");
  // A team folder that is a link to another place is never written.
  QDir().mkpath(top() + "/elsewhere");
  QFile::link(top() + "/elsewhere", root() + "/Bears");
  QString reason;
  EXPECT_TRUE(backup::restoreFolderFor("Bears", &reason).isEmpty());
  EXPECT_TRUE(reason.contains("link")) << reason.toStdString();
}

TEST_F(TeamCopyTest, DestinationRule) {
  const QStringList teams = {"Lions", "Bears"};
  struct Case {
    QString shown;
    QString base;
  } cases[] = {
      {stick(), stick()},                                    // a drive root has no name
      {stick() + "/Backups", stick() + "/Backups"},          // a folder of another name
      {stick() + "/Backups/Lions", stick() + "/Backups"},    // an earlier backup's team folder
      {stick() + "/Backups/lions", stick() + "/Backups/lions"},  // names compare exactly
      {stick() + "/Lions", stick()},                         // beside it, on the root
  };
  for (const Case& c : cases)
    EXPECT_EQ(backup::destinationBase(c.shown, teams, stick()), c.base) << c.shown.toStdString();
  EXPECT_EQ(data::inFolder("/", "Lions"), "/Lions");
  EXPECT_EQ(data::inFolder(stick(), "Lions"), stick() + "/Lions");
}

// The data root, a team's folder and anything in one are refused, through
// links too; the data root's other folders ("BACKUP") are not.
TEST_F(TeamCopyTest, TheDataRootAndTeamFoldersAreRefused) {
  makeTeamFolder("Lions");
  QDir().mkpath(root() + "/BACKUP/Lions");
  QDir().mkpath(root() + "/Reports/admin.dah");  // a folder named like the team file: no team
  QDir().mkpath(top() + "/outside");
  writeFileBytes(top() + "/outside/ADMIN.DAH", "");
  QFile::link(top() + "/outside", root() + "/Hawks");  // a team folder that is a link
  QDir().mkpath(root() + "/Bears");
  QFile::link(top() + "/outside/ADMIN.DAH", root() + "/Bears/admin.dah");  // a team file that is a link
  QFile::link(root(), top() + "/rootlink");
  QFile::link(root() + "/Lions", top() + "/lionslink");
  QDir().mkpath(stick() + "/Trap");
  QFile::link(root() + "/Lions", stick() + "/Trap/Lions");
  const QStringList lions = {"Lions"};
  struct Case {
    QString base;
    bool refused;
  } cases[] = {
      {root(), true},
      {root() + "/Lions", true},
      {root() + "/Lions/deeper", true},
      {root() + "/Bears", true},
      {top() + "/rootlink", true},      // the data root through a link
      {top() + "/lionslink", true},     // a team's folder through a link
      {top() + "/outside/sub", true},   // in a team's folder that the data root links to
      {stick() + "/Trap", true},        // its "Lions" leads into the team's own folder
      {root() + "/BACKUP", false},
      {root() + "/BACKUP/Lions", false},
      {root() + "/Reports", false},
      {root() + "/New folder", false},  // not made yet
      {stick(), false},
      {home(), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!backup::backupRefusal(c.base, lions).isEmpty(), c.refused) << c.base.toStdString();
    if (c.base != stick() + "/Trap")
      EXPECT_EQ(!backup::restoreRefusal(c.base).isEmpty(), c.refused) << c.base.toStdString();
  }
  EXPECT_TRUE(backup::backupRefusal(root(), lions).contains(root()));
}

// A team whose copy needs a longer name than the disk it goes to takes is
// refused before anything is copied: its folder's name, and for a folder the
// copy makes, the hidden name it is built under ("." + name + ".copying", or
// 255 bytes for a name too long to take all that). The message names the
// disk's limit and each such team with what it needs.
TEST_F(TeamCopyTest, ACopyNeedingLongerNamesThanTheDiskTakesIsRefused) {
  const QString backups = stick() + "/Backups";
  QDir().mkpath(backups);
  const QString ascii(250, 'L');
  const QString accented(125, QChar(0xE9));
  const QString medium(140, 'M');
  struct Case {
    int longest;     // the disk's limit in bytes; -1: the system does not say
    QString team;
    bool folderThere;  // the team's folder is at the destination already
    QString needs;     // "" when the copy may go
  } cases[] = {
      {143, ascii, false, "needs 250 bytes"},     // a disk of shorter names
      {200, accented, false, "needs 250 bytes"},  // 125 characters of two bytes
      {143, medium, false, "needs 149 bytes"},    // the name fits, the hidden name does not
      {254, ascii, false, "needs 255 bytes"},     // the hidden name cut to 255
      {254, ascii, true, ""},                     // no folder to make: only file names
      {143, "Lions", false, ""},
      {255, ascii, false, ""},
      {-1, ascii, false, ""},
  };
  for (const Case& c : cases) {
    const std::string label = std::to_string(c.longest) + " " + c.team.left(10).toStdString();
    platform::setLongestNameSource([&c](const QString&) { return c.longest; });
    for (const QString& folder : {backups + "/" + c.team, root() + "/" + c.team})
      if (c.folderThere) QDir().mkpath(folder);
    const QString backup = backup::backupRefusal(backups, {"Bears", c.team});
    const QString restore = backup::restoreRefusal(backups, {"Bears", c.team});
    if (c.needs.isEmpty()) {
      EXPECT_EQ(backup, "") << label;
      EXPECT_EQ(restore, "") << label;
    } else {
      const QString said = QString::number(c.longest) +
                           " bytes, too few for these teams (a team's copy is made under a hidden name a little longer "
                           "than the team's own, until all its files are in):\n\n    " + c.team + ": " + c.needs + "\n\n";
      EXPECT_EQ(backup, "A backup cannot go into " + backups + ": the disk there takes names of up to " + said +
                            "Choose a folder on another disk, or leave these teams out. Nothing was copied.")
          << label;
      EXPECT_EQ(restore, "Teams cannot be restored from " + backups +
                             ": Brellix's data folder is on a disk that takes names of up to " + said +
                             "Leave these teams out, or give their folders in " + backups +
                             " shorter names. Nothing was copied.")
          << label;
    }
    for (const QString& folder : {backups + "/" + c.team, root() + "/" + c.team}) QDir(folder).removeRecursively();
  }
}

TEST_F(TeamCopyTest, BackupCopiesEveryVisibleFileAndKeepsFilesOnlyAtTheTarget) {
  const QString lions = makeFullTeam("Lions");
  QDir().mkpath(lions + "/sub");
  QFile::link(lions + "/teammem.dah", lions + "/link.dah");
  const QString to = stick() + "/Lions";
  makeFolder(to, {" 9.dah"});
  const TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(r.files, 8);
  EXPECT_EQ(entriesOf(to), QStringList({" 1.dah", " 9.dah", "Lions-Schedule.htm", "admin.dah", "fields.dah",
                                        "playercnt.dah", "schedule.dah", "stats.dah", "teammem.dah"}));
  for (const QString& f : {"admin.dah", "teammem.dah", "stats.dah", " 1.dah"})
    EXPECT_EQ(readFileBytes(to + "/" + f), readFileBytes(lions + "/" + f)) << f.toStdString();
}

TEST_F(TeamCopyTest, CopiesKeepTheModificationTimeOfTheirSource) {
  const QString lions = makeFullTeam("Lions");
  const QDateTime old = QDateTime::fromString("2019-03-02T17:45:12.345", Qt::ISODateWithMs);
  for (const QString& f : {"admin.dah", "stats.dah", " 1.dah"}) {
    QFile file(lions + "/" + f);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(old.addDays(f.size()), QFileDevice::FileModificationTime));
  }
  const QString to = stick() + "/Lions";
  ASSERT_TRUE(backup::copyTeam("Lions", lions, to, Take::VisibleFiles).copied);
  for (const QString& f : {"admin.dah", "stats.dah", " 1.dah"})
    EXPECT_EQ(QFileInfo(to + "/" + f).lastModified(), old.addDays(f.size())) << f.toStdString();
  EXPECT_EQ(QFileInfo(to + "/teammem.dah").lastModified(), QFileInfo(lions + "/teammem.dah").lastModified());
}

TEST_F(TeamCopyTest, ASecondCopyRewritesOnlyWhatChanged) {
  const QString lions = makeFullTeam("Lions");
  const QString to = stick() + "/Lions";
  ASSERT_TRUE(backup::copyTeam("Lions", lions, to, Take::VisibleFiles).copied);
  const auto inode = [](const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
  };
  const auto adminBefore = inode(to + "/admin.dah");
  const auto rosterBefore = inode(to + "/teammem.dah");
  makeFullTeam("Lions", "Zimmer");  // only the roster differs
  const TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  ASSERT_TRUE(r.copied);
  EXPECT_EQ(r.files, 8);
  EXPECT_EQ(inode(to + "/admin.dah"), adminBefore);
  EXPECT_NE(inode(to + "/teammem.dah"), rosterBefore);
  EXPECT_EQ(readFileBytes(to + "/teammem.dah"), readFileBytes(lions + "/teammem.dah"));
}

// What an interrupted copy left beside the targets (a temporary file, a link
// under a temporary name) is removed before the copy; a folder under a
// temporary name stops it, named, with the targets as they were.
TEST_F(TeamCopyTest, LeftoversOfAnInterruptedCopyAreRemovedButNotAFolder) {
  const QString lions = makeFullTeam("Lions");
  const QString to = stick() + "/Lions";
  ASSERT_TRUE(backup::copyTeam("Lions", lions, to, Take::VisibleFiles).copied);
  const QStringList copies = entriesOf(to);
  writeFileBytes(to + "/" + data::hiddenName("stats.dah", data::kCopyingSuffix), "half a copy");
  QFile::link(lions + "/admin.dah", to + "/" + data::hiddenName("admin.dah", data::kCopyingSuffix));
  QFile::link(to + "/gone", to + "/" + data::hiddenName(" 1.dah", data::kCopyingSuffix));
  makeFullTeam("Lions", "Zimmer");
  const TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(entriesOf(to), copies);
  for (const QString& f : copies)
    EXPECT_EQ(readFileBytes(to + "/" + f), readFileBytes(lions + "/" + f)) << f.toStdString();

  QDir().mkpath(to + "/" + data::hiddenName("teammem.dah", data::kCopyingSuffix));
  makeFullTeam("Lions", "Abel");
  const auto before = filesOf(to);
  const TeamCopy blocked = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  EXPECT_FALSE(blocked.copied);
  EXPECT_EQ(blocked.file, to + "/" + data::hiddenName("teammem.dah", data::kCopyingSuffix));
  EXPECT_EQ(blocked.reason, "Is a directory");
  EXPECT_EQ(filesOf(to), before);
}

// A team folder missing at the destination appears whole or not at all: a
// copy that fails part way leaves neither the folder nor its temporary name.
TEST_F(TeamCopyTest, AFolderMadeForTheCopyAppearsOnlyWhenEveryFileIsCopied) {
  const QString lions = makeFullTeam("Lions");
  const QString to = stick() + "/Lions";
  const QStringList before = entriesOf(stick());
  for (int failing : {1, 2, 8}) {
    backup::setCopyFault([failing](const QString&, int n) {
      return n == failing ? QStringLiteral("No space left on device") : QString();
    });
    const TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
    EXPECT_FALSE(r.copied) << failing;
    EXPECT_EQ(r.reason, "No space left on device");
    EXPECT_EQ(QFileInfo(r.file).path(), to) << r.file.toStdString();
    EXPECT_EQ(entriesOf(stick()), before) << "file " << failing;
  }
  backup::setCopyFault(nullptr);
  const TeamCopy r = backup::copyTeam("Lions", lions, to + "/", Take::VisibleFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(entriesOf(stick()), QStringList(before) << "Lions");
  EXPECT_EQ(filesOf(to), visibleFilesOf(lions));
}

// What an interrupted copy into a new folder left under the folder's
// temporary name (copies, a link, or a file in its place) is cleared before
// the copy; a folder inside it stops the copy, named, and nothing is removed.
TEST_F(TeamCopyTest, LeftoversOfAnInterruptedCopyIntoANewFolderAreCleared) {
  const QString lions = makeFullTeam("Lions");
  const QString to = stick() + "/Lions";
  const QString staging = stick() + "/" + data::hiddenName("Lions", data::kCopyingSuffix);
  makeFolder(staging, {"admin.dah", "stats.dah"});
  QFile::link(lions + "/teammem.dah", staging + "/teammem.dah");
  TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(entriesOf(stick()), QStringList({"Lions"}));
  EXPECT_EQ(filesOf(to), visibleFilesOf(lions));

  const QString bears = makeFullTeam("Bears");
  const QString bearsTo = stick() + "/Bears";
  writeFileBytes(stick() + "/" + data::hiddenName("Bears", data::kCopyingSuffix), "a file in the folder's place");
  r = backup::copyTeam("Bears", bears, bearsTo, Take::VisibleFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(entriesOf(stick()), QStringList({"Bears", "Lions"}));

  const QString cubs = makeFullTeam("Cubs");
  const QString cubsStaging = stick() + "/" + data::hiddenName("Cubs", data::kCopyingSuffix);
  makeFolder(cubsStaging + "/inner", {"notes.txt"});
  writeFileBytes(cubsStaging + "/admin.dah", "half a copy");
  r = backup::copyTeam("Cubs", cubs, stick() + "/Cubs", Take::VisibleFiles);
  EXPECT_FALSE(r.copied);
  EXPECT_EQ(r.file, cubsStaging + "/inner");
  EXPECT_EQ(r.reason, "Is a directory");
  EXPECT_EQ(entriesOf(cubsStaging), QStringList({"admin.dah", "inner"}));
  EXPECT_FALSE(QFileInfo::exists(stick() + "/Cubs"));
}

TEST_F(TeamCopyTest, RestoreTakesRecordFilesUnderTheNamesTheProgramReads) {
  const QString from = stick() + "/Lions";
  makeFolder(from, {"ADMIN.DAH", "TeamMem.Dah", " 3.DAH", "notes.txt", "admin.dah.bak"});
  writeFileBytes(from + "/admin.dah", "the lower-case one");
  const QString to = root() + "/Lions";
  const TeamCopy r = backup::copyTeam("Lions", from, to, Take::RecordFiles);
  ASSERT_TRUE(r.copied) << r.reason.toStdString();
  EXPECT_EQ(entriesOf(to), QStringList({" 3.dah", "admin.dah", "teammem.dah"}));
  EXPECT_EQ(readFileBytes(to + "/admin.dah"), "the lower-case one");
  EXPECT_EQ(readFileBytes(to + "/teammem.dah"), "TeamMem.Dah");
}

TEST_F(TeamCopyTest, AFailureOnTheSecondFileLeavesTheTargetAsItWas) {
  const QString lions = makeFullTeam("Lions", "Newman");
  const QString to = stick() + "/Lions";
  makeFolder(to, {"admin.dah", "teammem.dah", "stats.dah", " 7.dah"});
  const auto before = filesOf(to);
  QString failedSource;
  backup::setCopyFault([&](const QString& source, int n) {
    if (n != 2) return QString();
    failedSource = source;
    return QStringLiteral("No space left on device");
  });
  const TeamCopy r = backup::copyTeam("Lions", lions, to, Take::VisibleFiles);
  EXPECT_FALSE(r.copied);
  EXPECT_EQ(r.team, "Lions");
  EXPECT_EQ(r.reason, "No space left on device");
  EXPECT_EQ(QFileInfo(r.file).fileName(), QFileInfo(failedSource).fileName());
  EXPECT_EQ(filesOf(to), before);  // no file replaced, no temporary file left
}

TEST_F(TeamCopyTest, FailuresNameTheFileAndTheSystemsReason) {
  makeTeamFolder("Lions");
  // A missing source folder.
  TeamCopy r = backup::copyTeam("Bears", root() + "/Bears", stick() + "/Bears", Take::VisibleFiles);
  EXPECT_FALSE(r.copied);
  EXPECT_EQ(r.file, root() + "/Bears");
  EXPECT_EQ(r.reason, "No such file or directory");
  // A file where the team's folder should be.
  writeFileBytes(stick() + "/Lions", "a file");
  r = backup::copyTeam("Lions", root() + "/Lions", stick() + "/Lions", Take::VisibleFiles);
  EXPECT_EQ(r.file, stick() + "/Lions");
  EXPECT_EQ(r.reason, "Not a directory");
  // A folder in place of one target file: the rename fails, the others are
  // still in their old state and no temporary file is left.
  makeFolder(stick() + "/L2", {});
  QDir().mkpath(stick() + "/L2/admin.dah");
  r = backup::copyTeam("Lions", root() + "/Lions", stick() + "/L2", Take::VisibleFiles);
  EXPECT_FALSE(r.copied);
  EXPECT_EQ(r.file, stick() + "/L2/admin.dah");
  EXPECT_EQ(entriesOf(stick() + "/L2"), QStringList({"admin.dah"}));
  // A copy onto itself.
  r = backup::copyTeam("Lions", root() + "/Lions", root() + "/Lions/", Take::VisibleFiles);
  EXPECT_FALSE(r.copied);
}

TEST_F(TeamCopyTest, ReportListsTeamsCopiedAndFailed) {
  QList<TeamCopy> results(2);
  results[0].team = "Lions";
  results[0].copied = true;
  results[1].team = "Bears";
  results[1].file = "/media/coach/STICK/Bears/stats.dah";
  results[1].reason = "No space left on device";
  EXPECT_EQ(backup::teamLines(results, "Copied:", "Not copied:"),
            "Copied:\n    Lions\n\nNot copied:\n    Bears: /media/coach/STICK/Bears/stats.dah: No space left on "
            "device");
}

}  // namespace
