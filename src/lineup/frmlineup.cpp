/*
 * Runs the Lineup Manager window: a game list with the game's date and time, a half-court whose
 * position slots take dragged player names, a scrolling player list with availability ticks and
 * position codes, and save, delete, copy and summary buttons. The lineup itself lives in `board`;
 * each user action calls one board method, which returns true when the lineup changed, then sets
 * the shared ChangesMade flag to 1 and calls showBoard to redraw every control from the board.
 * Picking a game reads its lineup file into the shared LineupRecs and loads them into the board.
 * Save writes the board into a copy of those records and puts the copy into shared state only once
 * the write succeeds. Each list of games keeps a placeholder at index 0, so combo item k matches
 * entry k + 1.
 */
#include "lineup/frmlineup.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "data/datetext.h"
#include "lineup/courtwidgets.h"
#include "lineup/lineupfile.h"
#include "platform/combowidth.h"
#include "platform/fieldbox.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "platform/windowtimers.h"
#include "shell/help.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace lineup {
namespace {

// The one name used to register the window, to find an open one in load(), and to pass to
// UnloadAllBut and ManagerClosing.
const QString kWindowName = QStringLiteral("frmLineup");
constexpr int kHelpTopic = 420;
const QString kSaveErrorTitle = QStringLiteral("Brellix...Save Error");
const QString kDeleteTitle = QStringLiteral("Brellix...Delete a Game Information");
const QString kCopyTitle = QStringLiteral("Brellix...Copy a Game");
// Drawn over the game list by tclick until a game is picked; the leading spaces push the text
// right inside the box.
const QString kClickArrow = QStringLiteral("     Click Arrow to select game ---->");
const QString kHelpText = QStringLiteral(
    "Select Game from drop-down box. Drag player from player list to court position. Check off any remaining "
    "players available to sub. Copy line-up button imports line-up from a previous game. Double-click player on "
    "court to remove.");

// Colours of the window's design.
const QColor kDarkGrey = platform::designColour(0x00404040);
const QColor kListRed = platform::designColour(0x000000C0);
const QColor kHelpBrown = platform::designColour(0x00404080);
const QColor kDateGrey = platform::designColour(0x00E0E0E0);
const QColor kCodeBefore = platform::designColour(0x00FFFFC0);  // the position column before a game is loaded
const QColor kCodeLoaded = platform::designColour(0x00C0FFFF);  // and once one is
// A player name that cannot be used yet is greyed.
const QColor kGreyed(0x80, 0x80, 0x80);

// Each court position's place and size as fractions of the court picture's
// side (the design picture is 5430 twips square).
struct SlotPlace {
  // fx and fy are already fractions; w and h become fractions when buildControls divides them by
  // kPictureTwips, e.g. slot 0 is 1815 / 5430 ≈ 0.334 of the side wide.
  double fx, fy, w, h;  // w, h in twips
};
// One place per court slot; slots from kCourtSlots up to kStoredSlots have no place and stay
// hidden.
constexpr SlotPlace kSlotPlaces[kCourtSlots] = {
    {0.33, 0.21, 1815, 285}, {0.62, 0.28, 1845, 705}, {0.07, 0.28, 1695, 825},
    {0.62, 0.68, 1815, 795}, {0.07, 0.68, 1815, 795},
};
constexpr double kPictureTwips = 5430.0;

QFont arial(double points, bool bold = false) { return platform::designFont(QStringLiteral("Arial"), points, bold); }
QFont sansSerif(double points, bool bold = false) {
  return platform::designFont(QStringLiteral("MS Sans Serif"), points, bold);
}

// A label with a single border and a background colour.
QLabel* boxLabel(const QColor& background, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAlignment(Qt::AlignCenter);
  l->setFrameShape(QFrame::Box);
  platform::setBackgroundColour(l, background);
  platform::setTextColour(l, Qt::black);
  return l;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and layout

frmLineup::frmLineup(QWidget* parent) : QWidget(parent) {
  // Registered first, so that load() can find this window while it exists.
  shell::registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Lineup Manager"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Order matters: connectHandlers connects widgets that buildControls creates, and Form_Load
  // fills and shows them only after both have run.
  buildControls();
  connectHandlers();
  Form_Load();
}

frmLineup::~frmLineup() = default;

// A second call does not make a second window: it maximizes and raises the open one and returns
// it.
frmLineup* frmLineup::load() {
  if (auto* open = qobject_cast<frmLineup*>(shell::findWindow(kWindowName))) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
      sub->showMaximized();
      sub->raise();
    }
    return open;
  }
  auto* w = new frmLineup;
  // Only the program closes the Lineup Manager: its frame has no buttons.
  shell::showChild(w, true, true);
  // The frame tells when the window becomes the active child window again
  // (not when the main window as a whole is activated). The reload runs once
  // the activation is complete, as its save question takes the activation.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    connect(frame, &QMdiSubWindow::aboutToActivate, w, &frmLineup::Form_GotFocus, Qt::QueuedConnection);
  return w;
}

