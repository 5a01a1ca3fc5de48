// Backup and restore: the largest team (306 files) copied out to another
// folder and back, through the two windows as a coach runs them.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "backup/copydat.h"
#include "backup/restore.h"
#include "benchenv.h"
#include "data/recordfile.h"
#include "platform/drives.h"
#include "shell/sharedstate.h"

namespace {

// A folder beside the data root, standing for the memory stick. The drive
// lists offer the benchmark's own folders only (a home volume at the folder
// holding the data root, and the stick), never the machine's drives.
QString stick() {
  const QString top = QFileInfo(benchenv::dataRoot()).path();
  static const bool drivesSet = [top] {
    QDir().mkpath(top + QStringLiteral("/coach"));
    platform::setHomeFolder(top + QStringLiteral("/coach"));
    const QList<platform::Drive> drives = {
        {top, top + QStringLiteral("/coach"), QStringLiteral("Home"), false, true, 40LL << 30},
        {top + QStringLiteral("/stick"), top + QStringLiteral("/stick"), QStringLiteral("STICK"), false, false, 3LL << 30}};
    platform::setDriveSource([drives] { return drives; });
    return true;
  }();
  (void)drivesSet;
  return top + QStringLiteral("/stick");
}

// One game's statistics and lineup changed in the team folder, as entering a
// game does (a different byte each time, so that they differ from any copy).
void changeOneGame() {
  static char mark = 0;
  ++mark;
  for (const QString& file : {benchenv::teamPath() + QStringLiteral("stats.dah"),
                              data::lineupFileName(benchenv::teamPath(), benchenv::team().schedule[1].GameId)}) {
    QFile f(file);
    if (f.open(QIODevice::ReadWrite) && f.seek(40)) f.write(&mark, 1);
  }
}

// Teams > Backup at the stick, every team selected; false when it did not open.
backup::copydat* openBackup() {
  const QString to = stick();  // the drive lists first
  backup::copydat* w = backup::copydat::showWindow();
  if (!w) return nullptr;
  w->Dir2->setPath(to);
  if (w->Dir2->path() != to) return nullptr;
  w->Command4_Click();
  return w;
}

// Teams > Import/Restore at the stick, every team selected.
backup::restore* openRestore() {
  const QString from = stick();  // the drive lists first
  backup::restore* w = backup::restore::showWindow();
  if (!w) return nullptr;
  w->Dir1->setPath(from);
  if (w->Dir1->path() != from) return nullptr;
  w->Command4_Click();
  return w->selectedEntries() == QStringList{QStringLiteral("Largest")} ? w : nullptr;
}

// A backup of the largest team as it was generated is on the stick.
void makeBackup() {
  benchenv::restoreTeam();
  QDir().mkpath(stick());
  if (backup::copydat* w = openBackup()) w->Command1_Click();
  benchenv::closeEverything();
}

// Times `run` on the window `prepare` opens (untimed, as are the check `done`
// and the closing of every window after it). What the preparing left to be
// written (the folder of the last run removed, a game changed) is written out
// before the run, as on a computer that sat idle before the coach's click:
// else the run's own sync would write it, counted in the run.
template <class Window>
void timeRuns(benchmark::State& state, Window* (*prepare)(), void (Window::*run)(), bool (*done)(),
              const char* notOpened, const char* notDone) {
  for (auto _ : state) {
    state.PauseTiming();
    Window* w = prepare();
    if (!w) {
      state.SkipWithError(notOpened);
      break;
    }
    ::sync();
    state.ResumeTiming();

    (w->*run)();
    benchenv::settle();

    state.PauseTiming();
    const bool ok = done();
    benchenv::closeEverything();
    if (!ok) {
      state.SkipWithError(notDone);
      break;
    }
    state.ResumeTiming();
  }
}

const char* const kNoBackupWindow = "the Backup Data window did not open at the stick";
const char* const kNoRestoreList = "the backup folder does not list the largest team";
bool always() { return true; }

// Backup clicked with the largest team chosen and the stick empty: every file
// copied, synced and renamed into place, the message answered, the window
// closed.
void BM_BackupLargestTeam(benchmark::State& state) {
  benchenv::restoreTeam();
  QDir().mkpath(stick());
  timeRuns<backup::copydat>(
      state,
      [] {
        QDir(stick() + QStringLiteral("/Largest")).removeRecursively();
        return openBackup();
      },
      &backup::copydat::Command1_Click,
      [] { return QFileInfo::exists(stick() + QStringLiteral("/Largest/admin.dah")); }, kNoBackupWindow,
      "nothing was backed up");
}
BRELLIX_BENCHMARK(BM_BackupLargestTeam, 50.0, "Backup of the largest team to an empty folder");

// What the system alone costs for the same copy, measured apart: the team's
// 306 files copied to an empty folder with the very calls the backup makes
// (the team's folder made under a temporary name; for each file the source
// opened, its status taken, read and closed, the copy created, written, given
// the source's modification time and closed; one sync of the file system; the
// folder renamed into place and the folder holding it synced), with none of
// the program's own work around them. The backup's row cannot be cheaper than
// this one.
void BM_BackupSystemCallsAlone(benchmark::State& state) {
  benchenv::restoreTeam();
  QDir().mkpath(stick());
  std::vector<QByteArray> sources;
  for (const QString& name : QDir(benchenv::teamPath()).entryList(QDir::Files))
    sources.push_back(QFile::encodeName(benchenv::teamPath() + name));
  const QString folder = stick() + QStringLiteral("/Alone");
  const QByteArray staging = QFile::encodeName(stick() + QStringLiteral("/.Alone.copying"));
  const QByteArray to = staging + '/';
  std::vector<char> buffer(4 << 20);
  for (auto _ : state) {
    state.PauseTiming();
    QDir(folder).removeRecursively();
    ::sync();  // as before each backup above
    state.ResumeTiming();
    ::mkdir(staging.constData(), 0777);
    size_t copied = 0;
    for (const QByteArray& source : sources) {
      struct stat st {};
      const int in = ::open(source.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (in < 0 || ::fstat(in, &st) != 0) break;
      const ssize_t n = ::read(in, buffer.data(), buffer.size());
      ::close(in);
      const QByteArray name = source.mid(source.lastIndexOf('/') + 1);
      const int out = ::open((to + name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (out < 0) break;
      const bool written = n > 0 && ::write(out, buffer.data(), size_t(n)) == n;
      const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
      ::futimens(out, times);
      ::close(out);
      if (!written) break;
      ++copied;
    }
    const int dir = ::open(staging.constData(), O_RDONLY | O_DIRECTORY);
    ::syncfs(dir);
    ::close(dir);
    std::rename(staging.constData(), QFile::encodeName(folder).constData());
    const int top = ::open(QFile::encodeName(stick()).constData(), O_RDONLY | O_DIRECTORY);
    ::fsync(top);  // the folder holding the new team folder
    ::close(top);
    if (copied != sources.size()) {
      state.SkipWithError("the files were not all copied");
      break;
    }
  }
  QDir(folder).removeRecursively();
}
BRELLIX_BENCHMARK(BM_BackupSystemCallsAlone, benchenv::kMeasuredApart,
                  "Backup to an empty folder: its system calls alone");

// The weekly backup: the same place again after one more game was entered;
// every file compared, the two that changed replaced.
void BM_BackupLargestTeamAgain(benchmark::State& state) {
  makeBackup();
  timeRuns<backup::copydat>(
      state,
      [] {
        changeOneGame();
        return openBackup();
      },
      &backup::copydat::Command1_Click, always, kNoBackupWindow, "");
}
BRELLIX_BENCHMARK(BM_BackupLargestTeamAgain, 50.0, "Backup of the largest team again, one game changed");

// Restore/Import clicked and the question answered, over the open team whose
// last game was changed since the backup: every file compared, the two that
// differ replaced, the team opened anew.
void BM_RestoreLargestTeam(benchmark::State& state) {
  makeBackup();
  timeRuns<backup::restore>(
      state,
      [] {
        changeOneGame();
        benchenv::openTeam();
        return openRestore();
      },
      &backup::restore::Command2_Click, always, kNoRestoreList, "");
}
BRELLIX_BENCHMARK(BM_RestoreLargestTeam, 50.0, "Restore of the largest team over its own, one game changed");

// Restore/Import of the largest team into a data folder without it (another
// computer): every record file copied into a new team folder.
void BM_ImportLargestTeam(benchmark::State& state) {
  makeBackup();
  timeRuns<backup::restore>(
      state,
      [] {
        QDir(benchenv::teamPath()).removeRecursively();
        return openRestore();
      },
      &backup::restore::Command2_Click,
      [] { return QFileInfo::exists(benchenv::teamPath() + QStringLiteral("admin.dah")); }, kNoRestoreList,
      "nothing was imported");
  benchenv::restoreTeam();
}
BRELLIX_BENCHMARK(BM_ImportLargestTeam, 50.0, "Import of the largest team into a data folder without it");

}  // namespace
