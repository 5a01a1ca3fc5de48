// Where the file dialogs start when their folder is not there; the default
// button of Qt's message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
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

namespace {

// Asks `prompt` of Qt's message box: once the box is up, `atBox` sees it and
// Enter is pressed in what it returns (the box itself when it returns none);
// should the box still be up a while later, it is closed, so the test never
// hangs. Both timers end with the call.
platform::Answer enterAtQtBox(const std::function<QWidget*(QWidget* box)>& atBox,
                              const std::function<platform::Answer()>& prompt) {
  QTimer enter;
  enter.setSingleShot(true);
  QObject::connect(&enter, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      QWidget* to = atBox(box);
      QTest::keyClick(to ? to : box, Qt::Key_Return);
    }
  });
  QTimer rescue;
  rescue.setSingleShot(true);
  QObject::connect(&rescue, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  enter.start(0);
  rescue.start(3000);
  return prompt();
}

}  // namespace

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
    const platform::Answer a = enterAtQtBox(
        [&](QWidget* box) -> QWidget* {
          ++boxes;
          if (!c.toFocusedButton) return box;
          QApplication::setActiveWindow(box);
          EXPECT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
          return QApplication::focusWidget();
        },
        [&] {
          return c.defaultButton ? platform::ask("Copy?", c.buttons, platform::Icon::Critical, "Title", *c.defaultButton)
                                 : platform::ask("Copy?", c.buttons, platform::Icon::Critical, "Title");
        });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(a, c.enter);
  }
}

namespace {

// What Qt's message box showed of a message: its label's text and room, the
// room that text needs there, and the box's width beside the screen's.
struct ShownMessage {
  QString labelText;
  QRect room;
  QRect needed;
  int boxWidth = 0;
  int screenWidth = 0;
};

ShownMessage showMessage(const QString& text) {
  ShownMessage shown;
  enterAtQtBox(
      [&](QWidget* box) {
        if (const QLabel* label = box->findChild<QLabel*>("qt_msgbox_label")) {
          shown.labelText = label->text();
          shown.room = label->contentsRect();
          shown.needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, shown.room.width(), 1 << 20), Qt::TextWordWrap, label->text());
        }
        shown.boxWidth = box->frameGeometry().width();
        shown.screenWidth = box->screen()->availableGeometry().width();
        return nullptr;
      },
      [&] {
        platform::message(text, "Brellix...Backup Data", platform::Icon::Information);
        return platform::Answer::Ok;
      });
  return shown;
}

}  // namespace

// A name as long as a disk allows, with no blank to wrap at (a team's folder
// name, a path holding one), is shown whole: the box stays within the screen
// and wraps it at its width with room for every line. What the box shows
// reads as the message given, and a message without such a name is shown as
// it is.
TEST(QtPrompts, ALongNameIsShownWholeWithinTheScreen) {
  const QString ascii(250, 'L');
  const QString accented(125, QChar(0xE9));
  struct Case {
    QString text;
    bool asGiven;  // shown exactly as given
  } cases[] = {
      {"Backup finished. The files are written to the disk in /media/coach/STICK/Backups:\n\nCopied:\n    " +
           ascii + "\n    " + accented + "\n    Lions",
       false},
      {"Not copied:\n    Lions: /media/coach/STICK/Backups/" + ascii + "/teammem.dah: No space left on device",
       false},
      {"Operation Failed\n\nRestored:\n    Bears\n\nNot restored:\n    Lions: /home/coach/.local/share/Brellix/"
       "Lions/stats.dah: Input/output error",
       true},
  };
  for (const Case& c : cases) {
    const ShownMessage shown = showMessage(c.text);
    QString read = shown.labelText;
    read.remove(QChar(0x200B));  // a zero-width space is no character the reader sees
    EXPECT_EQ(read, c.text);
    if (c.asGiven) EXPECT_EQ(shown.labelText, c.text);
    EXPECT_LE(shown.needed.width(), shown.room.width()) << c.text.left(40).toStdString();
    EXPECT_LE(shown.needed.height(), shown.room.height()) << c.text.left(40).toStdString();
    EXPECT_LE(shown.boxWidth, shown.screenWidth);
  }
}

