#include "platform/coachpress.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/buttonkeys.h"

namespace platform {
namespace {

std::function<Qt::MouseButtons()>& testButtons() {
  static std::function<Qt::MouseButtons()> f;
  return f;
}

// The buttons down at the X server, asked of it now (one round trip); nullopt
// where the program's windows are on no X server.
std::optional<Qt::MouseButtons> serverButtons() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return std::nullopt;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
  if (!reply) return std::nullopt;
  Qt::MouseButtons buttons;
  if (reply->mask & XCB_BUTTON_MASK_1) buttons |= Qt::LeftButton;
  if (reply->mask & XCB_BUTTON_MASK_2) buttons |= Qt::MiddleButton;
  if (reply->mask & XCB_BUTTON_MASK_3) buttons |= Qt::RightButton;
  std::free(reply);
  return buttons;
}

// The buttons down as the window system knows them: the test's, the X
// server's, else the program's own record.
Qt::MouseButtons windowSystemButtons() {
  if (testButtons()) return testButtons()();
  if (const std::optional<Qt::MouseButtons> server = serverButtons()) return *server;
  return QGuiApplication::mouseButtons();
}

// How often the window system is asked whether a press that sent the
// program no release has ended, and how many such answers in a row end it
// when the program itself still counts a button down (its release then
// never came, or went to a window that is gone).
constexpr int kPollMs = 50;
constexpr int kPollsUpBeforeOwnRecordGivesWay = 3;

// One step put off until the coach's press has ended.
class PressEnd : public QObject {
 public:
  PressEnd(QObject* context, std::function<void()> step) : QObject(context), step_(std::move(step)) {
    qApp->installEventFilter(this);
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, [this] { polled(); });
    poll_.start();
    lookSoon();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // From the event loop: the release has then been handed to its window,
    // and the click it makes has run.
    if (event->type() == QEvent::MouseButtonRelease) lookSoon();
    return false;
  }

 private:
  void lookSoon() {
    QTimer::singleShot(0, this, [this] {
      if (!coachPressing()) finish();
    });
  }

  void polled() {
    if (windowSystemButtons() != Qt::NoButton) {
      upPolls_ = 0;
      return;
    }
    // The program still counts a button down: its release is on its way.
    if (QGuiApplication::mouseButtons() != Qt::NoButton && ++upPolls_ < kPollsUpBeforeOwnRecordGivesWay) return;
    finish();
  }

  void finish() {
    if (done_) return;
    done_ = true;
    qApp->removeEventFilter(this);
    poll_.stop();
    deleteLater();
    step_();
  }

  std::function<void()> step_;
  QTimer poll_;
  int upPolls_ = 0;
  bool done_ = false;
};

// Tells the listeners of every press of the coach's.
class PressWatch : public QObject {
 public:
  struct Listener {
    QPointer<QObject> context;
    std::function<void(QWidget*)> told;
  };

  PressWatch() : QObject(qApp) { qApp->installEventFilter(this); }

  void add(QObject* context, std::function<void(QWidget*)> told) {
    listeners_.push_back({context, std::move(told)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::KeyPress)
      return false;
    // A press that goes up from the widget under it to its parents is told
    // for each of them, to the same effect.
    if (!event->spontaneous() || !watched->isWidgetType()) return false;
    if (type == QEvent::KeyPress) {
      const auto* key = static_cast<const QKeyEvent*>(event);
      if (key->isAutoRepeat() || repeatOfHeldKey(*key)) return false;
    }
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
    std::erase_if(listeners_, [](const Listener& l) { return l.context.isNull(); });
    // A listener may add another while it is told.
    const std::vector<Listener> now = listeners_;
    for (const Listener& l : now)
      if (l.context) l.told(window);
    return false;
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace

bool coachPressing() { return windowSystemButtons() != Qt::NoButton; }

void afterCoachPress(QObject* context, std::function<void()> step) { new PressEnd(context, std::move(step)); }

void onCoachPress(QObject* context, std::function<void(QWidget*)> told) {
  static auto* watch = new PressWatch;
  watch->add(context, std::move(told));
}

void setWindowSystemButtons(std::function<Qt::MouseButtons()> buttons) { testButtons() = std::move(buttons); }

}  // namespace platform
