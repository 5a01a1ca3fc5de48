// The team graph and the player graph driven as a coach uses them: opened from
// the Stats Manager, stepping through statistics, switching the bar order and
// the chart kind, picking games, the Game Filter's hand-over, switching
// between the two windows, and closing. Checks read the chart's model.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QChartView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <functional>

#include "graphs/frmgdif.h"
#include "graphs/frmimage.h"
#include "graphs/playergraph.h"
#include "reports/frmfilter.h"
#include "platform/prompts.h"
#include "shell/labeltrigger.h"
#include "shell/reportfiles.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"
#include "stats/statsfixture.h"
#include "support/tabwalk.h"
#include "support/testenv.h"

using namespace stats_testing;
using graphs::BarOrder;
using graphs::ChartKind;
using graphs::frmGDif;
using graphs::playergraph;
using platform::Answer;
using shell::shared;
namespace statcode = graphs::statcode;

namespace {

using Values = std::vector<std::optional<double>>;

// The values of a chart's points, in point order.
Values valuesOf(const graphs::ChartModel& m) {
  Values out;
  for (const auto& p : m.points) out.push_back(p.value);
  return out;
}
QStringList labelsOf(const graphs::ChartModel& m) {
  QStringList out;
  for (const auto& p : m.points) out << p.label;
  return out;
}

class GraphWindows : public StatsManagerTest {
 protected:
  // The small team with two played games: game 1 (item 1) and game 3 (item 2).
  void openTeam() {
    ASSERT_TRUE(openSmallTeam({fieldGoalGame(1, 5, 7, 0), fieldGoalGame(3, 2, 1, 4)}));
    settleStats();
  }
  // The Stats Manager's closing of the other windows, 500 ms after it opened,
  // runs now rather than whenever a slow run reaches it.
  void settleStats() { w->Timer1_Timer(); }
  frmGDif* teamGraph() {
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    return frmGDif::instance();
  }
  playergraph* playerGraph() {
    QTest::mouseClick(w->cpgraph, Qt::LeftButton);
    return playergraph::instance();
  }
  // Writes the team, opens the Stats Manager on its first game and opens the
  // player graph from there (nullptr when either did not open).
  playergraph* playerGraphOf(const std::vector<PlayerSpec>& players, const std::vector<GameSpec>& games,
                             const std::vector<data::GameStatsRecord>& records) {
    writeTeamFiles(players, games, records);
    startProgram();
    if (!openStats()) return nullptr;
    settleStats();
    pick(1);
    return playerGraph();
  }
  void pickGraphGame(frmGDif* g, int item) {
    g->cb1->setCurrentIndex(item);
    emit g->cb1->activated(item);
  }
};

// Runs `during` inside every question before it is answered.
class PromptsWithHook : public testing_support::ScriptedPrompts {
 public:
  std::function<void()> during;
  Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon, const QString& title) override {
    if (during) during();
    return ScriptedPrompts::ask(text, buttons, icon, title);
  }
};

}  // namespace

