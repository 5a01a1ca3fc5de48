/*
 * Gives each test its own temporary folder with root, settings and work subfolders. SetUp points
 * the platform layer's three folders at them and resets shared state, hand-overs and window
 * buttons; TearDown resets them again and clears the folders. The helpers read and write whole
 * files and send synthetic keys.
 */
#include "support/testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "platform/activation.h"
#include "platform/coachpress.h"
#include "platform/paths.h"
#include "shell/sharedstate.h"

namespace testing_support {

void TempEnvTest::SetUp() {
  // A failed assertion returns from SetUp before any platform folder is set.
  ASSERT_TRUE(dir_.isValid());
  QDir(dir_.path()).mkpath("root");
  QDir(dir_.path()).mkpath("settings");
  QDir(dir_.path()).mkpath("work");
  platform::setProgramFolder(root());
  platform::setSettingsFolder(settings());
  platform::setWorkingFolder(working());
  shell::resetShared();
  platform::endHandOver();
  platform::setWindowSystemButtons(nullptr);
}

void TempEnvTest::TearDown() {
  shell::resetShared();
  platform::endHandOver();
  platform::setWindowSystemButtons(nullptr);
  platform::setProgramFolder(QString());
  platform::setSettingsFolder(QString());
  platform::setWorkingFolder(QString());
}

QString TempEnvTest::root() const { return dir_.path() + "/root"; }
QString TempEnvTest::settings() const { return dir_.path() + "/settings"; }
QString TempEnvTest::working() const { return dir_.path() + "/work"; }

QString TempEnvTest::makeTeamFolder(const QString& name) {
  QDir(root()).mkpath(name);
  const QString path = root() + "/" + name + "/";
  QFile f(path + "admin.dah");
  // Opening for writing creates the empty file; it closes when f leaves scope.
  f.open(QIODevice::WriteOnly);
  return path;
}

QByteArray readFileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // ASSERT_TRUE in a void helper returns only from the helper; the calling test goes on.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

void typeText(QWidget* w, const QString& text) {
  for (const QChar ch : text) {
    // Key_unknown with the character as text lets any Unicode character through, since the widget
    // inserts the event's text.
    QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

void sendReturnAt(QWidget* target, bool press, bool repeat, unsigned long moment) {
  const QString text = QStringLiteral("\r");
  if (press) {
    // The ShortcutOverride is sent first so the target can claim Return before shortcuts see it;
    // releases get no check.
    QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier, text, repeat);
    check.setTimestamp(moment);
    QApplication::sendEvent(target, &check);
  }
  QKeyEvent key(press ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, text, repeat);
  key.setTimestamp(moment);
  QApplication::sendEvent(target, &key);
}

}  // namespace testing_support
