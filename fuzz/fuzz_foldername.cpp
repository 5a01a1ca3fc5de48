// Folder names from outside the program: a team name read from a record file
// (Windows-1252, when an older data set is moved into a team folder of that
// name) and a folder name found in a backup or import folder (UTF-8, when a
// team is restored). Checked: a name made safe, and any name taken as safe, is
// one path component directly under the data root, and making its team folder
// makes exactly that folder there, which Teams > Delete then removes, with a
// data file of that name and copies of it earlier deletes (or a hand) left
// aside, numbered as a delete numbers them or past that; a name found in a
// team folder is taken for one a delete left aside only when it is such a
// name, with the number it ends in (the largest int for one too large); a
// restore folder is refused with a reason or lies directly under the data
// root.
#include <cstdint>
#include <limits>

#include <QDir>
#include <QFileInfo>

#include "backup/teamcopy.h"
#include "data/codepage.h"
#include "data/filecopy.h"
#include "data/foldername.h"
#include "data/leftovers.h"
#include "fuzzsupport.h"
#include "platform/paths.h"
#include "shell/teamfolders.h"

namespace {

// Longest file name the file systems hold, in bytes.
constexpr int kNameMax = 255;

const QString& root() {
  static const QString r = [] {
    const QString path = fuzzing::scratch() + QStringLiteral("/root");
    QDir().mkpath(path);
    platform::setProgramFolder(path);
    return path;
  }();
  return r;
}

void checkOneComponent(const QString& name) {
  const QString folder = shell::teamFolderOf(name);
  FUZZ_CHECK(QDir::cleanPath(folder) == folder);
  FUZZ_CHECK(QFileInfo(folder).path() == root());
  FUZZ_CHECK(QFileInfo(folder).fileName() == name);
  if (QFile::encodeName(name).size() > kNameMax) return;
  FUZZ_CHECK(shell::makeTeamFolder(name));
  const QStringList made =
      QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  FUZZ_CHECK(made.size() == 1 && made.first() == name);
  // Every team folder can be deleted: its delete's hidden names fit, are
  // hidden, and are known as this team's; the delete leaves nothing behind.
  for (int k : {1, 2, 999}) {
    const QString hidden = data::deletingName(name, k);
    FUZZ_CHECK(QFile::encodeName(hidden).size() <= kNameMax);
    FUZZ_CHECK(hidden.startsWith(QLatin1Char('.')) && !hidden.contains(QLatin1Char('/')));
    FUZZ_CHECK(data::isDeletingNameOf(hidden, name));
  }
  // A data file of the name (cut to fit with ".dah") can go aside within the
  // team folder: its hidden names fit, are hidden, and are read back as a
  // data file's: its own name when it fits whole, else the cut name marked.
  const QString file = data::fittedEntryName(QString(), name, QStringLiteral(".dah"));
  for (int k : {1, 2, 999}) {
    const QString aside = data::dataFileAsideName(file, k);
    FUZZ_CHECK(QFile::encodeName(aside).size() <= kNameMax);
    FUZZ_CHECK(aside.startsWith(QLatin1Char('.')) && !aside.contains(QLatin1Char('/')));
    const QString behind = data::dataFileBehindAside(aside);
    FUZZ_CHECK(behind == file || (behind.endsWith(QLatin1String(".dah")) && behind.size() >= 13 &&
                                  behind.at(behind.size() - 13) == QLatin1Char('~') &&
                                  file.startsWith(behind.chopped(13))));
    FUZZ_CHECK(data::dataFileAsideNumber(aside) == k);
    // A cut name is told as one (the put-back says it comes back shortened).
    if (behind != file) FUZZ_CHECK(data::isShortenedAsideName(aside));
  }
  // The delete goes through with that file in the folder, and with files
  // under its hidden names that earlier deletes left, or a hand: numbered as
  // a delete numbers them, at its last number, or past the largest int.
  const QList<QList<int>> copies{{1, 3}, {1, data::kLastAsideNumber}, {std::numeric_limits<int>::max()}};
  for (const QList<int>& numbers : copies) {
    if (&numbers != &copies.first()) FUZZ_CHECK(shell::makeTeamFolder(name));
    FUZZ_CHECK(data::writeNewFile(shell::teamPathOf(name) + file, "a data file", nullptr, false));
    for (int k : numbers) {
      QString copy = data::dataFileAsideName(file, k);
      if (k == std::numeric_limits<int>::max()) copy += QLatin1Char('9');  // too large for an int
      if (QFile::encodeName(copy).size() > kNameMax) continue;
      FUZZ_CHECK(data::writeNewFile(shell::teamPathOf(name) + copy, "left aside", nullptr, false));
    }
    FUZZ_CHECK(shell::deleteTeamFolder(name).deleted);
    FUZZ_CHECK(QDir(root()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  }
}

// A name found in a team folder: taken for a data file a delete left aside
// only when it is one of the names such a delete makes.
void checkFoundName(const QString& found) {
  const QString behind = data::dataFileBehindAside(found);
  if (behind.isEmpty()) return;
  FUZZ_CHECK(behind.endsWith(QLatin1String(".dah")));
  FUZZ_CHECK(found.startsWith(QLatin1Char('.') + behind + QLatin1String(".deleting")));
  // Its number is the one it ends in (none for the first), read bounded: one
  // too large for an int is the largest.
  const int k = data::dataFileAsideNumber(found);
  const QString start = QLatin1Char('.') + behind + QLatin1String(".deleting");
  if (k == std::numeric_limits<int>::max() && found != start + QString::number(k)) {
    const QString digits = found.mid(start.size());
    FUZZ_CHECK(digits.size() >= 10 && digits.front() != QLatin1Char('0'));
    for (const QChar c : digits) FUZZ_CHECK(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    return;
  }
  FUZZ_CHECK(k >= 1 && found == start + (k == 1 ? QString() : QString::number(k)));
}

void checkName(const QString& text) {
  const QString safe = data::safeFolderName(text);
  if (!safe.isEmpty()) {
    FUZZ_CHECK(data::isSafeFolderName(safe));
    FUZZ_CHECK(data::safeFolderName(safe) == safe);
    checkOneComponent(safe);
  }
  if (data::isSafeFolderName(text)) checkOneComponent(text);
  checkFoundName(text);

  QString reason;
  const QString restore = backup::restoreFolderFor(text, &reason);
  if (restore.isEmpty()) {
    FUZZ_CHECK(!reason.isEmpty());
  } else {
    FUZZ_CHECK(QDir::cleanPath(restore) == restore);
    FUZZ_CHECK(QFileInfo(restore).path() == root());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)root();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  checkName(data::fromCp1252(bytes));
  checkName(QFile::decodeName(bytes));
  return 0;
}
