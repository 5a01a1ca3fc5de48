// The reports folder, the report viewer and the one way pages are written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <QLabel>

#include "data/filecopy.h"
#include "data/ini.h"
#include "graphs/frmimage.h"
#include "platform/prompts.h"
#include "shell/reportfiles.h"
#include "shell/sharedstate.h"
#include "shell/shellfixture.h"
#include "support/desktoprecorder.h"
#include "support/scriptedprompts.h"

using platform::Answer;
using shell::shared;
using testing_support::DesktopRecorder;
using testing_support::ScriptedPrompts;

namespace {

// Each test starts from the shell fixture's root() and settings(); the helpers below read and
// write the stored reports folder and create the files the scripted file dialog returns, so every
// check on the folder goes through the same settings key the program uses.
class ReportFilesTest : public shell_testing::ShellTest {
 protected:
  // The stored reports folder, key "ddir" of section "dELTA" in kelvosta.ini; ReadIni takes the
  // file name first and WriteIni takes it last.
  QString ddir() const { return data::ReadIni("kelvosta.ini", "dELTA", "ddir"); }
  void setDdir(const QString& folder) { data::WriteIni("dELTA", "ddir", folder, "kelvosta.ini"); }
  // Creates any subfolders the name carries first, so "sub/Lions-Schedule.htm" also makes
  // Reports/sub; the default content "x" is neither a page nor a picture, which is why the
  // broken-picture test can reuse this helper.
  QString makeFile(const QString& name, const QByteArray& bytes = "x") {
    const QString path = root() + "/Reports/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    testing_support::writeFileBytes(path, bytes);
    return path;
  }
  // A real picture, 200 by 120 by default, always encoded as JPEG whatever the extension, so
  // "Chart.png" holds JPEG bytes; the EXPECT fails the test if the image cannot be encoded.
  QString makePicture(const QString& name, int width = 200, int height = 120) {
    const QString path = root() + "/Reports/" + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
  }
  // The two lines handed to the page writer; the file on disk holds each followed by "\r\n",
  // giving the "<htm>\r\n</htm>\r\n" the byte checks expect.
  QStringList page() const { return {"<htm>", "</htm>"}; }
};

TEST_F(ReportFilesTest, AMissingReportsFolderIsTheProgramFolderWithItsSlash) {
  // Reading the folder when none is stored also stores the default, as the ddir check after it
  // shows.
  EXPECT_EQ(shell::reportsFolder(), root() + "/");
  EXPECT_EQ(ddir(), root() + "/");
  // Backslashes in the stored value come back as forward slashes, and the final separator is kept.
  setDdir("C:\\Coach\\Reports\\");
  EXPECT_EQ(shell::reportsFolder(), "C:/Coach/Reports/");
}

// A reports folder longer than any path (ten million characters in the
// settings file) is none the program stored: the reports folder is the
// default, which is stored in its place. One as long as a path can be (4096
// characters with its final "/") is kept whole.
TEST_F(ReportFilesTest, AReportsFolderLongerThanAnyPathIsTheDefault) {
  // 1 + 4094 + 1 = 4096 characters, the longest value that must survive unchanged.
  const QString longest = "/" + QString(4094, 'r') + "/";
  struct Case {
    QString stored, folder;
  };
  // The first case is kept whole; the second, ten million characters, is replaced by root() plus
  // "/" both in the returned value and in the settings file.
  const Case cases[] = {
      {longest, longest},
      {"/" + QString(10'000'000, 'r') + "/", root() + "/"},
  };
  for (const Case& c : cases) {
    setDdir(c.stored);
    // Compared whole, printed by their first characters.
    const QString folder = shell::reportsFolder();
    // EXPECT_TRUE on == rather than EXPECT_EQ, so that a failure prints 80 characters and a size
    // instead of the whole multi-megabyte string.
    EXPECT_TRUE(folder == c.folder) << folder.left(80).toStdString() << " (" << folder.size() << " characters)";
    const QString stored = ddir();
    EXPECT_TRUE(stored == c.folder) << stored.left(80).toStdString() << " (" << stored.size() << " characters)";
  }
}

// A settings file that cannot be written when a page chosen in another folder
// is opened: the page opens all the same, "ddir" keeps the folder it held, and
// the coach is told the file, the system's reason and what follows from it.
TEST_F(ReportFilesTest, AReportsFolderThatCannotBeStoredIsTold) {
  setDdir("/srv/reports/");
  // The settings file's bytes before the view, compared at the end to show the failed write left
  // it untouched.
  const QByteArray before = testing_support::readFileBytes(settings() + "/kelvosta.ini");
  const QString pageFile = makeFile("sub/Lions-Schedule.htm");
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  // The scripted dialog returns the page, and the single message box that follows is answered Ok
  // with this expected text, whose reason is the system's text for EACCES.
  prompts.file(pageFile).answer(Answer::Ok, "The settings file " + settings() +
                                                "/kelvosta.ini could not be written:\n" + std::strerror(EACCES) +
                                                "\n\nIt is left as it was. The next Save or View dialog starts in "
                                                "the reports folder it still names.");
  // The first write step fails, here the settings write that remembers the page's folder; it is
  // reset to 0 at once so later writes succeed.
  data::failWriteStep(1);
  shell::ViewReportFile();
  data::failWriteStep(0);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].title, "Brellix...Save Error");
  EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
  EXPECT_EQ(prompts.beeps, 1);
  // The failed settings write does not stop the page: exactly one URL still reaches the desktop.
  EXPECT_EQ(desktop.urls.size(), 1);
  EXPECT_EQ(testing_support::readFileBytes(settings() + "/kelvosta.ini"), before);
}

