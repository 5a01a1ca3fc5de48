#include "graphs/playergraph.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "data/fields.h"
#include "data/textnum.h"
#include "print/printer.h"
#include "graphs/graphoutput.h"
#include "platform/tabchain.h"
#include "shell/graphgames.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"

namespace graphs {
namespace {

const QString kWindowName = QStringLiteral("playergraph");

// Options: the first at 505 twips, each next one 295 lower, 255 high; the
// frame holds them down to 7185.
constexpr int kFirstOptionTop = 505;
constexpr int kOptionStep = 295;
constexpr int kOptionHeight = 255;
constexpr int kOptionsBottom = 7185;

// The pictures of the bars and line buttons.
QIcon chartIcon(bool line) {
  QPixmap pixmap(20, 20);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(2, 18, 18, 18);
  p.drawLine(2, 2, 2, 18);
  if (line) {
    p.setPen(QPen(QColor(200, 40, 40), 2));
    const QPointF points[] = {{4, 15}, {8, 8}, {12, 12}, {17, 4}};
    p.drawPolyline(points, 4);
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(4, 10, 3, 8));
    p.drawRect(QRectF(9, 5, 3, 13));
    p.drawRect(QRectF(14, 8, 3, 10));
  }
  return QIcon(pixmap);
}

// A player option whose caption, too long for the column, ends in "..."
// rather than being cut flat (a cut name can read as another name), as the
// team graph's bars and the printouts end a cut name. Its text(), and so
// what assistive technology reads and the chart's title, is always the whole
// caption; the tool tip shows it too.
class PlayerOption : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const int room = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).width();
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(option.text) > room)
      option.text = print::cutWithDots(option.text, room, [&metrics](const QString& t) { return metrics.horizontalAdvance(t); });
    p.drawControl(QStyle::CE_RadioButton, option);
  }
};

}  // namespace

int playergraph::OptionTop(int i, int playerCount) {
  int step = kOptionStep;
  if (playerCount > 1)
    step = std::min(step, (kOptionsBottom - kOptionHeight - kFirstOptionTop) / (playerCount - 1));
  return kFirstOptionTop + (i - 1) * step;
}

// --- building the controls (layout only) -------------------------------------

playergraph::playergraph() : GraphWindow(kWindowName) { buildControls(); }

void playergraph::buildControls() {
  setWindowTitle(QStringLiteral("Player Stats by Game"));
  sizeTwips(11610, 8055);

  Frame1 = frame(30, -30, 2325, 7245);
  Frame2 = frame(2370, -600, 9225, 7815);
  makeChart(Frame2, QStringLiteral("Player graph"), 90, 600, 9105, 7155);
  Command4 = button(QStringLiteral("Command4"), QString(), Frame2);
  Command4->setIcon(chartIcon(false));
  Command4->setAccessibleName(QStringLiteral("Bars"));
  Command4->setToolTip(QStringLiteral("Bars"));
  placeTwips(Command4, 8190, 7200, 405, 375);
  Command5 = button(QStringLiteral("Command5"), QString(), Frame2);
  Command5->setIcon(chartIcon(true));
  Command5->setAccessibleName(QStringLiteral("Line"));
  Command5->setToolTip(QStringLiteral("Line"));
  placeTwips(Command5, 8640, 7200, 405, 375);
  Command4->raise();
  Command5->raise();

  Frame3 = frame(30, 7140, 11565, 915);
  makeStatButtons(playerStatButtons(), Frame3, 750);
  Command1 = button(QStringLiteral("Command1"), QStringLiteral("Team Graphs"), Frame3);
  placeTwips(Command1, 4260, 480, 1185, 255);
  cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), Frame3);
  placeTwips(cmdPrint, 5550, 480, 855, 255);
  cmdcancel = button(QStringLiteral("cmdcancel"), QStringLiteral("E&xit"), Frame3);
  placeTwips(cmdcancel, 6480, 480, 855, 255);

  Command2 = button(QStringLiteral("Command2"), QStringLiteral("Save Graph"), this);
  placeTwips(Command2, 1260, 7620, 1275, 255);
  Command2->raise();

  o1.assign(1, nullptr);
  l1.assign(1, nullptr);

  connect(Command4, &QPushButton::clicked, this, &playergraph::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &playergraph::Command5_Click);
  connect(Command1, &QPushButton::clicked, this, &playergraph::Command1_Click);
  connect(cmdcancel, &QPushButton::clicked, this, &playergraph::cmdcancel_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &playergraph::cmdPrint_Click);
  connect(Command2, &QPushButton::clicked, this, &playergraph::Command2_Click);
}

void playergraph::makePlayerOptions(int players) {
  const shell::SharedState& s = shell::shared();
  for (int i = 1; i <= players; ++i) {
    auto* option = new PlayerOption(playerOptionCaption(s.PlayerRecs[i]), Frame1);
    option->setObjectName(QStringLiteral("o1_%1").arg(i));
    option->setToolTip(option->text());  // a long name ends in "..." in the column
    placeTwips(option, 120, OptionTop(i, players), 2085, kOptionHeight);
    connect(option, &QRadioButton::clicked, this, [this, i] { o1_Click(i); });
    o1.push_back(option);
    auto* id = new QLabel(QString::number(s.PlayerRecs[i].PlayerId), this);
    id->hide();
    l1.push_back(id);
  }

  // Tab: the player list at the top left (one stop, as option buttons are:
  // the arrows move within it), the chart with the bars and line buttons
  // over its lower right corner, the stat buttons left to right, then the
  // bottom row from Save Graph on its left.
  std::vector<QWidget*> tabs(o1.begin() + 1, o1.end());
  tabs.insert(tabs.end(), {grfDif, Command4, Command5});
  tabs.insert(tabs.end(), statRow().begin(), statRow().end());
  tabs.insert(tabs.end(), {Command2, Command1, cmdPrint, cmdcancel});
  platform::chainTabs(tabs);
}

