#pragma once
// The Save dialog of commands that write a file of a kind chosen among the
// dialog's filters (a graph picture, say). A name given without an extension
// gets the extension of the filter chosen, before the dialog asks whether to
// replace an existing file, so that question is about the file that will
// really be written. A name whose text after its last "." holds a blank
// ("T.J.  Smith") has no extension either.
//
//   platform::FileDialog d;
//   d.filter = "JPG - JPEG picture (*.jpg);;BMP - Bitmap (*.bmp)";
//   d.addFilterSuffix = true;
//   const QString path = platform::prompts().saveFile(d);   // "…/name.bmp"
#include <QFileDialog>
#include <QString>

namespace platform {

// The extension of a filter's first pattern ("Pages (*.htm *.html)" gives
// "htm"); empty for "*" or a filter without a pattern.
QString filterSuffix(const QString& filter);

// `path` with "." and `suffix` added when its file name (never its folder)
// has no extension: no ".", nothing after the last ".", or a blank in what
// follows it. Unchanged when it has one or `suffix` is empty.
QString withDefaultSuffix(const QString& path, const QString& suffix);

// Qt's own (not the desktop's) Save dialog that adds the chosen filter's
// extension as withDefaultSuffix() says when the user accepts a name.
class SaveFileDialog : public QFileDialog {
  Q_OBJECT
 public:
  SaveFileDialog(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

  void accept() override;
};

}  // namespace platform
