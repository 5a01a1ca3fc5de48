#include "platform/deactivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/activation.h"
#include "platform/coachpress.h"
#include "platform/handlerwait.h"

namespace platform {
namespace {

// One look at a window that lost the activation; it ends (and is deleted) once
// the window is settled active or inactive.
class InactiveLook : public QObject {
 public:
  bool ended() const { return ended_; }

  InactiveLook(QWidget* window, std::function<void()> deactivated)
      : QObject(window), window_(window), deactivated_(std::move(deactivated)) {
    // The program presenting the window again ends the look.
    window->installEventFilter(this);
    // Where the activation has not gone to a window of the program yet, the
    // next change of the active window settles it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { lookSoon(); });
    // So does the coach's next press in the program: it may choose the
    // window that is active already (the window manager's, once a hand-over
    // has run out without getting its answer).
    onCoachPress(this, [this](QWidget*) { lookSoon(); });
    lookSoon();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == presentedEvent()) end();
    return false;
  }

 private:
  // From the event loop: the change that called for the look has then been
  // carried out, and the handler that caused it has returned.
  void lookSoon() {
    if (queued_) return;
    queued_ = true;
    QTimer::singleShot(0, this, [this] {
      queued_ = false;
      afterHandlerWaits(this, [this] { look(); });
    });
  }

  void look() {
    if (ended_) return;
    if (handlerWaiting()) {  // a new wait began: its end looks again
      afterHandlerWaits(this, [this] { look(); });
      return;
    }
    if (window_->isActiveWindow()) {
      end();
      return;
    }
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible() || QApplication::activeModalWidget()) return;  // not settled yet
    if (QWidget* kept = handOverTarget()) {
      // The program handed the activation on after closing a window, and no
      // press of the coach's has ended that yet: settled on the window it is
      // kept for, the activation was the program's doing, not the coach's.
      // Elsewhere, the window manager's answer to the close has it for a
      // moment: the hand-over gives it back, or the coach's press ends the
      // hand-over, and the look is made again then.
      if (active == kept) end();
      return;
    }
    // The coach's press took the activation: what it chose is known once its
    // release has been handled (pressing the window's opener again presents
    // the window again, which ends this look).
    if (coachPressing()) {
      if (!awaitingRelease_) {
        awaitingRelease_ = true;
        afterCoachPress(this, [this] {
          awaitingRelease_ = false;
          lookSoon();
        });
      }
      return;
    }
    end();
    deactivated_();
  }

  void end() {
    if (ended_) return;
    ended_ = true;
    window_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* window_;
  std::function<void()> deactivated_;
  bool queued_ = false;
  bool awaitingRelease_ = false;  // the look is made again once the press has ended
  bool ended_ = false;
};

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
    // One look at a time: the open one settles this change too.
    if (wasActive_ && (!look_ || look_->ended())) look_ = new InactiveLook(window_, deactivated_);
    return false;
  }

 private:
  QWidget* window_;
  std::function<void()> deactivated_;
  bool wasActive_ = false;
  QPointer<InactiveLook> look_;
};

}  // namespace

void onDeactivation(QWidget* window, std::function<void()> deactivated) {
  new DeactivationWatch(window, std::move(deactivated));
}

void whenInactive(QWidget* window, std::function<void()> deactivated) {
  new InactiveLook(window, std::move(deactivated));
}

}  // namespace platform
