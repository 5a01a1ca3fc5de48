#include "shell/form2.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QScreen>

#include "data/fields.h"
#include "data/ini.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "platform/handlerwait.h"
#include "platform/paths.h"
#include "platform/windowtimers.h"
#include "shell/artwork.h"
#include "shell/filefrm.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"
#include "shell/teamopen.h"

namespace shell {
namespace {

// 6660 x 3555 twips; the picture fills it.
constexpr int kWidth = 444;
constexpr int kHeight = 237;


QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

bool moveFileReplacing(const QString& source, const QString& target) {
  const QString from = canonical(source);
  if (from.isEmpty()) return false;
  if (from == canonical(target)) return false;  // the same file: nothing to move
  const QString temp = target + QStringLiteral(".copy");
  QFile::remove(temp);
  if (!QFile::copy(source, temp) || QFileInfo(temp).size() != QFileInfo(source).size()) {
    QFile::remove(temp);
    return false;
  }
  if (QFileInfo::exists(target) && !QFile::remove(target)) {
    QFile::remove(temp);
    return false;
  }
  if (!QFile::rename(temp, target)) {
    QFile::remove(temp);
    return false;
  }
  QFile::remove(source);
  return true;
}

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Form2"));
  setFixedSize(kWidth, kHeight);
  setSilverBackground(this);
  Image1 = new TitlePicture(this);
  Image1->setGeometry(0, 0, kWidth, kHeight);
  filelist = new QListWidget(this);
  filelist->hide();
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void Form2::startTimers() {
  // Until the main window shows, the splash (which Qt does not count as a
  // window of the program) and the loader's messages are all there is:
  // closing such a message must not end the program.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  platform::windowSingleShot(400, this, [this] { LoadStartupTeam(); });
  platform::windowSingleShot(3000, this, [this] { Timer1(); });
}

void Form2::LoadStartupTeam() {
  if (loaderRan_) return;
  loaderRan_ = true;
  SharedState& s = shared();
  const QString settings = QStringLiteral("kelvosta.ini");
  const QString root = platform::programFolder();

  // What a kill left under the program's hidden temporary names goes first,
  // so that no half-built copy lingers or is taken for a team; data files a
  // delete left hidden are back before a team opens, and the coach is told.
  tellPutBack(tidyDataFolder());

  // The reports folder defaults to "Reports" under the data root; the folder
  // itself is made only when something is saved there.
  if (data::ReadIni(settings, QStringLiteral("dELTA"), QStringLiteral("ddir")) == data::kIniMissing)
    data::WriteIni(QStringLiteral("dELTA"), QStringLiteral("ddir"), QDir::toNativeSeparators(root + "/Reports/"),
                   settings);

  QString key = data::ReadIni(teamsIniFile(), QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"));
  if (key == data::kIniMissing) key.clear();
  if (data::trimBlanks(key).isEmpty()) s.NeedTeamSelect = 1;

  MoveLegacyDataSet();
  s.CalendarDate = QDateTime::currentDateTime();

  // The key must name a team folder directly under the data root; anything
  // else opens no team.
  const QString name = s.NeedTeamSelect == 1 ? QString() : teamOfKey(data::trimBlanks(key));
  // A team whose files cannot be read opens nothing (the user has been told).
  if (name.isEmpty() || !OpenTeamFolder(name, false)) {
    s.NeedTeamSelect = 1;
    s.TeamPath.clear();
    return;
  }

  // The main window is made now, hidden, and loads the Team Manager.
  MDIForm1* main = MDIForm1::create();
  main->Load();
  main->setCaption(kProductTitle + teamKeyOf(name));
}

void Form2::Timer1() {
  // The loader may still wait in a message (a team that cannot be read, a
  // roster too long) when this step's time comes: the main window shows and
  // the splash closes once the loader has returned, so that the splash is not
  // destroyed under it.
  if (platform::handlerWaiting()) {
    platform::afterHandlerWaits(this, [this] { Timer1(); });
    return;
  }
  if (!loaderRan_) LoadStartupTeam();
  MDIForm1* main = MDIForm1::create();
  main->show();
  main->Load();
  QGuiApplication::setQuitOnLastWindowClosed(true);
  close();
}

void Form2::ListLegacyFiles() {
  filelist->clear();
  const QFileInfoList files = QDir(platform::workingFolder())
                                  .entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                 QDir::Name | QDir::IgnoreCase);
  for (const QFileInfo& f : files)
    if (f.fileName().endsWith(QLatin1String("dah"))) filelist->addItem(f.fileName());
}

void Form2::MoveLegacyDataSet() {
  // The data root and the team folders in it are never a legacy data set.
  const QString work = canonical(platform::workingFolder());
  const QString root = canonical(platform::programFolder());
  if (work.isEmpty() || root.isEmpty() || work == root || QFileInfo(work).path() == root) return;

  const QString admin = QDir(work).filePath(QLatin1String(data::TeamAdminRecord::FileName));
  const QFileInfo adminInfo(admin);
  if (!adminInfo.isFile()) return;
  if (adminInfo.size() == 0) {
    QFile::remove(admin);
    return;
  }
  ListLegacyFiles();
  SharedState& s = shared();
  data::TeamAdminRecord record;
  if (data::readRecord(admin, 1, record)) {
    s.TeamAdmin = record;
    s.AdminIndex = 1;
  }
  // The team name becomes the folder's name only as one safe path component.
  const QString folderName = safeFolderName(record.TeamName.text());
  if (!folderName.isEmpty()) {
    makeTeamFolder(folderName);
    const QString target = teamFolderOf(folderName);
    if (QFileInfo(target).isDir())
      for (int i = 0; i < filelist->count(); ++i) {
        const QString file = filelist->item(i)->text();
        moveFileReplacing(work + QLatin1Char('/') + file, target + QLatin1Char('/') + file);
      }
  }
  s.AdminIndex = 0;
  s.TeamAdmin = data::TeamAdminRecord();
}

}  // namespace shell