void frmLineup::buildControls() {
  setObjectName(kWindowName);
  auto named = [](QWidget* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
  };

  // --- game list, date and time ---
  Combo1 = new QComboBox(this);
  named(Combo1, "Combo1");
  Combo1->setMinimumWidth(245);
  platform::nameControl(Combo1, QStringLiteral("Select Game"));
  // A child of the list, drawn over its text; it lets mouse events through so clicks still open
  // the list.
  tclick = new QLabel(kClickArrow, Combo1);
  named(tclick, "tclick");
  tclick->setFont(sansSerif(8.25, true));
  tclick->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The filter keeps tclick sized to the list whenever the list is resized (see eventFilter).
  Combo1->installEventFilter(this);
  txtdate = boxLabel(kDateGrey, this);
  named(txtdate, "txtdate");
  txttime = boxLabel(kDateGrey, this);
  named(txttime, "txttime");
  for (QLabel* l : {txtdate, txttime}) l->setFixedSize(92, 21);
  Label25[0] = platform::labelFor(txtdate, QStringLiteral("Date:"), this);
  Label25[1] = platform::labelFor(txttime, QStringLiteral("Time:"), this);
  for (QLabel* l : Label25) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  platform::nameControl(txtdate, QStringLiteral("Date:"));
  platform::nameControl(txttime, QStringLiteral("Time:"));

  // --- the court ---
  lopk = new QLabel(QStringLiteral("Starting Lineup"), this);
  named(lopk, "lopk");
  lopk->setFont(arial(15.75, true));
  lopk->setAlignment(Qt::AlignCenter);
  platform::setTextColour(lopk, kDarkGrey);
  Image1 = new CourtPicture(this);
  named(Image1, "Image1");
  // Every stored slot starts disabled, showing its position name. Only the first kCourtSlots are
  // placed on the picture; the others are hidden but are still filled by showBoard.
  for (int s = 0; s < kStoredSlots; ++s) {
    lbl1[s] = new CourtSlot(s, Image1);
    lbl1[s]->setObjectName(QStringLiteral("lbl1_%1").arg(s));
    platform::nameControl(lbl1[s], SlotNames[s]);
    lbl1[s]->showCaption(SlotNames[s], false);
    lbl1[s]->setEnabled(false);
    if (s < kCourtSlots) {
      const SlotPlace& p = kSlotPlaces[s];
      lbl1[s]->setPlace(p.fx, p.fy, p.w / kPictureTwips, p.h / kPictureTwips);
      Image1->addSlot(lbl1[s]);
    } else {
      lbl1[s]->hide();
    }
  }

  // --- buttons and the copy controls, which take the place of two of them ---
  auto button = [this](const char* name, const QString& caption, int width) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(width, 31);
    b->setAutoDefault(false);
    b->setEnabled(false);
    return b;
  };
  Command4 = button("Command4", QStringLiteral("View Summary"), 109);
  Command3 = button("Command3", QStringLiteral("Delete Game Lineup"), 109);
  Command2 = button("Command2", QStringLiteral("Save Lineup"), 109);
  cmdcopy = button("cmdcopy", QStringLiteral("Copy Lineup From Previous Game"), 227);
  Command1 = button("Command1", QStringLiteral("Help"), 109);
  Combo2 = new QComboBox(this);
  named(Combo2, "Combo2");
  platform::nameControl(Combo2, QStringLiteral("Copy Lineup From Previous Game"));
  // As the game list: the box keeps its place in the window and cuts a long
  // game (the window is as wide as the main window leaves it); its drop-down
  // list shows every game whole.
  Combo2->setMinimumWidth(231);
  LDate = boxLabel(kDateGrey, this);
  named(LDate, "LDate");
  LDate->setFixedSize(92, 21);
  platform::nameControl(LDate, QStringLiteral("Date:"));
  Label4 = platform::labelFor(LDate, QStringLiteral("Date:"), this);
  named(Label4, "Label4");
  Label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Cgamcopy = new QPushButton(QStringLiteral("Copy Lineup"), this);
  named(Cgamcopy, "Cgamcopy");
  Cgamcopy->setAutoDefault(false);
  Cgamcopy->setMinimumSize(141, 25);
  // The copy controls start hidden; setCopyMode swaps them with the copy and help buttons.
  for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Label4, LDate, Cgamcopy}) w->hide();

  auto* top = new QGridLayout;
  top->setHorizontalSpacing(6);
  top->setVerticalSpacing(3);
  top->addWidget(Combo1, 0, 0);
  top->addWidget(Label25[0], 0, 1);
  top->addWidget(txtdate, 0, 2);
  top->addWidget(Label25[1], 1, 1);
  top->addWidget(txttime, 1, 2);
  top->setColumnStretch(0, 1);

  auto* buttons = new QGridLayout;
  buttons->setHorizontalSpacing(6);
  buttons->setVerticalSpacing(4);
  buttons->addWidget(Command4, 0, 0);
  buttons->addWidget(Command3, 0, 1);
  buttons->addWidget(Command2, 0, 2);
  // cmdcopy and Combo2 share cells (1,0)-(1,1), and Command1 and the copy date share (1,2);
  // setCopyMode shows only one of each pair.
  buttons->addWidget(cmdcopy, 1, 0, 1, 2);
  buttons->addWidget(Command1, 1, 2);
  buttons->addWidget(Combo2, 1, 0, 1, 2);
  auto* copyDate = new QHBoxLayout;
  copyDate->setSpacing(4);
  copyDate->addWidget(Label4);
  copyDate->addWidget(LDate);
  buttons->addLayout(copyDate, 1, 2);
  // A third row that holds only the copy button, seen only in copy mode.
  buttons->addWidget(Cgamcopy, 2, 0, 1, 2, Qt::AlignHCenter);

  auto* left = new QVBoxLayout;
  left->setSpacing(6);
  left->addLayout(top);
  left->addWidget(lopk);
  left->addWidget(Image1, 1);
  left->addLayout(buttons);

  // --- the player list ---
  rowArea = new QScrollArea(this);
  named(rowArea, "rowArea");
  Label14 = platform::labelFor(rowArea, QStringLiteral("Player List"), this);
  named(Label14, "Label14");
  QFont listHead = arial(9.75);
  listHead.setUnderline(true);
  Label14->setFont(listHead);
  platform::setTextColour(Label14, kListRed);
  Label3 = new QLabel(QStringLiteral("Position"), this);
  named(Label3, "Label3");
  Label3->setFont(arial(9.75));
  platform::setTextColour(Label3, kListRed);
  auto* heads = new QHBoxLayout;
  heads->setContentsMargins(28, 0, 4, 0);
  heads->addWidget(Label14);
  heads->addStretch();
  heads->addWidget(Label3);

  platform::nameControl(rowArea, QStringLiteral("Player List"));
  rowArea->setWidgetResizable(true);
  rowArea->setFrameShape(QFrame::StyledPanel);
  rowArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The viewport and Frame1 do not fill their background, so the tiled window background painted
  // by paintEvent shows behind the player rows.
  rowArea->viewport()->setAutoFillBackground(false);
  Frame1 = new QWidget;
  named(Frame1, "Frame1");
  Frame1->setAutoFillBackground(false);
  rowArea->setWidget(Frame1);
  rowArea->setMinimumWidth(280);
  // Must run before the tab chain below, as it sizes chkGame.
  buildRows();

  Frame2 = new QGroupBox(QStringLiteral("Help "), this);
  named(Frame2, "Frame2");
  QFont helpHead(QStringLiteral("Comic Sans MS"));
  helpHead.setPointSizeF(9);
  helpHead.setBold(true);
  Frame2->setFont(helpHead);
  platform::setTextColour(Frame2, kHelpBrown);
  Label38 = new QLabel(kHelpText, Frame2);
  named(Label38, "Label38");
  Label38->setWordWrap(true);
  Label38->setFont(sansSerif(8.25));
  platform::setTextColour(Label38, kHelpBrown);
  auto* helpBox = new QVBoxLayout(Frame2);
  helpBox->setContentsMargins(8, 4, 8, 6);
  helpBox->addWidget(Label38);

  auto* right = new QVBoxLayout;
  right->setSpacing(4);
  right->addLayout(heads);
  right->addWidget(rowArea, 1);
  right->addWidget(Frame2);

  auto* root = new QHBoxLayout(this);
  root->setContentsMargins(12, 8, 12, 8);
  root->setSpacing(18);
  // The court side gets three parts of the extra width and the player list two.
  root->addLayout(left, 3);
  root->addLayout(right, 2);

  // A single 500 ms shot started by Form_Load; when it fires, Timer1_Timer calls UnloadAllBut.
  Timer1 = new platform::WindowTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(500);
  resize(760, 538);

  // Tab: the game list, the player list and its rows in roster order, the
  // buttons row by row (the copy controls in the places of the copy and help
  // buttons).
  std::vector<QWidget*> tabs{Combo1, rowArea};
  // chkGame[0] is a null placeholder, so the tab chain starts from row 1.
  tabs.insert(tabs.end(), chkGame.begin() + 1, chkGame.end());
  tabs.insert(tabs.end(), {Command4, Command3, Command2, cmdcopy, Combo2, Command1, Cgamcopy});
  platform::chainTabs(tabs);
}

