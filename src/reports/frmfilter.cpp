#include "reports/frmfilter.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "data/datetext.h"
#include "data/textnum.h"
#include "platform/activation.h"
#include "platform/fieldbox.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "reports/gamecount.h"
#include "shell/artwork.h"
#include "shell/graphgames.h"
#include "shell/mdiform1.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"

namespace reports {
namespace {

const QString kWindowName = QStringLiteral("frmFilter");
const QString kFromLater = QStringLiteral("The FROM date cannot be later then the TO date.");
const QString kToEarlier = QStringLiteral("The TO date cannot be earlier then the FROM date.");
const QString kDateChange = QStringLiteral("Date Change");
const QString kNoGames = QStringLiteral(
    "There are NO GAMES for the filter conditions you have specified.\n            You need at least 1 game...");
const QString kFilterParameters = QStringLiteral("Filter Parameters");
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr qint16 kFromPicked = 5;
constexpr qint16 kToPicked = 10;

QRect twips(double x, double y, double w, double h) { return platform::twipsRect(x, y, w, h); }
QFont sansFont(bool bold = false) { return platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

QDate dateOf(const QLabel* label) { return data::parseDateText(label->text()); }

}  // namespace

// ---------------------------------------------------------------------------
// Creation and layout

frmFilter::frmFilter(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  shell::registerWindow(this, kWindowName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Game Filter"));
  buildControls();
  connectHandlers();
  Form_Load();
}

frmFilter::~frmFilter() = default;

frmFilter* frmFilter::instance() { return qobject_cast<frmFilter*>(shell::findWindow(kWindowName)); }

frmFilter* frmFilter::showWindow() {
  frmFilter* w = instance();
  if (w && w->cancelling_) return w;
  if (!w) w = new frmFilter(shell::MDIForm1::instance());
  if (!w->placed_) {
    // Centred over its owner, the main window (or the screen without one).
    w->placed_ = true;
    QRect owner;
    if (QWidget* p = w->parentWidget())
      owner = p->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
      owner = screen->availableGeometry();
    if (owner.isValid()) w->move(owner.center() - w->rect().center());
  }
  platform::present(w);
  w->Form_Activate();
  return w;
}

void frmFilter::buildControls() {
  shell::setSilverBackground(this);
  setFont(sansFont(true));
  setFixedSize(platform::twipsToPixels(4935), platform::twipsToPixels(5205));

  auto button = [](QWidget* parent, const char* name, const QString& caption, const QRect& r) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setFont(sansFont());
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, shell::kSilver);
    b->setPalette(pal);
    return b;
  };
  auto label = [](QWidget* parent, const char* name, const QString& caption, const QRect& r) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(sansFont());
    l->setTextFormat(Qt::PlainText);
    platform::setTextColour(l, Qt::black);
    return l;
  };
  auto dateLabel = [](QWidget* parent, const char* name, const QString& accessible, const QRect& r) {
    auto* l = new platform::CaptionLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(sansFont());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    platform::setTextColour(l, Qt::black);
    platform::nameControl(l, accessible);
    return l;
  };