TEST_F(ReportFilesTest, ViewerCancelChangesNothing) {
  // Both with and without a final slash, the dialog's folder is the stored value as it stands.
  for (const QString& stored : {QString("/srv/reports/"), QString("/srv/reports")}) {
    setDdir(stored);
    ScriptedPrompts prompts;
    // An empty choice is a cancel: the stored folder must stay as it was.
    prompts.file("");
    shell::ViewReportFile();
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(prompts.fileDialogs[0].title, "View htm");
    EXPECT_EQ(prompts.fileDialogs[0].folder, stored);
    EXPECT_EQ(prompts.fileDialogs[0].fileName, "");
    EXPECT_EQ(ddir(), stored);
  }
}

TEST_F(ReportFilesTest, ViewerOpensPagesAndOtherPicturesAsFileUrlsAndRemembersTheirFolder) {
  const QString pageFile = makeFile("sub/Lions-Schedule.htm");
  const QString upper = makePicture("Chart.JPG");
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  // Two scripted choices for two views in a row; after each, ddir names that file's folder with a
  // final slash.
  prompts.file(pageFile).file(upper);
  shell::ViewReportFile();
  EXPECT_EQ(ddir(), root() + "/Reports/sub/");
  shell::ViewReportFile();
  // Both files go to the desktop as fully encoded file URLs, the upper-case picture included.
  EXPECT_EQ(desktop.urls, (QStringList{QUrl::fromLocalFile(pageFile).toString(QUrl::FullyEncoded),
                                       QUrl::fromLocalFile(upper).toString(QUrl::FullyEncoded)}));
  EXPECT_EQ(ddir(), root() + "/Reports/");
  EXPECT_EQ(graphs::frmimage::instance(), nullptr);  // an upper-case JPG is not shown here
}

// A shell script chosen in the viewer is neither handed to the desktop nor remembered as the
// reports folder.
TEST_F(ReportFilesTest, ViewerRefusesOtherFilesWithAMessage) {
  setDdir("/srv/reports/");
  const QString script = makeFile("run.sh", "#!/bin/sh\n");
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  prompts.file(script);
  shell::ViewReportFile();
  EXPECT_TRUE(desktop.urls.isEmpty());
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("Only HTML pages (.htm, .html) and pictures are opened here"));
  EXPECT_EQ(ddir(), "/srv/reports/");
}

