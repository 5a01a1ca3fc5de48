#pragma once
// The largest team a coach can make, generated deterministically from a seed,
// for the benchmarks and for tests that need a full team folder:
// - 25 players with every text field filled to its width (the birth date in
//   its "mmmm dd, yyyy" pattern), equipment issued, ids with gaps as removals
//   leave them;
// - 300 games of the three game kinds plus 20 practices, sorted by date, most
//   with results (some won or lost by default, the last few not yet played);
// - a statistics record for every game with all 25 slots, game notes and the
//   period scores, the quarters adding up to the final score;
// - a lineup file of six periods for every game;
// - a full administration record, the player-id counter and playing fields.
// The same seed always gives the same bytes.
#include <QString>

#include <map>

#include "data/recordfile.h"
#include "data/records.h"

namespace largeteam {

struct Size {
  int players = data::PlayerRecord::MaxPlayers;
  int games = 300;     // games with statistics and a lineup
  int practices = 20;  // practices (never statistics or lineups)
  int fields = 12;     // playing fields
};

struct Team {
  data::Table<data::PlayerRecord> players = data::Table<data::PlayerRecord>(1);
  data::PlayerCounterRecord counter;
  data::TeamAdminRecord admin;
  data::Table<data::ScheduleRecord> schedule = data::Table<data::ScheduleRecord>(1);
  data::Table<data::GameStatsRecord> stats = data::Table<data::GameStatsRecord>(1);
  data::Table<data::PlayingFieldRecord> fields = data::Table<data::PlayingFieldRecord>(1);
  // Six records (periods 1..6, counted from 1) per game id.
  std::map<qint16, data::Table<data::LineupRecord>> lineups;

  int playerCount() const { return static_cast<int>(players.size()) - 1; }
  int scheduleCount() const { return static_cast<int>(schedule.size()) - 1; }
  int statsCount() const { return static_cast<int>(stats.size()) - 1; }
};

// The team for `seed` in the given size.
Team generate(quint64 seed = 1, const Size& size = Size());

// Writes every file of `team` into the folder `teamPath` (ending in "/"),
// creating the folder; existing files are replaced. False when a file could
// not be written.
bool writeFolder(const QString& teamPath, const Team& team);

// Makes the team folder `name` under `dataRoot` holding the largest team for
// `seed`; returns its TeamPath (folder + "/"), or an empty text on failure.
QString makeLargestTeam(const QString& dataRoot, const QString& name, quint64 seed = 1);

}  // namespace largeteam
