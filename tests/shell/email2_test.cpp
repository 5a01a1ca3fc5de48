// The e-mail dialog: its rows and their places, the buttons, the link in team
// mode, the mail with the last page attached, and its closing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "data/recordfile.h"
#include "platform/prompts.h"
#include "shell/email2.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellfixture.h"
#include "shell/shellprocs.h"
#include "shell/teamopen.h"
#include "support/desktoprecorder.h"
#include "support/scriptedprompts.h"
#include "support/tabwalk.h"
#include "team/frmteam.h"

using shell::email2;
using shell::shared;
using testing_support::DesktopRecorder;
using testing_support::ScriptedPrompts;

namespace {

struct Person {
  QString first;
  QString last;
  QString email;
};

class Email2Test : public shell_testing::ShellTest {
 protected:
  // Opens the team "Lions" with these coaches (name and address each; a
  // coach given no name and address is a field never written) and players.
  void openTeam(const std::vector<std::pair<QString, QString>>& coaches, const std::vector<Person>& players,
                const QString& teamName = "Lions") {
    const QString path = makeTeamFolder("Lions");
    data::TeamAdminRecord admin;
    admin.TeamName.set(teamName);
    admin.MinutesPerGame = 32;
    data::FixedText<50>* names[] = {&admin.HeadCoach, &admin.Assist1, &admin.Assist2};
    data::FixedText<50>* mails[] = {&admin.HeadEmail, &admin.Assist1Email, &admin.Assist2Email};
    for (size_t i = 0; i < coaches.size() && i < 3; ++i) {
      if (!coaches[i].first.isNull()) names[i]->set(coaches[i].first);
      if (!coaches[i].second.isNull()) mails[i]->set(coaches[i].second);
    }
    ASSERT_TRUE(data::writeRecord(path + "admin.dah", 1, admin));
    data::Table<data::PlayerRecord> table(1);
    qint16 id = 0;
    for (const Person& p : players) {
      data::PlayerRecord r;
      r.FirstName.set(p.first);
      r.LastName.set(p.last);
      r.Email.set(p.email);
      r.PlayerId = ++id;
      table.push_back(r);
    }
    if (!players.empty()) ASSERT_TRUE(data::writeTable(path + "teammem.dah", table, players.size()));
    ASSERT_TRUE(shell::OpenTeamFolder("Lions", true));
  }
  // A page that the dialog attaches.
  QString writePage() {
    const QString page = root() + "/Lions-Schedule.htm";
    testing_support::writeFileBytes(page, "<htm>\r\n");
    return page;
  }
  email2* open(qint16 mode) {
    shared().ActiveReport = mode;
    return email2::OpenEmailForm();
  }
};

TEST_F(Email2Test, RowsFollowCoachesThenPlayersEnabledOnlyWithAnAddress) {
  openTeam({{" Pat Head ", " head@lions.org "}, {"Sam Second", ""}, {}},
           {{"Ann", "Lee", "ann@mail.com"}, {"Bob", "Zed", ""}});
  email2* d = open(1);
  ASSERT_EQ(d->rowCount(), 5);
  const QStringList captions{"Pat Head", "Sam Second", "", "Ann  Lee", "Bob  Zed"};
  const QStringList addresses{"head@lions.org", "", "", "ann@mail.com", ""};
  const bool enabled[] = {true, false, false, true, false};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(d->c1[k]->text(), captions[k - 1]) << k;
    EXPECT_EQ(d->l1[k]->text(), addresses[k - 1]) << k;
    EXPECT_FALSE(d->l1[k]->isVisible());
    EXPECT_TRUE(d->c1[k]->isVisible()) << k;
    EXPECT_EQ(d->c1[k]->isEnabled(), enabled[k - 1]) << k;
    // Row k stands at -180 + 285 k twips.
    EXPECT_EQ(d->c1[k]->y(), (-180 + 285 * k) / 15) << k;
    EXPECT_EQ(d->c1[k]->x(), 4);
  }
  EXPECT_FALSE(d->c1[0]->isVisible());
  EXPECT_EQ(d->windowTitle(), "email");
  EXPECT_EQ(d->cmdPrint->text(), "&Compose email");
  EXPECT_FALSE(d->cmdPrint->isEnabled());
  EXPECT_FALSE(d->Command3->isVisible());
  EXPECT_EQ(d->Command1->text(), "&Select All");
  EXPECT_EQ(d->Command2->text(), "&Deselect all");
}