void frmLineup::buildRows() {
  const shell::SharedState& s = shell::shared();
  // The rows come from the shared roster. Each vector holds n + 1 entries so that index i is row
  // i; entry 0 stays null.
  board.setRoster(s.PlayerRecs, s.PlayerCount);
  const int n = board.rowCount();
  chkGame.assign(n + 1, nullptr);
  L1.assign(n + 1, nullptr);
  lf1.assign(n + 1, nullptr);
  auto* grid = new QGridLayout(Frame1);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  // Every row's name and code have the same colours: the palettes are made
  // for the first row and given whole to the others (one palette change for
  // each label instead of two).
  QPalette namePalette, codePalette;
  const QFont nameFont = sansSerif(8.25, true);
  for (int i = 1; i <= n; ++i) {
    const LineupRow& row = board.row(i);
    chkGame[i] = new QCheckBox(Frame1);
    chkGame[i]->setObjectName(QStringLiteral("chkGame_%1").arg(i));
    platform::nameControl(chkGame[i], QStringLiteral("Available: ") + row.Text.trimmed());
    L1[i] = new PlayerName(i, Frame1);
    L1[i]->setObjectName(QStringLiteral("L1_%1").arg(i));
    L1[i]->setPlayerId(row.PlayerId);
    L1[i]->setText(row.Text);
    L1[i]->setFont(nameFont);
    // Row 1 sets the text colour and the disabled colour, so a name stays kGreyed while it is
    // disabled; its palette is then copied to the rows below.
    if (i == 1) {
      platform::setTextColour(L1[i], kDarkGrey);
      QPalette greyed = L1[i]->palette();
      greyed.setColor(QPalette::Disabled, QPalette::WindowText, kGreyed);
      L1[i]->setPalette(greyed);
      namePalette = L1[i]->palette();
    } else {
      L1[i]->setPalette(namePalette);
    }
    L1[i]->setMinimumWidth(163);
    L1[i]->setMinimumHeight(18);
    // Row 1's code label is built by boxLabel to get the kCodeBefore background; its frame is
    // removed below. The other rows copy that palette and fill their background themselves.
    if (i == 1) {
      lf1[i] = boxLabel(kCodeBefore, Frame1);
      codePalette = lf1[i]->palette();
    } else {
      lf1[i] = new QLabel(Frame1);
      lf1[i]->setAlignment(Qt::AlignCenter);
      lf1[i]->setPalette(codePalette);
      lf1[i]->setAutoFillBackground(true);
    }
    lf1[i]->setObjectName(QStringLiteral("lf1_%1").arg(i));
    lf1[i]->setFrameShape(QFrame::NoFrame);
    lf1[i]->setFixedSize(30, 17);
    platform::nameControl(lf1[i], QStringLiteral("Position of ") + row.Text.trimmed());
    for (QWidget* w : std::initializer_list<QWidget*>{chkGame[i], L1[i]}) w->setEnabled(false);
    grid->addWidget(chkGame[i], i - 1, 0);
    grid->addWidget(L1[i], i - 1, 1);
    grid->addWidget(lf1[i], i - 1, 3, Qt::AlignHCenter);
  }
  // The line between the names and the position column.
  auto* line = new QFrame(Frame1);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  // max(n, 1) keeps the line one row tall even with an empty roster; the stretch row below the
  // last player keeps the rows packed at the top.
  grid->addWidget(line, 0, 2, std::max(n, 1), 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(std::max(n, 1), 1);
}

void frmLineup::connectHandlers() {
  // activated fires only on the user's choice, so setting the index in code never loads a game.
  connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(cmdcopy, &QPushButton::clicked, this, [this] { cmdcopy_Click(); });
  connect(Cgamcopy, &QPushButton::clicked, this, [this] { Cgamcopy_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // Only court slots are connected; the hidden stored slots cannot be dropped on or clicked.
  for (int s = 0; s < kCourtSlots; ++s) {
    connect(lbl1[s], &CourtSlot::playerDropped, this,
            [this](int slot, qint16 id, int row) { lbl1_DragDrop(slot, id, row); });
    connect(lbl1[s], &CourtSlot::doubleClicked, this, [this](int slot) { lbl1_DblClick(slot); });
  }
  for (int i = 1; i <= board.rowCount(); ++i) {
    connect(L1[i], &PlayerName::pressed, this, [this](int row) { L1_MouseDown(row); });
    // The user's tick (mouse or space bar); the program sets ticks with the
    // signal blocked.
    connect(chkGame[i], &QCheckBox::toggled, this, [this, i] { chkGame_Click(i); });
  }
}

bool frmLineup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Combo1 && event->type() == QEvent::Resize) {
    // The prompt covers the list's text area, left of the arrow.
    tclick->setGeometry(3, 2, std::max(0, Combo1->width() - 26), Combo1->height() - 4);
  }
  return QWidget::eventFilter(watched, event);
}

void frmLineup::paintEvent(QPaintEvent* event) { paintWindowBackground(this, event); }

// ---------------------------------------------------------------------------
// Controls and the lineup: which control shows which part of the board (the
// record fields each part is stored in are listed in lineuprules.cpp)

void frmLineup::showBoard() {
  // Redraws every control from the board. Ticks are set with signals blocked, so the redraw never
  // calls chkGame_Click or marks a change.
  for (int i = 1; i <= board.rowCount(); ++i) {
    const LineupRow& row = board.row(i);
    {
      const QSignalBlocker block(chkGame[i]);
      chkGame[i]->setChecked(row.Ticked);
    }
    QFont f = L1[i]->font();
    f.setBold(board.rowBold(i));
    L1[i]->setFont(f);
    lf1[i]->setText(row.Code);
  }
  for (int s = 0; s < kStoredSlots; ++s) {
    const int r = board.slotRow(s);
    // r > 0 means a player stands in the slot; his id and row go with the caption so that a drag
    // from the slot carries him.
    lbl1[s]->showCaption(board.slotCaption(s), r > 0, r > 0 ? board.row(r).PlayerId : 0, r);
    // The description is set only while a player is shown and is empty for a bare position.
    lbl1[s]->setAccessibleDescription(r > 0 ? board.slotCaption(s) : QString());
  }
}

// Covers the help button too, so help is reachable only once a game is loaded. Hidden stored slots
// stay disabled.
void frmLineup::setGameControlsEnabled(bool enabled) {
  for (QPushButton* b : {Command4, Command3, Command2, cmdcopy, Command1}) b->setEnabled(enabled);
  for (int s = 0; s < kCourtSlots; ++s) lbl1[s]->setEnabled(enabled);
  for (int i = 1; i <= board.rowCount(); ++i) {
    chkGame[i]->setEnabled(enabled);
    L1[i]->setEnabled(enabled);
  }
}

// Shows the copy list, its date and the copy button in place of the copy and help buttons, or the
// reverse.
void frmLineup::setCopyMode(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{Combo2, Label4, LDate, Cgamcopy}) w->setVisible(on);
  Command1->setVisible(!on);
  cmdcopy->setVisible(!on);
}

