// A mail handed over to xdg-email while the coach quits the program: once the
// program is closing, the hand-over's end is not acted on. Played by a child
// run of this binary (support/childscenario.h), whose application really
// quits and is destroyed; the stand-ins on its PATH leave marker files that
// this side reads once the child has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/desktop.h"
#include "platform/prompts.h"
#include "support/childscenario.h"
#include "support/desktoprecorder.h"

namespace {

// The folder of the stand-ins and marker files, handed to the child.
const char kFolderVariable[] = "BRELLIX_QUIT_FOLDER";

// How the program ends while xdg-email runs.
enum class Quit {
  // The last window closes: the event loop ends (aboutToQuit) and the
  // application is destroyed with xdg-email still running; ~QProcess kills it.
  MailStillRunning,
  // xdg-email ends with a failure after the event loop has ended, before the
  // application is destroyed.
  MailEndsWhileQuitting,
  // The application is destroyed without its event loop ever ending (no
  // aboutToQuit), xdg-email still running.
  DestroyedWithoutQuit,
};

// Writes every prompt the child shows to the file "prompts", a line each,
// while it exists; messages are answered with OK, dialogs cancelled.
class PromptLog : public platform::Prompts {
 public:
  explicit PromptLog(const QString& path) : path_(path) { platform::setPrompts(this); }
  ~PromptLog() override { platform::setPrompts(nullptr); }
  platform::Answer ask(const QString& text, platform::Buttons, platform::Icon, const QString&) override {
    log(text);
    return platform::Answer::Ok;
  }
  void beep() override { log("beep"); }
  QString openFile(const platform::FileDialog& d) override { return log(d.title), QString(); }
  QString saveFile(const platform::FileDialog& d) override { return log(d.title), QString(); }
  bool choosePrinter(QPrinter&) override { return log("printer"), false; }

 private:
  void log(const QString& text) {
    QFile f(path_);
    if (f.open(QIODevice::Append)) f.write(text.toUtf8() + "\n");
  }
  QString path_;
};

// The child's side: a window, and the page mailed from it as the e-mail
// dialog does (xdg-email with the page attached, each outcome told by a later
// message); the coach quits once xdg-email runs. Exit codes other than 0 say
// which step did not come.
int playQuit(int& argc, char** argv, Quit quit) {
  const QString folder = qEnvironmentVariable(kFolderVariable);
  const PromptLog prompts(folder + "/prompts");  // outlives the application
  int result = 0;
  {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Brellix");
    window.show();
    // However slow the machine, xdg-email's failure counts as a quick one.
    platform::setHandOverGrace(600000);
    platform::MailOutcome outcome;
    outcome.withoutAttachment = [] {
      platform::laterMessage("The mail went without its attachment.", "Mail", platform::Icon::Exclamation);
    };
    outcome.noMailProgram = [] {
      platform::laterMessage("No mail program could be started.", "Mail", platform::Icon::Exclamation);
    };
    if (platform::composeMail({"head@lions.org"}, folder + "/Lions-Schedule.htm", outcome) !=
        platform::MailStart::Attached)
      return 3;
    const auto mailRuns = [&] { return QFile::exists(folder + "/xdg-email-started"); };
    if (quit == Quit::DestroyedWithoutQuit) return QTest::qWaitFor(mailRuns, 20000) ? 0 : 4;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (mailRuns()) window.close();  // the last window: the program quits
    });
    poll.start(20);
    QTimer::singleShot(20000, &app, [&] { app.exit(4); });
    result = app.exec();
    if (quit == Quit::MailEndsWhileQuitting) {
      // Let xdg-email fail now, and give its end every chance to be acted on.
      QFile(folder + "/quit").open(QIODevice::WriteOnly);
      const auto mailEnded = [&] {
        return QFile::exists(folder + "/xdg-email-ended") && testing_support::desktopProgramsEnded();
      };
      if (!QTest::qWaitFor(mailEnded, 20000)) result = 5;
    }
  }
  return result;
}

const bool registered = [] {
  testing_support::registerChildScenario(
      "quit-while-mail-runs", [](int& argc, char** argv) { return playQuit(argc, argv, Quit::MailStillRunning); });
  testing_support::registerChildScenario("quit-then-mail-fails", [](int& argc, char** argv) {
    return playQuit(argc, argv, Quit::MailEndsWhileQuitting);
  });
  testing_support::registerChildScenario("destroyed-while-mail-runs", [](int& argc, char** argv) {
    return playQuit(argc, argv, Quit::DestroyedWithoutQuit);
  });
  return true;
}();

void writeScript(const QString& path, const QByteArray& body) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n" + body);
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(QuitWhileMailIsHandedOver, NothingStartsAndNothingIsToldOnceTheProgramCloses) {
  for (const char* scenario : {"quit-while-mail-runs", "quit-then-mail-fails", "destroyed-while-mail-runs"}) {
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    QFile(dir.filePath("Lions-Schedule.htm")).open(QIODevice::WriteOnly);
    // xdg-email runs until the child says it has quit (or half a minute), then
    // fails; xdg-open, the fallback, only leaves its marker.
    writeScript(dir.filePath("xdg-email"),
                ": > '" + folder + "/xdg-email-started'\n"
                "i=0\nwhile [ ! -e '" + folder + "/quit' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                ": > '" + folder + "/xdg-email-ended'\nexit 4\n");
    writeScript(dir.filePath("xdg-open"), "printf '%s\\n' \"$@\" > '" + folder + "/xdg-open-started'\nexit 0\n");
    QProcessEnvironment env;
    env.insert("PATH", dir.path() + ":/usr/bin:/bin");
    env.insert(kFolderVariable, dir.path());
    EXPECT_EQ(testing_support::runChildScenario(scenario, env), 0) << scenario;
    EXPECT_TRUE(QFile::exists(dir.filePath("xdg-email-started"))) << scenario;
    // A process started at the child's very end would have left its marker by now.
    QTest::qWait(700);
    EXPECT_FALSE(QFile::exists(dir.filePath("xdg-open-started"))) << scenario;
    QFile prompts(dir.filePath("prompts"));
    EXPECT_FALSE(prompts.exists()) << scenario << ": "
                                   << (prompts.open(QIODevice::ReadOnly) ? prompts.readAll().toStdString() : "");
  }
}

}  // namespace
