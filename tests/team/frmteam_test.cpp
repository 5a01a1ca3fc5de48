#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QAccessible>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionFrame>

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLayout>
#include <QScrollBar>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>

#include "data/filecopy.h"
#include "shell/help.h"
#include "shell/shellprocs.h"
#include "support/scriptedprompts.h"
#include "team/roster.h"
#include "team/teamfixture.h"
#include "support/buttoncaptions.h"
#include "support/tabwalk.h"

using platform::Answer;
using platform::Buttons;
using platform::Icon;
using team_testing::Player;
using testing_support::ScriptedPrompts;
using testing_support::expectPrompt;
using testing_support::readFileBytes;

namespace {

const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");
const QString kSaveTitle = QStringLiteral("Brellix....Save Warning");
const QString kAddAnother = QStringLiteral("Would you like  to add another player?");
const QString kDelete = QStringLiteral("Are you sure you want to Delete this player?");
const QString kNameRequired = QStringLiteral("You must enter both a first and last name to save a player.");

QString padded(const QString& s, int width) { return s + QString(width - s.size(), QLatin1Char(' ')); }

QStringList listLines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The entries the list highlights.
QStringList highlighted(const QListWidget* list) {
  QStringList out;
  for (const QListWidgetItem* item : list->selectedItems()) out << item->text();
  return out;
}

qint16& changes() { return shell::shared().ChangesMade; }

const std::vector<Player> kFourPlayers = {
    {"Al", "Adams", 1}, {"Bo", "Brown", 2}, {"Cy", "Cole", 3}, {"Di", "Dunn", 4}};

}  // namespace

class TeamManager : public team_testing::TeamManagerTest {
 protected:
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void typeName(const QString& first, const QString& last) {
    typeInto(w->Textnamefirst, first);
    typeInto(w->Textnamelast, last);
  }
  bool shown(QWidget* c) const { return c->isVisibleTo(w); }
};

// ---------------------------------------------------------------------------
// Opening

TEST_F(TeamManager, OpeningANewTeamShowsTheEmptyRosterAndStoresTheDefaults) {
  team::frmTeam* f = openTeam("Lions");
  ASSERT_TRUE(f);
  auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  ASSERT_TRUE(sub);
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_EQ(f->windowTitle(), "Team Manager");

  // The empty-roster state.
  EXPECT_TRUE(shown(f->cmdsavenew));
  EXPECT_FALSE(shown(f->Command2));
  EXPECT_FALSE(f->Command6->isEnabled());
  EXPECT_FALSE(f->Command1->isEnabled());
  EXPECT_TRUE(f->Command4->isEnabled());
  EXPECT_EQ(f->lstTeam->count(), 0);
  EXPECT_EQ(f->Lplayers->text(), "");
  EXPECT_EQ(f->lblStatus->text(), "Click Player to view information");

  // The folder name as team name, 45 minutes, both stored at once.
  EXPECT_EQ(f->Textteamname->text(), "Lions");
  EXPECT_EQ(f->Txtinnings->text(), "45");
  const QByteArray admin = readFileBytes(file("admin.dah"));
  ASSERT_EQ(admin.size(), 810);
  EXPECT_EQ(admin.mid(0, 2), QByteArray("\x2d\x00", 2));
  EXPECT_EQ(admin.mid(52, 50), padded("Lions", 50).toLatin1());
  EXPECT_EQ(admin.mid(2, 50), QByteArray(50, ' '));         // League, now written
  EXPECT_EQ(admin.mid(394, 64), QByteArray(64, '\0'));      // reserved coach and phone
  EXPECT_EQ(admin.mid(458, 2), QByteArray(2, '\0'));        // float flag 0
  EXPECT_EQ(admin.mid(610, 200), QByteArray(200, '\0'));    // reserved texts
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);

  const shell::SharedState& s = shell::shared();
  EXPECT_EQ(s.GameMinutes, 45);
  EXPECT_EQ(s.TeamName, "Lions");
  EXPECT_EQ(s.ChangesMade, 0);
  EXPECT_EQ(s.HelpContextId, 410);
  EXPECT_EQ(s.ScreenMode, 1);
  EXPECT_EQ(s.AdminIndex, 1);

  // Loading it again returns the open window unchanged.
  EXPECT_EQ(team::frmTeam::load(), f);

  // A second opening without edits writes the same bytes.
  closeTeamWindow();
  ASSERT_FALSE(w);
  loadTeam();
  openWindow();
  EXPECT_EQ(readFileBytes(file("admin.dah")), admin);
}

TEST_F(TeamManager, OpeningWithPlayersShowsTheFirstWithoutQuestions) {
  makeTeam("Lions", {{"Al", "Adams", 1, "12", "Springfield"}, {"Bo", "Brown", 2}}, 2);
  data::TeamAdminRecord a;
  a.MinutesPerGame = 40;
  a.TeamName.set("  Lions  ");
  a.HeadCoach.set("Pat");
  a.FloatFlag = 1;
  ASSERT_TRUE(data::writeRecord(file("admin.dah"), 1, a));
  loadTeam();
  team::frmTeam* f = openWindow();

  EXPECT_EQ(listLines(f->lstTeam), QStringList({"12  Al  Adams", "  Bo  Brown"}));
  EXPECT_EQ(f->lstTeam->currentRow(), 0);
  EXPECT_EQ(f->Textnamelast->text(), "Adams");
  EXPECT_EQ(f->Textcity->text(), "Springfield");
  EXPECT_EQ(f->Lplayers->text(), "2");
  EXPECT_TRUE(shown(f->Command6));
  EXPECT_TRUE(f->Command6->isEnabled());
  EXPECT_FALSE(shown(f->cmdsavenew));
  EXPECT_EQ(f->Textteamname->text(), "Lions");
  EXPECT_EQ(f->Textheadcoach->text(), "Pat");
  EXPECT_EQ(f->Txtinnings->text(), "40");
  EXPECT_TRUE(f->Cfloat->isChecked());
  EXPECT_EQ(shell::shared().AllowFloat, 1);
  EXPECT_EQ(shell::shared().GameMinutes, 40);
  EXPECT_EQ(changes(), 0);

  ScriptedPrompts p;  // no question when another player is clicked
  clickRow(1);
  EXPECT_EQ(f->Textnamelast->text(), "Brown");
  EXPECT_TRUE(p.shown.empty());
}

// A roster line wider than the list is scrolled to, never cut short, whichever
// line is the longest (here not the last one: a list whose lines all take the
// last line's size, as Qt's uniform item sizes have them, would cut it), and a
// line changed by a save shows its new text.
TEST_F(TeamManager, PlayerListScrollsSidewaysToItsLongestLineWhole) {
  team::frmTeam* f = openTeam("Lions", {{"AVery", "Toffle", 1, "12"},
                                        {"Élodie", "Wawrzyniakowski-Tomaszewski", 2, "7"},
                                        {"Fiffi", "LaVallée", 3},
                                        {"Bo", "Zu", 4}});
  ASSERT_TRUE(f);
  QListWidget* list = f->lstTeam;
  ASSERT_EQ(list->count(), 4);
  // A list narrower than its longest line.
  list->setMinimumWidth(0);
  list->setMaximumWidth(150);
  f->layout()->activate();
  list->doItemsLayout();
  const QList<QListWidgetItem*> found = list->findItems(QStringLiteral("7  Élodie  Wawrzyniakowski-Tomaszews"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << listLines(list).join(QLatin1Char('|')).toStdString();
  QListWidgetItem* longest = found.first();
  ASSERT_NE(list->row(longest), list->count() - 1);
  const int wholeLine = QFontMetrics(list->font()).horizontalAdvance(longest->text());
  ASSERT_GT(wholeLine, list->viewport()->width());
  EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), wholeLine);
  EXPECT_GE(list->visualItemRect(longest).width(), wholeLine);

  clickRow(list->row(list->findItems(QStringLiteral("  Fiffi  LaVallée"), Qt::MatchExactly).value(0)));
  f->Textnamelast->clear();
  typeInto(f->Textnamelast, "Av");
  QTest::mouseClick(f->Command6, Qt::LeftButton);
  ASSERT_EQ(listLines(list).size(), 4);
  EXPECT_TRUE(listLines(list).contains("  Fiffi  Av")) << listLines(list).join('|').toStdString();
}

