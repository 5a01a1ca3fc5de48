// The month calendar: months shown, marks, Today, and where a picked day goes
// for each caller; the keyboard's way through it; closing, also while a
// handler waits in a message box, and the way back to the window that opened
// it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "data/datetext.h"
#include "platform/activation.h"
#include "platform/fieldbox.h"
#include "reports/frmfilter.h"
#include "schedule/frmcal.h"
#include "schedule/schedulefixture.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/statsfixture.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"
#include "team/frmteam.h"

using data::ScheduleRecord;
using platform::Answer;
using schedule::frmCal;
using schedule_testing::Entry;
using shell::shared;
using testing_support::ScriptedPrompts;

namespace {

const std::vector<Entry> kSeason = {
    {1, QDate(2026, 12, 5), "Eagles", ScheduleRecord::Practice},
    {2, QDate(2026, 12, 5), "Owls", ScheduleRecord::Game},
    {3, QDate(2026, 12, 12), "Bears", ScheduleRecord::PlayoffGame},
    {4, QDate(2027, 1, 9), "Lynx", ScheduleRecord::Game},
};

}  // namespace

class Calendar : public schedule_testing::ScheduleTest {
 protected:
  // Opens the calendar for `mode` at `start`.
  frmCal* openAt(qint16 mode, const QDate& start) {
    shared().ScreenMode = mode;
    shared().CalendarDate = QDateTime(start, QTime(0, 0));
    cal = frmCal::open();
    return cal;
  }
  // The captions of cells 0..36 as one text, "." for an empty cell.
  QString cells() const {
    QStringList out;
    for (int k = 0; k < schedule::kCells; ++k) out << (cal->cellCaption(k).isEmpty() ? "." : cal->cellCaption(k));
    return out.join(' ');
  }
  void clickDay(int day) {
    const int cell = cal->shownMonth().cellOfDay(day);
    ASSERT_GE(cell, 0);
    QTest::mouseClick(cal->pnlday[cell], Qt::LeftButton);
    settle();
  }
  QPointer<frmCal> cal;
};

TEST_F(Calendar, OpensAtTheCalendarDateWithTheSchedulesMarks) {
  makeTeam(kSeason);
  openAt(3, QDate(2026, 12, 20));
  ASSERT_TRUE(cal);
  EXPECT_EQ(cal->panel3d2->text(), "December 2026");
  EXPECT_EQ(cal->Label1->text(), " S    M    T    W    T    F    S");
  EXPECT_EQ(shared().CalYear, 2026);
  EXPECT_EQ(shared().CalMonth, 12);
  EXPECT_EQ(cal->hscrDate->value(), schedule::MonthIndex(2026, 12));
  EXPECT_TRUE(cal->hscrDate->isEnabled());
  EXPECT_EQ(cal->size(), QSize(144, 177));
  EXPECT_FALSE(cal->cmdprint->isVisibleTo(cal));
  // December 2026 begins on a Tuesday and has 31 days.
  EXPECT_EQ(cal->cellCaption(1), "");
  EXPECT_FALSE(cal->pnlday[1]->isEnabled());
  EXPECT_EQ(cal->cellCaption(2), "1");
  EXPECT_EQ(cal->cellCaption(32), "31");
  EXPECT_FALSE(cal->pnlday[33]->isEnabled());
  // The first entry of a day colours it; entries of other months nothing.
  EXPECT_EQ(cal->cellColour(cal->shownMonth().cellOfDay(5)), schedule::kPracticeColour);
  EXPECT_EQ(cal->cellColour(cal->shownMonth().cellOfDay(12)), schedule::kGameColour);
  EXPECT_EQ(cal->cellColour(cal->shownMonth().cellOfDay(9)), schedule::kPlainColour);
  EXPECT_EQ(cal->pnlday[cal->shownMonth().cellOfDay(12)]->accessibleName(), "December 12, 2026");
}

