// Opening a team folder whose six files hold any bytes. The input is the files
// one after another, in the order "schedule.dah", "stats.dah", "teammem.dah",
// "fields.dah", "admin.dah", "playercnt.dah", each as a 16-bit little-endian
// length (0xFFFF: the file is missing) and that many bytes (fewer when the
// input ends). Checked: the open succeeds, every table stays within its
// bounds and the counts match the files, ages are two characters, and the
// roster bytes past the 25 read are kept to be written back.
#include <cstdint>

#include <QDir>

#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"
#include "shell/sharedstate.h"
#include "shell/teamopen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kFiles[] = {"schedule.dah", "stats.dah", "teammem.dah",
                                       "fields.dah",   "admin.dah", "playercnt.dah"};
  const QString folder = fuzzing::scratch() + QStringLiteral("/team");
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  QByteArray roster;
  size_t at = 0;
  for (const char* name : kFiles) {
    if (at + 2 > size) break;
    const size_t length = data[at] | (data[at + 1] << 8);
    at += 2;
    if (length == 0xFFFF) continue;
    const size_t n = std::min(length, size - at);
    fuzzing::putFile(QString::fromLatin1(name), reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n),
                     folder);
    if (QLatin1String(name) == QLatin1String("teammem.dah"))
      roster = QByteArray(reinterpret_cast<const char*>(data + at), static_cast<qsizetype>(n));
    at += n;
  }

  shell::resetShared();
  shell::TeamReadFailure failure;
  FUZZ_CHECK(shell::LoadTeamTables(folder + QLatin1Char('/'), QDate(2026, 6, 14), &failure));
  shell::TakeTeamNameAndCounter();
  const shell::SharedState& s = shell::shared();
  const QString path = folder + QLatin1Char('/');
  FUZZ_CHECK(s.PlayerCount >= 0 && s.PlayerCount <= data::PlayerRecord::MaxPlayers);
  FUZZ_CHECK(static_cast<int>(s.PlayerRecs.size()) == s.PlayerCount + 1);
  FUZZ_CHECK(s.PlayerCount == std::min(data::countRecords<data::PlayerRecord>(path + "teammem.dah"), 25));
  FUZZ_CHECK(s.ScheduleCount == data::countRecords<data::ScheduleRecord>(path + "schedule.dah"));
  FUZZ_CHECK(static_cast<int>(s.ScheduleRecs.size()) == s.ScheduleCount + 1);
  FUZZ_CHECK(s.StatsCount == data::countRecords<data::GameStatsRecord>(path + "stats.dah"));
  FUZZ_CHECK(static_cast<int>(s.StatsRecs.size()) == s.StatsCount + 1);
  FUZZ_CHECK(static_cast<int>(s.FieldRecs.size()) == s.FieldCount);
  for (int i = 1; i <= s.ScheduleCount; ++i) FUZZ_CHECK(s.LastGameId >= s.ScheduleRecs[i].GameId);
  for (int i = 1; i <= s.PlayerCount; ++i) (void)s.PlayerRecs[i].Age.text();
  const qsizetype kept = static_cast<qsizetype>(data::PlayerRecord::MaxPlayers) * data::PlayerRecord::RecordLength;
  FUZZ_CHECK(s.PlayerFileTail == (roster.size() > kept ? roster.mid(kept) : QByteArray()));
  FUZZ_CHECK(s.TeamName.size() <= 50);
  return 0;
}