// Rebuilds both game lists from the shared schedule. Entry 0 of GameNos, GameDates and GameTimes
// is a placeholder, so item k of the list reads entry k + 1.
void frmLineup::fillGameLists() {
  const shell::SharedState& s = shell::shared();
  games_ = scheduleGames(s.ScheduleRecs, s.ScheduleCount);
  GameNos.assign(1, 0);
  GameDates.assign(1, QDate());
  GameTimes.assign(1, QString());
  QStringList items;
  items.reserve(static_cast<qsizetype>(games_.size()));
  for (const GameItem& g : games_) {
    GameNos.push_back(g.GameId);
    GameDates.push_back(g.GameDate);
    GameTimes.push_back(g.GameTime);
    items.append(gameItemText(g, 3));
  }
  // The items go in at once: one insertion for the model and the box instead
  // of one for each game.
  const QSignalBlocker block(Combo1);
  Combo1->clear();
  Combo1->addItems(items);
  // Index -1 leaves no game picked, which is the state in which the prompt and the disabled
  // controls apply.
  Combo1->setCurrentIndex(-1);
  // The list shares the window's width with the court and the player list:
  // it opens wide enough for every game.
  platform::widenDropDown(Combo1);
  fillCopyList(true);
}

// Lists only the games whose lineup file exists in the team folder; with no team folder the list
// is empty. `dated` picks the text format argument given to gameItemText.
void frmLineup::fillCopyList(bool dated) {
  CopyGameNos.assign(1, 0);
  CopyGameDates.assign(1, QDate());
  const QString& team = shell::shared().TeamPath;
  QStringList items;
  for (const GameItem& g : games_) {
    if (team.isEmpty() || !FileExists(data::lineupFileName(team, g.GameId))) continue;
    CopyGameNos.push_back(g.GameId);
    CopyGameDates.push_back(g.GameDate);
    items.append(gameItemText(g, dated ? 2 : 0));
  }
  const QSignalBlocker block(Combo2);
  Combo2->clear();
  Combo2->addItems(items);
  platform::widenDropDown(Combo2);
  Combo2->setCurrentIndex(-1);
  // The old source's date is cleared along with the list, as the selection is reset to none.
  LDate->clear();
}

