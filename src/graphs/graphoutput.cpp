/*
 * Prints a graph window's chart and saves it as a picture. PrintGraph runs one portrait printout
 * whose body makes five argument-less print() calls and then PrintMetafile, which paints the chart
 * into the printout rectangle measured in twips. The naming helpers strip text to "-", blank,
 * ASCII digits and letters and cut it to 80 characters. askPicturePath proposes such a name in the
 * Save dialog and turns the chosen extension into a format, and savePicture then writes the
 * chart's model in that format; both report a refused or failed step with a message and give no
 * result.
 */
#include "graphs/graphoutput.h"

#include <QPainter>
#include <QWidget>

#include "data/fields.h"
#include "data/foldername.h"
#include "graphs/chartcontrol.h"
#include "platform/prompts.h"
#include "print/printedpage.h"
#include "shell/reportfiles.h"

namespace graphs {
namespace {

constexpr int kPictureNameLength = 80;

// The UTF-16 code unit is compared with ASCII ranges only, so accented and other non-ASCII letters
// are dropped as well.
bool isNameCharacter(QChar c) {
  const char16_t u = c.unicode();
  return u == u'-' || u == u' ' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

QString keepNameCharacters(const QString& text) {
  QString out;
  for (QChar c : text)
    if (isNameCharacter(c)) out += c;
  return out;
}

}  // namespace

// --- printing ---------------------------------------------------------------

bool PrintGraph(QWidget* window, const ChartControl& chart, double titleSize) {
  print::Printout p;
  p.window = window;
  p.orientation = print::Orientation::Portrait;
  p.title = window ? data::trimBlanks(window->windowTitle()) : QString();
  p.titleSize = titleSize;
  // The roster's print dialog is not this printout's to close.
  p.closePrintDialog = false;
  return print::runPrintout(p, [&](print::Printer& printer) {
    // These five calls pass no text and come before the chart on the same page.
    for (int i = 0; i < 5; ++i) printer.print();
    PrintMetafile(printer, chart);
  });
}

void PrintMetafile(print::Printer& printer, const ChartControl& chart) {
  printer.print(QStringLiteral(" "));
  const QRectF twips = printRectangle(print::kTwipsPerInch);
  printer.paint(twips, [&](QPainter& painter, const QRectF& target) {
    // The last argument is device units per inch: for a 10-inch rectangle (14400 twips) painted
    // 6000 device units wide, 6000 * 1440 / 14400 gives 600.
    chart.drawInto(painter, target, target.width() * print::kTwipsPerInch / twips.width());
  });
}

// --- saving -----------------------------------------------------------------

QString pictureNameCharacters(const QString& text) { return keepNameCharacters(text).left(kPictureNameLength); }

QString teamPictureName(const QString& teamName, const QString& chartTitle, const QString& gameText) {
  QString name = data::trimBlanks(teamName) + QLatin1Char('-') + chartTitle;
  const QString game = data::trimBlanks(gameText);
  // "Game Filter" is the picker's entry for the filtered games rather than one game, so no game is
  // appended for it; the text is compared after trimming.
  if (game != QLatin1String("Game Filter")) name += QLatin1Char('-') + game;
  return pictureNameCharacters(name);
}

QString teamPictureTitle(const QString& caption, const QString& chartTitle) {
  QString front = data::trimBlanks(caption);
  const qsizetype dash = front.indexOf(QLatin1Char('-'));
  // The "-" and the character behind it go with everything before them.
  if (dash >= 0) front = front.mid(dash + 2);
  // Only the caption part is filtered; the chart title is kept as it is, and the 80-character cut
  // applies to the whole.
  return (keepNameCharacters(front) + QLatin1Char('-') + chartTitle).left(kPictureNameLength);
}

QString pictureFilters() {
  return QStringLiteral(
      "JPG - JPEG picture (*.jpg);;BMP - Bitmap (*.bmp);;GIF - GIF picture (*.gif);;WMF - Windows Metafile (*.wmf)");
}

QString pictureFormatMessage() {
  return QStringLiteral("A graph is saved as a WMF, BMP, JPG or GIF picture.\n"
                        "Please end the file name in .wmf, .bmp, .jpg or .gif.");
}

std::optional<PicturePath> askPicturePath(const QString& proposedName) {
  platform::FileDialog dialog;
  dialog.title = QStringLiteral("Save Graph");
  dialog.folder = shell::reportsFolderToSaveIn();
  // A "/" or "\" from a team, game or player name must not move the file
  // into another folder: the name is made one safe path component.
  dialog.fileName = data::safeFolderName(proposedName) + QStringLiteral(".jpg");
  dialog.filter = pictureFilters();
  // Accepting the proposed name without its ".jpg" still writes a picture.
  dialog.addFilterSuffix = true;
  const QString path = platform::prompts().saveFile(dialog);
  // An empty path is the dialog's Cancel.
  if (path.isEmpty()) return std::nullopt;
  // The format comes from the extension of the returned name.
  const auto format = pictureFormat(path);
  if (!format) {
    platform::message(pictureFormatMessage(), kSaveGraphTitle, platform::Icon::Exclamation);
    return std::nullopt;
  }
  return PicturePath{path, *format};
}

bool savePicture(const ChartControl& chart, const PicturePath& target) {
  QString error;
  // writeChartPicture fills `error` with the reason when it returns false.
  if (writeChartPicture(chart.model(), target.path, target.format, &error)) return true;
  platform::message(error, kSaveGraphTitle, platform::Icon::Exclamation);
  return false;
}

}  // namespace graphs
