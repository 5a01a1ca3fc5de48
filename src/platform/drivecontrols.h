#pragma once
// The drive list and the folder list of the backup windows: a drop-down list
// of the coach's drives and a list of folders that shows the path from the
// drive root down to the current folder with that folder's sub-folders below.
// One click on any entry goes there. The folder list never rises above its
// drive root.
#include <QComboBox>
#include <QTreeWidget>

#include "platform/drives.h"

namespace platform {

class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(DriveUse use, QWidget* parent = nullptr);

  // Scans the mounted volumes anew; the drive shown stays chosen when it is
  // still there, else the first drive (the home volume) is. Emits nothing.
  void rescan();
  const QList<Drive>& drives() const { return drives_; }
  // The drive shown; an empty Drive when there is none.
  Drive drive() const;
  // Shows drive `index` without running the user's change.
  void showDrive(int index);

 signals:
  // The user chose a drive (also the one shown again).
  void driveChosen(const platform::Drive& drive);

 protected:
  // A volume mounted since the last scan appears when the list opens.
  void showPopup() override;

 private:
  void fill();
  DriveUse use_;
  QList<Drive> drives_;
};

class FolderList : public QTreeWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent = nullptr);

  // The drive root the list stays within, and the folder to show on it (as
  // setPath).
  void setRoot(const QString& root, const QString& folder);
  QString root() const { return root_; }
  // Goes to `folder`; a folder outside the root goes to the root, a folder that
  // is gone to its nearest parent that is still there. Emits pathChanged when the current folder changes.
  void setPath(const QString& folder);
  QString path() const { return path_; }
  // The names of the sub-folders listed below the current folder.
  QStringList subfolders() const;
  // The entry of sub-folder `name` of the current folder, or nullptr.
  QTreeWidgetItem* subfolderItem(const QString& name) const;
  QTreeWidgetItem* currentFolderItem() const { return currentItem_; }

 signals:
  void pathChanged(const QString& folder);

 private:
  void rebuild();
  void go(QTreeWidgetItem* item);
  QString root_;
  QString path_;
  QTreeWidgetItem* currentItem_ = nullptr;
};

}  // namespace platform
