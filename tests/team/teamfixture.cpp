/*
 * Builds a team folder on disk, loads it into the shared tables and opens the Team Manager inside
 * a main window made for each test. Tests call makeTeam to write the player and counter files,
 * then loadTeam to open the folder through the shell, then openWindow; openTeam runs all three.
 * TearDown clears the shared changes flag before closing, so the window closes without asking. It
 * then deletes the main window and flushes deferred deletions. The stored* readers look at the
 * files; rosterLastNames looks at the shared tables in memory.
 */
#include "team/teamfixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "shell/neighbours.h"
#include "shell/shellprocs.h"
#include "shell/teamopen.h"

namespace team_testing {

// Only names, jersey, city and id are set; every other field keeps the record's default.
data::PlayerRecord playerRecord(const Player& p) {
  data::PlayerRecord r;
  r.FirstName.set(p.first);
  r.LastName.set(p.last);
  r.JerseyNum.set(p.jersey);
  r.City.set(p.city);
  r.PlayerId = p.id;
  return r;
}

void TeamManagerTest::SetUp() {
  TempEnvTest::SetUp();
  main = new shell::MDIForm1;
  main->resize(1024, 768);
  main->show();
}

void TeamManagerTest::TearDown() {
  if (w) {
    // Leave without questions.
    shell::shared().ChangesMade = 0;
    closeTeamWindow();
  }
  delete main;
  main = nullptr;
  // Windows deleted through deferred deletion are destroyed here, before the temporary environment
  // goes away.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TempEnvTest::TearDown();
}

void TeamManagerTest::makeTeam(const QString& name, const std::vector<Player>& players, int lastId,
                               qint16 counterSpare) {
  teamPath = makeTeamFolder(name);
  data::Table<data::PlayerRecord> table(1);
  for (const Player& p : players) table.push_back(playerRecord(p));
  // An empty team gets no "teammem.dah". A failed ASSERT returns from makeTeam early, leaving
  // teamName unset.
  if (!players.empty()) ASSERT_TRUE(data::writeTable(file("teammem.dah"), table, static_cast<int>(players.size())));
  if (lastId >= 0) {
    data::PlayerCounterRecord c;
    c.LastId = static_cast<qint16>(lastId);
    c.SpareWord = counterSpare;
    ASSERT_TRUE(data::writeRecord(file("playercnt.dah"), 1, c));
  }
  teamName = name;
}

void TeamManagerTest::loadTeam() {
  ASSERT_TRUE(shell::OpenTeamFolder(teamName, true));
}

team::frmTeam* TeamManagerTest::openWindow() {
  // w is a QPointer, so it becomes null once the window is deleted; that is what the check in
  // TearDown relies on.
  w = qobject_cast<team::frmTeam*>(shell::loadTeamManager());
  return w;
}

team::frmTeam* TeamManagerTest::openTeam(const QString& name, const std::vector<Player>& players, int lastId) {
  makeTeam(name, players, lastId);
  loadTeam();
  return openWindow();
}

void TeamManagerTest::closeTeamWindow() {
  if (w) shell::closeWindow(w);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<data::PlayerRecord> TeamManagerTest::storedPlayers() const {
  // Up to 1000 records are read, and the first, leading record is dropped.
  const auto table = data::readTable<data::PlayerRecord>(file("teammem.dah"), 1000);
  return std::vector<data::PlayerRecord>(table.begin() + 1, table.end());
}

QStringList TeamManagerTest::storedLastNames() const {
  QStringList out;
  for (const data::PlayerRecord& r : storedPlayers()) out << r.LastName.text();
  return out;
}

data::TeamAdminRecord TeamManagerTest::storedAdmin() const {
  data::TeamAdminRecord a;
  data::readRecord(file("admin.dah"), 1, a);
  return a;
}

qint16 TeamManagerTest::storedLastId() const {
  data::PlayerCounterRecord c;
  data::readRecord(file("playercnt.dah"), 1, c);
  return c.LastId;
}

QStringList TeamManagerTest::rosterLastNames() const {
  const shell::SharedState& s = shell::shared();
  QStringList out;
  // The shared roster is indexed from 1 to PlayerCount.
  for (int i = 1; i <= s.PlayerCount; ++i) out << s.PlayerRecs[i].LastName.text();
  return out;
}

void TeamManagerTest::clickRow(int row, Qt::KeyboardModifiers modifiers) {
  QListWidgetItem* item = w->lstTeam->item(row);
  ASSERT_TRUE(item) << "no list entry " << row;
  // Scrolling first keeps the click point inside the viewport.
  w->lstTeam->scrollToItem(item);
  QTest::mouseClick(w->lstTeam->viewport(), Qt::LeftButton, modifiers, w->lstTeam->visualItemRect(item).center());
}

void TeamManagerTest::typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  // A filled box shows its text from the start: the user goes to its end first.
  box->end(false);
  QTest::keyClicks(box, text);
}

}  // namespace team_testing
