// The desktop layer: which addresses count, the "mailto:" link, the command
// that starts a mail with an attachment, and the watched hand-over to xdg-open.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "platform/desktop.h"
#include "support/desktoprecorder.h"

using testing_support::DesktopRecorder;

namespace {

TEST(MailAddress, OnlyPlainAddressesCount) {
  const struct {
    const char* text;
    bool address;
  } cases[] = {
      {"coach@lions.org", true},         {"ann.lee+team@mail.school.edu", true},
      {"A_B-c@x-y.com", true},           {"x@localhost", true},
      {"--attach", false},               {"-x@lions.org", false},
      {".x@lions.org", false},           {"--attach=/etc/passwd", false},
      {"", false},                       {"coach", false},
      {"coach@", false},                 {"@lions.org", false},
      {"a b@lions.org", false},          {"a@b@lions.org", false},
      {"a@-lions.org", false},           {"a@lions-.org", false},
      {"a@lions..org", false},           {"a,b@lions.org", false},
      {"a@lions.org,b@x.com", false},    {"Ann <a@lions.org>", false},
      {"a@lions.org?subject=x", false},  {"a;rm -rf@x.com", false},
      {"a'b@lions.org", false},          {"$(x)@lions.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::isMailAddress(c.text), c.address) << c.text;
}

TEST(MailAddress, LinkHoldsTheAddressesInOrderWithoutBlanks) {
  EXPECT_EQ(platform::mailtoUrl({"head@lions.org", "ann@mail.com"}).toString(QUrl::FullyEncoded),
            "mailto:head@lions.org,ann@mail.com");
  EXPECT_EQ(platform::mailtoUrl({"a+b@lions.org"}).toString(QUrl::FullyEncoded), "mailto:a%2Bb@lions.org");
  // What is no address never reaches the link.
  EXPECT_EQ(platform::mailtoUrl({"x@y.com?bcc=z@w.com", "ok@y.com", "--attach"}).toString(QUrl::FullyEncoded),
            "mailto:ok@y.com");
}

// Counts what composeMail tells.
struct Told {
  int withoutAttachment = 0;
  int noMailProgram = 0;
  platform::MailOutcome outcome() {
    return {[this] { ++withoutAttachment; }, [this] { ++noMailProgram; }};
  }
};

class ComposeMail : public ::testing::Test {
 protected:
  void SetUp() override {
    page = dir.filePath("Lions-Schedule.htm");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<htm>\r\n");
  }
  QTemporaryDir dir;
  QString page;
};

TEST_F(ComposeMail, AttachmentGoesThroughXdgEmailAsAnArgumentList) {
  DesktopRecorder r(true);
  EXPECT_EQ(platform::composeMail({"head@lions.org", "--attach", "ann@mail.com"}, page),
            platform::MailStart::Attached);
  ASSERT_EQ(r.programs, QStringList{"xdg-email"});
  EXPECT_EQ(r.arguments[0], (QStringList{"--attach", page, "head@lions.org", "ann@mail.com"}));
  EXPECT_TRUE(r.urls.isEmpty());
}

TEST_F(ComposeMail, WithoutXdgEmailTheLinkOpensWithoutTheAttachment) {
  DesktopRecorder r(false);
  Told told;
  EXPECT_EQ(platform::composeMail({"head@lions.org", "ann@mail.com"}, page, told.outcome()),
            platform::MailStart::LinkOnly);
  EXPECT_EQ(r.urls, QStringList{"mailto:head@lions.org,ann@mail.com"});
  EXPECT_EQ(told.withoutAttachment, 1);
  // The link finding no mail program either is told as well.
  r.urlEnded(false);
  EXPECT_EQ(told.noMailProgram, 1);
}

TEST_F(ComposeMail, XdgEmailFailingLaterHandsOverTheLinkAndTellsHowThatEnded) {
  for (const bool linkTaken : {true, false}) {
    DesktopRecorder r(true);
    Told told;
    EXPECT_EQ(platform::composeMail({"head@lions.org"}, page, told.outcome()), platform::MailStart::Attached);
    ASSERT_TRUE(r.lateFailure);
    r.lateFailure();
    EXPECT_EQ(r.urls, QStringList{"mailto:head@lions.org"});
    EXPECT_EQ(told.withoutAttachment + told.noMailProgram, 0);  // not known until the link's hand-over ends
    r.urlEnded(linkTaken);
    EXPECT_EQ(told.withoutAttachment, linkTaken ? 1 : 0);
    EXPECT_EQ(told.noMailProgram, linkTaken ? 0 : 1);
  }
}

TEST_F(ComposeMail, NothingThatCanStartIsToldAtOnce) {
  DesktopRecorder r(false, false);
  Told told;
  EXPECT_EQ(platform::composeMail({"head@lions.org"}, page, told.outcome()), platform::MailStart::Failed);
  EXPECT_EQ(told.noMailProgram, 1);
  EXPECT_EQ(told.withoutAttachment, 0);
}

TEST_F(ComposeMail, AMissingAttachmentOrNoAttachmentOpensTheLink) {
  DesktopRecorder r(true);
  EXPECT_EQ(platform::composeMail({"head@lions.org"}, dir.filePath("gone.htm")), platform::MailStart::LinkOnly);
  EXPECT_EQ(platform::composeMail({"head@lions.org"}, QString()), platform::MailStart::LinkOnly);
  EXPECT_TRUE(r.programs.isEmpty());
  EXPECT_EQ(r.urls.size(), 2);
}

TEST(StartProgram, AMissingProgramIsNotStarted) {
  EXPECT_FALSE(platform::startProgram("brellix-no-such-program-here", {"x"}));
}

// The real hand-over, to stand-ins for xdg-open and xdg-email on the PATH:
// each writes the arguments it got to a file named after it plus "-given",
// and its exit status, watched without waiting for it, tells whether a
// program took the address.
class OpenUrl : public ::testing::Test {
 protected:
  void SetUp() override {
    path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(dir.path()));
  }
  void TearDown() override {
    qputenv("PATH", path);
    platform::setHandOverGrace(platform::kHandOverGraceMs);
  }
  // A stand-in `name` that exits with `status` after `seconds`.
  void standIn(int status, const char* seconds = "0", const QString& name = "xdg-open") {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(dir.filePath(name + "-given")) +
            "'\n/bin/sleep " + seconds + "\nexit " + QByteArray::number(status) + "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QByteArray given(const QString& name = "xdg-open") {
    QFile f(dir.filePath(name + "-given"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir dir;
  QByteArray path;
};

TEST_F(OpenUrl, XdgOpenGetsTheAddressAndItsExitStatusTellsWhetherAProgramTookIt) {
  const QUrl url = QUrl::fromLocalFile(dir.filePath("Lions Schedule.htm"));
  for (const int status : {0, 3, 4}) {
    standIn(status);
    std::optional<bool> taken;
    EXPECT_TRUE(platform::openUrl(url, [&](bool t) { taken = t; }));
    EXPECT_FALSE(taken.has_value());  // the hand-over goes on without the caller
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.has_value(); }, 10000)) << status;
    EXPECT_EQ(*taken, status == 0) << status;
    EXPECT_EQ(given(), url.toString(QUrl::FullyEncoded).toUtf8() + "\n");
  }
}

// xdg-open that found a program may run it in the foreground and end with its
// status once the coach closes it: a failure that late is no "no program".
TEST_F(OpenUrl, AFailureAfterTheGraceMeansAProgramRanAndTookTheAddress) {
  platform::setHandOverGrace(300);
  const QUrl url = QUrl::fromLocalFile(dir.filePath("Lions Schedule.htm"));
  for (const int status : {3, 4}) {
    standIn(status, "0.8");
    std::optional<bool> taken;
    EXPECT_TRUE(platform::openUrl(url, [&](bool t) { taken = t; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.has_value(); }, 10000)) << status;
    EXPECT_TRUE(*taken) << status;
  }
}

// xdg-open's own search for a program can take seconds on a slow or busy
// machine before it fails: that is still no program, as a quick failure is.
TEST_F(OpenUrl, ASlowFailureIsStillNoProgram) {
  standIn(3, "12");
  std::optional<bool> taken;
  EXPECT_TRUE(platform::openUrl(QUrl::fromLocalFile(dir.filePath("Lions Schedule.htm")), [&](bool t) { taken = t; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return taken.has_value(); }, 20000));
  EXPECT_FALSE(*taken);
}

TEST_F(OpenUrl, WithoutXdgOpenNothingStartsAndTheFailureIsToldAtOnce) {
  std::optional<bool> taken;
  EXPECT_FALSE(platform::openUrl(platform::mailtoUrl({"head@lions.org"}), [&](bool t) { taken = t; }));
  EXPECT_EQ(taken, std::optional<bool>(false));
}

// The mail program started through xdg-email: a quick failure hands over the
// "mailto:" link instead; a failure after the grace was a mail program that
// ran (and was closed), so nothing more starts and nothing is told.
class MailHandOver : public OpenUrl {};

TEST_F(MailHandOver, OnlyAQuickFailureOfXdgEmailHandsOverTheLink) {
  const struct {
    const char* seconds;  // how long xdg-email runs before it fails
    int grace;
    bool linkInstead;
  } cases[] = {{"0", platform::kHandOverGraceMs, true}, {"0.8", 300, false}};
  for (const auto& c : cases) {
    QFile::remove(dir.filePath("xdg-open-given"));
    platform::setHandOverGrace(c.grace);
    const QString page = dir.filePath("Lions-Schedule.htm");
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    standIn(4, c.seconds, "xdg-email");
    standIn(0);
    Told told;
    EXPECT_EQ(platform::composeMail({"head@lions.org"}, page, told.outcome()), platform::MailStart::Attached);
    ASSERT_TRUE(QTest::qWaitFor(testing_support::desktopProgramsEnded, 10000)) << c.seconds;
    EXPECT_EQ(given("xdg-email").toStdString(), "--attach\n" + page.toStdString() + "\nhead@lions.org\n");
    EXPECT_EQ(given().toStdString(), c.linkInstead ? "mailto:head@lions.org\n" : "") << c.seconds;
    EXPECT_EQ(told.withoutAttachment, c.linkInstead ? 1 : 0) << c.seconds;
    EXPECT_EQ(told.noMailProgram, 0) << c.seconds;
  }
}

}  // namespace
