#include "schedule/frmcal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include "data/datetext.h"
#include "platform/activation.h"
#include "platform/buttonkeys.h"
#include "platform/deactivation.h"
#include "platform/fieldbox.h"
#include "platform/focusring.h"
#include "platform/tabchain.h"
#include "schedule/frmschedule.h"
#include "schedule/scheduleedit.h"
#include "schedule/scheduleprint.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamopen.h"

namespace schedule {
namespace {

const QString kWindowName = QStringLiteral("frmCal");

// Window geometry in pixels (15 twips each).
constexpr int kWidth = 144;
constexpr int kHeight = 177;      // 2655 twips
constexpr int kTallHeight = 207;  // 3105 twips: "Print Schedule" shows
constexpr int kCellWidth = 19;
constexpr int kCellHeight = 17;
constexpr int kCellLeft = 2;
constexpr int kCellTop = 48;
constexpr int kCellStepX = 20;
constexpr int kCellStepY = 18;

// The caller codes of ScreenMode.
constexpr qint16 kBirthDate = 1;
constexpr qint16 kEntryDate = 3;
constexpr qint16 kScheduleView = 99;
constexpr qint16 kAfterViewPick = 12;
constexpr qint16 kFilterDate = 490;
constexpr qint16 kPrintMode = 999;

QFont windowFont(bool bold) {
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSizeF(8.25);
  f.setBold(bold);
  return f;
}

QColor colourOf(DayMark mark) {
  switch (mark) {
    case DayMark::Practice:
      return kPracticeColour;
    case DayMark::Game:
      return kGameColour;
    case DayMark::None:
      break;
  }
  return kPlainColour;
}

// Sets the caption of the label `name` on the open window `windowName`; a
// caption label reports the change to its window.
void setCaptionOn(const QString& windowName, const char* name, const QString& text) {
  QWidget* window = shell::findWindow(windowName);
  if (!window) return;
  if (auto* caption = window->findChild<platform::CaptionLabel*>(QLatin1String(name)))
    caption->setText(text);
  else if (auto* label = window->findChild<QLabel*>(QLatin1String(name)))
    label->setText(text);
}

// The month scroll bar: reached with Tab (and a click), it takes the keys as
// horizontal scroll bars on the desktop do: Right and Down step a month later,
// Left and Up a month earlier; Page Down goes a year later, Page Up a year
// earlier. Each notch of the wheel, turned down, is a month later, turned up
// a month earlier. The style draws no focus on a scroll bar, so the bar asks
// for the focus frame itself while it has the focus.
class MonthBar : public QScrollBar {
 public:
  explicit MonthBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    // Tab reaches it, and so does a click, for the arrow keys after it.
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // Qt's own scroll bar takes Up, Down, the pages and the wheel as wanted,
  // but with those the right way round it runs Left and Right backwards:
  // the two arrows are taken here.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
      if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        event->accept();
        return;
      }
    }
    QScrollBar::keyPressEvent(event);
  }

  // One notch of the wheel steps one month, as a month stepper does (Qt's
  // scroll bar steps three lines a notch); a touchpad's finer steps add up to
  // notches. Turned down, or to the right, a later month.
  void wheelEvent(QWheelEvent* event) override {
    const QPoint angle = event->angleDelta();
    // As Qt's scroll bar reads it: more than 0 goes back.
    wheelRest_ += qAbs(angle.x()) > qAbs(angle.y()) ? -angle.x() : angle.y();
    for (; wheelRest_ >= QWheelEvent::DefaultDeltasPerStep; wheelRest_ -= QWheelEvent::DefaultDeltasPerStep)
      triggerAction(SliderSingleStepSub);
    for (; wheelRest_ <= -QWheelEvent::DefaultDeltasPerStep; wheelRest_ += QWheelEvent::DefaultDeltasPerStep)
      triggerAction(SliderSingleStepAdd);
    event->accept();
  }

  void paintEvent(QPaintEvent* event) override {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    platform::drawFocusFrame(p, *this, rect().adjusted(1, 1, -1, -1));
  }

 private:
  int wheelRest_ = 0;  // turned and not yet a whole notch
};

}  // namespace

// ---------------------------------------------------------------------------
// Day cells

DayCell::DayCell(QWidget* parent) : QAbstractButton(parent) {
  setFont(windowFont(false));
  setFocusPolicy(Qt::TabFocus);
  // Return and Enter pick a focused day, as Space does.
  platform::pressOnEnterToo(this);
}

