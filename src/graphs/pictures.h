#pragma once
// Reading a picture to view it, and writing a chart to a picture file: WMF,
// BMP, JPG or GIF, chosen by the file's extension. The chart is laid out at a
// fixed size and drawn with its own rendering (never taken from the screen),
// then:
//   BMP, JPG  through QImage,
//   GIF       through giflib, with the picture's 256 most used colours
//             (giflib's median cut for pictures of very many colours),
//   WMF       through WmfDevice (wmfwriter.h), as vectors and text.
// A file is written whole or not at all: the picture is made in memory and
// saved through data::saveWholeFile, so a failure leaves an existing file as
// it was and the caller gets the reason.
//
//   QString error;
//   const auto format = graphs::pictureFormat(path);
//   if (!format) ... say which formats there are
//   else if (!graphs::writeChartPicture(chart->model(), path, *format, &error)) ... show error
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "graphs/chartmodel.h"

namespace graphs {

enum class PictureFormat { Wmf, Bmp, Jpg, Gif };

// The size of saved pictures, in pixels.
inline constexpr QSize kPictureSize(800, 500);

// The format the extension of `path` names ("wmf", "bmp", "jpg", "gif" in
// any letter case). The extension is the text after the last "." of the file
// name, never of a folder; a name without "." or whose extension holds a
// blank has none. nullopt when there is none or it names another format.
std::optional<PictureFormat> pictureFormat(const QString& path);

// The chart as pixels, laid out at `size`.
QImage chartImage(const ChartModel& model, const QSize& size = kPictureSize);
// The chart as a placeable Windows Metafile, laid out at `size` pixels.
QByteArray chartMetafile(const ChartModel& model, const QSize& size = kPictureSize);
// `image` as a GIF file; empty, with the reason in *error, on failure.
QByteArray gifBytes(const QImage& image, QString* error = nullptr);

// Reads the picture file `path` a user chose to view, in whatever format its
// bytes are (its extension is only a hint). A null image when the file is
// missing, damaged, or too big to hold in memory.
QImage readPicture(const QString& path);

// Writes the chart to `path` in `format`. False, with the reason in *error
// (naming the file), when the picture could not be made or written.
bool writeChartPicture(const ChartModel& model, const QString& path, PictureFormat format,
                       QString* error = nullptr, const QSize& size = kPictureSize);

}  // namespace graphs
