// The Team Manager's print dialog: opened by Print, its options, the
// printout it makes from the admin band as shown, and when it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"
#include "team/frmprint.h"
#include "team/teamfixture.h"

using platform::Answer;
using team::FrmPrint;
using team_testing::Player;
using testing_support::RecordingPrinters;
using testing_support::ScriptedPrompts;

namespace {

class PrintDialog : public team_testing::TeamManagerTest {
 protected:
  // Opens the team with three players and presses the Team Manager's Print.
  FrmPrint* openDialog() {
    openTeam(QStringLiteral("Lions"), {{"Ann", "Lee", 1, "4"}, {"Bo", "Cruz", 2, "7"}, {"Cy", "Diaz", 3, "9"}}, 3);
    // The Team Manager's closing of the other windows, due 500 ms after it
    // opened, is over before the user reaches Print.
    w->Timer1_Timer();
    w->Textteamname->setText(QStringLiteral("Lions"));
    w->Command5_Click();
    shell::shared().ChangesMade = 0;
    w->Command3->click();
    return dialog();
  }
  static FrmPrint* dialog() { return qobject_cast<FrmPrint*>(shell::findWindow(QStringLiteral("FrmPrint"))); }
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(PrintDialog, PrintButtonOpensTheDialogWithTheContactListChosen) {
  FrmPrint* d = openDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Brellix 2000... Print "));
  ASSERT_EQ(d->Option1.size(), 2u);
  EXPECT_EQ(d->Option1[0]->text(), QStringLiteral("Print Team Contact List Only"));
  EXPECT_EQ(d->Option1[1]->text(), QStringLiteral("Print All Player Information"));
  EXPECT_TRUE(d->Option1[0]->isChecked());
  EXPECT_FALSE(d->Option1[1]->isChecked());
  EXPECT_EQ(d->cmdPrint->text(), QStringLiteral("Print"));
  EXPECT_EQ(d->cmdCancel->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(d->Option1[0]->nextInFocusChain(), d->Option1[1]);
  // Each caption is whole on the dialog.
  for (QRadioButton* o : d->Option1) {
    EXPECT_GE(o->width(), o->sizeHint().width());
    EXPECT_LE(o->geometry().right(), d->width());
  }
  // A second Print raises the same dialog.
  w->Command3->click();
  EXPECT_EQ(dialog(), d);
}

TEST_F(PrintDialog, PrintsTheContactListFromTheBoxesAsShownAndCloses) {
  FrmPrint* d = openDialog();
  ASSERT_NE(d, nullptr);
  // Unsaved edits of the admin band print as they are shown.
  w->Textteamname->setText(QStringLiteral("Lions Varsity"));
  w->Textheadcoach->setText(QStringLiteral("Pat Riley"));
  w->Textheadphone->setText(QStringLiteral("555-0100"));
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  d->cmdPrint->click();
  ASSERT_EQ(printers.documents.size(), 1u);
  const auto& doc = printers.last();
  EXPECT_EQ(doc.texts[4].text, QStringLiteral("Contact List for  Lions Varsity"));
  EXPECT_EQ(doc.texts[4].x, 1100);
  EXPECT_NE(doc.find(QStringLiteral("HEAD COACH:      Pat Riley    555-0100")), nullptr);
  EXPECT_NE(doc.find(QStringLiteral("7  Bo  Cruz")), nullptr);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(dialog(), nullptr);
  settle();
  EXPECT_EQ(dialog(), nullptr);
  // Nothing was saved by printing.
  EXPECT_EQ(storedAdmin().TeamName.text(), QStringLiteral("Lions"));
}

TEST_F(PrintDialog, TheOtherOptionPrintsThePlayerSheets) {
  FrmPrint* d = openDialog();
  ASSERT_NE(d, nullptr);
  d->Option1[1]->click();
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  d->cmdPrint->click();
  const auto& doc = printers.last();
  EXPECT_EQ(doc.texts[4].text, QStringLiteral("Player Information for  Lions"));
  EXPECT_NE(doc.findStarting(QStringLiteral("Ann   Lee -- ")), nullptr);
  EXPECT_NE(doc.find(QStringLiteral("PLAYER NOTES:")), nullptr);
}

TEST_F(PrintDialog, CancelInThePrinterDialogPrintsNothingSaysNothingAndCloses) {
  FrmPrint* d = openDialog();
  ASSERT_NE(d, nullptr);
  ScriptedPrompts prompts;
  prompts.printer(false);
  RecordingPrinters printers;
  d->cmdPrint->click();
  EXPECT_TRUE(printers.documents.empty());
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(dialog(), nullptr);
}

// The printer dialog takes the activation from the print dialog; the print
// dialog stays (its Print is running) until the printout ends.
TEST_F(PrintDialog, DoesNotCloseWhileItsPrintWaitsInThePrinterDialog) {
  QPointer<FrmPrint> d = openDialog();
  ASSERT_TRUE(d);
  d->activateWindow();
  QApplication::setActiveWindow(d);
  ScriptedPrompts prompts;
  prompts.printer(true);
  bool openDuringDialog = false;
  prompts.whileOpen = [&] {
    QApplication::setActiveWindow(main);
    QCoreApplication::processEvents();
    openDuringDialog = d && d->isVisible();
  };
  RecordingPrinters printers;
  d->cmdPrint->click();
  EXPECT_TRUE(openDuringDialog);
  EXPECT_EQ(printers.documents.size(), 1u);
  settle();
  EXPECT_FALSE(d);
}

TEST_F(PrintDialog, ClosesOnCancelAndWhenAnotherWindowBecomesActive) {
  FrmPrint* d = openDialog();
  ASSERT_NE(d, nullptr);
  d->cmdCancel->click();
  EXPECT_EQ(dialog(), nullptr);
  settle();

  w->Command3->click();
  d = dialog();
  ASSERT_NE(d, nullptr);
  QApplication::setActiveWindow(d);
  QApplication::setActiveWindow(main);
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog(), nullptr);
}

}  // namespace
