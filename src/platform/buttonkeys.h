#pragma once
// The keys of a focused push button, as the coach's desktop has them: Space,
// Return and the keypad's Enter each press the button that has the focus, in
// every window. Qt presses a focused button on Return only in a dialog, and
// only when the button is one of the dialog's default buttons; the program's
// manager windows are no dialogs, so there Return did nothing.
//
// Nothing else changes: Return in a text box, a list or a grid cell goes
// where it went, and no button becomes one that Return presses from another
// control. A message box opens with the focus on its default answer, so
// Return there still gives that answer.
//
// A key held down presses the button once: once Return or Enter has pressed
// a button, that key's repeats go nowhere until it is released, so they
// cannot accept a dialog the press opened. A repeat is known by its mark or,
// where the window system reports it as a release and a press without the
// mark (X11 does at times), by the press coming at its release's moment or
// within one repeat interval of it. The key is forgotten when the program
// loses the activation, so a Return pressed later is always the coach's.

class QAbstractButton;
class QKeyEvent;

namespace platform {

// Installs the rule for the whole application (once; a second call does
// nothing). Call it after the QApplication exists.
void pressFocusedButtonsOnEnter();

// Return and Enter press `button`, a button of another kind than a push
// button (a calendar's day), as they press a focused push button; check boxes
// and the like are not pressed by Return.
void pressOnEnterToo(QAbstractButton* button);

// True when the press `key` is a repeat of a key held down, marked as one or
// known as one by the rule above: no press of the coach's.
bool repeatOfHeldKey(const QKeyEvent& key);

}  // namespace platform
