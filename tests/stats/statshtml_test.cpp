// The HTML statistics page: its lines for a game and for filtered totals, its
// name, Win%, blank cells and escaping; and writing it from the main menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <map>

#include "print/htmlpage.h"
#include "shell/email2.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"
#include "stats/statsfixture.h"
#include "stats/statshtml.h"
#include "support/desktoprecorder.h"

using namespace stats_testing;
using platform::Answer;
using shell::shared;
namespace col = shell::statscol;

namespace {

// A fixed moment handed to the page and also to print::htmlCreditLine, so the credit line the
// expected page holds is the one the page writes.
const QDateTime kNow(QDate(2001, 3, 5), QTime(19, 4, 9));

// A Stats Manager as the page reads it.
class ShownStats : public shell::StatsView {
 public:
  // The game's item text. Without its slashes, and followed by the date and time without their
  // dots, commas and colons, it makes the page's title and name.
  QString game = "Bears at Lions   3/5/2001";
  QString date = "Mar. 05, 2001", time = "7:00 PM", home = "Lions", away = "Bears", filter;
  // Slot 0 is unused, and slots 1 to 5 are periods 1 to 4 and OT. An empty box is shown as "-".
  // "x" is shown as it stands but counts as 0 in the Points sum, so the Bears total 8.
  QStringList homeBoxes{"", "10", "12", "", "", ""}, awayBoxes{"", "8", "x", "", "", ""};
  // Slot 0 is unused, the middle slots are the player rows and the last slot is the TOTALS row.
  std::vector<QString> labels{"", "4  Ann  Lee", "7  Bo  Kay", "TOTALS"};
  // Keyed by (row, column). Any pair that is absent reads as empty text.
  std::map<std::pair<int, int>, QString> cells;
  // The record that only a filtered-totals page shows.
  qint16 w = 0, l = 0, t = 0;