// Return held on the team graph's focused Save Graph: the press opens the
// Save Graph dialog (Qt's own, no scripted answer), and the key's repeats, a
// second and a half of them at a desktop's 25 a second, must not reach its
// name box and accept it, whether each repeat comes marked as one or, as X11
// gives it at times, as a release and a press at one moment (or a few
// milliseconds apart), neither marked. The dialog stays open and nothing is
// written.
TEST_F(GraphWindows, ReturnHeldOnSaveGraphLeavesItsDialogOpen) {
  enum class Repeats { Marked, UnmarkedAtOneMoment, UnmarkedMomentsApart, Mixed };
  struct Case {
    Repeats repeats;
    const char* name;
  } const cases[] = {
      {Repeats::Marked, "repeats marked as such"},
      {Repeats::UnmarkedAtOneMoment, "a release and a press at one moment, neither marked"},
      {Repeats::UnmarkedMomentsApart, "a release and a press 3 ms apart, neither marked"},
      {Repeats::Mixed, "marked and unmarked in turn"},
  };
  openTeam();
  pick(1);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  const QString folder = shell::reportsFolderToSaveIn();
  const QStringList before = QDir(folder).entryList(QDir::Files);
  ulong moment = 100000;
  // Return to the focus of `window`, as the window system sends it.
  const auto send = [](QWidget* window, bool press, bool repeat, ulong at) {
    testing_support::sendReturnAt(window->focusWidget() ? window->focusWidget() : window, press, repeat, at);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QApplication::setActiveWindow(g);
    g->Command5->setFocus();
    ASSERT_TRUE(g->Command5->hasFocus());
    platform::setPrompts(nullptr);  // Qt's own dialog opens
    bool sawDialog = false;
    bool openAfterRepeats = false;
    moment += 10000;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      sawDialog = dialog && dialog->windowTitle() == "Save Graph";
      if (!dialog) return;
      for (int i = 0; i < 37; ++i) {
        moment += 40;
        const bool marked = c.repeats == Repeats::Marked || (c.repeats == Repeats::Mixed && i % 2 == 0);
        send(dialog, false, marked, moment);
        send(dialog, true, marked, moment + (c.repeats == Repeats::UnmarkedMomentsApart ? 3 : 0));
      }
      send(dialog, false, false, moment + 40);
      openAfterRepeats = dialog->isVisible();
      if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    });
    send(g, true, false, moment);
    platform::setPrompts(&prompts);
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(openAfterRepeats);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), before);
  }
}

TEST_F(GraphWindows, TeamGraphOpensOnPointsFromMostToLeast) {
  openTeam();
  pick(1);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  EXPECT_EQ(shared().TeamGraphOpen, 1);
  EXPECT_EQ(shared().FilterPending, 1);
  EXPECT_EQ(shared().SavedGameIndex, 1);
  EXPECT_EQ(g->windowTitle(), "Eagles Stats for Hawks at Eagles   12/4/2026  Dec. 04, 2026 at 7:30 PM");
  EXPECT_EQ(g->cb1->count(), 3);
  EXPECT_EQ(g->cb1->itemText(0), "Game Filter");
  EXPECT_EQ(g->cb1->itemText(1), "Hawks at Eagles");  // without the date
  EXPECT_EQ(g->cb1->currentIndex(), 1);

  const graphs::ChartModel& m = g->grfDif->drawnModel();
  EXPECT_EQ(m.title, "Points");
  EXPECT_EQ(labelsOf(m), (QStringList{"7  Ann  Lee", "12  Bea  Moss", "Cy  Nash"}));
  EXPECT_EQ(valuesOf(m), (Values{10.0, 14.0, 0.0}));
  EXPECT_EQ(m.footer, "Team Total =  24");
  EXPECT_EQ(m.barOrder, BarOrder::ByValue);
  EXPECT_EQ(graphs::shownOrder(m), (QList<int>{1, 0, 2}));
  EXPECT_EQ(g->Command1->text(), "Alphabetical");
  EXPECT_EQ(shared().TeamGraphOrder, 1);

  QTest::mouseClick(g->Command1, Qt::LeftButton);
  EXPECT_EQ(g->grfDif->drawnModel().barOrder, BarOrder::AsGiven);
  EXPECT_EQ(graphs::shownOrder(g->grfDif->drawnModel()), (QList<int>{0, 1, 2}));
  EXPECT_EQ(g->Command1->text(), "Most to Least");
  EXPECT_EQ(shared().TeamGraphOrder, 0);
  QTest::mouseClick(g->Command1, Qt::LeftButton);
  EXPECT_EQ(g->grfDif->drawnModel().barOrder, BarOrder::ByValue);

  // Game Stats' "Team Graphs" again only brings it to the front.
  QTest::mouseClick(g->c1[statcode::FG], Qt::LeftButton);
  EXPECT_EQ(teamGraph(), g);
  EXPECT_EQ(g->grfDif->drawnModel().title, "Field Goals");
}