// The sweep half a second after the opening closes the windows there were
// then, once. A window loaded hidden before and shown again since, from the
// new manager, is as new as one opened since: both stay.
TEST_F(TeamManager, TimerClosesEveryOtherWindowOnce) {
  const auto window = [](const char* name) {
    QPointer<QWidget> other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    shell::registerWindow(other, name);
    return other;
  };
  QPointer<QWidget> other = window("frmSchedule");
  other->show();
  QPointer<QWidget> hidden = window("frmFilter");
  openTeam("Lions");
  QPointer<QWidget> since = window("frmPrint");
  since->show();
  hidden->show();
  EXPECT_TRUE(w->Timer1->isActive());
  EXPECT_EQ(w->Timer1->interval(), 500);
  w->Timer1_Timer();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(other);
  EXPECT_TRUE(w);
  EXPECT_TRUE(since && since->isVisible());
  EXPECT_TRUE(hidden && hidden->isVisible());
  EXPECT_FALSE(w->Timer1->isActive());
  delete since;
  delete hidden;
}

// ---------------------------------------------------------------------------
// Adding, saving and removing players

TEST_F(TeamManager, AddThreeEditOneRemoveOne) {
  ScriptedPrompts p;
  team::frmTeam* f = openTeam("Lions");

  typeName("Ann", "Lee");
  typeInto(f->Textphone1, " 555-1234 ");
  EXPECT_EQ(changes(), 1);
  p.answer(Answer::Yes, kAddAnother);
  click(f->cmdsavenew);
  // Add mode again.
  EXPECT_TRUE(shown(f->cmdsavenew));
  EXPECT_FALSE(f->Command6->isEnabled());
  EXPECT_TRUE(f->Command1->isEnabled());
  EXPECT_FALSE(f->Command2->isEnabled());
  EXPECT_TRUE(shown(f->Command2));
  EXPECT_FALSE(f->Command4->isEnabled());
  EXPECT_FALSE(f->lstTeam->isEnabled());
  EXPECT_EQ(changes(), 0);

  typeName("Bob", "adams");
  p.answer(Answer::Yes, kAddAnother);
  click(f->cmdsavenew);
  typeName("Cy", "Kim");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);

  // Browse, the last one added shown.
  EXPECT_TRUE(shown(f->Command6));
  EXPECT_TRUE(f->Command6->isEnabled());
  EXPECT_FALSE(f->Command1->isEnabled());
  EXPECT_TRUE(f->Command2->isEnabled());
  EXPECT_TRUE(f->lstTeam->isEnabled());
  EXPECT_EQ(listLines(f->lstTeam), QStringList({"  Bob  adams", "  Cy  Kim", "  Ann  Lee"}));
  EXPECT_EQ(f->lstTeam->currentRow(), 1);
  EXPECT_EQ(f->Textnamelast->text(), "Kim");
  EXPECT_EQ(f->Lplayers->text(), "3");

  EXPECT_EQ(data::fileLength(file("teammem.dah")), 3 * 708);
  auto stored = storedPlayers();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(storedLastNames(), QStringList({"adams", "Kim", "Lee"}));
  EXPECT_EQ(stored[0].PlayerId, 2);
  EXPECT_EQ(stored[1].PlayerId, 3);
  EXPECT_EQ(stored[2].PlayerId, 1);
  EXPECT_EQ(stored[2].Phone1.raw(), padded("555-1234", 14));
  EXPECT_EQ(stored[2].FirstName.raw(), padded("Ann", 25));
  EXPECT_EQ(stored[2].SpareName.raw(), QString(25, QChar(0)));  // never written
  EXPECT_EQ(readFileBytes(file("playercnt.dah")), QByteArray("\x03\x00\x00\x00", 4));
  EXPECT_EQ(shell::shared().LastPlayerId, 3);
  EXPECT_EQ(shell::shared().NeedTeamSelect, 0);

  // Edit one: Lee gets a jersey number.
  clickRow(2);
  EXPECT_EQ(f->Textnamelast->text(), "Lee");
  typeInto(f->Textjerseynum, "7");
  click(f->Command6);
  EXPECT_EQ(changes(), 0);
  stored = storedPlayers();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[2].JerseyNum.raw(), "7   ");
  EXPECT_EQ(stored[2].PlayerId, 1);
  EXPECT_EQ(f->lstTeam->item(2)->text(), "7  Ann  Lee");

  // Remove one: adams.
  clickRow(0);
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  EXPECT_EQ(storedLastNames(), QStringList({"Kim", "Lee"}));
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 2 * 708);
  EXPECT_FALSE(QFile::exists(file("teammem0.dah")));
  EXPECT_EQ(storedLastId(), 3);
  EXPECT_EQ(f->Textnamelast->text(), "Kim");  // the first player shown

  // The next player gets a new id, never a removed one.
  click(f->Command2);
  typeName("Dee", "Moss");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  stored = storedPlayers();
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(storedLastNames(), QStringList({"Kim", "Lee", "Moss"}));
  EXPECT_EQ(stored[0].PlayerId, 3);
  EXPECT_EQ(stored[1].PlayerId, 1);
  EXPECT_EQ(stored[2].PlayerId, 4);
  EXPECT_EQ(storedLastId(), 4);
}

TEST_F(TeamManager, NewIdIsAboveTheCounterAndEveryIdInTheRoster) {
  // Ids 1, 2, 5 with a stored counter of 3; its reserved word is kept.
  makeTeam("Lions", {{"A", "Able", 1}, {"B", "Baker", 2}, {"C", "Cole", 5}}, 3, 0x1234);
  loadTeam();
  team::frmTeam* f = openWindow();
  ScriptedPrompts p;
  click(f->Command2);
  typeName("D", "Dunn");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  EXPECT_EQ(readFileBytes(file("playercnt.dah")), QByteArray("\x06\x00\x34\x12", 4));
  EXPECT_EQ(storedPlayers().back().PlayerId, 6);
  EXPECT_EQ(shell::shared().LastPlayerId, 6);

  // Removing the player with the highest id does not free it.
  clickRow(3);
  ASSERT_EQ(f->Textnamelast->text(), "Dunn");
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  click(f->Command2);
  typeName("E", "Eng");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  EXPECT_EQ(storedPlayers().back().PlayerId, 7);
  EXPECT_EQ(storedLastId(), 7);
}

// The counter cannot go past the largest 16-bit id: no id is issued twice,
// and the typed player stays in the band, still unsaved.
TEST_F(TeamManager, NoPlayerIsAddedWhenTheIdsAreUsedUp) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 32767);
  const QByteArray roster = readFileBytes(file("teammem.dah"));
  const QByteArray counter = readFileBytes(file("playercnt.dah"));
  ScriptedPrompts p;
  click(f->Command2);
  typeName("B", "Brown");
  click(f->cmdsavenew);
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0], "No more players can be added to this team.", Buttons::Ok, Icon::None, kSaveTitle);
  EXPECT_EQ(readFileBytes(file("teammem.dah")), roster);
  EXPECT_EQ(readFileBytes(file("playercnt.dah")), counter);
  EXPECT_EQ(shell::shared().PlayerCount, 1);
  EXPECT_EQ(f->Textnamelast->text(), "Brown");
  EXPECT_EQ(changes(), 1);
}

TEST_F(TeamManager, RemovingTheMiddlePlayerRewritesThroughTheTemporaryFile) {
  makeTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}, {"C", "Cole", 3}}, 3);
  // A temporary file left by an interrupted removal brings nothing back.
  testing_support::writeFileBytes(file("teammem0.dah"), QByteArray(5 * 708, 'x'));
  loadTeam();
  team::frmTeam* f = openWindow();
  ScriptedPrompts p;
  clickRow(1);
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  expectPrompt(p.shown.at(0), kDelete, Buttons::OkCancel, Icon::Question, "Brellix...Delete a Player");
  EXPECT_EQ(p.beeps, 0);
  EXPECT_EQ(storedLastNames(), QStringList({"Adams", "Cole"}));
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 2 * 708);
  EXPECT_FALSE(QFile::exists(file("teammem0.dah")));
  EXPECT_EQ(listLines(f->lstTeam), QStringList({"  A  Adams", "  C  Cole"}));
  EXPECT_EQ(f->Textnamelast->text(), "Adams");
  EXPECT_EQ(changes(), 0);
}