TEST_F(Email2Test, SelectAllChecksOnlyEnabledRowsAndComposeFollows) {
  openTeam({{"Pat", "head@lions.org"}, {"Sam", ""}}, {{"Ann", "Lee", "ann@mail.com"}});
  email2* d = open(1);
  d->Command1->click();
  EXPECT_TRUE(d->c1[1]->isChecked());
  EXPECT_FALSE(d->c1[2]->isChecked());
  EXPECT_TRUE(d->c1[4]->isChecked());
  EXPECT_TRUE(d->cmdPrint->isEnabled());
  d->Command2->click();
  for (int k = 1; k <= d->rowCount(); ++k) EXPECT_FALSE(d->c1[k]->isChecked());
  EXPECT_FALSE(d->cmdPrint->isEnabled());
  d->c1[4]->click();
  EXPECT_TRUE(d->cmdPrint->isEnabled());
}

TEST_F(Email2Test, NobodyWithAnAddressLeavesEverythingDisabled) {
  openTeam({{"Pat", ""}}, {{"Ann", "Lee", ""}});
  email2* d = open(1);
  d->Command1->click();
  for (int k = 1; k <= d->rowCount(); ++k) EXPECT_FALSE(d->c1[k]->isEnabled());
  EXPECT_FALSE(d->cmdPrint->isEnabled());
}

TEST_F(Email2Test, WindowGrowsFromEightRows) {
  EXPECT_EQ(shell::EmailWindowHeightTwips(7), 2610);
  EXPECT_EQ(shell::EmailWindowHeightTwips(8), 2850);
  EXPECT_EQ(shell::EmailWindowHeightTwips(28), 8550);

  std::vector<Person> players;
  for (int i = 1; i <= 25; ++i) players.push_back({"First" + QString::number(i), "Last", "p@x.com"});
  openTeam({{"Pat", "head@lions.org"}}, players);
  email2* d = open(1);
  ASSERT_EQ(d->rowCount(), 28);
  EXPECT_EQ(d->height(), 8550 / 15 - 25);
  // Every row and every button is inside the window.
  EXPECT_LE(d->c1[28]->geometry().bottom(), d->height() - 1);
  EXPECT_LE(d->c1[28]->geometry().right(), d->Command1->x() - 1);
  EXPECT_LE(d->Command1->geometry().right(), d->width() - 1);
}

TEST_F(Email2Test, FourPlayersKeepTheDesignHeight) {
  openTeam({{"Pat", "head@lions.org"}}, std::vector<Person>(4, {"A", "B", "a@b.com"}));
  email2* d = open(1);
  EXPECT_EQ(d->height(), 2610 / 15 - 25);
  EXPECT_LE(d->Command3->geometry().bottom(), d->height() - 1);
  EXPECT_LE(d->c1[7]->geometry().bottom(), d->height() - 1);
}

TEST_F(Email2Test, TeamModeOpensTheLinkInRowOrderAndCloses) {
  openTeam({{"Pat", "head@lions.org"}}, {{"Ann", "Lee", "ann@mail.com"}});
  DesktopRecorder desktop;
  email2* d = open(1);
  d->c1[4]->click();  // the lower row first
  d->c1[1]->click();
  d->cmdPrint->click();
  EXPECT_EQ(desktop.urls, QStringList{"mailto:head@lions.org,ann@mail.com"});
  EXPECT_TRUE(desktop.programs.isEmpty());
  EXPECT_EQ(shared().MailRecipients, "head@lions.org,ann@mail.com");
  EXPECT_EQ(email2::instance(), nullptr);
}

TEST_F(Email2Test, ScheduleAndStatsModesAttachTheLastPage) {
  openTeam({{"Pat", "head@lions.org"}, {"Sam", "sam@lions.org"}}, {});
  const QString page = writePage();
  shared().ReportFile = page;
  const struct {
    qint16 mode;
    const char* compose;
    const char* preview;
  } modes[] = {{2, "email Schedule", "Preview Schedule"}, {4, "email Stats", "Preview Stats"}};
  for (const auto& m : modes) {
    DesktopRecorder desktop;
    email2* d = open(m.mode);
    EXPECT_EQ(d->cmdPrint->text(), m.compose);
    EXPECT_EQ(d->Command3->text(), m.preview);
    EXPECT_TRUE(d->Command3->isVisible());
    d->Command1_Click();
    d->cmdPrint_Click();
    ASSERT_EQ(desktop.programs, QStringList{"xdg-email"});
    EXPECT_EQ(desktop.arguments[0], (QStringList{"--attach", page, "head@lions.org", "sam@lions.org"}));
    EXPECT_TRUE(desktop.urls.isEmpty());
    EXPECT_EQ(email2::instance(), nullptr);
  }
}

