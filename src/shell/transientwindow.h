#pragma once
// A small top-level window of the program that closes as soon as another
// window of the program becomes active (the e-mail dialog, the graph picture
// window), but never while one of its own handlers waits in a message box or
// dialog: the prompt takes the activation, and closing the window then would
// destroy it under the running handler.
//
// Usage, in a handler that may prompt:
//   void email2::cmdPrint_Click() {
//     HandlerScope scope(this);
//     ... platform::message(...) ...
//   }
// A deactivation while a handler runs is looked at again once the last
// handler has ended: the window closes then only when another window of the
// program (not a prompt) is still the active one.
#include <QWidget>

namespace shell {

class TransientWindow : public QWidget {
  Q_OBJECT
 public:
  // A top-level dialog window registered under `name` (its class name); it
  // is deleted once closed.
  TransientWindow(const QString& name, QWidget* parent = nullptr,
                  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  class HandlerScope {
   public:
    explicit HandlerScope(TransientWindow* window);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

   private:
    TransientWindow* window_;
  };

  bool handlerRunning() const { return handlers_ > 0; }

  // Another window of the program became active: the window closes, unless
  // one of its handlers is running (see above).
  void Form_Deactivate();

 private:
  void handlerEnded();
  // True while another window of the program, and no prompt, is active.
  bool otherWindowActive() const;

  int handlers_ = 0;
  bool deactivatedMeanwhile_ = false;
};

}  // namespace shell
