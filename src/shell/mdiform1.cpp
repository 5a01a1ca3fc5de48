#include "shell/mdiform1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "data/records.h"
#include "platform/desktop.h"
#include "platform/handlerwait.h"
#include "platform/prompts.h"
#include "platform/screenfit.h"
#include "platform/windowtimers.h"
#include "shell/artwork.h"
#include "shell/filefrm.h"
#include "shell/help.h"
#include "shell/labeltrigger.h"
#include "shell/neighbours.h"
#include "shell/ormund.h"
#include "shell/sharedstate.h"
#include "shell/statsview.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"

namespace shell {
namespace {

MDIForm1* g_instance = nullptr;

// Frame size at start: 11640 x 8310 twips.
constexpr int kWidth = 776;
constexpr int kHeight = 554;

const QString kScheduleRefusal =
    QStringLiteral("You must enter a team name before making a schedule...Select Team Manager from the main menu..");
const QString kLineupRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one game in the "
    "Schedule Manager before making a lineup....");
const QString kStatsRefusal = QStringLiteral(
    "You must enter a team name, at least one player name in the Team Manager and at least one game in the "
    "Schedule Manager before entering Stats...");
const QString kNoSchedule = QStringLiteral("No games or practices in the Schedule.");
const QString kNoStats = QStringLiteral("No Stats Selected.");

void refuse(const QString& text) {
  platform::beep();
  platform::message(text, QStringLiteral("Brellix"), platform::Icon::Critical);
}

// The frame's background: silver with the basketball and the title, faint.
class FrameArea : public QMdiArea {
 public:
  using QMdiArea::QMdiArea;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), kSilver);
    const QRect r = viewport()->rect();
    const int d = std::min(r.width(), r.height()) / 3;
    if (d < 40) return;
    p.setOpacity(0.35);
    drawBasketball(p, QRectF(r.center().x() - d / 2.0, r.center().y() - d / 2.0 - d * 0.25, d, d));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(d / 3);
    p.setFont(f);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(r.left(), r.center().y() + d * 0.3, r.width(), d * 0.45), Qt::AlignCenter,
               QStringLiteral("Brellix"));
  }
};

