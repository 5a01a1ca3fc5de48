/*
 * Builds a team folder on disk from `Entry` values, loads it into the shared shell state, and
 * opens the Schedule Manager from the main window, so tests can drive it with real mouse and key
 * events. `makeTeam` writes the admin, schedule and statistics tables and the lineup files, then
 * `reopenTeam` reads them into `shell::shared()`. `openWindow` creates the main window once per
 * test and keeps the schedule window in `w`. The read-back helpers read the files or the in-memory
 * table from index 1 on, leaving out element 0. `TearDown` closes every window and drains deferred
 * deletes, so the `QPointer` members are null before the temporary environment goes.
 */
#include "schedule/schedulefixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "data/recordfile.h"
#include "schedule/frmcal.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "shell/teamopen.h"

namespace schedule_testing {

// Every record gets own team "Hawks" and empty notes, whatever the Entry holds; the id, date,
// kind, home flag, scores, time and location come from the Entry.
data::ScheduleRecord scheduleRecord(const Entry& e) {
  data::ScheduleRecord r;
  r.GameId = e.id;
  r.GameDate.setDate(e.date);
  r.OwnTeam.set(QStringLiteral("Hawks"));
  r.Opponent.set(e.opponent);
  r.GameKind = e.kind;
  r.HomeGame = e.home;
  r.OwnScore = e.own;
  r.OpponentScore = e.opp;
  r.GameTime.set(e.time);
  r.Location.set(e.location);
  r.ScheduleNotes.set(QString());
  return r;
}

void ScheduleTest::SetUp() { TempEnvTest::SetUp(); }

void ScheduleTest::TearDown() {
  // Cleared before any window is closed, so the closing code finds no pending changes from the
  // test.
  shell::shared().ChangesMade = 0;
  for (QWidget* window : shell::openWindows()) shell::closeWindow(window);
  if (main) main->close();
  // Runs the deferred deletes of the closed windows before the base class removes the temporary
  // environment they may still refer to.
  settle();
  TempEnvTest::TearDown();
}

// Three passes let events posted while handling earlier ones run too. The explicit send is needed
// because `processEvents` alone does not deliver `DeferredDelete` events when no event loop is
// running.
void ScheduleTest::settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void ScheduleTest::makeTeam(const std::vector<Entry>& entries, const std::vector<qint16>& statsOf,
                            const std::vector<qint16>& lineupsOf, const QString& teamName) {
  teamPath = makeTeamFolder(QStringLiteral("Hawks"));
  data::TeamAdminRecord admin;
  admin.TeamName.set(teamName);
  admin.MinutesPerGame = 32;
  ASSERT_TRUE(data::writeRecord(file("admin.dah"), 1, admin));
  // The table starts with one element, so the first entry lands at index 1, matching the 1-based
  // count given to `writeTable`.
  data::Table<data::ScheduleRecord> recs(1);
  for (const Entry& e : entries) recs.push_back(scheduleRecord(e));
  // With no entries, no schedule file is written at all; the statistics file follows the same
  // rule.
  if (!entries.empty()) ASSERT_TRUE(data::writeTable(file("schedule.dah"), recs, static_cast<int>(entries.size())));
  data::Table<data::GameStatsRecord> stats(1);
  for (qint16 id : statsOf) {
    data::GameStatsRecord r;
    r.GameId = id;
    // Storing the id in the first points slot makes each statistics record tell which game it
    // belongs to.
    r.Points[0] = static_cast<qint16>(id);
    stats.push_back(r);
  }
  if (!statsOf.empty()) ASSERT_TRUE(data::writeTable(file("stats.dah"), stats, static_cast<int>(statsOf.size())));
  // Each lineup file holds six records' worth of 0x01 bytes.
  for (qint16 id : lineupsOf)
    testing_support::writeFileBytes(lineupFile(id), QByteArray(6 * data::LineupRecord::RecordLength, '\1'));

  reopenTeam();
}

void ScheduleTest::reopenTeam() {
  shell::SharedState& s = shell::shared();
  // The path comes from the shell's own lookup of the folder name, not from `teamPath`.
  s.TeamPath = shell::teamPathOf(QStringLiteral("Hawks"));
  shell::LoadTeamTables(s.TeamPath);
  shell::TakeTeamNameAndCounter();
  s.NeedTeamSelect = 0;
}

schedule::frmSchedule* ScheduleTest::openWindow() {
  // Created only once per test and reused by later calls, because `main` keeps pointing at it
  // until `TearDown`.
  if (!main) {
    main = shell::MDIForm1::create();
    main->resize(1100, 800);
    main->show();
  }
  main->mnuSchedule_Click();
  w = schedule::frmSchedule::instance();
  return w;
}

schedule::frmSchedule* ScheduleTest::open(const std::vector<Entry>& entries, const std::vector<qint16>& statsOf,
                                          const std::vector<qint16>& lineupsOf) {
  makeTeam(entries, statsOf, lineupsOf);
  return openWindow();
}

void ScheduleTest::closeWindow() {
  // `w` is a `QPointer`, so it is null when the window has already gone and nothing is closed
  // then.
  if (w) shell::closeWindow(w);
  settle();
}

QString ScheduleTest::lineupFile(qint16 id) const { return data::lineupFileName(teamPath, id); }

std::vector<data::ScheduleRecord> ScheduleTest::storedEntries() const {
  const auto t = data::readTable<data::ScheduleRecord>(file("schedule.dah"), 1000);
  // Element 0 of the table read back is not a stored entry and is dropped; at most 1000 records
  // are read.
  return std::vector<data::ScheduleRecord>(t.begin() + 1, t.end());
}

std::vector<qint16> ScheduleTest::storedIds() const {
  std::vector<qint16> out;
  for (const data::ScheduleRecord& r : storedEntries()) out.push_back(r.GameId);
  return out;
}

std::vector<qint16> ScheduleTest::storedStatsIds() const {
  std::vector<qint16> out;
  const auto t = data::readTable<data::GameStatsRecord>(file("stats.dah"), 1000);
  for (size_t i = 1; i < t.size(); ++i) out.push_back(t[i].GameId);
  return out;
}

std::vector<qint16> ScheduleTest::tableIds() const {
  std::vector<qint16> out;
  const shell::SharedState& s = shell::shared();
  for (int i = 1; i <= s.ScheduleCount; ++i) out.push_back(s.ScheduleRecs[i].GameId);
  return out;
}

QStringList ScheduleTest::listLines() const {
  QStringList out;
  for (int i = 0; i < w->lstSchedule->count(); ++i) out << w->lstSchedule->item(i)->text();
  return out;
}

QStringList ScheduleTest::record() const {
  return {w->Lwin->text(), w->Lloss->text(), w->Ltie->text(), w->lwinper->text()};
}

void ScheduleTest::clickRow(int row) {
  QListWidgetItem* item = w->lstSchedule->item(row);
  ASSERT_TRUE(item) << "no list row " << row;
  // Scrolling first keeps the row's visual rect inside the viewport, so the click lands on it.
  w->lstSchedule->scrollToItem(item);
  QTest::mouseClick(w->lstSchedule->viewport(), Qt::LeftButton, Qt::NoModifier,
                    w->lstSchedule->visualItemRect(item).center());
}

void ScheduleTest::typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  // Selecting everything first makes the typed keys replace the old text instead of adding to it.
  box->selectAll();
  QTest::keyClicks(box, text);
}

void ScheduleTest::typeOpponent(const QString& text) { typeInto(w->comteam->lineEdit(), text); }

void ScheduleTest::pickDate(const QDate& day) {
  click(w->Command5);
  schedule::frmCal* cal = schedule::frmCal::instance();
  ASSERT_TRUE(cal);
  // Browse to the month, then click the day.
  cal->hscrDate->setValue(schedule::MonthIndex(day.year(), day.month()));
  // A negative cell means the day is not shown in the browsed month, and the assertion stops
  // there.
  const int cell = cal->shownMonth().cellOfDay(day.day());
  ASSERT_GE(cell, 0);
  QTest::mouseClick(cal->pnlday[cell], Qt::LeftButton);
  settle();
}

void ScheduleTest::click(QWidget* button) {
  // An `ASSERT` in a void helper only returns from the helper; the object name in the message
  // tells which button failed.
  ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace schedule_testing