  Frame1 = new QGroupBox(QStringLiteral("Date Filter"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(twips(60, 390, 4815, 885));
  Command3d2 = button(Frame1, "Command3d2", QStringLiteral("&From"), twips(210, 360, 735, 375));
  pnlfrom = dateLabel(Frame1, "pnlfrom", QStringLiteral("From date"), twips(1200, 450, 1245, 255));
  Command3d3 = button(Frame1, "Command3d3", QStringLiteral("&To"), twips(2610, 360, 735, 375));
  pnlto = dateLabel(Frame1, "pnlto", QStringLiteral("To date"), twips(3480, 450, 1245, 255));

  Frame2 = new QGroupBox(QStringLiteral("Game Filter"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setGeometry(twips(60, 1320, 4815, 885));
  Combo1 = new QComboBox(this);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(twips(210, 1740, 2685, 315));
  Combo1->setFont(sansFont());
  Combo1->setMaxVisibleItems(15);
  platform::setBackgroundColour(Combo1, Qt::white);
  platform::nameControl(Combo1, QStringLiteral("Opponent list"));
  // The coach sees one box: the focus goes to the condition over the list's
  // text, where the opponent is typed, and the list opens from there.
  Combo1->setFocusPolicy(Qt::NoFocus);
  // The condition box lies over the list's own text, leaving its arrow free,
  // as the text field of a combo box does. It is a control of the window
  // beside the list, not inside it: a list that cannot be typed into shows
  // assistive technology only its pop-up, and the box would be lost to it.
  pnlall = new QLineEdit(this);
  pnlall->setObjectName(QStringLiteral("pnlall"));
  pnlall->setFont(sansFont());
  pnlall->setFrame(false);
  // It covers the list's whole text field, as the style lays it out, so that
  // none of the list's own text shows beside it.
  QStyleOptionComboBox field;
  field.initFrom(Combo1);
  field.rect = QRect(QPoint(), Combo1->size());
  field.editable = false;
  pnlall->setGeometry(Combo1->style()
                          ->subControlRect(QStyle::CC_ComboBox, &field, QStyle::SC_ComboBoxEditField, Combo1)
                          .translated(Combo1->pos()));
  platform::nameControl(pnlall, QStringLiteral("Opponent"));
  // The list has the focus while its box has it, so that the focus ring goes
  // round the whole of it, arrow and all (the style draws none round the box
  // itself).
  Combo1->setFocusProxy(pnlall);
  Command3d1 = button(this, "Command3d1", QStringLiteral("All Teams"), twips(3060, 1680, 1725, 405));

  cmdAllrounds = button(this, "cmdAllrounds", QStringLiteral("All Games/Reset"), twips(3030, 2430, 1845, 405));
  Command3 = button(this, "Command3", QStringLiteral("Regular Games"), twips(3030, 2910, 1845, 405));
  cmdtournamen = button(this, "cmdtournamen", QStringLiteral("Tournament Games"), twips(3030, 3390, 1845, 405));
  Command4 = button(this, "Command4", QStringLiteral("Playoff Games"), twips(3030, 3870, 1845, 405));

  pnlyearview = label(this, "pnlyearview", QStringLiteral("Enter the year to view"), twips(60, 2490, 1815, 285));
  txtyear = new QLineEdit(this);
  txtyear->setObjectName(QStringLiteral("txtyear"));
  txtyear->setFont(sansFont());
  txtyear->setGeometry(twips(1920, 2550, 555, 285));
  txtyear->setMaxLength(4);
  pnlyearview->setBuddy(txtyear);
  Pnlenter = label(this, "Pnlenter", QStringLiteral("then hit Enter"), twips(60, 2790, 1455, 255));
  cmdyear = button(this, "cmdyear", QStringLiteral("&Year"), twips(480, 3180, 1695, 405));
  pnlyearview->hide();
  txtyear->hide();
  Pnlenter->hide();

  const int lefts[12] = {60, 525, 1005, 1485, 1980, 2460, 60, 525, 1005, 1485, 1965, 2445};
  Command1.assign(12, nullptr);
  for (int i = 0; i < 12; ++i) {
    // Named by index, as the other control arrays are ("Command1_0" is January).
    const QByteArray name = "Command1_" + QByteArray::number(i);
    QPushButton* b = button(this, name.constData(), QLatin1String(kMonths[i]), twips(lefts[i], i < 6 ? 3915 : 4245, 430, 300));
    if (i == 2) b->setFont(platform::designFont(QStringLiteral("Arial"), 8.25));
    platform::nameControl(b, data::monthName(i + 1));
    b->setEnabled(false);
    Command1[i] = b;
  }

  Label1 = label(this, "Label1", QStringLiteral("# of Games"), twips(180, 4770, 1245, 345));
  pnltotround = new QLineEdit(this);
  pnltotround->setObjectName(QStringLiteral("pnltotround"));
  pnltotround->setFont(sansFont());
  pnltotround->setGeometry(twips(1560, 4710, 1245, 315));
  pnltotround->setAlignment(Qt::AlignCenter);
  pnltotround->setEnabled(false);
  platform::setTextColour(pnltotround, Qt::black);
  Label1->setBuddy(pnltotround);
  cmdApply = button(this, "cmdApply", QStringLiteral("&Apply"), twips(2970, 4620, 915, 495));
  Command2 = button(this, "Command2", QStringLiteral("&Cancel"), twips(3960, 4620, 915, 495));

  // The opponent controls lie on the window, in front of their frame.
  Combo1->raise();
  pnlall->raise();
  Command3d1->raise();

  // Tab, row by row and left to right: From and To; the opponent box (the
  // list under it opens from there) and All Teams; the year box (while it
  // shows) beside All Games/Reset; Regular Games, Year (a little lower) and
  // Tournament Games; January to June beside Playoff Games; July to
  // December; the count, Apply and Cancel.
  std::vector<QWidget*> tabs{Command3d2, Command3d3, pnlall, Command3d1,
                             txtyear, cmdAllrounds, Command3, cmdyear, cmdtournamen};
  tabs.insert(tabs.end(), Command1.begin(), Command1.begin() + 6);  // January to June
  tabs.push_back(Command4);
  tabs.insert(tabs.end(), Command1.begin() + 6, Command1.end());  // July to December
  tabs.insert(tabs.end(), {pnltotround, cmdApply, Command2});
  platform::chainTabs(tabs);
}

void frmFilter::connectHandlers() {
  connect(Command3d2, &QPushButton::clicked, this, &frmFilter::Command3d2_Click);
  connect(Command3d3, &QPushButton::clicked, this, &frmFilter::Command3d3_Click);
  connect(Command3d1, &QPushButton::clicked, this, &frmFilter::Command3d1_Click);
  connect(cmdAllrounds, &QPushButton::clicked, this, &frmFilter::cmdAllrounds_Click);
  connect(Command3, &QPushButton::clicked, this, &frmFilter::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmFilter::Command4_Click);
  connect(cmdtournamen, &QPushButton::clicked, this, &frmFilter::cmdtournamen_Click);
  connect(cmdyear, &QPushButton::clicked, this, &frmFilter::cmdyear_Click);
  connect(cmdApply, &QPushButton::clicked, this, &frmFilter::cmdApply_Click);
  connect(Command2, &QPushButton::clicked, this, &frmFilter::Command2_Click);
  connect(Combo1, &QComboBox::activated, this, &frmFilter::Combo1_Click);
  connect(pnlall, &QLineEdit::textEdited, this, &frmFilter::pnlall_Change);
  connect(txtyear, &QLineEdit::returnPressed, this, &frmFilter::txtyear_Take);
  for (int i = 0; i < 12; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  // Only the calendar writes the dates so that these report it: the window's
  // own writes are silent.
  connect(pnlfrom, &platform::CaptionLabel::captionChanged, this, &frmFilter::calendarPicked);
  connect(pnlto, &platform::CaptionLabel::captionChanged, this, &frmFilter::calendarPicked);
  pnlfrom->installEventFilter(this);
  pnlto->installEventFilter(this);
  pnlall->installEventFilter(this);
  txtyear->installEventFilter(this);
}

bool frmFilter::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

bool frmFilter::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == pnlfrom || watched == pnlto) && e->type() == QEvent::MouseButtonRelease) {
    // A click on a date only makes Apply the next thing to press.
    cmdApply->setFocus(Qt::MouseFocusReason);
    return true;
  }
  if (watched == pnlall && e->type() == QEvent::FocusIn) {
    // Tab selects the whole opponent, so that typing replaces it; the box
    // still shows it from its first letter, not scrolled on to the cursor
    // after the blanks that fill a name from the list to its width.
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) &&
        !pnlall->hasSelectedText())
      pnlall->setSelection(pnlall->text().size(), -pnlall->text().size());
  }
  if (watched == pnlall && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
    Combo1->update();  // its ring comes and goes with the box's focus
  if (watched == pnlall && e->type() == QEvent::KeyPress) {
    // The keys that open a combo box's list open the opponent list under
    // the box: F4, Alt+Down, Alt+Up.
    const auto* key = static_cast<QKeyEvent*>(e);
    const bool alt = key->modifiers() & Qt::AltModifier;
    if (key->key() == Qt::Key_F4 || (alt && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up))) {
      Combo1->showPopup();
      return true;
    }
    // The keys that move a combo box's pick, which the box leaves alone,
    // move the list's pick: Up, Down, Page Up, Page Down.
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
        key->key() == Qt::Key_PageDown) {
      QCoreApplication::sendEvent(Combo1, e);
      return true;
    }
  }
  if (watched == pnlall && e->type() == QEvent::Wheel) {
    // So does the wheel turned over the box.
    QCoreApplication::sendEvent(Combo1, e);
    return true;
  }
  if (watched == txtyear && e->type() == QEvent::FocusOut) txtyear_Take();
  return false;
}

