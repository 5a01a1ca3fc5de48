// The month calendar: months shown, marks, Today, and where a picked day goes
// for each caller; closing, also while a handler waits in a message box.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "platform/fieldbox.h"
#include "schedule/frmcal.h"
#include "schedule/schedulefixture.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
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
