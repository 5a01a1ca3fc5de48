#include "shell/teamopen.h"

#include "data/datetext.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "shell/sharedstate.h"

namespace shell {

int ComputeAge(const QDate& birth, const QDate& day) {
  int age = day.year() - birth.year() - 1;
  if (birth.month() < day.month())
    ++age;
  else if (birth.month() == day.month() && birth.day() <= day.day())
    ++age;
  return age;
}

void LoadTeamTables(const QString& teamPath, const QDate& today) {
  SharedState& s = shared();

  s.ScheduleRecs = data::readTable<data::ScheduleRecord>(teamPath + data::ScheduleRecord::FileName, data::MaxCount);
  s.ScheduleCount = static_cast<qint16>(s.ScheduleRecs.size() - 1);
  s.LastGameId = 0;
  for (int i = 1; i <= s.ScheduleCount; ++i)
    if (s.ScheduleRecs[i].GameId > s.LastGameId) s.LastGameId = s.ScheduleRecs[i].GameId;

  s.StatsRecs = data::readTable<data::GameStatsRecord>(teamPath + data::GameStatsRecord::FileName, data::MaxCount);
  s.StatsCount = static_cast<qint16>(s.StatsRecs.size() - 1);

  s.PlayerRecs = data::readTable<data::PlayerRecord>(teamPath + data::PlayerRecord::FileName,
                                                     data::PlayerRecord::MaxPlayers);
  s.PlayerCount = static_cast<qint16>(s.PlayerRecs.size() - 1);
  for (int i = 1; i <= s.PlayerCount; ++i) {
    data::PlayerRecord& p = s.PlayerRecs[i];
    const QString birth = p.BirthDate.text();
    if (birth.isEmpty()) continue;
    const QDate born = data::parseDateText(birth);
    if (!born.isValid()) continue;  // not a date: the stored age stays
    p.Age.set(QString::number(ComputeAge(born, today)));
  }

  data::Table<data::PlayingFieldRecord> fields =
      data::readTable<data::PlayingFieldRecord>(teamPath + data::PlayingFieldRecord::FileName, data::MaxCount);
  s.FieldRecs.assign(fields.begin() + 1, fields.end());
  s.FieldCount = static_cast<qint16>(s.FieldRecs.size());

  s.AdminIndex = 0;
  s.TeamAdmin = data::TeamAdminRecord();
  data::TeamAdminRecord admin;
  if (data::readRecord(teamPath + data::TeamAdminRecord::FileName, 1, admin)) {
    s.TeamAdmin = admin;
    ++s.AdminIndex;
  }

  s.PlayerCounter = data::PlayerCounterRecord();
  data::PlayerCounterRecord counter;
  if (data::readRecord(teamPath + data::PlayerCounterRecord::FileName, 1, counter)) s.PlayerCounter = counter;
}

void TakeTeamNameAndCounter() {
  SharedState& s = shared();
  s.TeamName = s.TeamAdmin.TeamName.text();
  s.LastPlayerId = s.PlayerCounter.LastId;
}

}  // namespace shell
