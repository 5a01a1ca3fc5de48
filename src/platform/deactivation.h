#pragma once
// Windows that close when they lose activation (the About box, the calendar,
// dialogs): the "Deactivate" event of such a window.
//
// A deactivation is never dropped. One that comes while a handler waits in a
// prompt (the prompt itself takes the activation) is looked at again once the
// handler has returned: the window that is still inactive then counts as
// deactivated; one that got the activation back does not. No window is told
// of its deactivation while a handler waits, so none closes under its own
// waiting handler.
//
// Only the coach's taking of the activation counts, and it is judged where
// the activation settles. While the program hands the activation on after
// closing a window (activation.h), an activation that settles on the window
// it is kept for was the program's doing and counts for nothing; one that
// lands elsewhere is the window manager's answer to the close, which the
// hand-over gives back, unless the coach's own press ended the hand-over.
// A look still pending goes on after the hand-over: the coach's next choice
// of another window of the program (a change of the active window, or a
// press in the program) settles it.
//
// A deactivation that a press of the coach's caused is judged once the
// press's release has been handled: the release may present the window
// again (its opener pressed once more), which ends the look, and the window
// stays as it was; a press anywhere else closes it then.
#include <QObject>

#include <functional>

class QWidget;

namespace platform {

// Calls `deactivated` (from the event loop, once the change has settled) when
// `window`, after having been active, loses the activation to another window
// of the program (as whenInactive() settles it). Owned by `window`.
void onDeactivation(QWidget* window, std::function<void()> deactivated);

// Runs `deactivated` once it is settled that `window` is inactive while another
// window of the program is active (not a prompt): from the event loop, and
// only when no handler waits in a prompt, the look being made again once the
// last one has returned. While no window of the program is active (a prompt
// has just gone and the window manager has not yet handed the activation on,
// or another program has it) the look waits for the next change of the active
// window. The window becoming active again ends the look without a call; so
// does its destruction.
void whenInactive(QWidget* window, std::function<void()> deactivated);

}  // namespace platform
