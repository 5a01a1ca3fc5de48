#pragma once
// A fresh temporary data root, settings folder and working folder per test,
// with a fresh shared state.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TempEnvTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Folders of this test case (no trailing "/").
  QString root() const;      // the program folder (data root)
  QString settings() const;  // the INI service's folder
  QString working() const;   // the working folder

  // Makes a team folder under the data root with an empty "admin.dah";
  // returns its TeamPath (folder + "/").
  QString makeTeamFolder(const QString& name);

 private:
  QTemporaryDir dir_;
};

// Whole-file helpers.
QByteArray readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// Types text into a widget character by character, as a keyboard with those
// keys would (QTest::keyClicks takes ASCII only).
void typeText(class QWidget* w, const QString& text);

// Sends one event of Return to `target` as the application hands on the
// window system's: at `moment` (milliseconds), marked a repeat or not, a
// press after its shortcut check.
void sendReturnAt(class QWidget* target, bool press, bool repeat, unsigned long moment);

}  // namespace testing_support
