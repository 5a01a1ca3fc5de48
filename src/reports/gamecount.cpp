/*
 * Counts and lists the opponents of played games that pass a filter, and builds the filter's
 * description, date texts, year and enabled months. Every loop reads games 1..gameCount (element 0
 * unused), with gameCount clamped to the last index first.
 */
#include "reports/gamecount.h"

#include <QSet>

#include <algorithm>

#include "data/datetext.h"
#include "data/fields.h"
#include "data/textnum.h"

namespace reports {

GameCount CountPlayedGames(const std::vector<shell::GraphGame>& games, int gameCount,
                           const shell::FilterConditions& conditions, bool skipBlankOpponents) {
  GameCount out;
  // With 10 elements, a gameCount of 15 becomes 9, so games[i] stays in range.
  gameCount = std::clamp(gameCount, 0, static_cast<int>(games.size()) - 1);
  QSet<QString> listed;
  for (int i = 1; i <= gameCount; ++i) {
    const shell::GraphGame& g = games[i];
    if (!conditions.passes(g)) continue;
    ++out.count;
    const QString opponent = shell::OpponentEntry(g);
    // A game with an empty or skipped opponent is still counted; it just adds no list entry.
    if (opponent.isEmpty() || (skipBlankOpponents && data::trimBlanks(opponent).isEmpty())) continue;
    // The set matches texts exactly, so "Eagles" and "Eagles " are both listed, each at its first
    // counted game.
    if (listed.contains(opponent)) continue;
    listed.insert(opponent);
    out.opponents.append(opponent);
  }
  return out;
}

QStringList SortedOpponents(QStringList opponents) {
  // A stable sort keeps texts that differ only in capitals in their first-seen order.
  std::stable_sort(opponents.begin(), opponents.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return opponents;
}

QString FilterDescriptionText(const QString& countText, qint16 kind, const QString& opponentText,
                              const QString& fromText, const QString& toText) {
  QString kindWord;
  switch (kind) {
    case 2: kindWord = QStringLiteral("Regular "); break;
    case 3: kindWord = QStringLiteral("Playoff "); break;
    case 4: kindWord = QStringLiteral("Tournament "); break;
    default: break;
  }
  // Only a count text worth exactly 1 takes the singular "Game ".
  const bool one = data::numberOfText(countText) == 1.0;
  QString team = data::trimBlanks(opponentText);
  // kAllTeams, once trimmed, is "ALL TEAMS" and is shown as "All Teams".
  if (team == QLatin1String("ALL TEAMS")) team = QStringLiteral("All Teams");
  return countText + QLatin1Char(' ') + kindWord + (one ? QStringLiteral("Game ") : QStringLiteral("Games ")) +
         QStringLiteral("with ") + team + QStringLiteral(" from ") + fromText + QStringLiteral(" to ") + toText;
}

QString RangeDateText(const QDate& d) {
  if (!d.isValid()) return QString();
  // Day 5 gives "05"; no blank follows the comma.
  return data::monthShortName(d.month()) + QStringLiteral(". ") +
         QString::number(d.day()).rightJustified(2, QLatin1Char('0')) + QLatin1Char(',') +
         QString::number(d.year());
}

int YearOfEntry(const QString& text) {
  const double y = data::numberOfText(data::trimBlanks(text));
  // The negated test also sends NaN to kFirstYear; 2150 becomes 2100, and 2006.7 truncates to
  // 2006.
  if (!(y >= kFirstYear)) return kFirstYear;
  if (y > kLastYear) return kLastYear;
  return static_cast<int>(y);
}

std::array<bool, 12> MonthsWithGames(const std::vector<shell::GraphGame>& games, int gameCount, const QDate& from,
                                     const QDate& to) {
  std::array<bool, 12> months{};
  // A range spanning two years enables no month.
  if (!from.isValid() || !to.isValid() || from.year() != to.year()) return months;
  gameCount = std::clamp(gameCount, 0, static_cast<int>(games.size()) - 1);
  const QDate first(from.year(), 1, 1), last(from.year(), 12, 31);
  for (int i = 1; i <= gameCount; ++i) {
    const QDate d = games[i].GameDate;
    if (d < first) continue;
    // Games are in date order, so the first game past December 31 ends the scan.
    if (last < d) break;  // the list is in date order
    months[d.month() - 1] = true;
  }
  return months;
}

}  // namespace reports