// ---------------------------------------------------------------------------
// Opening and closing

void frmLineup::Form_Load() {
  // Fills the game lists only when there is a schedule; otherwise the list stays empty and
  // everything stays disabled. The change flag is reset after the first redraw.
  shell::SharedState& s = shell::shared();
  s.HelpContextId = kHelpTopic;
  s.ActiveReport = 3;
  if (s.ScheduleCount > 0) fillGameLists();
  showBoard();
  s.ChangesMade = 0;
  Timer1->start();
}

void frmLineup::Timer1_Timer() {
  // Stopped first so that the call below runs once for this shot.
  Timer1->stop();
  shell::UnloadAllBut(kWindowName);
}

// closing_ lets a second close event through at once. It is set before ManagerClosing runs, so a
// save made through it from here leaves out the "still on screen" note.
void frmLineup::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  // Command2_Click is handed over as the way to save the lineup while the manager closes.
  shell::ManagerClosing(kWindowName, false, [this] { Command2_Click(); });
  Timer1->stop();
  event->accept();
}

// Runs, queued, each time the window is about to become the active child. It acts only when
// LineupReload is 1 and clears it first, so each request reloads the shown game once.
void frmLineup::Form_GotFocus() {
  shell::SharedState& s = shell::shared();
  if (s.LineupReload != 1) return;
  s.LineupReload = 0;
  Combo1_Click();
}