  QWidget* statsWindow() override { return nullptr; }
  // Leaves out slot 0 and the TOTALS row, so the three labels here give two players.
  int playerRows() const override { return static_cast<int>(labels.size()) - 2; }
  QString playerLabel(int row) const override { return labels.at(row); }
  qint16 rowPlayerId(int) const override { return 0; }
  QString cellText(int row, int column) const override {
    const auto it = cells.find({row, column});
    return it == cells.end() ? QString() : it->second;
  }
  bool playedTicked(int) const override { return false; }
  QString homePeriodText(int box) const override { return homeBoxes.value(box); }
  QString awayPeriodText(int box) const override { return awayBoxes.value(box); }
  QString dateText() const override { return date; }
  QString timeText() const override { return time; }
  QString homeTeamText() const override { return home; }
  QString awayTeamText() const override { return away; }
  QString notesText() const override { return {}; }
  QString filterDescriptionText() const override { return filter; }
  bool filterDescriptionShown() const override { return !filter.isEmpty(); }
  qint16 wins() const override { return w; }
  qint16 losses() const override { return l; }
  qint16 ties() const override { return t; }
  // Two items with item 1 picked, so the page is a game's page rather than the filter's.
  int gameItemCount() const override { return 2; }
  QString gameItemText(int) const override { return game; }
  int selectedGameItem() const override { return 1; }
  void selectGameItem(int) override {}
  bool gamePicked() const override { return true; }
  void setFilterFields(const QString&, const QString&, const QString&, const QString&) override {}
  QString filterFromText() const override { return {}; }
  QString filterToText() const override { return {}; }
  QString filterOpponentText() const override { return {}; }
  QString filterKindText() const override { return {}; }
  void raiseFilteredTotals() override {}
  void showFilterDescription(const QString&) override {}
  void raiseHtmlPage() override {}
  void raiseEmailPage() override {}
};

// The row of column headings. The expected page has it both above and below the player rows. The
// blank headings " " and "" sit over the page's two empty columns.
QStringList headingRow() {
  QStringList l{"<tr>"};
  for (const char* h : {"Player", "Pts", "Min", "FG", "FGa", "FG%", "3m", "3a", "3%", "FT", "FTa", "FT%", "A", "ORB",
                        "TO", " ", "DRB", "BS", "ST", ""})
    l << QString("<td ALIGN=CENTER><b>%1<b></td>").arg(h);
  return l << "</tr>";
}

// The closing block of definitions, in the page's exact wording.
QStringList definitions() {
  return {"<p><b><font size=+1>Definitions:</font></b>",
          "<p><b><font size=-1>(Pts) Points </font></b>",
          "<br><font size=-1> (# Field Goals *2) + (# 3 Pointers *3) + (# Free Throws *1) </font>",
          "<br><font size=-1> Points are automatically calculated by Brellix </font>",
          "<p><b><font size=-1>( Min) Minutes Played </font></b>",
          "<p><b><font size=-1>( FG) Field Goals made </font></b>",
          "<p><b><font size=-1>(FGa) Field Goals Attempted </font></b>",
          "<p><b><font size=-1>(FG%) Field Goal Percent successful </font></b>",
          "<br><font size=-1> FG% is automatically calculated by Brellix </font>",
          "<p><b><font size=-1>( 3M) 3 Point Shots made </font></b>",
          "<p><b><font size=-1>( 3a) 3 Point Shots attempted </font></b>",
          "<p><b><font size=-1>( 3%) 3 Point Shot Percent successful  </font></b>",
          "<br><font size=-1> 3% is automatically calculated by Brellix </font>",
          "<p><b><font size=-1>( FT) Free Throws made </font></b>",
          "<p><b><font size=-1>( FTa) Free Throws attempted </font></b>",
          "<p><b><font size=-1>( FT%) Free Throws Percent successful </font></b>",
          "<br><font size=-1> FT% is automatically calculated by Brellix </font>",
          "<p><b><font size=-1>( A)   Assists </font></b>",
          "<p><b><font size=-1>( ORB) Offensive Rebounds </font></b>",
          "<p><b><font size=-1>( TO) Turnovers </font></b>",
          "<p><b><font size=-1>( DRB) Defensive Rebounds </font></b>",
          "<p><b><font size=-1>( BS) Blocked Shots </font></b>",
          "<p><b><font size=-1>( ST) Steals </font></b>"};
}

// A player row from its label and its 17 shown cells in page order.
QStringList playerRow(const QString& label, const QStringList& c) {
  // The label cell comes first and is the only cell that is not centred.
  QStringList l{"<tr>", "<td>" + label + "</td>"};
  for (int i = 0; i < 17; ++i) {
    l << "<td ALIGN=CENTER>" + c[i] + "</td>";
    // Index 13 is TO. After it the page writes an empty cell under the " " heading, before DRB.
    if (i == 13) l << "<td ALIGN=CENTER></td>";
  }
  // A cell holding one space sits under the last, empty heading.
  return l << "<td ALIGN=CENTER> </td>" << "</tr>";
}

TEST(StatsHtml, ATwoPlayerGameGivesTheTemplateLineForLine) {
  ShownStats v;
  // Row 1 shows that Min " 12.5 " is trimmed to "12.5" and that an entered "0" stays "0". Row 2
  // has no cells, so its Pts shows "." and every other cell shows "-". Row 3 is TOTALS, which
  // shows only what is entered on it.
  v.cells = {{{1, col::Pts}, "7"}, {{1, col::Min}, " 12.5 "}, {{1, col::FG}, "2"}, {{1, col::FGA}, "4"},
             {{1, col::FGPct}, "50"}, {{1, col::ThreeM}, "1"}, {{1, col::FT}, "0"}, {{1, col::ST}, "3"},
             {{3, col::Pts}, "7"}, {{3, col::FG}, "2"}};
  // The team heading comes from the second argument, trimmed. When no filter is shown the record
  // table is an empty "<tr></tr>" pair.
  QStringList expected = print::pageOpeningLines();
  expected << "<center><b><font size=+2>Lions</font></b></center>"
           << "<title>\"Bears at Lions   352001  Mar 05 2001 700 PM\"</title>"
           << "</head>" << "<body>" << "<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"
           << "<td ALIGN=CENTER><b><font size=+1>Player stats for Bears at Lions   3/5/2001  Mar. 05, 2001, 7:00 "
              "PM</font></b></td>"
           << "</tr>" << "</table></center>" << "<br>" << "<center><table BORDER=0 COLS=1 WIDTH=\"100%\">"
           << print::htmlCreditLine(kNow) << "</table></center>" << "<br>"
           << "<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"70%\" >" << "<tr>"
           << "<td ALIGN=CENTER></td>" << "<td ALIGN=CENTER><b>1<b></td>" << "<td ALIGN=CENTER><b>2<b></td>"
           << "<td ALIGN=CENTER><b>3<b></td>" << "<td ALIGN=CENTER><b>4<b></td>" << "<td ALIGN=CENTER><b>OT<b></td>"
           << "<td ALIGN=CENTER><b>Points<b></td>" << "</tr>" << "<tr>" << "<td><b>Lions<b></td>"
           << "<td ALIGN=CENTER>10</td>" << "<td ALIGN=CENTER>12</td>" << "<td ALIGN=CENTER>-</td>"
           << "<td ALIGN=CENTER>-</td>" << "<td ALIGN=CENTER>-</td>" << "<td ALIGN=CENTER>22</td>" << "</tr>"
           << "<tr>" << "<td><b>Bears<b></td>" << "<td ALIGN=CENTER>8</td>" << "<td ALIGN=CENTER>x</td>"
           << "<td ALIGN=CENTER>-</td>" << "<td ALIGN=CENTER>-</td>" << "<td ALIGN=CENTER>-</td>"
           << "<td ALIGN=CENTER>8</td>" << "</table></center>" << "<br>"
           << "<center><table BORDER=1  WIDTH=\"60%\" >" << "<tr>" << "</tr>" << "</table></center>" << "<br>"
           << "<center><table BORDER =1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\">" << headingRow()
           << playerRow("4  Ann  Lee", {"7", "12.5", "2", "4", "50", "1", "-", "-", "0", "-", "-", "-", "-", "-", "-",
                                        "-", "3"})
           << playerRow("7  Bo  Kay", {".", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                       "-"})
           << playerRow("TOTALS", {"7", "-", "2", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-",
                                   "-"})
           << headingRow() << "</table></center>" << definitions() << "</body>" << "</htm>";
  // " Lions " is trimmed for the heading. The periods table puts the home team first.
  EXPECT_EQ(stats::StatsHtmlLines(v, " Lions ", kNow), expected);
  // The name is the title's text without its quotes.
  EXPECT_EQ(stats::StatsPageName(v), "Bears at Lions   352001  Mar 05 2001 700 PM");
}

TEST(StatsHtml, FilteredTotalsShowTheRecordAndOtherTeams) {
  ShownStats v;
  // "Game Filter " with a shown filter description turns the page into the filtered-totals page.
  v.game = "Game Filter ";
  v.filter = " 3 Games from Dec. 01, 2026 ";
  v.w = 2;
  v.l = 1;
  const QStringList lines = stats::StatsHtmlLines(v, "Lions", kNow);
  // The title and caption take the trimmed description. The title also drops its dots and commas.
  EXPECT_EQ(lines[5], "<title>\"3 Games from Dec 01 2026\"</title>");
  EXPECT_EQ(lines[9], "<td ALIGN=CENTER><b><font size=+1>Player stats for 3 Games from Dec. 01, 2026</font></b></td>");
  // The record takes the eight lines from index 16. For 2 wins and 1 loss this gives Win% "667",
  // after two spaces.
  const QStringList record = lines.mid(16, 8);
  EXPECT_EQ(record, (QStringList{"<br>", "<center><table BORDER=0  WIDTH=\"60%\" >", "<tr>",
                                 "<td ALIGN=CENTER><font size=+1>Wins 2</font></td>",
                                 "<td ALIGN=CENTER><font size=+1>Losses 1</font></td>",
                                 "<td ALIGN=CENTER><font size=+1>Ties 0</font></td>",
                                 "<td ALIGN=CENTER><font size=+1>Win%  667</font></td>", "</table></center>"}));
  // On the filtered page the away row of the periods table is headed "Other Teams" rather than the
  // away team.
  EXPECT_EQ(lines[45], "<td><b>Other Teams<b></td>");
  EXPECT_EQ(stats::StatsPageName(v), "3 Games from Dec 01 2026");
}

// Win% is wins over all games times 1000, rounded: 2 of 3 is 666.7 and shows as 667, and 1 of 16
// is 62.5 and shows as 63. Zero shows as "00", and with no games at all the text is empty.
TEST(StatsHtml, WinPercentOfTheExamples) {
  const struct {
    int w, l, t;
    const char* text;
  } cases[] = {{2, 1, 0, "667"}, {1, 2, 0, "333"}, {1, 15, 0, "63"}, {0, 3, 1, "00"}, {4, 0, 0, "1000"},
               {0, 0, 0, ""}};
  for (const auto& c : cases) EXPECT_EQ(stats::WinPercentText(c.w, c.l, c.t), c.text) << c.w << c.l << c.t;
}

// The home team, a player label, the game text and the team argument are each escaped wherever the
// page writes them.
TEST(StatsHtml, TextFromTeamFilesIsEscaped) {
  ShownStats v;
  v.home = "<script>x</script>";
  v.labels[1] = "4  A&B  \"Lee\"";
  v.game = "<i>Bears</i> at Lions";
  const QStringList lines = stats::StatsHtmlLines(v, "<script>alert(1)</script>", kNow);
  // Index 4 is the team heading, 9 is the caption and 28 is the home row of the periods table.
  EXPECT_EQ(lines[4], "<center><b><font size=+2>&lt;script&gt;alert(1)&lt;/script&gt;</font></b></center>");
  EXPECT_TRUE(lines[9].startsWith("<td ALIGN=CENTER><b><font size=+1>Player stats for &lt;i&gt;Bears&lt;/i&gt; at"));
  EXPECT_EQ(lines[28], "<td><b>&lt;script&gt;x&lt;/script&gt;<b></td>");
  EXPECT_TRUE(lines.contains("<td>4  A&amp;B  &quot;Lee&quot;</td>"));
  // No raw tag from any of these texts survives on any line.
  for (const QString& l : lines) EXPECT_FALSE(l.contains("<script") || l.contains("<i>")) << l.toStdString();
}

// --- the window ---

class StatsHtmlFlow : public StatsManagerTest {};

// With no game picked, the menu shows "No Stats Selected", opens no file dialog and leaves the
// report file as it was.
TEST_F(StatsHtmlFlow, NoGamePickedIsRefusedWithoutADialog) {
  ASSERT_TRUE(openSmallTeam());
  shared().ReportFile = "/old.htm";
  prompts.answer(Answer::Ok, "No Stats Selected");
  main->mnusshtm->trigger();
  EXPECT_TRUE(prompts.fileDialogs.empty());
  EXPECT_EQ(shared().ReportFile, "/old.htm");
}

TEST_F(StatsHtmlFlow, MainMenuWritesThePageOfTheGameShown) {
  ASSERT_TRUE(openSmallTeam());
  // Picks the first game. Typing "2" into T2[1] puts 2 in row 1's FG cell, so it shows up on the
  // page.
  pick(1);
  type(w->T2[1], "2");
  const QString chosen = root() + "/a.html";
  // The file dialog returns `chosen`, and the question about viewing the page is answered No.
  prompts.file(chosen).answer(Answer::No, "Would you like to view " + chosen + "?");
  main->mnusshtm->trigger();
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].title, "Save Stats As");
  // The suggested name is "PL-" followed by the page name.
  EXPECT_EQ(prompts.fileDialogs[0].fileName, "PL-Hawks at Eagles   1242026  Dec 04 2026 730 PM");
  EXPECT_EQ(shared().ReportFile, chosen);
  const QByteArray bytes = testing_support::readFileBytes(chosen);
  // The file is read as Latin-1 and split on CRLF. The final line ends with CRLF, so the split
  // leaves an empty last entry.
  const QStringList lines = QString::fromLatin1(bytes).split("\r\n");
  EXPECT_EQ(lines.last(), "");
  EXPECT_EQ(lines[4], "<center><b><font size=+2>Eagles</font></b></center>");
  EXPECT_TRUE(lines.contains("<td ALIGN=CENTER>2</td>"));
  // The parts of the page add up to its line count. There are 22 lines for each player row, and 4
  // × 22 covers three players plus TOTALS.
  EXPECT_EQ(lines.size() - 1, 16 + 36 + 22 + 4 * 22 + 22 + 1 + 23 + 2);  // three players and TOTALS
}

