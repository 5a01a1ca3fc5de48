/*
 * Activates the starting control's window, sends Tab or Shift+Tab to whatever widget holds the
 * focus, and names the focused control after each press, stopping early when nothing has the
 * focus.
 */
#include "support/tabwalk.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace testing_support {
namespace {

QString focusName() {
  QWidget* w = QApplication::focusWidget();
  // Climbs past unnamed and Qt-internal widgets (names starting qt_) to the nearest named
  // ancestor, so an editable combo box's inner line edit reports the combo box.
  while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
    w = w->parentWidget();
  return w ? w->objectName() : QStringLiteral("(none)");
}

}  // namespace

QStringList tabWalk(QWidget* from, int presses, bool back) {
  QApplication::setActiveWindow(from->window());
  if (!from->isWindow()) from->setFocus(Qt::OtherFocusReason);
  QStringList out{focusName()};
  for (int i = 0; i < presses; ++i) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) break;
    if (back)
      QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
    else
      QTest::keyClick(focus, Qt::Key_Tab);
    out << focusName();
  }
  return out;
}

}  // namespace testing_support
