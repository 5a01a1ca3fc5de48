#pragma once
// Opening a team: reading a team folder into the shared tables. The start-up
// loader and the Teams dialog's Apply both open a team through OpenTeamFolder.
#include <QDate>
#include <QString>

namespace shell {

// Age in whole years on day `day` of a player born on `birth`: the new age
// counts from the birthday on; a birth date after `day` gives a negative age.
int ComputeAge(const QDate& birth, const QDate& day);

// Why a team could not be read: the file and the reason.
struct TeamReadFailure {
  QString fileName;  // "teammem.dah"
  QString reason;    // "Permission denied"
};

// Reads the six team files of the folder `teamPath` (ending in "/") into the
// shared tables, replacing what they held, in the order "schedule.dah",
// "stats.dah", "teammem.dah", "fields.dah", "admin.dah", "playercnt.dah".
// Files that are missing are created empty. Every player's Age is recomputed
// from his BirthDate for `today` (in memory only); a blank birth date, or one
// that does not read as a date, keeps the stored Age. At most 25 players are
// read; the bytes of the roster file past them go into PlayerFileTail, so that
// the roster's rewrites keep them.
// When a file that exists cannot be read (or a missing one cannot be made),
// nothing changes, neither the tables nor any file, and false is returned with
// the file and the reason in *failure.
bool LoadTeamTables(const QString& teamPath, const QDate& today = QDate::currentDate(),
                    TeamReadFailure* failure = nullptr);

// What opening a team sets after the tables are read: TeamName from the
// administration record (blank-trimmed) and LastPlayerId from the counter.
void TakeTeamNameAndCounter();

// Makes the team folder `name` (directly under the data root) the open team:
// its tables are read (LoadTeamTables), TeamPath names it, CalendarDate is
// now, TeamName and LastPlayerId are taken, NeedTeamSelect is 0 and
// ActiveReport 1. With `remember`, "Teams.ini" names it for the next start.
// A roster file holding more than 25 players is told to the user: only the
// first 25 are shown, the others stay in the file.
// When a team file cannot be read the user is told which and why, and
// nothing changes (no file is written, the open team stays what it was);
// false is returned. The caller then shows the Team Manager.
bool OpenTeamFolder(const QString& name, bool remember);

// The messages of opening a team.
QString teamReadFailureText(const QString& name, const TeamReadFailure& failure);
QString rosterTooLongText(int playersInFile);
inline const QString kOpenTeamTitle = QStringLiteral("Brellix...Open Team");

}  // namespace shell