// Between a pick of "Game Filter" and the filter's Apply the grid still
// shows the game: the page is that game's, named by it. Over the totals the
// filter hands over, it is the filter's page.
TEST_F(StatsHtmlFlow, BetweenAGameFilterPickAndApplyThePageIsThatOfTheGameShown) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  // Picking item 0 selects "Game Filter", but the grid still holds the game picked before.
  pick(0);
  ASSERT_EQ(w->cboGame->currentText().trimmed(), "Game Filter");
  const QString chosen = root() + "/g.htm";
  prompts.file(chosen).answer(Answer::No, "Would you like to view " + chosen + "?");
  main->mnusshtm->trigger();
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].fileName, "PL-Hawks at Eagles   1242026  Dec 04 2026 730 PM");
  QStringList lines = QString::fromLatin1(testing_support::readFileBytes(chosen)).split("\r\n");
  ASSERT_GT(lines.size(), 9);
  EXPECT_EQ(lines[9], "<td ALIGN=CENTER><b><font size=+1>Player stats for Hawks at Eagles   12/4/2026  Dec. 04, 2026, "
                      "7:30 PM</font></b></td>");
  // No line gives a record, so this page is not the filter's.
  for (const QString& l : lines) EXPECT_FALSE(l.contains(">Wins ")) << l.toStdString();  // no filter's record

  // The filter's Apply hands its totals over.
  shell::StatsView* view = shell::statsView();
  // These three calls hand the filter's totals over, as its Apply would. After them the page and
  // its name come from the trimmed description.
  view->setFilterFields("Dec. 01, 2026", "Jan. 31, 2027", " ALL TEAMS", "0");
  view->raiseFilteredTotals();
  view->showFilterDescription(" 1 Games with All Teams ");
  const QString totals = root() + "/t.htm";
  prompts.file(totals).answer(Answer::No, "Would you like to view " + totals + "?");
  main->mnusshtm->trigger();
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);
  EXPECT_EQ(prompts.fileDialogs[1].fileName, "PL-1 Games with All Teams");
  lines = QString::fromLatin1(testing_support::readFileBytes(totals)).split("\r\n");
  ASSERT_GT(lines.size(), 9);
  EXPECT_EQ(lines[9], "<td ALIGN=CENTER><b><font size=+1>Player stats for 1 Games with All Teams</font></b></td>");
}

