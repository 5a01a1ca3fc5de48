// The Schedule Manager window: opening, showing entries, adding and saving,
// the save question, deleting, printing and closing, and what a failed
// rewrite leaves.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "schedule/frmcal.h"
#include "schedule/schedulefixture.h"
#include "schedule/schedulefonts.h"
#include "schedule/schedulelist.h"
#include "shell/labeltrigger.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"
#include "support/buttoncaptions.h"
#include "support/tabwalk.h"

using data::ScheduleRecord;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using schedule_testing::Entry;
using shell::shared;
using testing_support::readFileBytes;
using testing_support::ScriptedPrompts;
using testing_support::expectPrompt;

namespace {

const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");
const QString kSaveTitle = QStringLiteral("Brellix....Save Warning");
const QString kAddAnother = QStringLiteral("Would you like  to add another game/practice?");
const QString kNeedDate = QStringLiteral("You must select a date before saving.");
const QString kDelete = QStringLiteral("Are you sure you want to Delete this Game/Practice?");

qint16& changes() { return shared().ChangesMade; }

// Three games in December 2026 and a practice in January 2027.
const std::vector<Entry> kSeason = {
    {1, QDate(2026, 12, 5), "Eagles", ScheduleRecord::Game, 1, 54, 48},
    {2, QDate(2026, 12, 12), "Owls", ScheduleRecord::PlayoffGame, 0, 60, 61},
    {3, QDate(2026, 12, 19), "Bears", ScheduleRecord::Game, 1},
    {4, QDate(2027, 1, 9), "", ScheduleRecord::Practice, 1},
};

}  // namespace

class ScheduleManager : public schedule_testing::ScheduleTest {
 protected:
  int checkedKind() const {
    for (int k = 0; k <= 4; ++k)
      if (w->gstate[k]->isChecked()) return k;
    return -1;
  }
};

// ---------------------------------------------------------------------------
// Opening and showing entries

TEST_F(ScheduleManager, OpensOnTheFirstEntryWithTheSeasonRecord) {
  open(kSeason);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Schedule Manager");
  EXPECT_EQ(w->Label5->text(), "Schedule for Hawks");
  EXPECT_EQ(w->txtaway->text(), "Hawks");
  EXPECT_EQ(shared().HelpContextId, 415);
  EXPECT_EQ(shared().ActiveReport, 2);
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(w->lstSchedule->count(), 4);
  EXPECT_EQ(w->lstSchedule->currentRow(), 0);
  EXPECT_EQ(record(), (QStringList{"1", "1", "0", "2"}));
  // Edit mode.
  EXPECT_TRUE(shown(w->Command7));
  EXPECT_FALSE(shown(w->Command1));
  EXPECT_TRUE(shown(w->Cmdadd));
  EXPECT_FALSE(shown(w->ccancel));
  EXPECT_FALSE(shown(w->lclick));
  // The entry shown: own score in txtAScore, the opponent's in txtHScore.
  EXPECT_EQ(w->txtAScore->text(), "54");
  EXPECT_EQ(w->txtHScore->text(), "48");
  EXPECT_EQ(w->comteam->currentText(), "Eagles");
  EXPECT_TRUE(w->homeopt->isChecked());
  EXPECT_FALSE(w->awayopt->isChecked());
  EXPECT_EQ(w->txtdate->text(), "Dec. 05, 2026");
  EXPECT_EQ(w->ctim->currentText(), "7:00 PM");
  EXPECT_EQ(w->fieldname->currentText(), "Central Gym");
  EXPECT_EQ(checkedKind(), 2);
  EXPECT_FALSE(w->gstate[0]->isVisibleTo(w));
  // The list lines and the texts the printout and the HTML page read.
  EXPECT_EQ(w->ScheduleLines.size(), 6u);
  EXPECT_EQ(w->ScheduleLines[1], listLines()[0]);
  EXPECT_TRUE(w->ScheduleLines[5].isEmpty());
  EXPECT_EQ(w->RowTeams[2], "Hawks at Owls");
  EXPECT_EQ(w->RowResults[2], "60-61  LOSS");
  EXPECT_EQ(w->RowTeams[4], "Practice");
  EXPECT_EQ(listLines()[3].left(22), "09-Jan-27   7:00 PM   ");
  EXPECT_EQ(w->lstSchedule->font().family(), QFont(QStringLiteral("Courier New")).family());
}