TEST_F(TeamManager, RemoveCancelledChangesNothing) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
  const QByteArray before = readFileBytes(file("teammem.dah"));
  ScriptedPrompts p;
  p.answer(Answer::Cancel, kDelete);
  click(f->Command4);
  EXPECT_EQ(readFileBytes(file("teammem.dah")), before);
  EXPECT_EQ(shell::shared().PlayerCount, 2);
}

// Return on the focused Remove Player, then Return at its question: the
// question's default is Cancel, so a reflexive second Return keeps the player.
TEST_F(TeamManager, ReturnReturnOnRemovePlayerKeepsThePlayer) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
  const QByteArray before = readFileBytes(file("teammem.dah"));
  QApplication::setActiveWindow(main);
  f->Command4->setFocus();
  ASSERT_TRUE(f->Command4->hasFocus());
  ScriptedPrompts p;
  p.enter(kDelete);
  QTest::keyClick(f->Command4, Qt::Key_Return);
  ASSERT_EQ(p.shown.size(), 1u);
  EXPECT_EQ(p.shown[0].title, "Brellix...Delete a Player");
  EXPECT_EQ(p.shown[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(p.shown[0].icon, Icon::Question);
  EXPECT_EQ(p.shown[0].defaultButton, Answer::Cancel);
  EXPECT_EQ(readFileBytes(file("teammem.dah")), before);
  EXPECT_EQ(shell::shared().PlayerCount, 2);
  EXPECT_EQ(listLines(f->lstTeam), QStringList({"  A  Adams", "  B  Brown"}));
}

// A new player saved with Return on the focused Save New, and No to adding
// another: the focus goes to the roster list showing him, not on to Remove
// Player, so a further Return removes nobody.
TEST_F(TeamManager, AfterNoToAddingAnotherTheFocusIsOnTheRosterList) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  QApplication::setActiveWindow(main);
  click(f->Command2);
  typeName("Bo", "Brown");
  f->cmdsavenew->setFocus();
  ASSERT_TRUE(f->cmdsavenew->hasFocus());
  ScriptedPrompts p;
  p.answer(Answer::No, kAddAnother);
  QTest::keyClick(f->cmdsavenew, Qt::Key_Return);
  EXPECT_EQ(storedLastNames(), QStringList({"Adams", "Brown"}));
  EXPECT_TRUE(f->lstTeam->hasFocus());
  EXPECT_EQ(f->lstTeam->currentRow(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(storedLastNames(), QStringList({"Adams", "Brown"}));
  EXPECT_EQ(p.shown.size(), 1u);
}

TEST_F(TeamManager, RemovingTheOnlyPlayerLeavesTheEmptyRoster) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  typeInto(f->Textheadphone, "999");  // an admin edit is dropped, not saved
  ScriptedPrompts p;
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);
  EXPECT_FALSE(QFile::exists(file("teammem0.dah")));
  EXPECT_EQ(shell::shared().PlayerCount, 0);
  EXPECT_TRUE(shown(f->cmdsavenew));
  EXPECT_FALSE(shown(f->Command2));
  EXPECT_FALSE(f->Command6->isEnabled());
  EXPECT_EQ(f->Lplayers->text(), "");
  EXPECT_EQ(f->Textnamelast->text(), "");
  EXPECT_EQ(f->Textheadphone->text(), "");
  EXPECT_EQ(f->Txtinnings->text(), "45");
  EXPECT_EQ(storedAdmin().HeadPhone.text(), "");
  EXPECT_EQ(storedLastId(), 1);

  // Remove again with nothing left: asked, nothing written.
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);
  EXPECT_TRUE(shown(f->cmdsavenew));
}

TEST_F(TeamManager, SaveKeepsWhatTheWindowDoesNotShow) {
  makeTeam("Lions", {}, 1);
  data::PlayerRecord r = team_testing::playerRecord({"Ann", "Lee", 1});
  r.SpareText1.set("keep me");
  r.EqGloves = -1;
  r.EqBalls = -1;
  r.EqShoes = -1;
  r.SpareTail.bytes.fill('\x5a');
  r.SpareWords1.bytes.fill('\x01');
  r.BirthDate.set("March 05, 1990");
  r.Age.set("9");
  ASSERT_TRUE(data::writeRecord(file("teammem.dah"), 1, r));
  loadTeam();
  team::frmTeam* f = openWindow();
  EXPECT_TRUE(f->Chbat->isChecked());
  EXPECT_TRUE(f->Chglove->isChecked());
  EXPECT_FALSE(f->Chglove->isVisibleTo(f));
  EXPECT_EQ(f->Lblbirth->text(), "March 05, 1990");

  const QString shownAge = f->lblage->text();  // recomputed from the birth date at the opening
  typeInto(f->Textzip, "  12345");
  f->Textplayernotes->setPlainText("line one\nline two");
  f->Chjersey->setChecked(true);
  click(f->Command6);

  data::PlayerRecord expected = shell::shared().PlayerRecs[1];
  const data::PlayerRecord stored = storedPlayers().at(0);
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(stored.SpareText1.text(), "keep me");
  EXPECT_EQ(stored.SpareTail.bytes, r.SpareTail.bytes);
  EXPECT_EQ(stored.SpareWords1.bytes, r.SpareWords1.bytes);
  EXPECT_EQ(stored.EqGloves, -1);
  EXPECT_EQ(stored.EqBalls, -1);
  EXPECT_EQ(stored.EqJersey, -1);
  EXPECT_EQ(stored.EqShorts, 0);
  EXPECT_EQ(stored.Zip.raw(), padded("12345", 20));
  EXPECT_EQ(stored.PlayerNotes.text(), "line one\r\nline two");
  EXPECT_EQ(stored.Age.text(), shownAge);
  EXPECT_EQ(stored.PlayerId, 1);
}

TEST_F(TeamManager, BirthDateLabelChangeIsAnEdit) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  ASSERT_EQ(changes(), 0);
  f->Lblbirth->setText("June 14, 2000");
  EXPECT_EQ(changes(), 1);
  f->lblage->setText("25");
  click(f->Command6);
  EXPECT_EQ(storedPlayers().at(0).BirthDate.raw(), padded("June 14, 2000", 30));
  EXPECT_EQ(storedPlayers().at(0).Age.raw(), "25");
}

TEST_F(TeamManager, AddPlayerOffersTheCityAndCancelAddRestores) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1, "4", "Springfield"}, {"B", "Brown", 2}}, 2);
  f->Chjersey->setChecked(true);
  changes() = 0;
  click(f->Command2);
  EXPECT_EQ(f->Textcity->text(), "Springfield");
  EXPECT_EQ(f->Textnamefirst->text(), "");
  EXPECT_EQ(f->Textjerseynum->text(), "");
  EXPECT_FALSE(f->Chjersey->isChecked());
  EXPECT_EQ(changes(), 1);
  EXPECT_TRUE(f->Command1->isEnabled());

  typeName("Zed", "Zulu");
  click(f->Command1);
  EXPECT_EQ(f->Textnamelast->text(), "Adams");
  EXPECT_EQ(f->Textjerseynum->text(), "4");
  EXPECT_FALSE(f->Command1->isEnabled());
  EXPECT_TRUE(shown(f->Command6));
  EXPECT_TRUE(f->lstTeam->isEnabled());
  EXPECT_EQ(changes(), 0);
  EXPECT_EQ(storedPlayers().size(), 2u);
  EXPECT_EQ(shell::shared().LastPlayerId, 2);
}

// Add Player leaves the admin band alone, so Cancel Add leaves its unsaved
// edits on screen: they stay marked, and closing asks before they are lost.
TEST_F(TeamManager, CancelAddKeepsUnsavedAdminEditsMarked) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
  ScriptedPrompts p;
  typeInto(f->Textheadphone, "555-0100");
  p.answer(Answer::No, kSaveQuestion);  // Add Player asks before leaving Adams
  click(f->Command2);
  typeName("Zed", "Zulu");
  click(f->Command1);
  EXPECT_EQ(f->Textnamelast->text(), "Adams");
  EXPECT_EQ(f->Textheadphone->text(), "555-0100");
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(storedAdmin().HeadPhone.text(), "");

  p.answer(Answer::Yes, kSaveQuestion);
  closeTeamWindow();
  EXPECT_FALSE(w);
  EXPECT_EQ(p.texts(), QStringList({kSaveQuestion, kSaveQuestion}));
  EXPECT_EQ(storedAdmin().HeadPhone.raw(), "555-0100      ");
  EXPECT_EQ(storedPlayers().size(), 2u);
}

