#include "shell/shellprocs.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "platform/prompts.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"

namespace shell {
namespace {

struct Entry {
  QPointer<QWidget> widget;
  QString name;
};

QList<Entry>& registry() {
  static QList<Entry> r;
  return r;
}

void prune() {
  registry().removeIf([](const Entry& e) { return e.widget.isNull(); });
}

}  // namespace

void registerWindow(QWidget* w, const QString& name) {
  prune();
  w->setObjectName(name);
  registry().append({w, name});
  QObject::connect(w, &QObject::destroyed, [] { prune(); });
}

QWidget* findWindow(const QString& name) {
  prune();
  for (const Entry& e : registry())
    if (e.name == name && e.widget) return e.widget;
  return nullptr;
}

QList<QWidget*> openWindows() {
  prune();
  QList<QWidget*> out;
  for (const Entry& e : registry())
    if (e.widget) out.append(e.widget);
  return out;
}

void closeWindow(QWidget* w) {
  if (!w) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    sub->close();
  else
    w->close();
}

void UnloadAllBut(const QString& keep) {
  for (QWidget* w : openWindows()) {
    const QString name = w->objectName();
    if (name != kMainWindowName && name != keep) closeWindow(w);
  }
}

void CloseManagers() {
  if (shared().ChangesMade == 1) UnloadAllBut(kMainWindowName);
  if (MDIForm1* m = MDIForm1::instance()) m->clearWindowChecks();
}

bool SaveChangesPrompt(bool beep) {
  if (beep) platform::beep();
  return platform::ask(kSaveQuestion, platform::Buttons::YesNo, platform::Icon::Question, kSaveTitle) ==
         platform::Answer::Yes;
}

}  // namespace shell
