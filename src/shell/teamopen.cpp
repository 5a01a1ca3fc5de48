/*
 * Reads a team's six data files into tables counted from 1, and only once every file and the
 * roster's extra records have been read does it create the missing files and place the tables in
 * the shared state. LoadTeamTables does that work and refreshes each player's age from the birth
 * date. OpenTeamFolder calls it, tells of a failure without changing anything, and on success sets
 * TeamPath, optionally stores the team's key in "Teams.ini", and copies the team name and player
 * counter through TakeTeamNameAndCounter.
 */
#include "shell/teamopen.h"

#include <QDateTime>
#include <QFileInfo>

#include "data/datetext.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "platform/prompts.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"

namespace shell {
namespace {

// Reads one team file into a table counted from 1, at most `limit` records.
// A missing file reads as empty (it is made later, once every file has been
// read); `missing` collects it.
template <class R>
bool readTeamFile(const QString& teamPath, int limit, data::Table<R>& out, QStringList& missing,
                  TeamReadFailure* failure) {
  const QString name = QLatin1String(R::FileName);
  const QString path = teamPath + name;
  // A missing file gives a table holding only the unused slot 0. Its name is recorded so it can be
  // created after all the reads succeed, which means a failed read elsewhere leaves no new files
  // behind.
  if (!QFileInfo::exists(path)) {
    out = data::Table<R>(1);
    missing << name;
    return true;
  }
  bool ok = false;
  QString reason;
  out = data::readTable<R>(path, limit, &ok, &reason);
  if (ok) return true;
  if (failure) *failure = {name, reason};
  return false;
}

}  // namespace

// Starts one below the difference in years and adds one once the birthday has come by `day`. With
// a year difference of 14 and a birthday on the 20th of month 5, the age is 13 on the 19th of
// month 5 and 14 on the 20th.
int ComputeAge(const QDate& birth, const QDate& day) {
  int age = day.year() - birth.year() - 1;
  if (birth.month() < day.month())
    ++age;
  else if (birth.month() == day.month() && birth.day() <= day.day())
    ++age;
  return age;
}

bool LoadTeamTables(const QString& teamPath, const QDate& today, TeamReadFailure* failure) {
  using data::PlayerRecord;
  // Everything is read before anything is changed.
  QStringList missing;
  data::Table<data::ScheduleRecord> schedule;
  data::Table<data::GameStatsRecord> stats;
  data::Table<PlayerRecord> players;
  data::Table<data::PlayingFieldRecord> fields;
  data::Table<data::TeamAdminRecord> admin;
  data::Table<data::PlayerCounterRecord> counter;
  // The || chain stops at the first file that fails, so `failure` names that file and no later
  // file is read.
  if (!readTeamFile(teamPath, data::MaxCount, schedule, missing, failure) ||
      !readTeamFile(teamPath, data::MaxCount, stats, missing, failure) ||
      !readTeamFile(teamPath, PlayerRecord::MaxPlayers, players, missing, failure) ||
      !readTeamFile(teamPath, data::MaxCount, fields, missing, failure) ||
      !readTeamFile(teamPath, 1, admin, missing, failure) || !readTeamFile(teamPath, 1, counter, missing, failure))
    return false;
  // The roster file's records past the 25 read stay in it, byte for byte.
  QByteArray playerTail;
  const QString rosterPath = teamPath + QLatin1String(PlayerRecord::FileName);
  // The records past the first MaxPlayers start at byte MaxPlayers × RecordLength. They are kept
  // raw in PlayerFileTail so the file can keep them.
  if (data::countRecords<PlayerRecord>(rosterPath) > PlayerRecord::MaxPlayers) {
    bool ok = false;
    QString reason;
    playerTail = data::readFileTail(
        rosterPath, static_cast<qint64>(PlayerRecord::MaxPlayers) * PlayerRecord::RecordLength, &ok, &reason);
    if (!ok) {
      if (failure) *failure = {QLatin1String(PlayerRecord::FileName), reason};
      return false;
    }
  }
  // A touch that fails stops the loop, and files touched before it stay created. The shared state
  // is still untouched at this point.
  for (const QString& name : missing)
    if (!data::touchFile(teamPath + name)) {
      if (failure) *failure = {name, QStringLiteral("it could not be created")};
      return false;
    }

  SharedState& s = shared();
  s.ScheduleRecs = std::move(schedule);
  // Each count is the table size minus one, because slot 0 is unused.
  s.ScheduleCount = static_cast<qint16>(s.ScheduleRecs.size() - 1);
  // LastGameId ends as the highest GameId in the schedule, or 0 when the schedule is empty.
  s.LastGameId = 0;
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.ScheduleRecs[i].GameId > s.LastGameId) s.LastGameId = s.ScheduleRecs[i].GameId;