TEST_F(TeamManager, CancelAddAfterStoredAdminEditsLeavesNothingMarked) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  ScriptedPrompts p;
  typeInto(f->Textheadphone, "555-0100");
  click(f->Command6);  // stored with the player
  click(f->Command2);
  click(f->Command1);
  EXPECT_EQ(changes(), 0);
  closeTeamWindow();
  EXPECT_TRUE(p.shown.empty());
  EXPECT_EQ(storedAdmin().HeadPhone.text(), "555-0100");
}

TEST_F(TeamManager, PlayerLimitOfTwentyFive) {
  std::vector<Player> players;
  for (int i = 1; i <= 24; ++i) players.push_back({"P", QString("Player%1").arg(i, 2, 10, QChar('0')), qint16(i)});
  team::frmTeam* f = openTeam("Lions", players, 24);
  ScriptedPrompts p;
  click(f->Command2);  // 24 players: add mode
  EXPECT_TRUE(f->Command1->isEnabled());
  typeName("Last", "Zed");
  p.answer(Answer::Yes, kAddAnother);
  click(f->cmdsavenew);  // the 25th; Yes then meets the limit
  ASSERT_EQ(p.shown.size(), 2u);
  expectPrompt(p.shown[0], kAddAnother, Buttons::YesNo, Icon::Question, "Brellix...Add Another");
  expectPrompt(p.shown[1], "Only 25 players allowed.", Buttons::Ok, Icon::None, "Player Limit");
  EXPECT_EQ(p.beeps, 2);
  EXPECT_EQ(shell::shared().PlayerCount, 25);
  // Nothing changed: still browsing the new player.
  EXPECT_TRUE(shown(f->Command6));
  EXPECT_TRUE(f->Command2->isEnabled());
  EXPECT_FALSE(f->Command1->isEnabled());
  EXPECT_EQ(f->Textnamelast->text(), "Zed");
  EXPECT_EQ(changes(), 0);

  click(f->Command2);
  EXPECT_EQ(p.shown.size(), 3u);
  EXPECT_EQ(p.shown.back().text, "Only 25 players allowed.");
  EXPECT_FALSE(f->Command1->isEnabled());
}

// The three states of the window, as the buttons and the list show them.
TEST_F(TeamManager, StatesThroughEveryTransition) {
  struct State {
    const char* name;
    bool saveShown, saveEnabled, newSaveShown, cancelEnabled, addShown, addEnabled, removeEnabled, listEnabled;
  };
  const State browse{"browse", true, true, false, false, true, true, true, true};
  const State adding{"add mode", false, false, true, true, true, false, false, false};
  const State empty{"empty roster", false, false, true, false, false, true, true, true};
  team::frmTeam* f = openTeam("Lions");
  auto expectState = [&](const State& st, const char* after) {
    SCOPED_TRACE(std::string(st.name) + " after " + after);
    EXPECT_EQ(shown(f->Command6), st.saveShown);
    EXPECT_EQ(f->Command6->isEnabled(), st.saveEnabled);
    EXPECT_EQ(shown(f->cmdsavenew), st.newSaveShown);
    EXPECT_EQ(f->Command1->isEnabled(), st.cancelEnabled);
    EXPECT_EQ(shown(f->Command2), st.addShown);
    if (st.addShown) EXPECT_EQ(f->Command2->isEnabled(), st.addEnabled);
    EXPECT_EQ(f->Command4->isEnabled(), st.removeEnabled);
    EXPECT_EQ(f->lstTeam->isEnabled(), st.listEnabled);
    if (&st == &browse) EXPECT_EQ(highlighted(f->lstTeam).size(), 1);
    if (&st == &empty) EXPECT_EQ(f->lstTeam->count(), 0);
    for (QPushButton* b : {f->Command8, f->Command3, f->Command7, f->cmdcal}) {
      EXPECT_TRUE(shown(b));
      EXPECT_TRUE(b->isEnabled());
    }
  };
  ScriptedPrompts p;
  expectState(empty, "opening");
  typeName("Ann", "Lee");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  expectState(browse, "the first new-player save, No");
  click(f->Command2);
  expectState(adding, "Add Player");
  click(f->Command1);
  expectState(browse, "Cancel Add");
  click(f->Command2);
  typeName("Bo", "Brown");
  p.answer(Answer::Yes, kAddAnother);
  click(f->cmdsavenew);
  expectState(adding, "a new-player save, Yes");
  typeName("Cy", "Cole");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  expectState(browse, "a new-player save, No");
  for (int left = 3; left > 0; --left) {
    p.answer(Answer::Ok, kDelete);
    click(f->Command4);
  }
  expectState(empty, "removing the last player");
  typeName("Di", "Dunn");
  p.answer(Answer::Yes, kAddAnother);
  click(f->cmdsavenew);
  expectState(adding, "a new-player save from the empty roster, Yes");
}

// ---------------------------------------------------------------------------
// Names, messages and the minutes box

TEST_F(TeamManager, NewPlayerNeedsBothNames) {
  team::frmTeam* f = openTeam("Lions");
  ScriptedPrompts p;
  typeInto(f->Textheadcoach, "Pat");
  typeInto(f->Textnamefirst, "Ann");
  click(f->cmdsavenew);
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0], kNameRequired, Buttons::Ok, Icon::Question, kSaveTitle);
  EXPECT_EQ(p.beeps, 1);
  // The admin record was saved before the test; no player, no id.
  EXPECT_EQ(storedAdmin().HeadCoach.text(), "Pat");
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);
  EXPECT_EQ(data::fileLength(file("playercnt.dah")), 0);
  EXPECT_EQ(shell::shared().PlayerCount, 0);
  EXPECT_EQ(f->Textnamefirst->text(), "Ann");
  EXPECT_TRUE(shown(f->cmdsavenew));
  // The refused player stays marked as unsaved.
  EXPECT_EQ(changes(), 1);

  // A first name of blanks passes the test and is stored empty.
  typeInto(f->Textnamefirst, "");
  f->Textnamefirst->setText("   ");
  typeInto(f->Textnamelast, "Lee");
  p.answer(Answer::No, kAddAnother);
  click(f->cmdsavenew);
  ASSERT_EQ(storedPlayers().size(), 1u);
  EXPECT_EQ(storedPlayers()[0].FirstName.raw(), QString(25, ' '));
}

TEST_F(TeamManager, RefusedNewPlayerIsNotDroppedWithoutAQuestion) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  ScriptedPrompts p;
  click(f->Command2);
  typeInto(f->Textnamefirst, "Ann");
  click(f->cmdsavenew);
  EXPECT_EQ(p.shown.back().text, kNameRequired);
  EXPECT_EQ(changes(), 1);

  // Closing asks before the typed player is lost; Yes meets the name test
  // again, the window closes all the same, with the admin band stored.
  typeInto(f->Textleague, "City League");
  p.answer(Answer::Yes, kSaveQuestion);
  closeTeamWindow();
  EXPECT_FALSE(w);
  ASSERT_EQ(p.shown.size(), 3u);
  expectPrompt(p.shown[1], kSaveQuestion, Buttons::YesNo, Icon::Question, kSaveTitle);
  EXPECT_EQ(p.shown[2].text, kNameRequired);
  EXPECT_EQ(storedPlayers().size(), 1u);
  EXPECT_EQ(storedAdmin().League.text(), "City League");
  EXPECT_EQ(changes(), 0);
}

// Remembers what "admin.dah" held at each message.
class AdminAtEachPrompt : public ScriptedPrompts {
 public:
  explicit AdminAtEachPrompt(QString path) : path_(std::move(path)) {}
  Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
    adminBytes.push_back(readFileBytes(path_));
    return ScriptedPrompts::ask(text, buttons, icon, title);
  }
  std::vector<QByteArray> adminBytes;

 private:
  QString path_;
};

