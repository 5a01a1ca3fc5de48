/*
 * Renders the stats view as an HTML page, one string per list element. StatsHtmlLines writes the
 * page opening, the team name and title, a caption naming the game or filter, a credit line, a
 * won/lost table for filtered totals only, the period-score table, the player table with a heading
 * row above and below, and a fixed definitions section. Every value comes through StatsView
 * getters, and user text goes through htmlEscaped. StatsFilterView decides filtered versus
 * single-game output, and that choice changes the page name, the caption, the record table and the
 * away row's name.
 */
#include "stats/statshtml.h"

#include <array>
#include <cmath>

#include "print/htmlpage.h"
#include "shell/statsview.h"

namespace stats {
namespace {

namespace col = shell::statscol;

using print::htmlEscaped;

// Compared with the trimmed text of the view's selected game item.
const QString kFilterItem = QStringLiteral("Game Filter");

// The columns of the player table: heading and grid column (0: a fixed cell).
struct PageColumn {
  const char* heading;
  int column;
};
// Follows the grid's screen order, with a blank spacer (column 0) between TO and DRB separating
// offence from defence and a trailing -1 cell; with the Player cell each row has 20 cells.
constexpr std::array<PageColumn, 19> kPageColumns = {{
    {"Pts", col::Pts},   {"Min", col::Min},   {"FG", col::FG},     {"FGa", col::FGA},  {"FG%", col::FGPct},
    {"3m", col::ThreeM}, {"3a", col::ThreeA}, {"3%", col::ThreePct}, {"FT", col::FT},  {"FTa", col::FTA},
    {"FT%", col::FTPct}, {"A", col::A},       {"ORB", col::ORB},   {"TO", col::TO},    {" ", 0},
    {"DRB", col::DRB},   {"BS", col::BS},     {"ST", col::ST},     {"", -1},
}};

// Wraps already-escaped or literal text; callers escape user text before passing it.
QString centred(const QString& text) { return QStringLiteral("<td ALIGN=CENTER>") + text + QStringLiteral("</td>"); }
QString heading(const QString& text) { return centred(QStringLiteral("<b>") + text + QStringLiteral("<b>")); }

void headingRow(QStringList& l) {
  l << QStringLiteral("<tr>") << heading(QStringLiteral("Player"));
  for (const PageColumn& c : kPageColumns) l << heading(QLatin1String(c.heading));
  l << QStringLiteral("</tr>");
}

// Called for rows 1..totalsRow, so the TOTALS row comes out last in the same shape as a player
// row.
void playerRow(QStringList& l, const shell::StatsView& v, int row) {
  l << QStringLiteral("<tr>")
    << QStringLiteral("<td>") + htmlEscaped(v.playerLabel(row).trimmed()) + QStringLiteral("</td>");
  for (const PageColumn& c : kPageColumns) {
    // Column 0 yields an empty cell, a negative column a single space, and anything else the
    // grid's text.
    if (c.column == 0) {
      l << centred(QString());
    } else if (c.column < 0) {
      l << centred(QStringLiteral(" "));
    } else {
      const QString text = v.cellText(row, c.column).trimmed();
      // An empty cell still shows a mark: "." for Pts, "-" for every other column.
      l << centred(text.isEmpty() ? (c.column == col::Pts ? QStringLiteral(".") : QStringLiteral("-"))
                                  : htmlEscaped(text));
    }
  }
  l << QStringLiteral("</tr>");
}

// One row of the period-score table: the five boxes ("-" when blank) and
// their sum; a box that is not a number adds nothing.
void periodRow(QStringList& l, const QString& name, const std::array<QString, 5>& boxes) {
  l << QStringLiteral("<td><b>") + htmlEscaped(name) + QStringLiteral("<b></td>");
  // Only text that parses to a finite number is added: boxes "10", "12", "", "x", "8" print as 10,
  // 12, -, x, 8 with a total of 30.
  double total = 0;
  for (const QString& box : boxes) {
    const QString text = box.trimmed();
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (ok && std::isfinite(value)) total += value;
    l << centred(text.isEmpty() ? QStringLiteral("-") : htmlEscaped(text));
  }
  // Up to 15 significant digits, so 30 prints as "30" and 7.5 as "7.5".
  l << centred(QString::number(total, 'g', 15));
}

std::array<QString, 5> periodBoxes(const shell::StatsView& v, bool home) {
  std::array<QString, 5> boxes;
  // The getters take periods 1..5; the fifth is the OT column of the score table.
  for (int i = 0; i < 5; ++i) boxes[i] = home ? v.homePeriodText(i + 1) : v.awayPeriodText(i + 1);
  return boxes;
}

// The list's text of what the grid shows ("Game Filter" for filtered totals).
QString gameText(const shell::StatsView& v) { return v.gameItemText(v.sheetItem()); }

}  // namespace

// True when the selected game item, trimmed, is the filter item, meaning the grid shows filtered
// totals.
bool StatsFilterView(const shell::StatsView& v) { return gameText(v).trimmed() == kFilterItem; }

QString StatsPageName(const shell::StatsView& v) {
  // Filter description, or game text, two spaces, date, one space and time, all handed to
  // print::pageNameText.
  const QString source = StatsFilterView(v) ? v.filterDescriptionText().trimmed()
                                            : gameText(v) + QStringLiteral("  ") + v.dateText().trimmed() +
                                                  QLatin1Char(' ') + v.timeText().trimmed();
  return print::pageNameText(source);
}

QString WinPercentText(int wins, int losses, int ties) {
  // Summed in long long so three large ints cannot overflow; no games gives an empty string rather
  // than a division by zero.
  const long long n = static_cast<long long>(wins) + losses + ties;
  if (n <= 0) return QString();
  // k is the win share times 10000, truncated; (k + 5) / 10 rounds its last digit away. 1 win of
  // 3: k = 3333, shown "333"; 1 of 200: k = 50, 55 / 10 = 5, padded to "05".
  const long long k = 10000LL * wins / n;
  return QStringLiteral("%1").arg((k + 5) / 10, 2, 10, QLatin1Char('0'));
}

QStringList StatsHtmlLines(const shell::StatsView& v, const QString& teamName, const QDateTime& now) {
  const bool filter = StatsFilterView(v);
  const QString fullWidth = QStringLiteral("<center><table BORDER=0 COLS=1 WIDTH=\"100%\">");
  QStringList l = print::pageOpeningLines();
  l << QStringLiteral("<center><b><font size=+2>") + htmlEscaped(teamName.trimmed()) +
           QStringLiteral("</font></b></center>")
    << QStringLiteral("<title>\"") + htmlEscaped(StatsPageName(v)) + QStringLiteral("\"</title>")
    << QStringLiteral("</head>") << QStringLiteral("<body>") << fullWidth;
  // Unlike the page name, the date and time are joined by ", " here.
  const QString what = filter ? v.filterDescriptionText().trimmed()
                              : gameText(v) + QStringLiteral("  ") + v.dateText().trimmed() +
                                    QStringLiteral(", ") + v.timeText().trimmed();
  l << QStringLiteral("<td ALIGN=CENTER><b><font size=+1>Player stats for ") + htmlEscaped(what) +
           QStringLiteral("</font></b></td>")
    << QStringLiteral("</tr>") << QStringLiteral("</table></center>") << QStringLiteral("<br>") << fullWidth
    << print::htmlCreditLine(now) << QStringLiteral("</table></center>");
  // The wins, losses, ties and win-percent table appears only for filtered totals.
  if (filter) {
    const auto record = [](const QString& word, const QString& value) {
      return QStringLiteral("<td ALIGN=CENTER><font size=+1>") + word + value + QStringLiteral("</font></td>");
    };
    l << QStringLiteral("<br>") << QStringLiteral("<center><table BORDER=0  WIDTH=\"60%\" >") << QStringLiteral("<tr>")
      << record(QStringLiteral("Wins "), QString::number(v.wins()))
      << record(QStringLiteral("Losses "), QString::number(v.losses()))
      << record(QStringLiteral("Ties "), QString::number(v.ties()))
      << record(QStringLiteral("Win%  "), WinPercentText(v.wins(), v.losses(), v.ties()))
      << QStringLiteral("</table></center>");
  }
  l << QStringLiteral("<br>") << QStringLiteral("<center><table BORDER=1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"70%\" >")
    << QStringLiteral("<tr>") << centred(QString());
  // Six headings after the empty corner cell, matching the five period boxes and the total that
  // periodRow writes.
  for (const char* period : {"1", "2", "3", "4", "OT", "Points"}) l << heading(QLatin1String(period));
  l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
  periodRow(l, v.homeTeamText().trimmed(), periodBoxes(v, true));
  l << QStringLiteral("</tr>") << QStringLiteral("<tr>");
  // Under the filter the away row is titled "Other Teams" instead of the away team's name.
  periodRow(l, filter ? QStringLiteral("Other Teams") : v.awayTeamText().trimmed(), periodBoxes(v, false));
  l << QStringLiteral("</table></center>") << QStringLiteral("<br>")
    << QStringLiteral("<center><table BORDER=1  WIDTH=\"60%\" >") << QStringLiteral("<tr>") << QStringLiteral("</tr>")
    << QStringLiteral("</table></center>") << QStringLiteral("<br>")
    << QStringLiteral("<center><table BORDER =1 CELLSPACING=0 CELLPADDING=0  WIDTH=\"100%\">");
  // The heading row is repeated after the rows so a long table is labelled at both ends.
  headingRow(l);
  for (int row = 1; row <= v.totalsRow(); ++row) playerRow(l, v, row);
  headingRow(l);
  l << QStringLiteral("</table></center>");
  // The definitions text is fixed and printed the same for every page.
  l << QStringLiteral("<p><b><font size=+1>Definitions:</font></b>")
    << QStringLiteral("<p><b><font size=-1>(Pts) Points </font></b>")
    << QStringLiteral("<br><font size=-1> (# Field Goals *2) + (# 3 Pointers *3) + (# Free Throws *1) </font>")
    << QStringLiteral("<br><font size=-1> Points are automatically calculated by Brellix </font>")
    << QStringLiteral("<p><b><font size=-1>( Min) Minutes Played </font></b>")
    << QStringLiteral("<p><b><font size=-1>( FG) Field Goals made </font></b>")
    << QStringLiteral("<p><b><font size=-1>(FGa) Field Goals Attempted </font></b>")
    << QStringLiteral("<p><b><font size=-1>(FG%) Field Goal Percent successful </font></b>")
    << QStringLiteral("<br><font size=-1> FG% is automatically calculated by Brellix </font>")
    << QStringLiteral("<p><b><font size=-1>( 3M) 3 Point Shots made </font></b>")
    << QStringLiteral("<p><b><font size=-1>( 3a) 3 Point Shots attempted </font></b>")
    << QStringLiteral("<p><b><font size=-1>( 3%) 3 Point Shot Percent successful  </font></b>")
    << QStringLiteral("<br><font size=-1> 3% is automatically calculated by Brellix </font>")
    << QStringLiteral("<p><b><font size=-1>( FT) Free Throws made </font></b>")
    << QStringLiteral("<p><b><font size=-1>( FTa) Free Throws attempted </font></b>")
    << QStringLiteral("<p><b><font size=-1>( FT%) Free Throws Percent successful </font></b>")
    << QStringLiteral("<br><font size=-1> FT% is automatically calculated by Brellix </font>")
    << QStringLiteral("<p><b><font size=-1>( A)   Assists </font></b>")
    << QStringLiteral("<p><b><font size=-1>( ORB) Offensive Rebounds </font></b>")
    << QStringLiteral("<p><b><font size=-1>( TO) Turnovers </font></b>")
    << QStringLiteral("<p><b><font size=-1>( DRB) Defensive Rebounds </font></b>")
    << QStringLiteral("<p><b><font size=-1>( BS) Blocked Shots </font></b>")
    << QStringLiteral("<p><b><font size=-1>( ST) Steals </font></b>");
  l << QStringLiteral("</body>") << QStringLiteral("</htm>");
  return l;
}

}  // namespace stats
