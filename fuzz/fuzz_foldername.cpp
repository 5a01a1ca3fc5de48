// Folder names from outside the program: a team name read from a record file
// (Windows-1252, when an older data set is moved into a team folder of that
// name) and a folder name found in a backup or import folder (UTF-8, when a
// team is restored). Checked: a name made safe, and any name taken as safe, is
// one path component directly under the data root, and making its team folder
// makes exactly that folder there, which Teams > Delete then removes; a restore folder is refused with a reason
// or lies directly under the data root.
#include <cstdint>

#include <QDir>
#include <QFileInfo>

#include "backup/teamcopy.h"
#include "data/codepage.h"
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
  FUZZ_CHECK(shell::deleteTeamFolder(name).deleted);
  FUZZ_CHECK(QDir(root()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void checkName(const QString& text) {
  const QString safe = data::safeFolderName(text);
  if (!safe.isEmpty()) {
    FUZZ_CHECK(data::isSafeFolderName(safe));
    FUZZ_CHECK(data::safeFolderName(safe) == safe);
    checkOneComponent(safe);
  }
  if (data::isSafeFolderName(text)) checkOneComponent(text);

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