TEST_F(TeamManager, EmptyRosterSaveWithOnlyAdminEditsStoresThemBeforeTheNameMessage) {
  team::frmTeam* f = openTeam("Lions");
  AdminAtEachPrompt p(file("admin.dah"));
  typeInto(f->Textheadcoach, "Pat");
  click(f->cmdsavenew);
  ASSERT_EQ(p.texts(), QStringList({kNameRequired}));
  ASSERT_EQ(p.adminBytes.size(), 1u);
  EXPECT_EQ(p.adminBytes[0].mid(202, 50), padded("Pat", 50).toLatin1());
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);
  EXPECT_EQ(data::fileLength(file("playercnt.dah")), 0);
  EXPECT_TRUE(shown(f->cmdsavenew));
}

TEST_F(TeamManager, TeamNameOfBlanksTakesTheFolderName) {
  makeTeam("Lions");
  data::TeamAdminRecord a;
  a.TeamName.set("");  // 50 blanks
  a.MinutesPerGame = 30;
  ASSERT_TRUE(data::writeRecord(file("admin.dah"), 1, a));
  loadTeam();
  team::frmTeam* f = openWindow();
  EXPECT_EQ(f->Textteamname->text(), "Lions");
  EXPECT_EQ(readFileBytes(file("admin.dah")).mid(52, 50), padded("Lions", 50).toLatin1());
  EXPECT_EQ(shell::shared().TeamName, "Lions");
  EXPECT_EQ(storedAdmin().MinutesPerGame, 30);
}

TEST_F(TeamManager, MinutesBelowOneAreRefusedWhileTyping) {
  team::frmTeam* f = openTeam("Lions");
  ScriptedPrompts p;
  for (const QString& typed : {QStringLiteral("0"), QStringLiteral("-")}) {
    f->Txtinnings->selectAll();
    QTest::keyClicks(f->Txtinnings, typed);
    EXPECT_EQ(f->Txtinnings->text(), "") << typed.toStdString();
  }
  ASSERT_EQ(p.shown.size(), 2u);
  expectPrompt(p.shown[0], "Minutes/Game must be greater then 0.", Buttons::Ok, Icon::None, "Minutes/Game");
  EXPECT_EQ(p.beeps, 2);

  // An emptied box is saved as 45; typing is limited to three characters.
  QTest::keyClicks(f->Txtinnings, "1234");
  EXPECT_EQ(f->Txtinnings->text(), "123");
  f->Txtinnings->clear();
  EXPECT_TRUE(f->Command5_Click());
  EXPECT_EQ(storedAdmin().MinutesPerGame, 45);
}

TEST_F(TeamManager, MovingThroughTheMinutesBoxAsksNothing) {
  team::frmTeam* f = openTeam("Lions");
  f->Txtinnings->clear();
  ScriptedPrompts p;
  // Tab, Shift and the arrows arrive as key releases in the box but edit
  // nothing: no message, the box stays as it is.
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Shift, Qt::Key_Left, Qt::Key_End})
    QTest::keyRelease(f->Txtinnings, key);
  EXPECT_TRUE(p.shown.empty());
  EXPECT_EQ(p.beeps, 0);
}

TEST_F(TeamManager, MinutesAreRoundedHalfToEven) {
  team::frmTeam* f = openTeam("Lions");
  const std::pair<const char*, int> cases[] = {
      {"40", 40},  {"44.5", 44}, {"45.5", 46}, {"2.5", 2},  {"1.5", 2},   {"3.5", 4}, {"1e2", 100},
      {"0.51", 1}, {"0.5", 45},  {"", 45},     {"abc", 45}, {"-3", 45},   {" 7x", 7}, {"9e9", 45},
  };
  for (const auto& [text, minutes] : cases) {
    f->Txtinnings->setText(QString::fromLatin1(text));
    ASSERT_TRUE(f->Command5_Click());
    EXPECT_EQ(storedAdmin().MinutesPerGame, minutes) << text;
    EXPECT_EQ(shell::shared().GameMinutes, minutes) << text;
  }
}

TEST_F(TeamManager, StoredMinutesLongerThanTheBoxStayWhole) {
  makeTeam("Lions");
  data::TeamAdminRecord a;
  a.MinutesPerGame = 1000;  // typed as "1e3"
  ASSERT_TRUE(data::writeRecord(file("admin.dah"), 1, a));
  loadTeam();
  team::frmTeam* f = openWindow();
  EXPECT_EQ(f->Txtinnings->text(), "1000");
  EXPECT_EQ(storedAdmin().MinutesPerGame, 1000);
}

TEST_F(TeamManager, TooManyMinutesAreRefusedWhileTyping) {
  team::frmTeam* f = openTeam("Lions");
  ScriptedPrompts p;
  f->Txtinnings->selectAll();
  QTest::keyClicks(f->Txtinnings, "9e9");
  EXPECT_EQ(f->Txtinnings->text(), "");
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0], "Minutes/Game must be less than 32768.", Buttons::Ok, Icon::None, "Minutes/Game");
}

TEST_F(TeamManager, AdminEditsAreSavedWithAPlayer) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  typeInto(f->Textteamname, " Tigers");
  typeInto(f->Textass2email, "  coach@example.org ");
  typeInto(f->Textheadphone, "12345678901234567890");
  click(f->Command6);
  const data::TeamAdminRecord a = storedAdmin();
  EXPECT_EQ(a.TeamName.raw(), padded("Lions Tigers", 50));
  EXPECT_EQ(a.Assist2Email.text(), "coach@example.org");
  EXPECT_EQ(a.HeadPhone.raw(), "12345678901234");
  EXPECT_EQ(shell::shared().TeamName, "Lions Tigers");
  EXPECT_EQ(f->Textteamname->text(), "Lions Tigers");
}

// Only the opening and the two player saves write "admin.dah": an admin edit
// followed by any other command leaves the file as it was.
TEST_F(TeamManager, OtherCommandsDoNotStoreTheAdminBand) {
  const std::vector<std::pair<const char*, std::function<void(team::frmTeam*, ScriptedPrompts&)>>> commands = {
      {"Add Player answered No",
       [&](team::frmTeam* f, ScriptedPrompts& p) {
         p.answer(Answer::No, kSaveQuestion);
         click(f->Command2);
       }},
      {"Add Player answered No, Cancel Add",
       [&](team::frmTeam* f, ScriptedPrompts& p) {
         p.answer(Answer::No, kSaveQuestion);
         click(f->Command2);
         click(f->Command1);
       }},
      {"list click answered No",
       [&](team::frmTeam*, ScriptedPrompts& p) {
         p.answer(Answer::No, kSaveQuestion);
         clickRow(1);
       }},
      {"Remove Player",
       [&](team::frmTeam* f, ScriptedPrompts& p) {
         p.answer(Answer::Ok, kDelete);
         click(f->Command4);
       }},
      {"Print answered No",
       [&](team::frmTeam* f, ScriptedPrompts& p) {
         p.answer(Answer::No, kSaveQuestion);
         click(f->Command3);
       }},
      {"closing answered No",
       [&](team::frmTeam*, ScriptedPrompts& p) {
         p.answer(Answer::No, kSaveQuestion);
         closeTeamWindow();
       }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
    const QByteArray admin = readFileBytes(file("admin.dah"));
    ScriptedPrompts p;
    typeInto(f->Textheadcoach, "Pat");
    command(f, p);
    EXPECT_EQ(readFileBytes(file("admin.dah")), admin);
    changes() = 0;  // leave without a question
    closeTeamWindow();
  }
}

// ---------------------------------------------------------------------------
// The save question of the list

// Add Player would empty the band of the player shown: with unsaved edits it
// asks first. Yes stores them and then starts the new player; No drops them.
TEST_F(TeamManager, AddPlayerAsksBeforeDroppingEditsOfThePlayerShown) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    const QString team = answer == Answer::Yes ? "Lions" : "Bears";
    team::frmTeam* f = openTeam(team, {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
    ScriptedPrompts p;
    typeInto(f->Textphone1, "555-0123");
    p.answer(answer, kSaveQuestion);
    click(f->Command2);
    ASSERT_EQ(p.shown.size(), 1u);
    expectPrompt(p.shown[0], kSaveQuestion, Buttons::YesNo, Icon::Question, kSaveTitle);
    EXPECT_EQ(p.beeps, 1);
    EXPECT_EQ(data::shownText(storedPlayers().at(0).Phone1), answer == Answer::Yes ? "555-0123" : "");
    // Add mode either way, with an empty band.
    EXPECT_TRUE(shown(f->cmdsavenew));
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_EQ(f->Textphone1->text(), "");
    changes() = 0;  // leave add mode without questions
    closeTeamWindow();
  }
}

// Without unsaved edits Add Player asks nothing.
TEST_F(TeamManager, AddPlayerWithoutEditsAsksNothing) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  ScriptedPrompts p;
  click(f->Command2);
  EXPECT_TRUE(p.shown.empty());
  EXPECT_TRUE(shown(f->cmdsavenew));
}