TEST_F(Calendar, BrowsesRealMonthsFrom1904Past2100) {
  makeTeam({});
  openAt(3, QDate(2026, 1, 1));
  struct Case {
    int year, month;
    const char* caption;
    int first, days;
  } const cases[] = {
      {2024, 2, "February 2024", 4, 29}, {2026, 2, "February 2026", 0, 28}, {2100, 2, "February 2100", 1, 28},
      {2026, 12, "December 2026", 2, 31}, {1904, 1, "January 1904", 5, 31}, {2199, 12, "December 2199", 0, 31},
  };
  for (const Case& c : cases) {
    cal->hscrDate->setValue(schedule::MonthIndex(c.year, c.month));
    EXPECT_EQ(cal->panel3d2->text().toStdString(), c.caption);
    EXPECT_EQ(cal->cellCaption(c.first), "1") << c.caption;
    EXPECT_EQ(cal->cellCaption(c.first + c.days - 1), QString::number(c.days)) << c.caption;
    EXPECT_EQ(cal->cellCaption(c.first + c.days), "") << c.caption;
    if (c.first > 0) EXPECT_EQ(cal->cellCaption(c.first - 1), "") << c.caption;
  }
  // The arrow steps a month, the page a year; the ends hold.
  cal->hscrDate->setValue(schedule::MonthIndex(2026, 12));
  cal->hscrDate->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(cal->panel3d2->text(), "January 2027");
  cal->hscrDate->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(cal->panel3d2->text(), "January 2028");
  cal->hscrDate->setValue(0);
  EXPECT_EQ(cal->panel3d2->text(), "January 1904");
  cal->hscrDate->setValue(cal->hscrDate->maximum());
  cal->hscrDate->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(cal->panel3d2->text(), "December 2199");
}

TEST_F(Calendar, TodayShowsTodaysMonthInLightRed) {
  makeTeam(kSeason);
  openAt(3, QDate(2024, 6, 1));
  cal->showToday(QDate(2026, 12, 12));
  EXPECT_EQ(cal->panel3d2->text(), "December 2026");
  EXPECT_EQ(shared().CalDay, 12);
  EXPECT_EQ(shared().CalYear, 2026);
  EXPECT_EQ(shared().CalMonth, 12);
  // Over the day's schedule mark.
  EXPECT_EQ(cal->cellColour(cal->shownMonth().cellOfDay(12)), schedule::kTodayColour);
  EXPECT_EQ(cal->cellColour(cal->shownMonth().cellOfDay(5)), schedule::kPracticeColour);
  // The real Today shows the real month.
  cal->cmdtoday_Click();
  EXPECT_EQ(cal->panel3d2->text(), QDate::currentDate().toString("MMMM yyyy"));
}

TEST_F(Calendar, EntryDatePickGoesToTheScheduleManager) {
  open(kSeason);
  click(w->Cmdadd);
  click(w->Command5);
  cal = frmCal::instance();
  ASSERT_TRUE(cal);
  EXPECT_EQ(shared().ScreenMode, 3);
  cal->hscrDate->setValue(schedule::MonthIndex(2027, 3));
  clickDay(5);
  EXPECT_FALSE(cal);  // closed by the pick
  EXPECT_EQ(w->txtdate->text(), "Mar. 05, 2027");
  EXPECT_FALSE(w->lclick->isVisibleTo(w));
  EXPECT_EQ(shared().ChangesMade, 1);
  EXPECT_EQ(shared().CalendarDate.date(), QDate(2027, 3, 5));
  // The next opening starts at the picked day.
  click(w->Command5);
  EXPECT_EQ(frmCal::instance()->panel3d2->text(), "March 2027");
}

TEST_F(Calendar, ViewPickSelectsTheEntryOnOrAfterTheDay) {
  open(kSeason);
  struct Case {
    QDate day;
    int row;
  } const cases[] = {
      {QDate(2026, 12, 5), 0},   // the first entry of a day with entries
      {QDate(2026, 12, 6), 2},
      {QDate(2026, 11, 3), 0},   // before the first entry
      {QDate(2027, 1, 20), 3},   // after the last: the last
  };
  for (const Case& c : cases) {
    click(w->Command2);
    cal = frmCal::instance();
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->size(), QSize(144, 207));
    EXPECT_TRUE(cal->cmdprint->isVisibleTo(cal));
    cal->hscrDate->setValue(schedule::MonthIndex(c.day.year(), c.day.month()));
    clickDay(c.day.day());
    EXPECT_FALSE(cal);
    EXPECT_EQ(w->lstSchedule->currentRow(), c.row) << c.day.toString().toStdString();
    EXPECT_EQ(shared().ScreenMode, 12);
  }
  EXPECT_EQ(w->comteam->currentText(), "Lynx");
}