TEST_F(ReportFilesTest, ViewerShowsAGraphPictureInThePictureWindow) {
  const QString chart = makePicture("chart.jpg");
  ScriptedPrompts prompts;
  prompts.file(chart);
  shell::ViewReportFile();
  graphs::frmimage* w = graphs::frmimage::instance();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), chart);
  // The picture keeps its 200 by 120 size and is centred across the window at the top: in a window
  // 600 wide it starts at x = (600 - 200) / 2 = 200.
  EXPECT_EQ(w->Image1->geometry(), QRect((w->width() - 200) / 2, 0, 200, 120));
  EXPECT_EQ(ddir(), root() + "/Reports/");
  EXPECT_TRUE(shared().ReportFile.isEmpty());  // the picture window never sets it
}

TEST_F(ReportFilesTest, APictureThatCannotBeLoadedIsReportedAndChangesNothing) {
  setDdir("/srv/reports/");
  // A .jpg name over bytes that are no picture: the load fails, one message is shown, no picture
  // window opens and ddir stays as set.
  const QString broken = makeFile("broken.jpg", "not a picture");
  ScriptedPrompts prompts;
  prompts.file(broken);
  shell::ViewReportFile();
  EXPECT_EQ(prompts.texts(), QStringList{"The picture " + broken + " could not be loaded."});
  EXPECT_EQ(graphs::frmimage::instance(), nullptr);
  EXPECT_EQ(ddir(), "/srv/reports/");
}

TEST_F(ReportFilesTest, PageNamesAreKeptOrGetHtm) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {{"x.txt", "x.txt.htm"}, {"a.html", "a.html"}, {"B.HTM", "B.HTM"}, {"PL-Bears", "PL-Bears.htm"}};
  for (const auto& c : cases) {
    ScriptedPrompts prompts;
    // The dialog returns the chosen name under root(), and the view question that follows the
    // write is answered No.
    prompts.file(root() + "/" + c.chosen).answer(Answer::No);
    EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "PL-Bears", [&] { return page(); }),
              shell::PageWrite::Written);
    const QString written = root() + "/" + c.written;
    EXPECT_EQ(shared().ReportFile, written);
    EXPECT_EQ(testing_support::readFileBytes(written), QByteArray("<htm>\r\n</htm>\r\n"));
    EXPECT_EQ(prompts.texts(), QStringList{"Would you like to view " + written + "?"});
    EXPECT_EQ(prompts.shown[0].title, "View");
  }
  // The name as chosen is never written when ".htm" was added to it.
  EXPECT_FALSE(QFile::exists(root() + "/x.txt"));
}

TEST_F(ReportFilesTest, SaveDialogStartsInTheReportsFolderWithTheSuggestedName) {
  // Stored with native separators; the dialog must still receive the forward-slash form with its
  // final slash.
  setDdir(QDir::toNativeSeparators(root() + "/Reports/"));
  ScriptedPrompts prompts;
  prompts.file("");
  shell::SaveReportPage(nullptr, "Save Schedule As", "Lions-Schedule", [&] { return page(); });
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  const platform::FileDialog& d = prompts.fileDialogs[0];
  EXPECT_EQ(d.title, "Save Schedule As");
  EXPECT_EQ(d.folder, root() + "/Reports/");
  EXPECT_TRUE(QFileInfo(d.folder).isDir());  // the default folder is made for it
  EXPECT_EQ(d.fileName, "Lions-Schedule");
  EXPECT_EQ(d.filter, " Files (*.htm)");
  EXPECT_TRUE(d.confirmOverwrite);
}

TEST_F(ReportFilesTest, ViewQuestionYesOpensThePageAndEmailPendingSkipsIt) {
  DesktopRecorder desktop;
  {
    ScriptedPrompts prompts;
    prompts.file(root() + "/one.htm").answer(Answer::Yes);
    // Answering Yes hands the written page to the desktop and remembers its folder.
    shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); });
  }
  EXPECT_EQ(desktop.urls, QStringList{QUrl::fromLocalFile(root() + "/one.htm").toString(QUrl::FullyEncoded)});
  EXPECT_EQ(ddir(), root() + "/");
  // With an email pending no view question is asked, the flag is cleared, and ReportFile names the
  // page for the mail.
  shared().EmailPending = 1;
  QDir().mkpath(root() + "/mail");
  ScriptedPrompts prompts;
  prompts.file(root() + "/mail/two.htm");
  shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); });
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(shared().EmailPending, 0);
  EXPECT_EQ(shared().ReportFile, root() + "/mail/two.htm");
  EXPECT_EQ(ddir(), root() + "/mail/");
}

