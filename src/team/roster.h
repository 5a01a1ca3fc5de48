#pragma once
// Roster procedures of the Team Manager that need no window: the sort order of
// the players, the line each player gets in the player list, and the issue of
// new player ids.
#include <QString>

#include "data/recordfile.h"
#include "data/records.h"

namespace team {

// The sort key of a player: the whole 25-character LastName field as stored
// (blank-padded), each character upper-cased. Keys compare character by
// character by code, so a blank sorts before any letter and a name before
// every longer name it begins.
QString RosterKey(const data::PlayerRecord& rec);

// Exchange sort of records 1..count on RosterKey: for i = 1..count, for
// j = 1..i, records i and j are exchanged whole when key(i) < key(j).
// Ascending; players with equal keys may change their order.
void SortRoster(data::Table<data::PlayerRecord>& recs, int count);

// The player list line: jersey number, two blanks, first name, two blanks,
// last name, each trimmed ("12  Ann  Lee"; "  Ann  Lee" without a number).
QString RosterLine(const data::PlayerRecord& rec);

// The id a new player gets: one more than the larger of `lastId` and the
// largest PlayerId of records 1..count. 0 when no id is left (the counter
// has reached the largest 16-bit value).
qint16 NextPlayerId(const data::Table<data::PlayerRecord>& recs, int count, qint16 lastId);

}  // namespace team