// The loaded window of another subsystem, and one of its controls by name.
template <class T>
T* controlOf(QWidget* window, const char* name) {
  return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

int scheduleLines(QWidget* schedule) {
  auto* list = controlOf<QAbstractItemView>(schedule, "lstSchedule");
  return list && list->model() ? list->model()->rowCount() : 0;
}

}  // namespace

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  g_instance = this;
  registerWindow(this, kMainWindowName);
  setCaption(kFirstCaption);
  mdiArea_ = new FrameArea(this);
  mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  // A child window larger than the room the screen leaves is scrolled.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  resize(kWidth, kHeight);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnupsche = mnuFile->addAction(QStringLiteral("Print Schedule"));
  mnupstat = mnuFile->addAction(QStringLiteral("Print Stat Definitions"));
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit Brellix "));
  mnut = menuBar()->addMenu(QStringLiteral("Teams"));
  mnuts = mnut->addAction(QStringLiteral("Select"));
  mnuat = mnut->addAction(QStringLiteral("Add"));
  mnudt = mnut->addAction(QStringLiteral("Delete"));
  mnuit = mnut->addAction(QStringLiteral("Import/Restore"));
  mnubt = mnut->addAction(QStringLiteral("Backup"));
  mnuWindow = menuBar()->addMenu(QStringLiteral("Window"));
  mnumain = mnuWindow->addAction(QStringLiteral("Main Screen"));
  mnuteam = mnuWindow->addAction(QStringLiteral("Team Manager"));
  mnuSchedule = mnuWindow->addAction(QStringLiteral("Schedule Manager"));
  mnuLineup = mnuWindow->addAction(QStringLiteral("Lineup Manager"));
  mnuStats = mnuWindow->addAction(QStringLiteral("Stats Manager"));
  for (QAction* a : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats}) a->setCheckable(true);
  mnumain->setChecked(true);
  mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
  mnuContents = mnuHelp->addAction(QStringLiteral("Contents"));
  mnuScreen = mnuHelp->addAction(QStringLiteral("This Screen"));
  mnuAbout = mnuHelp->addAction(QStringLiteral("About Brellix "));
  mnuweb = mnuHelp->addAction(QStringLiteral("Visit our Web site"));
  // Two blank spacers on the menu bar.
  gap1 = menuBar()->addMenu(QString());
  gap2 = menuBar()->addMenu(QString());
  gap1->setEnabled(false);
  gap2->setEnabled(false);
  mnuhtm = menuBar()->addMenu(QStringLiteral("HTML Reports/Graphs"));
  mnuviewhtm = mnuhtm->addAction(QStringLiteral("View Reports/Graphs"));
  mnusshtm = mnuhtm->addAction(QStringLiteral("Save Schedule in HTML Format"));
  mnuemailsch = mnuhtm->addAction(QStringLiteral("email Schedule"));
  setHtmlMenuVisible(false);

  // Object names let tests and other windows find the items.
  const std::pair<QObject*, const char*> names[] = {
      {mnuFile, "mnuFile"}, {mnupsche, "mnupsche"}, {mnupstat, "mnupstat"}, {mnuExit, "mnuExit"},
      {mnut, "mnut"}, {mnuts, "mnuts"}, {mnuat, "mnuat"}, {mnudt, "mnudt"}, {mnuit, "mnuit"},
      {mnubt, "mnubt"}, {mnuWindow, "mnuWindow"}, {mnumain, "mnumain"}, {mnuteam, "mnuteam"},
      {mnuSchedule, "mnuSchedule"}, {mnuLineup, "mnuLineup"}, {mnuStats, "mnuStats"}, {mnuHelp, "mnuHelp"},
      {mnuContents, "mnuContents"}, {mnuScreen, "mnuScreen"}, {mnuAbout, "mnuAbout"}, {mnuweb, "mnuweb"},
      {gap1, "gap1"}, {gap2, "gap2"}, {mnuhtm, "mnuhtm"}, {mnuviewhtm, "mnuviewhtm"},
      {mnusshtm, "mnusshtm"}, {mnuemailsch, "mnuemailsch"}};
  for (const auto& [object, name] : names) object->setObjectName(QLatin1String(name));

  connect(mnupsche, &QAction::triggered, this, &MDIForm1::mnupsche_Click);
  connect(mnupstat, &QAction::triggered, this, &MDIForm1::mnupstat_Click);
  connect(mnuExit, &QAction::triggered, this, &MDIForm1::mnuExit_Click);
  connect(mnuts, &QAction::triggered, this, &MDIForm1::mnuts_Click);
  connect(mnuat, &QAction::triggered, this, &MDIForm1::mnuat_Click);
  connect(mnudt, &QAction::triggered, this, &MDIForm1::mnudt_Click);
  connect(mnuit, &QAction::triggered, this, &MDIForm1::mnuit_Click);
  connect(mnubt, &QAction::triggered, this, &MDIForm1::mnubt_Click);
  connect(mnumain, &QAction::triggered, this, &MDIForm1::mnumain_Click);
  connect(mnuteam, &QAction::triggered, this, &MDIForm1::mnuteam_Click);
  connect(mnuSchedule, &QAction::triggered, this, &MDIForm1::mnuSchedule_Click);
  connect(mnuLineup, &QAction::triggered, this, &MDIForm1::mnuLineup_Click);
  connect(mnuStats, &QAction::triggered, this, &MDIForm1::mnuStats_Click);
  connect(mnuContents, &QAction::triggered, this, &MDIForm1::mnuContents_Click);
  connect(mnuScreen, &QAction::triggered, this, &MDIForm1::mnuScreen_Click);
  connect(mnuAbout, &QAction::triggered, this, &MDIForm1::mnuAbout_Click);
  connect(mnuweb, &QAction::triggered, this, &MDIForm1::mnuweb_Click);
  connect(mnuviewhtm, &QAction::triggered, this, &MDIForm1::mnuviewhtm_Click);
  connect(mnusshtm, &QAction::triggered, this, &MDIForm1::mnusshtm_Click);
  connect(mnuemailsch, &QAction::triggered, this, &MDIForm1::mnuemailsch_Click);

  timer2_ = new platform::WindowTimer(this);
  timer2_->setSingleShot(true);
  timer2_->setInterval(900);
  connect(timer2_, &QTimer::timeout, this, &MDIForm1::Timer2);
}

