// Where the file dialogs start when their folder is not there; the default
// button of Qt's message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include "platform/prompts.h"
#include "support/scriptedprompts.h"

TEST(DialogStartFolder, AMissingFolderStartsInTheNearestFolderAboveIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = QDir::cleanPath(dir.path());
  ASSERT_TRUE(QDir(root).mkpath("Reports"));
  QFile file(root + "/notes.txt");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  struct Case {
    QString folder;
    QString start;
  } cases[] = {
      {root + "/Reports/", root + "/Reports"},        // there: itself
      {root + "/Graphs/", root},                      // not made yet: the data folder
      {root + "/stick/season/reports/", root},        // several levels gone
      {root + "/notes.txt/", root},                   // a file, not a folder
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::dialogStartFolder(c.folder), c.start) << c.folder.toStdString();
}

// A double that stands in for a while puts back what was installed before
// it. prompts() only hands each prompt on to the installed prompts, so
// putting it back as though it were one stands for "none": before, every
// prompt then handed itself on until the stack overflowed.
TEST(SetPrompts, PromptsItselfPutBackStandsForQtsDialogs) {
  testing_support::ScriptedPrompts scripted;
  EXPECT_EQ(platform::installedPrompts(), &scripted);
  platform::setPrompts(&platform::prompts());
  EXPECT_EQ(platform::installedPrompts(), nullptr);
  platform::beep();  // Qt's beep, once
  platform::setPrompts(&scripted);
  platform::beep();
  EXPECT_EQ(scripted.beeps, 1);
}

// Enter in Qt's message box presses its default button: Qt's own (Yes) unless
// the question names one.
TEST(QtPrompts, EnterPressesTheDefaultButtonTheQuestionNames) {
  struct Case {
    std::optional<platform::Answer> defaultButton;
    platform::Answer enter;
  } cases[] = {{std::nullopt, platform::Answer::Yes}, {platform::Answer::No, platform::Answer::No}};
  for (const Case& c : cases) {
    int boxes = 0;
    // Once the box is up, Enter; should it still be up a while later, it is
    // closed, so the test never hangs. Both timers end with the case.
    QTimer enter;
    enter.setSingleShot(true);
    QObject::connect(&enter, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        ++boxes;
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    enter.start(0);
    rescue.start(3000);
    const platform::Answer a =
        c.defaultButton ? platform::ask("Copy?", platform::Buttons::YesNo, platform::Icon::Critical, "Title",
                                        *c.defaultButton)
                        : platform::ask("Copy?", platform::Buttons::YesNo, platform::Icon::Critical, "Title");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(a, c.enter);
  }
}