TEST_F(Email2Test, AnAddressThatIsAnOptionNeverReachesXdgEmail) {
  openTeam({{"Pat", "head@lions.org"}}, {{"Eve", "Sly", "--attach"}, {"Ann", "Lee", "-ann@mail.com"}});
  shared().ReportFile = writePage();
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  email2* d = open(4);
  d->Command1_Click();
  d->cmdPrint_Click();
  EXPECT_EQ(prompts.texts(), QStringList{"Not an e-mail address, left out:\n--attach\n-ann@mail.com"});
  ASSERT_EQ(desktop.arguments.size(), 1);
  EXPECT_EQ(desktop.arguments[0], (QStringList{"--attach", shared().ReportFile, "head@lions.org"}));
}

TEST_F(Email2Test, WithoutXdgEmailTheLinkOpensAndThePageMustBeAttachedByHand) {
  openTeam({{"Pat", "head@lions.org"}}, {});
  const QString page = writePage();
  shared().ReportFile = page;
  DesktopRecorder desktop(false);
  ScriptedPrompts prompts;
  email2* d = open(2);
  d->c1[1]->click();
  d->cmdPrint_Click();
  EXPECT_EQ(desktop.urls, QStringList{"mailto:head@lions.org"});
  EXPECT_EQ(prompts.texts(), QStringList{"The mail program was opened without the page attached. Please attach " +
                                         page + " to the message by hand."});
}

// No mail program: the desktop's hand-over ends with a failure after the
// dialog has closed, and the user is told that, and only that.
TEST_F(Email2Test, AMailNoProgramTookIsTold) {
  openTeam({{"Pat", "head@lions.org"}}, {});
  const QString page = writePage();
  const QString noMail = "No mail program could be started to compose the message.";
  {
    // Team mode: the "mailto:" link.
    DesktopRecorder desktop;
    ScriptedPrompts prompts;
    email2* d = open(1);
    d->c1[1]->click();
    d->cmdPrint_Click();
    settle();
    EXPECT_EQ(email2::instance(), nullptr);
    ASSERT_TRUE(desktop.urlEnded);
    EXPECT_TRUE(prompts.shown.empty());
    desktop.urlEnded(false);
    ASSERT_EQ(prompts.shown.size(), 1u);
    testing_support::expectPrompt(prompts.shown[0], noMail, platform::Buttons::Ok, platform::Icon::Exclamation,
                                  "Brellix...Compose Email");
  }
  shared().ReportFile = page;
  {
    // Stats mode: xdg-email fails, and so does the link handed over in its
    // place; nothing speaks of a mail program that opened.
    DesktopRecorder desktop;
    ScriptedPrompts prompts;
    email2* d = open(4);
    d->c1[1]->click();
    d->cmdPrint_Click();
    settle();
    ASSERT_TRUE(desktop.lateFailure);
    desktop.lateFailure();
    EXPECT_EQ(desktop.urls, QStringList{"mailto:head@lions.org"});
    EXPECT_TRUE(prompts.shown.empty());
    desktop.urlEnded(false);
    EXPECT_EQ(prompts.texts(), QStringList{noMail});
  }
  {
    // Neither xdg-email nor xdg-open: told at once.
    DesktopRecorder desktop(false, false);
    ScriptedPrompts prompts;
    email2* d = open(2);
    d->c1[1]->click();
    d->cmdPrint_Click();
    EXPECT_EQ(prompts.texts(), QStringList{noMail});
  }
}

TEST_F(Email2Test, XdgEmailFailingWhereTheLinkWorksAsksToAttachThePageByHand) {
  openTeam({{"Pat", "head@lions.org"}}, {});
  const QString page = writePage();
  shared().ReportFile = page;
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  email2* d = open(2);
  d->c1[1]->click();
  d->cmdPrint_Click();
  desktop.lateFailure();
  EXPECT_TRUE(prompts.shown.empty());
  desktop.urlEnded(true);
  EXPECT_EQ(prompts.texts(), QStringList{"The mail program was opened without the page attached. Please attach " +
                                         page + " to the message by hand."});
}

TEST_F(Email2Test, PreviewOpensTheLastPage) {
  openTeam({{"Pat", "head@lions.org"}}, {});
  shared().ReportFile = writePage();
  DesktopRecorder desktop;
  email2* d = open(4);
  d->Command3->click();
  EXPECT_EQ(desktop.urls, QStringList{QUrl::fromLocalFile(shared().ReportFile).toString(QUrl::FullyEncoded)});
  EXPECT_EQ(email2::instance(), d);
}