TEST_F(TeamManager, ClickingAnotherPlayerAfterAnEditAnsweredYes) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}, {"C", "Cole", 3}}, 3);
  ScriptedPrompts p;
  typeInto(f->Textphone1, "555");
  p.answer(Answer::Yes, kSaveQuestion);
  clickRow(2);
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0], kSaveQuestion, Buttons::YesNo, Icon::Question, kSaveTitle);
  EXPECT_EQ(p.beeps, 0);
  EXPECT_EQ(storedPlayers().at(0).Phone1.text(), "555");
  EXPECT_EQ(f->Textnamelast->text(), "Cole");
  EXPECT_EQ(f->lstTeam->currentRow(), 2);
  EXPECT_EQ(f->Textphone1->text(), "");
  EXPECT_EQ(changes(), 0);

  // Back on Adams the saved phone shows.
  clickRow(0);
  EXPECT_EQ(f->Textphone1->text(), "555");
}

TEST_F(TeamManager, ClickingAnotherPlayerAfterAnEditAnsweredNo) {
  makeTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}, {"C", "Cole", 3}}, 3);
  loadTeam();
  shell::shared().TeamAdmin.HeadCoach.set("Pat");
  team::frmTeam* f = openWindow();
  const QByteArray roster = readFileBytes(file("teammem.dah"));
  ScriptedPrompts p;
  typeInto(f->Textphone1, "555");
  typeInto(f->Textheadcoach, " Smith");
  f->Txtinnings->setText("30");
  p.answer(Answer::No, kSaveQuestion);
  clickRow(1);
  EXPECT_EQ(f->Textnamelast->text(), "Brown");
  EXPECT_EQ(f->Textheadcoach->text(), "Pat");  // the stored admin record again
  EXPECT_EQ(f->Txtinnings->text(), "45");
  EXPECT_EQ(readFileBytes(file("teammem.dah")), roster);
  EXPECT_EQ(data::shownText(shell::shared().PlayerRecs[1].Phone1), "");
  EXPECT_EQ(changes(), 0);
  clickRow(0);
  EXPECT_EQ(f->Textphone1->text(), "");
}

// Adams renamed Young, then Cole clicked and the save accepted: the list is
// re-sorted by the save and Cole, the player clicked, is shown.
TEST_F(TeamManager, SaveQuestionShowsThePlayerClickedAfterTheListMoved) {
  team::frmTeam* f = openTeam("Lions", kFourPlayers, 4);
  ScriptedPrompts p;
  f->Textnamelast->selectAll();
  QTest::keyClicks(f->Textnamelast, "Young");
  p.answer(Answer::Yes, kSaveQuestion);
  clickRow(2);
  EXPECT_EQ(storedLastNames(), QStringList({"Brown", "Cole", "Dunn", "Young"}));
  EXPECT_EQ(storedPlayers().at(3).PlayerId, 1);
  EXPECT_EQ(listLines(f->lstTeam), QStringList({"  Bo  Brown", "  Cy  Cole", "  Di  Dunn", "  Al  Young"}));
  EXPECT_EQ(f->Textnamelast->text(), "Cole");
  EXPECT_EQ(f->lstTeam->currentRow(), 1);
  // The highlight is on Cole too, not on Dunn, who now stands where the
  // mouse was.
  EXPECT_EQ(highlighted(f->lstTeam), QStringList({"  Cy  Cole"}));
  EXPECT_EQ(changes(), 0);

  // A save moves the saved player and selects him at his new place.
  typeInto(f->Textnamelast, "z");
  click(f->Command6);
  EXPECT_EQ(f->Textnamelast->text(), "Colez");
  EXPECT_EQ(f->lstTeam->currentRow(), 1);
  f->Textnamelast->setText("Aaron");
  click(f->Command6);
  EXPECT_EQ(f->lstTeam->currentRow(), 0);
  EXPECT_EQ(f->Textnamelast->text(), "Aaron");
  EXPECT_EQ(storedPlayers().at(0).PlayerId, 3);
}

TEST_F(TeamManager, TheShownPlayerStaysHighlighted) {
  team::frmTeam* f = openTeam("Lions", kFourPlayers, 4);
  ScriptedPrompts p;
  clickRow(2);
  EXPECT_EQ(highlighted(f->lstTeam), QStringList({"  Cy  Cole"}));
  // Ctrl+click on the shown entry does not take the highlight away.
  clickRow(2, Qt::ControlModifier);
  EXPECT_EQ(highlighted(f->lstTeam), QStringList({"  Cy  Cole"}));
  EXPECT_EQ(f->Textnamelast->text(), "Cole");
  EXPECT_TRUE(p.shown.empty());
}

TEST_F(TeamManager, NamesAreTypedUpToTwelveCharactersButLongerStoredNamesStayWhole) {
  team::frmTeam* f = openTeam("Lions", {{"Maximilianus Ab", "Adams", 1}}, 1);
  EXPECT_EQ(f->Textnamefirst->text(), "Maximilianus Ab");
  f->Textnamefirst->end(false);
  QTest::keyClicks(f->Textnamefirst, "c");
  EXPECT_EQ(f->Textnamefirst->text(), "Maximilianus Ab");
  QTest::keyClick(f->Textnamefirst, Qt::Key_Backspace);
  EXPECT_EQ(f->Textnamefirst->text(), "Maximilianus A");

  f->Textnamelast->clear();
  QTest::keyClicks(f->Textnamelast, "Abcdefghijklmnop");
  EXPECT_EQ(f->Textnamelast->text(), "Abcdefghijkl");

  // Pasting is cut to the room left.
  f->Textnamelast->setText("Lee");
  f->Textnamelast->end(false);
  QGuiApplication::clipboard()->setText("-Worthington-Smythe");
  QTest::keySequence(f->Textnamelast, QKeySequence::Paste);
  EXPECT_EQ(f->Textnamelast->text(), "Lee-Worthing");
}

TEST_F(TeamManager, HelpShowsTheTeamManagerTopic) {
  team::frmTeam* f = openTeam("Lions");
  click(f->Command7);
  EXPECT_EQ(shell::shownHelpTopic(), 410);
  shell::closeHelpWindow();
}

// ---------------------------------------------------------------------------
// Print and closing

TEST_F(TeamManager, PrintAsksTheSaveQuestionFirst) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  ScriptedPrompts p;
  click(f->Command3);  // nothing unsaved: no question
  EXPECT_TRUE(p.shown.empty());

  typeInto(f->Textphone1, "555");
  p.answer(Answer::No, kSaveQuestion);
  click(f->Command3);
  EXPECT_EQ(p.beeps, 1);
  EXPECT_EQ(changes(), 1);
  EXPECT_EQ(f->Textphone1->text(), "555");
  EXPECT_EQ(data::shownText(storedPlayers().at(0).Phone1), "");

  p.answer(Answer::Yes, kSaveQuestion);
  click(f->Command3);
  EXPECT_EQ(storedPlayers().at(0).Phone1.text(), "555");
  EXPECT_EQ(changes(), 0);

  // In add mode Yes runs the new-player save with its add-another question.
  click(f->Command2);
  typeName("B", "Brown");
  p.answer(Answer::Yes, kSaveQuestion).answer(Answer::No, kAddAnother);
  click(f->Command3);
  EXPECT_EQ(storedLastNames(), QStringList({"Adams", "Brown"}));
}

