#pragma once
// The Schedule Manager "frmSchedule": the open team's games and practices,
// their results and the season record.
//
// The window keeps no schedule of its own: it edits the shared table
// ScheduleRecs and rewrites "schedule.dah" from it on every save (see
// schedulefiles.h). What other windows use of it:
// - the list texts ScheduleLines, RowTeams, RowLocations, RowResults (counted
//   from 1, rebuilt with the list) and the record labels Lwin, Lloss, Ltie,
//   lwinper with their captions Label3, Label4, Label10, Label13: the schedule
//   printout and the HTML page read these;
// - lstSchedule (its row count), and the trigger labels Label14 (HTML page)
//   and Label12 (HTML page sent by e-mail): the main window;
// - takePickedDate and selectEntry: the calendar.
#include <QString>
#include <QWidget>

#include <vector>

#include "data/records.h"
#include "platform/fieldbox.h"
#include "platform/fieldmap.h"

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace shell {
class LabelTrigger;
}

namespace schedule {

class frmSchedule : public QWidget {
  Q_OBJECT
 public:
  // Loads the window as a maximised child of the main window, or returns the
  // open one unchanged.
  static frmSchedule* load();
  // The open window, or nullptr.
  static frmSchedule* instance();
  ~frmSchedule() override;

  // --- the top band ---
  QLabel* Label5 = nullptr;  // "Schedule for " and the team name
  QLabel* Label3 = nullptr;  // "Wins"
  QLabel* Label4 = nullptr;  // "Losses"
  QLabel* Label10 = nullptr;  // "Ties"
  QLabel* Label13 = nullptr;  // "Points"
  platform::CaptionLabel* Lwin = nullptr;
  platform::CaptionLabel* Lloss = nullptr;
  platform::CaptionLabel* Ltie = nullptr;
  QLabel* lwinper = nullptr;

  // --- the entry controls ---
  QLabel* txtaway = nullptr;      // the own team
  QLineEdit* txtAScore = nullptr;  // the own score
  QComboBox* comteam = nullptr;    // the opponent
  QLineEdit* txtHScore = nullptr;  // the opponent's score
  QCheckBox* homeopt = nullptr;
  QCheckBox* awayopt = nullptr;
  platform::CaptionLabel* txtdate = nullptr;  // "mmm. dd, yyyy"
  QPushButton* Command5 = nullptr;            // ":::" date picker
  QLabel* lclick = nullptr;                   // "   <--- Click button"
  QComboBox* ctim = nullptr;
  QComboBox* fieldname = nullptr;
  std::vector<QRadioButton*> gstate;  // 0 (never shown) .. 4
  QCheckBox* cwin = nullptr;
  QCheckBox* cloose = nullptr;

  // --- the list ---
  QLabel* Label6 = nullptr;  // column heading
  QListWidget* lstSchedule = nullptr;
  // The list texts, element i for entry i (element 0 unused).
  std::vector<QString> ScheduleLines;  // one more element, which stays empty
  std::vector<QString> RowTeams;
  std::vector<QString> RowLocations;
  std::vector<QString> RowResults;

  // --- the buttons ---
  QPushButton* Command1 = nullptr;  // Save, add mode
  QPushButton* Command7 = nullptr;  // Save, edit mode
  QPushButton* Cmdadd = nullptr;    // Add New
  QPushButton* ccancel = nullptr;   // Cancel Add New
  QPushButton* Command4 = nullptr;  // Delete Selection
  QPushButton* Command2 = nullptr;  // View Calendar
  QPushButton* cmdprint = nullptr;  // Print
  QPushButton* Command3 = nullptr;  // Help

  QTimer* Timer1 = nullptr;
  shell::LabelTrigger* Label12 = nullptr;  // HTML page by e-mail
  shell::LabelTrigger* Label14 = nullptr;  // HTML page

  // --- commands and events ---
  // Shows the entry of the selected row; with unsaved changes it first asks
  // whether to save them into the entry shown before.
  void lstSchedule_Click();
  void Command1_Click();  // save in add mode
  void Command7_Click();  // save in edit mode
  void Cmdadd_Click();
  void ccancel_Click();
  void Command4_Click();  // delete the selected entry
  void Command2_Click();  // calendar view
  void Command5_Click();  // date picker
  void cmdprint_Click();
  void Command3_Click();  // help
  void Timer1_Timer();
  void FillScheduleList();
  void FillPickLists();
  void ShowPoints();
  void clean();

  // --- for the calendar ---
  // The date picked for the entry (hides the hint beside ":::").
  void takePickedDate(const QDate& date);
  // Selects row `row` and shows its entry, as a click on it does.
  void selectEntry(int row);

  // True while the window takes a new entry.
  bool inAddMode() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit frmSchedule(QWidget* parent = nullptr);

  void buildControls();
  void buildFieldMap();
  void connectHandlers();
  void Form_Load();

  void enterEditMode();
  void enterEmptyAddMode();
  // Selects a row without raising the list's click.
  void setSelection(int row);
  void keepShownSelected();
  void showRecord(const data::ScheduleRecord& rec);
  void storeControls(data::ScheduleRecord& rec) const;
  // The save that Print, closing and the save question run: the one of the
  // mode the window is in, on behalf of the entry shown.
  void saveShown(bool skipAddPrompt);
  void rebuildAndShow(int row);
  void reportFailure(const QString& text);

  platform::FieldMap<data::ScheduleRecord> fields_;

  qint16 PrevEntry = 0;
  qint16 SaveEntry = 0;
  qint16 SaveEntrySet = 0;
  qint16 SkipAddPrompt = 0;

  bool lastSaveOk_ = true;  // the last save stored the entry
  bool pressOnShownRow_ = false;  // the mouse went down on the row selected
  bool closing_ = false;
};

}  // namespace schedule