TEST_F(StatsHtmlFlow, EmailRequestCancelledSaysNoStatsSelectedOnce) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  // An empty file name from the dialog leads to "No Stats Selected".
  prompts.file("").answer(Answer::Ok, "No Stats Selected");
  main->mnuemailsch->trigger();
  // That prompt is the only one shown, no email is left pending, and no email form opens.
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(shared().EmailPending, 0);
  EXPECT_FALSE(shell::email2::instance());
}

TEST_F(StatsHtmlFlow, EmailRequestWritesThePageAndOpensTheFormInStatsMode) {
  ASSERT_TRUE(openSmallTeam());
  pick(1);
  const QString chosen = root() + "/x.txt";
  // The chosen "x.txt" gets ".htm" appended. No question about viewing the page follows.
  prompts.file(chosen);
  main->mnuemailsch->trigger();
  EXPECT_TRUE(prompts.shown.empty());  // no view question
  EXPECT_EQ(shared().ReportFile, chosen + ".htm");
  EXPECT_TRUE(QFileInfo::exists(chosen + ".htm"));
  EXPECT_EQ(shared().EmailPending, 0);
  // Report 4 is the stats page, and the form's print button reads "email Stats". The form is
  // closed so that no window outlives the test.
  EXPECT_EQ(shared().ActiveReport, 4);
  shell::email2* d = shell::email2::instance();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->cmdPrint->text(), "email Stats");
  shell::closeWindow(d);
}

}  // namespace
