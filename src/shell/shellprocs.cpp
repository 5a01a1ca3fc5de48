#include "shell/shellprocs.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "data/ini.h"
#include "platform/activation.h"
#include "platform/deactivation.h"
#include "platform/handlerwait.h"
#include "platform/prompts.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"

namespace shell {
namespace {

// An open window of the program, as the registry keeps it.
struct Entry {
  QPointer<QWidget> widget;
  QString name;
  bool closed = false;
  bool closePutOff = false;  // asked to close while a handler waited
  // Moments (see nextMoment) of the window's opening, of the last time the
  // program showed it, and of the last time it became the active window (a
  // window of its own): UnloadAllBut keeps the windows opened or shown since
  // the window it keeps opened, and a closed window hands the activation to
  // the window that was active last.
  quint64 openedAt = 0;
  quint64 shownAt = 0;
  quint64 activatedAt = 0;
};

QList<Entry>& registry() {
  static QList<Entry> r;
  return r;
}

// The next moment of the registry's clock, which counts the openings, shows
// and activations of the registered windows: it orders them in time.
quint64 nextMoment() {
  static quint64 moment = 0;
  return ++moment;
}

// Notes the moments when the program shows a registered window (a window
// loaded hidden and shown again is as new as one opened then, and so is one
// the program presents again) and when a
// window of its own becomes the active one. A show that comes from the window
// system (every window inside the main window is shown again when the main
// window is restored from the task bar) is no show of the program's and is
// not noted.
class ShowAndActivationWatch : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    quint64 Entry::*moment = nullptr;
    if ((event->type() == QEvent::Show && !event->spontaneous()) || event->type() == platform::presentedEvent())
      moment = &Entry::shownAt;
    else if (event->type() == QEvent::WindowActivate)
      moment = &Entry::activatedAt;
    if (!moment) return false;
    for (Entry& e : registry())
      if (e.widget == watched) e.*moment = nextMoment();
    return false;
  }
};

ShowAndActivationWatch* showAndActivationWatch() {
  static auto* watch = new ShowAndActivationWatch;
  return watch;
}

void prune() {
  registry().removeIf([](const Entry& e) { return e.widget.isNull(); });
}

void markClosed(QWidget* w) {
  for (Entry& e : registry())
    if (e.widget == w) e.closed = true;
}

// A close asked for while a handler waits in a prompt is carried out once the
// handler has returned: the waiting handler may be the window's own.
void putOffClose(QWidget* w) {
  for (Entry& e : registry())
    if (e.widget == w) {
      if (e.closePutOff) return;
      e.closePutOff = true;
    }
  platform::afterHandlerWaits(w, [w] {
    bool open = true;
    for (Entry& e : registry())
      if (e.widget == w) {
        e.closePutOff = false;
        open = !e.closed;  // closed meanwhile by another way
      }
    if (open) closeWindow(w);
  });
}

// The window to have the activation once the active window `closed` has
// closed: the window the program showed most recently, when it did so after
// the last activation (the window `closed` handed over to, as the team graph
// does to the player graph); else the one that was active last (the one
// `closed` was opened from, as a rule); else the main window.
QWidget* windowAfter(const QWidget* closed) {
  quint64 lastActivation = 0;
  for (const Entry& e : registry()) lastActivation = std::max(lastActivation, e.activatedAt);
  QWidget* shown = nullptr;
  QWidget* active = nullptr;
  quint64 shownAt = 0;
  quint64 activatedAt = 0;
  for (const Entry& e : registry()) {
    QWidget* w = e.widget;
    if (!w || e.closed || w == closed || !w->isWindow() || !w->isVisible()) continue;
    if (e.shownAt > lastActivation && e.shownAt > shownAt) {
      shown = w;
      shownAt = e.shownAt;
    }
    if (e.activatedAt >= activatedAt) {
      active = w;
      activatedAt = e.activatedAt;
    }
  }
  if (shown) return shown;
  return active ? active : MDIForm1::instance();
}

