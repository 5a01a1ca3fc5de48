#include "platform/buttonkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

class EnterPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->hasFocus()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    // A held key presses the button once, not once for each repeat.
    if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible()) button->click();
    return true;
  }
};

}  // namespace

void pressFocusedButtonsOnEnter() {
  static EnterPressesFocusedButton* filter = nullptr;
  if (filter || !qApp) return;
  filter = new EnterPressesFocusedButton(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace platform