TEST_F(Calendar, ViewPickWithAnEmptyScheduleStaysOpen) {
  makeTeam({});
  openAt(99, QDate(2026, 12, 1));
  clickDay(3);
  EXPECT_TRUE(cal);
  EXPECT_EQ(shared().ScreenMode, 99);
  EXPECT_EQ(shared().CalendarDate.date(), QDate(2026, 12, 3));
}

TEST_F(Calendar, BirthDatePickGoesToTheTeamManager) {
  makeTeam({});
  QPointer<shell::MDIForm1> frame = shell::MDIForm1::create();
  main = frame;
  main->show();
  main->mnuteam_Click();
  auto* team = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
  ASSERT_TRUE(team);
  shared().ChangesMade = 0;
  QTest::mouseClick(team->cmdcal, Qt::LeftButton);
  cal = frmCal::instance();
  ASSERT_TRUE(cal);
  EXPECT_EQ(shared().ScreenMode, 1);
  cal->hscrDate->setValue(schedule::MonthIndex(2012, 3));
  const int cell = cal->shownMonth().cellOfDay(5);
  cal->PickDate(cell, QDate(2026, 3, 4));  // the day before the birthday
  settle();
  EXPECT_FALSE(cal);
  EXPECT_EQ(team->Lblbirth->text(), "March 05, 2012");
  EXPECT_EQ(team->lblage->text(), "13");
  EXPECT_EQ(shared().ChangesMade, 1);
  // Born today: 0.
  shared().ScreenMode = 1;
  cal = frmCal::open();
  cal->hscrDate->setValue(schedule::MonthIndex(2026, 3));
  cal->PickDate(cal->shownMonth().cellOfDay(4), QDate(2026, 3, 4));
  EXPECT_EQ(team->lblage->text(), "0");
  shared().ChangesMade = 0;
}

TEST_F(Calendar, FilterDatePickFillsFromOrTo) {
  makeTeam(kSeason);
  auto* filter = new QWidget;
  shell::registerWindow(filter, "frmFilter");
  auto* from = new QLabel(filter);
  from->setObjectName("pnlfrom");
  auto* to = new platform::CaptionLabel(filter);
  to->setObjectName("pnlto");
  int toChanges = 0;
  QObject::connect(to, &platform::CaptionLabel::captionChanged, [&] { ++toChanges; });

  shared().FilterDatePick = 1;
  openAt(490, QDate(2026, 12, 1));
  clickDay(5);
  EXPECT_EQ(from->text(), "Dec. 05, 2026");
  EXPECT_EQ(shared().FilterDateField, 5);
  EXPECT_EQ(shared().FilterDatePick, 0);
  shared().FilterDatePick = 2;
  openAt(490, QDate(2027, 1, 1));
  clickDay(31);
  EXPECT_EQ(to->text(), "Jan. 31, 2027");
  EXPECT_EQ(toChanges, 1);
  EXPECT_EQ(shared().FilterDateField, 10);
  EXPECT_EQ(shared().FilterDatePick, 0);
  delete filter;
}

TEST_F(Calendar, PrintModeIgnoresDaysAndPutsTheModeBack) {
  makeTeam(kSeason);
  shared().ScreenMode = 3;
  shared().SavedMode = 3;
  openAt(999, QDate(2026, 12, 1));
  EXPECT_TRUE(cal->cmdprint->isVisibleTo(cal));
  const QDateTime before = shared().CalendarDate;
  clickDay(12);
  EXPECT_TRUE(cal);
  EXPECT_EQ(shared().CalendarDate, before);
  ScriptedPrompts prompts;
  prompts.printer(true);
  testing_support::RecordingPrinters printers;
  cal->cmdprint_Click();
  EXPECT_EQ(printers.documents.size(), 1u);
  EXPECT_TRUE(cal);  // stays open after printing
  cal->Command3d1_Click();
  settle();
  EXPECT_FALSE(cal);
  EXPECT_EQ(shared().ScreenMode, 3);
  EXPECT_EQ(shared().SavedMode, 0);
}

TEST_F(Calendar, EmptyCellDoesNothing) {
  makeTeam(kSeason);
  openAt(3, QDate(2026, 12, 1));
  const QDateTime before = shared().CalendarDate;
  cal->PickDate(0);  // December 2026 begins in cell 2
  cal->PickDate(36);
  EXPECT_TRUE(cal);
  EXPECT_EQ(shared().CalendarDate, before);
}

