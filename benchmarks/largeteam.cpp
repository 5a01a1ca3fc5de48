/*
 * Builds a synthetic team from a seed and a size, then writes it out as a team folder. Every
 * generator step draws from one Random in a fixed order, so the same seed always gives the same
 * bytes, but moving, adding or removing a single draw changes everything generated after it.
 * generate() makes the players, the admin record, the schedule, and then the statistics and
 * lineups of each scheduled game, which read the finished roster and schedule. writeFolder()
 * writes each table to its file, and makeLargestTeam() joins the two steps. The tables keep a row
 * 0 that the loops skip and that the written record counts leave out.
 */
#include "largeteam.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <numeric>
#include <vector>

#include "data/datetext.h"

namespace largeteam {
namespace {

// splitmix64: a small generator whose sequence is the same on every platform
// and library (the standard distributions are not).
class Random {
 public:
  explicit Random(quint64 seed) : state_(seed) {}
  quint64 next() {
    // The state moves on by a fixed odd increment on each call, and the two multiply-and-xorshift
    // rounds mix it into the returned value; state_ is the only state, so a copy of a Random
    // replays the same sequence.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi].
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<quint64>(hi - lo + 1)); }
  // between(1, 100) has 100 outcomes, so chance(80) is true for exactly 80 of them.
  bool chance(int percent) { return between(1, 100) <= percent; }
  // The vector must not be empty: for size 0, between(0, -1) would take a remainder by zero.
  template <class T>
  const T& pick(const std::vector<T>& v) { return v[static_cast<size_t>(between(0, static_cast<int>(v.size()) - 1))]; }

