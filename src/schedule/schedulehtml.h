#pragma once
// The HTML schedule page of the Schedule Manager and its e-mail. The page is
// written from what the window shows: its ScheduleLines, RowTeams,
// RowLocations, RowResults and the record labels Lwin, Lloss, Ltie, lwinper.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace schedule {

class frmSchedule;

// What the page shows, as the window shows it.
struct SchedulePage {
  QString teamName;  // TeamName: the title (trimmed here)
  QString team;      // caption of txtaway: the heading (trimmed here)
  QString wins, losses, ties, points;  // captions of Lwin, Lloss, Ltie, lwinper
  struct Entry {
    QDate date;
    QString time, teams, location, result;
  };
  std::vector<Entry> entries;  // in table order
  QDateTime now;               // for the credit line
};

// The page's lines (35 + 7 per entry), every inserted text escaped.
QStringList ScheduleHtmlLines(const SchedulePage& page);
// The file name the save dialog offers: the trimmed team name and
// "-Schedule", keeping only "-", blanks, digits and ASCII letters.
QString ScheduleHtmlFileName(const QString& teamName);
// The page of what `window` shows now.
SchedulePage SchedulePageOf(const frmSchedule& window);

// Writes the page into a file the user chooses (shell::SaveReportPage);
// ReportFile names it, or is empty when nothing was written.
void SaveScheduleHtml(frmSchedule& window);
// Opens the e-mail dialog for the schedule page named in ReportFile.
void ShowScheduleEmail();

}  // namespace schedule