  s.StatsRecs = std::move(stats);
  s.StatsCount = static_cast<qint16>(s.StatsRecs.size() - 1);

  s.PlayerRecs = std::move(players);
  s.PlayerCount = static_cast<qint16>(s.PlayerRecs.size() - 1);
  s.PlayerFileTail = playerTail;
  for (int i = 1; i <= s.PlayerCount; ++i) {
    PlayerRecord& p = s.PlayerRecs[i];
    const QString birth = p.BirthDate.text();
    if (birth.isEmpty()) continue;
    const QDate born = data::parseDateText(birth);
    if (!born.isValid()) continue;  // not a date: the stored age stays
    p.Age.set(QString::number(ComputeAge(born, today)));
  }

  // Unlike the other tables, the fields drop slot 0, so FieldRecs counts from 0 and FieldCount
  // equals its size.
  s.FieldRecs.assign(fields.begin() + 1, fields.end());
  s.FieldCount = static_cast<qint16>(s.FieldRecs.size());

  s.AdminIndex = 0;
  s.TeamAdmin = data::TeamAdminRecord();
  // AdminIndex becomes 1 only when an admin record was read; otherwise a default record is used
  // and the index stays 0.
  if (admin.size() > 1) {
    s.TeamAdmin = admin[1];
    ++s.AdminIndex;
  }
  s.PlayerCounter = counter.size() > 1 ? counter[1] : data::PlayerCounterRecord();
  return true;
}

// Reads TeamAdmin and PlayerCounter, so it must run after LoadTeamTables has filled them.
void TakeTeamNameAndCounter() {
  SharedState& s = shared();
  s.TeamName = s.TeamAdmin.TeamName.text();
  s.LastPlayerId = s.PlayerCounter.LastId;
}

QString teamReadFailureText(const QString& name, const TeamReadFailure& failure) {
  return QStringLiteral("The team %1 cannot be opened: its file %2 could not be read (%3). Nothing has been changed.")
      .arg(name, failure.fileName, failure.reason);
}

QString rosterTooLongText(int playersInFile) {
  return QStringLiteral("This team's roster file holds %1 players. The Team Manager shows only the first 25; "
                        "the others stay in the file unchanged.")
      .arg(playersInFile);
}

bool OpenTeamFolder(const QString& name, bool remember) {
  const QString path = teamPathOf(name);
  TeamReadFailure failure;
  // On failure, TeamPath and every table stay as they were before the call.
  if (!LoadTeamTables(path, QDate::currentDate(), &failure)) {
    platform::beep();
    platform::message(teamReadFailureText(name, failure), kOpenTeamTitle, platform::Icon::Critical);
    return false;
  }
  SharedState& s = shared();
  s.TeamPath = path;
  // A "Teams.ini" that cannot be written (a full or read-only disk) is told;
  // the team opens all the same.
  if (remember)
    WriteIniOrTell(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), teamKeyOf(name), teamsIniFile(),
                   QStringLiteral("%1 is open now; the next start opens the team the file still names.").arg(name));
  s.CalendarDate = QDateTime::currentDateTime();
  TakeTeamNameAndCounter();
  s.ActiveReport = 1;
  s.NeedTeamSelect = 0;
  // The roster is counted again from the file, so a roster longer than MaxPlayers is reported each
  // time the team opens.
  const int inFile = data::countRecords<data::PlayerRecord>(path + QLatin1String(data::PlayerRecord::FileName));
  if (inFile > data::PlayerRecord::MaxPlayers)
    platform::message(rosterTooLongText(inFile), QStringLiteral("Player Limit"), platform::Icon::Information);
  return true;
}

}  // namespace shell