// ---------------------------------------------------------------------------
// Opening, activation, closing

void frmFilter::Form_Load() {
  shell::SharedState& s = shell::shared();
  setWindowState(Qt::WindowNoState);
  s.FilterGameCount = 0;
  shell::BuildGraphGames();
  s.FilterGameCount = s.GraphGameCount;
  const QDate today = QDate::currentDate();
  if (s.ScheduleCount >= 1 && s.GraphGameCount >= 1) {
    setDates(data::entryDateText(s.GraphGames[1].GameDate), data::entryDateText(s.GraphGames[s.GraphGameCount].GameDate));
    EnableMonthButtons();
  } else {
    // No played game to show: today, and a count of 0 at the reset below.
    setDates(data::entryDateText(today), data::entryDateText(today));
  }
  pnlall->setText(kAllTeams);
  txtyear->setText(QString::number(today.year()));
  if (s.ScheduleCount >= 1) cmdAllrounds_Click();
}

void frmFilter::Form_Activate() {
  shell::SharedState& s = shell::shared();
  s.KeepTeamList = 1;
  if (s.RecountOnActivate == 1) {
    s.RecountOnActivate = 0;
    recount();
  }
}

void frmFilter::calendarPicked() {
  // The calendar has written a date: the window recounts as when it becomes
  // active again, whether or not the calendar's closing activates it.
  Form_Activate();
}

