#pragma once
// A small top-level window of the program that closes as soon as another
// window of the program becomes active (the e-mail dialog, the graph picture
// window), but never while one of its own handlers waits in a message box or
// dialog: the prompt takes the activation, and closing the window then would
// destroy it under the running handler (see closeOnDeactivation()).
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

  // Another window of the program became active: the window closes.
  void Form_Deactivate();
};

}  // namespace shell
