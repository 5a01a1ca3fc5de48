#include "team/frmteam.h"

#include "shell/mdiform1.h"
#include "shell/shellprocs.h"

namespace team {

frmTeam::frmTeam(QWidget* parent) : QWidget(parent) {
  shell::registerWindow(this, QStringLiteral("frmTeam"));
  setWindowTitle(QStringLiteral("Team Manager"));
}

frmTeam* frmTeam::load() {
  if (auto* open = qobject_cast<frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")))) return open;
  auto* w = new frmTeam;
  if (shell::MDIForm1* m = shell::MDIForm1::instance()) m->showChild(w, true);
  return w;
}

}  // namespace team