void frmFilter::closeEvent(QCloseEvent* e) {
  // Closed by the user through the window frame: as Cancel.
  if (e->spontaneous() && !closed_ && !cancelling_) {
    cancelling_ = true;
    if (shell::StatsView* v = shell::statsView()) v->selectGameItem(shell::shared().SavedFilterIndex);
  } else if (!closed_ && !cancelling_ && !applying_) {
    // Closed by a save or by another window, with nothing handed over: the
    // Stats Manager's list no longer shows "Game Filter" over a game.
    if (shell::StatsView* v = shell::statsView()) v->returnFromGameFilter();
  }
  closed_ = true;
  e->accept();
}

// ---------------------------------------------------------------------------
// Counting

void frmFilter::CountGames() { count(0); }
void frmFilter::CountGamesByType(qint16 kind) { count(kind); }

void frmFilter::recount(bool moveFocus) { count(shell::shared().GameTypeFilter, moveFocus); }

void frmFilter::count(qint16 kind, bool moveFocus) {
  shell::SharedState& s = shell::shared();
  for (;;) {
    if (s.KeepTeamList == 0) Combo1->clear();
    const QDate from = dateOf(pnlfrom), to = dateOf(pnlto);
    const shell::FilterConditions conditions{from, to, pnlall->text(), kind};
    const GameCount counted = CountPlayedGames(s.GraphGames, s.GraphGameCount, conditions, kind != 0);
    if (s.KeepTeamList == 0) Combo1->addItems(SortedOpponents(counted.opponents));
    s.KeepTeamList = 0;
    if (moveFocus && isVisible()) cmdApply->setFocus();
    pnltotround->setText(QString::number(counted.count));

    // After a calendar pick the range must not run backwards: the date just
    // picked gives way to the other, and the count starts again.
    if (!from.isValid() || !to.isValid() || !(to < from)) return;
    if (s.FilterDateField == kFromPicked) {
      setDates(pnlto->text(), pnlto->text());
      platform::message(kFromLater, kDateChange, platform::Icon::Exclamation);
    } else if (s.FilterDateField == kToPicked) {
      setDates(pnlfrom->text(), pnlfrom->text());
      platform::message(kToEarlier, kDateChange, platform::Icon::Exclamation);
    } else {
      return;
    }
    s.FilterDateField = 0;
  }
}

