#pragma once
// A team folder with a schedule, statistics and lineup files on disk, opened
// as the program opens a team, and the Schedule Manager opened through the
// main window's Window menu.
#include <QDate>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

#include "data/records.h"
#include "schedule/frmschedule.h"
#include "shell/mdiform1.h"
#include "support/testenv.h"

class QListWidget;
class QLineEdit;

namespace schedule_testing {

struct Entry {
  qint16 id = 0;
  QDate date;
  QString opponent = QStringLiteral("Eagles");
  qint16 kind = data::ScheduleRecord::Game;
  qint16 home = 1;
  qint16 own = data::ScheduleRecord::NoScore;
  qint16 opp = data::ScheduleRecord::NoScore;
  QString time = QStringLiteral("7:00 PM");
  QString location = QStringLiteral("Central Gym");
};

data::ScheduleRecord scheduleRecord(const Entry& e);

class ScheduleTest : public testing_support::TempEnvTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the team folder "Hawks" (team name "Hawks") with these entries,
  // statistics records for the games listed and lineup files for the games
  // listed, then opens it as the program does.
  void makeTeam(const std::vector<Entry>& entries, const std::vector<qint16>& statsOf = {},
                const std::vector<qint16>& lineupsOf = {}, const QString& teamName = QStringLiteral("Hawks"));
  // Reads the team folder again, as opening the team does.
  void reopenTeam();
  // Window > Schedule Manager.
  schedule::frmSchedule* openWindow();
  // makeTeam + openWindow.
  schedule::frmSchedule* open(const std::vector<Entry>& entries, const std::vector<qint16>& statsOf = {},
                              const std::vector<qint16>& lineupsOf = {});
  void closeWindow();
  static void settle();

  QString file(const QString& name) const { return teamPath + name; }
  QString lineupFile(qint16 id) const;
  std::vector<data::ScheduleRecord> storedEntries() const;
  std::vector<qint16> storedIds() const;
  std::vector<qint16> storedStatsIds() const;
  std::vector<qint16> tableIds() const;
  QStringList listLines() const;
  // The record boxes: wins, losses, ties, points.
  QStringList record() const;

  // As the user does it.
  void clickRow(int row);
  void typeInto(QLineEdit* box, const QString& text);
  void typeOpponent(const QString& text);
  // Picks `day` in the calendar opened with the ":::" button.
  void pickDate(const QDate& day);
  void click(QWidget* button);
  bool shown(QWidget* c) const { return c->isVisibleTo(w); }

  QString teamPath;
  QPointer<shell::MDIForm1> main;
  QPointer<schedule::frmSchedule> w;
};

}  // namespace schedule_testing
