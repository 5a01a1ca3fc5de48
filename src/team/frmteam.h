#pragma once
// The Team Manager window: the roster of the open team (at most 25 players,
// each with a stable player id) and the team's administration record.
//
// The window works on the shared tables (PlayerRecs, TeamAdmin, ...) and
// rewrites "teammem.dah", "playercnt.dah" and "admin.dah" from them. Its
// controls are public: the print dialog reads the admin band as shown, the
// calendar writes a picked birth date into Lblbirth and lblage.
#include <QSet>
#include <QWidget>

#include "data/records.h"
#include "platform/fieldbox.h"
#include "platform/fieldmap.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace team {

class frmTeam : public QWidget {
  Q_OBJECT
 public:
  // Loads the window as a maximised child of the main window, or returns the
  // open one unchanged.
  static frmTeam* load();
  ~frmTeam() override;

  // --- the player list ---
  QListWidget* lstTeam = nullptr;
  QLabel* Lplayers = nullptr;
  QLabel* lblStatus = nullptr;

  // --- the player band ---
  QLineEdit* Textnamefirst = nullptr;
  QLineEdit* Textnamelast = nullptr;
  QLineEdit* Textjerseynum = nullptr;
  QLineEdit* Textaddress = nullptr;
  QLineEdit* Textcity = nullptr;
  QLineEdit* Textzip = nullptr;
  QLineEdit* Textphone1 = nullptr;
  platform::CaptionLabel* Lblbirth = nullptr;
  QPushButton* cmdcal = nullptr;
  platform::CaptionLabel* lblage = nullptr;
  QLineEdit* Textconfirst = nullptr;
  QLineEdit* Textaltcon = nullptr;
  QLineEdit* Textphone2 = nullptr;
  QLineEdit* textemail = nullptr;
  QPlainTextEdit* Textplayernotes = nullptr;

  // --- the equipment band (Chglove and Chballs are never visible) ---
  QCheckBox* Chjersey = nullptr;
  QCheckBox* Chpants = nullptr;
  QCheckBox* Chcap = nullptr;
  QCheckBox* Chsocks = nullptr;
  QCheckBox* Chbat = nullptr;
  QCheckBox* Chglove = nullptr;
  QCheckBox* Chballs = nullptr;

  // --- the admin band (Cfloat and Command5 are never visible) ---
  QLineEdit* Textteamname = nullptr;
  QLineEdit* Texthometown = nullptr;
  QLineEdit* Texthomefield = nullptr;
  QLineEdit* Textleague = nullptr;
  QLineEdit* Textheadcoach = nullptr;
  QLineEdit* Textheadphone = nullptr;
  QLineEdit* Textheademail = nullptr;
  QLineEdit* Textass1 = nullptr;
  QLineEdit* Textass1phone = nullptr;
  QLineEdit* Textass1email = nullptr;
  QLineEdit* Textass2 = nullptr;
  QLineEdit* Textass2phone = nullptr;
  QLineEdit* Textass2email = nullptr;
  QLineEdit* Txtinnings = nullptr;
  QCheckBox* Cfloat = nullptr;
  QPushButton* Command5 = nullptr;

  // --- the button row, left to right ---
  QPushButton* Command6 = nullptr;    // Save (the shown player)
  QPushButton* cmdsavenew = nullptr;  // Save (a new player), in Command6's place
  QPushButton* Command1 = nullptr;    // Cancel Add
  QPushButton* Command2 = nullptr;    // Add Player
  QPushButton* Command4 = nullptr;    // Remove Player
  QPushButton* Command8 = nullptr;    // Send email
  QPushButton* Command3 = nullptr;    // Print
  QPushButton* Command7 = nullptr;    // Help

  // Closes the other windows once, 500 ms after the opening.
  QTimer* Timer1 = nullptr;

  // --- commands and events ---
  // Shows the player selected in the list; with unsaved changes it first asks
  // whether to save them into the player shown before.
  void lstTeam_Click();
  // Save: stores the player band into the shown player (or the position the
  // list click preset) and rewrites "teammem.dah".
  void Command6_Click();
  // Save in add mode and with an empty roster: adds the player in the band
  // with a new player id.
  void cmdsavenew_Click();
  void Command1_Click();  // Cancel Add
  void Command2_Click();  // Add Player
  void Command4_Click();  // Remove Player
  void Command3_Click();  // Print
  void Command7_Click();  // Help
  void Command8_Click();  // Send email
  void cmdcal_Click();    // birth date
  // Saves the admin band into TeamAdmin and "admin.dah"; false when the file
  // could not be written (the user has been told).
  bool Command5_Click();
  void Timer1_Timer();
  // The check of the minutes box after every key release.
  void Txtinnings_KeyUp();

  // --- operations the roster commands share ---
  void FillList();
  // Empties the player band's boxes and labels and clears its seven check
  // boxes; `keepCity` leaves Textcity as it is (Add Player offers it).
  void ClearPlayerBand(bool keepCity = false);
  void EnterEmptyRosterState();

  // How ShowAdminRecord sets the minutes box.
  enum class MinutesRule {
    Opening,  // the stored minutes, "45" for a stored 0
    Stored,   // the stored minutes as they are
    Keep,     // the box keeps its text
  };
  // Shows the stored admin record in the admin band and sets TeamName,
  // AdminIndex and AllowFloat from it.
  void ShowAdminRecord(MinutesRule rule);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit frmTeam(QWidget* parent = nullptr);

  void buildControls();
  void declareFields();
  void connectHandlers();
  void Form_Load();
  void markChanged();

  // Not yet available: the dialogs these buttons open land with the printouts,
  // the e-mail dialog and the calendar.
  void showPrintDialog();
  void showEmailDialog();
  void pickBirthDate();

  // Selects a list entry without raising the list's click.
  void setSelection(int row);
  // Puts the highlight back on the current list entry, the player shown.
  void keepShownSelected();
  // Selects a list entry and shows that player.
  void selectEntry(int row);
  void clearList();
  void clearAllBoxes();
  void showPlayer(const data::PlayerRecord& rec);
  void storePlayerBand(data::PlayerRecord& rec) const;
  // List position (from 0) of a roster record: found by its PlayerId, or,
  // where several players share that id, by its whole contents.
  int positionOf(const data::PlayerRecord& rec) const;
  // The Save button of the shown player is the one that saves.
  bool browseSaveActive() const;
  void setNewSaveShown(bool shown);

  // Tells the user that `fileName` could not be written.
  // Tells the coach that `what` could not be saved to the team file
  // `fileName`, with its full path and the system's `reason`.
  void reportSaveError(const QString& what, const QString& fileName, const QString& reason);
  bool writeRoster();

  // The player band and the admin band against their records.
  platform::FieldMap<data::PlayerRecord> playerFields_;
  platform::FieldMap<data::TeamAdminRecord> adminFields_;

  qint16 CurPlayer = 0;
  qint16 PrevPlayer = 0;
  qint16 SavePlayer = 0;
  qint16 SaveIndexSet = 0;
  qint16 NoAddPrompt = 0;

  QSet<int> minutesKeysDown_;  // keys pressed in Txtinnings and not yet released
  bool adminEdited_ = false;  // the admin band differs from what was last shown or stored
  bool lastSaveOk_ = true;  // the last Save or new-player save wrote every file
  bool opening_ = false;
  bool closing_ = false;
};

}  // namespace team