 private:
  quint64 state_;
};

const std::vector<QString> kFirstNames = {
    "Maximiliano", "Bartholomew", "Christopher", "Jean-François", "Alessandro", "Konstantinos", "Oluwaseun",
    "Sebastián",   "Fitzgerald",  "Emmanuel",    "Cornelius",     "Theodore",   "Nathaniel",    "Zacharias"};
const std::vector<QString> kLastNames = {
    "Abernathy-Whitfield", "Brückner", "Castellanos", "Dmitrievsky", "Eastwood", "Featherstonehaugh", "Gutiérrez",
    "Hollingsworth",       "Ibáñez",   "Jankowski",   "Kowalczyk",   "Lindqvist", "Montgomery",        "Nakamura",
    "O'Sullivan",          "Papadopoulos", "Quintanilla", "Rasmussen", "Søndergaard", "Thibodeaux", "Underwood",
    "Vanderberg",          "Wójcik",   "Xenakis",     "Yamamoto",    "Zielinski"};
const std::vector<QString> kCities = {"Springfield", "Winston-Salem", "Saint-Hyacinthe", "Kalamazoo", "Coeur d'Alene"};
const std::vector<QString> kOpponents = {
    "Northern Valley Consolidated Wildcats", "St. Bartholomew's Academy Crusaders", "East Riverside Technical Rams",
    "Mount Pleasant Christian Eagles",       "Lakeshore Regional Storm",           "Westfield Heights Cougars",
    "Cedar Grove Preparatory Falcons",       "Harbor City Central Mariners",        "Pine Ridge Union Timberwolves",
    "Grand Prairie Lutheran Knights",        "Silver Creek Valley Vipers",          "Oak Hollow Unified Hornets"};
const std::vector<QString> kTimes = {"6:00 PM", "7:30 PM", "10:00 AM", "1:15 PM", "8:00 PM", "TBA"};
const char* const kCourtCodes[] = {"Ce", "PF", "SF", "PG", "SG"};
const char* const kCourtNames[] = {"Center", "Power Forward", "Small Forward", "Point Guard", "Shooting Guard"};

// `base` repeated and cut so that it fills exactly `width` characters.
QString fill(const QString& base, int width) {
  QString s;
  while (s.size() < width) s += base + QLatin1Char(' ');
  return s.left(width - 1) + QLatin1Char('.');
}

// N is the fixed width of the field, so every setFull leaves its field filled to the last
// character.
template <int N>
void setFull(data::FixedText<N>& field, const QString& base) {
  field.set(fill(base, N));
}

// Each character is a separate draw of 0 to 9, so the result may start with 0 and always has
// exactly `count` characters.
QString digits(Random& r, int count) {
  QString s;
  for (int i = 0; i < count; ++i) s += QChar('0' + r.between(0, 9));
  return s;
}

// "(217) 555-0199" is the 14 characters of a phone field.
QString phone(Random& r) {
  return QStringLiteral("(%1) %2-%3").arg(digits(r, 3), digits(r, 3), digits(r, 4));
}

// Names cycle by index, not by draw, so with 14 first names, player 14 has the same first name as
// player 0. The contact name uses index + 3 so that it differs from the player's own first name.
// Only the jersey, phones, address, zip, city, birth date and equipment use r.
data::PlayerRecord makePlayer(Random& r, int index, qint16 id) {
  data::PlayerRecord p;
  setFull(p.FirstName, kFirstNames[static_cast<size_t>(index) % kFirstNames.size()]);
  setFull(p.LastName, kLastNames[static_cast<size_t>(index) % kLastNames.size()]);
  // A draw of 7 becomes "07-A": two digits, always padded, then the suffix.
  p.JerseyNum.set(QString::number(r.between(0, 99)).rightJustified(2, QLatin1Char('0')) + QStringLiteral("-A"));
  setFull(p.ContactName, QStringLiteral("Parent of ") + kFirstNames[static_cast<size_t>(index + 3) % kFirstNames.size()]);
  p.Phone1.set(phone(r));
  setFull(p.Address, QString::number(r.between(100, 99999)) + QStringLiteral(" North Riverside Boulevard Apt"));
  setFull(p.Zip, digits(r, 5) + QStringLiteral("-") + digits(r, 4) + QStringLiteral(" Suite"));
  setFull(p.City, r.pick(kCities));
  // Capping the day at 28 makes the date valid in every month, February included.
  const QDate born(r.between(1995, 2012), r.between(1, 12), r.between(1, 28));
  p.BirthDate.set(data::birthDateText(born));
  p.Age.set(QStringLiteral("17"));
  setFull(p.AltContact, QStringLiteral("Grandparent or guardian, call after 6 PM weekdays"));
  p.Phone2.set(phone(r));
  // Each equipment flag is -1 in about 80 of 100 players and 0 otherwise, drawn in the listed
  // order.
  for (qint16* eq : {&p.EqJersey, &p.EqShorts, &p.EqBall, &p.EqSocks, &p.EqShoes})
    *eq = r.chance(80) ? -1 : 0;
  setFull(p.PlayerNotes,
          QStringLiteral("Allergic to peanuts; inhaler in the bag. Prefers the left wing; works on free throws "
                         "after practice. Needs a ride home on Thursdays."));
  setFull(p.Email, QStringLiteral("player") + QString::number(id) + QStringLiteral(".family@example-mail.org"));
  p.PlayerId = id;
  return p;
}

data::TeamAdminRecord makeAdmin(Random& r) {
  data::TeamAdminRecord a;
  a.MinutesPerGame = 32;
  setFull(a.League, QStringLiteral("Tri-County Interscholastic Athletic Conference"));
  setFull(a.TeamName, QStringLiteral("Largest Team Varsity Basketball Club"));
  setFull(a.HomeTown, QStringLiteral("Saint-Jean-sur-Richelieu"));
  setFull(a.HomeCourt, QStringLiteral("Memorial Fieldhouse, Main Gymnasium Court"));
  setFull(a.HeadCoach, QStringLiteral("Coach Margarethe Olivia Vandermeer-Ashworth"));
  a.HeadPhone.set(phone(r));
  setFull(a.Assist1, QStringLiteral("Assistant Coach Rodrigo Esteban Fuentes"));
  a.Assist1Phone.set(phone(r));
  setFull(a.Assist2, QStringLiteral("Assistant Coach Penelope Hargreaves"));
  a.Assist2Phone.set(phone(r));
  setFull(a.HeadEmail, QStringLiteral("head.coach@largest-team-basketball.example.org"));
  setFull(a.Assist1Email, QStringLiteral("assistant.one@largest-team-basketball.example.org"));
  setFull(a.Assist2Email, QStringLiteral("assistant.two@largest-team-basketball.example.org"));
  return a;
}

// Splits `total` into four quarters and an overtime box.
void periodScores(Random& r, qint16 total, data::Array<qint16, 30>& boxes) {
  int left = total;
  for (int q = 0; q < 4; ++q) {
    // The first three quarters each take a random share between a sixth and a third of the total,
    // capped by what is left, and the fourth takes the rest, so the four always add up to the
    // total. For a total of 60, draws of 15, 12 and 18 leave 15 for the fourth quarter. A total of
    // 0 gives all zeros.
    const int part = q == 3 ? left : std::min(left, r.between(total / 6, total / 3));
    boxes[static_cast<size_t>(q)] = static_cast<qint16>(part);
    left -= part;
  }
  boxes[4] = 0;                           // overtime
  // Only boxes 0 to 5 are set here.
  boxes[5] = total;                       // the total box
}

data::GameStatsRecord makeStats(Random& r, const data::ScheduleRecord& game, const data::Table<data::PlayerRecord>& players) {
  data::GameStatsRecord s;
  s.GameId = game.GameId;
  // Entry k of the stats record is roster row k + 1, because row 0 is not a player.
  const int n = static_cast<int>(players.size()) - 1;
  for (int k = 0; k < n; ++k) {
    const size_t i = static_cast<size_t>(k);
    s.PlayerId[i] = players[static_cast<size_t>(k + 1)].PlayerId;
    s.Minutes[i] = static_cast<float>(r.between(0, 320)) / 10.0f;
    const int fga = r.between(0, 22), fg = r.between(0, fga);
    // The bounds keep the counts consistent: made never exceeds attempted, three-point attempts
    // never exceed field-goal attempts (and are at most 9), and threes made never exceed field
    // goals made, so each three is also counted among the field goals.
    const int ta = r.between(0, std::min(fga, 9)), tm = r.between(0, std::min(ta, fg));
    const int fta = r.between(0, 12), ft = r.between(0, fta);
    s.FieldGoals[i] = static_cast<qint16>(fg);
    s.FieldGoalsAttempted[i] = static_cast<qint16>(fga);
    s.ThreesMade[i] = static_cast<qint16>(tm);
    s.ThreesAttempted[i] = static_cast<qint16>(ta);
    s.FreeThrows[i] = static_cast<qint16>(ft);
    s.FreeThrowsAttempted[i] = static_cast<qint16>(fta);
    s.Assists[i] = static_cast<qint16>(r.between(0, 12));
    s.OffRebounds[i] = static_cast<qint16>(r.between(0, 8));
    s.DefRebounds[i] = static_cast<qint16>(r.between(0, 14));
    s.BlockedShots[i] = static_cast<qint16>(r.between(0, 6));
    s.Steals[i] = static_cast<qint16>(r.between(0, 7));
    // A three counts 2 through fg and 1 more through tm. With fg = 5, tm = 2 and ft = 3, points
    // are 10 + 2 + 3 = 15.
    s.Points[i] = static_cast<qint16>(2 * fg + tm + ft);
    s.Turnovers[i] = static_cast<qint16>(r.between(0, 9));
    s.Played[i] = 1;
    s.PlusMinus[i] = static_cast<float>(r.between(-25, 25));
    s.FGPercent[i] = fga ? 100.0f * static_cast<float>(fg) / static_cast<float>(fga) : 0.0f;
    // Adding half the attempts rounds to the nearest percent: 1 of 3 gives 101 / 3 = 33, and 2 of
    // 3 gives 201 / 3 = 67. No attempts gives 0. The field-goal percentage above stays unrounded
    // as a float.
    s.ThreePercent[i] = static_cast<qint16>(ta ? (100 * tm + ta / 2) / ta : 0);
    s.FTPercent[i] = static_cast<qint16>(fta ? (100 * ft + fta / 2) / fta : 0);
  }
  setFull(s.GameNotes,
          QStringLiteral("Pressed full court in the second half; zone held them to few threes. Foul trouble for "
                         "the starting centre early. Review the inbound plays on Monday."));
  // Games not yet played have NoScore, and their period boxes are split from 0, so they hold
  // zeros.
  periodScores(r, game.OwnScore == data::ScheduleRecord::NoScore ? 0 : game.OwnScore, s.OwnPeriodScores);
  periodScores(r, game.OpponentScore == data::ScheduleRecord::NoScore ? 0 : game.OpponentScore,
               s.OpponentPeriodScores);
  return s;
}

data::Table<data::LineupRecord> makeLineup(Random& r, qint16 gameId, const data::Table<data::PlayerRecord>& players) {
  // In the shuffled order of roster rows 1 to n, the first five rows take the five court codes,
  // the next two get an empty code (out), and every other row stays "Be"; code[0] belongs to row 0
  // and is empty.
  const int n = static_cast<int>(players.size()) - 1;
  std::vector<int> rows(static_cast<size_t>(n));
  std::iota(rows.begin(), rows.end(), 1);
  // Five starters and two players out.
  for (int i = n - 1; i > 0; --i) std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(r.between(0, i))]);
  std::vector<QString> code(static_cast<size_t>(n + 1), QStringLiteral("Be"));
  code[0].clear();
  for (int c = 0; c < 5 && c < n; ++c) code[static_cast<size_t>(rows[static_cast<size_t>(c)])] = kCourtCodes[c];
  for (int c = 5; c < 7 && c < n; ++c) code[static_cast<size_t>(rows[static_cast<size_t>(c)])].clear();

  // The table holds its row 0 and then one record for each of the six periods.
  data::Table<data::LineupRecord> table(1);
  for (int period = 1; period <= 6; ++period) {
    data::LineupRecord rec;
    rec.GameId = gameId;
    rec.Period = static_cast<qint16>(period);
    rec.ListText[0].set(QString());
    rec.OrderText[0].set(QString());
    // Period 1 stores each player's code; later periods store "0" for players who are out (and for
    // row 0) and "1" for everyone else, starters included.
    rec.PosCode[0].set(period == 1 ? QString() : QStringLiteral("0"));
    for (int j = 1; j <= n; ++j) {
      const data::PlayerRecord& p = players[static_cast<size_t>(j)];
      const size_t row = static_cast<size_t>(j);
      rec.ListText[row].set(p.JerseyNum.text() + QLatin1Char(' ') + p.FirstName.text() + QLatin1Char(' ') +
                            p.LastName.text());
      rec.OrderText[row].set(QString::number(j));
      rec.PlayerId[row] = p.PlayerId;
      if (period == 1)
        rec.PosCode[row].set(code[row]);
      else
        rec.PosCode[row].set(code[row].isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
    }
    // Each court box shows the list text of the player holding that code, or the position's name
    // when no player holds it, as happens when the roster has fewer than five players.
    for (int c = 0; c < 5; ++c) {
      QString caption = QLatin1String(kCourtNames[c]);
      for (int j = 1; j <= n; ++j)
        if (code[static_cast<size_t>(j)] == QLatin1String(kCourtCodes[c])) caption = rec.ListText[static_cast<size_t>(j)].text();
      rec.CourtText[static_cast<size_t>(c)].set(caption);
    }
    rec.CourtText[5].set(QStringLiteral("Goalie"));
    table.push_back(rec);
  }
  return table;
}

}  // namespace

