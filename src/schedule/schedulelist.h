#pragma once
// The schedule list of the Schedule Manager without its window: the fixed-width
// line of every entry, the per-entry texts that the schedule printout and the
// HTML schedule page use, and the season record.
//
// For other subsystems (printouts, HTML page) this is the interface to use:
//   const schedule::ScheduleListing l = schedule::FillScheduleLines(recs, count);
//   l.ScheduleLines[i], l.RowTeams[i], l.RowLocations[i], l.RowResults[i]  (i = 1..count)
//   l.wins, l.losses, l.ties and schedule::PointsText(l.wins, l.ties)
// The open Schedule Manager keeps the same texts in its members of the same
// names and shows the record in its labels Lwin, Lloss, Ltie and lwinper.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "data/recordfile.h"
#include "data/records.h"

namespace schedule {

// Widths of the columns of a list line: date, time, teams, location, score,
// result. The score column begins with a blank, so that a location that fills
// its column does not run into the score, and holds two three-digit scores
// (" 102-100") and a blank before the result.
inline constexpr std::array<int, 6> kColumnWidths = {12, 10, 40, 19, 9, 10};
// The length of every list line.
inline constexpr int kLineLength = 12 + 10 + 40 + 19 + 9 + 10;

// Aligns each column's text left in its width (blank-padded, or cut to the
// width) and joins them with nothing between. An empty text when the number
// of texts differs from the number of widths. The columns come as separate
// texts, so whatever a user typed (a "|" included) stays in its column.
QString Format_Columns(const QStringList& columns, const std::vector<int>& widths);

// The texts of one entry, as the list and the printout show them.
struct EntryTexts {
  QString date;      // "dd-mmm-yy"
  QString time;      // GameTime, trimmed
  QString teams;     // "visitor at home", or "Practice"
  QString location;  // Location, trimmed
  QString score;     // "visitor's score-home score", "DEF -", or empty
  QString result;    // "WIN", "LOSS", "TIE" or empty
  // What the entry adds to the season record.
  int wins = 0;
  int losses = 0;
  int ties = 0;
};
EntryTexts EntryTextsOf(const data::ScheduleRecord& rec);

// The list line of an entry (kLineLength characters).
QString ScheduleLine(const EntryTexts& texts);

// Everything FillScheduleList computes, counted from 1 as the window's arrays:
// element 0 is unused; ScheduleLines has one more element than the schedule,
// which stays empty.
struct ScheduleListing {
  std::vector<QString> ScheduleLines;
  std::vector<QString> RowTeams;
  std::vector<QString> RowLocations;
  std::vector<QString> RowResults;  // score, two blanks, result word
  int wins = 0;
  int losses = 0;
  int ties = 0;
};
ScheduleListing FillScheduleLines(const data::Table<data::ScheduleRecord>& recs, int count);

// The points of a season record: 2 x wins + ties as decimal text, or an empty
// text while wins + ties is not above 0 (losses do not count).
QString PointsText(double wins, double ties);

}  // namespace schedule
