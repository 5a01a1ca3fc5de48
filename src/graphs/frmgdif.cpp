#include "graphs/frmgdif.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QPushButton>

#include "data/fields.h"
#include "graphs/graphoutput.h"
#include "platform/activation.h"
#include "platform/combowidth.h"
#include "platform/tabchain.h"
#include "shell/labeltrigger.h"
#include "shell/mdiform1.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"

namespace graphs {
namespace {

const QString kWindowName = QStringLiteral("frmGDif");

}  // namespace

// --- building the controls (layout only) -------------------------------------

frmGDif::frmGDif() : GraphWindow(kWindowName) { buildControls(); }

void frmGDif::buildControls() {
  setWindowTitle(QStringLiteral("Team Stats"));
  sizeTwips(11670, 8130);

  Frame1 = frame(30, -60, 11595, 7275);
  makeChart(Frame1, QStringLiteral("Team graph"), 90, 150, 11415, 7095);
  Frame2 = frame(30, 7170, 11595, 915);
  makeStatButtons(teamStatButtons(), Frame2, 700);
  Command2 = button(QStringLiteral("Command2"), QStringLiteral("Player Graphs"), Frame2);
  placeTwips(Command2, 4260, 480, 1185, 255);
  cmdPrint = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), Frame2);
  placeTwips(cmdPrint, 5520, 480, 855, 255);
  cmdcancel = button(QStringLiteral("cmdcancel"), QStringLiteral("Exit"), Frame2);
  placeTwips(cmdcancel, 6480, 480, 855, 255);
  Command4 = button(QStringLiteral("Command4"), QStringLiteral("Filter"), Frame2);
  placeTwips(Command4, 8040, 510, 495, 255);
  cb1 = new QComboBox(Frame2);
  cb1->setObjectName(QStringLiteral("cb1"));
  cb1->setAccessibleName(QStringLiteral("Game"));
  placeTwips(cb1, 8670, 480, 2835, 315);

  // Over the chart's lower right corner, and over the bottom frame.
  Command1 = button(QStringLiteral("Command1"), QStringLiteral("Most to Least"), this);
  placeTwips(Command1, 9720, 6840, 1755, 315);
  Command5 = button(QStringLiteral("Command5"), QStringLiteral("Save Graph"), this);
  placeTwips(Command5, 1260, 7650, 1275, 255);
  Command1->raise();
  Command5->raise();

  lck = new shell::LabelTrigger(this, QStringLiteral("0"));
  lck->setObjectName(QStringLiteral("lck"));
  lck->hide();

  // Tab: the chart with the bar order button over its lower right corner,
  // the stat buttons left to right, then the bottom row from Save Graph on
  // its left.
  std::vector<QWidget*> tabs{grfDif, Command1};
  tabs.insert(tabs.end(), statRow().begin(), statRow().end());
  tabs.insert(tabs.end(), {Command5, Command2, cmdPrint, cmdcancel, Command4, cb1});
  platform::chainTabs(tabs);

  connect(Command1, &QPushButton::clicked, this, &frmGDif::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmGDif::Command2_Click);
  connect(Command4, &QPushButton::clicked, this, &frmGDif::Command4_Click);
  connect(cmdcancel, &QPushButton::clicked, this, &frmGDif::cmdcancel_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &frmGDif::cmdPrint_Click);
  connect(Command5, &QPushButton::clicked, this, &frmGDif::Command5_Click);
  connect(cb1, &QComboBox::activated, this, [this] { cb1_Click(); });
  lck->setCommand([this] { lck_Change(); });
}

// --- opening -----------------------------------------------------------------

frmGDif* frmGDif::instance() { return qobject_cast<frmGDif*>(shell::findWindow(kWindowName)); }

frmGDif* frmGDif::showWindow() {
  if (frmGDif* open = instance()) {
    open->present();
    return open;
  }
  if (!shell::statsView()) return nullptr;
  auto* w = new frmGDif;
  w->Form_Load();
  if (w->closed()) return nullptr;
  w->present();
  return w;
}

void frmGDif::Form_Load() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  shell::StatsView* v = source();
  if (!v) return;

  // Entry k of cb1 stands for entry k of the Stats Manager's game list.
  cb1->addItem(QStringLiteral("Game Filter"));
  const int games = std::min<int>(static_cast<int>(s.GameCaptions.size()), v->gameItemCount()) - 1;
  for (int k = 1; k <= games; ++k) cb1->addItem(data::trimBlanks(s.GameCaptions[k]));
  // The list opens wide enough for the longest game, which the closed box cuts.
  platform::widenDropDown(cb1);
  int start = s.SavedGameIndex;
  if (start < 0 || start >= cb1->count()) start = std::min(1, cb1->count() - 1);
  // The graph opens on what the Stats Manager shows: the pick goes back to
  // that entry, which runs no game pick there when it is shown already (the
  // filtered totals stay, and no Game Filter opens).
  opening_ = true;
  pickEntry(start);
  opening_ = false;
  s.TeamGraphOpen = 1;

  if (!(v = source())) return;
  const int players = v->playerRows();
  grfDif->setPointCount(players);
  for (int r = 1; r <= players; ++r) grfDif->setIndexedLabel(r, data::trimBlanks(v->playerLabel(r)));

  // The window always opens with the bars from most to least.
  s.TeamGraphOrder = 1;
  Command1->setText(QStringLiteral("Alphabetical"));
  grfDif->setBarOrder(BarOrder::ByValue);
  grfDif->redraw();

  // The pick above had the Stats Manager show the entry; showing it again
  // would show the same (it is asked again only where that pick did not
  // take).
  v->returnToGameItem(s.SavedGameIndex);
  if (!(v = source())) return;
  setWindowTitle(gameCaption(v, QStringLiteral(" Stats for ")));
  if (cb1->currentIndex() == 0)
    setWindowTitle(s.TeamName + QStringLiteral("  Offensive - ") + s.FilterDescription);

  s.GraphSwitchFlag = 0;
  DrawStat(s.GraphStatIndex);
}