void frmFilter::setDates(const QString& from, const QString& to) {
  const QSignalBlocker blockFrom(pnlfrom), blockTo(pnlto);
  pnlfrom->setText(from);
  pnlto->setText(to);
}

// ---------------------------------------------------------------------------
// Kinds and opponents

void frmFilter::HighlightGameType(qint16 kind) {
  const QPushButton* bold = kind == 2 ? Command3 : kind == 3 ? Command4 : kind == 4 ? cmdtournamen : cmdAllrounds;
  for (QPushButton* b : {cmdAllrounds, Command3, Command4, cmdtournamen}) {
    QFont f = b->font();
    f.setBold(b == bold);
    b->setFont(f);
  }
}

bool frmFilter::allKindsHighlighted() const { return cmdAllrounds->font().bold(); }

void frmFilter::cmdAllrounds_Click() {
  shell::SharedState& s = shell::shared();
  pnlall->setText(kAllTeams);
  if (s.GraphGameCount >= 1)
    setDates(data::entryDateText(s.GraphGames[1].GameDate), data::entryDateText(s.GraphGames[s.GraphGameCount].GameDate));
  else
    setDates(data::entryDateText(QDate::currentDate()), data::entryDateText(QDate::currentDate()));
  s.GameTypeFilter = 0;
  s.TypeFilterActive = 0;
  HighlightGameType(0);
  // A reset lists every opponent of the season again.
  s.KeepTeamList = 0;
  CountGames();
}

void frmFilter::chooseKind(qint16 kind) {
  shell::SharedState& s = shell::shared();
  s.GameTypeFilter = kind;
  s.KeepTeamList = 0;
  s.TypeFilterActive = 1;
  HighlightGameType(kind);
  CountGamesByType(kind);
}
void frmFilter::Command3_Click() { chooseKind(2); }
void frmFilter::Command4_Click() { chooseKind(3); }
void frmFilter::cmdtournamen_Click() { chooseKind(4); }

void frmFilter::Command3d1_Click() {
  pnlall->setText(kAllTeams);
  recount();
}

void frmFilter::Combo1_Click(int index) {
  shell::SharedState& s = shell::shared();
  if (index < 0) return;
  HighlightGameType(s.GameTypeFilter);
  const QString picked = Combo1->itemText(index);
  pnlall->setText(data::trimBlanks(picked).isEmpty() ? kAllTeams : picked);
  pnlall->setCursorPosition(0);  // the name from its first character, not its trailing blanks
  cmdApply->setFocus();
  s.KeepTeamList = 1;
  recount();
}

void frmFilter::pnlall_Change() {
  // A typed opponent counts at once, keeping the list to pick from.
  shell::shared().KeepTeamList = 1;
  recount(false);
}

// ---------------------------------------------------------------------------
// Dates: calendar, year, months

void frmFilter::pickDate(qint16 which) {
  shell::SharedState& s = shell::shared();
  s.RecountOnActivate = 1;
  HighlightGameType(s.GameTypeFilter);
  showYearEntry(false);
  s.FilterDatePick = which;
  shell::showCalendar();
}
void frmFilter::Command3d2_Click() { pickDate(1); }
void frmFilter::Command3d3_Click() { pickDate(2); }

void frmFilter::showYearEntry(bool shown) {
  yearShown_ = shown;
  pnlyearview->setVisible(shown);
  Pnlenter->setVisible(shown);
  txtyear->setVisible(shown);
}

void frmFilter::cmdyear_Click() {
  HighlightGameType(shell::shared().GameTypeFilter);
  showYearEntry(true);
  txtyear->setFocus();
}

void frmFilter::txtyear_Take() {
  if (!yearShown_) return;
  shell::SharedState& s = shell::shared();
  const int year = YearOfEntry(txtyear->text());
  txtyear->setText(QString::number(year));
  setDates(RangeDateText(QDate(year, 1, 1)), RangeDateText(QDate(year, 12, 31)));
  showYearEntry(false);
  Combo1->clear();
  for (QPushButton* b : Command1) b->setEnabled(false);
  EnableMonthButtons();
  // The list was emptied: the count fills it for the year.
  s.KeepTeamList = 0;
  recount();
}

