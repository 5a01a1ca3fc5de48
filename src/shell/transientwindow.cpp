/*
 * Builds the self-closing window: registers it under its name, deletes it once closed, and sends
 * the window's deactivation to Form_Deactivate, which closeOnDeactivation handles.
 */
#include "shell/transientwindow.h"

#include "platform/deactivation.h"
#include "shell/shellprocs.h"

namespace shell {

TransientWindow::TransientWindow(const QString& name, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  registerWindow(this, name);
  setAttribute(Qt::WA_DeleteOnClose);
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

void TransientWindow::Form_Deactivate() { closeOnDeactivation(this); }

}  // namespace shell
