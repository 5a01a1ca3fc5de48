#include "graphs/frmimage.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "graphs/pictures.h"
#include "platform/activation.h"
#include "platform/prompts.h"
#include "shell/artwork.h"
#include "shell/reportfiles.h"
#include "shell/shellprocs.h"

namespace graphs {
namespace {

const QString kWindowName = QStringLiteral("frmimage");

// The window is 11325 twips wide, widened to hold the pictures the graphs save
// whole; its picture area is as high as those pictures, and the buttons sit
// below it, so no button hides part of a picture.
int pictureAreaHeight() { return std::max(473, kPictureSize.height()); }
constexpr int kButtonGap = 8;
constexpr int kButtonHeight = 25;

}  // namespace

int frmimage::windowWidth() { return std::max(755, kPictureSize.width()); }

frmimage::frmimage(QWidget* parent) : shell::TransientWindow(kWindowName, parent) {
  setWindowTitle(QStringLiteral("Graph Image"));
  shell::setSilverBackground(this);
  const int buttonsTop = pictureAreaHeight() + kButtonGap;
  setFixedSize(windowWidth(), buttonsTop + kButtonHeight + kButtonGap);

  pictureArea = new QWidget(this);
  pictureArea->setObjectName(QStringLiteral("pictureArea"));
  pictureArea->setGeometry(0, 0, windowWidth(), pictureAreaHeight());
  Image1 = new QLabel(pictureArea);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAccessibleName(QStringLiteral("Graph picture"));
  Image1->setGeometry(0, 0, 761, 473);

  // "Select Graph" at 330 twips from the left, "Ok" at 5190 (22 and 346 px).
  Command2 = new QPushButton(QStringLiteral("Select Graph"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  Command2->setGeometry(22, buttonsTop, 143, kButtonHeight);
  Command1 = new QPushButton(QStringLiteral("Ok"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(346, buttonsTop, 83, kButtonHeight);
  // Neither button is drawn as the default: the window is no dialog, so
  // Return presses only the button that has the focus, which its ring shows.
  connect(Command2, &QPushButton::clicked, this, &frmimage::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &frmimage::Command1_Click);
}

frmimage* frmimage::instance() { return qobject_cast<frmimage*>(shell::findWindow(kWindowName)); }

frmimage* frmimage::showPicture(const QString& path) {
  const QImage picture = readPicture(path);
  if (picture.isNull()) {
    platform::message(QStringLiteral("The picture ") + path + QStringLiteral(" could not be loaded."),
                      QStringLiteral("Graph Image"), platform::Icon::Exclamation);
    return nullptr;
  }
  frmimage* w = instance();
  if (!w) {
    w = new frmimage;
    if (QScreen* screen = QGuiApplication::primaryScreen())
      w->move(screen->availableGeometry().center() - w->rect().center());
  }
  w->setPicture(path, picture);
  platform::present(w);
  return w;
}

void frmimage::setPicture(const QString& path, const QImage& picture) {
  setWindowTitle(path.trimmed());
  Image1->setPixmap(QPixmap::fromImage(picture));
  Image1->setGeometry((width() - picture.width()) / 2, 0, picture.width(), picture.height());
}

void frmimage::Command2_Click() {
  platform::FileDialog d;
  d.title = shell::kViewTitle;
  d.folder = shell::reportsFolder();
  d.filter = QStringLiteral("Graph Files (*.jpg)");
  d.confirmOverwrite = false;
  const QString path = platform::prompts().openFile(d);
  if (path.isEmpty()) return;
  shell::openChosenReport(path);
}

void frmimage::Command1_Click() { shell::closeWindow(this); }

}  // namespace graphs