TEST_F(TeamManager, ClosingWithChangesAnsweredYesSaves) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  main->mnuteam->setChecked(true);
  ScriptedPrompts p;
  typeInto(f->Textphone1, "555");
  p.answer(Answer::Yes, kSaveQuestion);
  closeTeamWindow();
  EXPECT_FALSE(w);
  EXPECT_EQ(p.beeps, 1);
  EXPECT_EQ(storedPlayers().at(0).Phone1.text(), "555");
  EXPECT_EQ(changes(), 0);
  EXPECT_FALSE(main->mnuteam->isChecked());
}

TEST_F(TeamManager, ClosingWithChangesAnsweredNoDiscards) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}}, 1);
  const QByteArray roster = readFileBytes(file("teammem.dah"));
  ScriptedPrompts p;
  typeInto(f->Textphone1, "555");
  p.answer(Answer::No, kSaveQuestion);
  closeTeamWindow();
  EXPECT_FALSE(w);
  EXPECT_EQ(readFileBytes(file("teammem.dah")), roster);
  EXPECT_EQ(changes(), 0);
}

TEST_F(TeamManager, ClosingInAddModeSavesWithoutTheAddAnotherQuestion) {
  team::frmTeam* f = openTeam("Lions");
  ScriptedPrompts p;
  typeName("Ann", "Lee");
  p.answer(Answer::Yes, kSaveQuestion);
  closeTeamWindow();
  EXPECT_FALSE(w);
  EXPECT_EQ(p.texts(), QStringList({kSaveQuestion}));
  EXPECT_EQ(storedLastNames(), QStringList({"Lee"}));
  EXPECT_EQ(storedLastId(), 1);
}

TEST_F(TeamManager, ClosingWithoutChangesAsksNothing) {
  openTeam("Lions", {{"A", "Adams", 1}}, 1);
  main->mnuteam->setChecked(true);
  ScriptedPrompts p;
  closeTeamWindow();
  EXPECT_FALSE(w);
  EXPECT_TRUE(p.shown.empty());
  EXPECT_FALSE(main->mnuteam->isChecked());
}

// ---------------------------------------------------------------------------
// Failed writes

class TeamManagerWriteFailure : public TeamManager {
 protected:
  // A folder in the temporary file's place: the roster cannot be rewritten.
  void blockRoster() { ASSERT_TRUE(QDir().mkpath(file("teammem0.dah"))); }
  void unblockRoster() { ASSERT_TRUE(QDir(file("teammem0.dah")).removeRecursively()); }
  // The full path of the file and the system's reason (a folder is in the
  // temporary file's place).
  QString rosterError() const {
    return "The roster could not be saved to " + file("teammem.dah") + ":\n" + std::strerror(EISDIR) +
           "\n\nYour changes are still on screen.";
  }
};

TEST_F(TeamManagerWriteFailure, SaveKeepsTheEditsAndTheirMark) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
  const QByteArray roster = readFileBytes(file("teammem.dah"));
  blockRoster();
  ScriptedPrompts p;
  typeInto(f->Textphone1, "555");
  click(f->Command6);
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0], rosterError(), Buttons::Ok, Icon::Critical, "Brellix...Save Error");
  EXPECT_EQ(readFileBytes(file("teammem.dah")), roster);
  EXPECT_EQ(f->Textphone1->text(), "555");
  EXPECT_EQ(changes(), 1);

  // Clicking another player asks again; a second failure keeps the player.
  p.answer(Answer::Yes, kSaveQuestion);
  clickRow(1);
  EXPECT_EQ(p.shown.back().text, rosterError());
  EXPECT_EQ(f->Textnamelast->text(), "Adams");
  EXPECT_EQ(f->Textphone1->text(), "555");
  EXPECT_EQ(f->lstTeam->currentRow(), 0);
  EXPECT_EQ(changes(), 1);

  unblockRoster();
  click(f->Command6);
  EXPECT_EQ(storedPlayers().at(0).Phone1.text(), "555");
  EXPECT_EQ(changes(), 0);
}

TEST_F(TeamManagerWriteFailure, NewPlayerStaysOnScreenAndMarked) {
  team::frmTeam* f = openTeam("Lions");
  blockRoster();
  ScriptedPrompts p;
  typeName("Ann", "Lee");
  click(f->cmdsavenew);  // no add-another question after a failure
  EXPECT_EQ(p.texts(), QStringList({rosterError()}));
  EXPECT_EQ(data::fileLength(file("teammem.dah")), 0);
  EXPECT_EQ(f->Textnamelast->text(), "Lee");
  EXPECT_EQ(changes(), 1);

  unblockRoster();
  p.answer(Answer::Yes, kSaveQuestion);
  closeTeamWindow();
  EXPECT_EQ(storedLastNames(), QStringList({"Lee"}));
  EXPECT_EQ(storedPlayers().at(0).PlayerId, 1);
}

// On a full disk the opening's save of the team information says where and
// why, and "admin.dah" stays as it was.
TEST_F(TeamManagerWriteFailure, OpeningOnAFullDiskSaysWhereAndWhy) {
  makeTeam("Lions", {{"A", "Adams", 1}}, 1);
  loadTeam();
  const QByteArray admin = readFileBytes(file("admin.dah"));
  ScriptedPrompts p;
  data::failWriteStep(2);  // the write of the new file's bytes
  team::frmTeam* f = openWindow();
  data::failWriteStep(0);
  ASSERT_TRUE(f);
  ASSERT_EQ(p.shown.size(), 1u);
  expectPrompt(p.shown[0],
               "The team information could not be saved to " + file("admin.dah") + ":\n" + std::strerror(ENOSPC),
               Buttons::Ok, Icon::Critical, "Brellix...Save Error");
  EXPECT_EQ(readFileBytes(file("admin.dah")), admin);
}

TEST_F(TeamManagerWriteFailure, RemoveKeepsThePlayer) {
  team::frmTeam* f = openTeam("Lions", {{"A", "Adams", 1}, {"B", "Brown", 2}}, 2);
  blockRoster();
  ScriptedPrompts p;
  clickRow(1);
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  ASSERT_EQ(p.shown.size(), 2u);
  expectPrompt(p.shown[1], "The player could not be removed: teammem.dah could not be rewritten.", Buttons::Ok,
               Icon::Critical, "Brellix...Save Error");
  EXPECT_EQ(rosterLastNames(), QStringList({"Adams", "Brown"}));
  EXPECT_EQ(storedLastNames(), QStringList({"Adams", "Brown"}));
  EXPECT_EQ(f->lstTeam->count(), 2);
}

// A roster file from elsewhere may hold more than 25 players: the first 25
// are shown, with a message, and no save or removal loses the others.
TEST_F(TeamManager, PlayersPastTheTwentyFifthAreKeptBySaveAndRemove) {
  std::vector<Player> players;
  for (int i = 1; i <= 30; ++i) players.push_back({"P", QStringLiteral("Name%1").arg(i, 2, 10, QChar('0')), qint16(i)});
  makeTeam("Big", players, 30);
  const QByteArray before = readFileBytes(file("teammem.dah"));
  const QByteArray tail = before.mid(25 * data::PlayerRecord::RecordLength);
  ASSERT_EQ(tail.size(), 5 * data::PlayerRecord::RecordLength);
  {
    ScriptedPrompts p;
    loadTeam();
    ASSERT_EQ(p.shown.size(), 1u);
    expectPrompt(p.shown[0],
                 "This team's roster file holds 30 players. The Team Manager shows only the first 25; the others "
                 "stay in the file unchanged.",
                 Buttons::Ok, Icon::Information, "Player Limit");
  }
  team::frmTeam* f = openWindow();
  EXPECT_EQ(f->lstTeam->count(), 25);

  typeInto(f->Textphone1, "555-0100");
  click(f->Command6);
  QByteArray after = readFileBytes(file("teammem.dah"));
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(after.mid(25 * data::PlayerRecord::RecordLength), tail);
  EXPECT_EQ(data::shownText(storedPlayers().at(0).Phone1), "555-0100");

  ScriptedPrompts p;
  p.answer(Answer::Ok, kDelete);
  click(f->Command4);
  after = readFileBytes(file("teammem.dah"));
  EXPECT_EQ(after.size(), 29 * data::PlayerRecord::RecordLength);
  EXPECT_EQ(after.mid(24 * data::PlayerRecord::RecordLength), tail);
}