// The list draws its lines without text shaping (the cost of its painting);
// they look exactly as the same lines shaped in the fixed-pitch font, letters
// that other fonts kern or join (AV, To, fi, ffl) and accents included.
TEST_F(ScheduleManager, ListLinesLookAsTheShapedFixedPitchLines) {
  std::vector<Entry> entries = kSeason;
  entries[0].opponent = QStringLiteral("AVon Toffle Wolves");
  entries[1].opponent = QStringLiteral("Élan Fiffl – “Quo”");
  entries[2].location = QStringLiteral("Saint-Jérôme Gym Æ");
  open(entries);
  ASSERT_EQ(w->lstSchedule->count(), 4);
  QWidget* lines = w->lstSchedule->viewport();
  const QImage unshaped = lines->grab().toImage();
  w->lstSchedule->setFont(schedule::fixedFont());
  EXPECT_EQ(w->lstSchedule->font().styleStrategy() & QFont::PreferNoShaping, 0);
  const QImage shaped = lines->grab().toImage();
  EXPECT_EQ(unshaped, shaped);
  // Both hold the lines: each differs from the empty list's background.
  w->lstSchedule->clear();
  EXPECT_NE(lines->grab().toImage(), shaped);
}

TEST_F(ScheduleManager, OpensEmptyInAddMode) {
  open({});
  EXPECT_TRUE(shown(w->Command1));
  EXPECT_FALSE(w->Command7->isEnabled());
  EXPECT_FALSE(shown(w->Cmdadd));
  EXPECT_TRUE(shown(w->ccancel));
  EXPECT_FALSE(w->ccancel->isEnabled());
  EXPECT_TRUE(shown(w->lclick));
  EXPECT_EQ(w->lclick->text(), "   <--- Click button");
  for (QWidget* c : {static_cast<QWidget*>(w->lstSchedule), static_cast<QWidget*>(w->Command4),
                     static_cast<QWidget*>(w->Command2), static_cast<QWidget*>(w->cmdprint)})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(checkedKind(), 2);
  EXPECT_TRUE(w->homeopt->isChecked());
  EXPECT_FALSE(w->awayopt->isChecked());
  EXPECT_EQ(record(), (QStringList{"", "", "", ""}));
  EXPECT_EQ(changes(), 0);
}

TEST_F(ScheduleManager, ShowingAnEntryClearsWhatItDoesNotHold) {
  std::vector<Entry> season = kSeason;
  season[0].kind = ScheduleRecord::TournamentGame;
  season[1].kind = ScheduleRecord::NoKind;
  makeTeam(season);
  shared().ScheduleRecs[1].DefaultWin = 1;
  openWindow();
  EXPECT_TRUE(w->cwin->isChecked());
  EXPECT_EQ(checkedKind(), 4);
  clickRow(1);
  // Kind 0 checks no visible option; the default boxes follow their fields.
  EXPECT_EQ(checkedKind(), 0);
  EXPECT_FALSE(w->cwin->isChecked());
  EXPECT_FALSE(w->cloose->isChecked());
  EXPECT_TRUE(w->awayopt->isChecked());
  EXPECT_FALSE(w->homeopt->isChecked());
  EXPECT_EQ(changes(), 0);
  // Saved as shown, the entry keeps kind 0 and no result by default.
  typeInto(w->ctim->lineEdit(), "8:15 PM");
  click(w->Command7);
  const ScheduleRecord r = storedEntries()[1];
  EXPECT_EQ(r.GameKind, 0);
  EXPECT_EQ(r.DefaultWin, 0);
  EXPECT_EQ(r.DefaultLoss, 0);
  EXPECT_EQ(r.GameTime.raw(), "8:15 PM   ");
  // Not played: the score boxes are empty.
  clickRow(2);
  EXPECT_TRUE(w->txtAScore->text().isEmpty());
  EXPECT_TRUE(w->txtHScore->text().isEmpty());
}

// ---------------------------------------------------------------------------
// Adding and saving