void frmLineup::Command1_Click() { shell::ShowHelpTopic(kHelpTopic); }

// Empty when no team folder is set; Command2_Click treats an empty path as a failed save.
QString frmLineup::lineupFile() const {
  const QString& team = shell::shared().TeamPath;
  return team.isEmpty() ? QString() : data::lineupFileName(team, shell::shared().LineupGame);
}

void frmLineup::reportFileError(const QString& text) {
  platform::beep();
  platform::message(text, kSaveErrorTitle, platform::Icon::Critical);
}

// ---------------------------------------------------------------------------
// Picking a game

void frmLineup::Combo1_Click() {
  // k indexes the list and k + 1 the game arrays: with 3 games GameNos has 4 entries and k = 2
  // reads GameNos[3]. loading_ stops a nested call while a load is running.
  shell::SharedState& s = shell::shared();
  const int k = Combo1->currentIndex();
  if (k < 0 || k + 1 >= static_cast<int>(GameNos.size()) || loading_) return;
  // The column colour, prompt and help text change before the save question, so they change even
  // when the load is then abandoned.
  for (int i = 1; i <= board.rowCount(); ++i) platform::setBackgroundColour(lf1[i], kCodeLoaded);
  tclick->hide();
  Label38->show();

  // Unsaved changes belong to the game shown so far.
  if (s.ChangesMade == 1) {
    if (shell::SaveChangesPrompt(false)) {
      if (!Command2_Click()) {
        // Nothing typed is lost: the game shown stays.
        const QSignalBlocker block(Combo1);
        // The list goes back to the game still on the board, with signals blocked so no reload
        // runs.
        Combo1->setCurrentIndex(shownGameIndex_);
        return;
      }
    }
    // When the prompt returns false, or the save succeeded, the old game's changes are no longer
    // pending.
    s.ChangesMade = 0;
  }

  loading_ = true;
  setGameControlsEnabled(true);
  txtdate->setText(data::entryDateText(GameDates[k + 1]));
  txttime->setText(GameTimes[k + 1]);
  s.LineupGame = GameNos[k + 1];
  shownGameIndex_ = k;

  // A failed read is reported and the load goes on with LineupRecs and LineupCount as
  // readLineupFile left them.
  if (!readLineupFile(lineupFile(), s.LineupRecs, s.LineupCount))
    reportFileError(QStringLiteral("The lineup of ") + Combo1->currentText() +
                    QStringLiteral(" could not be read from \"") + QFileInfo(lineupFile()).fileName() +
                    QStringLiteral("\" in the team folder. The court shows no lineup; Save Lineup stores a new one."));
  lopk->setText(QStringLiteral("Starting Lineup"));
  CurRecord = showLineup(board, s.LineupRecs, s.LineupCount);
  showBoard();
  s.ChangesMade = 0;
  loading_ = false;
}

