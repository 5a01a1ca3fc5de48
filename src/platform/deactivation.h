#pragma once
// Windows that close when they lose activation (the About box, the calendar,
// dialogs): the "Deactivate" event of such a window.
#include <QObject>

#include <functional>

class QWidget;

namespace platform {

// Calls `deactivated` (from the event loop, once the change has settled) when
// `window`, after having been active, loses the activation to another window
// of the program. A message box or dialog shown over it does not count: the
// window's own handlers use those. Owned by `window`.
void onDeactivation(QWidget* window, std::function<void()> deactivated);

}  // namespace platform
