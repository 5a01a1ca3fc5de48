/*
 * Runs the window that manages one team's schedule of games and practices, kept in the shared
 * state's ScheduleRecs (1-based, ScheduleCount entries). The constructor builds the controls,
 * binds them to record fields through fields_, connects the handlers and then runs Form_Load; the
 * field map must exist before Form_Load shows an entry. Any edit sets the shared ChangesMade flag,
 * and a list click, closing or printing first asks to save or saves. The window has an add mode,
 * marked by the Save button Command1 being visible, and an edit mode, where Command7 saves the
 * shown entry back over PrevEntry.
 */
#include "schedule/frmschedule.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

#include "data/datetext.h"
#include "data/textnum.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "platform/windowtimers.h"
#include "schedule/frmcal.h"
#include "schedule/scheduleedit.h"
#include "schedule/schedulefiles.h"
#include "schedule/schedulefonts.h"
#include "schedule/schedulehtml.h"
#include "schedule/schedulelist.h"
#include "schedule/scheduleprint.h"
#include "shell/help.h"
#include "shell/labeltrigger.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace schedule {
namespace {

using data::ScheduleRecord;

// The one name the window is registered, looked up, kept open and closed under in the shell.
const QString kWindowName = QStringLiteral("frmSchedule");
const QString kAddAnother = QStringLiteral("Would you like  to add another game/practice?");
const QString kNeedDate = QStringLiteral("You must select a date before saving.");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to Delete this Game/Practice?");
const QString kDeleteTitle = QStringLiteral("Brellix...Delete a Game/Practice");
const QString kErrorTitle = QStringLiteral("Brellix...Save Error");
const QString kHeading = QStringLiteral(
    "  Date             Time                                                                                  "
    "Location                         Result");
constexpr int kHelpTopic = 415;
// Typing in a score box: basketball scores need at most three digits, and
// four leave room for any score the field can hold.
constexpr int kScoreWidth = 4;

// A reference into the shared state, so writes go straight to ChangesMade: 1 means the shown entry
// has unsaved edits, 0 means none.
qint16& changes() { return shell::shared().ChangesMade; }

// A white box with a grey line round it: the season record's figures, the
// team and the date.
const platform::Backdrop kWhiteBox{Qt::white, QColor(), Qt::Vertical, QColor(0x5a, 0x5a, 0x5a), 0, 0, 0};

// Returns the same label so a new label can be created and boxed in one expression.
QLabel* boxedLabel(QLabel* l) {
  l->setAlignment(Qt::AlignCenter);
  platform::setBackdrop(l, kWhiteBox);
  return l;
}

// Fills a sorted combo box with the values of a pick list; the text typed in
// it stays.
void fillCombo(QComboBox* box, QStringList values) {
  // Case-insensitive but stable, so values that differ only in capitals keep the order the pick
  // list gave them.
  std::stable_sort(values.begin(), values.end(),
                   [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  const QString text = box->currentText();
  // With the box's signals blocked, clearing and refilling raise no editTextChanged and so mark no
  // edit.
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(values);
  // clear() empties the edit text as well; what was typed is put back.
  box->setEditText(text);
}

// For example, while closing, the text ends at "could not be written." because the window will not
// stay open to show the entry.
QString saveFailureText(const QString& file, bool closing) {
  return QStringLiteral("The game/practice could not be saved: ") + file + QStringLiteral(" could not be written.") +
         (closing ? QString() : QStringLiteral(" Your entry is still on screen."));
}

// The heading above the list: its words stand above the columns of the
// list's fixed-pitch lines (Date, Time, Location, Result), whatever font the
// window uses.
class ColumnHeading : public QLabel {
 public:
  // Drawn in the list's fixed-pitch font so character counts convert to pixels; the height is one
  // line plus 4 pixels.
  ColumnHeading(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setFont(fixedFont());
    setMinimumHeight(QFontMetrics(font()).height() + 4);
  }
  // Where the list's lines begin, in this label's coordinates.
  void alignWith(QListWidget* list) { list_ = list; }

 protected:
  void paintEvent(QPaintEvent*) override {
    // For heading word i, the index of the list column it stands over. Its x offset is the width
    // of as many '0's as the widths of the columns before it: for Location (column 3) that is
    // kColumnWidths[0] + [1] + [2] characters.
    static const int kColumnOfWord[] = {0, 1, 3, 5};
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics m(font());
    int left = 3;
    // The list viewport's origin mapped into the shared parent, less this label's own x, gives
    // where list text starts in this label; 3 pixels are added as a margin on either branch.
    if (list_) left = list_->viewport()->mapTo(parentWidget(), QPoint(0, 0)).x() - x() + 3;
    // The runs of blanks in the caption only separate words; each word is placed by column, and
    // only the first four are drawn.
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < words.size() && i < 4; ++i) {
      int chars = 0;
      for (int c = 0; c < kColumnOfWord[i]; ++c) chars += kColumnWidths[c];
      p.drawText(QPoint(left + m.horizontalAdvance(QString(chars, QLatin1Char('0'))), m.ascent() + 2), words[i]);
    }
  }

 private:
  QListWidget* list_ = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------
// Creation and layout

frmSchedule::frmSchedule(QWidget* parent) : QWidget(parent) {
  // Registering makes instance() and the shell's window calls find this window by kWindowName.
  shell::registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Schedule Manager"));
  // The widget is freed when it closes, so each load() after a close builds it anew.
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  buildFieldMap();
  connectHandlers();
  // Runs last: it shows an entry through fields_ and selects rows whose handlers are connected
  // just above.
  Form_Load();
}

frmSchedule::~frmSchedule() = default;

// Null when no window is registered under the name or it is of another type.
frmSchedule* frmSchedule::instance() { return qobject_cast<frmSchedule*>(shell::findWindow(kWindowName)); }

frmSchedule* frmSchedule::load() {
  // Only one schedule window: a second load brings back the open one.
  if (frmSchedule* open = instance()) return open;
  auto* w = new frmSchedule(shell::childFrame());
  // The window has no control box: only the program closes it.
  shell::showChild(w, true, true);
  return w;
}

void frmSchedule::buildControls() {
  setObjectName(kWindowName);
  // Its colours: a green gradient under a dark heading band with a light
  // line beneath, the entry controls on a pale band with a rounded frame,
  // the record's figures, the team and the date in white boxes. Drawn as
  // backdrops rather than by a style sheet, which would have every control
  // of the window drawn and measured through Qt's style-sheet machinery
  // (four tenths of the window's opening).
  platform::setBackdrop(this, {QColor(0x24, 0x45, 0x2c), QColor(0x3c, 0x6b, 0x47), Qt::Vertical, QColor(), 0, 0, 0});

  // --- top band: heading and season record ---
  auto* topBand = new QFrame(this);
  topBand->setObjectName(QStringLiteral("topBand"));
  platform::setBackdrop(topBand, {QColor(0x0f, 0x3d, 0x1c), QColor(), Qt::Vertical, QColor(0x7f, 0xae, 0x8a), 0, 0, 2});
  Label5 = new QLabel(topBand);
  Label5->setObjectName(QStringLiteral("Label5"));
  QFont heading(QStringLiteral("Arial"));
  heading.setPointSizeF(14.25);
  heading.setBold(true);
  Label5->setFont(heading);
  // Right-aligned white captions for the record figures.
  auto recordLabel = [topBand](const char* name, const char* caption) {
    auto* l = new QLabel(QLatin1String(caption), topBand);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  // Caption labels raise captionChanged, which the handlers use to recompute the points.
  auto recordBox = [topBand](const char* name) {
    auto* l = new platform::CaptionLabel(topBand);
    l->setObjectName(QLatin1String(name));
    l->setFixedWidth(44);
    return l;
  };
  Label3 = recordLabel("Label3", "Wins");
  Label4 = recordLabel("Label4", "Losses");
  Label10 = recordLabel("Label10", "Ties");
  Label13 = recordLabel("Label13", "Points");
  Lwin = recordBox("Lwin");
  Lloss = recordBox("Lloss");
  Ltie = recordBox("Ltie");
  // The points box is a plain label: it is only written by ShowPoints, never read back.
  lwinper = new QLabel(topBand);
  lwinper->setObjectName(QStringLiteral("lwinper"));
  lwinper->setFixedWidth(44);
  auto* top = new QHBoxLayout(topBand);
  top->setContentsMargins(12, 8, 12, 8);
  top->addWidget(Label5, 1);
  // Each caption with its figure box; the loop boxes them, links buddies and gives the box the
  // caption's accessible name.
  const std::pair<QLabel*, QLabel*> record[] = {{Label3, Lwin}, {Label4, Lloss}, {Label10, Ltie}, {Label13, lwinper}};
  platform::setTextColour(Label5, Qt::white);
  for (const auto& [caption, box] : record) {
    platform::setTextColour(caption, Qt::white);
    platform::setTextColour(box, Qt::black);
    boxedLabel(box);
    caption->setBuddy(box);
    platform::nameControl(box, caption->text());
    top->addSpacing(10);
    top->addWidget(caption);
    top->addWidget(box);
  }

  // --- entry controls ---
  auto* entryBand = new QFrame(this);
  entryBand->setObjectName(QStringLiteral("entryBand"));
  platform::setBackdrop(entryBand, {QColor(0xe8, 0xef, 0xe9), QColor(), Qt::Vertical, QColor(0x7f, 0xae, 0x8a), 3, 0, 0});
  auto combo = [entryBand](const char* name) {
    auto* c = new QComboBox(entryBand);
    c->setObjectName(QLatin1String(name));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Values that differ only in capitals are different values.
    c->completer()->setCaseSensitivity(Qt::CaseSensitive);
    return c;
  };
  auto scoreBox = [entryBand](const char* name) {
    auto* e = new QLineEdit(entryBand);
    e->setObjectName(QLatin1String(name));
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(56);
    platform::fitToField(e, kScoreWidth);
    return e;
  };
  auto check = [entryBand](const char* name, const char* caption) {
    auto* c = new QCheckBox(QLatin1String(caption), entryBand);
    c->setObjectName(QLatin1String(name));
    return c;
  };

  txtaway = boxedLabel(new QLabel(entryBand));
  txtaway->setObjectName(QStringLiteral("txtaway"));
  txtAScore = scoreBox("txtAScore");
  comteam = combo("comteam");
  txtHScore = scoreBox("txtHScore");
  homeopt = check("homeopt", "Home");
  awayopt = check("awayopt", "Away");
  txtdate = new platform::CaptionLabel(entryBand);
  boxedLabel(txtdate);
  txtdate->setObjectName(QStringLiteral("txtdate"));
  Command5 = new QPushButton(QStringLiteral(":::"), entryBand);
  Command5->setObjectName(QStringLiteral("Command5"));
  Command5->setFixedWidth(32);
  Command5->setAutoDefault(false);
  lclick = new QLabel(QStringLiteral("   <--- Click button"), entryBand);
  lclick->setObjectName(QStringLiteral("lclick"));
  platform::setTextColour(lclick, QColor(0xa0, 0x00, 0x00));
  QFont boldClick = lclick->font();
  boldClick.setBold(true);
  lclick->setFont(boldClick);
  lclick->hide();
  ctim = combo("ctim");
  fieldname = combo("fieldname");
  // Five options so an index equals a GameKind value, 0 being the hidden one.
  gstate.resize(5);
  // The group makes the five options exclusive, with ids 0..4 matching their indices.
  auto* kinds = new QButtonGroup(this);
  const char* kindCaptions[] = {"", "Practice", "Game", "Playoff Game", "Tournament Game"};
  for (int k = 0; k <= 4; ++k) {
    gstate[k] = new QRadioButton(QLatin1String(kindCaptions[k]), entryBand);
    gstate[k]->setObjectName(QStringLiteral("gstate(%1)").arg(k));
    kinds->addButton(gstate[k], k);
  }
  // The fifth option is never shown: checking it clears the four others.
  gstate[0]->hide();
  cwin = check("cwin", "Default Win");
  cloose = check("cloose", "Default Loss");

  // Grid columns: 0 captions, 1 team and opponent, 2 scores, 3 a gap, 4 captions, 5 date, time and
  // location, 6 the click hint; row 4 holds the kinds.
  auto* g = new QGridLayout(entryBand);
  g->setContentsMargins(12, 10, 12, 10);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(6);
  QLabel* scoreCaption = platform::labelFor(txtAScore, QStringLiteral("Score"), entryBand);
  scoreCaption->setAlignment(Qt::AlignCenter);
  g->addWidget(scoreCaption, 0, 2);
  g->addWidget(txtaway, 1, 1);
  platform::nameControl(txtaway, QStringLiteral("Team"));
  g->addWidget(txtAScore, 1, 2);
  g->addWidget(platform::labelFor(comteam, QStringLiteral("Versus"), entryBand), 2, 0, Qt::AlignRight);
  g->addWidget(comteam, 2, 1);
  g->addWidget(txtHScore, 2, 2);
  platform::nameControl(txtHScore, QStringLiteral("Versus Score"));
  auto* where = new QHBoxLayout;
  where->addWidget(homeopt);
  where->addWidget(awayopt);
  where->addStretch();
  g->addLayout(where, 3, 1);

  g->addWidget(platform::labelFor(txtdate, QStringLiteral("Date"), entryBand), 1, 4, Qt::AlignRight);
  auto* date = new QHBoxLayout;
  date->setSpacing(2);
  date->addWidget(txtdate, 1);
  date->addWidget(Command5);
  g->addLayout(date, 1, 5);
  g->addWidget(lclick, 1, 6);
  platform::nameControl(Command5, QStringLiteral("Pick Date"));
  g->addWidget(platform::labelFor(ctim, QStringLiteral("Time"), entryBand), 2, 4, Qt::AlignRight);
  g->addWidget(ctim, 2, 5);
  g->addWidget(platform::labelFor(fieldname, QStringLiteral("Location"), entryBand), 3, 4, Qt::AlignRight);
  g->addWidget(fieldname, 3, 5, 1, 2);

  auto* kindRow = new QHBoxLayout;
  kindRow->setSpacing(14);
  for (int k = 1; k <= 4; ++k) kindRow->addWidget(gstate[k]);
  kindRow->addStretch();
  kindRow->addWidget(cwin);
  kindRow->addWidget(cloose);
  g->addLayout(kindRow, 4, 1, 1, 6);
  g->setColumnMinimumWidth(3, 16);
  g->setColumnStretch(1, 1);
  g->setColumnStretch(6, 1);
  // Wide enough to show all a field holds.
  for (auto [box, chars] : {std::pair{comteam, 40}, std::pair{ctim, 10}, std::pair{fieldname, 40}}) {
    box->setMinimumContentsLength(chars);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  }
  // As wide as the 40 characters the opponent and location boxes allow.
  platform::sizeToText(txtaway, QString(40, QLatin1Char('0')));
  platform::sizeToText(txtdate, QStringLiteral("Sep. 30, 2026"));
  // Boxed labels take the score box's height so each row lines up.
  txtaway->setMinimumHeight(txtAScore->sizeHint().height());
  txtdate->setMinimumHeight(txtAScore->sizeHint().height());

  // --- the list ---
  Label6 = new ColumnHeading(kHeading, this);
  Label6->setObjectName(QStringLiteral("Label6"));
  platform::setTextColour(Label6, Qt::white);
  lstSchedule = new QListWidget(this);
  lstSchedule->setObjectName(QStringLiteral("lstSchedule"));
  lstSchedule->setFont(listFont());
  // Every line has the same length in a fixed-pitch font, so all lines are of
  // one size (Qt takes it from one line).
  lstSchedule->setUniformItemSizes(true);
  platform::setListBackground(lstSchedule, Qt::white);
  Label6->setBuddy(lstSchedule);
  // Label6 was created as a ColumnHeading just above, so the cast holds.
  static_cast<ColumnHeading*>(Label6)->alignWith(lstSchedule);
  platform::nameControl(lstSchedule, QStringLiteral("Schedule"));
  // Room for a whole line.
  lstSchedule->setMinimumWidth(QFontMetrics(fixedFont()).horizontalAdvance(QString(kLineLength + 2, QLatin1Char('0'))) +
                               lstSchedule->verticalScrollBar()->sizeHint().width() + 8);
  lstSchedule->setMinimumHeight(160);

  // --- buttons ---
  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(120);
    b->setAutoDefault(false);
    return b;
  };
  // Two Save buttons: Command1 stores a new entry in add mode, Command7 writes the shown entry
  // back in edit mode; whether Command1 is visible is what inAddMode() reads.
  Command1 = button("Command1", "Save");
  Command7 = button("Command7", "Save");
  Cmdadd = button("Cmdadd", "Add New");
  ccancel = button("ccancel", "&Cancel Add New");
  Command4 = button("Command4", "&Delete Selection");
  Command2 = button("Command2", "&View Calendar");
  cmdprint = button("cmdprint", "&Print");
  Command3 = button("Command3", "&Help");
  // The window starts in edit mode; Form_Load switches to add mode when there are no entries.
  Command1->hide();
  ccancel->hide();
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(8);
  buttons->addStretch();
  for (QPushButton* b : {Command1, Command7, Cmdadd, ccancel, Command4, Command2, cmdprint, Command3})
    buttons->addWidget(b);
  buttons->addStretch();

  // Single-shot, 500 ms: started at the end of Form_Load, it then has every other window unloaded.
  Timer1 = new platform::WindowTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(500);
  // Their commands (saving the schedule as HTML, and mailing it) are set in connectHandlers.
  Label12 = new shell::LabelTrigger(this);
  Label12->setObjectName(QStringLiteral("Label12"));
  Label14 = new shell::LabelTrigger(this);
  Label14->setObjectName(QStringLiteral("Label14"));

  auto* middle = new QVBoxLayout;
  middle->setContentsMargins(10, 10, 10, 10);
  middle->setSpacing(8);
  middle->addWidget(entryBand);
  middle->addWidget(Label6);
  middle->addWidget(lstSchedule, 1);
  middle->addLayout(buttons);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(topBand);
  root->addLayout(middle, 1);

  resize(1000, 640);

  // Tab: the entry controls row by row, the list, the buttons (the add mode's
  // Save and Cancel in the places of the others).
  platform::chainTabs({
      txtAScore, Command5,
      comteam, txtHScore, ctim,
      homeopt, awayopt, fieldname,
      gstate[1], gstate[2], gstate[3], gstate[4], cwin, cloose,
      lstSchedule,
      Command1, Command7, Cmdadd, ccancel, Command4, Command2, cmdprint, Command3,
  });
}

// ---------------------------------------------------------------------------
// Controls and record fields

void frmSchedule::buildFieldMap() {
  // Each text or check binding ties a control to one record member; each row gives a show half and
  // a store half, a null half doing nothing in that direction. show() runs every show half,
  // store() every store half.
  fields_.text(comteam->lineEdit(), &ScheduleRecord::Opponent)
      .text(ctim->lineEdit(), &ScheduleRecord::GameTime)
      .text(fieldname->lineEdit(), &ScheduleRecord::Location)
      .check(homeopt, &ScheduleRecord::HomeGame, 1)
      .row([this](const ScheduleRecord& r) { awayopt->setChecked(r.HomeGame != 1); }, nullptr)
      .check(cwin, &ScheduleRecord::DefaultWin, 1)
      .check(cloose, &ScheduleRecord::DefaultLoss, 1)
      // The own team box always shows the open team; it is stored as shown.
      .row(nullptr, [this](ScheduleRecord& r) { r.OwnTeam.set(data::trimBlanks(txtaway->text())); })
      // txtAScore holds the own score and txtHScore the opponent's.
      .row(
          [this](const ScheduleRecord& r) {
            // The shown texts come from ScoresOf and go back through StoreScores, so the two
            // directions keep the same format.
            const ShownScores scores = ScoresOf(r);
            txtAScore->setText(scores.own);
            txtHScore->setText(scores.opponent);
          },
          [this](ScheduleRecord& r) { StoreScores(txtAScore->text(), txtHScore->text(), r); })
      .row([this](const ScheduleRecord& r) { txtdate->setText(data::entryDateText(r.GameDate.date())); },
           [this](ScheduleRecord& r) { r.GameDate.setDate(data::parseDateText(txtdate->text())); })
      // A kind outside 1..4 checks the hidden option, which clears the others.
      .row([this](const ScheduleRecord& r) { gstate[KindOf(r)]->setChecked(true); },
           [this](ScheduleRecord& r) {
             // Stays 0 when none of the four is checked; if more than one were, the highest k
             // would win.
             r.GameKind = 0;
             for (qint16 k = 1; k <= 4; ++k)
               if (gstate[k]->isChecked()) r.GameKind = k;
           });
}

void frmSchedule::showRecord(const ScheduleRecord& rec) { fields_.show(rec); }

void frmSchedule::storeControls(ScheduleRecord& rec) const { fields_.store(rec); }

void frmSchedule::connectHandlers() {
  // Every handler below that marks an edit sets ChangesMade to 1, including changes made by
  // showing a record; callers reset it after showing.
  auto mark = [this] { changes() = 1; };
  for (QLineEdit* e : {txtAScore, txtHScore}) connect(e, &QLineEdit::textChanged, this, mark);
  // A value picked from a list changes the edit text; "activated" alone is no
  // change (an editable box also raises it when it merely loses the focus).
  for (QComboBox* c : {comteam, ctim, fieldname}) connect(c, &QComboBox::editTextChanged, this, mark);
  connect(txtdate, &platform::CaptionLabel::captionChanged, this, mark);
  // toggled fires for the option turned off as well as the one turned on; both mark. The hidden
  // option is not connected.
  for (int k = 1; k <= 4; ++k) connect(gstate[k], &QRadioButton::toggled, this, mark);
  // Home and Away, Default Win and Default Loss: checking one unchecks the
  // other.
  auto pair = [this, mark](QCheckBox* a, QCheckBox* b) {
    connect(a, &QCheckBox::toggled, this, mark);
    // clicked comes only from the user, so showing a record with setChecked never unchecks the
    // partner box.
    connect(a, &QCheckBox::clicked, this, [b](bool checked) {
      if (checked) b->setChecked(false);
    });
  };
  pair(homeopt, awayopt);
  pair(awayopt, homeopt);
  pair(cwin, cloose);
  pair(cloose, cwin);
  // Points follow wins and ties whenever a record figure changes.
  for (platform::CaptionLabel* l : {Lwin, Lloss, Ltie})
    connect(l, &platform::CaptionLabel::captionChanged, this, [this] { ShowPoints(); });

  // The list's click: raised by the user's choice of a row (mouse or keys).
  // The program selects rows with the signal blocked and shows the entry itself.
  connect(lstSchedule, &QListWidget::currentRowChanged, this, [this] { lstSchedule_Click(); });
  // A click on the row already selected shows its entry again too (after the
  // save question when it has been edited): no change of row is raised then.
  lstSchedule->viewport()->installEventFilter(this);
  // exchange both reads and clears the flag, so a later click on another row does not run the
  // handler twice along with currentRowChanged.
  connect(lstSchedule, &QListWidget::clicked, this, [this] {
    if (std::exchange(pressOnShownRow_, false)) lstSchedule_Click();
  });
  connect(lstSchedule->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { keepShownSelected(); });

  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
  connect(Cmdadd, &QPushButton::clicked, this, [this] { Cmdadd_Click(); });
  connect(ccancel, &QPushButton::clicked, this, [this] { ccancel_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
  connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
  // Label14 only writes the HTML; Label12 writes it and, when a report file was produced, opens
  // the mail window for it.
  Label14->setCommand([this] { SaveScheduleHtml(*this); });
  Label12->setCommand([this] {
    SaveScheduleHtml(*this);
    if (!shell::shared().ReportFile.isEmpty()) {
      shell::shared().ActiveReport = 2;
      ShowScheduleEmail();
    }
  });
}

// Sees the press before the list does, while currentRow is still the shown row, so it can tell a
// click on that row from one that will change it.
bool frmSchedule::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lstSchedule->viewport() && event->type() == QEvent::MouseButtonPress) {
    const int row = lstSchedule->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
    pressOnShownRow_ = row >= 0 && row == lstSchedule->currentRow();
  }
  // Never consumes the event: the list handles the press as usual.
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Opening and closing

void frmSchedule::Form_Load() {
  shell::SharedState& s = shell::shared();
  s.HelpContextId = kHelpTopic;
  s.ActiveReport = 2;
  s.ChangesMade = 0;
  // With no entries the window opens ready for a new one and the list cannot be clicked.
  if (s.ScheduleCount <= 0) {
    enterEmptyAddMode();
    lstSchedule->setEnabled(false);
  }
  // The stored team name is kept as text in TeamName; the window shows its display form.
  s.TeamName = s.TeamAdmin.TeamName.text();
  const QString shownName = data::shownText(s.TeamAdmin.TeamName);
  txtaway->setText(shownName);
  Label5->setText(QStringLiteral("Schedule for ") + shownName);
  if (s.ScheduleCount > 0) {
    FillPickLists();
    FillScheduleList();
    // Selects and shows the first entry.
    selectEntry(0);
  } else {
    homeopt->setChecked(true);
    awayopt->setChecked(false);
  }
  // Filling the boxes and showing the first entry marked edits; none of them is the user's.
  s.ChangesMade = 0;
  Timer1->start();
}

void frmSchedule::Timer1_Timer() {
  Timer1->stop();
  shell::UnloadAllBut(kWindowName);
}

void frmSchedule::closeEvent(QCloseEvent* event) {
  // A second close during the manager's closing is let through without asking again.
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  // The callback saves the shown entry without asking to add another.
  shell::ManagerClosing(kWindowName, true, [this] { saveShown(true); });
  Timer1->stop();
  // The window closes whatever the answer.
  event->accept();
}

// ---------------------------------------------------------------------------
// Modes

bool frmSchedule::inAddMode() const { return !Command1->isHidden(); }

// Shows Add New and the edit Save, enables the list and the buttons that need entries, and hides
// the add-mode controls.
void frmSchedule::enterEditMode() {
  lstSchedule->setEnabled(true);
  for (QPushButton* b : {Command4, Command2, cmdprint}) b->setEnabled(true);
  Cmdadd->show();
  Command7->show();
  Command7->setEnabled(true);
  Command1->hide();
  ccancel->hide();
  ccancel->setEnabled(true);
  lclick->hide();
}

// Add mode with nothing to go back to: Cancel is shown but disabled, Game is preselected, and the
// buttons that need entries are disabled.
void frmSchedule::enterEmptyAddMode() {
  gstate[2]->setChecked(true);
  lclick->show();
  Cmdadd->hide();
  ccancel->show();
  ccancel->setEnabled(false);
  Command1->show();
  Command7->hide();
  Command7->setEnabled(false);
  for (QPushButton* b : {Command4, Command2, cmdprint}) b->setEnabled(false);
}

// The list is disabled while a new entry is typed, so no click can show another entry over it.
void frmSchedule::Cmdadd_Click() {
  clean();
  lclick->show();
  ccancel->show();
  Cmdadd->hide();
  Command7->hide();
  Command1->show();
  Command7->setEnabled(false);
  lstSchedule->setEnabled(false);
  for (QPushButton* b : {Command4, Command2, cmdprint}) b->setEnabled(false);
  comteam->setFocus();
}

// With no entries the add-mode Save stays visible, as nothing else can be saved.
void frmSchedule::ccancel_Click() {
  if (shell::shared().ScheduleCount > 0) {
    lclick->hide();
    Command7->show();
    Command7->setEnabled(true);
    Command1->hide();
  }
  Cmdadd->show();
  lstSchedule->setEnabled(true);
  for (QPushButton* b : {Command4, Command2, cmdprint}) b->setEnabled(true);
  ccancel->hide();
  // What was typed for the new entry is dropped.
  changes() = 0;
  // Shows the selected entry again; ChangesMade is 0 so no save question comes.
  lstSchedule_Click();
}

// ---------------------------------------------------------------------------
// The list

void frmSchedule::FillScheduleList() {
  const shell::SharedState& s = shell::shared();
  // ScheduleLines carries one unshown line at each end, so list row r is ScheduleLines[r + 1], the
  // same offset as the 1-based records.
  ScheduleListing l = FillScheduleLines(s.ScheduleRecs, s.ScheduleCount);
  ScheduleLines = std::move(l.ScheduleLines);
  RowTeams = std::move(l.RowTeams);
  RowLocations = std::move(l.RowLocations);
  RowResults = std::move(l.RowResults);
  // Updates off while refilling; signals blocked so clearing the list doesn't run
  // lstSchedule_Click.
  lstSchedule->setUpdatesEnabled(false);
  {
    const QSignalBlocker block(lstSchedule);
    lstSchedule->clear();
    QStringList lines;
    lines.reserve(static_cast<int>(ScheduleLines.size()));
    for (size_t i = 1; i + 1 < ScheduleLines.size(); ++i) lines.append(ScheduleLines[i]);
    lstSchedule->addItems(lines);
  }
  lstSchedule->setUpdatesEnabled(true);
  changes() = 0;
  Lwin->setText(QString::number(l.wins));
  Lloss->setText(QString::number(l.losses));
  Ltie->setText(QString::number(l.ties));
  ShowPoints();
}

void frmSchedule::ShowPoints() {
  // Points come from the figures in the win and tie boxes.
  lwinper->setText(PointsText(data::numberOfText(Lwin->text()), data::numberOfText(Ltie->text())));
}

void frmSchedule::FillPickLists() {
  const shell::SharedState& s = shell::shared();
  const PickLists p = schedule::FillPickLists(s.ScheduleRecs, s.ScheduleCount);
  // Refilling the pick lists never counts as an edit, whatever the flag was.
  const qint16 before = changes();
  fillCombo(comteam, p.opponents);
  fillCombo(ctim, p.times);
  fillCombo(fieldname, p.locations);
  changes() = before;
}

// Clears the typed fields and default boxes; team, home/away and kind are left as they are.
void frmSchedule::clean() {
  cwin->setChecked(false);
  cloose->setChecked(false);
  for (QComboBox* c : {comteam, ctim, fieldname}) c->setEditText(QString());
  txtAScore->clear();
  txtHScore->clear();
  txtdate->clear();
  changes() = 0;
}

// Blocked, so moving the selection shows nothing and asks nothing; callers show the entry
// themselves if they need to.
void frmSchedule::setSelection(int row) {
  const QSignalBlocker block(lstSchedule);
  lstSchedule->setCurrentRow(row);
}

void frmSchedule::keepShownSelected() {
  // The highlighted row is always the entry shown: a mouse press finishes its
  // selection after the click has run, when a save may have rebuilt the list.
  const int row = lstSchedule->currentRow();
  const QListWidgetItem* current = lstSchedule->item(row);
  // Nothing to do when the current row is already the only selected row.
  if (!current || (current->isSelected() && lstSchedule->selectedItems().size() == 1)) return;
  const QSignalBlocker block(lstSchedule);
  lstSchedule->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Selects without signals, then shows the entry as a click would.
void frmSchedule::selectEntry(int row) {
  setSelection(row);
  lstSchedule_Click();
}

// Asks first when the shown entry was edited. On a failed save the edited entry stays on screen
// and the click is undone; otherwise the clicked row's record (ScheduleRecs[row + 1]) is shown and
// PrevEntry remembers its number.
void frmSchedule::lstSchedule_Click() {
  shell::SharedState& s = shell::shared();
  // Add New is hidden while a new entry is being typed.
  Cmdadd->setVisible(!inAddMode());
  if (s.ChangesMade == 1) {
    const int clicked = lstSchedule->currentRow();
    const bool known = clicked >= 0 && clicked < s.ScheduleCount;
    // The game id is taken before saving, since the save can reorder entries and move the clicked
    // game to another row.
    const qint16 clickedId = known ? s.ScheduleRecs[clicked + 1].GameId : 0;
    if (shell::SaveChangesPrompt(false)) {
      saveShown(false);
      if (!lastSaveOk_) {
        // The entry that could not be stored stays shown, with its edits.
        if (!inAddMode()) setSelection(PrevEntry - 1);
        return;
      }
      // The save may have moved entries: show the one clicked.
      setSelection(known ? RowOfGame(s.ScheduleRecs, s.ScheduleCount, clickedId) : clicked);
    } else {
      s.ChangesMade = 0;
    }
  }
  s.ChangesMade = 0;
  const int row = lstSchedule->currentRow();
  // For example row 2 gives k = 3; with no row the first entry is taken.
  const int k = row < 0 ? 1 : row + 1;
  PrevEntry = static_cast<qint16>(k);
  // When there are no entries nothing is shown.
  if (k <= s.ScheduleCount) showRecord(s.ScheduleRecs[k]);
  // Showing the record fired the edit handlers.
  s.ChangesMade = 0;
}

// ---------------------------------------------------------------------------
// Saving

void frmSchedule::rebuildAndShow(int row) {
  // Pick lists first, then the list and its figures, then the saved entry is selected and shown.
  FillPickLists();
  FillScheduleList();
  changes() = 0;
  selectEntry(row);
}

void frmSchedule::reportFailure(const QString& text) {
  platform::beep();
  platform::message(text, kErrorTitle, platform::Icon::Critical);
}

void frmSchedule::Command1_Click() {
  shell::SharedState& s = shell::shared();
  shell::closeGameFilter();
  // Stays false on every early return, so saveShown's callers see those returns as failed saves.
  lastSaveOk_ = false;
  // A new entry cannot be stored without a date.
  if (txtdate->text().isEmpty()) {
    platform::beep();
    platform::message(kNeedDate, shell::kSaveTitle, platform::Icon::Information);
    return;
  }
  // AddScheduleEntry fills the new record through storeControls.
  const SaveResult r = AddScheduleEntry(s, [this](ScheduleRecord& rec) { storeControls(rec); });
  if (r.noIdLeft) {
    platform::beep();
    platform::message(QStringLiteral("No more games or practices can be added to this schedule."), shell::kSaveTitle,
                      platform::Icon::Information);
    // The flag stays set so the entry still counts as unsaved.
    s.ChangesMade = 1;
    return;
  }
  if (!r.ok) {
    reportFailure(saveFailureText(r.failedFile, closing_));
    s.ChangesMade = 1;
    return;
  }
  lastSaveOk_ = true;
  // Edit mode first, so the entry shown by rebuildAndShow gets Add New shown again.
  enterEditMode();
  rebuildAndShow(r.row);

  // One-shot: set by saveShown for a save the user didn't ask for, and cleared here.
  if (SkipAddPrompt == 1) {
    SkipAddPrompt = 0;
    return;
  }
  if (platform::ask(kAddAnother, platform::Buttons::YesNo, platform::Icon::Question,
                    QStringLiteral("Brellix...Add Another")) == platform::Answer::Yes)
    Cmdadd_Click();
}

void frmSchedule::Command7_Click() {
  shell::SharedState& s = shell::shared();
  shell::closeGameFilter();
  ccancel->setEnabled(true);
  // The entry is chosen by EntryToSave from the preset SaveEntry, the current row and the count;
  // the preset counts for this save only.
  SaveEntry = static_cast<qint16>(
      EntryToSave(SaveEntrySet == 1, SaveEntry, lstSchedule->currentRow(), s.ScheduleCount));
  SaveEntrySet = 0;
  const SaveResult r = UpdateScheduleEntry(s, SaveEntry, [this](ScheduleRecord& rec) { storeControls(rec); });
  lastSaveOk_ = r.ok;
  if (!r.ok) {
    // A failure without a file name gives no message but still leaves the entry marked unsaved.
    if (!r.failedFile.isEmpty()) reportFailure(saveFailureText(r.failedFile, closing_));
    s.ChangesMade = 1;
    return;
  }
  rebuildAndShow(r.row);
}

// Saves the shown entry by whichever mode is active; lastSaveOk_ reports the result.
void frmSchedule::saveShown(bool skipAddPrompt) {
  if (inAddMode()) {
    if (skipAddPrompt) SkipAddPrompt = 1;
    Command1_Click();
  } else {
    // PrevEntry is the 1-based entry on screen; it is handed over as the entry to save and cleared
    // while Command7 runs.
    const qint16 edited = PrevEntry;
    SaveEntry = PrevEntry;
    SaveEntrySet = 1;
    PrevEntry = 0;
    Command7_Click();
    // An entry that could not be stored stays the one being edited: the next
    // save writes it again.
    if (!lastSaveOk_) PrevEntry = edited;
  }
}

// ---------------------------------------------------------------------------
// Deleting

void frmSchedule::Command4_Click() {
  shell::SharedState& s = shell::shared();
  // Nothing to delete without entries.
  if (s.ScheduleCount <= 0) return;
  platform::beep();
  // Cancel is the answer Enter gives: a reflexive Enter deletes no game,
  // statistics or lineup.
  if (platform::ask(kDeleteQuestion, platform::Buttons::OkCancel, platform::Icon::Critical, kDeleteTitle,
                    platform::Answer::Cancel) != platform::Answer::Ok)
    return;
  // No selected row deletes the first entry; records are 1-based, hence row + 1.
  const int row = std::max(lstSchedule->currentRow(), 0);
  const DeleteResult r = DeleteScheduleEntry(s, row + 1);
  if (!r.ok) {
    QString text = QStringLiteral("The game/practice could not be deleted: ") + r.failedFile +
                   QStringLiteral(" could not be written.");
    // The message tells whether the statistics were put back after the failed write.
    text += r.statsRestored ? QStringLiteral(" Nothing was changed.")
                            : QStringLiteral(" stats.dah could not be put back as it was either.");
    reportFailure(text);
    return;
  }

  {
    // Clearing with signals blocked shows nothing while the list is rebuilt.
    const QSignalBlocker block(lstSchedule);
    lstSchedule->clear();
  }
  // Unsaved edits of the deleted entry are dropped without a question.
  s.ChangesMade = 0;
  if (s.ScheduleCount > 0) {
    FillScheduleList();
    selectEntry(0);
  } else {
    clean();
    Cmdadd->hide();
    ccancel->show();
    Command1->show();
    Command7->hide();
    Command7->setEnabled(false);
    lclick->show();
    for (QPushButton* b : {Command4, Command2, cmdprint}) b->setEnabled(false);
    ccancel->setEnabled(false);
    // Empty lists keep their shape: two unshown ends in ScheduleLines and slot 0 in each row list.
    ScheduleLines.assign(2, QString());
    RowTeams.assign(1, QString());
    RowLocations.assign(1, QString());
    RowResults.assign(1, QString());
    Lwin->clear();
    Lloss->clear();
    Ltie->clear();
    lwinper->clear();
  }
  // The deletion stands; only the lineup file remained.
  if (r.lineupLeft)
    reportFailure(QStringLiteral("The game/practice was deleted, but its lineup file could not be removed."));
}

// ---------------------------------------------------------------------------
// Calendar, printing, help

void frmSchedule::Command5_Click() {
  // Command5 and Command2 open the same calendar window and differ only in the ScreenMode they
  // leave in the shared state.
  shell::shared().ScreenMode = 3;
  frmCal::open();
}

void frmSchedule::Command2_Click() {
  shell::shared().ScreenMode = 99;
  frmCal::open();
}

// Setting the date text raises captionChanged, so a picked date counts as an edit.
void frmSchedule::takePickedDate(const QDate& date) {
  lclick->hide();
  txtdate->setText(data::entryDateText(date));
}

void frmSchedule::cmdprint_Click() {
  shell::SharedState& s = shell::shared();
  bool stored = true;
  // Unsaved edits are saved first, so the printout includes them.
  if (s.ChangesMade == 1) {
    saveShown(true);
    stored = lastSaveOk_;
  }
  // An entry that could not be stored stays marked as unsaved.
  s.ChangesMade = stored ? 0 : 1;
  PrintSchedule(*this);
}

// Opens the same help topic Form_Load set as the window's context.
void frmSchedule::Command3_Click() { shell::ShowHelpTopic(kHelpTopic); }

}  // namespace schedule