TEST_F(GraphWindows, EveryStatisticOfTheTeamGraph) {
  openTeam();
  pick(1);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  struct Case {
    qint16 code;
    QString caption, title;
    Values values;
    QString footer;
  } cases[] = {
      {statcode::PPG, "PPG", "Points per Game", {10.0, 14.0, 0.0}, "Team Average = 8.00"},
      {statcode::Min, "Min", "Minutes Played", {0.0, 0.0, 0.0}, " "},
      {statcode::FG, "FG", "Field Goals", {5.0, 7.0, 0.0}, "Team Total =  12"},
      {statcode::FGPct, "FG%", "Field Goal Percent", {50.0, 50.0, 0.0}, "Team Average = 50.000"},
      {statcode::ThreeM, "3m", "3 Point Shots Made", {0.0, 0.0, 0.0}, "Team Total =  0     Team Average = 0.000"},
      {statcode::ThreePct, "3%", "3 Point Percent", {0.0, 0.0, 0.0}, " "},
      {statcode::FTPct, "FT%", "Free Throw Percent", {0.0, 0.0, 0.0}, " "},
      {statcode::ST, "ST", "Steals", {0.0, 0.0, 0.0}, "Team Total =  0     Team Average = 0.000"},
      {statcode::Pts, "Pts", "Points", {10.0, 14.0, 0.0}, "Team Total =  24"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(g->c1[c.code]);
    EXPECT_EQ(g->c1[c.code]->text(), c.caption);
    QTest::mouseClick(g->c1[c.code], Qt::LeftButton);
    const graphs::ChartModel& m = g->grfDif->drawnModel();
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(valuesOf(m), c.values) << c.caption.toStdString();
    EXPECT_EQ(m.footer, c.footer);
    EXPECT_EQ(shared().GraphStatIndex, c.code);
    EXPECT_EQ(g->CurrentStat, c.code);
  }
}

TEST_F(GraphWindows, PickingAnotherGameInTheTeamGraph) {
  openTeam();
  pick(1);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  QTest::mouseClick(g->c1[statcode::FG], Qt::LeftButton);
  pickGraphGame(g, 2);
  EXPECT_EQ(shared().SavedGameIndex, 2);
  EXPECT_EQ(shell::statsView()->selectedGameItem(), 2);
  EXPECT_EQ(g->windowTitle(), "Eagles Offensive Stats for  Eagles at Bears   1/15/2027  Jan. 15, 2027 at 6:00 PM");
  EXPECT_EQ(g->grfDif->drawnModel().title, "Field Goals");
  EXPECT_EQ(valuesOf(g->grfDif->drawnModel()), (Values{2.0, 1.0, 4.0}));
}

TEST_F(GraphWindows, FilterButtonAndTheGameFilterHandOver) {
  openTeam();
  pick(2);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  QTest::mouseClick(g->Command4, Qt::LeftButton);
  EXPECT_EQ(shared().SavedFilterIndex, 2);
  EXPECT_EQ(g->cb1->currentIndex(), 0);
  EXPECT_EQ(shell::statsView()->selectedGameItem(), 0);
  EXPECT_EQ(shared().FilterPending, 1);
  // Until Apply the bars show the game shown before.
  EXPECT_EQ(valuesOf(g->grfDif->drawnModel()), (Values{4.0, 2.0, 8.0}));
  // The Game Filter showing does not close the team graph.
  g->Form_Deactivate();
  ASSERT_EQ(frmGDif::instance(), g);

  // Apply: Game Stats fills its grid anew (here: with game 1), then the
  // graph is re-captioned and its trigger label raised; it draws its
  // statistic from the grid as it now is.
  QTest::mouseClick(g->c1[statcode::PPG], Qt::LeftButton);
  shell::StatsView* v = shell::statsView();
  v->selectGameItem(1);
  EXPECT_EQ(valuesOf(g->grfDif->drawnModel()), (Values{4.0, 2.0, 8.0}));
  g->setWindowTitle(shared().TeamName + "  Offensive - 2 Games with All Teams");
  shell::Trigger(g->findChild<shell::LabelTrigger*>("lck"));
  EXPECT_EQ(g->grfDif->drawnModel().title, "Points per Game");
  EXPECT_EQ(valuesOf(g->grfDif->drawnModel()), (Values{10.0, 14.0, 0.0}));
  EXPECT_EQ(g->grfDif->drawnModel().footer, "Team Average = 8.00");
  EXPECT_EQ(g->windowTitle(), "Eagles  Offensive - 2 Games with All Teams");

  // Exit clears the filter use, and closes.
  QTest::mouseClick(g->cmdcancel, Qt::LeftButton);
  settle();
  EXPECT_FALSE(frmGDif::instance());
  EXPECT_EQ(shared().FilterPending, 0);
  EXPECT_EQ(shared().TeamGraphOpen, 0);
}

TEST_F(GraphWindows, HandOverBetweenTheTwoGraphsKeepsPlayerAndStatistic) {
  openTeam();
  pick(1);
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  QTest::mouseClick(g->c1[statcode::FTPct], Qt::LeftButton);
  QTest::mouseClick(g->Command2, Qt::LeftButton);
  settle();
  EXPECT_FALSE(frmGDif::instance());
  playergraph* p = playergraph::instance();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->CurrentStat, statcode::FTPct);
  EXPECT_EQ(p->CurrentPlayerIndex, 1);
  EXPECT_EQ(shared().GraphSwitchFlag, 0);
  EXPECT_EQ(p->grfDif->drawnModel().title, "Free-Throw Percent for #7  Ann  Lee");

  // Player 3 and "3%", then back to the team graph and again to this one.
  QTest::mouseClick(p->o1[3], Qt::LeftButton);
  QTest::mouseClick(p->c1[statcode::ThreePct], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().title, "3 Point Percent for #Cy  Nash");
  QTest::mouseClick(p->Command1, Qt::LeftButton);
  settle();
  EXPECT_FALSE(playergraph::instance());
  g = frmGDif::instance();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->CurrentStat, statcode::ThreePct);
  EXPECT_EQ(g->grfDif->drawnModel().title, "3 Point Percent");
  EXPECT_EQ(shared().GraphPlayerIndex, 3);
  QTest::mouseClick(g->c1[statcode::PPG], Qt::LeftButton);
  QTest::mouseClick(g->Command2, Qt::LeftButton);
  settle();
  p = playergraph::instance();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->CurrentPlayerIndex, 3);
  EXPECT_TRUE(p->o1[3]->isChecked());
  // Points per game has no button here, yet it is drawn: played or not.
  EXPECT_EQ(p->CurrentStat, statcode::PPG);
  const graphs::ChartModel& m = p->grfDif->drawnModel();
  EXPECT_EQ(m.title, " #Cy  Nash");
  EXPECT_EQ(valuesOf(m), (Values{1.0, 1.0}));
  EXPECT_EQ(m.footer, "Total = 2");
  EXPECT_EQ(m.axisMax, 10);
}