Team generate(quint64 seed, const Size& size) {
  Random r(seed);
  Team t;

  // Players: ids with gaps, as removed players leave them; sorted by last name.
  qint16 id = 0;
  for (int i = 0; i < size.players; ++i) {
    // Steps of 1 or 2 leave gaps in the ids; the ids still rise, so they stay distinct.
    id = static_cast<qint16>(id + r.between(1, 2));
    t.players.push_back(makePlayer(r, i, id));
  }
  // The sort starts after row 0 and compares names in upper case; being stable, it keeps players
  // with the same last name in the order they were made.
  std::stable_sort(t.players.begin() + 1, t.players.end(), [](const data::PlayerRecord& a, const data::PlayerRecord& b) {
    return a.LastName.text().toUpper() < b.LastName.text().toUpper();
  });
  // Set 3 above the highest id used, so the counter's next id cannot match an existing player.
  t.counter.LastId = static_cast<qint16>(id + 3);
  t.admin = makeAdmin(r);

  // Schedule: the entries of three seasons, every fifth day or so, each with a
  // game id given in the order the coach typed them (not the date order).
  const int entries = size.games + size.practices;
  std::vector<int> practiceAt;
  // Practices are spread evenly by position: with 10 entries and 2 practices they are entries 1
  // and 6.
  for (int k = 0; k < size.practices; ++k) practiceAt.push_back(entries > 0 ? (k * entries) / std::max(1, size.practices) + 1 : 0);
  std::vector<qint16> ids(static_cast<size_t>(entries));
  std::iota(ids.begin(), ids.end(), qint16(1));
  // A Fisher-Yates shuffle of the ids 1 to entries, so the game ids do not follow the date order.
  for (int i = entries - 1; i > 0; --i) std::swap(ids[static_cast<size_t>(i)], ids[static_cast<size_t>(r.between(0, i))]);
  QDate day(2023, 11, 1);
  const QString own = t.admin.TeamName.text();
  int gamesMade = 0;
  for (int e = 0; e < entries; ++e) {
    day = day.addDays(r.between(2, 5));
    data::ScheduleRecord s;
    s.GameId = ids[static_cast<size_t>(e)];
    const bool practice = std::find(practiceAt.begin(), practiceAt.end(), e) != practiceAt.end();
    const bool home = r.chance(50);
    s.HomeGame = home ? 1 : 0;
    // The team name is cut to its first 40 characters.
    s.OwnTeam.set(own.left(40));
    s.Opponent.set(practice ? QStringLiteral("Practice") : r.pick(kOpponents));
    s.GameDate.setDate(day);
    s.GameTime.set(r.pick(kTimes));
    setFull(s.Location, home ? QStringLiteral("Memorial Fieldhouse Main Court") : s.Opponent.text() + QStringLiteral(" Gym"));
    s.ScheduleNotes.set(QString(200, QLatin1Char(' ')));
    s.OwnScore = s.OpponentScore = data::ScheduleRecord::NoScore;
    if (practice) {
      s.GameKind = data::ScheduleRecord::Practice;
    } else {
      ++gamesMade;
      // Of the draws 0 to 9, seven give a regular game, two give a playoff game and one gives a
      // tournament game.
      const int kind = r.between(0, 9);
      s.GameKind = kind < 7 ? data::ScheduleRecord::Game
                            : kind < 9 ? data::ScheduleRecord::PlayoffGame : data::ScheduleRecord::TournamentGame;
      // The last few games are still to be played; a few were decided by default.
      if (gamesMade <= size.games - 4) {
        s.OwnScore = static_cast<qint16>(r.between(38, 96));
        s.OpponentScore = static_cast<qint16>(r.between(38, 96));
        if (r.chance(2)) s.DefaultWin = 1;
        else if (r.chance(2)) s.DefaultLoss = 1;
      }
    }
    t.schedule.push_back(s);
  }

  // Statistics and lineups for every game, statistics in the order they were
  // first saved (by game id).
  std::vector<const data::ScheduleRecord*> games;
  // Starts at 1 to skip row 0. The pointers stay valid because the schedule is not changed after
  // this point.
  for (size_t i = 1; i < t.schedule.size(); ++i)
    if (t.schedule[i].GameKind != data::ScheduleRecord::Practice) games.push_back(&t.schedule[i]);
  std::sort(games.begin(), games.end(), [](auto* a, auto* b) { return a->GameId < b->GameId; });
  // Games without scores get statistics and a lineup too.
  for (const data::ScheduleRecord* g : games) {
    t.stats.push_back(makeStats(r, *g, t.players));
    t.lineups[g->GameId] = makeLineup(r, g->GameId, t.players);
  }

  for (int f = 0; f < size.fields; ++f) {
    data::PlayingFieldRecord rec;
    setFull(rec.PlayingField, r.pick(kOpponents) + QStringLiteral(" Gymnasium Court ") + QString::number(f + 1));
    t.fields.push_back(rec);
  }
  return t;
}