MDIForm1::~MDIForm1() {
  if (g_instance == this) g_instance = nullptr;
}

MDIForm1* MDIForm1::instance() { return g_instance; }

MDIForm1* MDIForm1::create() {
  if (g_instance) return g_instance;
  auto* m = new MDIForm1;
  m->setAttribute(Qt::WA_DeleteOnClose);
  return m;
}

QWidget* MDIForm1::childFrame() { return new QMdiSubWindow; }

void MDIForm1::showChild(QWidget* w, bool maximised) {
  // A window built in its frame has it as parent already: it is not moved
  // from one parent to another, which would style it and each of its
  // controls again under its style sheet.
  auto* built = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  QMdiSubWindow* sub = built;
  if (built && !mdiArea_->subWindowList().contains(built)) {
    built->setWidget(w);
    mdiArea_->addSubWindow(built);
  } else {
    sub = mdiArea_->addSubWindow(w);
  }
  sub->setAttribute(Qt::WA_DeleteOnClose);
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (maximised) {
    // Qt maximises a frame that is not shown yet by showing it, hiding it
    // while it takes the child area's size and showing it again: each control
    // of the window would be shown twice and hidden once. The window waits
    // until its frame stands maximised and is then shown once.
    const bool held = !w->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (held) w->hide();
    sub->showMaximized();
    if (held) {
      w->show();
      // The frame, active while its window was hidden, took the focus
      // itself: it goes on to the window's first control that Tab reaches,
      // where the frame puts it when its window is shown.
      if (sub->hasFocus())
        for (QWidget* next = w->nextInFocusChain(); next && next != w && w->isAncestorOf(next);
             next = next->nextInFocusChain())
          if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled()) {
            next->setFocus();
            break;
          }
    }
    fitChild(w);
  } else {
    sub->show();
  }
}

void MDIForm1::fitChild(QWidget* w) {
  // The child window whole in the child area: the frame grows, within the
  // screen, until the child has the room it needs (a maximised child its
  // smallest size, another one its size where it stands); a frame that would
  // not fit on the screen fills it instead. A child that stands out of the
  // room it has then is moved into it; what still does not fit is scrolled
  // (the child area shows scroll bars when a child is larger than it).
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  const bool maximised = !sub || sub->isMaximized();
  // Before the frame has been shown its child area has not been laid out:
  // lay it out now for the frame's present size.
  if (!isVisible() && layout()) {
    layout()->invalidate();
    layout()->activate();
  }
  const QSize room = mdiArea_->contentsRect().size();
  // Measure the child-window frame, whose size hint includes its borders
  // around the window itself.
  QWidget* frameOfChild = sub ? static_cast<QWidget*>(sub) : w;
  QSize want = frameOfChild->minimumSizeHint().expandedTo(w->minimumSize());
  if (maximised)
    want = want.expandedTo(w->minimumSizeHint());
  else
    want = want.expandedTo(sub->size()) + QSize(std::max(0, sub->x()), std::max(0, sub->y()));
  const QSize grow(std::max(0, want.width() - room.width()), std::max(0, want.height() - room.height()));
  const QSize chrome = size() - room;  // menu bar, frame and borders around the child area
  QSize frameSize = size();
  // A shown frame with room enough stays as the user has it.
  if (!isMaximized() && !isFullScreen() && !(grow.isNull() && isVisible()))
    frameSize = growFrame(grow);
  // Moved, never shrunk: its controls keep their places, and the child area
  // scrolls to what does not fit.
  if (!maximised && sub) sub->move(platform::fitRect(sub->geometry(), QRect(QPoint(0, 0), frameSize - chrome)).topLeft());
}