TEST_F(GraphWindows, PlayerGraphFromTheStatsManager) {
  openTeam();
  pick(2);
  playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->windowTitle(), "Eagles Stats for All Games");
  EXPECT_EQ(p->o1.size(), 4u);
  EXPECT_EQ(p->o1[2]->text(), "12  Bea  Moss");
  EXPECT_TRUE(p->o1[1]->isChecked());
  const graphs::ChartModel& m = p->grfDif->drawnModel();
  EXPECT_EQ(m.title, "Points for #7  Ann  Lee");
  EXPECT_EQ(labelsOf(m), (QStringList{"Dec04/26", "Jan15/27"}));
  EXPECT_EQ(valuesOf(m), (Values{10.0, 4.0}));
  EXPECT_EQ(m.axisMax, 20);
  EXPECT_EQ(m.footer, "Total = 14");
  EXPECT_EQ(m.kind, ChartKind::Bars);

  // Another player keeps the statistic; another statistic keeps the player.
  QTest::mouseClick(p->c1[statcode::FGPct], Qt::LeftButton);
  QTest::mouseClick(p->o1[2], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().title, "Field Goal Percent for #12  Bea  Moss");
  EXPECT_EQ(p->grfDif->drawnModel().footer, "Current Average = 500");
  EXPECT_EQ(p->CurrentPlayerId, 12);

  // A line, kept for the next opening in this run.
  QTest::mouseClick(p->Command5, Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().kind, ChartKind::Line);
  EXPECT_EQ(shared().PlayerGraphKind, 6);
  // Closing gives Game Stats back the game it showed when the graph opened.
  shell::statsView()->selectGameItem(1);
  QTest::mouseClick(p->cmdcancel, Qt::LeftButton);
  settle();
  EXPECT_FALSE(playergraph::instance());
  EXPECT_EQ(shell::statsView()->selectedGameItem(), 2);
  p = playerGraph();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->grfDif->drawnModel().kind, ChartKind::Line);
  EXPECT_EQ(p->CurrentStat, statcode::FGPct);  // the statistic last drawn
  QTest::mouseClick(p->Command4, Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().kind, ChartKind::Bars);
  EXPECT_EQ(shared().PlayerGraphKind, 3);
  // Another window of the program becoming active closes it.
  p->Form_Deactivate();
  settle();
  EXPECT_FALSE(playergraph::instance());
}

