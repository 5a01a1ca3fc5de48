// The program's folders: the data root, the INI service's folder and the
// working folder, which tests point at temporary folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/paths.h"

TEST(Paths, OverridesAreUsedCleanedAndCreated) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  platform::setProgramFolder(dir.path() + "/a/../root/");
  platform::setSettingsFolder(dir.path() + "/settings");
  platform::setWorkingFolder(dir.path() + "/work/");
  EXPECT_EQ(platform::programFolder(), dir.path() + "/root");
  EXPECT_TRUE(QFileInfo(dir.path() + "/root").isDir());
  EXPECT_EQ(platform::settingsFolder(), dir.path() + "/settings");
  EXPECT_TRUE(QFileInfo(dir.path() + "/settings").isDir());
  EXPECT_EQ(platform::workingFolder(), dir.path() + "/work");
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/work"));  // the working folder is only looked in

  platform::setProgramFolder(QString());
  platform::setSettingsFolder(QString());
  platform::setWorkingFolder(QString());
  // (The default data root is not asked for here: that would create it in the
  // home folder.)
  EXPECT_EQ(platform::workingFolder(), QDir::currentPath());
}
