#include "platform/buttonkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace platform {
namespace {

// The property that marks a button of another kind that Return presses.
constexpr char kReturnPresses[] = "returnPresses";

bool returnPresses(const QAbstractButton* button) {
  return qobject_cast<const QPushButton*>(button) || button->property(kReturnPresses).toBool();
}

class EnterPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (held_ != 0 && key->key() == held_) {
      // The key that pressed a button is still held: its repeats go nowhere,
      // wherever the focus is now. The button may have opened a dialog whose
      // name box would take a repeat as the coach's Return and accept it.
      if (key->isAutoRepeat()) {
        if (type == QEvent::ShortcutOverride) key->accept();  // no shortcut either
        return true;
      }
      // Released, or pressed anew (its release went to another program).
      held_ = 0;
    }
    if (type != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !returnPresses(button) || !button->hasFocus()) return false;
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) return false;
    // A held key presses the button once, not once for each repeat.
    if (!key->isAutoRepeat() && button->isEnabled() && button->isVisible()) {
      // Noted before the click: a dialog the click opens waits inside it.
      held_ = key->key();
      button->click();
    }
    return true;
  }

 private:
  int held_ = 0;  // the key that pressed a button, until it is released
};

}  // namespace

void pressOnEnterToo(QAbstractButton* button) { button->setProperty(kReturnPresses, true); }

void pressFocusedButtonsOnEnter() {
  static EnterPressesFocusedButton* filter = nullptr;
  if (filter || !qApp) return;
  filter = new EnterPressesFocusedButton(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace platform
