#include "team/frmteam.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "data/recordfile.h"
#include "data/textnum.h"
#include "platform/fieldbox.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "platform/windowtimers.h"
#include "shell/help.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "team/frmprint.h"
#include "team/roster.h"

namespace team {
namespace {

const QString kWindowName = QStringLiteral("frmTeam");
const QString kRosterFile = QLatin1String(data::PlayerRecord::FileName);
const QString kCounterFile = QLatin1String(data::PlayerCounterRecord::FileName);
const QString kAdminFile = QLatin1String(data::TeamAdminRecord::FileName);
const QString kSaveErrorTitle = QStringLiteral("Brellix...Save Error");
const QString kMinutesTitle = QStringLiteral("Minutes/Game");
constexpr int kHelpTopic = 410;
constexpr qint16 kDefaultMinutes = 45;
constexpr double kLargestMinutes = 32767.0;

// The path of a file of the open team; empty (so nothing can be written) when
// no team is open.
QString teamFile(const QString& name) {
  const QString& folder = shell::shared().TeamPath;
  return folder.isEmpty() ? QString() : folder + name;
}

// Rewrites "teammem.dah" with records 1..PlayerCount through its temporary
// file: a failed write leaves the old roster whole. The records of a longer
// file past the 25 read follow them unchanged, so writing never loses them.
bool rewriteRoster(QString* reason = nullptr) {
  const shell::SharedState& s = shell::shared();
  const QString path = teamFile(kRosterFile);
  return !path.isEmpty() && data::rewriteTable(path, QLatin1String(data::tempfile::Players), s.PlayerRecs,
                                               s.PlayerCount, s.PlayerFileTail, reason);
}

// The label beside a box, naming it for assistive technology.
QLabel* fieldLabel(const QString& text, QWidget* box, QWidget* parent) {
  QLabel* l = platform::labelFor(box, text, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// The window's colours: a blue gradient behind pale bands with rounded
// frames, each band under a title bar; the birth date and age in grey boxes.
// Drawn as backdrops rather than by a style sheet, which would have every
// control of the window drawn and measured through Qt's style-sheet
// machinery (a quarter of the window's opening).
const QColor kTitleText(Qt::white);
const QColor kStatusText(0xff, 0xe9, 0xa0);

QLabel* bandTitle(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QStringLiteral("bandTitle"));
  l->setMinimumHeight(24);
  QFont bold = l->font();
  bold.setBold(true);
  l->setFont(bold);
  // The title stands in from the bar's edge as QLabel sets a text inside a
  // frame: by half an "x".
  l->setIndent(QFontMetrics(bold).horizontalAdvance(QLatin1Char('x')) / 2);
  platform::setTextColour(l, kTitleText);
  platform::setBackdrop(l, {QColor(0x2c, 0x5d, 0x93), QColor(0x4d, 0x82, 0xbd), Qt::Horizontal, QColor(), 2, 2});
  return l;
}

QFrame* band(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName(QStringLiteral("band"));
  platform::setBackdrop(f, {QColor(0xe8, 0xec, 0xf1), QColor(), Qt::Vertical, QColor(0x7f, 0x95, 0xae), 3, 0});
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------
// Creation and layout

frmTeam::frmTeam(QWidget* parent) : QWidget(parent) {
  shell::registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Team Manager"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  declareFields();
  connectHandlers();
  Form_Load();
}

frmTeam::~frmTeam() = default;

frmTeam* frmTeam::load() {
  if (auto* open = qobject_cast<frmTeam*>(shell::findWindow(kWindowName))) return open;
  auto* w = new frmTeam(shell::childFrame());
  // Only the program closes the Team Manager: its frame has no buttons.
  shell::showChild(w, true, true);
  return w;
}

void frmTeam::buildControls() {
  setObjectName(kWindowName);
  platform::setBackdrop(this, {QColor(0x1f, 0x3a, 0x5a), QColor(0x2f, 0x56, 0x80), Qt::Vertical, QColor(), 0, 0});
  auto line = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    return e;
  };

  // --- admin band ---
  Textteamname = line("Textteamname");
  Texthometown = line("Texthometown");
  Texthomefield = line("Texthomefield");
  Textleague = line("Textleague");
  Textheadcoach = line("Textheadcoach");
  Textheadphone = line("Textheadphone");
  Textheademail = line("Textheademail");
  Textass1 = line("Textass1");
  Textass1phone = line("Textass1phone");
  Textass1email = line("Textass1email");
  Textass2 = line("Textass2");
  Textass2phone = line("Textass2phone");
  Textass2email = line("Textass2email");
  Txtinnings = line("Txtinnings");
  platform::fitToField(Txtinnings, 3);
  Txtinnings->setAlignment(Qt::AlignCenter);
  Txtinnings->setFixedWidth(48);
  Cfloat = new QCheckBox(QStringLiteral("Allow Float?"), this);
  Cfloat->setObjectName(QStringLiteral("Cfloat"));
  Cfloat->hide();
  Command5 = new QPushButton(QStringLiteral("save admin"), this);
  Command5->setObjectName(QStringLiteral("Command5"));
  Command5->hide();

  QFrame* adminBand = band(this);
  auto* adminBox = new QVBoxLayout(adminBand);
  adminBox->setContentsMargins(6, 6, 6, 6);
  adminBox->addWidget(bandTitle(QStringLiteral("  Administrative Information"), adminBand));
  auto* adminGrid = new QGridLayout;
  adminGrid->setHorizontalSpacing(6);
  adminGrid->setVerticalSpacing(4);
  const std::pair<const char*, QLineEdit*> leftColumn[] = {
      {"Team Name:", Textteamname}, {"Home Town:", Texthometown}, {"Home Court:", Texthomefield}, {"League:", Textleague}};
  for (int r = 0; r < 4; ++r) {
    adminGrid->addWidget(fieldLabel(QLatin1String(leftColumn[r].first), leftColumn[r].second, adminBand), r, 0);
    adminGrid->addWidget(leftColumn[r].second, r, 1);
  }
  const char* coachLabels[] = {"Head Coach:", "Assist. Coach1:", "Assist. Coach2:"};
  QLineEdit* coaches[3][3] = {{Textheadcoach, Textheadphone, Textheademail},
                              {Textass1, Textass1phone, Textass1email},
                              {Textass2, Textass2phone, Textass2email}};
  for (int r = 0; r < 3; ++r) {
    adminGrid->addWidget(fieldLabel(QLatin1String(coachLabels[r]), coaches[r][0], adminBand), r, 2);
    adminGrid->addWidget(coaches[r][0], r, 3);
    adminGrid->addWidget(fieldLabel(QStringLiteral("Phone:"), coaches[r][1], adminBand), r, 4);
    adminGrid->addWidget(coaches[r][1], r, 5);
    adminGrid->addWidget(fieldLabel(QStringLiteral("email:"), coaches[r][2], adminBand), r, 6);
    adminGrid->addWidget(coaches[r][2], r, 7);
  }
  auto* minutesRow = new QHBoxLayout;
  minutesRow->addWidget(Txtinnings);
  minutesRow->addWidget(platform::labelFor(Txtinnings, QStringLiteral("Minutes/Game"), adminBand));
  minutesRow->addStretch();
  adminGrid->addLayout(minutesRow, 3, 3);
  adminGrid->setColumnStretch(1, 3);
  adminGrid->setColumnStretch(3, 3);
  adminGrid->setColumnStretch(5, 2);
  adminGrid->setColumnStretch(7, 3);
  adminBox->addLayout(adminGrid);

  // --- player list ---
  lstTeam = new QListWidget(this);
  lstTeam->setObjectName(QStringLiteral("lstTeam"));
  QFont listFont(QStringLiteral("Arial"));
  listFont.setPointSizeF(9.75);
  lstTeam->setFont(listFont);
  platform::setListBackground(lstTeam, Qt::white);
  lstTeam->setMinimumWidth(240);
  QLabel* listTitle = platform::labelFor(lstTeam, QStringLiteral("Player List"), this);
  // A list is not named by its buddy label: it is named outright.
  platform::nameControl(lstTeam, QStringLiteral("Player List"));
  listTitle->setObjectName(QStringLiteral("listTitle"));
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(14.25);
  listTitle->setFont(titleFont);
  Lplayers = new QLabel(this);
  Lplayers->setObjectName(QStringLiteral("Lplayers"));
  Lplayers->setFont(titleFont);
  lblStatus = new QLabel(this);
  lblStatus->setObjectName(QStringLiteral("lblStatus"));
  for (QLabel* l : {listTitle, static_cast<QLabel*>(Lplayers)}) platform::setTextColour(l, kTitleText);
  platform::setTextColour(lblStatus, kStatusText);

  auto* listColumn = new QVBoxLayout;
  auto* listHead = new QHBoxLayout;
  listHead->addWidget(listTitle);
  listHead->addStretch();
  listHead->addWidget(Lplayers);
  listColumn->addLayout(listHead);
  listColumn->addWidget(lstTeam, 1);
  listColumn->addWidget(lblStatus);

  // --- player band ---
  Textnamefirst = line("Textnamefirst");
  Textnamelast = line("Textnamelast");
  Textjerseynum = line("Textjerseynum");
  Textaddress = line("Textaddress");
  Textcity = line("Textcity");
  Textzip = line("Textzip");
  Textphone1 = line("Textphone1");
  Textconfirst = line("Textconfirst");
  Textaltcon = line("Textaltcon");
  Textphone2 = line("Textphone2");
  textemail = line("textemail");
  Textplayernotes = new platform::NotesBox(data::PlayerRecord().PlayerNotes.Width, this);
  Textplayernotes->setObjectName(QStringLiteral("Textplayernotes"));
  Textplayernotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Textplayernotes->setMinimumHeight(70);
  Textplayernotes->setMaximumHeight(220);
  Lblbirth = new platform::CaptionLabel(this);
  Lblbirth->setObjectName(QStringLiteral("Lblbirth"));
  Lblbirth->setAlignment(Qt::AlignCenter);
  // The longest birth date the calendar writes.
  platform::sizeToText(Lblbirth, QStringLiteral("September 30, 2000"));
  cmdcal = new QPushButton(QStringLiteral("---"), this);
  cmdcal->setObjectName(QStringLiteral("cmdcal"));
  cmdcal->setFixedWidth(36);
  lblage = new platform::CaptionLabel(this);
  lblage->setObjectName(QStringLiteral("lblage"));
  lblage->setAlignment(Qt::AlignCenter);
  lblage->setFixedWidth(48);
  for (platform::CaptionLabel* l : {Lblbirth, lblage}) {
    l->setMinimumHeight(Textcity->sizeHint().height());
    platform::setBackdrop(l, {QColor(0xc0, 0xc0, 0xc0), QColor(), Qt::Vertical, QColor(0x5a, 0x5a, 0x5a)});
  }

  QFrame* playerBand = band(this);
  auto* playerBox = new QVBoxLayout(playerBand);
  playerBox->setContentsMargins(6, 6, 6, 6);
  playerBox->addWidget(bandTitle(QStringLiteral("  Player Information"), playerBand));
  // Three columns of boxes, each with its labels on the left. The boxes of
  // 50 characters (address, e-mail, alternate contact) span two columns, so
  // that every box shows all its field may hold at the window's minimum size.
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(4);
  auto small = [playerBand](const char* text) {
    auto* l = new QLabel(QLatin1String(text), playerBand);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    return l;
  };
  auto left = [](QWidget* w) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(w);
    row->addStretch();
    return row;
  };
  g->addWidget(small("First"), 0, 1);
  g->addWidget(small("Last"), 0, 3);
  // Two captions name each name box.
  platform::nameControl(Textnamefirst, QStringLiteral("Player Name: First"));
  platform::nameControl(Textnamelast, QStringLiteral("Player Name: Last"));
  platform::nameControl(cmdcal, QStringLiteral("Birthdate"));
  g->addWidget(fieldLabel(QStringLiteral("Player Name:"), Textnamefirst, playerBand), 1, 0);
  g->addLayout(left(Textnamefirst), 1, 1);
  g->addLayout(left(Textnamelast), 1, 3);
  g->addWidget(fieldLabel(QStringLiteral("Jersy #:"), Textjerseynum, playerBand), 1, 4);
  g->addLayout(left(Textjerseynum), 1, 5);
  g->addWidget(fieldLabel(QStringLiteral("Address:"), Textaddress, playerBand), 2, 0);
  g->addWidget(Textaddress, 2, 1, 1, 3);
  auto* birth = left(Lblbirth);
  birth->insertWidget(1, cmdcal);
  g->addWidget(fieldLabel(QStringLiteral("Birthdate:"), Lblbirth, playerBand), 2, 4);
  g->addLayout(birth, 2, 5);
  g->addWidget(fieldLabel(QStringLiteral("City:"), Textcity, playerBand), 3, 0);
  g->addWidget(Textcity, 3, 1);
  g->addWidget(fieldLabel(QStringLiteral("Postal/Zip:"), Textzip, playerBand), 3, 2);
  g->addWidget(Textzip, 3, 3);
  g->addWidget(fieldLabel(QStringLiteral("Age"), lblage, playerBand), 3, 4);
  g->addLayout(left(lblage), 3, 5);
  g->addWidget(fieldLabel(QStringLiteral("Phone:"), Textphone1, playerBand), 4, 0);
  g->addWidget(Textphone1, 4, 1);
  g->addWidget(fieldLabel(QStringLiteral("email:"), textemail, playerBand), 4, 2);
  g->addWidget(textemail, 4, 3, 1, 3);
  g->addWidget(fieldLabel(QStringLiteral("Contact Name:"), Textconfirst, playerBand), 5, 0);
  g->addWidget(Textconfirst, 5, 1);
  g->addWidget(fieldLabel(QStringLiteral("Alternate Phone:"), Textphone2, playerBand), 5, 2);
  g->addWidget(Textphone2, 5, 3);
  g->addWidget(fieldLabel(QStringLiteral("Alt. Contact:"), Textaltcon, playerBand), 6, 0);
  g->addWidget(Textaltcon, 6, 1, 1, 3);
  auto* notesLabel = fieldLabel(QStringLiteral("Player Notes:"), Textplayernotes, playerBand);
  notesLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  g->addWidget(notesLabel, 7, 0);
  g->addWidget(Textplayernotes, 7, 1, 1, 5);
  g->setRowStretch(7, 1);
  g->setColumnStretch(1, 3);
  g->setColumnStretch(3, 3);
  g->setColumnStretch(5, 2);
  playerBox->addLayout(g, 1);

  // --- equipment band ---
  auto check = [this](const char* name, const char* caption) {
    auto* c = new QCheckBox(QLatin1String(caption), this);
    c->setObjectName(QLatin1String(name));
    return c;
  };
  Chjersey = check("Chjersey", "Jersey");
  Chpants = check("Chpants", "Shorts");
  Chcap = check("Chcap", "Socks");
  Chsocks = check("Chsocks", "Ball");
  Chbat = check("Chbat", "Shoes");
  Chglove = check("Chglove", "");
  Chballs = check("Chballs", "");
  Chglove->hide();
  Chballs->hide();
  QFrame* equipBand = band(this);
  auto* equipBox = new QVBoxLayout(equipBand);
  equipBox->setContentsMargins(6, 6, 6, 6);
  equipBox->addWidget(bandTitle(QStringLiteral("  Equipment Issued"), equipBand));
  auto* equipRow = new QHBoxLayout;
  equipRow->setContentsMargins(12, 2, 12, 2);
  for (QCheckBox* c : {Chjersey, Chpants, Chcap, Chsocks, Chbat}) {
    equipRow->addWidget(c);
    equipRow->addStretch();
  }
  equipBox->addLayout(equipRow);

  auto* detailColumn = new QVBoxLayout;
  detailColumn->addWidget(playerBand);
  detailColumn->addWidget(equipBand);
  detailColumn->addStretch(1);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(10);
  middle->addLayout(listColumn, 2);
  middle->addLayout(detailColumn, 5);

  // --- button row ---
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(110);
    b->setAutoDefault(false);
    return b;
  };
  Command6 = button("Command6", "Save");
  cmdsavenew = button("cmdsavenew", "Save");
  Command1 = button("Command1", "&Cancel Add");
  Command2 = button("Command2", "&Add Player");
  Command4 = button("Command4", "&Remove Player");
  Command8 = button("Command8", "Send &email");
  Command3 = button("Command3", "&Print");
  Command7 = button("Command7", "&Help");
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch();
  for (QPushButton* b : {Command6, cmdsavenew, Command1, Command2, Command4, Command8, Command3, Command7})
    buttons->addWidget(b);
  buttons->addStretch();
  // The new-player Save takes the place of the other Save.
  cmdsavenew->hide();
  Command1->setEnabled(false);

  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(10, 10, 10, 10);
  root->setSpacing(10);
  root->addWidget(adminBand);
  root->addLayout(middle, 1);
  root->addLayout(buttons);

