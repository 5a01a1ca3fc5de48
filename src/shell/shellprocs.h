#pragma once
// The shell procedures every window uses: the registry of open windows (by
// their class name), closing windows before a screen switch, and the common
// save question of the manager windows.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace shell {

// Window names are the window class names.
inline const QString kMainWindowName = QStringLiteral("MDIForm1");

// The manager windows (and the Lineup Summary that belongs to the Lineup
// Manager), in the order the Teams commands close them.
inline const QStringList kManagerWindows = {QStringLiteral("frmTeam"), QStringLiteral("frmBatStats"),
                                            QStringLiteral("frmLineup"), QStringLiteral("frmLSummary"),
                                            QStringLiteral("frmSchedule")};

// Records `w` as an open window named `name` (its class name) until it is
// closed or destroyed. The window's objectName is set to the name as well.
void registerWindow(QWidget* w, const QString& name);
// The open window of that name, or nullptr. A window that has been closed no
// longer counts as open, even before it is destroyed.
QWidget* findWindow(const QString& name);
// Every open registered window, in the order they were opened.
QList<QWidget*> openWindows();
// Shows `w` as a child window of the main window, maximised when asked. With
// `programClosesOnly` its frame has a title but no system menu and no
// minimise, maximise or close buttons. False when there is no main window.
bool showChild(QWidget* w, bool maximised = true, bool programClosesOnly = false);
// A child-window frame of the main window for a window to be built in (as
// its parent) before showChild shows it; nullptr when there is no main
// window. A window with a style sheet built elsewhere and then moved into its
// frame is styled a second time, each of its controls over again.
QWidget* childFrame();
// Shows the child window `w` (shown by showChild with `programClosesOnly`)
// maximised and active again, as the managers stand: its icon at the left of
// the menu bar, its title after the main window's caption (" - [Lineup
// Manager]"). Another child window that closes over it takes both away, and
// Qt puts them back only for a frame with a system menu: the frame has one
// while it becomes the active child again, then loses it (with that menu's
// Close and the close button) as before. A child that is not maximised is
// left as it is.
void showMaximisedAgain(QWidget* w);
// Keeps the child window `w`, placed where it is to stand, whole in the main
// window's child area: the main window grows on the screen as needed, and
// the child moves into the room there is.
void fitChild(QWidget* w);

// Closes one registered window (its child-window frame when it is a child of
// the main window); the window's own close handling (save question) runs.
// True when the window closed. Asked while a handler waits in a prompt (a
// timer or another window closing it meanwhile), the close is put off until
// the handler has returned, and false is returned: closing now could destroy
// the window under its own waiting handler. Every closing of the program's
// windows goes through here (UnloadAllBut, CloseManagers, deactivations).
bool closeWindow(QWidget* w);

// The closing of a window that closes when another window of the program
// becomes active (the About box, the e-mail dialog, the backup windows, the
// calendar, the Print Stats dialog, the player graph). A prompt that one of
// the program's handlers waits in takes the activation itself: the window is
// looked at again once that handler has returned, and closes only when another
// window of the program, and no prompt, is the active one then
// (platform::whenInactive).
void closeOnDeactivation(QWidget* w);

// Closes every open window whose name is neither "MDIForm1" nor `keep`, of
// those there were when the window `keep` opened: a window the program opened
// or showed again since (one the coach opened from `keep` in the moments
// before a manager's delayed sweep) stays. The window system's own showing of
// the windows (the main window restored from the task bar) counts for none.
// With `keep` "MDIForm1", or no window of that name open, every other window
// closes. A maximised kept child that a closed child window stood over is
// shown maximised again, its title in the main window's caption. False when a
// window refused to close (a manager whose save failed keeps its figures on
// the screen); the caller then does not go on.
bool UnloadAllBut(const QString& keep);

// When ChangesMade is 1, closes every open window except the main window
// (each manager asks its save question as it closes). Then clears the check
// marks of the five Window menu items. False, with the marks left as they
// are, when a window refused to close: the screen switch is not carried out.
bool CloseManagers();

// Closes the open manager windows in the order of kManagerWindows (each asks
// its save question as it closes). False when one refused to close.
bool CloseManagerWindows();

// The save question of the manager windows: beeps first when `beep` is true,
// then asks "Changes have been made...Do you want to save Changes?" with Yes
// and No, the question icon and the title "Brellix....Save Warning".
// Returns true for Yes.
bool SaveChangesPrompt(bool beep = true);

// The whole closing rule of a manager window named `windowName`: when
// ChangesMade is 1 it asks SaveChangesPrompt(beep) and runs `save` on Yes;
// ChangesMade becomes 0 whatever the answer; the check mark of the window's
// own Window menu item is cleared.
void ManagerClosing(const QString& windowName, bool beep, const std::function<void()>& save);
// The same for a manager whose save reports whether it wrote: when the
// answer is Yes and `save` returns false, nothing changes (ChangesMade stays
// 1, the mark stays) and the result is false: the window must not close.
bool ManagerMayClose(const QString& windowName, bool beep, const std::function<bool()>& save);

// Writes one INI value (data::WriteIni) for a command the coach gave. When the
// file cannot be written it stays as it was, and the coach hears a beep and is
// told, under "Brellix...Save Error", the file's full path, the system's
// reason and `consequence` (what the program goes on with). True when written.
bool WriteIniOrTell(const QString& section, const QString& key, const QString& value, const QString& file,
                    const QString& consequence);

// The message WriteIniOrTell shows.
QString iniWriteFailureText(const QString& file, const QString& reason, const QString& consequence);

inline const QString kSaveErrorTitle = QStringLiteral("Brellix...Save Error");

inline const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");
inline const QString kSaveTitle = QStringLiteral("Brellix....Save Warning");

}  // namespace shell
