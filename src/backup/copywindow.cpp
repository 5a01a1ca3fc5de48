/*
 * Holds what both copy windows share. The constructor builds the status line, progress bar,
 * buttons, team list, drive list and folder list, and wires the buttons, the drive change and
 * deactivation. A window must go through present, which runs Form_Load once: it opens at the
 * folder stored in "LASE", fills the teams through the subclass's listTeams, fits the lists'
 * widths and unloads the other windows. loaded_ makes loading happen once; closed_ lets closeEvent
 * write "LASE" only once and makes present return nullptr when the window closed while it loaded.
 * The progress and status helpers repaint at once because a run does not return to the event loop.
 */
#include "backup/copywindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "data/ini.h"
#include "platform/activation.h"
#include "platform/deactivation.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"

namespace backup {
namespace {

constexpr int kTwipsPerPixel = 15;
// The bar's full width: 2895 twips.
constexpr int kBarTwips = 2895;

// Rounds to the nearest pixel: the bar's 2895 twips give (2895 + 7) / 15 = 193 pixels.
int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace

CopyWindow::CopyWindow(const QString& windowName, platform::DriveUse use, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      windowName_(windowName) {
  // The name registered here is the one copydat::instance looks up.
  shell::registerWindow(this, windowName);
  // The widget is deleted once it closes.
  setAttribute(Qt::WA_DeleteOnClose);

  l13 = new QLineEdit(this);
  l13->setObjectName(QStringLiteral("l13"));
  l13->setReadOnly(true);
  l13->setFrame(false);
  l13->setFocusPolicy(Qt::NoFocus);
  l13->setAccessibleName(QStringLiteral("Status"));
  // The read-only status line takes the button colour as its base, so it shows as part of the
  // window rather than as an input box.
  QPalette status = l13->palette();
  status.setColor(QPalette::Base, status.color(QPalette::Button));
  l13->setPalette(status);
  l12 = new QLabel(this);
  l12->setObjectName(QStringLiteral("l12"));
  l12->setFrameStyle(QFrame::Box | QFrame::Plain);
  // The frame and the bar stay hidden until startProgress shows them.
  l12->hide();
  l11 = new QLabel(this);
  l11->setObjectName(QStringLiteral("l11"));
  l11->setAutoFillBackground(true);
  QPalette bar = l11->palette();
  bar.setColor(QPalette::Window, QColor(0, 0, 192));
  l11->setPalette(bar);
  l11->setAccessibleName(QStringLiteral("Progress"));
  l11->hide();

  Command4 = new QPushButton(QStringLiteral("Select All"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  Command5 = new QPushButton(QStringLiteral("Deselect All"), this);
  Command5->setObjectName(QStringLiteral("Command5"));
  Command3 = new QPushButton(QStringLiteral("E&xit"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  filelist = new QListWidget(this);
  filelist->setObjectName(QStringLiteral("filelist"));
  // In MultiSelection each click toggles one item without a modifier key.
  filelist->setSelectionMode(QAbstractItemView::MultiSelection);
  Drive1 = new platform::DriveList(use, this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  folders_ = new platform::FolderList(this);

  connect(Command4, &QPushButton::clicked, this, &CopyWindow::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &CopyWindow::Command5_Click);
  connect(Command3, &QPushButton::clicked, this, &CopyWindow::Command3_Click);
  connect(Drive1, &platform::DriveList::driveChosen, this, &CopyWindow::Drive1_Change);
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

void CopyWindow::placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(px(left), px(top), px(width), px(height));
}

void CopyWindow::sizeTwips(int width, int height) {
  setFixedSize(px(width), px(height));
  // Centres within the primary screen's available area; the window keeps its place when there is
  // no screen.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

CopyWindow* CopyWindow::present(CopyWindow* w) {
  // Form_Load runs only on the first present; a window that has closed by then is not shown.
  if (!w->loaded_) w->Form_Load();
  if (w->closed_) return nullptr;
  platform::present(w);
  return w;
}

// --- commands -------------------------------------------------------------

void CopyWindow::Form_Load() {
  // Set first, so a present call reached during loading does not load again.
  loaded_ = true;
  shell::shared().HelpContextId = kBackupHelpTopic;
  openAtRememberedFolder();
  // The teams are listed before the first fit so the widths measure the filled list; later folder
  // changes refit through pathChanged.
  listTeams();
  // Again whenever the folder list goes elsewhere, once the list of teams has
  // followed it.
  fitListsToEntries();
  connect(folders_, &platform::FolderList::pathChanged, this, &CopyWindow::fitListsToEntries);
  shell::UnloadAllBut(windowName_);
}

void CopyWindow::Command4_Click() {
  for (int i = 0; i < filelist->count(); ++i) filelist->item(i)->setSelected(true);
}

void CopyWindow::Command5_Click() {
  for (int i = 0; i < filelist->count(); ++i) filelist->item(i)->setSelected(false);
}

void CopyWindow::Command3_Click() { shell::closeWindow(this); }

void CopyWindow::Drive1_Change(const platform::Drive& drive) {
  // A drive that is not mounted now gets the message and sends both lists back to the home drive.
  if (!platform::isMountedNow(drive.root)) {
    platform::message(insertDiskText(drive.name));
    fallBackHome();
    return;
  }
  folders_->setRoot(drive.root, drive.startFolder);
}

void CopyWindow::Form_Deactivate() {
  // Skips windows that are already closing, so a deactivation during close does not close them a
  // second time.
  if (!closed_) shell::closeOnDeactivation(this);
}

QString CopyWindow::shownFolder() const { return folders_->path(); }

QStringList CopyWindow::entries() const {
  QStringList out;
  for (int i = 0; i < filelist->count(); ++i) out << filelist->item(i)->text();
  return out;
}

QStringList CopyWindow::selectedEntries() const {
  QStringList out;
  for (int i = 0; i < filelist->count(); ++i)
    if (filelist->item(i)->isSelected()) out << filelist->item(i)->text();
  return out;
}

// --- the drive and folder lists -------------------------------------------

QString CopyWindow::insertDiskText(const QString& volume) {
  return QStringLiteral("Please insert disk in %1..").arg(volume);
}

void CopyWindow::fallBackHome() {
  Drive1->rescan();
  const QList<platform::Drive>& drives = Drive1->drives();
  int home = 0;
  // The index stays 0 when no drive is marked home; if several are marked, the last one wins.
  for (int i = 0; i < drives.size(); ++i)
    if (drives[i].home) home = i;
  // With no drives at all the folder list goes to the home folder and the drive list is left as it
  // is.
  if (drives.isEmpty()) {
    folders_->setRoot(platform::homeFolder(), platform::homeFolder());
    return;
  }
  Drive1->showDrive(home);
  folders_->setRoot(drives[home].root, drives[home].startFolder);
}

void CopyWindow::openAtRememberedFolder() {
  QString stored = data::ReadIni(shell::teamsIniFile(), kLocoSection, kLaseKey);
  // A missing key counts as nothing remembered.
  if (stored == data::kIniMissing) stored.clear();
  // Stored with a final separator, either "/" or "\".
  stored.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // cleanPath drops the final separator: "E:\Teams\" becomes "E:/Teams".
  if (!stored.isEmpty()) stored = QDir::cleanPath(stored);
  Drive1->rescan();
  const int drive = platform::driveOfFolder(Drive1->drives(), stored);
  // The remembered folder is used only when a listed drive holds it and it is still a directory.
  if (drive >= 0 && QFileInfo(stored).isDir()) {
    Drive1->showDrive(drive);
    folders_->setRoot(Drive1->drives()[drive].root, stored);
    return;
  }
  // A folder on a volume that is not mounted any more (a memory stick): its
  // name in the message. A folder on a volume the list leaves out (read-only
  // for a backup) or a folder that was removed: the home folder, quietly.
  const QString volume = platform::volumeNameOfPath(stored);
  // The message appears only for a non-empty path that is more than its volume name and lies on no
  // drive that can be read now.
  const bool goneVolume = !stored.isEmpty() && volume != QDir::cleanPath(stored) &&
                          platform::driveOfFolder(platform::currentDrives(platform::DriveUse::Read), stored) < 0;
  if (goneVolume) platform::message(insertDiskText(volume));
  fallBackHome();
}

bool CopyWindow::shownFolderStillThere(QString* volume) const {
  const platform::Drive drive = Drive1->drive();
  // The drive's own name, or the volume name taken from the shown folder when the drive has none.
  if (volume) *volume = drive.name.isEmpty() ? platform::volumeNameOfPath(shownFolder()) : drive.name;
  const QString root = drive.root.isEmpty() ? folders_->root() : drive.root;
  return platform::isMountedNow(root) && QFileInfo(shownFolder()).isDir();
}

// --- progress -------------------------------------------------------------

int CopyWindow::fullBarWidth() { return px(kBarTwips); }

int CopyWindow::barWidth() const { return l11->isVisibleTo(this) ? l11->width() : 0; }

void CopyWindow::startProgress(int n) {
  // Raised to 1 so stepProgress never divides by zero: n = 0 gives one step.
  steps_ = std::max(n, 1);
  stepsDone_ = 0;
  l12->show();
  l11->show();
  l11->resize(0, l11->height());
  l11->repaint();
}

void CopyWindow::stepProgress() {
  ++stepsDone_;
  // The width from the steps taken, so that rounding never leaves the bar
  // short of full after the last entry.
  l11->resize(fullBarWidth() * std::min(stepsDone_, steps_) / steps_, l11->height());
  l11->repaint();
}

void CopyWindow::showStatus(const QString& text) {
  l13->setText(text);
  // Cursor at 0 so the start of a long status text is the part shown.
  l13->setCursorPosition(0);
  l13->repaint();
}

// --- the lists' widths -----------------------------------------------------

void CopyWindow::fitListsToEntries() {
  // Made on the first fit and reused for every later one.
  if (!widening_) widening_ = std::make_unique<platform::ListWidening>(this);
  widening_->fit({{folders_, platform::listWidthForEntries(folders_)},
                  {filelist, platform::listWidthForEntries(filelist)}});
}

// --- closing --------------------------------------------------------------

void CopyWindow::closeAfterRun() {
  // Closing goes through shell::closeWindow only while the window is still open.
  if (!closed_) shell::closeWindow(this);
}

void CopyWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    // The main window is enabled again when this window closes.
    if (shell::MDIForm1* main = shell::MDIForm1::instance()) main->setEnabled(true);
    // Folders are stored with a final "/".
    QString folder = folderToRemember();
    // A trailing "/" is added to a non-empty folder; an empty one is written as it is.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    shell::WriteIniOrTell(kLocoSection, kLaseKey, folder, shell::teamsIniFile(),
                          QStringLiteral("The Backup and Restore/Import windows open next time at the folder it "
                                         "still names."));
  }
  // The close is always accepted, including a repeated one after closed_ is set.
  event->accept();
}

}  // namespace backup