void DayCell::setColour(const QColor& c) {
  if (colour_ == c) return;
  colour_ = c;
  update();
}

void DayCell::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), colour_);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  // The style draws the focus over the border, in a colour that stands out
  // from the day's; the day number stays whole over it.
  if (hasFocus()) platform::drawFocusFrame(p, *this, rect(), colour_);
  if (!text().isEmpty()) {
    p.setPen(kDayTextColour);
    p.drawText(rect(), Qt::AlignCenter, text());
  }
}

// ---------------------------------------------------------------------------
// Creation and layout

// A dialog window without a frame, not a tool window: when its own printer
// dialog closes, the window manager gives the activation back to a dialog,
// while it passes a tool window over for the main window.
frmCal::frmCal(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  shell::registerWindow(this, kWindowName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Calendar"));
  buildControls();
  connectHandlers();
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

frmCal::~frmCal() = default;

frmCal* frmCal::instance() { return qobject_cast<frmCal*>(shell::findWindow(kWindowName)); }

frmCal* frmCal::open() {
  const shell::SharedState& s = shell::shared();
  frmCal* cal = instance();
  const bool sameCaller = cal && cal->loadedFor_ == std::pair(s.ScreenMode, s.FilterDatePick);
  if (!cal) cal = new frmCal(shell::findWindow(shell::kMainWindowName));
  cal->rememberOpener();
  if (!sameCaller) {
    cal->Form_Load();
    if (QScreen* screen = QGuiApplication::primaryScreen())
      cal->move(screen->availableGeometry().center() - cal->rect().center());
  }
  platform::present(cal);
  return cal;
}

void frmCal::buildControls() {
  setFont(windowFont(true));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);

  Frame1 = new QFrame(this);
  Frame1->setFrameShape(QFrame::Panel);
  Frame1->setFrameShadow(QFrame::Raised);
  Frame1->setGeometry(2, 2, kWidth - 4, 26);
  panel3d2 = new QLabel(Frame1);
  panel3d2->setObjectName(QStringLiteral("panel3d2"));
  panel3d2->setFrameShape(QFrame::Panel);
  panel3d2->setFrameShadow(QFrame::Sunken);
  panel3d2->setAlignment(Qt::AlignCenter);
  panel3d2->setGeometry(3, 3, kWidth - 10, 20);

  Label1 = new QLabel(QStringLiteral(" S    M    T    W    T    F    S"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont dayNames(QStringLiteral("Arial"));
  dayNames.setPointSizeF(8.25);
  dayNames.setBold(true);
  Label1->setFont(dayNames);
  Label1->setGeometry(kCellLeft, 30, kWidth - 4, 16);

  pnlday.resize(kCells);
  for (int k = 0; k < kCells; ++k) {
    auto* cell = new DayCell(this);
    cell->setObjectName(QStringLiteral("pnlday(%1)").arg(k));
    cell->setGeometry(kCellLeft + kCellStepX * (k % 7), kCellTop + kCellStepY * (k / 7), kCellWidth, kCellHeight);
    pnlday[k] = cell;
  }

  // Right of cells 35 and 36, which begin the sixth row.
  hscrDate = new MonthBar(this);
  hscrDate->setObjectName(QStringLiteral("hscrDate"));
  hscrDate->setRange(0, kLastMonthIndex);
  hscrDate->setSingleStep(1);
  hscrDate->setPageStep(12);
  hscrDate->setValue(kLastMonthIndex);
  hscrDate->setEnabled(false);
  hscrDate->setGeometry(kCellLeft + 2 * kCellStepX, kCellTop + 5 * kCellStepY, kWidth - 4 - 2 * kCellStepX,
                        kCellHeight);
  platform::nameControl(hscrDate, QStringLiteral("Month"));

  cmdtoday = new QPushButton(QStringLiteral("Today"), this);
  cmdtoday->setObjectName(QStringLiteral("cmdtoday"));
  cmdtoday->setGeometry(2, 157, 69, 19);
  Command3d1 = new QPushButton(QStringLiteral("Cancel"), this);
  Command3d1->setObjectName(QStringLiteral("Command3d1"));
  Command3d1->setGeometry(73, 157, 69, 19);
  cmdprint = new QPushButton(QStringLiteral("Print Schedule"), this);
  cmdprint->setObjectName(QStringLiteral("cmdprint"));
  cmdprint->setGeometry(2, 184, kWidth - 4, 20);
  for (QPushButton* b : {cmdtoday, Command3d1, cmdprint}) b->setAutoDefault(false);

  // Row by row: the day cells, the month bar right of cells 35 and 36, then
  // the buttons.
  std::vector<QWidget*> order(pnlday.begin(), pnlday.end());
  order.insert(order.end(), {hscrDate, cmdtoday, Command3d1, cmdprint});
  platform::chainTabs(order);

  setFixedSize(kWidth, kHeight);
}

void frmCal::connectHandlers() {
  connect(hscrDate, &QScrollBar::valueChanged, this, [this](int v) { ShowCalendarMonth(v); });
  for (int k = 0; k < kCells; ++k)
    connect(pnlday[k], &QAbstractButton::clicked, this, [this, k] { runHandler([this, k] { PickDate(k); }); });
  connect(cmdtoday, &QPushButton::clicked, this, [this] { cmdtoday_Click(); });
  connect(Command3d1, &QPushButton::clicked, this, [this] { Command3d1_Click(); });
  connect(cmdprint, &QPushButton::clicked, this, [this] { runHandler([this] { cmdprint_Click(); }); });
}

// ---------------------------------------------------------------------------
// Opening, months and today

void frmCal::Form_Load() {
  shell::SharedState& s = shell::shared();
  closeAfter_ = false;
  loadedFor_ = {s.ScreenMode, s.FilterDatePick};
  setWindowState(Qt::WindowNoState);
  // The view and print modes bring "Print Schedule" into view.
  const bool tall = s.ScreenMode == kScheduleView || s.ScreenMode == kPrintMode;
  setFixedSize(kWidth, tall ? kTallHeight : kHeight);
  cmdprint->setVisible(tall);

  const QDate start = s.CalendarDate.isValid() ? s.CalendarDate.date() : QDate::currentDate();
  const YearMonth ym = BrowsableMonth(start);
  const int index = MonthIndex(ym.year, ym.month);
  hscrDate->setEnabled(true);
  if (hscrDate->value() != index) {
    hscrDate->setValue(index);  // shows the month
  } else {
    ShowCalendarMonth(index);
  }
}

void frmCal::ShowCalendarMonth(int index) {
  shell::SharedState& s = shell::shared();
  const YearMonth ym = MonthOfIndex(index);
  s.CalYear = static_cast<qint16>(ym.year);
  s.CalMonth = static_cast<qint16>(ym.month);
  panel3d2->setText(data::calendarCaption(QDate(ym.year, ym.month, 1)));
  month_ = BuildMonth(ym.year, ym.month, s.ScheduleRecs, s.ScheduleCount);
  showMonthCells();
}

void frmCal::showMonthCells() {
  for (int k = 0; k < kCells; ++k) {
    DayCell* cell = pnlday[k];
    const int day = month_.day[k];
    cell->setText(day > 0 ? QString::number(day) : QString());
    cell->setEnabled(day > 0);
    cell->setColour(colourOf(month_.mark[k]));
    cell->setAccessibleName(day > 0 ? data::birthDateText(month_.dateOfCell(k)) : cell->objectName());
    cell->setAccessibleDescription(month_.mark[k] == DayMark::Practice ? QStringLiteral("Practice")
                                   : month_.mark[k] == DayMark::Game   ? QStringLiteral("Game")
                                                                       : QString());
  }
}

void frmCal::cmdtoday_Click() { showToday(QDate::currentDate()); }

void frmCal::showToday(const QDate& today) {
  shell::SharedState& s = shell::shared();
  const YearMonth ym = BrowsableMonth(today);
  s.CalDay = static_cast<qint16>(today.day());
  hscrDate->setEnabled(true);
  const int index = MonthIndex(ym.year, ym.month);
  if (hscrDate->value() != index) hscrDate->setValue(index);
  s.CalYear = static_cast<qint16>(today.year());
  s.CalMonth = static_cast<qint16>(today.month());
  // Today's cell turns light red, over a schedule mark.
  if (month_.year == today.year() && month_.month == today.month()) {
    const int cell = month_.cellOfDay(today.day());
    if (cell >= 0) pnlday[cell]->setColour(kTodayColour);
  }
}

QColor frmCal::cellColour(int k) const { return k >= 0 && k < kCells ? pnlday[k]->colour() : QColor(); }

QString frmCal::cellCaption(int k) const { return k >= 0 && k < kCells ? pnlday[k]->text() : QString(); }

// ---------------------------------------------------------------------------
// Picking a day

void frmCal::PickDate(int cell, const QDate& today) {
  runHandler([this, cell, today] { pickDay(cell, today); });
}

void frmCal::pickDay(int cell, const QDate& today) {
  shell::SharedState& s = shell::shared();
  if (s.ScreenMode == kPrintMode) return;
  const QDate picked = month_.dateOfCell(cell);
  if (!picked.isValid()) return;  // a cell without a day
  s.CalendarDate = QDateTime(picked, QTime(0, 0));

  if (s.ScreenMode == kScheduleView) {
    if (s.ScheduleCount <= 0) return;  // nothing to show: the calendar stays
    const int entry = FirstEntryOnOrAfter(s.ScheduleRecs, s.ScheduleCount, picked);
    s.ScreenMode = kAfterViewPick;
    if (frmSchedule* schedule = frmSchedule::instance()) schedule->selectEntry(entry - 1);
    closeWhenDone();
    return;
  }
  switch (s.ScreenMode) {
    case kEntryDate:
      if (frmSchedule* schedule = frmSchedule::instance()) schedule->takePickedDate(picked);
      break;
    case kBirthDate:
      setCaptionOn(QStringLiteral("frmTeam"), "Lblbirth", data::birthDateText(picked));
      setCaptionOn(QStringLiteral("frmTeam"), "lblage", QString::number(shell::ComputeAge(picked, today)));
      break;
    case kFilterDate:
      if (s.FilterDatePick == 1) {
        s.FilterDateField = 5;
        s.FilterDatePick = 0;
        setCaptionOn(QStringLiteral("frmFilter"), "pnlfrom", data::entryDateText(picked));
      } else if (s.FilterDatePick == 2) {
        s.FilterDateField = 10;
        s.FilterDatePick = 0;
        setCaptionOn(QStringLiteral("frmFilter"), "pnlto", data::entryDateText(picked));
      }
      break;
    default:
      break;
  }
  closeWhenDone();
}

void frmCal::cmdprint_Click() {
  runHandler([this] { PrintCalendar(*this); });
}

void frmCal::Command3d1_Click() {
  backToOpener_ = true;
  shell::closeWindow(this);
}

// ---------------------------------------------------------------------------
// Closing

void frmCal::runHandler(const std::function<void()>& handler) {
  const QPointer<frmCal> self(this);
  ++busy_;
  handler();
  if (!self) return;
  --busy_;
  if (busy_ == 0 && closeAfter_) {
    closeAfter_ = false;
    shell::closeWindow(this);
  }
}

void frmCal::Form_Deactivate() { shell::closeOnDeactivation(this); }

void frmCal::closeEvent(QCloseEvent* event) {
  // A handler of the calendar is still running: closing now would destroy the
  // window under it. It closes once the handler has returned.
  if (busy_ > 0) {
    closeAfter_ = true;
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    shell::SharedState& s = shell::shared();
    if (s.ScreenMode == kPrintMode) s.ScreenMode = s.SavedMode;
    s.SavedMode = 0;
  }
  event->accept();
}

// ---------------------------------------------------------------------------
// Back to the opener

void frmCal::rememberOpener() {
  QWidget* focus = QApplication::focusWidget();
  QWidget* window = focus ? focus->window() : QApplication::activeWindow();
  if (window == this) return;  // opened again from inside: the opener stays
  backToOpener_ = false;
  opener_ = focus;
  openerWindow_ = window;
}

void frmCal::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (closed_ && backToOpener_) {
    backToOpener_ = false;
    returnToOpener();
  }
}

// Hidden, the calendar leaves the activation to its parent, the main window,
// or to no window at all; the opener may be another window (the Game Filter)
// or another control. Called once the window is hidden; the opener keeps the
// activation while the window manager answers the close.
void frmCal::returnToOpener() {
  if (!openerWindow_ || !openerWindow_->isVisible()) return;
  platform::handOverActivation(openerWindow_);
  if (opener_ && opener_->isVisible() && opener_->window() == openerWindow_) opener_->setFocus(Qt::OtherFocusReason);
}

}  // namespace schedule
