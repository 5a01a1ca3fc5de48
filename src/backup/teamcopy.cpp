#include "backup/teamcopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

#include "data/fields.h"
#include "data/filecopy.h"
#include "data/folderread.h"
#include "data/foldername.h"
#include "data/leftovers.h"
#include "data/records.h"
#include "platform/drives.h"
#include "platform/paths.h"
#include "shell/teamfolders.h"

namespace backup {
namespace {

const QString kLong = QStringLiteral("Long");
const QString kBackupName = QStringLiteral("BACKUP");
const QString kAdminFile = QString::fromLatin1(data::TeamAdminRecord::FileName);

CopyFault& copyFault() {
  static CopyFault fault;
  return fault;
}

bool isNeverListed(const QString& name) { return name == kLong || name == kBackupName; }

// True when `folder` holds a regular file named "admin.dah" in any letter case.
bool holdsAdminFile(const QString& folder) {
  const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
  for (const QFileInfo& f : files)
    if (!f.isSymLink() && f.fileName().compare(kAdminFile, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// True when `folder` holds an entry "admin.dah" in any letter case, a link
// included (a folder, or a link to one, is no such entry).
bool holdsAdminEntry(const QString& folder) {
  // The file under its usual name answers without listing a team folder of
  // some 300 lineup files; the listing finds the other letter cases.
  const QFileInfo usual(folder + QLatin1Char('/') + kAdminFile);
  if ((usual.exists() || usual.isSymLink()) && !usual.isDir()) return true;
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  return std::any_of(names.cbegin(), names.cend(),
                     [](const QString& n) { return n.compare(kAdminFile, Qt::CaseInsensitive) == 0; });
}

bool isRecordFileName(const QString& name) { return name.endsWith(QLatin1String(".dah"), Qt::CaseInsensitive); }

struct FileToCopy {
  QString source;
  QString name;  // the target's name in its folder
};

// A name as a folder listing is searched for it: in one letter case and one
// Unicode form, since a memory stick's file system (FAT) finds a file under
// any letter case of its name.
QString listedName(const QString& name) { return name.normalized(QString::NormalizationForm_C).toCaseFolded(); }

// The visible regular files of `folder` (no link, folder or other kind of
// entry, no name starting with "."), sorted by name ignoring case as QDir
// sorts them; nothing when it cannot be listed.
QStringList visibleFileNames(const QString& folder) {
  QList<std::pair<QString, QString>> files;  // the sort key (the name in lower case) and the name
  data::readFolder(folder, [&files](DIR* dir, const dirent* e) {
    if (e->d_name[0] == '.') return;
    bool regular = e->d_type == DT_REG;
    if (e->d_type == DT_UNKNOWN) {  // a file system that does not tell: ask for the entry's status
      struct stat st {};
      regular = ::fstatat(::dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
    }
    if (!regular) return;
    const QString name = QFile::decodeName(e->d_name);
    files.append({name.toLower(), name});
  });
  std::stable_sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList names;
  names.reserve(files.size());
  for (const auto& f : files) names << f.second;
  return names;
}

// The hidden temporary name of a copy of `name` (a file, or a team folder
// built at the destination) beside its target.
QString copyingName(const QString& name) { return data::hiddenName(name, data::kCopyingSuffix); }

// The teams whose copy into a folder of their own in `parent` needs a longer
// name than the disk of `parent` takes, each given as its name and the name
// of its folder there: a folder that is not there yet needs its own name and
// the hidden name it is built under, which may be longer. One line each,
// "    NAME: needs N bytes" (the bytes of the name when the disk does not take
// it, else of the hidden name); `longest` gets the disk's limit. None when
// the system does not say.
QStringList namesTooLong(const QString& parent, const QList<std::pair<QString, QString>>& teams, int* longest) {
  QStringList lines;
  *longest = platform::longestNameIn(parent);
  if (*longest < 0) return lines;
  for (const auto& [team, folderName] : teams) {
    if (QFileInfo(data::inFolder(parent, folderName)).isDir()) continue;
    // The name itself, or, when the disk takes that, the hidden name.
    qsizetype needed = QFile::encodeName(folderName).size();
    if (needed <= *longest) needed = QFile::encodeName(copyingName(folderName)).size();
    if (needed > *longest) lines << QStringLiteral("    %1: needs %2 bytes").arg(team, QString::number(needed));
  }
  return lines;
}

// What the refusals of teams whose names the disk cannot hold say of it and
// of them (`lines` from namesTooLong).
QString tooLongNamesText(int longest, const QStringList& lines) {
  return QStringLiteral(
             "takes names of up to %1 bytes, too few for these teams (a team's copy is made under a hidden name a "
             "little longer than the team's own, until all its files are in):\n\n%2")
      .arg(QString::number(longest), lines.join(QLatin1Char('\n')));
}

// Every entry of `folder` (hidden ones, links, folders and all), by
// listedName(), into `names`; false when it cannot be listed.
bool listEntries(const QString& folder, QSet<QString>* names) {
  return data::readFolder(folder,
                          [names](DIR*, const dirent* e) { names->insert(listedName(QFile::decodeName(e->d_name))); });
}

}  // namespace

// --- listing --------------------------------------------------------------

QStringList backupTeamNames() {
  QStringList names;
  for (const QString& name : shell::teamFolderNames())
    if (!isNeverListed(data::trimBlanks(name))) names << name;
  return names;
}

QList<SourceTeam> importTeams(const QString& folder) {
  QList<SourceTeam> out;
  if (folder.isEmpty()) return out;
  const QFileInfoList dirs =
      QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& d : dirs) {
    if (d.isSymLink()) continue;
    const QString name = data::trimBlanks(d.fileName());
    if (!data::isSafeFolderName(name) || isNeverListed(name)) continue;
    if (!holdsAdminFile(d.absoluteFilePath())) continue;
    out.append({name, d.absoluteFilePath()});
  }
  // By the names listed, which are the folder names without their blanks.
  std::stable_sort(out.begin(), out.end(), [](const SourceTeam& a, const SourceTeam& b) {
    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
  });
  return out;
}

// --- where a backup goes --------------------------------------------------

QString destinationBase(const QString& shown, const QStringList& teamNames, const QString& driveRoot) {
  const QString p = QDir::cleanPath(shown);
  if (p == QDir::cleanPath(driveRoot) || p == QLatin1String("/")) return p;
  const QFileInfo info(p);
  return teamNames.contains(info.fileName()) ? info.path() : p;
}

QString restoreFolderFor(const QString& teamName, QString* reason) {
  const QString name = data::trimBlanks(teamName);
  if (!data::isSafeFolderName(name)) {
    if (reason) *reason = QStringLiteral("\"%1\" cannot be the name of a team folder").arg(teamName);
    return QString();
  }
  QString folder;
  if (QFileInfo(shell::teamFolderOf(name)).exists() || QFileInfo(shell::teamFolderOf(name)).isSymLink()) {
    folder = name;
  } else {
    for (const QString& team : shell::teamFolderNames())
      if (team.compare(name, Qt::CaseInsensitive) == 0) {
        folder = team;
        break;
      }
  }
  if (folder.isEmpty()) return shell::teamFolderOf(name);
  if (!shell::isOwnSubfolder(folder)) {
    if (reason)
      *reason = QStringLiteral("%1 is not a folder of its own in Brellix's data folder (it is a link or a file)")
                    .arg(shell::teamFolderOf(folder));
    return QString();
  }
  return shell::teamFolderOf(folder);
}

// --- refused folders ------------------------------------------------------

QString resolvedPath(const QString& path) {
  QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList missing;
  while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
    missing.prepend(QFileInfo(existing).fileName());
    existing = QFileInfo(existing).path();
  }
  QString out = QFileInfo(existing).canonicalFilePath();
  if (out.isEmpty()) out = existing;
  for (const QString& part : missing) out = data::inFolder(out, part);
  return out;
}

bool isDataRootOrTeamFolder(const QString& folder) {
  const QString f = resolvedPath(folder);
  const QString root = platform::programFolder();
  if (f == resolvedPath(root)) return true;
  // The team folders as they really are (a team folder may be a link to
  // another place); an "admin.dah" that is a link still makes a team.
  const QFileInfoList dirs = QDir(root).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QFileInfo& d : dirs) {
    if (isNeverListed(data::trimBlanks(d.fileName()))) continue;
    if (holdsAdminEntry(d.absoluteFilePath()) && platform::isAtOrBelow(f, resolvedPath(d.absoluteFilePath())))
      return true;
  }
  return false;
}

QString backupRefusal(const QString& base, const QStringList& teams) {
  bool refused = isDataRootOrTeamFolder(base);
  for (const QString& team : teams) refused = refused || isDataRootOrTeamFolder(data::inFolder(base, team));
  if (refused)
    return QStringLiteral(
               "A backup cannot go into %1: it is Brellix's own data folder, or one of its team folders, and "
               "the copies would overwrite the very files they are made from.\n\n"
               "Choose another folder (a memory stick, a folder in your home folder, or the folder BACKUP in "
               "Brellix's data folder). Nothing was copied.")
        .arg(QDir::toNativeSeparators(base));
  QList<std::pair<QString, QString>> copies;
  for (const QString& team : teams) copies.append({team, team});
  int longest = 0;
  const QStringList tooLong = namesTooLong(base, copies, &longest);
  if (tooLong.isEmpty()) return QString();
  return QStringLiteral("A backup cannot go into %1: the disk there %2\n\n"
                        "Choose a folder on another disk, or leave these teams out. Nothing was copied.")
      .arg(QDir::toNativeSeparators(base), tooLongNamesText(longest, tooLong));
}

QString restoreRefusal(const QString& folder, const QStringList& teams) {
  if (isDataRootOrTeamFolder(folder))
    return QStringLiteral(
               "Teams cannot be restored from %1: it is Brellix's own data folder, or one of its team folders, "
               "and the copies would overwrite the very files they are made from.\n\n"
               "Choose the folder that holds the backup. Nothing was copied.")
        .arg(QDir::toNativeSeparators(folder));
  QList<std::pair<QString, QString>> copies;
  for (const QString& team : teams) {
    const QString target = restoreFolderFor(team);
    if (!target.isEmpty()) copies.append({team, QFileInfo(target).fileName()});
  }
  int longest = 0;
  const QStringList tooLong = namesTooLong(platform::programFolder(), copies, &longest);
  if (tooLong.isEmpty()) return QString();
  return QStringLiteral("Teams cannot be restored from %1: Brellix's data folder is on a disk that %2\n\n"
                        "Leave these teams out, or give their folders in %1 shorter names. Nothing was copied.")
      .arg(QDir::toNativeSeparators(folder), tooLongNamesText(longest, tooLong));
}

// --- copying one team -----------------------------------------------------

QString restoredFileName(const QString& name) {
  static const QStringList teamFiles = {
      QString::fromLatin1(data::PlayerRecord::FileName),   QString::fromLatin1(data::PlayerCounterRecord::FileName),
      QString::fromLatin1(data::TeamAdminRecord::FileName), QString::fromLatin1(data::ScheduleRecord::FileName),
      QString::fromLatin1(data::PlayingFieldRecord::FileName), QString::fromLatin1(data::GameStatsRecord::FileName)};
  for (const QString& f : teamFiles)
    if (name.compare(f, Qt::CaseInsensitive) == 0) return f;
  if (isRecordFileName(name)) return name.left(name.size() - 4) + QStringLiteral(".dah");
  return name;
}

void setCopyFault(CopyFault fault) { copyFault() = std::move(fault); }

TeamCopy copyTeam(const QString& team, const QString& from, const QString& to, Take take) {
  TeamCopy r;
  r.team = team;
  r.target = to;
  const auto fail = [&r](const QString& file, const QString& reason) {
    r.file = file;
    r.reason = reason;
    return r;
  };
  const QFileInfo fromInfo(from);
  if (!fromInfo.isDir()) return fail(from, data::systemReason(fromInfo.exists() ? ENOTDIR : ENOENT));
  if (!fromInfo.isReadable() || !fromInfo.isExecutable()) return fail(from, data::systemReason(EACCES));
  if (resolvedPath(from) == resolvedPath(to))
    return fail(to, QStringLiteral("it is the folder the files come from"));

  // What is copied, and under which name. Two names that differ only in
  // letter case and would land on one file: the one already spelt as the
  // target wins.
  QList<FileToCopy> plan;
  QHash<QString, qsizetype> planned;  // where each target's name is in `plan`
  const QString fromFolder = QDir(from).absolutePath();
  for (const QString& name : visibleFileNames(from)) {
    const QString source = data::inFolder(fromFolder, name);
    QString target = name;
    if (take == Take::RecordFiles) {
      if (!isRecordFileName(name)) continue;
      target = restoredFileName(name);
    }
    const auto same = planned.constFind(target);
    if (same != planned.cend()) {
      if (name == target) plan[*same].source = source;
      continue;
    }
    planned.insert(target, plan.size());
    plan.append({source, target});
  }

  // The team's folder at the destination; one that exists already is kept.
  // One that is missing is built whole under a hidden temporary name beside
  // it and renamed into place once every file is on the disk: it appears
  // complete or not at all, and its files need no temporary names of their
  // own (for a team of 300 lineup files a rename each is a tenth of the copy).
  const QFileInfo toInfo(to);
  const QString toFolder = QDir::cleanPath(to);
  QString staging;
  if (!toInfo.isDir()) {
    if (toInfo.exists() || toInfo.isSymLink()) return fail(to, data::systemReason(ENOTDIR));
    const QFileInfo cleaned(toFolder);
    staging = data::inFolder(cleaned.path(), copyingName(cleaned.fileName()));
    QString leftover;
    QString reason;
    if (!data::removeLeftoverFolder(staging, &leftover, &reason)) return fail(leftover, reason);
    if (::mkdir(QFile::encodeName(staging).constData(), 0777) != 0) return fail(to, data::systemReason(errno));
  }
  const bool staged = !staging.isEmpty();
  const auto targetOf = [&to](const FileToCopy& c) { return data::inFolder(to, c.name); };
  // Where each copy is written first: its own name in a folder built here,
  // else a temporary name beside its target.
  const auto tempOf = [&](const FileToCopy& c) {
    return staged ? data::inFolder(staging, c.name) : data::inFolder(to, copyingName(c.name));
  };

  // What the folder holds already, listed once: the targets to compare with
  // and the temporary files an interrupted copy left (rather than asking the
  // system about each name). A folder built here holds nothing; one that
  // cannot be listed may hold any name.
  QSet<QString> present;
  const bool listed = staged || listEntries(to, &present);
  const auto mayHold = [&](const QString& name) { return !listed || present.contains(listedName(name)); };

  // Every file to its temporary name first (in a folder built here, its own
  // name there). A target that already holds the same bytes stays as it is,
  // so a second backup to the same place writes only what changed. The files
  // are read into the same two buffers one after the other (no new memory
  // for each file).
  QStringList temps;
  QList<int> replaced;
  const auto undo = [&temps, &staging] {
    for (const QString& t : temps) QFile::remove(t);
    if (!staging.isEmpty()) ::rmdir(QFile::encodeName(staging).constData());
  };
  QByteArray bytes;
  QByteArray held;
  for (int i = 0; i < plan.size(); ++i) {
    const FileToCopy& c = plan[i];
    const QString temp = tempOf(c);
    QString reason;
    if (!staged && mayHold(copyingName(c.name)) && !data::removeLeftover(temp, &reason)) {
      undo();
      return fail(temp, reason);
    }
    if (copyFault()) reason = copyFault()(c.source, i + 1);
    if (!reason.isEmpty()) {
      undo();
      return fail(targetOf(c), reason);
    }
    data::ModificationTime modified;
    if (!data::readRegularFile(c.source, &bytes, &reason, &modified)) {
      undo();
      return fail(c.source, reason);
    }
    if (mayHold(c.name) && data::holdsBytes(targetOf(c), bytes, &held)) continue;
    if (!data::writeNewFile(temp, bytes, &reason, false, &modified)) {
      undo();
      return fail(targetOf(c), reason);
    }
    temps << temp;
    replaced << i;
  }
  // The copies go to the disk together (one sync for the whole team rather
  // than one per lineup file).
  if (!temps.isEmpty()) {
    QString reason;
    if (!data::syncFileSystemOf(staged ? staging : to, &reason)) {
      undo();
      return fail(to, reason);
    }
  }
  // All copies are on the disk: the folder built here takes its name, or each
  // copy replaces its target in one step.
  if (staged) {
    QString reason;
    if (!data::renameOver(staging, toFolder, &reason)) {
      undo();
      return fail(to, reason);
    }
  } else {
    for (int k = 0; k < replaced.size(); ++k) {
      const QString target = targetOf(plan[replaced[k]]);
      QString reason;
      if (!data::renameOver(temps[k], target, &reason)) {
        temps = temps.mid(k);
        undo();
        data::syncFolder(to);
        if (k > 0)
          reason += QStringLiteral(" (%1 of the team's %2 changed files were replaced already)").arg(k).arg(replaced.size());
        return fail(target, reason);
      }
    }
    data::syncFolder(to);
  }
  data::syncFolder(QFileInfo(toFolder).path());
  r.copied = true;
  r.files = plan.size();
  return r;
}

// --- reports --------------------------------------------------------------

QString teamLines(const QList<TeamCopy>& results, const QString& copiedHeading, const QString& failedHeading) {
  QStringList copied;
  QStringList failed;
  for (const TeamCopy& t : results) {
    if (t.copied)
      copied << QStringLiteral("    ") + t.team;
    else
      failed << QStringLiteral("    %1: %2: %3").arg(t.team, QDir::toNativeSeparators(t.file), t.reason);
  }
  QStringList out;
  if (!copied.isEmpty()) out << copiedHeading << copied;
  if (!failed.isEmpty()) {
    if (!out.isEmpty()) out << QString();
    out << failedHeading << failed;
  }
  return out.join(QLatin1Char('\n'));
}

}  // namespace backup