QString frmGDif::gameCaption(shell::StatsView* v, const QString& between) const {
  QString caption = shell::shared().TeamName + between + data::trimBlanks(v->gameItemText(v->selectedGameItem())) +
                    QStringLiteral("  ") + v->dateText();
  if (!data::trimBlanks(v->timeText()).isEmpty()) caption += QStringLiteral(" at ") + v->timeText();
  return data::trimBlanks(caption);
}

// --- commands ------------------------------------------------------------------

void frmGDif::DrawStat(qint16 code) {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  if (!isTeamStat(code)) code = statcode::Pts;
  CurrentStat = code;
  s.GraphStatIndex = code;
  shell::StatsView* v = source();
  if (!v) return;

  const int players = v->playerRows();
  const TeamSeries series = teamSeries(code, players, [v](int row, int column) { return v->cellText(row, column); });
  grfDif->setFooterText(QStringLiteral(" "));
  grfDif->resetValues();
  for (int r = 1; r <= players; ++r) {
    grfDif->setChartTitle(series.title);
    grfDif->setCurrentPoint(r);
    if (series.values[r - 1]) grfDif->setPointValue(*series.values[r - 1]);
  }
  // A roster without players still shows what is drawn.
  grfDif->setChartTitle(series.title);
  grfDif->setFooterText(series.footer);
  grfDif->redraw();
}

void frmGDif::pickEntry(int index) {
  {
    const QSignalBlocker block(cb1);
    cb1->setCurrentIndex(index);
  }
  cb1_Click();
}

void frmGDif::cb1_Click() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  s.FilterPending = 1;
  if (s.GraphSwitchFlag == 0) s.GraphStatIndex = CurrentStat;
  s.SavedGameIndex = static_cast<qint16>(cb1->currentIndex());
  grfDif->redraw();
  shell::StatsView* v = source();
  if (!v) return;
  // The Stats Manager loads the game (or, for entry 0, opens the Game
  // Filter) before this goes on; it may ask its save question meanwhile.
  if (opening_)
    v->returnToGameItem(s.SavedGameIndex);
  else
    v->selectGameItem(s.SavedGameIndex);
  if (!(v = source())) return;
  setWindowTitle(gameCaption(v, QStringLiteral(" Offensive Stats for  ")));
  cb1->setToolTip(cb1->currentText());
  DrawStat(s.GraphStatIndex);
}

void frmGDif::Command1_Click() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  if (grfDif->barOrder() == BarOrder::AsGiven) {
    Command1->setText(QStringLiteral("Alphabetical"));
    s.TeamGraphOrder = 1;
    grfDif->setBarOrder(BarOrder::ByValue);
  } else {
    Command1->setText(QStringLiteral("Most to Least"));
    grfDif->setBarOrder(BarOrder::AsGiven);
    s.TeamGraphOrder = 0;
  }
  grfDif->redraw();
}

void frmGDif::Command2_Click() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  shell::StatsView* v = source();
  if (!v) return;
  s.SavedGameIndex = static_cast<qint16>(v->selectedGameItem());
  s.GraphSwitchFlag = 1;
  s.GraphStatIndex = CurrentStat;
  shell::showPlayerGraph();
  requestClose();
}

void frmGDif::Command4_Click() {
  Handler running(this);
  shell::SharedState& s = shell::shared();
  s.SavedFilterIndex = static_cast<qint16>(std::max(cb1->currentIndex(), 0));
  pickEntry(0);
  if (closed()) return;
  if (QWidget* filter = shell::showGameFilter()) {
    filter->hide();
    platform::present(filter);
  }
  s.FilterPending = 1;
}

void frmGDif::cmdcancel_Click() {
  shell::shared().FilterPending = 0;
  requestClose();
}

void frmGDif::cmdPrint_Click() {
  Handler running(this);
  PrintGraph(this, *grfDif, 12);
}

void frmGDif::Command5_Click() {
  Handler running(this);
  const QString name = teamPictureName(shell::shared().TeamName, grfDif->chartTitle(), cb1->currentText());
  const int scale = grfDif->scaleValue();
  const QString title = grfDif->chartTitle();
  // The picture is titled with what the window shows, in larger text.
  grfDif->setScaleValue(110);
  grfDif->setChartTitle(teamPictureTitle(windowTitle(), title));
  const std::optional<PicturePath> target = askPicturePath(name);
  if (target) savePicture(*grfDif, *target);
  grfDif->setChartTitle(title);
  grfDif->setScaleValue(scale);
  if (target) DrawStat(CurrentStat);
}

void frmGDif::lck_Change() { DrawStat(shell::shared().GraphStatIndex); }

void frmGDif::Form_Deactivate() {
  // Closes once a handler of its own that still runs has returned.
  if (shell::shared().FilterPending == 0) shell::closeOnDeactivation(this);
}

void frmGDif::focusOutEvent(QFocusEvent* event) {
  // The window itself, not one of its controls, lost the keyboard focus (it
  // takes the focus only while it has no control that can).
  GraphWindow::focusOutEvent(event);
  if (event->reason() != Qt::PopupFocusReason) requestClose();
}

// --- closing -----------------------------------------------------------------

void frmGDif::Form_Unload() {
  shell::shared().TeamGraphOpen = 0;
  if (shell::MDIForm1* main = shell::MDIForm1::instance()) main->setEnabled(true);
}

}  // namespace graphs