// ---------------------------------------------------------------------------
// Save, delete and copy

bool frmLineup::Command2_Click() {
  // Works on copies of the records and count: a failed write leaves the shared records as they
  // were, and ChangesMade stays 1 so the changes are asked about again.
  shell::SharedState& s = shell::shared();
  const QString path = lineupFile();
  // Taken before storeLineup changes the count, so it reflects the records as they were before
  // this save.
  const bool first = isFirstSave(s.LineupCount);
  data::Table<data::LineupRecord> recs = s.LineupRecs;
  qint16 count = s.LineupCount;
  storeLineup(recs, count, board, s.LineupGame);
  if (path.isEmpty() || !writeLineupFile(path, recs, count)) {
    QString text = QStringLiteral("The lineup could not be saved to \"") + QFileInfo(path).fileName() +
                   QStringLiteral("\" in the team folder.");
    if (!closing_) text += QStringLiteral(" Your changes are still on screen.");
    reportFileError(text);
    s.ChangesMade = 1;
    return false;
  }
  s.LineupRecs = std::move(recs);
  s.LineupCount = count;
  // CurRecord is set from the records just written, not from the board.
  CurRecord = periodOneRecord(s.LineupRecs, s.LineupCount);
  s.ChangesMade = 0;
  // After a game's first save its file exists, so it is added to the copy list, listed in format
  // 0.
  if (first) fillCopyList(false);
  return true;
}

// Deletes the shown game's lineup file after an explicit OK. On success, Combo1_Click reloads the
// game from disk, then the count is zeroed after that reload, as the reload sets it from the file.
void frmLineup::Command3_Click() {
  shell::SharedState& s = shell::shared();
  platform::beep();
  // Cancel is the answer Enter gives: a reflexive Enter deletes no lineup.
  if (platform::ask(QStringLiteral("Are you sure you want to Delete all the information for ") +
                        Combo1->currentText() + QStringLiteral("?"),
                    platform::Buttons::OkCancel, platform::Icon::Critical, kDeleteTitle,
                    platform::Answer::Cancel) != platform::Answer::Ok)
    return;
  if (!deleteLineupFile(lineupFile())) {
    reportFileError(QStringLiteral("The lineup of ") + Combo1->currentText() +
                    QStringLiteral(" could not be deleted."));
    return;
  }
  Combo1_Click();
  // The next save writes all six records afresh.
  s.LineupCount = 0;
  fillCopyList(true);
}