// After the active window `closed` was closed: unless another shown window is
// active already, windowAfter() becomes active, and keeps the activation while
// the window system answers the close; the focus goes to a control in it, so
// the keys never go to a window nobody sees.
void activateAnotherWindow(const QWidget* closed) {
  if (QWidget* active = QApplication::activeWindow(); active && active != closed && active->isVisible()) return;
  QWidget* next = windowAfter(closed);
  if (!next || !next->isVisible()) return;
  platform::handOverActivation(next);
  const QWidget* focus = next->focusWidget();
  if (!focus || !focus->isVisible() || !focus->isEnabled()) {
    // The control that had the focus there is gone: the first one Tab
    // reaches in the active child window (or in the window itself).
    QWidget* within = next;
    if (auto* main = qobject_cast<MDIForm1*>(next); main && main->mdiArea())
      if (QMdiSubWindow* sub = main->mdiArea()->activeSubWindow(); sub && sub->widget()) within = sub->widget();
    for (QWidget* c = within->nextInFocusChain(); c && c != within; c = c->nextInFocusChain())
      if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && within->isAncestorOf(c)) {
        c->setFocus(Qt::OtherFocusReason);
        break;
      }
  }
}

}  // namespace

void registerWindow(QWidget* w, const QString& name) {
  prune();
  w->setObjectName(name);
  const quint64 now = nextMoment();
  registry().append(Entry{.widget = w, .name = name, .openedAt = now, .shownAt = now});
  w->installEventFilter(showAndActivationWatch());
  QObject::connect(w, &QObject::destroyed, [] { prune(); });
}

QWidget* findWindow(const QString& name) {
  prune();
  for (const Entry& e : registry())
    if (e.name == name && e.widget && !e.closed) return e.widget;
  return nullptr;
}

QList<QWidget*> openWindows() {
  prune();
  QList<QWidget*> out;
  for (const Entry& e : registry())
    if (e.widget && !e.closed) out.append(e.widget);
  return out;
}

QWidget* childFrame() {
  MDIForm1* m = MDIForm1::instance();
  return m ? m->childFrame() : nullptr;
}

bool showChild(QWidget* w, bool maximised, bool programClosesOnly) {
  MDIForm1* m = MDIForm1::instance();
  if (!m) return false;
  // A window shown maximised gets its title once it stands maximised in its
  // frame. Until then the frame has a title bar, and each of the hundred or so
  // times it is asked for its size while it is put in place it fits the title
  // to the bar, laying the text out again. Maximised, the frame draws no title
  // bar: the title goes into the main window's caption, as it did before.
  const QString title = w->windowTitle();
  if (maximised) w->setWindowTitle(QString());
  m->showChild(w, maximised);
  // The frame is shown maximised with its usual buttons first: that is what
  // puts its icon into the main window's menu bar and its title into the
  // caption. Its buttons are taken away afterwards, and it is shown
  // maximised again; with its flags set before the first show, the icon and
  // the title stay out of the main window.
  if (programClosesOnly)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
      sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
      if (maximised) sub->showMaximized();
    }
  if (maximised) w->setWindowTitle(title);
  return true;
}

void showMaximisedAgain(QWidget* w) {
  auto* sub = w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
  QMdiArea* area = sub ? sub->mdiArea() : nullptr;
  if (!area || !sub->isMaximized()) return;
  const Qt::WindowFlags flags = sub->windowFlags();
  sub->setWindowFlags(flags | Qt::WindowSystemMenuHint);
  sub->showMaximized();
  area->setActiveSubWindow(nullptr);
  area->setActiveSubWindow(sub);
  sub->setWindowFlags(flags);
  sub->showMaximized();
}

void fitChild(QWidget* w) {
  if (MDIForm1* m = MDIForm1::instance()) m->fitChild(w);
}

