#pragma once
// The Lineup Manager's rules without widgets: the player rows and the five
// court positions of one game's starting lineup, how the coach's presses,
// drops, double-clicks and ticks change them, how a game's lineup records are
// shown on them and stored from them, and the game lists of the window.
//
// A board has rows 1..n, one per roster player in roster order; row 0 stands
// for the window's hidden template row (no player, never ticked). Each court
// position remembers the row of the player it shows, so two players with the
// same text, or a player without a jersey number, are told apart by their row.
#include <QDate>
#include <QString>

#include <array>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"

namespace lineup {

// The court positions, slot 0 to 4, with their codes; slot 5 is the hidden
// "Goalie" slot whose caption every record stores.
inline constexpr int kCourtSlots = 5;
inline constexpr int kStoredSlots = 6;
extern const std::array<QString, kCourtSlots> PositionCodes;  // "Ce", "PF", "SF", "PG", "SG"
extern const std::array<QString, kStoredSlots> SlotNames;     // "Center" ... "Shooting Guard", "Goalie"
inline const QString kBenchCode = QStringLiteral("Be");
// The number of period records a lineup file is made with.
inline constexpr int kPeriods = 6;

// The slot of a position code (compared exactly after trimming blanks), or -1
// for "Be", blank and anything else.
int slotOfCode(const QString& code);

// The text of a player's row: the trimmed jersey number (a one-character
// number gets one blank after it), two blanks, the trimmed first name, two
// blanks, the trimmed last name. "7   Ann  Lee", "12  Ann  Lee", "  Ann  Lee".
QString rowText(const data::PlayerRecord& player);

// One player row of the window.
struct LineupRow {
  qint16 PlayerId = 0;  // the row's player (ListIds)
  QString Text;         // the row caption (L1)
  bool Ticked = false;  // available for the game (chkGame)
  QString Code;         // position code: "Ce".."SG", "Be" or empty (lf1)
  QString OrderText;    // the hidden order column (t1), kept for the file
};

class LineupBoard {
 public:
  // One row per player of records 1..count, in that order; every row
  // unticked, every position empty.
  void setRoster(const data::Table<data::PlayerRecord>& players, int count);
  // Every row unticked with an empty code and order text; every position
  // shows its name.
  void clear();

  int rowCount() const { return static_cast<int>(rows_.size()) - 1; }
  // Row i, 0..rowCount() (row 0 is the template row).
  const LineupRow& row(int i) const { return rows_.at(i); }
  LineupRow& row(int i) { return rows_.at(i); }

  // The row standing on a position (0 to 4), 0 when it shows its name.
  int slotRow(int slot) const;
  // What a position shows: its player's row text without leading and
  // trailing blanks, or its name.
  QString slotCaption(int slot) const;
  // Puts row `r` on a position without any other change (0 empties it).
  void setSlotRow(int slot, int r);

  // The row of a player: `hint` when that row holds `playerId`, else the
  // first row that does; 0 when none.
  int rowOfPlayer(qint16 playerId, int hint = 0) const;

  // The coach's actions. Each returns true when it changed what marks unsaved
  // changes (a position's text or a tick), false when nothing changed.
  // Pressing a player's name: an unavailable player becomes a bench player.
  bool press(int r);
  // Dropping row r on a position: he stands there (leaving any other
  // position), and the player who stood there goes to the bench.
  bool drop(int r, int slot);
  // Double-clicking a position: its player goes to the bench.
  bool doubleClick(int slot);
  // Ticking or unticking a row; unticking a player on the court frees his
  // position.
  bool setTicked(int r, bool ticked);

  // A row's code as the position column shows it: a ticked row never keeps
  // an empty code, it shows "Be".
  void setCode(int r, const QString& code);

  // A row label is drawn bold unless its trimmed text equals the trimmed
  // order text of some row.
  bool rowBold(int r) const;

 private:
  // The player leaves a position: "Be" when he is ticked, else empty.
  void sendToBench(int r);
  std::vector<LineupRow> rows_ = std::vector<LineupRow>(1);
  std::array<int, kCourtSlots> slots_{};
};

// --- the game's lineup records ---

// The stored row (1..30) that holds the player of board row r: among the rows
// of the roster holding his PlayerId, the k-th one (in roster order) takes the
// k-th stored row holding it. -1 when the record holds none for him. Stored
// rows of players no longer on the roster are so never used.
std::vector<int> matchStoredRows(const LineupBoard& board, const data::LineupRecord& rec);

// Shows records 1..count of a game's lineup file on the board: ticks from
// record 2's availability at the stored row of each player of the period-1
// record, court and order texts from the period-1 records, position codes
// from record 1. Returns the index of the (last) period-1 record, 0 when
// there is none.
int showLineup(LineupBoard& board, const data::Table<data::LineupRecord>& recs, int count);

// The record a save writes the lineup into: the last record whose Period is
// 1, or record 1 when none is.
int periodOneRecord(const data::Table<data::LineupRecord>& recs, int count);

// True when a save of a game with `count` records in memory makes the file
// afresh: no lineup stored, or too few records to hold the availability.
bool isFirstSave(int count);

// Stores the board into the game's records. A first save replaces the table
// by six records, Period 1 to 6, GameId `gameId`: record 1 holds the position
// codes, records 2 to 6 the availability. A later save writes the rows and
// positions into the period-1 record and the availability into record 2's
// codes; everything else stays as read. Rows above the board's keep what the
// records held.
void storeLineup(data::Table<data::LineupRecord>& recs, qint16& count, const LineupBoard& board, qint16 gameId);

// --- the game lists ---

// One game of the schedule (practices are left out), in schedule order.
struct GameItem {
  qint16 GameId = 0;
  QDate GameDate;
  QString GameTime;  // trimmed
  QString Visitor;   // trimmed
  QString Home;      // trimmed
};

// The games of schedule entries 1..count: a home game is the opponent at the
// own team, an away game the own team at the opponent; an entry that is
// neither keeps the teams of the game before.
std::vector<GameItem> scheduleGames(const data::Table<data::ScheduleRecord>& schedule, int count);

// "Tigers at Hawks" followed by `blanks` blanks and the short date; without
// the date when `blanks` is 0.
QString gameItemText(const GameItem& game, int blanks);

}  // namespace lineup
