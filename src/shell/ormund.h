#pragma once
// The About box: the title picture, a short notice and an Ok button. It is
// not modal and closes on Ok or as soon as another window becomes active.
#include <QUrl>
#include <QWidget>

#include "platform/maker.h"

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace shell {

// The maker's web site and e-mail address.
QUrl makerWebSite();
using platform::kMakerEmail;

class Ormund : public QWidget {
  Q_OBJECT
 public:
  // Shows the About box (or raises the open one).
  static Ormund* showAbout();

  QWidget* Image1 = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  QFrame* Line1 = nullptr;
  QFrame* Line2 = nullptr;
  QPushButton* Command1 = nullptr;

  void Command1_Click();
  // Another window became active: the box closes.
  void Form_Deactivate();

 private:
  explicit Ormund(QWidget* parent = nullptr);
};

}  // namespace shell
