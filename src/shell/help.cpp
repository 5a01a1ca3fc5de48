/*
 * Serves context help from a built-in table of topics, each with an id, a title and one paragraph.
 * helpPage renders a topic as HTML followed by links to every other topic; an unknown id falls
 * back to the first entry. ShowHelpTopic builds a single text browser on first use and reuses it
 * afterwards, and a click on a "topic:" link loads that page in the same window. The number of the
 * shown topic is stored next to the window and reset to 0 when the window is closed or destroyed,
 * so shownHelpTopic reports 0 whenever no window is open.
 */
#include "shell/help.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

#include "platform/activation.h"

namespace shell {
namespace {

struct Topic {
  int id;
  const char* title;
  const char* text;
};

// One paragraph per screen: what it is for and how to use it.
const Topic kTopics[] = {
    {405, "Brellix",
     "Brellix keeps the records of your basketball teams: the roster, the schedule, the starting lineup and the "
     "statistics of every game. Each team is kept in a folder of its own. Use the Teams menu to select, add or "
     "delete a team, and to back up or restore team data. The Window menu switches between the Team Manager, "
     "the Schedule Manager, the Lineup Manager and the Stats Manager; only one of them is open at a time, and "
     "you are asked whether to save unsaved changes before another screen opens. The File menu prints the "
     "schedule calendar and the stat definitions. Once the Schedule or Stats Manager has been opened, the HTML "
     "Reports/Graphs menu saves its page as HTML or sends it by e-mail. Help, This Screen shows the page of the "
     "screen in front."},
    {410, "Team Manager",
     "The Team Manager holds the roster of the open team, up to 25 players, and the team's own details. Click a "
     "player in the list to see and change his name, jersey number, contact details, birth date, equipment "
     "issued, notes and e-mail address, then click Save. Add Player empties the fields for a new player; Remove "
     "Player deletes the player shown. Fill in the team name, league, home town and court, the coaches with "
     "their phones and e-mail addresses and the minutes per game in the "
     "Administrative Information band at the top: the team name must be entered before a schedule can be made. Print makes a contact list or player sheets."},
    {415, "Schedule Manager",
     "The Schedule Manager lists the games and practices of the season in date order, with the season's record. "
     "Add an entry with its date (pick it from the calendar), time, opponent, home or away, location and kind, "
     "then save it. Click an entry to change it or to enter the final scores, or to mark a win or loss by "
     "default. Deleting a game also deletes its statistics and lineup. The schedule can be printed, shown as a "
     "month calendar, saved as an HTML page or sent by e-mail."},
    {420, "Lineup Manager",
     "The Lineup Manager sets the starting lineup of a game. Choose the game from the list at the top, tick the "
     "players who are available (they show \"Be\", on the bench), then drag players from the player list onto "
     "the five court positions, or from one position to another. A player dropped on a taken position sends the one there to the bench; a "
     "double-click on a position does the same, and unticking a player makes him unavailable. Save Lineup keeps "
     "the lineup with the game and Delete Game Lineup removes it. Copy Lineup From Previous Game takes the "
     "lineup of another game, and View Summary shows and prints the lineup with the player list."},
    {422, "Stats Manager",
     "The Stats Manager holds the statistics of every player in every game. Choose a game from the list, then "
     "type each player's minutes, field goals, three-pointers, free throws, assists, rebounds, turnovers, "
     "blocks and steals; points, percentages and team totals are worked out as you type. Enter the score of "
     "each period and game notes, then click Save. Choose Game Filter to see the totals over a range of dates, "
     "an opponent or a kind of game. The statistics can be printed, drawn as graphs, saved as an HTML page or "
     "sent by e-mail."},
    {515, "Backup and Restore",
     "Backup copies the files of the teams you check to another drive or folder, so that a copy is kept safe. "
     "Import/Restore copies team folders from such a copy back into Brellix, to restore lost data or to bring "
     "in teams from another computer. Choose the drive and folder, check the teams and click the button to "
     "copy; after a restore, select the team to open from the Teams dialog."},
};

// Linear search by id; an unknown id such as 999 returns kTopics[0], the 405 page.
const Topic& topicOf(int id) {
  for (const Topic& t : kTopics)
    if (t.id == id) return t;
  return kTopics[0];
}

// A QPointer turns null once the browser is deleted, so after its closing ShowHelpTopic builds a
// new window instead of reaching a deleted one.
QPointer<QTextBrowser>& window() {
  static QPointer<QTextBrowser> w;
  return w;
}

int& shownTopic() {
  static int t = 0;
  return t;
}

void showPage(QTextBrowser* b, int topic) {
  // Stores the resolved id rather than the requested one: showPage(b, 999) records 405, which
  // matches the page actually shown.
  shownTopic() = topicOf(topic).id;
  b->setHtml(helpPage(topic));
}

}  // namespace

QString helpPage(int topic) {
  const Topic& t = topicOf(topic);
  // Title and paragraph are HTML-escaped so their text is shown as written.
  QString html = QStringLiteral("<html><body><h2>%1</h2><p>%2</p>")
                     .arg(QString::fromUtf8(t.title).toHtmlEscaped(), QString::fromUtf8(t.text).toHtmlEscaped());
  html += QStringLiteral("<hr><p>");
  QStringList links;
  // Links every topic except the one shown; each href has the form "topic:410", which the
  // browser's anchorClicked handler reads.
  for (const Topic& other : kTopics)
    if (other.id != t.id)
      links << QStringLiteral("<a href=\"topic:%1\">%2</a>").arg(other.id).arg(QString::fromUtf8(other.title));
  html += links.join(QStringLiteral(" &nbsp;|&nbsp; "));
  html += QStringLiteral("</p></body></html>");
  return html;
}

void ShowHelpTopic(int topic) {
  QTextBrowser* b = window();
  if (!b) {
    b = new QTextBrowser;
    b->setAttribute(Qt::WA_DeleteOnClose);
    b->setWindowTitle(QStringLiteral("Brellix Help"));
    // The browser does not follow links itself: anchorClicked is handled by the lambda below,
    // which loads the page.
    b->setOpenLinks(false);
    b->resize(520, 380);
    // Centred on the primary screen; with no screen the window keeps its default place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
      b->move(screen->availableGeometry().center() - b->rect().center());
    QObject::connect(b, &QTextBrowser::anchorClicked, b, [b](const QUrl& url) {
      // For "topic:410" the path is "410" and toInt gives 410; a non-numeric path gives 0, which
      // topicOf turns into the 405 page.
      if (url.scheme() == QLatin1String("topic")) showPage(b, url.path().toInt());
    });
    // Fires when the browser is deleted after closing, so a later shownHelpTopic cannot report a
    // stale topic.
    QObject::connect(b, &QObject::destroyed, [] { shownTopic() = 0; });
    // The window is its one control: it has the focus whenever it is active.
    // Qt would give it none when another window had the focus before (a
    // window whose children take no focus hands it on to none of them), and
    // keys would still reach the text without its ring showing.
    b->setFocus();
    window() = b;
  }
  // An existing window has its page replaced in place before it is presented again.
  showPage(b, topic);
  platform::present(b);
}

int shownHelpTopic() { return window() ? shownTopic() : 0; }

QTextBrowser* helpBrowser() { return window(); }

void closeHelpWindow() {
  if (QTextBrowser* b = window()) {
    b->close();
    // close() with WA_DeleteOnClose deletes the browser only later, so the pointer and topic are
    // cleared here to make helpBrowser and shownHelpTopic report no window at once.
    window() = nullptr;
    shownTopic() = 0;
  }
}

}  // namespace shell
