/*
 * Looks up "frmBatStats" in the window registry; nullptr unless it is a StatsView.
 */
#include "shell/statsview.h"

#include <QWidget>

#include "shell/shellprocs.h"

namespace shell {

StatsView* statsView() { return dynamic_cast<StatsView*>(findWindow(QStringLiteral("frmBatStats"))); }

}  // namespace shell
