#pragma once
// Reading a team folder into the shared tables.
#include <QDate>
#include <QString>

namespace shell {

// Age in whole years on day `day` of a player born on `birth`: the new age
// counts from the birthday on; a birth date after `day` gives a negative age.
int ComputeAge(const QDate& birth, const QDate& day);

// Reads the six team files of the folder `teamPath` (ending in "/") into the
// shared tables, replacing what they held, in the order "schedule.dah",
// "stats.dah", "teammem.dah", "fields.dah", "admin.dah", "playercnt.dah".
// Each file is created empty when it is missing. Every player's Age is
// recomputed from his BirthDate for `today` (in memory only); a blank birth
// date, or one that does not read as a date, keeps the stored Age.
void LoadTeamTables(const QString& teamPath, const QDate& today = QDate::currentDate());

// What opening a team sets after the tables are read: TeamName from the
// administration record (blank-trimmed) and LastPlayerId from the counter.
void TakeTeamNameAndCounter();

}  // namespace shell