TEST_F(ScheduleManager, NewUserAddsGamesAndAPracticeWithTheCalendar) {
  open({});
  ScriptedPrompts prompts;
  // A home game won 102 to 100, picked in December 2026.
  typeOpponent("Eagles");
  typeInto(w->txtAScore, "102");
  typeInto(w->txtHScore, "100");
  typeInto(w->ctim->lineEdit(), "7:00 PM");
  typeInto(w->fieldname->lineEdit(), "Central Gym");
  pickDate(QDate(2026, 12, 5));
  EXPECT_EQ(w->txtdate->text(), "Dec. 05, 2026");
  EXPECT_FALSE(shown(w->lclick));
  EXPECT_EQ(changes(), 1);
  EXPECT_FALSE(schedule::frmCal::instance());  // closed by the pick
  prompts.answer(Answer::Yes, kAddAnother);
  click(w->Command1);
  // Yes: add mode again, the controls empty, home and kind kept.
  EXPECT_TRUE(shown(w->Command1));
  EXPECT_TRUE(w->ccancel->isEnabled());
  EXPECT_TRUE(w->txtdate->text().isEmpty());
  EXPECT_TRUE(w->comteam->currentText().isEmpty());
  EXPECT_TRUE(w->homeopt->isChecked());

  // An away game, lost, in January 2027.
  typeOpponent("Owls");
  click(w->awayopt);
  EXPECT_FALSE(w->homeopt->isChecked());
  typeInto(w->txtAScore, "40");
  typeInto(w->txtHScore, "52");
  pickDate(QDate(2027, 1, 9));
  prompts.answer(Answer::Yes, kAddAnother);
  click(w->Command1);

  // A practice between the two.
  click(w->gstate[1]);
  pickDate(QDate(2026, 12, 20));
  prompts.answer(Answer::No, kAddAnother);
  click(w->Command1);
  EXPECT_TRUE(shown(w->Command7));
  EXPECT_EQ(w->lstSchedule->currentRow(), 1);  // the practice, sorted by date
  EXPECT_EQ(w->txtdate->text(), "Dec. 20, 2026");

  ASSERT_EQ(prompts.shown.size(), 3u);
  expectPrompt(prompts.shown[0], kAddAnother, Buttons::YesNo, Icon::Question, "Brellix...Add Another");
  EXPECT_EQ(storedIds(), (std::vector<qint16>{1, 3, 2}));
  EXPECT_EQ(QFileInfo(file("schedule.dah")).size(), 3 * 393 - 6);
  const auto stored = storedEntries();
  EXPECT_EQ(stored[0].OwnScore, 102);
  EXPECT_EQ(stored[0].OpponentScore, 100);
  EXPECT_EQ(stored[0].HomeGame, 1);
  EXPECT_EQ(stored[0].OwnTeam.raw(), QStringLiteral("Hawks").leftJustified(40));
  EXPECT_EQ(stored[1].GameKind, ScheduleRecord::Practice);
  EXPECT_EQ(stored[1].OwnScore, 1000);
  EXPECT_EQ(stored[1].OpponentScore, 1000);
  EXPECT_EQ(stored[2].HomeGame, 0);
  EXPECT_EQ(stored[2].GameDate.date(), QDate(2027, 1, 9));
  EXPECT_EQ(listLines()[0].mid(81).toStdString(), " 100-102 WIN       ");
  EXPECT_EQ(listLines()[1].mid(22, 40).trimmed(), "Practice");
  EXPECT_EQ(record(), (QStringList{"1", "1", "0", "2"}));

  // Open the team again: the schedule is as left.
  const QStringList lines = listLines();
  closeWindow();
  shell::resetShared();
  reopenTeam();
  openWindow();
  EXPECT_EQ(listLines(), lines);
  EXPECT_EQ(shared().LastGameId, 3);
}

TEST_F(ScheduleManager, AddModeSaveNeedsADate) {
  open(kSeason);
  click(w->Cmdadd);
  EXPECT_TRUE(shown(w->lclick));
  EXPECT_FALSE(w->lstSchedule->isEnabled());
  typeOpponent("Wolves");
  const QByteArray before = readFileBytes(file("schedule.dah"));
  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok, kNeedDate);
  click(w->Command1);
  ASSERT_EQ(prompts.shown.size(), 1u);
  expectPrompt(prompts.shown[0], kNeedDate, Buttons::Ok, Icon::Information, kSaveTitle);
  EXPECT_EQ(prompts.beeps, 1);
  EXPECT_TRUE(shown(w->Command1));  // still adding
  EXPECT_EQ(w->comteam->currentText(), "Wolves");
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  EXPECT_EQ(shared().ScheduleCount, 4);
}

TEST_F(ScheduleManager, ScoreBoxesStoreNotPlayedOrTheirNumbers) {
  struct Case {
    const char* own;
    const char* opp;
    qint16 ownScore, oppScore;
    const char* shownOwn;
    const char* shownOpp;
  } const cases[] = {
      {"", "", 1000, 1000, "", ""},
      {"7", "", 7, 0, "7", "0"},
      {"1000", "1000", 1000, 1000, "", ""},
      {"6.5", "7.5", 6, 8, "6", "8"},
  };
  open(kSeason);
  ScriptedPrompts prompts;
  for (const Case& c : cases) {
    clickRow(0);
    w->txtAScore->setText(c.own);
    w->txtHScore->setText(c.opp);
    click(w->Command7);
    EXPECT_EQ(storedEntries()[0].OwnScore, c.ownScore) << c.own << "/" << c.opp;
    EXPECT_EQ(storedEntries()[0].OpponentScore, c.oppScore) << c.own << "/" << c.opp;
    EXPECT_EQ(w->txtAScore->text(), c.shownOwn);
    EXPECT_EQ(w->txtHScore->text(), c.shownOpp);
  }
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ScheduleManager, BoxesTakeWhatTheirFieldsHold) {
  open(kSeason);
  typeOpponent(QString(45, QLatin1Char('O')));
  EXPECT_EQ(w->comteam->currentText(), QString(40, QLatin1Char('O')));
  typeInto(w->ctim->lineEdit(), "12345678901");
  EXPECT_EQ(w->ctim->currentText(), "1234567890");
  typeInto(w->txtAScore, "12345");
  EXPECT_EQ(w->txtAScore->text(), "1234");
  // A team name longer than the entry's own-team field is stored cut.
  changes() = 0;
  closeWindow();
  makeTeam(kSeason, {}, {}, QString(50, QLatin1Char('T')));
  openWindow();
  EXPECT_EQ(w->txtaway->text(), QString(50, QLatin1Char('T')));
  typeInto(w->ctim->lineEdit(), "6 PM");
  // Neither Home nor Away checked: stored as away.
  w->homeopt->setChecked(false);
  w->awayopt->setChecked(false);
  click(w->Command7);
  EXPECT_EQ(storedEntries()[0].OwnTeam.raw(), QString(40, QLatin1Char('T')));
  EXPECT_EQ(storedEntries()[0].HomeGame, 0);
}

