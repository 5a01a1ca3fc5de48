// The graph picture window: the picture centred at its own size, "Select
// Graph", "Ok", and closing on deactivation but not under its own dialog.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "data/ini.h"
#include "graphs/frmimage.h"
#include "shell/sharedstate.h"
#include "shell/shellfixture.h"
#include "shell/shellprocs.h"
#include "support/desktoprecorder.h"
#include "support/scriptedprompts.h"

using graphs::frmimage;
using testing_support::DesktopRecorder;
using testing_support::ScriptedPrompts;

namespace {

// Fixture that writes test pictures under root()/Reports and reads back the ddir folder setting
// that Select Graph leaves in kelvosta.ini.
class FrmImageTest : public shell_testing::ShellTest {
 protected:
  // Fills a width-by-height image with red and saves it as JPG. A failed save fails the test
  // through EXPECT_TRUE, but the path is still returned.
  QString picture(const QString& name, int width, int height) {
    QDir().mkpath(root() + "/Reports");
    const QString path = root() + "/Reports/" + name;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
  }
  // Select Graph writes the folder of a picture it has loaded here, under section dELTA.
  QString ddir() const { return data::ReadIni("kelvosta.ini", "dELTA", "ddir"); }
};

TEST_F(FrmImageTest, APictureWiderThanTheWindowIsCentredOverhangingBothSides) {
  // Worked example: the picture is windowWidth + 300 wide and the window keeps windowWidth, so
  // centring puts its left edge at (windowWidth - (windowWidth + 300)) / 2 = -150, overhanging 150
  // pixels on each side.
  const QString wide = picture("wide.jpg", frmimage::windowWidth() + 300, 200);
  ScriptedPrompts prompts;
  frmimage* w = frmimage::showPicture(wide);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->width(), frmimage::windowWidth());
  EXPECT_EQ(w->Image1->x(), -150);
  EXPECT_EQ(w->Image1->y(), 0);
  EXPECT_EQ(w->Image1->size(), QSize(frmimage::windowWidth() + 300, 200));
  EXPECT_EQ(w->windowTitle(), wide);
}

// An 800 by 500 graph must fit whole: no overhang left or right, and its bottom no lower than the
// top of the buttons.
TEST_F(FrmImageTest, TheWindowHoldsTheSavedGraphPicturesWholeAboveItsButtons) {
  ScriptedPrompts prompts;
  frmimage* w = frmimage::showPicture(picture("graph.jpg", 800, 500));
  ASSERT_NE(w, nullptr);
  EXPECT_GE(w->Image1->x(), 0);
  EXPECT_LE(w->Image1->geometry().right(), w->width() - 1);
  EXPECT_LE(w->Image1->geometry().bottom(), w->Command2->y());
  EXPECT_EQ(w->Command2->text(), "Select Graph");
  EXPECT_EQ(w->Command1->text(), "Ok");
  EXPECT_LE(w->Command2->geometry().bottom(), w->height() - 1);
}

TEST_F(FrmImageTest, SelectGraphReplacesThePictureAndKeepsTheWindowSize) {
  frmimage* w = frmimage::showPicture(picture("first.jpg", 300, 200));
  ASSERT_NE(w, nullptr);
  const QSize size = w->size();
  const QString second = picture("second.jpg", 100, 50);
  // The prompts are created after showPicture, so fileDialogs holds only the dialog opened by
  // Select Graph.
  ScriptedPrompts prompts;
  prompts.file(second);
  w->Command2->click();
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].title, "View htm");
  EXPECT_EQ(prompts.fileDialogs[0].filter, "Graph Files (*.jpg)");
  EXPECT_EQ(frmimage::instance(), w);
  EXPECT_EQ(w->windowTitle(), second);
  // The smaller picture is re-centred horizontally at y 0 inside the unchanged window, for example
  // x = (width - 100) / 2.
  EXPECT_EQ(w->Image1->geometry(), QRect((w->width() - 100) / 2, 0, 100, 50));
  EXPECT_EQ(w->size(), size);
  // A successful pick stores the picture's folder with a trailing slash and leaves ReportFile
  // empty.
  EXPECT_EQ(ddir(), root() + "/Reports/");
  EXPECT_TRUE(shell::shared().ReportFile.isEmpty());
}

TEST_F(FrmImageTest, SelectGraphCancelOrABrokenPictureKeepsPictureCaptionAndFolder) {
  const QString first = picture("first.jpg", 300, 200);
  frmimage* w = frmimage::showPicture(first);
  // A known ddir value is set first so the test can show that neither a cancel nor a failed load
  // changes it.
  data::WriteIni("dELTA", "ddir", "/srv/reports", "kelvosta.ini");
  const QString broken = root() + "/Reports/broken.jpg";
  testing_support::writeFileBytes(broken, "no picture");
  ScriptedPrompts prompts;
  // The first click is cancelled with an empty name and says nothing. The second picks a file that
  // holds no picture data, and only that one produces the message.
  prompts.file("").file(broken);
  w->Command2_Click();
  w->Command2_Click();
  EXPECT_EQ(prompts.texts(), QStringList{"The picture " + broken + " could not be loaded."});
  EXPECT_EQ(w->windowTitle(), first);
  EXPECT_EQ(w->Image1->size(), QSize(300, 200));
  EXPECT_EQ(ddir(), "/srv/reports");
}

// An upper-case .JPG pick is handed to the desktop as a file URL rather than loaded, so the
// caption still names first.jpg.
TEST_F(FrmImageTest, SelectGraphOpensAnUpperCaseJpgWithItsDefaultProgram) {
  frmimage* w = frmimage::showPicture(picture("first.jpg", 300, 200));
  const QString upper = picture("Other.JPG", 10, 10);
  DesktopRecorder desktop;
  ScriptedPrompts prompts;
  prompts.file(upper);
  w->Command2_Click();
  EXPECT_EQ(desktop.urls, QStringList{QUrl::fromLocalFile(upper).toString(QUrl::FullyEncoded)});
  EXPECT_TRUE(w->windowTitle().endsWith("first.jpg"));
}

TEST_F(FrmImageTest, OkAndDeactivationCloseButNotWhileItsDialogIsUp) {
  frmimage* w = frmimage::showPicture(picture("first.jpg", 300, 200));
  QPointer<frmimage> guard(w);
  {
    ScriptedPrompts prompts;
    // Another window takes the activation while the open dialog is up.
    prompts.whileOpen = [&] { w->Form_Deactivate(); };
    prompts.file("");
    w->Command2_Click();
  }
  // Pending events are processed so that any deferred close caused by the deactivation would have
  // taken effect.
  settle();
  ASSERT_TRUE(guard);
  EXPECT_EQ(frmimage::instance(), w);
  // Outside its dialog, a deactivation clears instance() at once, and the window object is gone
  // only after events settle.
  w->Form_Deactivate();
  EXPECT_EQ(frmimage::instance(), nullptr);
  settle();
  EXPECT_FALSE(guard);

  ScriptedPrompts prompts;
  w = frmimage::showPicture(picture("again.jpg", 30, 20));
  // Ok closes the window the same way, clearing instance().
  w->Command1->click();
  EXPECT_EQ(frmimage::instance(), nullptr);
}

}  // namespace
