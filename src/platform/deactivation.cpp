#include "platform/deactivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

class DeactivationWatch : public QObject {
 public:
  DeactivationWatch(QWidget* window, std::function<void()> deactivated)
      : QObject(window), window_(window), deactivated_(std::move(deactivated)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::ActivationChange) return false;
    if (window_->isActiveWindow()) {
      wasActive_ = true;
      return false;
    }
    if (wasActive_ && QApplication::activeWindow() && !QApplication::activeModalWidget()) {
      const QPointer<QWidget> window(window_);
      QTimer::singleShot(0, this, [this, window] {
        if (window && !window->isActiveWindow()) deactivated_();
      });
    }
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> deactivated_;
  bool wasActive_ = false;
};

}  // namespace

void onDeactivation(QWidget* window, std::function<void()> deactivated) {
  new DeactivationWatch(window, std::move(deactivated));
}

}  // namespace platform
