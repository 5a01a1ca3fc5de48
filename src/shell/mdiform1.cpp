#include "shell/mdiform1.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/shellprocs.h"

namespace shell {
namespace {
MDIForm1* g_instance = nullptr;
}

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent) {
  g_instance = this;
  registerWindow(this, kMainWindowName);
  setWindowTitle(QStringLiteral("Basketball Brellix Version 4.12"));
  mdiArea_ = new QMdiArea(this);
  setCentralWidget(mdiArea_);

  mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
  mnupsche = mnuFile->addAction(QStringLiteral("Print Schedule"));
  mnupstat = mnuFile->addAction(QStringLiteral("Print Stat Definitions"));
  mnuExit = mnuFile->addAction(QStringLiteral("E&xit Brellix "));
  mnut = menuBar()->addMenu(QStringLiteral("Teams"));
  mnuts = mnut->addAction(QStringLiteral("Select"));
  mnuat = mnut->addAction(QStringLiteral("Add"));
  mnudt = mnut->addAction(QStringLiteral("Delete"));
  mnuit = mnut->addAction(QStringLiteral("Import/Restore"));
  mnubt = mnut->addAction(QStringLiteral("Backup"));
  mnuWindow = menuBar()->addMenu(QStringLiteral("Window"));
  mnumain = mnuWindow->addAction(QStringLiteral("Main Screen"));
  mnuteam = mnuWindow->addAction(QStringLiteral("Team Manager"));
  mnuSchedule = mnuWindow->addAction(QStringLiteral("Schedule Manager"));
  mnuLineup = mnuWindow->addAction(QStringLiteral("Lineup Manager"));
  mnuStats = mnuWindow->addAction(QStringLiteral("Stats Manager"));
  for (QAction* a : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats}) a->setCheckable(true);
  mnumain->setChecked(true);
  mnuHelp = menuBar()->addMenu(QStringLiteral("Help"));
  mnuContents = mnuHelp->addAction(QStringLiteral("Contents"));
  mnuScreen = mnuHelp->addAction(QStringLiteral("This Screen"));
  mnuAbout = mnuHelp->addAction(QStringLiteral("About Brellix "));
  mnuweb = mnuHelp->addAction(QStringLiteral("Visit our Web site"));
  mnuhtm = menuBar()->addMenu(QStringLiteral("HTML Reports/Graphs"));
  mnuviewhtm = mnuhtm->addAction(QStringLiteral("View Reports/Graphs"));
  mnusshtm = mnuhtm->addAction(QStringLiteral("Save Schedule in HTML Format"));
  mnuemailsch = mnuhtm->addAction(QStringLiteral("email Schedule"));
  mnuhtm->menuAction()->setVisible(false);
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
}

MDIForm1::~MDIForm1() {
  if (g_instance == this) g_instance = nullptr;
}

MDIForm1* MDIForm1::instance() { return g_instance; }

void MDIForm1::showChild(QWidget* w, bool maximised) {
  QMdiSubWindow* sub = mdiArea_->addSubWindow(w);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  w->setAttribute(Qt::WA_DeleteOnClose);
  if (maximised)
    sub->showMaximized();
  else
    sub->show();
}

void MDIForm1::clearWindowChecks() {
  for (QAction* a : {mnumain, mnuteam, mnuSchedule, mnuLineup, mnuStats}) a->setChecked(false);
}

}  // namespace shell