TEST_F(Calendar, ClosesOnDeactivationButNotUnderItsOwnQuestion) {
  open(kSeason);
  typeOpponent("Lynx");  // unsaved: the view pick asks the save question
  click(w->Command2);
  cal = frmCal::instance();
  ASSERT_TRUE(cal);

  // Answers the save question after the calendar lost the activation to it.
  struct DeactivatingPrompts : ScriptedPrompts {
    QPointer<frmCal> calendar;
    bool openDuringQuestion = false;
    Answer ask(const QString& text, platform::Buttons b, platform::Icon i, const QString& t) override {
      if (calendar) calendar->Form_Deactivate();
      openDuringQuestion = !calendar.isNull() && shell::findWindow("frmCal");
      return ScriptedPrompts::ask(text, b, i, t);
    }
  } prompts;
  prompts.calendar = cal;
  prompts.answer(Answer::No, shell::kSaveQuestion);
  clickDay(12);
  EXPECT_TRUE(prompts.openDuringQuestion);
  EXPECT_FALSE(cal);  // closed once the pick was done
  EXPECT_EQ(w->lstSchedule->currentRow(), 2);

  // Deactivated with nothing waiting: it closes.
  click(w->Command2);
  cal = frmCal::instance();
  cal->Form_Deactivate();
  settle();
  EXPECT_FALSE(cal);
}

TEST_F(Calendar, PrintScheduleMenuOpensItWithoutATeam) {
  main = shell::MDIForm1::create();
  main->show();
  shared().ScreenMode = 1;
  main->mnupsche_Click();
  cal = frmCal::instance();
  ASSERT_TRUE(cal);
  EXPECT_EQ(shared().ScreenMode, 999);
  EXPECT_EQ(cal->size(), QSize(144, 207));
  shell::closeWindow(cal);
  EXPECT_EQ(shared().ScreenMode, 1);
}

// The controls Tab visits from the one with the focus on, until it comes back
// to it, by their names.
static QStringList tabCycle() {
  QWidget* first = QApplication::focusWidget();
  QStringList names;
  for (int i = 0; i < 60 && QApplication::focusWidget(); ++i) {
    names << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    if (QApplication::focusWidget() == first) break;
  }
  return names;
}

