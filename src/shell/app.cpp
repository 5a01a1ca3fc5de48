#include "shell/app.h"

#include <QApplication>
#include <QFont>

#include "shell/mdiform1.h"

namespace shell {

void setupApplication() {
  QCoreApplication::setOrganizationName(QStringLiteral("Brellix"));
  QCoreApplication::setApplicationName(QStringLiteral("Brellix"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
  QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

int runProgram(QApplication& app) {
  setupApplication();
  auto* main = new MDIForm1;
  main->setAttribute(Qt::WA_DeleteOnClose);
  main->show();
  return app.exec();
}

}  // namespace shell
