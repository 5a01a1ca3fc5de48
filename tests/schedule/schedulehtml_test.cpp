// The HTML schedule page: its lines, its file name, and writing it from the
// main menu with the Schedule Manager open.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "data/ini.h"
#include "print/htmlpage.h"
#include "schedule/schedulehtml.h"
#include "shell/sharedstate.h"
#include "support/desktoprecorder.h"
#include "support/scriptedprompts.h"
#include "schedulefixture.h"

using namespace schedule_testing;
using platform::Answer;
using shell::shared;
using testing_support::ScriptedPrompts;

namespace {

// A fixed time, so the credit line of an expected page can be built; the flow test puts this line
// in place of the real one before comparing.
const QDateTime kNow(QDate(2001, 3, 5), QTime(19, 4, 9));

// The lines of a page holding `rows` (seven lines each) and this record.
QStringList expectedPage(const QString& title, const QString& team, const QStringList& record,
                         const QStringList& rows) {
  // Apart from the rows, the expected page has 35 lines: the opening lines plus the 31 listed
  // here. That puts the credit line at index 12 and the Points cell at index 20. Each row adds
  // seven lines.
  QStringList l = print::pageOpeningLines();
  l << "<title>\"" + title + "\"</title>"
    << "</head>"
    << "<body>"
    << "<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"
    << "<td ALIGN=CENTER><b><font size=+1>Schedule for " + team + "</font></b></td>"
    << "</table></center>"
    << "<br>"
    << "<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"
    << print::htmlCreditLine(kNow) << "</table></center>"
    << "<br>"
    << "<center><table BORDER=0  WIDTH=\"60%\" >"
    << "<tr>"
    << "<td ALIGN=CENTER><font size=+1>Wins " + record[0] + "</font></td>"
    << "<td ALIGN=CENTER><font size=+1>Losses " + record[1] + "</font></td>"
    << "<td ALIGN=CENTER><font size=+1>Ties " + record[2] + "</font></td>"
    << "<td ALIGN=CENTER><font size=+1>Points  " + record[3] + "</font></td>"
    << "</tr>"
    << "</table></center>"
    << "<br>"
    << "<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\" >"
    << "<tr>"
    << "<td><b>DATE<b></td>"
    << "<td><b>TIME<b></td>"
    << "<td><b>TEAMS<b></td>"
    << "<td><b>LOCATION<b></td>"
    << "<td><b>RESULT<b></td>"
    << "</tr>" << rows << "</table></center>"
    << "</body>"
    << "</htm>";
  return l;
}

// Five cells give seven lines, `<tr>` and `</tr>` around one `<td>` line per cell.
QStringList row(const QStringList& cells) {
  QStringList l{"<tr>"};
  for (const QString& c : cells) l << "<td>" + c + "</td>";
  return l << "</tr>";
}

// The title uses the trimmed `teamName` and the heading the trimmed `team`. Dates appear as
// dd-MMM-yy, and an empty time, location or blank result is shown as "-". 35 + 7 × 2 = 49 lines.
TEST(ScheduleHtml, TwoEntriesGiveTheTemplateLineForLine) {
  schedule::SchedulePage page;
  page.teamName = "  Hawks  ";
  page.team = "Hawks ";
  page.wins = "1";
  page.losses = "0";
  page.ties = "0";
  page.points = "2";
  page.entries = {{QDate(2001, 3, 5), "7:00 PM", "Eagles at Hawks", "Central Gym", "102-100  WIN"},
                  {QDate(2001, 3, 7), "", "Practice", "", "  "}};
  page.now = kNow;
  const QStringList lines = schedule::ScheduleHtmlLines(page);
  EXPECT_EQ(lines.size(), 35 + 7 * 2);
  EXPECT_EQ(lines, expectedPage("Hawks-Schedule", "Hawks", {"1", "0", "0", "2"},
                                row({"05-Mar-01", "7:00 PM", "Eagles at Hawks", "Central Gym", "102-100  WIN"}) +
                                    row({"07-Mar-01", "-", "Practice", "-", "-"})));
}

// No points given: the Points cell keeps its two blanks with nothing after them. Every `<`, `>`,
// `&` and `"` in the team texts and the entries comes out as an entity, so no line holds a raw
// `<script`.
TEST(ScheduleHtml, EmptyPointsAndMarkupInTeamFilesAreEscaped) {
  schedule::SchedulePage page;
  page.teamName = "<script>alert(1)</script>";
  page.team = "A & \"B\"";
  page.wins = "0";
  page.losses = "1";
  page.ties = "0";
  page.entries = {{QDate(2026, 12, 4), "7:00 PM", "<b>Eagles</b> at Hawks", "Gym <1>", "40-52  LOSS"}};
  page.now = kNow;
  const QStringList lines = schedule::ScheduleHtmlLines(page);
  EXPECT_EQ(lines, expectedPage("&lt;script&gt;alert(1)&lt;/script&gt;-Schedule", "A &amp; &quot;B&quot;",
                                {"0", "1", "0", ""},
                                row({"04-Dec-26", "7:00 PM", "&lt;b&gt;Eagles&lt;/b&gt; at Hawks", "Gym &lt;1&gt;",
                                     "40-52  LOSS"})));
  EXPECT_EQ(lines[20], "<td ALIGN=CENTER><font size=+1>Points  </font></td>");
  for (const QString& l : lines) EXPECT_FALSE(l.contains("<script")) << l.toStdString();
}

// As the cases show, the name is trimmed, loses punctuation and markup characters, and keeps only
// what follows the last backslash, before "-Schedule" is added.
TEST(ScheduleHtml, SuggestedFileNames) {
  const struct {
    const char* team;
    const char* name;
  } cases[] = {
      {"Hawks", "Hawks-Schedule"},
      {"  St. Mary's Hawks ", "St Marys Hawks-Schedule"},
      {"<script>", "script-Schedule"},
      {"A\\B.C", "BC-Schedule"},
  };
  for (const auto& c : cases) EXPECT_EQ(schedule::ScheduleHtmlFileName(c.team), c.name) << c.team;
}

class ScheduleHtmlFlow : public ScheduleTest {};

TEST_F(ScheduleHtmlFlow, MainMenuWritesThePageOfTheListShown) {
  // The first entry is a home game lost 100 to 102, so the visitor's score comes first: "102-100
  // LOSS". The practice has empty time and location, which the page shows as "-".
  open({{1, QDate(2026, 12, 4), "Eagles", data::ScheduleRecord::Game, 1, 100, 102},
        {2, QDate(2026, 12, 20), "", data::ScheduleRecord::Practice, 1, data::ScheduleRecord::NoScore,
         data::ScheduleRecord::NoScore, "", ""}});
  // Records the viewing request that answering Yes makes, instead of opening a browser.
  testing_support::DesktopRecorder desktop;
  // Given without an extension; the page is written to this path plus ".htm", and the view
  // question names that file.
  const QString path = QFileInfo(teamPath).absolutePath() + "/Hawks schedule";
  {
    ScriptedPrompts prompts;
    prompts.file(path).answer(Answer::Yes, "Would you like to view " + path + ".htm?");
    main->mnusshtm->trigger();
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(prompts.fileDialogs[0].title, "Save Schedule As");
    EXPECT_EQ(prompts.fileDialogs[0].fileName, "Hawks-Schedule");
  }
  EXPECT_EQ(shared().ReportFile, path + ".htm");
  EXPECT_EQ(desktop.urls.size(), 1);
  const QByteArray bytes = testing_support::readFileBytes(path + ".htm");
  // The file is read as Latin-1 and split on CR LF, the line ending every line has.
  QStringList lines = QString::fromLatin1(bytes).split("\r\n");
  ASSERT_EQ(lines.takeLast(), "");  // the last line ends in CR LF too
  ASSERT_EQ(lines.size(), 35 + 14);
  // The credit line holds the time of writing.
  EXPECT_TRUE(lines[12].startsWith("<td ALIGN=CENTER><b>Created by <a href=")) << lines[12].toStdString();
  lines[12] = print::htmlCreditLine(kNow);
  // `record()` reads the window's record boxes, so the page must carry the totals the window
  // shows.
  EXPECT_EQ(lines, expectedPage("Hawks-Schedule", "Hawks", record(),
                                row({"04-Dec-26", "7:00 PM", "Eagles at Hawks", "Central Gym", "102-100  LOSS"}) +
                                    row({"20-Dec-26", "-", "Practice", "-", "-"})));
  // The folder of the saved page, with a trailing slash, is kept in the ini file.
  EXPECT_EQ(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), QFileInfo(path).absolutePath() + "/");
}

TEST_F(ScheduleHtmlFlow, EmailRequestSkipsTheViewQuestionAndCancelClearsIt) {
  // The file dialog is answered with an empty name, as Cancel gives. For an e-mail request no view
  // question is asked, and both the pending flag and the report file are left cleared.
  open({{1, QDate(2026, 12, 4)}});
  {
    ScriptedPrompts prompts;
    prompts.file("");
    main->mnuemailsch->trigger();
    EXPECT_TRUE(prompts.shown.empty());
  }
  EXPECT_EQ(shared().EmailPending, 0);
  EXPECT_TRUE(shared().ReportFile.isEmpty());
  // A later plain page asks its view question.
  const QString path = QFileInfo(teamPath).absolutePath() + "/plain.htm";
  ScriptedPrompts prompts;
  prompts.file(path).answer(Answer::No, "Would you like to view " + path + "?");
  main->mnusshtm->trigger();
  EXPECT_EQ(shared().ReportFile, path);
}

}  // namespace
