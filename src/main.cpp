/*
 * Creates the Qt application from the command line and exits with whatever shell::runProgram
 * returns.
 */
#include <QApplication>

#include "shell/app.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  return shell::runProgram(app);
}
