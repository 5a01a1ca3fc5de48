#include "platform/activation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/windowtimers.h"

namespace platform {
namespace {

// The activation kept for one window while the window system answers a close
// of the program's. Watches the activations of the whole program meanwhile.
class HandOver : public QObject {
 public:
  HandOver() : QObject(qApp) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { end(); });
  }

  void start(QWidget* target) {
    qApp->installEventFilter(this);  // once, however often installed
    target_ = target;
    timer_.start(kHandOverMs);
    target->activateWindow();
  }

  // The program presented another window meanwhile: that window is to have
  // the activation now.
  void retarget(QWidget* target) {
    if (underWay()) target_ = target;
  }

  bool underWay() const { return timer_.isActive() && target_ && target_->isVisible(); }

  void end() {
    qApp->removeEventFilter(this);
    timer_.stop();
    target_ = nullptr;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    auto* now = static_cast<QWidget*>(watched);
    if (!underWay()) {
      QTimer::singleShot(0, this, [this] { end(); });  // not while the event is handed round
      return false;
    }
    if (now == target_ || !now->isWindow()) return false;
    // A prompt shown meanwhile is in front: it keeps the activation.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != target_) {
      QTimer::singleShot(0, this, [this] { end(); });
      return false;
    }
    target_->activateWindow();
    return false;
  }

 private:
  QPointer<QWidget> target_;
  WindowTimer timer_;  // held in the tests, which end a hand-over by endHandOver()
};

HandOver& handOver() {
  static auto* h = new HandOver;
  return *h;
}

}  // namespace

QEvent::Type presentedEvent() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

void present(QWidget* window) {
  window->show();
  window->raise();
  handOver().retarget(window);
  QEvent presented(presentedEvent());
  QCoreApplication::sendEvent(window, &presented);
  window->activateWindow();
}

void handOverActivation(QWidget* next) { handOver().start(next); }

bool handingOver() { return handOver().underWay(); }

void endHandOver() { handOver().end(); }

}  // namespace platform