// No browser or picture viewer: the desktop's hand-over ends with a failure
// after the question or the viewer has returned, and the user is told, with
// the file's path so that it can be opened by hand.
TEST_F(ReportFilesTest, APageOrPictureNoProgramTookIsToldWithItsPath) {
  const QString pageFile = root() + "/one.htm";
  const QString picture = makePicture("Chart.png");
  const QString pageMessage = "No program could open the page " + pageFile + ".\nOpen it by hand in a web browser.";
  const QString pictureMessage =
      "No program could open the picture " + picture + ".\nOpen it by hand in a picture viewer.";
  {
    DesktopRecorder desktop;
    ScriptedPrompts prompts;
    prompts.file(pageFile).answer(Answer::Yes);
    shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); });
    // Only the view question so far: a failed hand-over is reported later, when the desktop
    // reports that the URL has ended.
    ASSERT_EQ(prompts.shown.size(), 1u);  // the view question
    ASSERT_TRUE(desktop.urlEnded);
    // Ending the hand-over with failure adds the second prompt, an Ok box with an exclamation icon
    // and the page's path.
    desktop.urlEnded(false);
    ASSERT_EQ(prompts.shown.size(), 2u);
    testing_support::expectPrompt(prompts.shown[1], pageMessage, platform::Buttons::Ok, platform::Icon::Exclamation,
                                  "Brellix...View Page");
  }
  {
    DesktopRecorder desktop;
    ScriptedPrompts prompts;
    prompts.file(pageFile).file(picture);
    shell::ViewReportFile();
    desktop.urlEnded(false);
    shell::ViewReportFile();
    desktop.urlEnded(false);
    EXPECT_EQ(prompts.texts(), (QStringList{pageMessage, pictureMessage}));
    EXPECT_EQ(prompts.shown[1].title, "Brellix...View Picture");
  }
  {
    // No xdg-open at all: told at once.
    DesktopRecorder desktop(true, false);
    ScriptedPrompts prompts;
    prompts.file(pageFile);
    shell::ViewReportFile();
    EXPECT_EQ(prompts.texts(), QStringList{pageMessage});
  }
  {
    // A program took it: nothing more is said.
    DesktopRecorder desktop;
    ScriptedPrompts prompts;
    prompts.file(pageFile);
    shell::ViewReportFile();
    desktop.urlEnded(true);
    EXPECT_TRUE(prompts.shown.empty());
  }
}

TEST_F(ReportFilesTest, CancelLeavesNoReportFileAndClearsTheEmailRequest) {
  // A previous page and a pending email, both cleared by the cancel while the reports folder
  // stays.
  shared().ReportFile = "/old/page.htm";
  shared().EmailPending = 1;
  setDdir("/srv/reports/");
  ScriptedPrompts prompts;
  prompts.file("");
  EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); }),
            shell::PageWrite::Cancelled);
  EXPECT_TRUE(shared().ReportFile.isEmpty());
  EXPECT_EQ(shared().EmailPending, 0);
  EXPECT_EQ(ddir(), "/srv/reports/");
}

