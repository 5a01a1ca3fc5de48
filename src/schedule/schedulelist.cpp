/*
 * Turns schedule records into the list's texts. EntryTextsOf derives one entry's date, time,
 * teams, location, score and result, and counts its win, loss or tie. ScheduleLine pads those
 * texts into fixed columns through Format_Columns. FillScheduleLines runs over entries 1..count,
 * sums the record and fills the vectors frmSchedule keeps. PointsText turns the summed wins and
 * ties into points.
 */
#include "schedule/schedulelist.h"

#include "data/datetext.h"
#include "data/textnum.h"
#include "data/fields.h"

namespace schedule {

QString Format_Columns(const QStringList& columns, const std::vector<int>& widths) {
  // Mismatched counts give an empty line, never a partial one.
  if (static_cast<size_t>(columns.size()) != widths.size()) return QString();
  QString line;
  for (size_t c = 0; c < widths.size(); ++c) {
    const int w = std::max(widths[c], 0);
    const QString& text = columns[static_cast<int>(c)];
    // Each column is cut or padded to exactly its width: "Lions" in width 8 becomes "Lions"
    // followed by three blanks. A negative width counts as 0 and drops the column.
    line += text.size() >= w ? text.left(w) : text + QString(w - text.size(), QLatin1Char(' '));
  }
  return line;
}

EntryTexts EntryTextsOf(const data::ScheduleRecord& r) {
  constexpr qint16 kNoScore = data::ScheduleRecord::NoScore;
  EntryTexts t;

  // The result of a played game; a practice and a result by default have none.
  if (r.OwnScore != kNoScore && r.GameKind != data::ScheduleRecord::Practice && r.DefaultWin != 1 &&
      r.DefaultLoss != 1) {
    // For example, 5-3 gives d = 2, a WIN, and 3-3 gives a TIE.
    const int d = r.OwnScore - r.OpponentScore;
    if (d >= 1) {
      t.result = QStringLiteral("WIN");
      ++t.wins;
    } else if (d == 0) {
      t.result = QStringLiteral("TIE");
      ++t.ties;
    } else {
      t.result = QStringLiteral("LOSS");
      ++t.losses;
    }
  }

  // The visitor is named first and scores first.
  const QString own = data::shownText(r.OwnTeam);
  const QString opponent = data::shownText(r.Opponent);
  // Example of an away game (HomeGame not 1): own team "Lions" scores 4 against "Bears" with 2.
  // The row reads "Lions at Bears" with score "4-2".
  const bool home = r.HomeGame == 1;
  const QString visitor = home ? opponent : own;
  const QString host = home ? own : opponent;
  const qint16 visitorScore = home ? r.OpponentScore : r.OwnScore;
  const qint16 hostScore = home ? r.OwnScore : r.OpponentScore;
  // Only OpponentScore is checked for NoScore here.
  t.score = r.OpponentScore == kNoScore
                ? QString()
                : QString::number(visitorScore) + QLatin1Char('-') + QString::number(hostScore);

  // A result by default counts for every kind of entry, practices included.
  if (r.DefaultWin == 1 || r.DefaultLoss == 1) {
    t.score = QStringLiteral("DEF -");
    if (r.DefaultWin == 1) {
      t.result = QStringLiteral("WIN");
      ++t.wins;
    }
    if (r.DefaultLoss == 1) {
      t.result = QStringLiteral("LOSS");
      ++t.losses;
    }
  }

  // A practice shows no score or result, but a default win or loss counted above stays in the
  // totals.
  if (r.GameKind == data::ScheduleRecord::Practice) {
    t.teams = QStringLiteral("Practice");
    t.score.clear();
    t.result.clear();
  } else {
    t.teams = visitor + QStringLiteral(" at ") + host;
  }
  t.date = data::listDateText(r.GameDate.date());
  t.time = data::shownText(r.GameTime);
  t.location = data::shownText(r.Location);
  return t;
}

QString ScheduleLine(const EntryTexts& t) {
  static const std::vector<int> widths(kColumnWidths.begin(), kColumnWidths.end());
  // The leading blank keeps the score apart from the location column.
  return Format_Columns({t.date, t.time, t.teams, t.location, QLatin1Char(' ') + t.score, t.result}, widths);
}

ScheduleListing FillScheduleLines(const data::Table<data::ScheduleRecord>& recs, int count) {
  count = std::clamp(count, 0, static_cast<int>(recs.size()) - 1);
  ScheduleListing l;
  // ScheduleLines gets count + 2 elements and the other vectors count + 1, all with element 0
  // unused.
  l.ScheduleLines.assign(count + 2, QString());
  l.RowTeams.assign(count + 1, QString());
  l.RowLocations.assign(count + 1, QString());
  l.RowResults.assign(count + 1, QString());
  for (int i = 1; i <= count; ++i) {
    const EntryTexts t = EntryTextsOf(recs[i]);
    l.wins += t.wins;
    l.losses += t.losses;
    l.ties += t.ties;
    l.RowTeams[i] = t.teams;
    l.RowLocations[i] = t.location;
    // For example, "4-2  WIN": the score and result joined by two blanks, the form the HTML page
    // shows.
    l.RowResults[i] = t.score + QStringLiteral("  ") + t.result;
    l.ScheduleLines[i] = ScheduleLine(t);
  }
  return l;
}

QString PointsText(double wins, double ties) {
  // The negated test also returns empty for NaN. For example, 0 wins and 0 ties give empty text,
  // while 3 wins and 1 tie give 7.
  if (!(wins + ties > 0)) return QString();
  return data::plainNumber(2 * wins + ties);
}

}  // namespace schedule
