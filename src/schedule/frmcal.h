#pragma once
// The month calendar "frmCal": a date picker for other windows and a month
// view of the schedule.
//
// Hand-over: a caller sets shell::shared().ScreenMode (and, for the Game
// Filter, FilterDatePick) and calls frmCal::open(). A day picked goes, by
// ScreenMode:
//   1    Team Manager birth date: the labels "Lblbirth" ("mmmm dd, yyyy") and
//        "lblage" (age on the day of the pick) of the open window "frmTeam";
//   3    Schedule Manager entry date: frmSchedule::takePickedDate;
//   99   Schedule Manager view: the first entry on or after the day is shown
//        (frmSchedule::selectEntry), ScreenMode becomes 12;
//   490  Game Filter: the label "pnlfrom" (FilterDatePick 1, then
//        FilterDateField 5) or "pnlto" (FilterDatePick 2, FilterDateField 10)
//        of the open window "frmFilter", as "mmm. dd, yyyy";
//   999  Print Schedule (the main menu saved the caller's code in SavedMode):
//        a day click does nothing; "Print Schedule" prints the month shown.
// Every pick also sets CalendarDate, where the next opening starts. Labels
// written in other windows are found by their object names; a
// platform::CaptionLabel reports the change, so the pick counts as an edit.
//
// The window has no title bar and closes when it loses activation to another
// window of the program, but never while one of its own handlers waits in a
// message box or dialog: such a deactivation is looked at again once the
// handler has returned (shell::closeOnDeactivation).
//
// Closed by a pick or by Cancel, it gives the activation back to the window
// that opened it and the focus to the control that had it then (the button
// that opened the calendar), where both are still shown. Closed because the
// coach went to another window, it leaves the activation there.
#include <QAbstractButton>
#include <QColor>
#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "schedule/calendarmonth.h"

class QLabel;
class QPushButton;
class QScrollBar;
class QFrame;

namespace schedule {

// A day cell: a box with a border and the day number centred; a button, so
// it can be reached and picked with the keyboard too.
class DayCell : public QAbstractButton {
 public:
  explicit DayCell(QWidget* parent = nullptr);
  void setColour(const QColor& c);
  QColor colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QColor colour_ = kPlainColour;
};

class frmCal : public QWidget {
  Q_OBJECT
 public:
  // Opens the calendar for the caller code in ScreenMode; an open calendar is
  // loaded again for another caller. Opened again by the caller it is open
  // for (its opener pressed once more), it stays as it is: the month the
  // coach went to and the place it stands.
  static frmCal* open();
  // The open calendar, or nullptr.
  static frmCal* instance();
  ~frmCal() override;

  // --- controls ---
  QFrame* Frame1 = nullptr;
  QLabel* panel3d2 = nullptr;  // "mmmm yyyy"
  QLabel* Label1 = nullptr;    // the day names
  std::vector<DayCell*> pnlday;  // cells 0..36, Sunday first
  QScrollBar* hscrDate = nullptr;  // the month index
  QPushButton* cmdtoday = nullptr;
  QPushButton* Command3d1 = nullptr;  // Cancel
  QPushButton* cmdprint = nullptr;    // Print Schedule

  // --- commands and events ---
  void Form_Load();
  // Shows the month of `index` (see MonthIndex) with the schedule's marks.
  void ShowCalendarMonth(int index);
  void cmdtoday_Click();
  // Today's month with today's cell in the today colour.
  void showToday(const QDate& today);
  // A click on day cell `cell` (0..36); `today` gives the age of a birth date.
  void PickDate(int cell, const QDate& today = QDate::currentDate());
  void Command3d1_Click();
  void cmdprint_Click();
  // The window lost activation to another window of the program: it closes
  // (once its own handler has returned, when one runs).
  void Form_Deactivate();

  // --- what the calendar printout reads ---
  // The month shown and its cells (day numbers, schedule marks).
  const MonthCells& shownMonth() const { return month_; }
  // The colour and caption of cell k as shown.
  QColor cellColour(int k) const;
  QString cellCaption(int k) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  explicit frmCal(QWidget* parent = nullptr);
  void buildControls();
  void connectHandlers();
  void showMonthCells();
  void pickDay(int cell, const QDate& today);
  // Runs a handler with the window kept open while it waits in a prompt, and
  // closes it afterwards when the handler asked for that.
  void runHandler(const std::function<void()>& handler);
  // A pick is done: the window closes once the handler has returned, back to
  // its opener.
  void closeWhenDone() {
    closeAfter_ = true;
    backToOpener_ = true;
  }
  // Remembers the control with the focus and its window as the opener,
  // unless the focus is in the calendar itself.
  void rememberOpener();
  // Once the window is hidden after a pick or Cancel: the opener gets the
  // activation and the focus back.
  void returnToOpener();

  MonthCells month_;
  int busy_ = 0;
  bool closeAfter_ = false;
  bool closed_ = false;
  bool backToOpener_ = false;
  // The caller the calendar was loaded for: ScreenMode and FilterDatePick.
  std::pair<qint16, qint16> loadedFor_{-1, -1};
  QPointer<QWidget> opener_;
  QPointer<QWidget> openerWindow_;
};

}  // namespace schedule
