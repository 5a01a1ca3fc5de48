#pragma once
// The HTML statistics page of the Stats Manager: one game as the grid shows
// it, or the filtered totals (the filter view), read from the window through
// shell::StatsView. Cell texts are copied, not recomputed; only the period
// rows' totals and the filter view's Win% are computed here. Every inserted
// text is escaped.
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace shell {
class StatsView;
}

namespace stats {

// The page's title and the file name offered ("PL-" + it): the game's caption,
// two blanks, the date and the time (in the filter view the filter
// description), keeping only "-", blanks, digits and ASCII letters.
QString StatsPageName(const shell::StatsView& view);
// Whether the page is the filter view: the game list's text of what the grid
// shows (StatsView::sheetItem), trimmed, is "Game Filter".
bool StatsFilterView(const shell::StatsView& view);
// Win% of the filter view: the win fraction in thousandths, rounded half up
// from ten-thousandths, at least two digits ("667", "63", "00", "1000");
// empty when no game counts.
QString WinPercentText(int wins, int losses, int ties);
// The page's lines of what `view` shows, with `teamName` as the large
// heading and `now` on the credit line.
QStringList StatsHtmlLines(const shell::StatsView& view, const QString& teamName, const QDateTime& now);

}  // namespace stats