QSize MDIForm1::growFrame(const QSize& grow) {
  const QSize client = size() + grow;
  const QRect avail = platform::availableArea(this);
  if (avail.isEmpty()) {
    if (!grow.isNull()) resize(client);
    return client;
  }
  // The window manager's frame (title bar and borders) around the window, as
  // far as it is known yet: the whole frame has to stay on the screen.
  const QMargins decoration = platform::windowDecoration(this);
  const QSize outerSize = client.grownBy(decoration);
  if (outerSize.width() > avail.width() || outerSize.height() > avail.height()) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return avail.size().shrunkBy(decoration);
  }
  QRect outer(frameGeometry().topLeft(), outerSize);
  // A frame not shown yet stays centred on the screen, as it starts.
  if (!isVisible()) outer.moveCenter(avail.center());
  outer = platform::fitRect(outer, avail);
  const QRect target(outer.topLeft() + QPoint(decoration.left(), decoration.top()), client);
  if (target != geometry()) setGeometry(target);
  return client;
}

QString MDIForm1::caption() const {
  QString title = windowTitle();
  for (QMdiSubWindow* sub : mdiArea_->subWindowList())
    if (sub->isMaximized()) {
      const QString suffix = QStringLiteral(" - [%1]").arg(sub->windowTitle());
      if (title.endsWith(suffix)) title.chop(suffix.size());
      break;
    }
  return title;
}

void MDIForm1::clearWindowChecks() {
  for (QAction* a : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats}) a->setChecked(false);
}

QAction* MDIForm1::windowMenuItem(const QString& windowName) const {
  if (windowName == QLatin1String("frmTeam")) return mnuteam;
  if (windowName == QLatin1String("frmSchedule")) return mnuSchedule;
  if (windowName == QLatin1String("frmLineup")) return mnuLineup;
  if (windowName == QLatin1String("frmBatStats")) return mnuStats;
  return nullptr;
}

void MDIForm1::switchRefused() {
  clearWindowChecks();
  for (const QString& name : kManagerWindows)
    if (QAction* a = findWindow(name) ? windowMenuItem(name) : nullptr) {
      a->setChecked(true);
      break;
    }
  // The HTML menu serves the Stats Manager still shown.
  if (findWindow(QStringLiteral("frmBatStats"))) {
    shared().ActiveReport = 4;
    offerStatsMenu();
  }
}

void MDIForm1::uncheckWindowItem(const QString& windowName) {
  if (QAction* a = windowMenuItem(windowName)) a->setChecked(false);
}

QAction* MDIForm1::checkedWindowItem() const {
  for (QAction* a : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats})
    if (a->isChecked()) return a;
  return nullptr;
}

void MDIForm1::setHtmlMenuVisible(bool visible) { mnuhtm->menuAction()->setVisible(visible); }

// --- the tests the Window commands share ---

bool MDIForm1::RequireOpenTeam() {
  SharedState& s = shared();
  s.TeamDialogMode = 1;
  if (s.TeamPath.isEmpty()) s.NeedTeamSelect = 1;
  if (s.NeedTeamSelect == 1) {
    s.NeedTeamSelect = 0;
    filefrm::showDialog();
    return false;
  }
  return true;
}

bool MDIForm1::TeamNameEntered() { return data::teamNameEntered(shared().TeamAdmin); }

// What the Lineup and Stats Managers need: a team name, a player and a game.
bool MDIForm1::ReadyForGames() {
  return TeamNameEntered() && shared().PlayerCount != 0 && HasNonPracticeEntry();
}

