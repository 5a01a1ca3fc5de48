// Where the file dialogs start when their folder is not there.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/prompts.h"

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