TEST_F(GraphWindows, FilteredTotalsThroughBothGraphsAndBackOpenNoGameFilter) {
  openTeam();
  pick(1);
  // The totals of both games.
  QTest::mouseClick(w->Command6, Qt::LeftButton);
  QPointer<reports::frmFilter> f = reports::frmFilter::instance();
  ASSERT_TRUE(f);
  QTest::mouseClick(f->cmdApply, Qt::LeftButton);
  ASSERT_FALSE(f->isVisible());
  shell::StatsView* v = shell::statsView();
  ASSERT_EQ(v->cellText(1, shell::statscol::Pts), "14");
  auto filterShown = [] {
    const reports::frmFilter* open = reports::frmFilter::instance();
    return open && open->isVisible();
  };

  // Team Graphs: the totals, under the filter's caption.
  frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  EXPECT_FALSE(filterShown());
  EXPECT_EQ(g->cb1->currentIndex(), 0);
  EXPECT_EQ(g->windowTitle(), "Eagles  Offensive - 2 Games with All Teams from Dec. 04, 2026 to Jan. 15, 2027");
  EXPECT_EQ(valuesOf(g->grfDif->drawnModel()), (Values{14.0, 16.0, 8.0}));
  // Player Graphs, then its Exit: back to the totals, no game pick.
  QTest::mouseClick(g->Command2, Qt::LeftButton);
  settle();
  playergraph* p = playergraph::instance();
  ASSERT_TRUE(p);
  EXPECT_FALSE(filterShown());
  QTest::mouseClick(p->cmdcancel, Qt::LeftButton);
  settle();
  EXPECT_FALSE(playergraph::instance());
  EXPECT_FALSE(filterShown());
  EXPECT_EQ(v->selectedGameItem(), 0);
  EXPECT_TRUE(w->Label5->isVisible());
  EXPECT_EQ(v->cellText(1, shell::statscol::Pts), "14");
  EXPECT_EQ(shared().FilterView, 1);
  EXPECT_TRUE(prompts.shown.empty());

  // The same from the Stats Manager's own Player Graphs button.
  p = playerGraph();
  ASSERT_TRUE(p);
  p->Form_Deactivate();
  settle();
  EXPECT_FALSE(filterShown());
  EXPECT_TRUE(w->Label5->isVisible());

  // Picking "Game Filter" in the team graph still opens the Game Filter.
  g = teamGraph();
  ASSERT_TRUE(g);
  EXPECT_FALSE(filterShown());
  pickGraphGame(g, 0);
  EXPECT_TRUE(filterShown());
}

