/*
 * Builds the HTML schedule page from what frmSchedule shows. SchedulePageOf takes a snapshot: the
 * team name, the record labels and, for each entry, the date and time from the shared
 * ScheduleRecs. It pairs these with the window's RowTeams, RowLocations and RowResults texts by
 * index. ScheduleHtmlLines turns that snapshot into escaped table lines. SaveScheduleHtml gives
 * shell::SaveReportPage a file name from ScheduleHtmlFileName and a builder that runs the other
 * two. The page matches the table only when those row texts were rebuilt after its last change.
 */
#include "schedule/schedulehtml.h"

#include <QLabel>

#include <algorithm>

#include "data/datetext.h"
#include "print/htmlpage.h"
#include "schedule/frmschedule.h"
#include "shell/neighbours.h"
#include "shell/reportfiles.h"
#include "shell/sharedstate.h"

namespace schedule {
namespace {

// An entry's cell: the escaped text, or "-" when it is empty.
QString cell(const QString& text) {
  // A cell that is blank after trimming shows "-", so no cell of the bordered table is left empty.
  const QString t = text.trimmed();
  return QStringLiteral("<td>") + (t.isEmpty() ? QStringLiteral("-") : print::htmlEscaped(t)) +
         QStringLiteral("</td>");
}

// Only the value is escaped and trimmed; the word is inserted as given.
QString recordCell(const QString& word, const QString& value) {
  return QStringLiteral("<td ALIGN=CENTER><font size=+1>") + word + print::htmlEscaped(value.trimmed()) +
         QStringLiteral("</font></td>");
}

}  // namespace

QStringList ScheduleHtmlLines(const SchedulePage& page) {
  const QString fullWidth = QStringLiteral("<center><table BORDER=0 COLS=1 WIDTH=\"100%\">");
  QStringList l = print::pageOpeningLines();
  // Reserves 35 lines plus 7 per entry: the row's opening tag, five cells and its closing tag.
  l.reserve(35 + 7 * static_cast<int>(page.entries.size()));
  l << QStringLiteral("<title>\"") + print::htmlEscaped(page.teamName.trimmed() + QStringLiteral("-Schedule")) +
           QStringLiteral("\"</title>")
    << QStringLiteral("</head>") << QStringLiteral("<body>") << fullWidth
    << QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Schedule for ") + print::htmlEscaped(page.team.trimmed()) +
           QStringLiteral("</font></b></td>")
    << QStringLiteral("</table></center>") << QStringLiteral("<br>") << fullWidth
    << print::htmlCreditLine(page.now) << QStringLiteral("</table></center>") << QStringLiteral("<br>")
    << QStringLiteral("<center><table BORDER=0  WIDTH=\"60%\" >") << QStringLiteral("<tr>")
    << recordCell(QStringLiteral("Wins "), page.wins) << recordCell(QStringLiteral("Losses "), page.losses)
    << recordCell(QStringLiteral("Ties "), page.ties) << recordCell(QStringLiteral("Points  "), page.points)
    << QStringLiteral("</tr>") << QStringLiteral("</table></center>") << QStringLiteral("<br>")
    << QStringLiteral("<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\" >")
    << QStringLiteral("<tr>");
  // Five headings, one for each of the five cells every entry row writes below.
  for (const char* heading : {"DATE", "TIME", "TEAMS", "LOCATION", "RESULT"})
    l << QStringLiteral("<td><b>") + QLatin1String(heading) + QStringLiteral("<b></td>");
  l << QStringLiteral("</tr>");
  for (const SchedulePage::Entry& e : page.entries) {
    l << QStringLiteral("<tr>") << cell(data::listDateText(e.date)) << cell(e.time) << cell(e.teams)
      << cell(e.location) << cell(e.result) << QStringLiteral("</tr>");
  }
  l << QStringLiteral("</table></center>") << QStringLiteral("</body>") << QStringLiteral("</htm>");
  return l;
}

QString ScheduleHtmlFileName(const QString& teamName) {
  // The name of the file "<team>-Schedule.htm" without its extension; a team
  // name holding "\" keeps what follows its last one.
  QString name = teamName.trimmed() + QStringLiteral("-Schedule");
  // With no backslash, lastIndexOf gives -1 and the whole name is kept. For example, "A\B" becomes
  // "B-Schedule".
  name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
  return print::pageNameText(name);
}

SchedulePage SchedulePageOf(const frmSchedule& w) {
  const shell::SharedState& s = shell::shared();
  SchedulePage page;
  page.teamName = s.TeamName;
  page.team = w.txtaway->text();
  page.wins = w.Lwin->text();
  page.losses = w.Lloss->text();
  page.ties = w.Ltie->text();
  page.points = w.lwinper->text();
  // Takes the smallest of ScheduleCount, the table's last index and each row vector's last index.
  // A shorter row vector therefore limits the page instead of being read past its end. For
  // example, ScheduleCount 10 with 8 RowTeams elements gives 7 entries.
  const int count = std::min<int>({s.ScheduleCount, static_cast<int>(s.ScheduleRecs.size()) - 1,
                                   static_cast<int>(w.RowTeams.size()) - 1,
                                   static_cast<int>(w.RowLocations.size()) - 1,
                                   static_cast<int>(w.RowResults.size()) - 1});
  page.entries.reserve(std::max(count, 0));
  for (int i = 1; i <= count; ++i) {
    const data::ScheduleRecord& r = s.ScheduleRecs[i];
    page.entries.push_back({r.GameDate.date(), data::shownText(r.GameTime), w.RowTeams[i], w.RowLocations[i],
                            w.RowResults[i]});
  }
  // The credit line carries the time the snapshot was taken.
  page.now = QDateTime::currentDateTime();
  return page;
}

void SaveScheduleHtml(frmSchedule& window) {
  // The lambda holds the window by reference. The page is therefore built from the window as it is
  // when SaveReportPage runs the lambda, not when the save starts.
  shell::SaveReportPage(&window, QStringLiteral("Save Schedule As"),
                        ScheduleHtmlFileName(shell::shared().TeamName),
                        [&window] { return ScheduleHtmlLines(SchedulePageOf(window)); });
}

// Takes no page data; the e-mail dialog is opened on its own.
void ShowScheduleEmail() { shell::showEmailForm(); }

}  // namespace schedule
