#pragma once
// The Game Filter's rules without widgets: counting the played games that
// pass its conditions and collecting their opponents, the description of an
// applied filter, the date texts of its month buttons and year entry, the
// year it takes from its year box, and the months that hold played games.
#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "shell/graphgames.h"

namespace reports {

// The opponent condition that stands for every opponent (one leading blank).
inline const QString kAllTeams = QStringLiteral(" ALL TEAMS");

// The first and last years the year entry takes; a year outside is moved to
// the nearer of them.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2100;

// One count of the Game Filter.
struct GameCount {
  int count = 0;
  // The opponent list: each distinct opponent text of the games counted
  // (compared exactly, trailing blanks included) once, in the order of its
  // earliest counted game.
  QStringList opponents;
};

// Counts games 1..gameCount of `games` (element 0 unused) that pass
// `conditions`. With `skipBlankOpponents` an opponent of blanks only is left
// out of the list (the count by kind does so); otherwise only an empty text is.
GameCount CountPlayedGames(const std::vector<shell::GraphGame>& games, int gameCount,
                           const shell::FilterConditions& conditions, bool skipBlankOpponents);

// The opponent list in the order the list box shows it: by text, capitals
// disregarded.
QStringList SortedOpponents(QStringList opponents);

// The description of an applied filter: the count as shown, the kind word
// ("Regular", "Playoff", "Tournament"; none for every kind), "Game " or
// "Games ", "with ", the opponent trimmed of blanks (or "All Teams"), and the
// date range as shown:
//   12 Regular Games with All Teams from Sep. 05, 2005 to Mar. 31, 2006
//   1 Game with Eagles from Jan. 01,2006 to Jan. 31,2006
QString FilterDescriptionText(const QString& countText, qint16 kind, const QString& opponentText,
                              const QString& fromText, const QString& toText);

// The date text of the month buttons and the year entry, "mmm. dd,yyyy"
// (Jan. 01,2006); empty for an invalid date.
QString RangeDateText(const QDate& d);

// The year the year entry takes from its box: the number at the start of the
// text, moved into kFirstYear..kLastYear (text that is no number gives
// kFirstYear).
int YearOfEntry(const QString& text);

// The month buttons a range enables: when from and to lie in one year, the
// months of that year that hold a played game of games 1..gameCount (in date
// order); none otherwise.
std::array<bool, 12> MonthsWithGames(const std::vector<shell::GraphGame>& games, int gameCount, const QDate& from,
                                     const QDate& to);

}  // namespace reports
