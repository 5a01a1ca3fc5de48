// The desktop layer's mail: which addresses count, the "mailto:" link, and
// the command that starts a mail with an attachment.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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
  EXPECT_EQ(platform::composeMail({"head@lions.org", "ann@mail.com"}, page), platform::MailStart::LinkOnly);
  EXPECT_EQ(r.urls, QStringList{"mailto:head@lions.org,ann@mail.com"});
}

TEST_F(ComposeMail, XdgEmailFailingLaterOpensTheLinkAndTellsTheCaller) {
  DesktopRecorder r(true);
  int told = 0;
  EXPECT_EQ(platform::composeMail({"head@lions.org"}, page, [&] { ++told; }), platform::MailStart::Attached);
  ASSERT_TRUE(r.lateFailure);
  r.lateFailure();
  EXPECT_EQ(r.urls, QStringList{"mailto:head@lions.org"});
  EXPECT_EQ(told, 1);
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

}  // namespace
