#pragma once
// The e-mail dialog "email": the team's three coaches and its players, each a
// row with a check box, enabled when the person has an e-mail address. Compose
// starts a new mail to the checked people: from the Team Manager (ActiveReport
// 1) through a "mailto:" link, else with the last HTML page (ReportFile)
// attached, through the desktop's mail program (platform/desktop.h), falling
// back to the link and a message that the page must be attached by hand.
//
// The dialog is not modal and closes after Compose or as soon as another
// window of the program becomes active, never while one of its own handlers
// waits in a message.
#include <QString>

#include <vector>

#include "data/recordfile.h"
#include "data/records.h"
#include "shell/transientwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell {

// One row of the dialog: its caption and the address behind it, both without
// surrounding blanks (a field never written reads as empty).
struct EmailRow {
  QString caption;
  QString address;
};

// The rows in order: head coach, first assistant, second assistant, then the
// players 1..playerCount of the roster ("first name  last name").
std::vector<EmailRow> EmailRows(const data::TeamAdminRecord& admin, const data::Table<data::PlayerRecord>& players,
                                int playerCount);

// The window's height in twips for n rows: the design height 2610 up to
// seven rows, (n + 2) x 285 from eight rows on.
int EmailWindowHeightTwips(int n);
// The top of row k (from 1) in twips: -180 + 285 k.
inline int EmailRowTopTwips(int k) { return -180 + 285 * k; }

class email2 : public TransientWindow {
  Q_OBJECT
 public:
  // Builds the dialog afresh from the tables in memory (an open one closes
  // first) and shows it; its mode is ActiveReport.
  static email2* OpenEmailForm();
  // The open dialog, or nullptr.
  static email2* instance();

  // Row k (1..rowCount()) is c1[k] with its address in l1[k]; element 0 of
  // each is the hidden template.
  std::vector<QCheckBox*> c1;
  std::vector<QLabel*> l1;
  QPushButton* Command1 = nullptr;  // Select All
  QPushButton* Command2 = nullptr;  // Deselect all
  QPushButton* cmdPrint = nullptr;  // Compose
  QPushButton* Command3 = nullptr;  // Preview
  qint16 Loading = 0;

  int rowCount() const { return static_cast<int>(c1.size()) - 1; }

  // --- events ---
  void Form_Load();
  void c1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void cmdPrint_Click();

 private:
  explicit email2(QWidget* parent = nullptr);
  void addRow(const EmailRow& row);
  void layoutRows();
};

// Texts of the dialog.
inline const QString kEmailTitle = QStringLiteral("email");
// When no program took the mail.
inline const QString kNoMailProgram = QStringLiteral("No mail program could be started to compose the message.");
inline const QString kComposeTitle = QStringLiteral("Brellix...Compose Email");

}  // namespace shell