TEST_F(ReportFilesTest, ALongerNameThatExistsIsReplacedOnlyAfterAQuestion) {
  const QString existing = root() + "/x.txt.htm";
  testing_support::writeFileBytes(existing, "keep");
  {
    ScriptedPrompts prompts;
    // The file dialog's own overwrite check covered "x.txt", not the longer name, so the replace
    // question comes from the program; No keeps the file and counts as Cancelled.
    prompts.file(root() + "/x.txt").answer(Answer::No, "x.txt.htm already exists.\nDo you want to replace it?");
    EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); }),
              shell::PageWrite::Cancelled);
  }
  EXPECT_EQ(testing_support::readFileBytes(existing), QByteArray("keep"));
  {
    // Enter answers No, as in the file dialog's own question: a reflexive
    // Enter replaces nothing.
    ScriptedPrompts prompts;
    prompts.file(root() + "/x.txt").enter("x.txt.htm already exists.\nDo you want to replace it?");
    EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); }),
              shell::PageWrite::Cancelled);
    ASSERT_EQ(prompts.shown.size(), 1u);
    // No is the question's default button, so Enter cannot replace the file.
    EXPECT_EQ(prompts.shown[0].defaultButton, Answer::No);
  }
  EXPECT_EQ(testing_support::readFileBytes(existing), QByteArray("keep"));
  ScriptedPrompts prompts;
  // Yes to the replace question, then No to the view question, in that order.
  prompts.file(root() + "/x.txt").answer(Answer::Yes).answer(Answer::No);
  EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); }),
            shell::PageWrite::Written);
  EXPECT_EQ(testing_support::readFileBytes(existing), QByteArray("<htm>\r\n</htm>\r\n"));
}

TEST_F(ReportFilesTest, APageThatCannotBeWrittenIsReportedWithTheReason) {
  // A file where the folder should be: nothing can be created under it.
  testing_support::writeFileBytes(root() + "/notafolder", "x");
  shared().ReportFile = "/old/page.htm";
  shared().EmailPending = 1;
  setDdir("/srv/reports/");
  ScriptedPrompts prompts;
  prompts.file(root() + "/notafolder/page.htm");
  EXPECT_EQ(shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); }),
            shell::PageWrite::Failed);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.startsWith("The page " + root() + "/notafolder/page.htm could not be written:\n"))
      << prompts.shown[0].text.toStdString();
  // Longer than the fixed prefix, so the system's reason follows it.
  EXPECT_GT(prompts.shown[0].text.size(), QString("The page " + root() + "/notafolder/page.htm could not be written:\n").size());
  // A failed write clears ReportFile and the email request exactly as a cancel does.
  EXPECT_TRUE(shared().ReportFile.isEmpty());
  EXPECT_EQ(shared().EmailPending, 0);
  EXPECT_EQ(ddir(), "/srv/reports/");
}

TEST_F(ReportFilesTest, EveryFailingWriteStepLeavesThePageAsItWasAndSaysSo) {
  const QString path = root() + "/page.htm";
  const QByteArray written("<htm>\r\n</htm>\r\n");
  auto save = [&] {
    ScriptedPrompts prompts;
    prompts.file(path).answer(Answer::No);
    const shell::PageWrite result = shell::SaveReportPage(nullptr, "Save Stats As", "x", [&] { return page(); });
    return std::make_pair(result, prompts.shown.empty() ? QString() : prompts.shown[0].text);
  };
  // The reports folder names the page's folder already: only the page is
  // written (the settings file's own faults are in the write-fault test).
  shell::rememberReportFolder(path);
  // One clean save counts the write steps taken; the loop then fails each in turn, from 1 to that
  // count.
  data::failWriteStep(0);
  ASSERT_EQ(save().first, shell::PageWrite::Written);
  const int steps = data::writeStepsTaken();
  ASSERT_GE(steps, 3);
  for (int n = 1; n <= steps; ++n) {
    testing_support::writeFileBytes(path, "old page");
    shared().ReportFile = "/old/page.htm";
    data::failWriteStep(n);
    const auto [result, text] = save();
    data::failWriteStep(0);
    EXPECT_EQ(result, shell::PageWrite::Failed) << "step " << n;
    EXPECT_TRUE(text.startsWith("The page " + path + " could not be written:\n")) << text.toStdString();
    // Whichever step fails, the old page stays as it was and ReportFile is emptied.
    EXPECT_EQ(testing_support::readFileBytes(path), QByteArray("old page")) << "step " << n;
    EXPECT_TRUE(shared().ReportFile.isEmpty());
    // No leftover file whose name contains ".part", hidden files included, may remain in root()
    // after any failed step.
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden).filter(".part"), QStringList()) << "step " << n;
  }
  // With failures reset, a final save writes the page in full, so no failed step left a state that
  // blocks the next write.
  EXPECT_EQ(save().first, shell::PageWrite::Written);
  EXPECT_EQ(testing_support::readFileBytes(path), written);
}

}  // namespace
