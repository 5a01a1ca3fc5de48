#pragma once
// Which window of the program is active, as the program asks for it.
//
// A window manager answers the program's requests some moments later, and in
// its own order: when the program closes the active window, the manager may
// first give the activation to the window it had before (the main window),
// then to the window the program showed just before the close, then to the
// main window again as its own answer to the close. A window that closes when
// it loses the activation (the player graph, the calendar, a print dialog)
// must not take those moments for the coach's choice of another window.
//
// - present() puts a window in front of the coach and asks for its
//   activation. A look at its deactivation still pending ends: the coach
//   pressed the window's opener again, which took the activation for a moment.
// - handOverActivation() gives the activation, after the program closed its
//   active window, to the window that is to have it. For the moment the
//   window system takes to answer the close, another window of the program
//   that becomes active hands it back, and a window that loses the
//   activation to the window it is kept for counts no deactivation (see
//   deactivation.h). The coach's own press (the mouse or a key) in another
//   window of the program ends the keep at once: that window keeps the
//   activation, and every deactivation counts again.
#include <QEvent>

class QWidget;

namespace platform {

// The event present() sends to the window it presents (shown or not before):
// the registry of open windows notes it as shown by the program now, and a
// look at the window's deactivation ends.
QEvent::Type presentedEvent();

// Shows `window`, raises it and asks for its activation. While a hand-over
// is under way the activation is kept for this window instead.
void present(QWidget* window);

// Asks for the activation of `next`, after the program closed its active
// window (or hid it), and keeps it for `next` for kHandOverMs.
void handOverActivation(QWidget* next);

// How long the activation is kept for the window it was handed to: long
// enough for the window manager's answers to the close on a busy machine,
// short against the coach's own next click.
inline constexpr int kHandOverMs = 600;

// True while a hand-over is under way.
bool handingOver();

// The window the activation is kept for, nullptr when no hand-over is under
// way.
QWidget* handOverTarget();

// Ends a hand-over under way, as the coach's press does (tests call it to
// start from a settled state).
void endHandOver();

// For tests, whose window timers are held: the hand-over's time runs out now,
// as it does by itself after kHandOverMs.
void runOutHandOver();

}  // namespace platform