TEST_F(ScheduleManager, ChangingTheDateMovesTheEntryAndKeepsItSelected) {
  open(kSeason);
  clickRow(0);
  pickDate(QDate(2026, 12, 25));
  click(w->Command7);
  EXPECT_EQ(tableIds(), (std::vector<qint16>{2, 3, 1, 4}));
  EXPECT_EQ(storedIds(), tableIds());
  EXPECT_EQ(w->lstSchedule->currentRow(), 2);
  EXPECT_EQ(w->comteam->currentText(), "Eagles");
  EXPECT_EQ(changes(), 0);
}

TEST_F(ScheduleManager, ClickingAnotherRowAsksAndShowsTheRowClicked) {
  open(kSeason);
  // Move the first game after the second one, then click the third: the save
  // re-sorts the list, and the entry clicked is shown, not the one now at its
  // place.
  pickDate(QDate(2026, 12, 15));
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, kSaveQuestion);
    clickRow(2);  // Bears, 19 Dec
    ASSERT_EQ(prompts.shown.size(), 1u);
    expectPrompt(prompts.shown[0], kSaveQuestion, Buttons::YesNo, Icon::Question, kSaveTitle);
    EXPECT_EQ(prompts.beeps, 0);
  }
  EXPECT_EQ(tableIds(), (std::vector<qint16>{2, 1, 3, 4}));
  EXPECT_EQ(storedIds(), tableIds());
  EXPECT_EQ(w->comteam->currentText(), "Bears");
  EXPECT_EQ(w->lstSchedule->currentRow(), 2);
  EXPECT_EQ(changes(), 0);

  // No: the edits are dropped.
  typeOpponent("Lynx");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::No, kSaveQuestion);
    clickRow(0);
  }
  EXPECT_EQ(w->comteam->currentText(), "Owls");
  EXPECT_EQ(storedEntries()[2].Opponent.text(), "Bears");
  EXPECT_EQ(changes(), 0);
}

// A click on the row already selected shows its entry again: with edits it
// asks first; No throws the edits away, Yes saves them.
TEST_F(ScheduleManager, ClickingTheSelectedRowShowsItsEntryAgain) {
  open(kSeason);
  clickRow(1);  // Owls, 60 to 61
  typeOpponent("Lynx");
  typeInto(w->txtAScore, "9");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::No, kSaveQuestion);
    clickRow(1);
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  EXPECT_EQ(w->comteam->currentText(), "Owls");
  EXPECT_EQ(w->txtAScore->text(), "60");
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(storedEntries()[1].Opponent.text(), "Owls");

  typeInto(w->txtHScore, "58");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, kSaveQuestion);
    clickRow(1);
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  EXPECT_EQ(storedEntries()[1].OpponentScore, 58);
  EXPECT_EQ(w->txtHScore->text(), "58");
  EXPECT_EQ(w->lstSchedule->currentRow(), 1);
  EXPECT_EQ(changes(), 0);

  // Without edits it asks nothing and shows the entry as stored.
  ScriptedPrompts prompts;
  clickRow(1);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(w->comteam->currentText(), "Owls");
}

// Focus passing through the boxes changes nothing: an editable box that loses
// the focus (also when the window is shown maximized) is no edit, and the next
// row click asks no question.
TEST_F(ScheduleManager, FocusLeavingABoxIsNoChange) {
  open(kSeason);
  EXPECT_EQ(changes(), 0);
  QApplication::setActiveWindow(main);
  for (QComboBox* box : {w->comteam, w->ctim, w->fieldname}) {
    box->setFocus();
    w->txtAScore->setFocus();
    settle();
    EXPECT_EQ(changes(), 0) << box->objectName().toStdString();
  }
  ScriptedPrompts prompts;
  clickRow(2);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(w->comteam->currentText(), "Bears");
}

