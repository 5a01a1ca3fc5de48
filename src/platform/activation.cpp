#include "platform/activation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/coachpress.h"
#include "platform/windowtimers.h"

namespace platform {
namespace {

// The activation kept for one window while the window system answers a close
// of the program's. Watches the activations of the whole program meanwhile,
// and ends at the coach's own press in another window.
class HandOver : public QObject {
 public:
  HandOver() : QObject(qApp) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { end(); });
    onCoachPress(this, [this](QWidget* window) { coachPressed(window); });
  }

  void start(QWidget* target) {
    qApp->installEventFilter(this);  // once, however often installed
    target_ = target;
    handedBack_ = false;
    timer_.start(kHandOverMs);
    target->activateWindow();
  }

  // The program presented another window meanwhile: that window is to have
  // the activation now.
  void retarget(QWidget* target) {
    if (underWay()) target_ = target;
  }

  bool underWay() const { return timer_.isActive() && target_ && target_->isVisible(); }

  QWidget* target() const { return underWay() ? target_.data() : nullptr; }

  void end() {
    qApp->removeEventFilter(this);
    timer_.stop();
    target_ = nullptr;
    handedBack_ = false;
  }

  void runOut() { timer_.runOut(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate || !watched->isWidgetType()) return false;
    auto* now = static_cast<QWidget*>(watched);
    if (!underWay()) {
      end();
      return false;
    }
    if (now == target_ || !now->isWindow()) return false;
    // A prompt shown meanwhile is in front: it keeps the activation. So does
    // a window the coach is pressing in (the activation of a press may come
    // before the press itself).
    if (QWidget* modal = QApplication::activeModalWidget(); (modal && modal != target_) || coachPressing()) {
      end();
      return false;
    }
    handedBack_ = true;
    target_->activateWindow();
    return false;
  }

 private:
  // The coach pressed a mouse button or a key in a window of the program:
  // in any other window than the one the activation is kept for, the coach
  // has chosen that window, and the keep ends. Where the activation was
  // given back meanwhile (the press came after its activation, too late to
  // be seen there), the window pressed is asked for again, after that.
  void coachPressed(QWidget* window) {
    if (!underWay() || window == target_ || !window->isVisible()) return;
    const bool handedBack = handedBack_;
    end();
    if (handedBack) window->activateWindow();
  }

  QPointer<QWidget> target_;
  bool handedBack_ = false;  // another window's activation was given back
  WindowTimer timer_;  // held in the tests, which end a hand-over by endHandOver() or runOutHandOver()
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

QWidget* handOverTarget() { return handOver().target(); }

void endHandOver() { handOver().end(); }

void runOutHandOver() { handOver().runOut(); }

}  // namespace platform
