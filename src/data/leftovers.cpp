#include "data/leftovers.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "data/filecopy.h"
#include "data/folderread.h"
#include "data/foldername.h"
#include "data/records.h"

namespace data {
QString hiddenName(const QString& name, QLatin1String suffix) {
  return fittedOwnEntryName(QStringLiteral("."), name, suffix);
}

QString nameBehind(const QString& hidden, QLatin1String suffix) {
  if (hidden.size() < suffix.size() + 2 || !hidden.startsWith(QLatin1Char('.')) || !hidden.endsWith(suffix))
    return {};
  return hidden.mid(1, hidden.size() - 1 - suffix.size());
}

namespace {

const QLatin1String kDataFileEnding(".dah");

// ".deleting" for k = 1, ".deleting" + k for k = 2, 3 ...
QString deletingSuffix(int k) { return k <= 1 ? QString(kDeletingSuffix) : kDeletingSuffix + QString::number(k); }

}  // namespace

QString deletingName(const QString& name, int k) {
  return fittedOwnEntryName(QStringLiteral("."), name, deletingSuffix(k));
}

QString dataFileAsideName(const QString& file, int k) {
  if (!file.endsWith(kDataFileEnding)) return deletingName(file, k);
  return fittedOwnEntryName(QStringLiteral("."), file.chopped(kDataFileEnding.size()),
                            kDataFileEnding + deletingSuffix(k));
}

namespace {

// How a number too large for an int in a hidden name is read.
enum class LargeNumber {
  NoName,   // the name is no such hidden name
  Largest,  // it reads as the largest int
};

// The team and the number k of a hidden name made by deletingName(); an
// empty team when `hidden` is no such name.
std::pair<QString, int> deletingParts(const QString& hidden, LargeNumber large = LargeNumber::NoName) {
  QString first = hidden;
  qsizetype digits = 0;
  const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  while (digits < first.size() && isDigit(first[first.size() - 1 - digits])) ++digits;
  int k = 1;
  if (digits > 0) {
    // ".deleting2" and on: the number is 2 or more, written without leading zeros.
    const QStringView number = QStringView(first).right(digits);
    if (number.front() == QLatin1Char('0') || number == QLatin1String("1")) return {};
    bool ok = false;
    k = number.toInt(&ok);
    if (!ok) {
      if (large == LargeNumber::NoName) return {};
      k = std::numeric_limits<int>::max();  // digits only: too large for an int
    }
    first.chop(digits);
  }
  return {nameBehind(first, kDeletingSuffix), k};
}

}  // namespace

QString teamBehindDeleting(const QString& hidden) { return deletingParts(hidden).first; }

QString dataFileBehindAside(const QString& hidden) {
  const QString behind = deletingParts(hidden, LargeNumber::Largest).first;
  return behind.endsWith(kDataFileEnding) ? behind : QString();
}

int dataFileAsideNumber(const QString& hidden) {
  const auto [behind, k] = deletingParts(hidden, LargeNumber::Largest);
  return behind.endsWith(kDataFileEnding) ? k : 0;
}

bool isShortenedAsideName(const QString& hidden) {
  const QString behind = dataFileBehindAside(hidden);
  if (behind.isEmpty() || !endsWithOwnMark(QStringView(behind).chopped(kDataFileEnding.size()))) return false;
  // A character takes four bytes at the most: a cut leaves three unused at the most.
  return QFile::encodeName(hidden).size() >= kLongestEntryName - 3;
}

bool isDeletingNameOf(const QString& hidden, const QString& team) {
  const auto [behind, k] = deletingParts(hidden);
  return !behind.isEmpty() && deletingName(team, k) == hidden;
}

bool removeLeftoverFolder(const QString& folder, QString* blocking, QString* reason) {
  const QByteArray path = QFile::encodeName(folder);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return true;  // nothing left (else making the folder says why)
  *blocking = folder;
  if (!S_ISDIR(st.st_mode)) {
    if (::unlink(path.constData()) == 0) return true;
    *reason = systemReason(errno);
    return false;
  }
  QStringList names;
  QString inner;
  const bool listed = readFolder(folder, [&](DIR* dir, const dirent* e) {
    if (inner.isEmpty() && isFolderEntry(dir, e)) inner = QFile::decodeName(e->d_name);
    names << QFile::decodeName(e->d_name);
  });
  if (!listed) {
    *reason = systemReason(errno != 0 ? errno : EIO);
    return false;
  }
  if (!inner.isEmpty()) {
    *blocking = inFolder(folder, inner);
    *reason = systemReason(EISDIR);
    return false;
  }
  for (const QString& name : names) {
    if (::unlink(QFile::encodeName(inFolder(folder, name)).constData()) != 0) {
      *blocking = inFolder(folder, name);
      *reason = systemReason(errno);
      return false;
    }
  }
  if (::rmdir(path.constData()) != 0) {
    *reason = systemReason(errno);
    return false;
  }
  return true;
}

bool isTeamFolderLeftover(const QString& name) {
  return name == kLineupAside || !nameBehind(name, kCopyingSuffix).isEmpty();
}

QList<HiddenDataFile> putBackPlan(int dirFd, const QStringList& hidden) {
  // The copies of each data file, newest first.
  QMap<QString, QList<std::pair<int, QString>>> copies;
  for (const QString& name : hidden) {
    const QString own = dataFileBehindAside(name);
    if (!own.isEmpty()) copies[own] << std::pair{dataFileAsideNumber(name), name};
  }
  QList<HiddenDataFile> plan;
  for (auto it = copies.begin(); it != copies.end(); ++it) {
    std::sort(it->begin(), it->end(), std::greater<>());
    struct stat st {};
    const bool taken = ::fstatat(dirFd, QFile::encodeName(it.key()).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    for (qsizetype i = 0; i < it->size(); ++i) {
      const StaysHidden why = taken ? StaysHidden::NameTaken : i == 0 ? StaysHidden::No : StaysHidden::NewerCopy;
      plan << HiddenDataFile{.hidden = it->at(i).second, .own = it.key(), .why = why};
    }
  }
  return plan;
}

PutBack tidyTeamFolder(const QString& folder) {
  PutBack result;
  DIR* dir = openFolderNoFollow(folder);
  if (!dir) return result;
  // Only hidden names are looked at more closely; a team folder's lineup
  // files pass by on their first character. The program leaves only files
  // under these names, never folders.
  QStringList leftovers;
  QStringList aside;
  bool hasAdmin = false;
  readOpenFolder(dir, [&](DIR* d, const dirent* e) {
    if (e->d_name[0] != '.') {
      hasAdmin = hasAdmin || std::strcmp(e->d_name, TeamAdminRecord::FileName) == 0;
      return;
    }
    const QString name = QFile::decodeName(e->d_name);
    if (isTeamFolderLeftover(name)) {
      if (!isFolderEntry(d, e)) leftovers << name;
    } else if (!dataFileBehindAside(name).isEmpty() && !isFolderEntry(d, e)) {
      aside << name;
    }
  });
  bool anyBack = false;
  // The newest copy whose move back failed: the older copies of its file,
  // which come after it in the plan, stay hidden for that reason.
  HiddenDataFile failed;
  for (HiddenDataFile f : putBackPlan(::dirfd(dir), aside)) {
    if (f.why == StaysHidden::No) {
      if (moveInFolder(::dirfd(dir), f.hidden, f.own, &f.reason)) {
        (isShortenedAsideName(f.hidden) ? result.backShortened : result.back) << f.own;
        hasAdmin = hasAdmin || f.own == QLatin1String(TeamAdminRecord::FileName);
        anyBack = true;
        continue;
      }
      // Something took the name since it was looked at: as if it had it then.
      f.why = errno == EEXIST ? StaysHidden::NameTaken : StaysHidden::Failed;
      failed = f;
    } else if (f.why == StaysHidden::NewerCopy && f.own == failed.own) {
      // The newer copy did not get the name either: say why.
      f.why = failed.why == StaysHidden::NameTaken ? StaysHidden::NameTaken : StaysHidden::NewerCopyFailed;
      f.reason = failed.reason;
    }
    result.kept << f;
  }
  if (anyBack) ::fsync(::dirfd(dir));
  if (hasAdmin)
    for (const QString& name : leftovers) ::unlinkat(::dirfd(dir), QFile::encodeName(name).constData(), 0);
  ::closedir(dir);
  return result;
}

}  // namespace data
