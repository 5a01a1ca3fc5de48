#pragma once
// Team folders on disk and a main window for the shell's tests.
#include <QCoreApplication>
#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "data/records.h"
#include "shell/mdiform1.h"
#include "support/scriptedprompts.h"
#include "support/testenv.h"

namespace shell_testing {

struct Player {
  QString last;
  QString birth;  // as stored in BirthDate
  QString age;    // as stored in Age
  qint16 id = 0;
};

struct Game {
  qint16 id = 0;
  qint16 kind = data::ScheduleRecord::Game;
  QDate date = QDate(2026, 1, 10);
};

// A team folder's files, written with the record layer.
struct TeamFiles {
  QString teamName;  // the administration record's TeamName ("" leaves admin.dah empty)
  std::vector<Player> players;
  std::vector<Game> games;
  int statsRecords = 0;
  int fieldRecords = 0;
  qint16 lastPlayerId = -1;  // -1: no "playercnt.dah"
};

class ShellTest : public testing_support::TempEnvTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the files of `team` into the folder `folder` (full path, no final
  // "/"), creating it.
  void writeTeam(const QString& folder, const TeamFiles& team);
  // Makes the team folder `name` under the data root afresh; returns its
  // TeamPath.
  QString makeTeam(const QString& name, const TeamFiles& team);
  // Makes `name` the open team as opening it would (tables, TeamPath, key).
  void openTeamDirectly(const QString& name);

  // The program's start as its timers run it: the loader, then the main
  // window (kept in `main`).
  void startProgram();
  // A main window, shown, as the start-up leaves it (not loaded).
  shell::MDIForm1* mainWindow();
  // Runs deferred deletions and zero-time timers.
  static void settle();

  QPointer<shell::MDIForm1> main;
};

// A stand-in manager window for the screens that are built elsewhere: it is
// registered under `name`, shown as a child of the main window, and follows
// the managers' closing rule; its save only counts.
class StandInManager : public QWidget {
 public:
  StandInManager(const QString& name, bool beep = true);
  static StandInManager* open(const QString& name, bool beep = true);
  int saves = 0;
  int closes = 0;
  QString teamPathAtSave;  // TeamPath when the save ran

 protected:
  void closeEvent(class QCloseEvent* event) override;

 private:
  QString name_;
  bool beep_;
};

}  // namespace shell_testing