TEST_F(GraphWindows, ALineShowsOnlyTheStatisticDrawnLast) {
  openTeam();
  pick(1);
  playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
  auto* view = p->grfDif->findChild<QChartView*>();
  ASSERT_TRUE(view);
  // What the screen shows of the chart, as painted step by step, against the
  // chart drawn afresh: no mark of an earlier statistic may be left on it.
  auto screenMatchesAFreshDrawing = [&] {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QWidget* port = view->viewport();
    const QPoint at = port->mapTo(p, QPoint(0, 0));
    const QImage shown =
        p->screen()->grabWindow(p->winId(), at.x(), at.y(), port->width(), port->height()).toImage();
    const QImage fresh = port->grab().toImage();
    // The bars and line buttons lie over the chart's foot: compared above them.
    const int above = p->Command4->mapTo(p, QPoint(0, 0)).y() - at.y() - 1;
    const QRect plot(0, 0, port->width(), std::min(above, port->height()));
    return shown.copy(plot).convertToFormat(QImage::Format_RGB32) ==
           fresh.copy(plot).convertToFormat(QImage::Format_RGB32);
  };
  QTest::mouseClick(p->Command5, Qt::LeftButton);  // a line
  using Points = QList<QPointF>;
  for (int player : {1, 2, 3}) {
    QTest::mouseClick(p->o1[player], Qt::LeftButton);
    for (qint16 code : {statcode::Pts, statcode::FG, statcode::FGPct, statcode::ThreePct, statcode::A}) {
      QTest::mouseClick(p->c1[code], Qt::LeftButton);
      EXPECT_TRUE(screenMatchesAFreshDrawing()) << player << "," << code;
    }
  }
  QTest::mouseClick(p->o1[1], Qt::LeftButton);
  QTest::mouseClick(p->c1[statcode::Pts], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->shownPoints(), (Points{{0, 10}, {1, 4}}));
  QTest::mouseClick(p->c1[statcode::ThreePct], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->shownPoints(), (Points{{0, 0}, {1, 0}}));
  QTest::mouseClick(p->c1[statcode::FGPct], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->shownPoints(), (Points{{0, 50}, {1, 50}}));
}

TEST_F(GraphWindows, EveryPlayerOfAFullRosterCanBeChosen) {
  std::vector<PlayerSpec> roster;
  std::vector<qint16> ids;
  for (int i = 1; i <= 25; ++i) {
    roster.push_back({QString("P%1").arg(i), QString("Last%1").arg(QChar('A' + i)), QString::number(i),
                      static_cast<qint16>(100 + i)});
    ids.push_back(static_cast<qint16>(100 + i));
  }
  data::GameStatsRecord r = statsRecord(1, ids);
  for (int k = 0; k < 25; ++k) r.Assists[k] = static_cast<qint16>(k + 1);
  r.Played[0] = 1;
  playergraph* p = playerGraphOf(roster, {{1, QDate(2026, 12, 4)}}, {r});
  ASSERT_TRUE(p);
  ASSERT_EQ(p->o1.size(), 26u);
  for (int i = 1; i <= 25; ++i) {
    QRadioButton* o = p->o1[i];
    EXPECT_TRUE(p->Frame1->rect().contains(o->geometry())) << i;
    if (i > 1) EXPECT_GE(o->geometry().top(), p->o1[i - 1]->geometry().bottom()) << i;
  }
  QTest::mouseClick(p->c1[statcode::A], Qt::LeftButton);
  QTest::mouseClick(p->o1[25], Qt::LeftButton);
  EXPECT_EQ(p->CurrentPlayerId, 125);
  EXPECT_EQ(valuesOf(p->grfDif->drawnModel()), (Values{25.0}));
  EXPECT_EQ(p->grfDif->drawnModel().axisMax, 30);
}

