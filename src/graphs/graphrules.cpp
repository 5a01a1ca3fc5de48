/*
 * Turns a stat button's code into the figures of the two graphs. Per-statistic tables give the
 * team graph the grid column and footer kind, and the player graph the record field and, for
 * percentages, the made and attempted fields. teamSeries reads bars and the TOTALS row through a
 * CellReader, so it needs no widget. playerSeries walks the statistics table from index 1, keeps
 * the last record for each GameId, and finds the player's slot in it for each game. Small
 * formatters build the footer and label texts both series use.
 */
#include "graphs/graphrules.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/datetext.h"
#include "data/fields.h"
#include "data/textnum.h"
#include "shell/statsview.h"

namespace graphs {
namespace {

namespace col = shell::statscol;

// Left to right in the order the buttons are laid out; the left edges are in twips.
constexpr std::array<StatButton, 15> kTeamButtons = {{
    {statcode::Pts, "Pts", 90},      {statcode::PPG, "PPG", 840},      {statcode::Min, "Min", 1590},
    {statcode::FG, "FG", 2340},      {statcode::FGPct, "FG%", 3090},   {statcode::ThreeM, "3m", 3840},
    {statcode::ThreePct, "3%", 4590}, {statcode::FT, "FT", 5370},       {statcode::FTPct, "FT%", 6150},
    {statcode::A, "A", 6930},        {statcode::ORB, "ORB", 7710},     {statcode::TO, "TO", 8490},
    {statcode::DRB, "DRB", 9270},    {statcode::BS, "BS", 10050},      {statcode::ST, "ST", 10830},
}};

constexpr std::array<StatButton, 14> kPlayerButtons = {{
    {statcode::Pts, "Pts", 510},         {statcode::Min, "Min", 1290},  {statcode::FG, "FG", 2070},
    {statcode::FGPct, "FG%", 2850},      {statcode::ThreeM, "3m", 3630}, {statcode::ThreePct, "3%", 4410},
    {statcode::FT, "FT", 5190},          {statcode::FTPct, "FT%", 5970}, {statcode::A, "A", 6750},
    {statcode::ORB, "ORB", 7530},        {statcode::TO, "TO", 8310},    {statcode::DRB, "DRB", 9090},
    {statcode::BS, "BS", 9870},          {statcode::ST, "ST", 10650},
}};

// --- team graph ---

// Percent: the TOTALS row's own team percentage (so graph and grid agree);
// Ratio: the made total over the attempted total.
enum class TeamFooter { Blank, Total, TotalAndAverage, PerGame, Percent, Ratio };

// One row of the team table; `made` and `attempted` are read only by the Ratio footer.
struct TeamStat {
  qint16 code;
  const char* title;
  int column;      // the grid column of the bars
  TeamFooter footer;
  int made = 0;    // ratios: the columns of the made and attempted shots
  int attempted = 0;
};

// "Points per Game" reads the Pts column for its total but computes each bar from Pts and Played;
// only points and field goals show a total without an average.
constexpr std::array<TeamStat, 15> kTeamStats = {{
    {statcode::Pts, "Points", col::Pts, TeamFooter::Total},
    {statcode::PPG, "Points per Game", col::Pts, TeamFooter::PerGame},
    {statcode::Min, "Minutes Played", col::Min, TeamFooter::Blank},
    {statcode::FG, "Field Goals", col::FG, TeamFooter::Total},
    {statcode::FGPct, "Field Goal Percent", col::FGPct, TeamFooter::Percent},
    {statcode::ThreeM, "3 Point Shots Made", col::ThreeM, TeamFooter::TotalAndAverage},
    {statcode::ThreePct, "3 Point Percent", col::ThreePct, TeamFooter::Ratio, col::ThreeM, col::ThreeA},
    {statcode::FT, "Free Throws Made", col::FT, TeamFooter::TotalAndAverage},
    {statcode::FTPct, "Free Throw Percent", col::FTPct, TeamFooter::Ratio, col::FT, col::FTA},
    {statcode::A, "Assists", col::A, TeamFooter::TotalAndAverage},
    {statcode::ORB, "Offensive Rebounds", col::ORB, TeamFooter::TotalAndAverage},
    {statcode::TO, "Turnovers", col::TO, TeamFooter::TotalAndAverage},
    {statcode::DRB, "Defensive Rebounds", col::DRB, TeamFooter::TotalAndAverage},
    {statcode::BS, "Blocked Shots", col::BS, TeamFooter::TotalAndAverage},
    {statcode::ST, "Steals", col::ST, TeamFooter::TotalAndAverage},
}};

// A code outside the table gives nullptr; teamSeries then falls back to points.
const TeamStat* teamStat(qint16 code) {
  for (const TeamStat& s : kTeamStats)
    if (s.code == code) return &s;
  return nullptr;
}

// --- player graph ---

using IntField = data::Array<qint16, 30> data::GameStatsRecord::*;
using SingleField = data::Array<float, 30> data::GameStatsRecord::*;

// Each row sets exactly one of intField and singleField; fieldValue reads intField when it is set.
struct PlayerStat {
  qint16 code;
  const char* title;
  IntField intField = nullptr;        // the plotted field, a whole number
  SingleField singleField = nullptr;  // or a Single
  IntField made = nullptr;            // percentages: made and attempted
  IntField attempted = nullptr;
};

using R = data::GameStatsRecord;
// Fifteen rows against fourteen player buttons: the PPG row plots the Played field.
constexpr std::array<PlayerStat, 15> kPlayerStats = {{
    {statcode::Pts, "Points for #", &R::Points},
    {statcode::Min, "Minutes Played for #", nullptr, &R::Minutes},
    {statcode::FG, "Field Goals for #", &R::FieldGoals},
    {statcode::ThreeM, "3 Point Shots Made for #", &R::ThreesMade},
    {statcode::FT, "Free Throws Made for #", &R::FreeThrows},
    {statcode::A, "Assists for #", &R::Assists},
    {statcode::ORB, "Offensive Rebounds for #", &R::OffRebounds},
    {statcode::DRB, "Defensive Rebounds for #", &R::DefRebounds},
    {statcode::BS, "Blocked Shots for #", &R::BlockedShots},
    {statcode::ST, "Steals for #", &R::Steals},
    {statcode::TO, "Turnovers for #", &R::Turnovers},
    {statcode::PPG, " #", &R::Played},
    {statcode::FGPct, "Field Goal Percent for #", nullptr, &R::FGPercent, &R::FieldGoals, &R::FieldGoalsAttempted},
    {statcode::ThreePct, "3 Point Percent for #", &R::ThreePercent, nullptr, &R::ThreesMade, &R::ThreesAttempted},
    {statcode::FTPct, "Free-Throw Percent for #", &R::FTPercent, nullptr, &R::FreeThrows, &R::FreeThrowsAttempted},
}};

// Any code missing from the table gets the points row.
const PlayerStat& playerStat(qint16 code) {
  for (const PlayerStat& s : kPlayerStats)
    if (s.code == code) return s;
  return kPlayerStats[0];  // codes without a button are never handed over
}

// Both field kinds become a double, so callers handle whole numbers and Singles alike.
double fieldValue(const PlayerStat& s, const data::GameStatsRecord& r, int slot) {
  return s.intField ? double((r.*s.intField)[slot]) : double((r.*s.singleField)[slot]);
}

}  // namespace

std::span<const StatButton> teamStatButtons() { return kTeamButtons; }
std::span<const StatButton> playerStatButtons() { return kPlayerButtons; }

bool isTeamStat(qint16 code) { return teamStat(code) != nullptr; }

// The magnitude is formatted apart from the sign: 12 gives " 12", -3 gives "-3".
QString signedText(double value) {
  const QString digits = data::plainNumber(std::fabs(value));
  return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

// The rounding is done here, before formatting: 1/3 with 3 decimals gives 333.33 / 1000, i.e.
// "0.333".
QString fixedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  // -0.0004 rounds to -0.0, which equals 0; assigning 0 makes it positive zero.
  if (rounded == 0) rounded = 0;  // no "-0.000"
  return QString::number(rounded, 'f', decimals);
}

TeamSeries teamSeries(qint16 code, int playerCount, const CellReader& cell) {
  TeamSeries out;
  const TeamStat* s = teamStat(code);
  if (!s) s = teamStat(statcode::Pts);
  out.title = QString::fromLatin1(s->title);
  // Rows are numbered from 1, so the TOTALS row follows the last player: 12 players put it at row
  // 13.
  const int totals = playerCount + 1;
  auto value = [&](int row, int column) { return data::numberOfText(cell(row, column)); };

  // A negative playerCount reserves nothing, and the loop then adds no bars.
  out.values.reserve(std::max(playerCount, 0));
  for (int r = 1; r <= playerCount; ++r) {
    if (s->footer == TeamFooter::PerGame) {
      const double games = value(r, col::Played);
      // A player with 0 games played gets no value instead of a division by zero.
      out.values.push_back(games == 0 ? std::nullopt : std::optional<double>(value(r, col::Pts) / games));
    } else {
      out.values.push_back(value(r, s->column));
    }
  }

  // For the Percent footer this is the TOTALS row's percentage cell itself.
  const double total = value(totals, s->column);
  switch (s->footer) {
    case TeamFooter::Blank:
      break;
    case TeamFooter::Total:
      out.footer = QStringLiteral("Team Total = ") + signedText(total);
      break;
    case TeamFooter::TotalAndAverage:
      out.footer = QStringLiteral("Team Total = ") + signedText(total);
      // The average divides by the number of roster players, not by games: a total of 12 over 4
      // players gives "3.000". With no players only the total is shown.
      if (playerCount > 0)
        out.footer += QStringLiteral("     Team Average = ") + fixedText(total / playerCount, 3);
      break;
    case TeamFooter::PerGame: {
      const double games = value(totals, col::Played);
      // 150 points over 10 games played gives "15.00"; with 0 games the footer stays one blank.
      if (games != 0) out.footer = QStringLiteral("Team Average = ") + fixedText(value(totals, col::Pts) / games, 2);
      break;
    }
    case TeamFooter::Percent:
      // An empty cell is 0: "0.000".
      out.footer = QStringLiteral("Team Average = ") + fixedText(total, 3);
      break;
    case TeamFooter::Ratio: {
      // The result is a fraction, not a percentage: 5 made of 20 attempted gives "0.250".
      const double attempted = value(totals, s->attempted);
      if (attempted != 0)
        out.footer = QStringLiteral("Team Average = ") + fixedText(value(totals, s->made) / attempted, 3);
      break;
    }
  }
  return out;
}

// --- player graph ---------------------------------------------------------------

QString playerOptionCaption(const data::PlayerRecord& p) {
  // Each part is trimmed before the two-blank separators are added.
  return data::shownText(p.JerseyNum) + QStringLiteral("  ") + data::shownText(p.FirstName) + QStringLiteral("  ") +
         data::shownText(p.LastName);
}

QString pointLabelText(const QDate& date) {
  if (!date.isValid()) return QString();
  // Day and the last two digits of the year are zero-padded to two places; an invalid date gives
  // an empty label.
  return data::monthShortName(date.month()) + QStringLiteral("%1/%2")
                                                  .arg(date.day(), 2, 10, QLatin1Char('0'))
                                                  .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

double axisMaxOf(double best) {
  // 37 gives 40 and 40 stays 40; 0, or a negative best such as -5 (ceil gives -0), falls to the
  // floor of 10.
  const double top = std::ceil(best / 10) * 10;
  return std::max(top, 10.0);
}

QString averageFooter(long made, long attempted) {
  // No attempts returns before the division.
  if (attempted == 0) return QStringLiteral("Current Average = 000");
  // 1 of 3 gives 333.33, rounded to 333; a negative result pads its digits after the minus sign.
  const long long thousandths = std::llround(double(made) / double(attempted) * 1000);
  return QStringLiteral("Current Average = ") +
         (thousandths < 0 ? QStringLiteral("-") + QString::number(-thousandths).rightJustified(3, QLatin1Char('0'))
                          : QString::number(thousandths).rightJustified(3, QLatin1Char('0')));
}

PlayerSeries playerSeries(qint16 code, qint16 playerId, const QString& caption,
                          const std::vector<shell::GraphGame>& games, int gameCount,
                          const data::Table<data::GameStatsRecord>& stats, int statsCount) {
  const PlayerStat& s = playerStat(code);
  // Element 0 of both containers is never read (the loops start at 1); the clamps keep the counts
  // within the last index.
  statsCount = std::clamp(statsCount, 0, static_cast<int>(stats.size()) - 1);
  gameCount = std::clamp(gameCount, 0, static_cast<int>(games.size()) - 1);

  PlayerSeries out;
  out.title = QString::fromLatin1(s.title) + data::trimBlanks(caption);

  // The axis: the best figure in slots 1..25 of every record (a Single
  // rounded half to even), rounded up to a multiple of 10.
  int best = 0;
  for (int i = 1; i <= statsCount; ++i)
    for (int slot = 0; slot < data::PlayerRecord::MaxPlayers; ++slot)
      best = std::max<int>(best, data::roundToInt16(fieldValue(s, stats[i], slot)));
  out.axisMax = axisMaxOf(best);

  // The record each game shows: the last one of its GameId.
  QHash<qint16, int> recordOf;
  for (int i = 1; i <= statsCount; ++i) recordOf.insert(stats[i].GameId, i);

  std::optional<double> total;
  long made = 0;
  long attempted = 0;
  for (int j = 1; j <= gameCount; ++j) {
    out.labels << pointLabelText(games[j].GameDate);
    std::optional<double> value;
    const auto record = recordOf.constFind(games[j].GameId);
    // Player id 0 gives every game an empty point and leaves the footer's sums untouched.
    if (playerId != 0 && record != recordOf.constEnd()) {
      const data::GameStatsRecord& r = stats[*record];
      // The first slot holding the player's id is used; any later duplicate is ignored.
      const auto slot = std::find(r.PlayerId.begin(), r.PlayerId.end(), playerId);
      if (slot != r.PlayerId.end()) {
        const int k = static_cast<int>(slot - r.PlayerId.begin());
        value = fieldValue(s, r, k);
        // Percentages sum made and attempted shots over the games rather than averaging per-game
        // percentages; the total then stays unset.
        if (s.made) {
          made += (r.*s.made)[k];
          attempted += (r.*s.attempted)[k];
        } else {
          // The total starts unset, so a player found in no game gets a bare "Total = ".
          total = total.value_or(0) + *value;
        }
      }
    }
    out.values.push_back(value);
  }

  if (s.made)
    out.footer = averageFooter(made, attempted);
  else if (!total)
    out.footer = QStringLiteral("Total = ");
  else
    out.footer = QStringLiteral("Total = ") + data::plainNumber(*total, s.singleField ? 7 : 15);
  return out;
}

}  // namespace graphs