namespace {

template <class R>
bool writeWhole(const QString& path, const data::Table<R>& table) {
  // The old file is removed and an empty one is created first, so writeTable starts from an empty
  // file. The function returns false when the file cannot be created.
  QFile::remove(path);
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.close();
  // The record count leaves out row 0.
  return data::writeTable(path, table, static_cast<int>(table.size()) - 1);
}

}  // namespace

bool writeFolder(const QString& teamPath, const Team& team) {
  if (!QDir().mkpath(teamPath)) return false;
  // Each later write comes before `&& ok` in its expression, so every file is still attempted
  // after one fails, and ok is true only if all of them succeed.
  bool ok = writeWhole(teamPath + data::PlayerRecord::FileName, team.players);
  ok = writeWhole(teamPath + data::ScheduleRecord::FileName, team.schedule) && ok;
  ok = writeWhole(teamPath + data::GameStatsRecord::FileName, team.stats) && ok;
  ok = writeWhole(teamPath + data::PlayingFieldRecord::FileName, team.fields) && ok;
  // The single admin record and the single counter record are each written as a one-record table
  // after its row 0.
  data::Table<data::TeamAdminRecord> admin(1);
  admin.push_back(team.admin);
  ok = writeWhole(teamPath + data::TeamAdminRecord::FileName, admin) && ok;
  data::Table<data::PlayerCounterRecord> counter(1);
  counter.push_back(team.counter);
  ok = writeWhole(teamPath + data::PlayerCounterRecord::FileName, counter) && ok;
  // Each game's lineup goes to its own file, named from the game id.
  for (const auto& [gameId, records] : team.lineups)
    ok = writeWhole(data::lineupFileName(teamPath, gameId), records) && ok;
  return ok;
}

// Uses generate's default size. Returns the team folder path, ending in "/", or an empty string
// when any file failed to write.
QString makeLargestTeam(const QString& dataRoot, const QString& name, quint64 seed) {
  const QString path = dataRoot + QLatin1Char('/') + name + QLatin1Char('/');
  return writeFolder(path, generate(seed)) ? path : QString();
}

}  // namespace largeteam
