// Where the file dialogs start when their folder is not there; the default
// button of Qt's message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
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
// the question names one. The box opens with the focus on that button, so
// Return on the focused button (pressed as any focused button is) gives the
// same answer: Cancel at the delete question, No at the restore question.
TEST(QtPrompts, EnterPressesTheDefaultButtonTheQuestionNames) {
  struct Case {
    platform::Buttons buttons;
    std::optional<platform::Answer> defaultButton;
    bool toFocusedButton;  // else to the box
    platform::Answer enter;
  } cases[] = {
      {platform::Buttons::YesNo, std::nullopt, false, platform::Answer::Yes},
      {platform::Buttons::YesNo, platform::Answer::No, false, platform::Answer::No},
      {platform::Buttons::YesNo, platform::Answer::No, true, platform::Answer::No},
      {platform::Buttons::OkCancel, platform::Answer::Cancel, true, platform::Answer::Cancel},
  };
  for (const Case& c : cases) {
    int boxes = 0;
    // Once the box is up, Enter; should it still be up a while later, it is
    // closed, so the test never hangs. Both timers end with the case.
    QTimer enter;
    enter.setSingleShot(true);
    QObject::connect(&enter, &QTimer::timeout, [&] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        ++boxes;
        QApplication::setActiveWindow(box);
        QWidget* to = c.toFocusedButton ? QApplication::focusWidget() : box;
        if (c.toFocusedButton) EXPECT_TRUE(qobject_cast<QPushButton*>(to));
        if (to) QTest::keyClick(to, Qt::Key_Return);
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
        c.defaultButton
            ? platform::ask("Copy?", c.buttons, platform::Icon::Critical, "Title", *c.defaultButton)
            : platform::ask("Copy?", c.buttons, platform::Icon::Critical, "Title");
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(a, c.enter);
  }
}