// A name too long for the player graph's column ends in "..." on the screen,
// as the team graph's bars end a cut name, not cut flat into what may read as
// another name; a name that fits shows whole. What an option shows is
// compared pixel for pixel with a plain option of the same place and look
// showing a given text. The option's text, which assistive technology reads
// and the chart's title names, stays whole.
TEST_F(GraphWindows, APlayerNameTooLongForTheListEndsInDots) {
  playergraph* p =
      playerGraphOf({{"Ann", "Lee", "7", 11}, {"Maximilianos", "Worthingtons", "5", 12}, {"Bea", "Moss", "12", 13}},
                    {{1, QDate(2026, 12, 4)}}, {fieldGoalGame(1, 5, 7, 0)});
  ASSERT_TRUE(p);
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();

  auto plainShowing = [](QRadioButton* o, const QString& text) {
    QRadioButton plain(text, o->parentWidget());
    plain.setAutoExclusive(false);
    plain.setChecked(o->isChecked());
    plain.setGeometry(o->geometry());
    plain.show();
    return plain.grab().toImage();
  };
  // The text an option shows: its caption whole, or a beginning of it and
  // three full stops; empty when neither.
  auto shownText = [&](QRadioButton* o) {
    const QImage shown = o->grab().toImage();
    const QString caption = o->text();
    if (shown == plainShowing(o, caption)) return caption;
    for (int n = int(caption.size()) - 1; n >= 0; --n)
      if (shown == plainShowing(o, caption.left(n).trimmed() + "...")) return caption.left(n).trimmed() + "...";
    return QString();
  };

  const QString longName = "5  Maximilianos  Worthingtons";
  ASSERT_EQ(p->o1.size(), 4u);
  ASSERT_EQ(p->o1[2]->text(), longName);
  const QString cut = shownText(p->o1[2]);
  EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
  EXPECT_TRUE(cut.startsWith("5  Maximilianos")) << cut.toStdString();
  EXPECT_EQ(shownText(p->o1[1]), "7  Ann  Lee");
  EXPECT_EQ(shownText(p->o1[3]), "12  Bea  Moss");

  // Whole where it is read rather than seen.
  EXPECT_EQ(p->o1[2]->toolTip(), longName);
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(p->o1[2]);
  ASSERT_TRUE(named);
  EXPECT_EQ(named->text(QAccessible::Name), longName);
  QTest::mouseClick(p->o1[2], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().title, "Points for #" + longName);
}

TEST_F(GraphWindows, TheTitleNamesThePlayerAlsoWithoutGames) {
  // Statistics kept only for their notes: no played game.
  data::GameStatsRecord notes = statsRecord(1, {11, 12, 13});
  notes.GameNotes.set("Snowed out");
  ASSERT_TRUE(openSmallTeam({notes}));
  settleStats();
  pick(1);
  playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->grfDif->drawnModel().title, "Points for #7  Ann  Lee");
  EXPECT_EQ(p->grfDif->drawnModel().points.size(), 0);
  EXPECT_EQ(p->grfDif->drawnModel().axisMax, 10);
  EXPECT_EQ(p->grfDif->drawnModel().footer, "Total = ");
  QTest::mouseClick(p->o1[2], Qt::LeftButton);
  EXPECT_EQ(p->grfDif->drawnModel().title, "Points for #12  Bea  Moss");
}

TEST_F(GraphWindows, ClosingTheStatsManagerClosesTheGraphs) {
  openTeam();
  pick(1);
  QPointer<frmGDif> g = teamGraph();
  ASSERT_TRUE(g);
  shell::closeWindow(w);
  settle();
  EXPECT_FALSE(g);
  EXPECT_EQ(shared().TeamGraphOpen, 0);
  EXPECT_EQ(shared().GraphStatIndex, 0);
}

TEST_F(GraphWindows, NoClosingWhileItsOwnHandlerWaitsInAPrompt) {
  openTeam();
  pick(1);
  QPointer<frmGDif> g = teamGraph();
  ASSERT_TRUE(g);
  // An edit in Game Stats, then a pick in the team graph: Game Stats asks
  // its save question while the graph's pick waits.
  type(w->T8[1], "3");
  ASSERT_EQ(shared().ChangesMade, 1);
  shared().FilterPending = 0;  // as if Exit were the only hold
  {
    PromptsWithHook hooked;
    bool openDuringPrompt = false;
    hooked.during = [&] {
      g->Form_Deactivate();
      g->close();
      openDuringPrompt = g && frmGDif::instance() == g;
    };
    hooked.answer(Answer::No, "Changes have been made...Do you want to save Changes?");
    pickGraphGame(g, 2);
    EXPECT_TRUE(openDuringPrompt);
  }
  platform::setPrompts(&prompts);
  // The close asked for during the prompt happens once the pick has drawn.
  settle();
  EXPECT_FALSE(g);
  EXPECT_EQ(shared().TeamGraphOpen, 0);
}

