#include "platform/tabchain.h"

#include <QWidget>

namespace platform {

void chainTabs(const std::vector<QWidget*>& order) {
  if (order.empty()) return;
  // Qt's chain runs round the window from the control made first, and
  // setTabOrder() moves a control only after another stop. The first control
  // is put right after its window (or the main window's child window it is
  // in), which counts as a stop for that one move, so the chain starts with
  // it whatever the order of making.
  QWidget* window = order.front();
  while (!window->isWindow() && window->windowType() != Qt::SubWindow) window = window->parentWidget();
  const Qt::FocusPolicy policy = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(window, order.front());
  window->setFocusPolicy(policy);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace platform