  Timer1 = new platform::WindowTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(500);

  resize(1000, 700);

  // Tab: the administrative band row by row, the player list, the player band
  // row by row, the equipment, the buttons (the new player's Save in the
  // place of the other Save).
  platform::chainTabs({
      Textteamname, Textheadcoach, Textheadphone, Textheademail,
      Texthometown, Textass1, Textass1phone, Textass1email,
      Texthomefield, Textass2, Textass2phone, Textass2email,
      Textleague, Txtinnings,
      lstTeam,
      Textnamefirst, Textnamelast, Textjerseynum,
      Textaddress, cmdcal,
      Textcity, Textzip,
      Textphone1, textemail,
      Textconfirst, Textphone2,
      Textaltcon,
      Textplayernotes,
      Chjersey, Chpants, Chcap, Chsocks, Chbat,
      Command6, cmdsavenew, Command1, Command2, Command4, Command8, Command3, Command7,
  });
}

// ---------------------------------------------------------------------------
// Controls and record fields

void frmTeam::declareFields() {
  using P = data::PlayerRecord;
  // The name boxes take 12 characters, though the fields hold 25.
  playerFields_.text(Textnamefirst, &P::FirstName, 12)
      .text(Textnamelast, &P::LastName, 12)
      .text(Textjerseynum, &P::JerseyNum)
      .text(Textaddress, &P::Address)
      .text(Textcity, &P::City)
      .text(Textzip, &P::Zip)
      .text(Textphone1, &P::Phone1)
      .caption(Lblbirth, &P::BirthDate)
      .caption(lblage, &P::Age)
      .text(Textconfirst, &P::ContactName)
      .text(Textaltcon, &P::AltContact)
      .text(Textphone2, &P::Phone2)
      .text(textemail, &P::Email)
      .notes(Textplayernotes, &P::PlayerNotes)
      .check(Chjersey, &P::EqJersey, -1)
      .check(Chpants, &P::EqShorts, -1)
      .check(Chcap, &P::EqSocks, -1)
      .check(Chsocks, &P::EqBall, -1)
      .check(Chbat, &P::EqShoes, -1)
      .check(Chglove, &P::EqGloves, -1)
      .check(Chballs, &P::EqBalls, -1);

  using A = data::TeamAdminRecord;
  adminFields_.text(Textteamname, &A::TeamName)
      .text(Texthometown, &A::HomeTown)
      .text(Texthomefield, &A::HomeCourt)
      .text(Textleague, &A::League)
      .text(Textheadcoach, &A::HeadCoach)
      .text(Textheadphone, &A::HeadPhone)
      .text(Textheademail, &A::HeadEmail)
      .text(Textass1, &A::Assist1)
      .text(Textass1phone, &A::Assist1Phone)
      .text(Textass1email, &A::Assist1Email)
      .text(Textass2, &A::Assist2)
      .text(Textass2phone, &A::Assist2Phone)
      .text(Textass2email, &A::Assist2Email)
      .flag(Cfloat, &A::FloatFlag);

  // Every player box is wide enough for all its field may hold; the admin
  // boxes show 25 characters at least and grow with the window.
  playerFields_.sizeBoxes();
  adminFields_.sizeBoxes(25);
}

// ---------------------------------------------------------------------------
// Commands and events

void frmTeam::connectHandlers() {
  // Every edit marks unsaved changes; the program's own filling does too, and
  // the commands that fill clear the mark when they have finished.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    connect(e, &QLineEdit::textChanged, this, [this] { markChanged(); });
  connect(Textplayernotes, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
  for (QCheckBox* c : findChildren<QCheckBox*>()) connect(c, &QCheckBox::toggled, this, [this] { markChanged(); });
  connect(Lblbirth, &platform::CaptionLabel::captionChanged, this, [this] { markChanged(); });
  connect(lblage, &platform::CaptionLabel::captionChanged, this, [this] { markChanged(); });

  // Edits of the admin band that are neither stored nor dropped yet.
  for (QLineEdit* e : {Textteamname, Texthometown, Texthomefield, Textleague, Textheadcoach, Textheadphone,
                       Textheademail, Textass1, Textass1phone, Textass1email, Textass2, Textass2phone, Textass2email,
                       Txtinnings})
    connect(e, &QLineEdit::textChanged, this, [this] { adminEdited_ = true; });

  // The list's click: raised by the user's choice of an entry. The program
  // selects entries with the signal blocked and shows the player itself.
  connect(lstTeam, &QListWidget::currentRowChanged, this, [this] { lstTeam_Click(); });
  // The highlighted entry is always the player shown. A mouse press finishes
  // its selection after the click has run; when the click's save rebuilt the
  // list, the press would otherwise highlight whichever player now stands
  // under the mouse. A Ctrl+click would take the highlight away altogether.
  connect(lstTeam->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { keepShownSelected(); });

  connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
  connect(cmdsavenew, &QPushButton::clicked, this, [this] { cmdsavenew_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(cmdcal, &QPushButton::clicked, this, [this] { cmdcal_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  Txtinnings->installEventFilter(this);
}

bool frmTeam::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Txtinnings && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Keys that only move the focus or the cursor edit nothing, so tabbing
    // into an empty box does not bring up the message.
    switch (key) {
      case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_Shift: case Qt::Key_Control:
      case Qt::Key_Alt: case Qt::Key_AltGr: case Qt::Key_Meta: case Qt::Key_CapsLock: case Qt::Key_Left:
      case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End:
      case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Escape:
        return QWidget::eventFilter(watched, event);
      default:
        break;
    }
    // Only the release of a key pressed in the box counts: the Enter or
    // Escape that closes the message is released over the box again and must
    // not bring the message straight back. The box has taken the key by the
    // time it is released; check what it holds.
    if (event->type() == QEvent::KeyPress) {
      minutesKeysDown_.insert(key);
    } else if (minutesKeysDown_.remove(key)) {
      Txtinnings_KeyUp();
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmTeam::markChanged() { shell::shared().ChangesMade = 1; }

// ---------------------------------------------------------------------------
// Opening and closing

void frmTeam::Form_Load() {
  shell::SharedState& s = shell::shared();
  opening_ = true;
  s.HelpContextId = kHelpTopic;
  s.ScreenMode = 1;

  clearAllBoxes();
  s.ChangesMade = 0;
  lblage->clear();
  Lblbirth->clear();

  ShowAdminRecord(MinutesRule::Opening);
  // A team whose record holds no name yet (blanks, or never written) takes
  // the name of its own folder; the save below stores it.
  if (Textteamname->text().isEmpty()) Textteamname->setText(shell::openTeamFolderName());

  if (s.PlayerCount < 1) {
    EnterEmptyRosterState();
  } else {
    FillList();
    s.ChangesMade = 0;
    selectEntry(0);
  }

  s.ChangesMade = 0;
  Command5_Click();
  // The team's name is the one just stored (a new team's folder name).
  s.TeamName = s.TeamAdmin.TeamName.text();
  lblStatus->setText(QStringLiteral("Click Player to view information"));
  opening_ = false;
  Timer1->start();
}

void frmTeam::Timer1_Timer() {
  Timer1->stop();
  shell::UnloadAllBut(kWindowName);
}

void frmTeam::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  shell::ManagerClosing(kWindowName, true, [this] {
    if (browseSaveActive()) {
      Command6_Click();
    } else {
      NoAddPrompt = 1;
      cmdsavenew_Click();
    }
  });
  Timer1->stop();
  // The window closes in every case; a refused new player is gone with it.
  event->accept();
}

// ---------------------------------------------------------------------------
// The player list and the player band

void frmTeam::FillList() {
  const shell::SharedState& s = shell::shared();
  const QSignalBlocker block(lstTeam);
  lstTeam->clear();
  for (int i = 1; i <= s.PlayerCount && i < static_cast<int>(s.PlayerRecs.size()); ++i)
    lstTeam->addItem(RosterLine(s.PlayerRecs[i]));
}

void frmTeam::clearList() {
  const QSignalBlocker block(lstTeam);
  lstTeam->clear();
}

void frmTeam::setSelection(int row) {
  const QSignalBlocker block(lstTeam);
  lstTeam->setCurrentRow(row);
}

void frmTeam::keepShownSelected() {
  const int row = lstTeam->currentRow();
  const QListWidgetItem* current = lstTeam->item(row);
  if (!current || (current->isSelected() && lstTeam->selectedItems().size() == 1)) return;
  const QSignalBlocker block(lstTeam);
  lstTeam->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void frmTeam::selectEntry(int row) {
  setSelection(row);
  lstTeam_Click();
}

void frmTeam::ClearPlayerBand(bool keepCity) {
  for (QLineEdit* e : {Textnamefirst, Textnamelast, Textjerseynum, Textaddress, Textcity, Textzip, Textphone1,
                       Textconfirst, Textaltcon, Textphone2, textemail}) {
    if (keepCity && e == Textcity) continue;
    e->clear();
  }
  if (!Textplayernotes->toPlainText().isEmpty()) Textplayernotes->clear();
  for (QCheckBox* c : {Chjersey, Chpants, Chcap, Chsocks, Chbat, Chglove, Chballs}) c->setChecked(false);
  Lblbirth->clear();
  lblage->clear();
}

void frmTeam::clearAllBoxes() {
  ClearPlayerBand(false);
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
  Cfloat->setChecked(false);
}

void frmTeam::showPlayer(const data::PlayerRecord& r) { playerFields_.show(r); }

void frmTeam::storePlayerBand(data::PlayerRecord& r) const { playerFields_.store(r); }

int frmTeam::positionOf(const data::PlayerRecord& rec) const {
  const shell::SharedState& s = shell::shared();
  int first = -1;
  int matches = 0;
  for (int i = 1; i <= s.PlayerCount; ++i) {
    if (s.PlayerRecs[i].PlayerId != rec.PlayerId) continue;
    if (first < 0) first = i;
    ++matches;
  }
  if (matches == 1) return first - 1;
  // A roster from elsewhere may repeat an id: then the record itself tells.
  for (int i = 1; i <= s.PlayerCount; ++i)
    if (s.PlayerRecs[i] == rec) return i - 1;
  return first >= 0 ? first - 1 : 0;
}

void frmTeam::lstTeam_Click() {
  shell::SharedState& s = shell::shared();
  if (s.ChangesMade == 1) {
    const int p = lstTeam->currentRow();
    const bool known = p >= 0 && p < s.PlayerCount;
    const data::PlayerRecord clicked = known ? s.PlayerRecs[p + 1] : data::PlayerRecord{};
    if (shell::SaveChangesPrompt(false)) {
      SavePlayer = PrevPlayer;
      PrevPlayer = 0;
      SaveIndexSet = 1;
      Command6_Click();
      // When the save failed, the player whose edits could not be stored
      // stays shown, edits and unsaved mark included.
      if (!lastSaveOk_) return;
      // The save may have moved players in the list: show the one clicked.
      setSelection(known ? positionOf(clicked) : p);
    } else {
      ShowAdminRecord(MinutesRule::Opening);
    }
  }

  ClearPlayerBand(false);
  const int row = lstTeam->currentRow();
  CurPlayer = static_cast<qint16>(row < 0 ? 1 : row + 1);
  if (CurPlayer <= s.PlayerCount) showPlayer(s.PlayerRecs[CurPlayer]);
  Cfloat->setChecked(s.TeamAdmin.FloatFlag != 0);
  Lplayers->setText(QString::number(lstTeam->count()));
  s.ChangesMade = 0;
  PrevPlayer = CurPlayer;
}

void frmTeam::EnterEmptyRosterState() {
  Command6->setEnabled(false);
  Command2->hide();
  setNewSaveShown(true);
  clearList();
  Lplayers->clear();
}

bool frmTeam::browseSaveActive() const { return !Command6->isHidden() && Command6->isEnabled(); }

void frmTeam::setNewSaveShown(bool shown) {
  // A focused Save New that hides would hand the focus on to the next button
  // in the Tab order, Remove Player: the roster list, which shows the player
  // just saved, takes it instead.
  const bool hadFocus = cmdsavenew->hasFocus();
  cmdsavenew->setVisible(shown);
  Command6->setVisible(!shown);
  if (hadFocus && !shown && lstTeam->isEnabled()) lstTeam->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The admin band

void frmTeam::ShowAdminRecord(MinutesRule rule) {
  shell::SharedState& s = shell::shared();
  const data::TeamAdminRecord& a = s.TeamAdmin;
  s.AdminIndex = 1;
  s.TeamName = a.TeamName.text();
  adminFields_.show(a);
  s.AllowFloat = Cfloat->isChecked() ? 1 : 0;
  switch (rule) {
    case MinutesRule::Opening:
      Txtinnings->setText(QString::number(a.MinutesPerGame == 0 ? kDefaultMinutes : a.MinutesPerGame));
      break;
    case MinutesRule::Stored:
      Txtinnings->setText(QString::number(a.MinutesPerGame));
      break;
    case MinutesRule::Keep:
      break;
  }
  adminEdited_ = false;
}

bool frmTeam::Command5_Click() {
  shell::SharedState& s = shell::shared();
  data::TeamAdminRecord& a = s.TeamAdmin;
  s.AdminIndex = 1;
  // No number above 0.5 (or one too large for the record) stores the default.
  const double v = data::numberOfText(Txtinnings->text());
  a.MinutesPerGame = (v > 0.5 && v < kLargestMinutes + 0.5) ? data::roundToInt16(v) : kDefaultMinutes;
  s.GameMinutes = a.MinutesPerGame;
  adminFields_.store(a);
  QString reason;
  if (data::writeRecord(teamFile(kAdminFile), 1, a, &reason)) {
    adminEdited_ = false;
    return true;
  }
  reportSaveError(QStringLiteral("The team information"), kAdminFile, reason);
  return false;
}

void frmTeam::Txtinnings_KeyUp() {
  const double v = data::numberOfText(Txtinnings->text());
  if (v < 1) {
    platform::beep();
    platform::message(QStringLiteral("Minutes/Game must be greater then 0."), kMinutesTitle);
    Txtinnings->clear();
  } else if (v >= kLargestMinutes + 0.5) {
    platform::beep();
    platform::message(QStringLiteral("Minutes/Game must be less than 32768."), kMinutesTitle);
    Txtinnings->clear();
  }
}

// ---------------------------------------------------------------------------
// Roster commands

bool frmTeam::writeRoster() {
  QString reason;
  if (rewriteRoster(&reason)) return true;
  reportSaveError(QStringLiteral("The roster"), kRosterFile, reason);
  return false;
}

void frmTeam::reportSaveError(const QString& what, const QString& fileName, const QString& reason) {
  QString text = what + QStringLiteral(" could not be saved to ") + QDir::toNativeSeparators(teamFile(fileName)) +
                 QStringLiteral(":\n") + reason;
  if (closing_)
    text += QStringLiteral("\n\nOpen the Team Manager again and click Save to try once more.");
  else if (!opening_)
    text += QStringLiteral("\n\nYour changes are still on screen.");
  platform::beep();
  platform::message(text, kSaveErrorTitle, platform::Icon::Critical);
}

void frmTeam::Command2_Click() {
  shell::SharedState& s = shell::shared();
  if (s.PlayerCount >= data::PlayerRecord::MaxPlayers) {
    platform::beep();
    platform::message(QStringLiteral("Only 25 players allowed."), QStringLiteral("Player Limit"));
    return;
  }
  // Emptying the player band would lose unsaved edits of the player shown:
  // ask first, as the other commands that leave a player do. Yes saves the
  // shown player (and the admin band); a failed save stays on that player.
  if (s.ChangesMade == 1 && browseSaveActive() && shell::SaveChangesPrompt(true)) {
    Command6_Click();
    if (!lastSaveOk_) return;
  }
  Command1->setEnabled(true);
  ClearPlayerBand(true);
  Command4->setEnabled(false);
  Command2->setEnabled(false);
  setNewSaveShown(true);
  Command6->setEnabled(false);
  Textnamefirst->setFocus();
  lstTeam->setEnabled(false);
}

void frmTeam::Command1_Click() {
  setNewSaveShown(false);
  Command6->setEnabled(true);
  Command4->setEnabled(true);
  lstTeam->setEnabled(true);
  Command2->setEnabled(true);
  shell::shared().ChangesMade = 0;
  lstTeam_Click();
  Command1->setEnabled(false);
  // Add Player left the admin band as it was: edits made there before are
  // still on screen and not stored, so they stay marked for the save question.
  if (adminEdited_) shell::shared().ChangesMade = 1;
}

void frmTeam::cmdsavenew_Click() {
  shell::SharedState& s = shell::shared();
  const qint16 unsaved = s.ChangesMade;
  s.ChangesMade = 0;
  const bool adminOk = Command5_Click();
  lastSaveOk_ = adminOk;

  if (Textnamefirst->text().isEmpty() || Textnamelast->text().isEmpty()) {
    platform::beep();
    platform::ask(QStringLiteral("You must enter both a first and last name to save a player."), platform::Buttons::Ok,
                  platform::Icon::Question, shell::kSaveTitle);
    // The typed player is still only in the band: it stays marked unsaved, so
    // that it is not dropped later without a question.
    if (unsaved == 1 || !adminOk) s.ChangesMade = 1;
    return;
  }

  const qint16 id = NextPlayerId(s.PlayerRecs, s.PlayerCount, s.LastPlayerId);
  if (id == 0 || s.PlayerCount >= 32767) {
    platform::beep();
    platform::message(QStringLiteral("No more players can be added to this team."), shell::kSaveTitle);
    s.ChangesMade = 1;
    lastSaveOk_ = false;
    return;
  }
  s.LastPlayerId = id;
  s.PlayerCounter.LastId = id;
  QString reason;
  if (!data::writeRecord(teamFile(kCounterFile), 1, s.PlayerCounter, &reason)) {
    // Without the counter on disk the id could be issued again: the player
    // is not added and stays in the band. The id is spent all the same.
    reportSaveError(QStringLiteral("The player id counter"), kCounterFile, reason);
    s.ChangesMade = 1;
    lastSaveOk_ = false;
    return;
  }
  Command2->show();

  s.PlayerCount = static_cast<qint16>(s.PlayerCount + 1);
  s.PlayerRecs.resize(s.PlayerCount + 1);
  data::PlayerRecord rec;
  storePlayerBand(rec);
  rec.PlayerId = id;
  s.PlayerRecs[s.PlayerCount] = rec;
  SortRoster(s.PlayerRecs, s.PlayerCount);
  const bool rosterOk = writeRoster();
  lastSaveOk_ = adminOk && rosterOk;

  clearList();
  Lblbirth->clear();
  lblage->clear();
  ShowAdminRecord(MinutesRule::Keep);
  FillList();
  const int pos = positionOf(rec);
  s.ChangesMade = 0;
  selectEntry(pos);

  lstTeam->setEnabled(true);
  setNewSaveShown(false);
  Command4->setEnabled(true);
  Command6->setEnabled(true);
  Command1->setEnabled(false);

  if (!lastSaveOk_) {
    // The player is on screen and in memory but not on disk: keep the mark,
    // so that Save or the save question writes the roster again.
    NoAddPrompt = 0;
    Command2->setEnabled(true);
    s.ChangesMade = 1;
    return;
  }
  if (NoAddPrompt == 1) {
    NoAddPrompt = 0;
  } else {
    platform::beep();
    const platform::Answer more =
        platform::ask(QStringLiteral("Would you like  to add another player?"), platform::Buttons::YesNo,
                      platform::Icon::Question, QStringLiteral("Brellix...Add Another"));
    Command2->setEnabled(true);
    if (more == platform::Answer::Yes) {
      Command2_Click();
      s.ChangesMade = 0;
      return;
    }
  }
  s.NeedTeamSelect = 0;
}

void frmTeam::Command6_Click() {
  shell::SharedState& s = shell::shared();
  const bool adminOk = Command5_Click();
  lastSaveOk_ = adminOk;
  if (SaveIndexSet != 1) SavePlayer = static_cast<qint16>(lstTeam->currentRow() + 1);
  SaveIndexSet = 0;
  if (SavePlayer < 1 || SavePlayer > s.PlayerCount) {
    if (!adminOk) s.ChangesMade = 1;
    return;
  }

  data::PlayerRecord& target = s.PlayerRecs[SavePlayer];
  storePlayerBand(target);
  const data::PlayerRecord saved = target;
  SortRoster(s.PlayerRecs, s.PlayerCount);
  const bool rosterOk = writeRoster();
  lastSaveOk_ = adminOk && rosterOk;

  clearList();
  Lblbirth->clear();
  lblage->clear();
  ShowAdminRecord(MinutesRule::Keep);
  if (s.PlayerCount < 1) return;
  FillList();
  const int pos = positionOf(saved);
  s.ChangesMade = 0;
  selectEntry(pos);
  // What could not be written is still on screen and stays marked unsaved.
  if (!lastSaveOk_) s.ChangesMade = 1;
}

void frmTeam::Command4_Click() {
  shell::SharedState& s = shell::shared();
  // Cancel is the answer Enter gives: a reflexive Enter removes no player.
  if (platform::ask(QStringLiteral("Are you sure you want to Delete this player?"), platform::Buttons::OkCancel,
                    platform::Icon::Question, QStringLiteral("Brellix...Delete a Player"),
                    platform::Answer::Cancel) != platform::Answer::Ok)
    return;
  s.ChangesMade = 0;

  bool removed = true;
  const int row = lstTeam->currentRow();
  if (s.PlayerCount > 0 && row >= 0 && row < s.PlayerCount) {
    const data::Table<data::PlayerRecord> before(s.PlayerRecs.begin(), s.PlayerRecs.begin() + s.PlayerCount + 1);
    const qint16 countBefore = s.PlayerCount;
    // The last record fills the hole, then the roster is sorted again.
    s.PlayerRecs[row + 1] = s.PlayerRecs[s.PlayerCount];
    s.PlayerCount = static_cast<qint16>(s.PlayerCount - 1);
    s.PlayerRecs.resize(s.PlayerCount + 1);
    SortRoster(s.PlayerRecs, s.PlayerCount);
    if (!rewriteRoster()) {
      // The file still holds the player: so does the roster in memory.
      s.PlayerRecs = before;
      s.PlayerCount = countBefore;
      removed = false;
    }
  }

  clearList();
  clearAllBoxes();
  Lblbirth->clear();
  lblage->clear();
  ShowAdminRecord(MinutesRule::Stored);
  if (s.PlayerCount < 1) {
    EnterEmptyRosterState();
  } else {
    FillList();
    s.ChangesMade = 0;
    selectEntry(0);
  }
  s.ChangesMade = 0;

  if (!removed) {
    platform::beep();
    platform::message(QStringLiteral("The player could not be removed: teammem.dah could not be rewritten."),
                      kSaveErrorTitle, platform::Icon::Critical);
  }
}

// ---------------------------------------------------------------------------
// Print, Help, e-mail and the birth date

void frmTeam::Command3_Click() {
  if (shell::shared().ChangesMade == 1 && shell::SaveChangesPrompt(true)) {
    if (browseSaveActive())
      Command6_Click();
    else
      cmdsavenew_Click();
  }
  showPrintDialog();
}

void frmTeam::Command7_Click() { shell::ShowHelpTopic(kHelpTopic); }

void frmTeam::Command8_Click() { showEmailDialog(); }

void frmTeam::cmdcal_Click() { pickBirthDate(); }

void frmTeam::showPrintDialog() { FrmPrint::showDialog(); }

void frmTeam::showEmailDialog() {
  // A mail from here is always a plain mail to people: whatever report an
  // earlier command last offered, nothing is attached.
  shell::shared().ActiveReport = 1;
  shell::showEmailForm();
}

void frmTeam::pickBirthDate() {
  // The calendar writes the picked date into Lblbirth and the age into lblage.
  shell::shared().ScreenMode = 1;
  shell::showCalendar();
}

}  // namespace team
