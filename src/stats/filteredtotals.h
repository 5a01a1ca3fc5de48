#pragma once
// The Stats Manager's totals over the played games that pass the Game
// Filter's conditions, without widgets: every player row's sums over those
// games, the TOTALS row, points and shooting percentages from the sums, the
// summed period scores of both teams, and the games won, lost and tied.
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/graphgames.h"
#include "stats/gamesheet.h"

namespace stats {

struct FilteredTotals {
  // Rows 1..playerCount and the TOTALS row with the texts their cells show:
  // the sums (Min, FTA and ST added as single-precision numbers), Pts (2 x FG
  // + 3 x 3m + FT, "0" included), FG%, 3% and FT% from the sums (empty without
  // attempts), every other zero as an empty cell; the played column holds the
  // games the player played. The plus/minus column and the played ticks are
  // not part of the totals (left empty and unticked), nor are the notes.
  // Period boxes 1-5 of both teams hold the sums over the counted games
  // ("0" included), and are empty when no game counted.
  GameSheet sheet;
  int games = 0;  // games counted
  qint16 wins = 0;
  qint16 losses = 0;
  qint16 ties = 0;
};

// Sums games 1..gameCount of `games` that pass `conditions`. A game's
// statistics are those of its last record in stats 1..statsCount (the record
// the game pick shows); a game without a record adds nothing. A row's
// values come from the first slot holding its player's id; a slot of a
// player no longer on the roster adds nothing. A game is won, lost or tied
// by the sums of its periods 1-5 (none entered: a tie).
FilteredTotals SumFilteredGames(const std::vector<shell::GraphGame>& games, int gameCount,
                                const data::Table<data::GameStatsRecord>& stats, int statsCount,
                                const std::vector<qint16>& rowPlayerId, const shell::FilterConditions& conditions);

}  // namespace stats