TEST_F(Calendar, TabReachesTheMonthBarWhoseKeysChangeTheMonth) {
  makeTeam(kSeason);
  for (qint16 mode : {3, 99}) {
    openAt(mode, QDate(2026, 12, 20));
    settle();
    ASSERT_EQ(QApplication::activeWindow(), cal.data());
    // Row by row: the days (December 2026 fills cells 2..32), the month bar
    // right of the last row, the buttons below.
    QStringList expected;
    for (int k = 2; k <= 32; ++k) expected << QStringLiteral("pnlday(%1)").arg(k);
    expected << "hscrDate" << "cmdtoday" << "Command3d1";
    if (mode == 99) expected << "cmdprint";
    EXPECT_EQ(tabCycle(), expected) << mode;

    for (int i = 0; i < 40 && QApplication::focusWidget() != cal->hscrDate; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cal->hscrDate);
    // As on every horizontal scroll bar: the arrows step a month (Right and
    // Down later, Left and Up earlier), the pages a year (Page Down later).
    struct Step {
      Qt::Key key;
      const char* caption;
    } const steps[] = {{Qt::Key_Right, "January 2027"}, {Qt::Key_PageDown, "January 2028"},
                       {Qt::Key_Down, "February 2028"}, {Qt::Key_Up, "January 2028"},
                       {Qt::Key_Left, "December 2027"}, {Qt::Key_PageUp, "December 2026"}};
    for (const Step& step : steps) {
      QTest::keyClick(QApplication::focusWidget(), step.key);
      EXPECT_EQ(cal->panel3d2->text().toStdString(), step.caption) << QKeySequence(step.key).toString().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), cal->hscrDate);
    // The wheel over the bar: turned down (towards the coach) a later month,
    // up an earlier one, one month a notch as a month stepper goes; a
    // touchpad's eighths of a notch add up to one.
    const auto wheel = [this](int notches) {
      const QPointF at = QRectF(cal->hscrDate->rect()).center();
      QWheelEvent e(at, cal->hscrDate->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(cal->hscrDate, &e);
      return cal->panel3d2->text().toStdString();
    };
    const auto wheelBy = [this](int delta) {
      const QPointF at = QRectF(cal->hscrDate->rect()).center();
      QWheelEvent e(at, cal->hscrDate->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
      QApplication::sendEvent(cal->hscrDate, &e);
      return cal->panel3d2->text().toStdString();
    };
    EXPECT_EQ(wheel(-1), "January 2027");
    EXPECT_EQ(wheel(1), "December 2026");
    EXPECT_EQ(wheel(1), "November 2026");
    EXPECT_EQ(wheel(-2), "January 2027");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(wheelBy(-15), "January 2027");
    EXPECT_EQ(wheelBy(-15), "February 2027");
    EXPECT_EQ(wheel(2), "December 2026");
    // The bar shows that it has the focus.
    const QImage focused = cal->hscrDate->grab().toImage();
    QTest::keyClick(cal->hscrDate, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cal->cmdtoday);
    EXPECT_TRUE(cal->hscrDate->grab().toImage() != focused) << "the bar looks the same with the focus and without";
    QTest::mouseClick(cal->Command3d1, Qt::LeftButton);
    settle();
    EXPECT_FALSE(cal);
  }
}

// The calendar opened from each of its callers and closed by a day picked
// with the keys or by Cancel: the caller's window is the active one again,
// with the focus on the control that opened the calendar.
class CalendarOpener : public stats_testing::StatsManagerTest {
 protected:
  void SetUp() override {
    StatsManagerTest::SetUp();
    // Played games far apart: a day of the month the calendar opens at (the
    // current one) makes a range with either end.
    writeTeamFiles({{"Ann", "Lee", "7", 11}, {"Bea", "Moss", "12", 12}, {"Cy", "Nash", "", 13}},
                   {{1, QDate(2020, 3, 7), "Hawks"}, {2, QDate(2040, 1, 14), "Bears"}},
                   {stats_testing::fieldGoalGame(1, 1, 2, 3), stats_testing::fieldGoalGame(2, 1, 2, 3)});
    startProgram();
    ASSERT_TRUE(main);
    QApplication::setActiveWindow(main);
    settle();
  }
  void TearDown() override {
    shared().ChangesMade = 0;  // a picked date is an edit nobody is asked to save here
    StatsManagerTest::TearDown();
  }
  // The Stats Manager's Filter button: the Game Filter, active.
  reports::frmFilter* openFilter() {
    openStats();
    if (!w) return nullptr;
    w->Timer1_Timer();
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    settle();
    return reports::frmFilter::instance();
  }
  // Presses `button` with the mouse as the coach does; the calendar opens.
  frmCal* pressOpener(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
    return frmCal::instance();
  }
  // Tab from the first day to the second, then Space (or `key`) picks it.
  QDate pickSecondDayWithTheKeys(frmCal* cal, Qt::Key key = Qt::Key_Space,
                                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    EXPECT_EQ(QApplication::activeWindow(), cal);
    press(Qt::Key_Tab);
    QDate picked;
    for (int k = 0; k < schedule::kCells; ++k)
      if (cal->pnlday[k] == QApplication::focusWidget()) picked = cal->shownMonth().dateOfCell(k);
    EXPECT_EQ(picked.day(), 2);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    settle();
    return picked;
  }
};

TEST_F(CalendarOpener, AGameFilterDatePickedWithTheKeysGivesTheGameFilterBackItsFocus) {
  QPointer<reports::frmFilter> f = openFilter();
  ASSERT_TRUE(f);
  ASSERT_EQ(QApplication::activeWindow(), f.data());
  frmCal* cal = pressOpener(f->Command3d3);
  ASSERT_TRUE(cal);
  const QDate picked = pickSecondDayWithTheKeys(cal);
  EXPECT_FALSE(frmCal::instance());
  EXPECT_EQ(f->pnlto->text(), data::entryDateText(picked));
  EXPECT_EQ(QApplication::activeWindow(), f.data());
  EXPECT_EQ(QApplication::focusWidget(), f->Command3d3);

  // Space on To opens the calendar again; the coach goes to the main window,
  // which closes it and keeps the activation. (A moment later than the
  // window manager's answers to the calendar's first close, which keep the
  // activation where the program gave it.)
  press(Qt::Key_Space);
  settle();
  ASSERT_TRUE(frmCal::instance());
  platform::endHandOver();
  QApplication::setActiveWindow(main);
  settle();
  EXPECT_FALSE(frmCal::instance());
  EXPECT_EQ(QApplication::activeWindow(), main.data());
  EXPECT_TRUE(f->isVisible());
}

// Return and the keypad's Enter pick a focused day as Space does.
TEST_F(CalendarOpener, ReturnAndEnterPickAFocusedDay) {
  QPointer<reports::frmFilter> f = openFilter();
  ASSERT_TRUE(f);
  for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
    const Qt::Key key = modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_Enter;
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    f->pnlto->clear();
    frmCal* cal = pressOpener(f->Command3d3);
    ASSERT_TRUE(cal);
    const QDate picked = pickSecondDayWithTheKeys(cal, key, modifiers);
    EXPECT_FALSE(frmCal::instance());
    EXPECT_EQ(f->pnlto->text(), data::entryDateText(picked));
    EXPECT_EQ(QApplication::activeWindow(), f.data());
  }
}

