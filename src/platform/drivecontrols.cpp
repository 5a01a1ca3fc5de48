/*
 * Builds the two pickers of the backup windows, a drop-down of drives and a tree of folders on one
 * drive. DriveList keeps its items in step with drives_: fill redraws the items from drives_ with
 * signals blocked, rescan reloads drives_ from currentDrives and reselects the shown root, and
 * only a user's choice emits driveChosen. FolderList holds a root and a current path; setPath
 * keeps the path within the root and on an existing folder, then rebuild redraws the chain from
 * the root down to it plus its sub-folders. Each entry carries its full path, so a click leads
 * back into setPath, and currentItem_ is replaced on every rebuild.
 */
#include "platform/drivecontrols.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QStyle>

#include "platform/combowidth.h"

namespace platform {
namespace {

// Item data role holding each folder entry's cleaned full path; go reads it back for setPath.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

// --- drive list -----------------------------------------------------------

DriveList::DriveList(DriveUse use, QWidget* parent) : QComboBox(parent), use_(use) {
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // activated comes only from the user, also when the shown entry is picked again; the bounds
  // check keeps an index without a matching drives_ entry from being used.
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && index < drives_.size()) emit driveChosen(drives_[index]);
  });
  rescan();
}

void DriveList::fill() {
  const QSignalBlocker block(this);
  clear();
  for (const Drive& d : drives_) {
    addItem(d.caption());
    // The tooltip of each entry is its root, so entries with the same caption can still be told
    // apart.
    setItemData(count() - 1, d.root, Qt::ToolTipRole);
  }
  // The open list shows whole captions even where the box is narrow.
  widenDropDown(this);
}

void DriveList::rescan() {
  // The shown root is read before drives_ is replaced, since drive() indexes into the current
  // list.
  const QString shown = drive().root;
  drives_ = currentDrives(use_);
  fill();
  // Starts at 0, the first drive, which drivesOf sorts to the home volume; with drives [Home,
  // STICK] and "/media/u/STICK" shown before, index ends at 1, and if the stick has gone it stays
  // 0.
  int index = 0;
  for (int i = 0; i < drives_.size(); ++i)
    if (drives_[i].root == shown) index = i;
  // An empty list selects -1, so drive() then returns an empty Drive.
  showDrive(drives_.isEmpty() ? -1 : index);
}

Drive DriveList::drive() const {
  const int i = currentIndex();
  return i >= 0 && i < drives_.size() ? drives_[i] : Drive{};
}

void DriveList::showDrive(int index) {
  const QSignalBlocker block(this);
  setCurrentIndex(index);
  setToolTip(drive().root);
}

void DriveList::showPopup() {
  // Rescanning first lists volumes mounted since the last scan; rescan keeps the shown drive
  // selected.
  rescan();
  QComboBox::showPopup();
}

// --- folder list ----------------------------------------------------------

FolderList::FolderList(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated(false);
  setIndentation(10);
  // The user cannot fold entries: rebuild expands the whole tree every time.
  setItemsExpandable(false);
  // The path down to the current folder is always open: no branch marks.
  setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
  setUniformRowHeights(true);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { go(item); });
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { go(item); });
}

void FolderList::setRoot(const QString& root, const QString& folder) {
  // The root is cleaned like path_, so the comparisons in setPath and the prefix cut in rebuild
  // line up.
  root_ = QDir::cleanPath(root);
  setPath(folder);
}

void FolderList::setPath(const QString& folder) {
  QString next = QDir::cleanPath(folder);
  // An empty folder or one outside the root goes to the root; root "/media/u/STICK" with "/home/u"
  // gives the root.
  if (folder.isEmpty() || !isAtOrBelow(next, root_)) next = root_;
  // A folder that has gone: its nearest parent that is still there.
  while (next != root_ && !QFileInfo(next).isDir()) next = QFileInfo(next).path();
  const bool changed = next != path_;
  path_ = next;
  // Rebuilt even when the path is unchanged, so sub-folders are read from disk anew; pathChanged
  // only on a change.
  rebuild();
  if (changed) emit pathChanged(path_);
}

void FolderList::go(QTreeWidgetItem* item) {
  if (item) setPath(item->data(0, kPathRole).toString());
}

void FolderList::rebuild() {
  clear();
  currentItem_ = nullptr;
  if (root_.isEmpty()) return;
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  // The drive root, then each folder on the way down to the current one.
  QStringList below;
  if (path_ != root_) {
    // The part of path_ below the root: root "/media/u/STICK" and path ".../STICK/a/b" give ["a",
    // "b"]; the root "/" has no separator after it to skip.
    const QString rest = root_ == QLatin1String("/") ? path_.mid(1) : path_.mid(root_.size() + 1);
    below = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  }
  auto* item = new QTreeWidgetItem(this, {root_});
  item->setData(0, kPathRole, root_);
  item->setIcon(0, open);
  QString walked = root_;
  for (const QString& part : below) {
    // Rebuilds each ancestor's full path so its entry can go there.
    walked = walked == QLatin1String("/") ? walked + part : walked + QLatin1Char('/') + part;
    item = new QTreeWidgetItem(item, {part});
    item->setData(0, kPathRole, walked);
    item->setIcon(0, open);
  }
  currentItem_ = item;
  const QFileInfoList dirs =
      QDir(path_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& d : dirs) {
    auto* sub = new QTreeWidgetItem(currentItem_, {d.fileName()});
    sub->setData(0, kPathRole, QDir::cleanPath(d.absoluteFilePath()));
    sub->setIcon(0, closed);
  }
  expandAll();
  setCurrentItem(currentItem_);
  scrollToItem(currentItem_);
}

QStringList FolderList::subfolders() const {
  QStringList out;
  if (!currentItem_) return out;
  for (int i = 0; i < currentItem_->childCount(); ++i) out << currentItem_->child(i)->text(0);
  return out;
}

QTreeWidgetItem* FolderList::subfolderItem(const QString& name) const {
  if (!currentItem_) return nullptr;
  for (int i = 0; i < currentItem_->childCount(); ++i)
    if (currentItem_->child(i)->text(0) == name) return currentItem_->child(i);
  return nullptr;
}

}  // namespace platform
