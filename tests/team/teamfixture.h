#pragma once
// A team folder on disk, read into the shared tables, and the Team Manager
// opened on it inside a main window.
#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "support/testenv.h"
#include "team/frmteam.h"

namespace team_testing {

struct Player {
  QString first;
  QString last;
  qint16 id = 0;
  QString jersey;
  QString city;
};

data::PlayerRecord playerRecord(const Player& p);

class TeamManagerTest : public testing_support::TempEnvTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the team folder `name` holding these players (in the order given)
  // and, when lastId >= 0, a "playercnt.dah" with that LastId.
  void makeTeam(const QString& name, const std::vector<Player>& players = {}, int lastId = -1,
                qint16 counterSpare = 0);
  // Opens the team folder made last, as the Teams dialog's Apply does (its
  // tables read, TeamPath set), without showing the Team Manager.
  void loadTeam();
  // makeTeam + loadTeam + open the Team Manager.
  team::frmTeam* openTeam(const QString& name, const std::vector<Player>& players = {}, int lastId = -1);
  team::frmTeam* openWindow();
  // Closes the window through the shell (its closing steps run).
  void closeTeamWindow();

  QString file(const QString& name) const { return teamPath + name; }
  // The records of "teammem.dah" as stored.
  std::vector<data::PlayerRecord> storedPlayers() const;
  QStringList storedLastNames() const;
  data::TeamAdminRecord storedAdmin() const;
  qint16 storedLastId() const;
  // The last names of the roster in memory, in order.
  QStringList rosterLastNames() const;
  // Clicks a list entry with the mouse, as the user does (the list's click
  // runs when the entry was not the current one).
  void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types `text` at the end of what the box holds.
  void typeInto(class QLineEdit* box, const QString& text);

  QString teamName;
  QString teamPath;
  shell::MDIForm1* main = nullptr;
  QPointer<team::frmTeam> w;
};

}  // namespace team_testing
