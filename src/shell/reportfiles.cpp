#include "shell/reportfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "data/filecopy.h"
#include "data/ini.h"
#include "platform/desktop.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "print/htmlpage.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace shell {
namespace {

const QString kSettings = QStringLiteral("kelvosta.ini");
const QString kSection = QStringLiteral("dELTA");
const QString kKey = QStringLiteral("ddir");

// The hourglass on a window while a step runs, the default pointer after it,
// on every path.
class Hourglass {
 public:
  explicit Hourglass(QWidget* window) : window_(window) {
    if (window_) window_->setCursor(Qt::WaitCursor);
  }
  ~Hourglass() {
    if (window_) window_->unsetCursor();
  }

 private:
  QPointer<QWidget> window_;
};

QString withSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

bool isPage(const QString& suffix) {
  return suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0 ||
         suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

bool isPicture(const QString& suffix) {
  for (const char* kind : {"jpg", "jpeg", "png", "gif", "bmp", "wmf"})
    if (suffix.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

QString reportsFolder() {
  QString folder = data::ReadIni(kSettings, kSection, kKey);
  if (folder == data::kIniMissing) {
    folder = withSlash(platform::programFolder());
    // Quiet when it cannot be stored: this default is taken again next time.
    data::WriteIni(kSection, kKey, QDir::toNativeSeparators(folder), kSettings);
  }
  // A folder stored by the older program may use "\".
  folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return folder;
}

QString reportsFolderToSaveIn() {
  const QString folder = reportsFolder();
  // The default reports folder is made when something is first saved there.
  if (!QFileInfo(folder).isDir() &&
      QDir::cleanPath(folder) == QDir::cleanPath(platform::programFolder() + QStringLiteral("/Reports")))
    QDir().mkpath(folder);
  return folder;
}

void rememberReportFolder(const QString& filePath) {
  const QString folder = withSlash(QFileInfo(filePath).absolutePath());
  WriteIniOrTell(kSection, kKey, QDir::toNativeSeparators(folder), kSettings,
                 QStringLiteral("The next Save or View dialog starts in the reports folder it still names."));
}

ReportKind reportKind(const QString& path) {
  // Only a name ending in lower-case "jpg" is a graph picture of this program.
  if (path.endsWith(QLatin1String("jpg"), Qt::CaseSensitive) && path.endsWith(QLatin1String(".jpg")))
    return ReportKind::GraphPicture;
  const QString suffix = QFileInfo(path).suffix();
  if (isPage(suffix) || isPicture(suffix)) return ReportKind::Document;
  return ReportKind::Refused;
}

bool openReportDocument(const QString& path) {
  const QFileInfo info(path);
  if (reportKind(path) == ReportKind::Refused) {
    platform::message(QStringLiteral("Only HTML pages (.htm, .html) and pictures are opened here:\n") + path,
                      kViewTitle, platform::Icon::Exclamation);
    return false;
  }
  if (!info.isFile()) {
    platform::message(QStringLiteral("The file ") + path + QStringLiteral(" could not be found."), kViewTitle,
                      platform::Icon::Exclamation);
    return false;
  }
  // No program taking the file (no browser, no picture viewer) is said, with
  // the file's name, so that it can be opened by hand.
  const bool page = isPage(info.suffix());
  return platform::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()), [path, page](bool taken) {
    if (taken) return;
    if (page)
      platform::laterMessage(kNoPageProgram.arg(path), kViewPageTitle, platform::Icon::Exclamation);
    else
      platform::laterMessage(kNoPictureProgram.arg(path), kViewPictureTitle, platform::Icon::Exclamation);
  });
}

void openChosenReport(const QString& path) {
  switch (reportKind(path)) {
    case ReportKind::GraphPicture:
      if (showGraphImage(path)) rememberReportFolder(path);
      break;
    case ReportKind::Document:
      if (openReportDocument(path)) rememberReportFolder(path);
      break;
    case ReportKind::Refused:
      openReportDocument(path);  // tells the user
      break;
  }
}

void ViewReportFile() {
  platform::FileDialog d;
  d.title = kViewTitle;
  d.folder = reportsFolder();
  d.filter = kReportFilter;
  d.confirmOverwrite = false;
  const QString path = platform::prompts().openFile(d);
  if (path.isEmpty()) return;
  openChosenReport(path);
}

PageWrite SaveReportPage(QWidget* window, const QString& dialogTitle, const QString& suggestedName,
                         const std::function<QStringList()>& lines) {
  SharedState& s = shared();
  auto refuse = [&s] {
    // No page: nothing may attach an older one, and no later page may skip
    // its view question for this request.
    s.ReportFile.clear();
    s.EmailPending = 0;
  };

  platform::FileDialog d;
  d.title = dialogTitle;
  d.folder = reportsFolderToSaveIn();
  d.fileName = suggestedName;
  d.filter = kPageFilter;
  d.confirmOverwrite = true;
  const QString chosen = platform::prompts().saveFile(d);
  if (chosen.isEmpty()) {
    refuse();
    return PageWrite::Cancelled;
  }
  const QString path = print::htmPagePath(chosen);
  // The dialog asked about the name it returned; a longer name is asked here,
  // with No as the answer Enter gives, as in the dialog's own question.
  if (path != chosen && QFileInfo::exists(path) &&
      platform::ask(QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?"),
                    platform::Buttons::YesNo, platform::Icon::Exclamation, dialogTitle,
                    platform::Answer::No) != platform::Answer::Yes) {
    refuse();
    return PageWrite::Cancelled;
  }

  QString reason;
  bool written = false;
  {
    Hourglass hourglass(window);
    written = data::saveWholeFile(path, print::pageBytes(lines()), &reason);
  }
  if (!written) {
    refuse();
    platform::message(QStringLiteral("The page ") + path + QStringLiteral(" could not be written:\n") + reason,
                      dialogTitle, platform::Icon::Critical);
    return PageWrite::Failed;
  }
  s.ReportFile = path;
  rememberReportFolder(path);
  if (s.EmailPending != 0) {
    s.EmailPending = 0;
  } else if (platform::ask(QStringLiteral("Would you like to view ") + path + QStringLiteral("?"),
                           platform::Buttons::YesNo, platform::Icon::Question,
                           QStringLiteral("View")) == platform::Answer::Yes) {
    openReportDocument(path);
  }
  return PageWrite::Written;
}

}  // namespace shell
