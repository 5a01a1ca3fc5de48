#pragma once
// Printing and saving a graph window's chart, shared by the team graph and the
// player graph.
//
// Printing: one portrait page with the printed page frame (printer dialog,
// head line, the window's caption as a bold centred title), then the chart
// drawn as vectors into the graph printout's rectangle of the page (see
// printRectangle() in chartcontrol.h), scaled to the printer's resolution.
//
// Saving: the Save dialog opens in the reports folder with the four picture
// formats as its filters; the chosen filter's suffix is added to a name typed
// without one, so the dialog's overwrite question covers the final name. The
// picture is written by writeChartPicture() (pictures.h); a name with another
// extension, and a file that could not be written, get a message.
#include <QString>

#include <optional>

#include "graphs/pictures.h"

class QWidget;

namespace print {
class Printer;
}

namespace graphs {

class ChartControl;

// --- printing ---------------------------------------------------------------

// Prints `chart` on one page titled with `window`'s caption, trimmed, in
// "arial" bold at `titleSize` points. True when the page printed; Cancel in
// the printer dialog prints nothing and says nothing.
bool PrintGraph(QWidget* window, const ChartControl& chart, double titleSize);
// Draws `chart` into the graph printout's rectangle of the page the printer
// has open, after a line holding one blank.
void PrintMetafile(print::Printer& printer, const ChartControl& chart);

// --- saving -----------------------------------------------------------------

// Of `text`, the characters a picture name keeps: "-", blank, digits and the
// letters A-Z and a-z, in their order; cut to 80 characters.
QString pictureNameCharacters(const QString& text);
// The team graph's proposed picture name: the team name, "-", the chart title
// and, unless the game picker shows "Game Filter", "-" and the game; name
// characters only, at most 80.
QString teamPictureName(const QString& teamName, const QString& chartTitle, const QString& gameText);
// The title the team graph's picture carries: what follows "- " in the
// window's caption (the whole caption when it holds no "-"), in name
// characters, then "-" and the chart title; at most 80 characters.
QString teamPictureTitle(const QString& caption, const QString& chartTitle);

// The Save dialog's filters, one per picture format, JPG first.
QString pictureFilters();
// The message for a name whose extension is none of the four formats.
QString pictureFormatMessage();
inline const QString kSaveGraphTitle = QStringLiteral("Brellix...Save Graph");

// Shows the Save dialog proposing `proposedName` (with the first filter's
// suffix) in the reports folder; nullopt on Cancel. A returned name whose
// extension names no picture format gets pictureFormatMessage() and nullopt.
struct PicturePath {
  QString path;
  PictureFormat format;
};
std::optional<PicturePath> askPicturePath(const QString& proposedName);
// Writes `chart`'s settings so far to `target`; a failure gets a message with
// the reason and returns false.
bool savePicture(const ChartControl& chart, const PicturePath& target);

}  // namespace graphs
