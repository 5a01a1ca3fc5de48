// The Save dialog that adds the chosen filter's extension to a name given
// without one, before its overwrite question.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/savefiledialog.h"

using platform::withDefaultSuffix;

TEST(SaveFileDialog, ExtensionAddedOnlyWhenTheNameHasNone) {
  struct Case {
    const char* path;
    const char* suffix;
    const char* expected;
  } cases[] = {
      {"/r/Lions-Points", "jpg", "/r/Lions-Points.jpg"},
      {"/r/graph.BMP", "jpg", "/r/graph.BMP"},             // its own extension stays
      {"/r/graph.png", "jpg", "/r/graph.png"},             // another kind: the caller says so
      {"/r/Points for #3  T.J.  Smith", "gif", "/r/Points for #3  T.J.  Smith.gif"},  // blank after "."
      {"/r/graph.", "wmf", "/r/graph.wmf"},
      {"/r/my.pictures/graph", "bmp", "/r/my.pictures/graph.bmp"},  // a "." in the folder only
      {"/r/graph", "", "/r/graph"},                                 // a filter without a pattern
  };
  for (const Case& c : cases) EXPECT_EQ(withDefaultSuffix(c.path, c.suffix), c.expected) << c.path;
}

TEST(SaveFileDialog, FilterSuffixIsTheFirstPattern) {
  EXPECT_EQ(platform::filterSuffix("JPG - JPEG picture (*.jpg)"), "jpg");
  EXPECT_EQ(platform::filterSuffix("Pages (*.htm *.html)"), "htm");
  EXPECT_EQ(platform::filterSuffix("All files (*)"), "");
}

// Driven as a user would: a name typed in the dialog, another filter chosen,
// then Save.
TEST(SaveFileDialog, AcceptingANameWithoutExtensionChoosesTheFilterOne) {
  QTemporaryDir dir;
  platform::SaveFileDialog dialog(nullptr, "Save Graph", dir.path(),
                                  "JPG - JPEG picture (*.jpg);;BMP - Bitmap (*.bmp)");
  dialog.selectNameFilter("BMP - Bitmap (*.bmp)");
  dialog.selectFile("Points for #3  T.J.  Smith");
  dialog.open();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(dialog.selectedFiles().size(), 1);
  EXPECT_EQ(dialog.selectedFiles().front(), dir.path() + "/Points for #3  T.J.  Smith.bmp");
}

// Typed as a coach types it: the name box has the focus while the name is
// typed and Enter pressed, with another filter chosen first; a name typed
// with a folder goes into that folder.
TEST(SaveFileDialog, ANameTypedAndEnteredGetsTheChosenFiltersExtension) {
  QTemporaryDir dir;
  const QString other = dir.path() + "/other";
  ASSERT_TRUE(QDir().mkpath(other));
  struct Case {
    QString typed;
    QString expected;
  } cases[] = {
      {"leadgraph", dir.path() + "/leadgraph.gif"},
      {other + "/teamgraph", other + "/teamgraph.gif"},
      {"shot.bmp", dir.path() + "/shot.bmp"},
  };
  for (const Case& c : cases) {
    platform::SaveFileDialog dialog(nullptr, "Save Graph", dir.path(),
                                    "JPG - JPEG picture (*.jpg);;BMP - Bitmap (*.bmp);;GIF - GIF picture (*.gif)");
    dialog.selectFile("proposed.jpg");
    dialog.open();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.selectNameFilter("GIF - GIF picture (*.gif)");
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, c.typed);
    ASSERT_TRUE(name->hasFocus());
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed.toStdString();
    EXPECT_EQ(dialog.selectedFiles().value(0), c.expected) << c.typed.toStdString();
  }
}