void frmFilter::EnableMonthButtons() {
  const shell::SharedState& s = shell::shared();
  const std::array<bool, 12> months = MonthsWithGames(s.GraphGames, s.GraphGameCount, dateOf(pnlfrom), dateOf(pnlto));
  for (int m = 0; m < 12; ++m)
    if (months[m]) Command1[m]->setEnabled(true);
}

void frmFilter::Command1_Click(int index) {
  if (index < 0 || index > 11) return;
  shell::SharedState& s = shell::shared();
  s.KeepTeamList = 1;
  HighlightGameType(s.GameTypeFilter);
  const QDate from = dateOf(pnlfrom);
  const int year = from.isValid() ? from.year() : QDate::currentDate().year();
  SetMonthRange(static_cast<qint16>(index + 1), static_cast<qint16>(QDate(year, index + 1, 1).daysInMonth()));
}

void frmFilter::SetMonthRange(qint16 month, qint16 lastDay) {
  if (month < 1 || month > 12) return;
  shell::SharedState& s = shell::shared();
  const QDate from = dateOf(pnlfrom);
  const int year = from.isValid() ? from.year() : QDate::currentDate().year();
  const QDate first(year, month, 1);
  const int last = std::clamp<int>(lastDay, 1, first.daysInMonth());
  setDates(RangeDateText(first), RangeDateText(QDate(year, month, last)));
  if (!allKindsHighlighted()) s.TypeFilterActive = 1;
  recount();
}

// ---------------------------------------------------------------------------
// Apply and Cancel

void frmFilter::cmdApply_Click() {
  shell::SharedState& s = shell::shared();
  hide();
  // A save of figures typed meanwhile closes this window: Apply says itself
  // what the Stats Manager shows.
  const QScopedValueRollback<bool> applying(applying_, true);
  // Nothing to total: the message, and nothing more. The Stats Manager keeps
  // what it shows, its list the entry of that again; this window stays
  // loaded, hidden, with its conditions until an opener shows it again.
  auto stop = [] {
    if (shell::StatsView* v = shell::statsView()) v->returnFromGameFilter();
  };
  auto noGames = [&stop] {
    platform::message(kNoGames, kFilterParameters, platform::Icon::Information);
    stop();
  };
  if (data::numberOfText(pnltotround->text()) < 1) return noGames();
  s.RecountOnActivate = 1;
  // The texts are taken first: a save of figures typed meanwhile closes this
  // window.
  const QString from = pnlfrom->text(), to = pnlto->text(), opponent = pnlall->text();
  QString countText = pnltotround->text();
  const qint16 kind = s.GameTypeFilter;
  if (shell::StatsView* v = shell::statsView()) {
    // Figures typed into the game shown are offered for saving before the
    // totals replace them. A save that failed stops here: the grid and its
    // labels stay as they were. A save rebuilt the played games, which the
    // count shown did not know yet: the games are counted again.
    switch (v->savePendingFigures()) {
      case shell::StatsView::PendingSave::Failed: return stop();
      case shell::StatsView::PendingSave::Saved: {
        const int counted = CountPlayedGames(s.GraphGames, s.GraphGameCount,
                                             shell::FilterConditionsOf(from, to, opponent, QString::number(kind)),
                                             kind != 0)
                                .count;
        if (counted < 1) return noGames();
        countText = QString::number(counted);
        break;
      }
      case shell::StatsView::PendingSave::None: break;
    }
    v->setFilterFields(from, to, opponent, QString::number(kind));
    v->raiseFilteredTotals();
  }
  const QString description = FilterDescriptionText(countText, kind, opponent, from, to);
  s.FilterDescription = description;
  if (shell::StatsView* v = shell::statsView()) v->showFilterDescription(description);
  // An open team graph takes the new caption and draws the totals.
  shell::handFilterToTeamGraph(description);
}

void frmFilter::Command2_Click() { cancelFilter(); }

void frmFilter::cancelFilter() {
  cancelling_ = true;
  if (shell::StatsView* v = shell::statsView()) v->selectGameItem(shell::shared().SavedFilterIndex);
  shell::closeWindow(this);
}

}  // namespace reports