bool MDIForm1::HasNonPracticeEntry() {
  const SharedState& s = shared();
  const int count = std::min<int>(s.ScheduleCount, static_cast<int>(s.ScheduleRecs.size()) - 1);
  for (int i = 1; i <= count; ++i)
    if (s.ScheduleRecs[i].GameKind != 1) return true;
  return false;
}

// --- start ---

void MDIForm1::Load() {
  if (loaded_) return;
  loaded_ = true;
  setHtmlMenuVisible(false);
  shared().HelpContextId = 405;
  // From here the start is the Team Manager command: it shows the Teams
  // dialog when no team is open, else the Team Manager.
  mnuteam_Click();
}

// --- Window menu ---

void MDIForm1::mnumain_Click() {
  // A manager whose save failed stays open with its figures: no switch.
  if (!CloseManagers() || !UnloadAllBut(kMainWindowName)) {
    switchRefused();
    return;
  }
  shared().HelpContextId = 405;
  setHtmlMenuVisible(false);
  mnumain->setChecked(true);
}

void MDIForm1::mnuteam_Click() {
  SharedState& s = shared();
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  s.TeamDialogMode = 1;
  mnuteam->setChecked(true);
  if (s.TeamPath.isEmpty()) s.NeedTeamSelect = 1;
  if (s.NeedTeamSelect == 1) {
    s.NeedTeamSelect = 0;
    filefrm::showDialog();
    return;
  }
  s.ActiveReport = 1;
  setHtmlMenuVisible(false);
  loadTeamManager();
}

// Shows the HTML menu with the captions of the manager it now serves.
void MDIForm1::offerHtmlMenu(const QString& saveCaption, const QString& emailCaption) {
  setHtmlMenuVisible(true);
  mnusshtm->setText(saveCaption);
  mnuemailsch->setVisible(true);
  mnuemailsch->setText(emailCaption);
}

void MDIForm1::offerStatsMenu() {
  offerHtmlMenu(QStringLiteral("Save/View Stats  as htm"), QStringLiteral("email current stat screen data"));
}

void MDIForm1::mnuSchedule_Click() {
  if (!RequireOpenTeam()) return;
  SharedState& s = shared();
  s.ActiveReport = 2;
  offerHtmlMenu(QStringLiteral("Save/View Schedule as htm"), QStringLiteral("email Schedule"));
  if (!TeamNameEntered()) {
    refuse(kScheduleRefusal);
    return;
  }
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  mnuSchedule->setChecked(true);
  loadScheduleManager();
}

void MDIForm1::mnuLineup_Click() {
  if (!RequireOpenTeam()) return;
  if (!ReadyForGames()) {
    refuse(kLineupRefusal);
    return;
  }
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  mnuLineup->setChecked(true);
  // The HTML pages and e-mail serve the Schedule and Stats Managers only.
  setHtmlMenuVisible(false);
  loadLineupManager();
}

void MDIForm1::mnuStats_Click() {
  if (!RequireOpenTeam()) return;
  SharedState& s = shared();
  s.ActiveReport = 4;
  offerStatsMenu();
  if (!ReadyForGames()) {
    refuse(kStatsRefusal);
    return;
  }
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  mnuStats->setChecked(true);
  if (auto* games = controlOf<QWidget>(loadStatsManager(), "cboGame")) games->setVisible(true);
}

// --- Teams menu ---

void MDIForm1::TeamsCommand(qint16 mode) {
  if (!CloseManagerWindows()) {
    switchRefused();
    return;
  }
  // No Window item carries a mark until the next Window command.
  clearWindowChecks();
  setHtmlMenuVisible(false);
  show();
  timer2_->start();
  shared().TeamDialogMode = mode;
}

void MDIForm1::Timer2() {
  timer2_->stop();
  filefrm::showDialog();
}

bool MDIForm1::timer2Running() const { return timer2_->isActive(); }

void MDIForm1::mnuit_Click() {
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  mnumain->setChecked(true);
  setHtmlMenuVisible(false);
  showRestore();
}