TEST_F(ScheduleManager, CancelAddNewDropsTheTypedEntry) {
  open(kSeason);
  clickRow(1);
  click(w->Cmdadd);
  typeOpponent("Lynx");
  typeInto(w->txtAScore, "9");
  ScriptedPrompts prompts;
  click(w->ccancel);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(w->comteam->currentText(), "Owls");
  EXPECT_EQ(w->txtAScore->text(), "60");
  EXPECT_TRUE(shown(w->Command7));
  EXPECT_TRUE(w->lstSchedule->isEnabled());
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(shared().ScheduleCount, 4);
}

TEST_F(ScheduleManager, PickListsHoldEachValueOnce) {
  std::vector<Entry> season = kSeason;
  season[2].opponent = "eagles";
  open(season);
  QStringList opponents;
  for (int i = 0; i < w->comteam->count(); ++i) opponents << w->comteam->itemText(i);
  EXPECT_EQ(opponents, (QStringList{"Eagles", "eagles", "Owls"}));
  EXPECT_EQ(w->ctim->count(), 1);
  EXPECT_EQ(w->fieldname->count(), 1);
}

TEST_F(ScheduleManager, NewEntryBeforeAllOthersTakesTheNextId) {
  open(kSeason);
  shared().LastGameId = 9;  // ids of deleted games are never given again
  click(w->Cmdadd);
  typeOpponent("Lynx");
  pickDate(QDate(2026, 11, 1));
  ScriptedPrompts prompts;
  prompts.answer(Answer::No, kAddAnother);
  click(w->Command1);
  EXPECT_EQ(w->lstSchedule->currentRow(), 0);
  EXPECT_EQ(storedIds(), (std::vector<qint16>{10, 1, 2, 3, 4}));
  EXPECT_EQ(shared().LastGameId, 10);
}

TEST_F(ScheduleManager, EverySaveClosesTheGameFilter) {
  open(kSeason);
  auto* filter = new QWidget;
  shell::registerWindow(filter, "frmFilter");
  filter->show();
  typeInto(w->ctim->lineEdit(), "6 PM");
  click(w->Command7);
  EXPECT_EQ(shell::findWindow("frmFilter"), nullptr);
  delete filter;
}

// ---------------------------------------------------------------------------
// Failed rewrites

TEST_F(ScheduleManager, FailedSaveLeavesFileListAndEntryAsTheyWere) {
  open(kSeason);
  ASSERT_TRUE(QDir(teamPath).mkdir("schedule.dap"));  // the rewrite cannot write its temporary file
  const QByteArray before = readFileBytes(file("schedule.dah"));
  const QStringList lines = listLines();
  pickDate(QDate(2027, 2, 1));
  typeOpponent("Lynx");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    click(w->Command7);
    ASSERT_EQ(prompts.shown.size(), 1u);
    expectPrompt(prompts.shown[0],
                 "The game/practice could not be saved: schedule.dah could not be written. Your entry is still on "
                 "screen.",
                 Buttons::Ok, Icon::Critical, "Brellix...Save Error");
    EXPECT_EQ(prompts.beeps, 1);
  }
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  EXPECT_EQ(listLines(), lines);
  EXPECT_EQ(tableIds(), (std::vector<qint16>{1, 2, 3, 4}));
  EXPECT_EQ(w->comteam->currentText(), "Lynx");
  EXPECT_EQ(w->txtdate->text(), "Feb. 01, 2027");
  EXPECT_EQ(changes(), 1);

  // An added entry fails the same way and stays in the controls.
  click(w->Cmdadd);
  typeOpponent("Wolves");
  pickDate(QDate(2027, 2, 2));
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok);
    click(w->Command1);
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  EXPECT_EQ(shared().ScheduleCount, 4);
  EXPECT_EQ(shared().LastGameId, 4);
  EXPECT_TRUE(shown(w->Command1));
  EXPECT_EQ(w->comteam->currentText(), "Wolves");
  EXPECT_EQ(changes(), 1);
}

