#include "platform/buttonkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>

#include <algorithm>

namespace platform {
namespace {

// The property that marks a button of another kind that Return presses.
constexpr char kReturnPresses[] = "returnPresses";

bool returnPresses(const QAbstractButton* button) {
  return qobject_cast<const QPushButton*>(button) || button->property(kReturnPresses).toBool();
}

// Whether a press of the held key that comes `sinceRelease` milliseconds
// after the key's release is one of its repeats: the window system reports a
// repeat as a release and a press at one moment, and on X11 the pair is not
// always marked a repeat. A coach cannot release and press a key again within
// one repeat interval.
bool repeatAfterRelease(quint64 sinceRelease) {
  const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
  const quint64 interval = rate > 0 ? std::max(1000 / rate, 40) : 40;
  return sinceRelease <= interval;
}

class EnterPressesFocusedButton : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange) {
      // The program lost the activation: the key's release may go to another
      // program, and a Return pressed here later is the coach's own.
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) forget();
      return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (held_ != 0 && key->key() == held_) {
      // The key that pressed a button is still held: its repeats go nowhere,
      // wherever the focus is now. The button may have opened a dialog whose
      // name box would take a repeat as the coach's Return and accept it.
      if (key->isAutoRepeat() || (type != QEvent::KeyRelease && repeatOfHeld(*key))) {
        if (type == QEvent::ShortcutOverride) key->accept();  // no shortcut either
        return true;
      }
      if (type == QEvent::KeyRelease && key->timestamp() != 0) {
        // Released, or a repeat's release not marked as one: a press at
        // the same moment tells.
        releasedAt_ = key->timestamp();
        return false;
      }
      // Pressed anew (or released at no known moment).
      forget();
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
      releasedAt_ = 0;
      button->click();
    }
    return true;
  }

 public:
  // Whether the press `key` is a repeat of the held key that the window
  // system did not mark: it comes at the key's last release or within one
  // repeat interval of it.
  bool repeatOfHeld(const QKeyEvent& key) const {
    return held_ != 0 && key.key() == held_ && releasedAt_ != 0 && key.timestamp() >= releasedAt_ &&
           repeatAfterRelease(key.timestamp() - releasedAt_);
  }

 private:
  void forget() {
    held_ = 0;
    releasedAt_ = 0;
  }

  int held_ = 0;            // the key that pressed a button, until it is released
  quint64 releasedAt_ = 0;  // the moment of its last release, 0 when none was seen
};

EnterPressesFocusedButton*& theFilter() {
  static EnterPressesFocusedButton* filter = nullptr;
  return filter;
}

}  // namespace

bool repeatOfHeldKey(const QKeyEvent& key) {
  return key.isAutoRepeat() || (theFilter() && theFilter()->repeatOfHeld(key));
}

void pressOnEnterToo(QAbstractButton* button) { button->setProperty(kReturnPresses, true); }

void pressFocusedButtonsOnEnter() {
  EnterPressesFocusedButton*& filter = theFilter();
  if (filter || !qApp) return;
  filter = new EnterPressesFocusedButton(qApp);
  qApp->installEventFilter(filter);
}

}  // namespace platform
