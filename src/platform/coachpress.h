#pragma once
// The coach's own presses, told from the program's and the window manager's
// doings.
//
// A press of the mouse in a window of the program makes that window the
// active one. Under a window manager the activation may reach the program
// before the press itself does, so at the moment the program learns of the
// new active window its own record of the mouse buttons may still say that
// none is down. The window system is asked instead: a button down there is
// the coach's hand on the mouse, wherever the press is about to land.
//
// - coachPressing() tells whether a mouse button is down now.
// - afterCoachPress() puts a step off until the press has ended and its
//   release has been handled (the button's click has run): what the press
//   chose is known then.
// - onCoachPress() tells of each press of the coach's in a window of the
//   program (the mouse, or a key that is no repeat of a held one), before the
//   window handles it.
#include <QObject>
#include <Qt>

#include <functional>

class QWidget;

namespace platform {

// True while a mouse button is down, at the window system or as the program
// has seen it.
bool coachPressing();

// Runs `step` from the event loop once no mouse button is down any more and
// the release has been handled by the window it went to; at once (from the
// event loop) when none is down now. Dropped when `context` is destroyed
// first. A press that went to the window manager (a title bar) sends the
// program no release: the window system's buttons are then looked at every
// little while.
void afterCoachPress(QObject* context, std::function<void()> step);

// Calls `told` with the window of the program that each press of the
// coach's from now on goes to (never a pop-up list: its press belongs to the
// window it drops down from), while `context` lives. Events the program
// makes itself are no presses of the coach's.
void onCoachPress(QObject* context, std::function<void(QWidget* window)> told);

// For tests, which have no window system: the mouse buttons it reports down
// (none when unset; a null function unsets).
void setWindowSystemButtons(std::function<Qt::MouseButtons()> buttons);

}  // namespace platform