// Print saves the edited entry first; when that save fails, the entry stays
// the one being edited, and the next save (a row click answered Yes) writes
// it, not the first game, and leaves every other record as it was.
TEST_F(ScheduleManager, AFailedSaveFromPrintKeepsTheEditedEntryForTheNextSave) {
  open(kSeason);
  clickRow(2);  // Bears
  typeInto(w->txtAScore, "70");
  typeInto(w->txtHScore, "65");
  const QByteArray before = readFileBytes(file("schedule.dah"));
  ASSERT_TRUE(QDir(teamPath).mkdir("schedule.dap"));  // the schedule cannot be replaced
  {
    ScriptedPrompts prompts;
    testing_support::RecordingPrinters printers;
    prompts.answer(Answer::Ok).printer(true);
    click(w->cmdprint);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Brellix...Save Error");
    EXPECT_EQ(printers.documents.size(), 1u);
  }
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(w->comteam->currentText(), "Bears");
  EXPECT_EQ(w->txtAScore->text(), "70");
  EXPECT_EQ(w->lstSchedule->currentRow(), 2);

  // The replacement works again; the coach clicks the first game and saves.
  ASSERT_TRUE(QDir(teamPath).rmdir("schedule.dap"));
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, kSaveQuestion);
    clickRow(0);
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  const QByteArray after = readFileBytes(file("schedule.dah"));
  ASSERT_EQ(after.size(), before.size());
  const int len = data::ScheduleRecord::RecordLength;
  for (int k : {0, 1, 3}) EXPECT_EQ(after.mid(k * len, len), before.mid(k * len, len)) << "record " << k + 1;
  const ScheduleRecord bears = storedEntries()[2];
  EXPECT_EQ(bears.GameId, 3);
  EXPECT_EQ(bears.Opponent.text(), "Bears");
  EXPECT_EQ(bears.OwnScore, 70);
  EXPECT_EQ(bears.OpponentScore, 65);
  EXPECT_EQ(w->comteam->currentText(), "Eagles");
  EXPECT_EQ(w->lstSchedule->currentRow(), 0);
  EXPECT_EQ(changes(), 0);
}

// A failed save from the row question keeps the edited entry shown, however
// often it is tried; once the file can be replaced, that entry is saved.
TEST_F(ScheduleManager, AFailedSaveFromTheQuestionKeepsTheEditedEntry) {
  open(kSeason);
  clickRow(1);  // Owls
  typeOpponent("Lynx");
  ASSERT_TRUE(QDir(teamPath).mkdir("schedule.dap"));
  const QByteArray before = readFileBytes(file("schedule.dah"));
  for (int attempt = 0; attempt < 2; ++attempt) {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok);
    clickRow(3);
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(w->lstSchedule->currentRow(), 1);
    EXPECT_EQ(w->comteam->currentText(), "Lynx");
  }
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  ASSERT_TRUE(QDir(teamPath).rmdir("schedule.dap"));
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, kSaveQuestion);
  clickRow(3);
  EXPECT_EQ(tableIds(), (std::vector<qint16>{1, 2, 3, 4}));
  EXPECT_EQ(storedEntries()[0].Opponent.text(), "Eagles");
  EXPECT_EQ(storedEntries()[1].Opponent.text(), "Lynx");
  EXPECT_EQ(w->lstSchedule->currentRow(), 3);
}

// ---------------------------------------------------------------------------
// Deleting

TEST_F(ScheduleManager, DeleteRemovesTheGameWithItsStatisticsAndLineup) {
  open(kSeason, {1, 2, 3}, {2, 3});
  shared().LineupGame = 2;
  clickRow(1);
  typeOpponent("edited, dropped");
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Ok, kDelete);
    click(w->Command4);
    ASSERT_EQ(prompts.shown.size(), 1u);
    expectPrompt(prompts.shown[0], kDelete, Buttons::OkCancel, Icon::Critical, "Brellix...Delete a Game/Practice");
    EXPECT_EQ(prompts.beeps, 1);
  }
  EXPECT_EQ(storedIds(), (std::vector<qint16>{1, 3, 4}));
  EXPECT_EQ(storedStatsIds(), (std::vector<qint16>{1, 3}));
  EXPECT_FALSE(QFile::exists(lineupFile(2)));
  EXPECT_TRUE(QFile::exists(lineupFile(3)));
  EXPECT_EQ(shared().LineupGame, 0);
  EXPECT_EQ(shared().StatsCount, 2);
  EXPECT_EQ(w->lstSchedule->count(), 3);
  EXPECT_EQ(w->lstSchedule->currentRow(), 0);  // the first entry, not a neighbour
  EXPECT_EQ(w->comteam->currentText(), "Eagles");
  EXPECT_EQ(record(), (QStringList{"1", "0", "0", "2"}));
  EXPECT_EQ(changes(), 0);
  // The deleted game's opponent stays in the pick list until the next save.
  EXPECT_GE(w->comteam->findText("Owls"), 0);
}

TEST_F(ScheduleManager, CancelledDeleteChangesNothing) {
  open(kSeason, {2});
  clickRow(1);
  const QByteArray before = readFileBytes(file("schedule.dah"));
  ScriptedPrompts prompts;
  prompts.answer(Answer::Cancel, kDelete);
  click(w->Command4);
  EXPECT_EQ(readFileBytes(file("schedule.dah")), before);
  EXPECT_EQ(w->lstSchedule->currentRow(), 1);
  EXPECT_EQ(shared().ScheduleCount, 4);
}

