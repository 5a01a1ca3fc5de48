// The folder list and the list of teams of the Restore/Import Teams and
// Backup Data windows show their entries whole: a list grows as far as its
// widest entry needs, the controls right of it move along, and the window
// grows with them on the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "backup/backupfixture.h"
#include "backup/copydat.h"
#include "backup/restore.h"
#include "platform/screenfit.h"
#include "support/testenv.h"

using testing_support::ScriptedPrompts;
using testing_support::writeFileBytes;

namespace {

constexpr int kRestoreWidth = 386;   // 5790 twips as designed
constexpr int kTeamListWidth = 209;  // 3135 twips
const QString kLongTeam = QStringLiteral("Riverside Eagles Varsity Basketball Club");

class CopyWindowLists : public backup_testing::BackupTest {
 protected:
  // Every control inside the window, and the window whole on the screen.
  static void expectWhole(QWidget* w) {
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (c->isVisibleTo(w)) EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
  }
  static void expectEntriesWhole(QAbstractItemView* list) {
    EXPECT_LE(platform::listWidthForEntries(list), list->width()) << list->accessibleName().toStdString();
  }
};

}  // namespace

TEST_F(CopyWindowLists, RestoreShowsLongFolderAndTeamNamesWhole) {
  const QString backups = stick() + "/Backups";
  for (const QString& team : {kLongTeam, QStringLiteral("Bears")}) QDir().mkpath(backups + "/" + team);
  writeFileBytes(backups + "/" + kLongTeam + "/admin.dah", "");
  writeFileBytes(backups + "/Bears/admin.dah", "");
  setLase(backups + "/");
  ScriptedPrompts prompts;
  QPointer<backup::restore> w = backup::restore::showWindow();
  ASSERT_TRUE(w);
  ASSERT_EQ(w->entries(), QStringList({"Bears", kLongTeam}));
  EXPECT_GT(w->width(), kRestoreWidth);
  expectEntriesWhole(w->Dir1);
  expectEntriesWhole(w->filelist);
  EXPECT_GT(w->filelist->x(), w->Dir1->geometry().right());
  EXPECT_GT(w->Command2->x(), w->Dir1->geometry().right());
  expectWhole(w);

  // A folder without teams: the list of teams as designed again.
  const int wide = w->width();
  QTreeWidgetItem* up = w->Dir1->currentFolderItem()->parent();
  ASSERT_TRUE(up);
  QTest::mouseClick(w->Dir1->viewport(), Qt::LeftButton, {}, w->Dir1->visualItemRect(up).center());
  EXPECT_EQ(w->Dir1->path(), stick());
  EXPECT_TRUE(w->entries().isEmpty());
  EXPECT_EQ(w->filelist->width(), kTeamListWidth);
  EXPECT_LT(w->width(), wide);
  expectEntriesWhole(w->Dir1);
  expectWhole(w);
  w->close();
}

TEST_F(CopyWindowLists, BackupShowsALongTeamAndDestinationWhole) {
  makeFullTeam(kLongTeam);
  QDir().mkpath(stick() + "/" + kLongTeam + " Backups");
  setLase(stick() + "/");
  ScriptedPrompts prompts;
  QPointer<backup::copydat> w = backup::copydat::showWindow();
  ASSERT_TRUE(w);
  expectEntriesWhole(w->Dir2);
  expectEntriesWhole(w->filelist);
  EXPECT_GT(w->Dir2->x(), w->filelist->geometry().right());
  expectWhole(w);
  w->close();
}
