#include "platform/tabchain.h"

#include <QWidget>

namespace platform {

void chainTabs(const std::vector<QWidget*>& order) {
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace platform
