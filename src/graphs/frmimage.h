#pragma once
// The graph picture window "Graph Image": one saved graph picture at its own
// size, with the picture's path as the window's caption, "Select Graph" to
// open another picture and "Ok" to close. It is opened by the report viewer
// (HTML Reports/Graphs > View Reports/Graphs) for a file ending in "jpg", and
// closes as soon as another window of the program becomes active.
#include <QString>

#include "shell/transientwindow.h"

class QImage;
class QLabel;
class QPushButton;

namespace graphs {

class frmimage : public shell::TransientWindow {
  Q_OBJECT
 public:
  // Shows the picture at `path` (the window opens when it is not open; an
  // open one keeps its size): caption = the path without surrounding blanks,
  // Image1 = the picture at its own size, its left edge at (window width -
  // picture width) / 2, its top at 0. A file that is no loadable picture is
  // reported with a message and changes nothing; nullptr then.
  static frmimage* showPicture(const QString& path);
  // The open window, or nullptr.
  static frmimage* instance();

  QWidget* pictureArea = nullptr;  // the part of the window above the buttons
  QLabel* Image1 = nullptr;
  QPushButton* Command2 = nullptr;  // Select Graph
  QPushButton* Command1 = nullptr;  // Ok

  // "Select Graph": an open dialog in the reports folder for a graph picture;
  // the choice opens as in the report viewer (a picture here, in place of the
  // one shown). Cancel changes nothing.
  void Command2_Click();
  // "Ok": closes the window.
  void Command1_Click();

  // The window's width, in which a picture is centred.
  static int windowWidth();

 private:
  explicit frmimage(QWidget* parent = nullptr);
  void setPicture(const QString& path, const QImage& picture);
};

}  // namespace graphs