// Text selected in a message box that wraps a long name and copied with
// Ctrl+C is the text as given: the name, or a path holding it, pastes whole,
// with no invisible character in it. Both the whole message and a part of
// the name.
TEST(QtPrompts, TextCopiedOutOfABoxIsTheTextGiven) {
  const QString name(250, 'L');
  const QString folder = "/home/coach/.local/share/Brellix/" + name;
  const QString text = "The team folder " + folder + " could not be deleted.";
  struct Case {
    const char* what;
    std::function<void(QLabel*)> select;
    QString copied;
  } const cases[] = {
      {"all", [](QLabel* l) { l->setSelection(0, int(l->text().size())); }, text},
      {"the folder",
       [&](QLabel* l) {
         const int from = int(l->text().indexOf('/'));
         l->setSelection(from, int(l->text().indexOf(" could")) - from);
       },
       folder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QGuiApplication::clipboard()->clear();
    enterAtQtBox(
        [&](QWidget* box) -> QWidget* {
          auto* label = box->findChild<QLabel*>("qt_msgbox_label");
          EXPECT_TRUE(label && label->text().contains(QChar(0x200B)));  // the box wraps the name
          if (!label) return nullptr;
          c.select(label);
          QTest::keySequence(label, QKeySequence::Copy);
          return nullptr;
        },
        [&] {
          platform::message(text, "Brellix...Delete a Team", platform::Icon::Exclamation);
          return platform::Answer::Ok;
        });
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
  }
}

// Text selected with the mouse in such a box is what a middle-button paste
// gives (the X11 selection): the text as given too, with no invisible
// character in it. The whole message, and a part of the name. Where the
// platform keeps no such selection (offscreen), nothing is offered to a
// middle-button paste, and there is nothing to try.
TEST(QtPrompts, TextSelectedInABoxPastesAsTheTextGiven) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard->supportsSelection()) {
    // The run on an X11 display of its own must try it.
    if (qEnvironmentVariableIsSet("BRELLIX_X11_TESTS")) FAIL() << "no selection on the X11 display";
    GTEST_SKIP() << "no selection for a middle-button paste on this platform";
  }
  const QString name(250, 'L');
  const QString folder = "/home/coach/.local/share/Brellix/" + name;
  const QString text = "The team folder " + folder + " could not be deleted.";
  struct Case {
    const char* what;
    bool whole;  // else from the middle of the label to its end
  } const cases[] = {{"all", true}, {"a part", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard->clear(QClipboard::Selection);
    enterAtQtBox(
        [&](QWidget* box) -> QWidget* {
          auto* label = box->findChild<QLabel*>("qt_msgbox_label");
          EXPECT_TRUE(label && label->text().contains(QChar(0x200B)));  // the box wraps the name
          if (!label) return nullptr;
          // A drag with the mouse, as the coach selects.
          const QRect r = label->contentsRect();
          const QPoint from = c.whole ? r.topLeft() + QPoint(1, 1) : r.center();
          const QPoint to = r.bottomRight() - QPoint(1, 1);
          QTest::mousePress(label, Qt::LeftButton, {}, from);
          QTest::mouseMove(label, (from + to) / 2);
          QTest::mouseMove(label, to);
          QTest::mouseRelease(label, Qt::LeftButton, {}, to);
          EXPECT_TRUE(label->hasSelectedText());
          return nullptr;
        },
        [&] {
          platform::message(text, "Brellix...Delete a Team", platform::Icon::Exclamation);
          return platform::Answer::Ok;
        });
    const QString pasted = clipboard->text(QClipboard::Selection);
    if (c.whole) {
      EXPECT_EQ(pasted, text);
    } else {
      EXPECT_FALSE(pasted.contains(QChar(0x200B))) << pasted.toStdString();
      EXPECT_TRUE(pasted.size() > 20 && text.endsWith(pasted)) << pasted.toStdString();
    }
  }
}