void MDIForm1::mnubt_Click() {
  if (!CloseManagers()) {
    switchRefused();
    return;
  }
  mnumain->setChecked(true);
  setHtmlMenuVisible(false);
  showBackup();
}

// --- File menu ---

void MDIForm1::mnupsche_Click() {
  SharedState& s = shared();
  s.SavedMode = s.ScreenMode;
  s.ScreenMode = 999;
  // The calendar puts the mode back when it closes; without it, put it back now.
  if (!showCalendar()) s.ScreenMode = s.SavedMode;
}

void MDIForm1::mnupstat_Click() { PrintStatDefinitions(); }

void MDIForm1::mnuExit_Click() { close(); }

void MDIForm1::closeEvent(QCloseEvent* event) {
  // Closing the frame destroys every child window: not while a handler waits
  // in a prompt, but once it has returned.
  if (platform::handlerWaiting()) {
    event->ignore();
    platform::afterHandlerWaits(this, [this] { close(); });
    return;
  }
  timer2_->stop();
  for (QWidget* w : openWindows())
    if (w != this && !closeWindow(w) && openWindows().contains(w)) {
      // A manager whose save failed keeps its figures: the program goes on.
      event->ignore();
      return;
    }
  closeHelpWindow();
  event->accept();
}

// --- Help menu ---

void MDIForm1::mnuContents_Click() { ShowHelpTopic(405); }

void MDIForm1::mnuScreen_Click() { ShowHelpTopic(shared().HelpContextId); }

void MDIForm1::mnuAbout_Click() { Ormund::showAbout(); }

void MDIForm1::mnuweb_Click() {
  const QUrl site = makerWebSite();
  platform::openUrl(site, [site](bool taken) {
    if (!taken)
      platform::laterMessage(QStringLiteral("No program could open the web site ") +
                                 site.toString(QUrl::FullyEncoded) +
                                 QStringLiteral(".\nOpen it by hand in a web browser."),
                             QStringLiteral("Brellix...Visit our Web site"), platform::Icon::Exclamation);
  });
}

// --- HTML Reports/Graphs menu ---

void MDIForm1::mnuviewhtm_Click() { ViewReportFile(); }

void MDIForm1::mnusshtm_Click() {
  // Only an open manager is asked: the menu is also offered after a Schedule
  // or Stats command whose own checks failed.
  switch (shared().ActiveReport) {
    case 2: {
      QWidget* schedule = findWindow(QStringLiteral("frmSchedule"));
      if (!schedule) return;
      if (scheduleLines(schedule) == 0)
        platform::message(kNoSchedule);
      else
        Trigger(controlOf<LabelTrigger>(schedule, "Label14"));
      break;
    }
    case 4:
      if (StatsView* stats = statsView()) stats->raiseHtmlPage();
      break;
    default:
      break;
  }
}

void MDIForm1::mnuemailsch_Click() {
  SharedState& s = shared();
  s.EmailPending = 1;
  // A refused request leaves no flag behind: a later plain page would
  // otherwise skip its view question and open the e-mail dialog.
  switch (s.ActiveReport) {
    case 2: {
      QWidget* schedule = findWindow(QStringLiteral("frmSchedule"));
      if (!schedule) {
        s.EmailPending = 0;
      } else if (scheduleLines(schedule) == 0) {
        s.EmailPending = 0;
        platform::message(kNoSchedule);
      } else {
        Trigger(controlOf<LabelTrigger>(schedule, "Label12"));
      }
      break;
    }
    case 4: {
      StatsView* stats = statsView();
      if (!stats) {
        s.EmailPending = 0;
      } else if (!stats->gamePicked()) {
        s.EmailPending = 0;
        platform::message(kNoStats);
      } else {
        stats->raiseEmailPage();
      }
      break;
    }
    default:
      s.EmailPending = 0;
      break;
  }
}

}  // namespace shell