TEST_F(CalendarOpener, EveryCallerGetsTheActivationAndTheFocusBack) {
  enum Caller { BirthDate, EntryDate, ScheduleView, FilterFrom, FilterTo, PrintSchedule };
  struct Case {
    Caller caller;
    bool pick;  // else Cancel
    const char* name;
  } const cases[] = {
      {BirthDate, true, "Team Manager ---"},     {BirthDate, false, "Team Manager ---, Cancel"},
      {EntryDate, true, "Schedule Manager :::"}, {ScheduleView, true, "View Calendar"},
      {FilterFrom, true, "Game Filter From"},    {FilterTo, false, "Game Filter To, Cancel"},
      {PrintSchedule, false, "Print Schedule, Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QPointer<QWidget> opener;
    bool focusOnOpener = true;  // else anywhere in the opener's window
    frmCal* cal = nullptr;
    switch (c.caller) {
      case BirthDate: {
        main->mnuteam_Click();
        auto* team = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
        ASSERT_TRUE(team);
        opener = team->cmdcal;
        cal = pressOpener(team->cmdcal);
        break;
      }
      case EntryDate:
      case ScheduleView: {
        main->mnuSchedule_Click();
        schedule::frmSchedule* schedule = schedule::frmSchedule::instance();
        ASSERT_TRUE(schedule);
        if (c.caller == EntryDate) QTest::mouseClick(schedule->Cmdadd, Qt::LeftButton);
        opener = c.caller == EntryDate ? schedule->Command5 : schedule->Command2;
        cal = pressOpener(qobject_cast<QPushButton*>(opener.data()));
        break;
      }
      case FilterFrom:
      case FilterTo: {
        reports::frmFilter* f = openFilter();
        ASSERT_TRUE(f);
        opener = c.caller == FilterFrom ? f->Command3d2 : f->Command3d3;
        cal = pressOpener(qobject_cast<QPushButton*>(opener.data()));
        // Active again after Cancel, the Game Filter recounts, as From and To
        // armed it to, and its count puts the focus where it wants it (a pick
        // has had it count before the calendar closed).
        focusOnOpener = c.pick;
        break;
      }
      case PrintSchedule: {
        main->mnuSchedule_Click();
        schedule::frmSchedule* schedule = schedule::frmSchedule::instance();
        ASSERT_TRUE(schedule);
        schedule->lstSchedule->setFocus();
        settle();
        opener = QApplication::focusWidget();
        ASSERT_EQ(opener.data(), schedule->lstSchedule);
        main->mnupsche->trigger();
        settle();
        cal = frmCal::instance();
        break;
      }
    }
    ASSERT_TRUE(cal);
    ASSERT_TRUE(opener);
    if (c.pick)
      pickSecondDayWithTheKeys(cal);
    else {
      QTest::mouseClick(cal->Command3d1, Qt::LeftButton);
      settle();
    }
    EXPECT_FALSE(frmCal::instance());
    EXPECT_EQ(QApplication::activeWindow(), opener->window());
    if (focusOnOpener)
      EXPECT_EQ(QApplication::focusWidget(), opener.data());
    else
      EXPECT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == opener->window());
    shared().ChangesMade = 0;
    for (QWidget* window : shell::openWindows())
      if (window->objectName() != shell::kMainWindowName) shell::closeWindow(window);
    QApplication::setActiveWindow(main);
    settle();
  }
}
