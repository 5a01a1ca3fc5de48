#include "shell/app.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QThreadPool>

#include "platform/buttonkeys.h"
#include "platform/focusring.h"
#include "platform/paths.h"
#include "platform/singleinstance.h"
#include "shell/artwork.h"
#include "shell/form2.h"

namespace shell {
namespace {

QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 32, 64}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawBasketball(p, QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace

void setupApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Brellix"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
  // The Lineup Manager's help frame names it; the nearest face installed
  // would be a script.
  QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Liberation Sans"));
  // The focused control shows a ring, so the coach sees which control Return,
  // Space and typing go to.
  platform::showFocusRings();
  // Qt's raster painter splits a fill of more than about a hundred lines
  // (a scroll bar's groove, a gradient) into pieces for the threads of the
  // global pool and waits for them. The program uses no pool of its own, and
  // its windows' fills are small: waking a thread for each piece cost more
  // than the piece (a Team Manager opening spent about a quarter of its
  // processor time in those hand-overs). One thread takes them in turn. Set
  // before anything is painted: the program's icon, drawn just below, would
  // start a thread for each processor.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  QApplication::setWindowIcon(programIcon());
  // Return and Enter press the focused button in every window, as Space does.
  platform::pressFocusedButtonsOnEnter();
}

int runProgram(QApplication& app) {
  setupApplication();
  // A second copy ends at once, without a window or a message.
  platform::SingleInstance instance(platform::programFolder());
  if (!instance.isFirst()) return 0;
  auto* splash = new Form2;
  splash->show();
  splash->startTimers();
  return app.exec();
}

}  // namespace shell