bool closeWindow(QWidget* w) {
  if (!w) return false;
  if (platform::handlerWaiting()) {
    putOffClose(w);
    return false;
  }
  QPointer<QWidget> guard(w);
  const bool wasActive = w->isWindow() && QApplication::activeWindow() == w;
  bool closed = false;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    closed = sub->close();
  else
    closed = w->close();
  if (closed && guard) markClosed(guard);
  if (closed && wasActive) activateAnotherWindow(w);
  return closed;
}

void closeOnDeactivation(QWidget* w) {
  if (!platform::handlerWaiting()) {
    closeWindow(w);
    return;
  }
  // A handler waits in a prompt, which took the activation: the window closes
  // once it has returned, if the window is still inactive then.
  platform::whenInactive(w, [w] { closeWindow(w); });
}

bool UnloadAllBut(const QString& keep) {
  // Only the windows there were when `keep` opened go: one the program opened
  // (or showed again) since, from `keep` itself, stays.
  prune();
  quint64 keptOpenedAt = 0;
  QPointer<QWidget> kept;
  for (const Entry& e : registry())
    if (e.name == keep && e.name != kMainWindowName && e.widget && !e.closed) {
      keptOpenedAt = e.openedAt;
      kept = e.widget;
    }
  // A window's close may close or destroy others, so each is checked again
  // just before it is closed.
  QList<QPointer<QWidget>> windows;
  for (const Entry& e : registry())
    if (e.widget && !e.closed && (keptOpenedAt == 0 || e.shownAt < keptOpenedAt)) windows.append(e.widget);
  bool all = true;
  bool closedChild = false;
  for (const QPointer<QWidget>& w : windows) {
    if (!w || !openWindows().contains(w.data())) continue;
    const QString name = w->objectName();
    if (name == kMainWindowName || name == keep) continue;
    const bool child = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (closeWindow(w))
      closedChild = closedChild || child;
    else if (w)
      all = false;
  }
  // A child window that closed over the kept one may have taken the kept
  // window's icon and title out of the main window's menu bar and caption (it
  // does once the main window has been minimised and restored): a maximised
  // kept window stands as the managers do again, the active child.
  if (kept && closedChild) showMaximisedAgain(kept);
  return all;
}

bool CloseManagers() {
  if (shared().ChangesMade == 1 && !UnloadAllBut(kMainWindowName)) return false;
  if (MDIForm1* m = MDIForm1::instance()) m->clearWindowChecks();
  return true;
}

bool CloseManagerWindows() {
  bool all = true;
  for (const QString& name : kManagerWindows)
    if (QWidget* w = findWindow(name); w && !closeWindow(w)) all = false;
  return all;
}

bool SaveChangesPrompt(bool beep) {
  if (beep) platform::beep();
  return platform::ask(kSaveQuestion, platform::Buttons::YesNo, platform::Icon::Question, kSaveTitle) ==
         platform::Answer::Yes;
}

void ManagerClosing(const QString& windowName, bool beep, const std::function<void()>& save) {
  ManagerMayClose(windowName, beep, [&save] {
    if (save) save();
    return true;
  });
}

bool ManagerMayClose(const QString& windowName, bool beep, const std::function<bool()>& save) {
  if (shared().ChangesMade == 1 && SaveChangesPrompt(beep) && save && !save()) return false;
  shared().ChangesMade = 0;
  if (MDIForm1* m = MDIForm1::instance()) m->uncheckWindowItem(windowName);
  return true;
}

QString iniWriteFailureText(const QString& file, const QString& reason, const QString& consequence) {
  return QStringLiteral("The settings file ") + QDir::toNativeSeparators(data::iniPath(file)) +
         QStringLiteral(" could not be written:\n") + reason + QStringLiteral("\n\nIt is left as it was. ") +
         consequence;
}

bool WriteIniOrTell(const QString& section, const QString& key, const QString& value, const QString& file,
                    const QString& consequence) {
  QString reason;
  if (data::WriteIni(section, key, value, file, &reason)) return true;
  platform::beep();
  platform::message(iniWriteFailureText(file, reason, consequence), kSaveErrorTitle, platform::Icon::Critical);
  return false;
}

}  // namespace shell