// Each graph window opens at its top and Tab goes through it as it stands:
// what lies in a frame comes where the frame stands (the player list at the
// top left, then the chart with the buttons over its lower right corner),
// then the stat buttons left to right, then the bottom row from Save Graph
// on the left. Shift+Tab walks the same way back.
TEST_F(GraphWindows, TabFollowsEachGraphWindowAsItStands) {
  openTeam();
  pick(1);
  struct Case {
    const char* window;
    std::function<QWidget*()> open;
    QStringList order;
  };
  const std::vector<Case> cases = {
      {"team graph", [this]() -> QWidget* { return teamGraph(); },
       {"grfDif", "Command1",  // the chart, "Alphabetical" over it
        "c1_0", "c1_15", "c1_1", "c1_2", "c1_17", "c1_4", "c1_18", "c1_6",  // Pts PPG Min FG FG% 3m 3% FT
        "c1_19", "c1_8", "c1_9", "c1_14", "c1_10", "c1_11", "c1_12",        // FT% A ORB TO DRB BS ST
        "Command5", "Command2", "cmdPrint", "cmdcancel", "Command4", "cb1"}},
      {"player graph", [this]() -> QWidget* { return playerGraph(); },
       {"o1_1",                            // the players, one stop as option buttons are
        "grfDif", "Command4", "Command5",  // the chart, bars, line
        "c1_0", "c1_1", "c1_2", "c1_17", "c1_4", "c1_18", "c1_6",    // Pts Min FG FG% 3m 3% FT
        "c1_19", "c1_8", "c1_9", "c1_14", "c1_10", "c1_11", "c1_12",  // FT% A ORB TO DRB BS ST
        "Command2", "Command1", "cmdPrint", "cmdcancel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* g = c.open();
    ASSERT_TRUE(g);
    const QStringList& order = c.order;
    auto* last = g->findChild<QWidget*>(order.last());
    ASSERT_TRUE(last);
    EXPECT_EQ(testing_support::tabWalk(g, order.size() - 1), order);
    QStringList backwards = order;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(testing_support::tabWalk(last, order.size() - 1, true), backwards);
    shell::closeWindow(g);
    settle();
  }
}

// The windows opened from Game Stats, and the graph picture viewer, have
// fixed borders without minimise and maximise buttons: the Game Filter is a
// tool window without a close button either, the others are dialogs with
// one.
TEST_F(GraphWindows, TheirWindowsHaveFixedBordersWithoutMinimiseAndMaximiseButtons) {
  openTeam();
  pick(1);
  QTemporaryDir dir;
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString picture = dir.filePath("graph.jpg");
  ASSERT_TRUE(image.save(picture, "JPG"));
  struct Case {
    const char* name;
    std::function<QWidget*()> open;
    Qt::WindowType type;
    bool closeButton;
  };
  const std::vector<Case> cases = {
      {"Game Filter",
       [this]() -> QWidget* {
         QTest::mouseClick(w->Command6, Qt::LeftButton);
         return reports::frmFilter::instance();
       },
       Qt::Tool, false},
      {"team graph", [this]() -> QWidget* { return teamGraph(); }, Qt::Dialog, true},
      {"player graph", [this]() -> QWidget* { return playerGraph(); }, Qt::Dialog, true},
      {"Print Stats",
       [this]() -> QWidget* {
         QTest::mouseClick(w->cmdprint, Qt::LeftButton);
         return shell::findWindow(QStringLiteral("statprint"));
       },
       Qt::Dialog, true},
      {"Graph Image", [&picture]() -> QWidget* { return graphs::frmimage::showPicture(picture); }, Qt::Dialog, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> x = c.open();
    ASSERT_TRUE(x);
    QCoreApplication::processEvents();
    const Qt::WindowFlags flags = x->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
    // The buttons are those named here only, not the window kind's defaults.
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeButton);
    EXPECT_EQ(x->minimumSize(), x->maximumSize());
    EXPECT_EQ(x->size(), x->minimumSize());
    shell::closeWindow(x);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(x);
  }
}