// Return on the focused Delete Selection, then Return at its question: the
// question's default is Cancel, so the game, its statistics and its lineup stay.
TEST_F(ScheduleManager, ReturnReturnOnDeleteSelectionKeepsTheGame) {
  open(kSeason, {1, 2, 3}, {2, 3});
  clickRow(1);
  const QByteArray schedule = readFileBytes(file("schedule.dah"));
  const QByteArray stats = readFileBytes(file("stats.dah"));
  const QByteArray lineup = readFileBytes(lineupFile(2));
  ASSERT_FALSE(lineup.isEmpty());
  QApplication::setActiveWindow(w->window());
  w->Command4->setFocus();
  ASSERT_TRUE(w->Command4->hasFocus());
  ScriptedPrompts prompts;
  prompts.enter(kDelete);
  QTest::keyClick(w->Command4, Qt::Key_Return);
  ASSERT_EQ(prompts.shown.size(), 1u);
  expectPrompt(prompts.shown[0], kDelete, Buttons::OkCancel, Icon::Critical, "Brellix...Delete a Game/Practice");
  EXPECT_EQ(prompts.shown[0].defaultButton, Answer::Cancel);
  EXPECT_EQ(readFileBytes(file("schedule.dah")), schedule);
  EXPECT_EQ(readFileBytes(file("stats.dah")), stats);
  EXPECT_EQ(readFileBytes(lineupFile(2)), lineup);
  EXPECT_EQ(shared().ScheduleCount, 4);
}

TEST_F(ScheduleManager, DeletingTheLastEntryEmptiesTheSchedule) {
  open({{1, QDate(2026, 12, 5), "Eagles", ScheduleRecord::Game, 1, 50, 40}}, {1}, {1});
  shared().LineupGame = 1;
  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok, kDelete);
  click(w->Command4);
  EXPECT_FALSE(QFile::exists(file("schedule.dah")));
  EXPECT_FALSE(QFile::exists(file("stats.dah")));
  EXPECT_FALSE(QFile::exists(lineupFile(1)));
  EXPECT_EQ(shared().ScheduleCount, 0);
  EXPECT_EQ(shared().StatsCount, 0);
  EXPECT_EQ(shared().LineupGame, 0);
  EXPECT_EQ(w->lstSchedule->count(), 0);
  EXPECT_EQ(record(), (QStringList{"", "", "", ""}));
  EXPECT_TRUE(shown(w->Command1));
  EXPECT_FALSE(w->ccancel->isEnabled());
  EXPECT_FALSE(w->Command4->isEnabled());
  EXPECT_TRUE(w->comteam->currentText().isEmpty());
  // The next entry writes the schedule again with the next id.
  typeOpponent("Owls");
  pickDate(QDate(2027, 1, 3));
  prompts.answer(Answer::No, kAddAnother);
  click(w->Command1);
  EXPECT_EQ(storedIds(), std::vector<qint16>{2});
  EXPECT_TRUE(w->ccancel->isEnabled());
}

TEST_F(ScheduleManager, FailedDeleteSaysSoAndChangesNothing) {
  open(kSeason, {1, 2, 3}, {2});
  ASSERT_TRUE(QDir(teamPath).mkdir("schedule.dap"));
  const QByteArray schedule = readFileBytes(file("schedule.dah"));
  const QByteArray stats = readFileBytes(file("stats.dah"));
  const QStringList lines = listLines();
  clickRow(1);
  ScriptedPrompts prompts;
  prompts.answer(Answer::Ok, kDelete);
  prompts.answer(Answer::Ok);
  click(w->Command4);
  ASSERT_EQ(prompts.shown.size(), 2u);
  expectPrompt(prompts.shown[1],
               "The game/practice could not be deleted: schedule.dah could not be written. Nothing was changed.",
               Buttons::Ok, Icon::Critical, "Brellix...Save Error");
  EXPECT_EQ(readFileBytes(file("schedule.dah")), schedule);
  EXPECT_EQ(readFileBytes(file("stats.dah")), stats);
  EXPECT_TRUE(QFile::exists(lineupFile(2)));
  EXPECT_EQ(listLines(), lines);
  EXPECT_EQ(w->lstSchedule->currentRow(), 1);
  EXPECT_EQ(shared().StatsCount, 3);
}

// ---------------------------------------------------------------------------
// Print, closing, timer

