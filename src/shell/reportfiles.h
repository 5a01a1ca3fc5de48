#pragma once
// The reports folder and the files in it: the HTML pages the Schedule and
// Stats Managers write, and the graph pictures.
//
// - The reports folder is "ddir" of section "dELTA" in "kelvosta.ini", a folder
//   ending in "/". Every save dialog of a page or picture starts there, and the
//   folder of each file written or opened is stored back.
// - SaveReportPage is the one way a page is written: save dialog, file name,
//   whole-file write, ReportFile, the reports folder and the view question.
// - ViewReportFile (HTML Reports/Graphs > View Reports/Graphs) opens a page or
//   picture chosen from the reports folder; the graph picture window's
//   "Select Graph" opens its choice the same way (openChosenReport).
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace shell {

// The reports folder. When "ddir" is missing or empty, the program folder
// (with a trailing "/") is stored there and used.
QString reportsFolder();
// The reports folder for a Save dialog: as reportsFolder(), the default
// folder ("Reports" in the program folder) made when it is not there yet.
QString reportsFolderToSaveIn();
// Stores the folder of `filePath`, with a trailing "/", as the reports folder.
void rememberReportFolder(const QString& filePath);

// What the viewer does with a chosen file.
enum class ReportKind {
  GraphPicture,  // ends in exactly "jpg": shown in the graph picture window
  Document,      // an HTML page or another picture: opened with its default program
  Refused,       // anything else: not opened
};
ReportKind reportKind(const QString& path);

// Opens a page or picture with the desktop's default program, as a file URL.
// Any other file, or one that does not exist, is refused with a message.
// True when it was handed to the desktop. When no program takes it, the user
// is told so (then or later), with the file's path.
bool openReportDocument(const QString& path);

// Opens a file chosen in the viewer or in "Select Graph": a graph picture in
// the graph picture window, a page or other picture with its default
// program; anything else is refused with a message. The reports folder
// becomes the file's folder only when it was opened.
void openChosenReport(const QString& path);

// The report and graph viewer: an open dialog in the reports folder, then
// openChosenReport. Cancel changes nothing.
void ViewReportFile();

// How SaveReportPage ended.
enum class PageWrite { Written, Cancelled, Failed };

// Writes an HTML page: the save dialog titled `dialogTitle` starts in the
// reports folder with the file name `suggestedName` (no folder, no
// extension) and the filter " Files (*.htm)"; the chosen name gets ".htm"
// unless it ends in ".htm" or ".html" (a file of the longer name that exists
// is replaced only after a question); `lines` (run after the dialog) gives
// the page, written whole. Then ReportFile names the page and the reports
// folder is its folder; when EmailPending is set it is cleared, else the user
// is asked "Would you like to view <path>?" and Yes opens the page.
// Cancel, and a page that could not be written (reported with the reason),
// leave no ReportFile and clear EmailPending. `window` shows the hourglass
// while the page is written.
PageWrite SaveReportPage(QWidget* window, const QString& dialogTitle, const QString& suggestedName,
                         const std::function<QStringList()>& lines);

// Texts of the viewer and the page writer.
inline const QString kViewTitle = QStringLiteral("View htm");
inline const QString kReportFilter =
    QStringLiteral("Graphs and Reports (*.jpg *.htm *.html);;Report Files (*.htm *.html);;Graph Files (*.jpg)");
inline const QString kPageFilter = QStringLiteral(" Files (*.htm)");
// When no program took a page or picture; %1 is its path.
inline const QString kNoPageProgram =
    QStringLiteral("No program could open the page %1.\nOpen it by hand in a web browser.");
inline const QString kViewPageTitle = QStringLiteral("Brellix...View Page");
inline const QString kNoPictureProgram =
    QStringLiteral("No program could open the picture %1.\nOpen it by hand in a picture viewer.");
inline const QString kViewPictureTitle = QStringLiteral("Brellix...View Picture");

}  // namespace shell