void frmLineup::cmdcopy_Click() { setCopyMode(true); }

// Same k + 1 mapping as the game list; the chosen game becomes CopySource and its date is shown.
void frmLineup::Combo2_Click() {
  const int k = Combo2->currentIndex();
  if (k < 0 || k + 1 >= static_cast<int>(CopyGameNos.size())) return;
  CopySource = CopyGameNos[k + 1];
  LDate->setText(data::entryDateText(CopyGameDates[k + 1]));
}

void frmLineup::Cgamcopy_Click() {
  shell::SharedState& s = shell::shared();
  // Copy mode ends first, so the copy controls hide even when nothing is copied below.
  setCopyMode(false);
  // Needs a chosen source game, a game on the board and a source id.
  if (Combo2->currentIndex() < 0 || Combo2->currentText().isEmpty() || s.LineupGame == 0 || CopySource == 0)
    return;
  const QString from = Combo2->currentText();
  const QString to = Combo1->currentText();
  // Cancel is the answer Enter gives: a reflexive Enter overwrites no lineup.
  if (platform::ask(QStringLiteral("Are you sure you want to copy all the game data from ") + from +
                        QStringLiteral(" to ") + to + QStringLiteral("?"),
                    platform::Buttons::OkCancel, platform::Icon::Question, kCopyTitle,
                    platform::Answer::Cancel) != platform::Answer::Ok)
    return;
  const QString source = data::lineupFileName(s.TeamPath, CopySource);
  if (!copyLineupFile(source, lineupFile())) {
    // The game's own lineup, and any unsaved change on the screen, stay.
    reportFileError(QStringLiteral("The lineup of ") + from + QStringLiteral(" could not be copied. The lineup of ") +
                    to + QStringLiteral(" is as it was."));
    fillCopyList(true);
    return;
  }
  // The copied file replaces the game's lineup, so pending changes are dropped before the reload,
  // and Combo1_Click asks no save question.
  s.ChangesMade = 0;
  Combo1_Click();
  fillCopyList(true);
}

// ---------------------------------------------------------------------------
// The Lineup Summary

void frmLineup::Command4_Click() {
  shell::SharedState& s = shell::shared();
  // Unsaved edits are saved now or stay marked, so that they are asked about
  // again later rather than dropped.
  if (s.ChangesMade == 1 && shell::SaveChangesPrompt(false)) Command2_Click();
  s.SumGameTitle = Combo1->currentText();
  s.SumGameDate = txtdate->text();
  s.SumGameTime = txttime->text();
  shell::loadLineupSummary();
}

// ---------------------------------------------------------------------------
// Placing players

void frmLineup::L1_MouseDown(int row) {
  // Presses on disabled names, or rows out of range, are ignored. The beep sounds on every press
  // that reaches the board, whether or not the lineup changes.
  if (row < 1 || row > board.rowCount() || !L1[row]->isEnabled()) return;
  platform::beep();
  if (board.press(row)) shell::shared().ChangesMade = 1;
  showBoard();
}

void frmLineup::lbl1_DragDrop(int slot, qint16 playerId, int row) {
  // Finds the board row for the dragged payload's id and row; 0 means none matches and the drop is
  // ignored.
  const int r = board.rowOfPlayer(playerId, row);
  if (r == 0) return;
  if (board.drop(r, slot)) shell::shared().ChangesMade = 1;
  showBoard();
}

void frmLineup::lbl1_DblClick(int slot) {
  // board.doubleClick(slot) returns true only when the lineup changed, so a double-click that
  // moves no one leaves the change flag as it was.
  if (board.doubleClick(slot)) shell::shared().ChangesMade = 1;
  showBoard();
}

void frmLineup::chkGame_Click(int row) {
  if (row < 1 || row > board.rowCount()) return;
  // The tick is read back from the box, and showBoard then resets it to whatever the board kept.
  if (board.setTicked(row, chkGame[row]->isChecked())) shell::shared().ChangesMade = 1;
  showBoard();
}

}  // namespace lineup