TEST_F(Email2Test, ClosesOnDeactivationButNotWhileComposeWaitsInAMessage) {
  openTeam({{"Pat", "head@lions.org"}}, {{"Eve", "Sly", "not an address"}});
  DesktopRecorder desktop;
  email2* d = open(1);
  QPointer<email2> guard(d);
  d->Command1_Click();
  {
    ScriptedPrompts prompts;
    prompts.whileOpen = [&] { d->Form_Deactivate(); };
    d->cmdPrint_Click();
    EXPECT_EQ(prompts.shown.size(), 1u);
  }
  // The handler ran to its end: the mail was started, then the dialog closed.
  EXPECT_EQ(desktop.urls, QStringList{"mailto:head@lions.org"});
  settle();
  EXPECT_FALSE(guard);

  d = open(1);
  d->Form_Deactivate();
  EXPECT_EQ(email2::instance(), nullptr);
  EXPECT_EQ(desktop.urls.size(), 1);
}

TEST_F(Email2Test, TeamManagerSendEmailAfterARefusedStatsCommandComposesInTeamMode) {
  // A team with a name and a player but only a practice: Stats is refused.
  shell_testing::TeamFiles t;
  t.teamName = "Lions";
  t.players.push_back({"Lee", "", "10", 1});
  t.games.push_back({1, data::ScheduleRecord::Practice});
  makeTeam("Lions", t);
  openTeamDirectly("Lions");
  mainWindow();
  main->mnuteam_Click();
  auto* teamWindow = qobject_cast<team::frmTeam*>(shell::findWindow("frmTeam"));
  ASSERT_NE(teamWindow, nullptr);
  shared().ReportFile = writePage();  // a page of an earlier command
  {
    ScriptedPrompts prompts;
    main->mnuStats_Click();
    ASSERT_EQ(prompts.shown.size(), 1u);
  }
  EXPECT_EQ(shared().ActiveReport, 4);
  teamWindow->Command8->click();
  email2* d = email2::instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(shared().ActiveReport, 1);
  EXPECT_EQ(d->cmdPrint->text(), "&Compose email");
  EXPECT_FALSE(d->Command3->isVisible());
}

// The dialog opens on the first person, and Tab goes down the people, their
// column reached at its top, then the buttons beside it from the top; a
// person without an address is passed over. Shift+Tab walks the same way
// back.
TEST_F(Email2Test, TabGoesDownThePeopleThenTheButtons) {
  openTeam({{"Pat", "head@lions.org"}, {"Sam", ""}, {"Kim", "kim@lions.org"}},
           {{"Ann", "Lee", "ann@mail.com"}, {"Bob", "Zed", "bob@mail.com"}});
  shared().ReportFile = writePage();
  email2* d = open(2);  // the Schedule Manager's: Preview shows
  d->Command1->click();  // Compose takes the focus only once someone is ticked
  const QStringList order{
      "c1_1", "c1_3", "c1_4", "c1_5",  // Pat, Kim, Ann, Bob (Sam has no address)
      "Command1", "Command2", "cmdPrint", "Command3",
  };
  EXPECT_EQ(testing_support::tabWalk(d, order.size() - 1), order);
  QStringList backwards = order;
  std::reverse(backwards.begin(), backwards.end());
  EXPECT_EQ(testing_support::tabWalk(d->Command3, order.size() - 1, true), backwards);
}

}  // namespace

// "email Stats" where no mail program takes the message: the dialog has
// closed and handed the activation to the main window, and the window manager
// gives it to the main window only after the message showed. The message is
// the active window, so Return answers it.
TEST_F(Email2Test, ANoMailProgramMessageAfterTheDialogClosedIsTheActiveWindow) {
  openTeam({{"Pat", "head@lions.org"}}, {});
  shared().ReportFile = writePage();
  shell::MDIForm1* main = mainWindow();
  QApplication::setActiveWindow(main);
  DesktopRecorder desktop;
  email2* d = open(4);
  d->activateWindow();
  settle();
  ASSERT_EQ(QApplication::activeWindow(), d);
  d->c1[1]->click();
  QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
  settle();
  ASSERT_EQ(email2::instance(), nullptr);
  ASSERT_TRUE(desktop.lateFailure);
  desktop.lateFailure();

  // No scripted prompts: Qt's own message box shows.
  ASSERT_EQ(platform::installedPrompts(), nullptr);
  QString text;
  bool active = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    text = box->text();
    main->activateWindow();  // the window manager's late answer to the close
    settle();
    active = QApplication::activeWindow() == box;
    box->accept();
  });
  desktop.urlEnded(false);
  EXPECT_EQ(text, shell::kNoMailProgram);
  EXPECT_TRUE(active);
}
