#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "platform/paths.h"
#include "platform/singleinstance.h"
#include "shell/form2.h"

namespace shell {

void setupApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("Brellix"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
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
