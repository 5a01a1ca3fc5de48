#include "shell/transientwindow.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "platform/deactivation.h"
#include "shell/shellprocs.h"

namespace shell {

TransientWindow::TransientWindow(const QString& name, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  registerWindow(this, name);
  setAttribute(Qt::WA_DeleteOnClose);
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

TransientWindow::HandlerScope::HandlerScope(TransientWindow* window) : window_(window) { ++window_->handlers_; }

TransientWindow::HandlerScope::~HandlerScope() { window_->handlerEnded(); }

void TransientWindow::handlerEnded() {
  if (--handlers_ > 0 || !deactivatedMeanwhile_) return;
  deactivatedMeanwhile_ = false;
  // Look again once the prompt's own activation changes have settled.
  QPointer<TransientWindow> self(this);
  QTimer::singleShot(0, this, [self] {
    if (self && !self->handlerRunning() && self->otherWindowActive()) self->Form_Deactivate();
  });
}

bool TransientWindow::otherWindowActive() const {
  QWidget* active = QApplication::activeWindow();
  return active && active != this && !QApplication::activeModalWidget();
}

void TransientWindow::Form_Deactivate() {
  if (handlerRunning()) {
    deactivatedMeanwhile_ = true;
    return;
  }
  closeWindow(this);
}

}  // namespace shell