// The Enter or Escape that closes the minutes message is released over the
// box: that release was not pressed there and brings no second message.
TEST_F(TeamManager, KeyReleaseThatClosedTheMinutesMessageIsNotChecked) {
  team::frmTeam* f = openTeam("Lions");
  ScriptedPrompts p;
  f->Txtinnings->selectAll();
  QTest::keyClicks(f->Txtinnings, "0");
  ASSERT_EQ(p.shown.size(), 1u);
  EXPECT_EQ(f->Txtinnings->text(), "");
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space})
    QTest::sendKeyEvent(QTest::Release, f->Txtinnings, key, QString(), Qt::NoModifier);
  QTest::keyClick(f->Txtinnings, Qt::Key_Control);
  QTest::keyClick(f->Txtinnings, Qt::Key_Left);
  EXPECT_EQ(p.shown.size(), 1u);
  // A key typed in the box is checked as before.
  QTest::keyClick(f->Txtinnings, Qt::Key_Backspace);
  EXPECT_EQ(p.shown.size(), 2u);
}

// Boxes take what their fields hold: Windows-1252 characters only, and no
// more than the field's width.
TEST_F(TeamManager, BoxesRefuseWhatTheirFieldsCannotHold) {
  team::frmTeam* f = openTeam("Lions", {{"Ann", "Lee", 1}}, 1);
  ScriptedPrompts p;
  f->Textnamefirst->clear();
  testing_support::typeText(f->Textnamefirst, QStringLiteral("Łukasz"));
  EXPECT_EQ(f->Textnamefirst->text(), "ukasz");
  EXPECT_EQ(p.beeps, 1);
  f->Textnamelast->clear();
  testing_support::typeText(f->Textnamelast, QStringLiteral("Désiré"));
  EXPECT_EQ(f->Textnamelast->text(), "Désiré");
  f->Textjerseynum->clear();
  QTest::keyClicks(f->Textjerseynum, "12345");
  EXPECT_EQ(f->Textjerseynum->text(), "1234");
  EXPECT_EQ(p.beeps, 2);
  f->Textteamname->clear();
  QTest::keyClicks(f->Textteamname, QString(60, QLatin1Char('x')));
  EXPECT_EQ(f->Textteamname->text().size(), 50);
  click(f->Command6);
  const data::PlayerRecord saved = storedPlayers().at(0);
  EXPECT_EQ(saved.FirstName.text(), "ukasz");
  EXPECT_EQ(saved.LastName.bytes[1], '\xE9');  // é as its Windows-1252 byte
  EXPECT_EQ(saved.JerseyNum.raw(), "1234");
}

// Every box is named by its label for assistive technology.
TEST_F(TeamManager, BoxesAreNamedByTheirLabels) {
  team::frmTeam* f = openTeam("Lions");
  const std::pair<QWidget*, const char*> named[] = {
      {f->Textzip, "Postal/Zip:"}, {f->Textphone2, "Alternate Phone:"}, {f->Textteamname, "Team Name:"},
      {f->Txtinnings, "Minutes/Game"}, {f->lstTeam, "Player List"}, {f->Textnamefirst, "Player Name: First"},
      {f->Textnamelast, "Player Name: Last"}};
  for (const auto& [box, name] : named) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(a) << name;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), name);
  }
}

// At the window's minimum size every player box shows the whole of the
// longest value its field holds, from its first character.
TEST_F(TeamManager, EveryPlayerBoxShowsItsLongestValueAtTheMinimumSize) {
  makeTeam("Lions");
  data::PlayerRecord r;
  r.FirstName.set("Bartholomew");
  r.LastName.set("Vanderbilton");
  r.JerseyNum.set("1234");
  r.Address.set("12345 North Westminster Boulevard, Apartment 1207");
  r.City.set("Rancho Santa Margari");
  r.Zip.set("T2P 1J9 Alberta West");
  r.Phone1.set("(217) 555-0199");
  r.BirthDate.set("September 30, 2000");
  r.ContactName.set("Margaret Anne Worthington");
  r.AltContact.set("Dr. Christopher Alexander Montgomery-Worthington");
  r.Phone2.set("(217) 555-0123");
  r.Email.set("christopher.montgomery@worthington-family.example");
  r.PlayerId = 1;
  ASSERT_TRUE(data::writeRecord(file("teammem.dah"), 1, r));
  loadTeam();
  team::frmTeam* f = openWindow();
  auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
  ASSERT_TRUE(frame);
  frame->showNormal();
  frame->resize(frame->minimumSizeHint());
  QCoreApplication::processEvents();
  ASSERT_EQ(f->width(), f->minimumSizeHint().width());

  for (QLineEdit* box : {f->Textnamefirst, f->Textnamelast, f->Textjerseynum, f->Textaddress, f->Textcity, f->Textzip,
                         f->Textphone1, f->Textconfirst, f->Textaltcon, f->Textphone2, f->textemail}) {
    ASSERT_FALSE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), text.width() - 4)
        << box->objectName().toStdString() << ": " << box->text().toStdString();
  }
  EXPECT_LE(f->Lblbirth->fontMetrics().horizontalAdvance(f->Lblbirth->text()), f->Lblbirth->contentsRect().width());
}

// ---------------------------------------------------------------------------
// The keyboard

// Tab goes through the boxes as they stand, row by row and left to right in
// each band: a contact name typed and then Tab lands in "Alternate Phone:",
// beside it, and the alternate contact below them comes next.
TEST_F(TeamManager, TabFollowsTheBoxesRowByRow) {
  team::frmTeam* f = openTeam("Lions", kFourPlayers, 4);
  ScriptedPrompts prompts;
  const QStringList order{
      // admin band
      "Textteamname", "Textheadcoach", "Textheadphone", "Textheademail",
      "Texthometown", "Textass1", "Textass1phone", "Textass1email",
      "Texthomefield", "Textass2", "Textass2phone", "Textass2email",
      "Textleague", "Txtinnings",
      // the list beside the player band, reached by its top
      "lstTeam",
      // player band
      "Textnamefirst", "Textnamelast", "Textjerseynum",
      "Textaddress", "cmdcal",
      "Textcity", "Textzip",
      "Textphone1", "textemail",
      "Textconfirst", "Textphone2",
      "Textaltcon",
      "Textplayernotes",
      // equipment band
      "Chjersey", "Chpants", "Chcap", "Chsocks", "Chbat",
      // buttons ("&Cancel Add" is disabled out of add mode)
      "Command6", "Command2", "Command4", "Command8", "Command3", "Command7",
  };
  EXPECT_EQ(testing_support::tabWalk(f->Textteamname, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(f->Command7, order.size() - 1, true), backwards);

  // The case of the issue, typed: each text lands in the box after the one
  // before, whole.
  const std::pair<QLineEdit*, QLineEdit*> successors[] = {
      {f->Textconfirst, f->Textphone2}, {f->Textphone2, f->Textaltcon}, {f->Textzip, f->Textphone1}};
  for (const auto& [from, to] : successors) {
    from->clear();
    to->clear();
    from->setFocus();
    QTest::keyClicks(from, "Mary Contact");
    QTest::keyClick(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    QTest::keyClicks(QApplication::focusWidget(), "555-0101");
    EXPECT_EQ(from->text(), "Mary Contact");
    EXPECT_EQ(to->text(), "555-0101");
  }

  // In add mode the new-player Save stands in the place of the other and Tab
  // reaches it there.
  changes() = 0;
  click(f->Command2);
  EXPECT_EQ(QApplication::focusWidget(), f->Textnamefirst);
  EXPECT_EQ(testing_support::tabWalk(f->Chbat, 2), (QStringList{"Chbat", "cmdsavenew", "Command1"}));
}

// At its size in the main window every button shows its caption whole, in
// add mode too.
TEST_F(TeamManager, EveryButtonShowsItsCaptionWhole) {
  team::frmTeam* f = openTeam("Lions", kFourPlayers, 4);
  QCoreApplication::processEvents();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(f), QStringList());
  click(f->Command2);
  QCoreApplication::processEvents();
  EXPECT_EQ(testing_support::buttonsNarrowerThanTheirCaptions(f), QStringList());
}