TEST_F(ScheduleManager, PrintSavesPendingEditsWithoutAQuestion) {
  open(kSeason);
  clickRow(2);
  typeInto(w->txtAScore, "70");
  ScriptedPrompts prompts;
  testing_support::RecordingPrinters printers;
  prompts.printer(true);
  click(w->cmdprint);
  EXPECT_TRUE(prompts.shown.empty());
  ASSERT_EQ(printers.documents.size(), 1u);
  EXPECT_NE(printers.last().find(w->ScheduleLines[3]), nullptr);  // the saved score is printed
  EXPECT_EQ(storedEntries()[2].OwnScore, 70);
  EXPECT_EQ(storedEntries()[2].OpponentScore, 0);
  EXPECT_EQ(changes(), 0);

  // Print is disabled in add mode; run there anyway, without a date, the date
  // message comes and nothing is stored; the typed entry stays marked unsaved.
  click(w->Cmdadd);
  EXPECT_FALSE(w->cmdprint->isEnabled());
  typeOpponent("Lynx");
  prompts.answer(Answer::Ok, kNeedDate).printer(false);
  w->cmdprint_Click();
  EXPECT_EQ(shared().ScheduleCount, 4);
  EXPECT_EQ(changes(), 1);
}

TEST_F(ScheduleManager, ClosingAsksAndSavesTheNewEntryWithoutTheAddQuestion) {
  open(kSeason);
  main->mnuSchedule->setChecked(true);
  click(w->Cmdadd);
  typeOpponent("Lynx");
  pickDate(QDate(2027, 2, 6));
  {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes, kSaveQuestion);
    closeWindow();
    EXPECT_EQ(prompts.beeps, 1);
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  EXPECT_EQ(storedIds(), (std::vector<qint16>{1, 2, 3, 4, 5}));
  EXPECT_FALSE(shell::findWindow("frmSchedule"));
  EXPECT_FALSE(main->mnuSchedule->isChecked());
  EXPECT_EQ(changes(), 0);

  // The next ordinary add-mode save asks again.
  openWindow();
  click(w->Cmdadd);
  typeOpponent("Wolves");
  pickDate(QDate(2027, 2, 7));
  ScriptedPrompts prompts;
  prompts.answer(Answer::No, kAddAnother);
  click(w->Command1);
  EXPECT_EQ(prompts.shown.size(), 1u);
}

TEST_F(ScheduleManager, ClosingWithoutADateStoresNothing) {
  open(kSeason);
  click(w->Cmdadd);
  typeOpponent("Lynx");
  ScriptedPrompts prompts;
  prompts.answer(Answer::Yes, kSaveQuestion);
  prompts.answer(Answer::Ok, kNeedDate);
  closeWindow();
  EXPECT_FALSE(shell::findWindow("frmSchedule"));
  EXPECT_EQ(storedIds(), (std::vector<qint16>{1, 2, 3, 4}));
}

// The sweep closes the windows of the screen before, open when the manager
// opened; one opened from the manager since (the calendar, at once) stays.
TEST_F(ScheduleManager, TimerClosesTheOtherWindows) {
  auto* other = new QWidget;
  shell::registerWindow(other, "frmTeam");
  open(kSeason);
  auto* since = new QWidget;
  shell::registerWindow(since, "frmCal");
  w->Timer1_Timer();
  EXPECT_FALSE(shell::findWindow("frmTeam"));
  EXPECT_TRUE(shell::findWindow("frmSchedule"));
  EXPECT_EQ(shell::findWindow("frmCal"), since);
  EXPECT_FALSE(w->Timer1->isActive());
  delete other;
  delete since;
}

// Tab goes through the entry controls as they stand, row by row and left to
// right, then the list and the buttons. The four kinds are one stop, as a
// group of option buttons is (the arrows move within it).
TEST_F(ScheduleManager, TabFollowsTheEntryControlsRowByRow) {
  open(kSeason);
  const QStringList order{
      "txtAScore", "Command5",                                                  // team, score, date
      "comteam", "txtHScore", "ctim",                                           // versus, score, time
      "homeopt", "awayopt", "fieldname",                                        // home, away, location
      "gstate(1)", "cwin", "cloose",                                            // kind, defaults
      "lstSchedule",
      "Command7", "Cmdadd", "Command4", "Command2", "cmdprint", "Command3",
  };
  EXPECT_EQ(testing_support::tabWalk(w->txtAScore, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(w->Command3, order.size() - 1, true), backwards);

  // Typed: the opponent, Tab, the opponent's score beside it.
  click(w->Cmdadd);
  ASSERT_TRUE(w->comteam->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == w->comteam);
  QTest::keyClicks(QApplication::focusWidget(), "Wolves");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "61");
  EXPECT_EQ(w->comteam->currentText(), "Wolves");
  EXPECT_EQ(w->txtHScore->text(), "61");
  // In add mode its Save and Cancel stand in the places of the others.
  EXPECT_EQ(testing_support::tabWalk(w->cloose, 3), (QStringList{"cloose", "Command1", "ccancel", "Command3"}));
}

// At its size in the main window every button shows its caption whole, in
// add mode too.
TEST_F(ScheduleManager, EveryButtonShowsItsCaptionWhole) {
  open(kSeason);
  settle();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(w), QStringList());
  click(w->Cmdadd);
  settle();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(w), QStringList());
}