// --- opening -----------------------------------------------------------------

playergraph* playergraph::instance() { return qobject_cast<playergraph*>(shell::findWindow(kWindowName)); }

playergraph* playergraph::showWindow() {
  if (playergraph* open = instance()) {
    open->present();
    return open;
  }
  auto* w = new playergraph;
  w->Form_Load();
  if (w->closed()) return nullptr;
  w->present();
  return w;
}

void playergraph::Form_Load() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  if (s.PlayerGraphKind == 3) grfDif->setChartKind(ChartKind::Bars);
  if (s.PlayerGraphKind == 6) grfDif->setChartKind(ChartKind::Line);
  setWindowTitle(data::trimBlanks(s.TeamName + QStringLiteral(" Stats for All Games ")));
  s.FilterGameCount = 0;
  shell::BuildGraphGames();

  const int players = std::clamp<int>(s.PlayerCount, 0, static_cast<int>(s.PlayerRecs.size()) - 1);
  makePlayerOptions(players);
  grfDif->redraw();

  if (players == 0) return;
  int first = 1;
  if (s.GraphSwitchFlag == 1) {
    if (s.GraphPlayerIndex < 1 || s.GraphPlayerIndex > players) s.GraphPlayerIndex = 1;
    first = s.GraphPlayerIndex;
  }
  o1[first]->setChecked(true);
  o1_Click(first);
}

// --- commands ------------------------------------------------------------------

void playergraph::o1_Click(int i) {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  const int players = static_cast<int>(o1.size()) - 1;
  if (s.GraphSwitchFlag == 1) {
    CurrentPlayerIndex = s.GraphPlayerIndex;
    s.GraphSwitchFlag = 0;
  } else {
    CurrentPlayerIndex = static_cast<qint16>(i);
  }
  if (CurrentPlayerIndex < 1 || CurrentPlayerIndex > players) CurrentPlayerIndex = 1;
  if (players == 0) return;
  CurrentPlayerId = data::int16OfText(l1[CurrentPlayerIndex]->text());
  BuildPlayerGraph(s.GraphStatIndex);
}

void playergraph::BuildPlayerGraph(qint16 code) {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  s.GraphStatIndex = code;
  CurrentStat = code;
  const QString caption =
      CurrentPlayerIndex >= 1 && CurrentPlayerIndex < static_cast<int>(o1.size()) ? o1[CurrentPlayerIndex]->text() : QString();
  const PlayerSeries series =
      playerSeries(code, CurrentPlayerId, caption, s.GraphGames, s.GraphGameCount, s.StatsRecs, s.StatsCount);

  grfDif->setAxisMin(0);
  grfDif->setAxisMax(series.axisMax);
  grfDif->resetValues();
  const int points = static_cast<int>(series.labels.size());
  grfDif->setPointCount(points);
  grfDif->setAxisStep(10);
  // The title names the player on every draw, with or without games.
  grfDif->setChartTitle(series.title);
  for (int j = 1; j <= points; ++j) {
    grfDif->setCurrentPoint(j);
    grfDif->setPointLabel(series.labels[j - 1]);
    if (series.values[j - 1]) grfDif->setPointValue(*series.values[j - 1]);
  }
  grfDif->setFooterText(series.footer);
  grfDif->redraw();
}

void playergraph::Command4_Click() {
  grfDif->setChartKind(ChartKind::Bars);
  shell::shared().PlayerGraphKind = 3;
  grfDif->redraw();
}

void playergraph::Command5_Click() {
  grfDif->setChartKind(ChartKind::Line);
  shell::shared().PlayerGraphKind = 6;
  grfDif->redraw();
}

void playergraph::Command1_Click() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  s.GraphSwitchFlag = 1;
  s.GraphStatIndex = CurrentStat;
  s.GraphPlayerIndex = CurrentPlayerIndex;
  shell::showTeamGraph();
  // The team graph in front deactivates this window, which closes.
  requestClose();
}

void playergraph::cmdPrint_Click() {
  Handler running(this);
  PrintGraph(this, *grfDif, 10);
}

void playergraph::Command2_Click() {
  Handler running(this);
  if (const std::optional<PicturePath> target = askPicturePath(grfDif->chartTitle())) savePicture(*grfDif, *target);
}

void playergraph::cmdcancel_Click() { requestClose(); }

void playergraph::Form_Deactivate() {
  // Closes once a handler of its own that still runs has returned.
  shell::closeOnDeactivation(this);
}

// --- closing -----------------------------------------------------------------

void playergraph::Form_Unload() {
  // The Stats Manager shows again the game it showed when the graphs opened
  // (or the game last picked in the team graph). Going back to the entry it
  // shows already runs no game pick: filtered totals stay, and "Game Filter"
  // does not open the Game Filter again.
  const qint16 saved = shell::shared().SavedGameIndex;
  if (shell::StatsView* v = source(); v && saved >= 0) v->returnToGameItem(saved);
}

}  // namespace graphs
