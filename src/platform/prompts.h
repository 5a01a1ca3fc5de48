#pragma once
// Every question, message, beep and file or printer dialog of the program goes
// through one Prompts object. The program uses Qt's dialogs; tests install a
// scripted double that answers in order, so no test ever blocks on a dialog.
#include <QString>

class QPrinter;
class QWidget;

namespace platform {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The title a message box shows when it is given none of its own.
inline const QString kAppTitle = QStringLiteral("Brellix");

struct FileDialog {
  QString title;
  QString folder;    // initial folder
  QString fileName;  // proposed file name
  QString filter;    // Qt filter text, as "Files (*.htm)"
  bool confirmOverwrite = true;
  // A name accepted without an extension gets the chosen filter's (see
  // savefiledialog.h), before the overwrite question.
  bool addFilterSuffix = false;
};

class Prompts {
 public:
  virtual ~Prompts() = default;
  // A message box; an empty title shows kAppTitle. Enter presses Qt's
  // default button (Yes or OK).
  virtual Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
  // A question whose default button, the one Enter presses, is
  // `defaultButton` (No, say, where Yes would copy over the team's files).
  // Prompts that show no buttons ask it as any other question.
  virtual Answer askWithDefault(const QString& text, Buttons buttons, Icon icon, const QString& title,
                                Answer defaultButton) {
    (void)defaultButton;
    return ask(text, buttons, icon, title);
  }
  virtual void beep() = 0;
  // File dialogs: the chosen path, or an empty string when cancelled.
  virtual QString openFile(const FileDialog& dialog) = 0;
  virtual QString saveFile(const FileDialog& dialog) = 0;
  // The printer dialog: false when the user cancelled.
  virtual bool choosePrinter(QPrinter& printer) = 0;

  // A message with only OK.
  void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) {
    ask(text, Buttons::Ok, icon, title);
  }
};

// The prompts in use: Qt's dialogs unless a test installed others. Every
// prompt asked through them holds a HandlerWait (platform/handlerwait.h) while
// it is open.
Prompts& prompts();
// Installs `p` (not owned); nullptr restores Qt's dialogs. prompts() itself
// stands for "no others" too, as it only hands each prompt on.
void setPrompts(Prompts* p);
// The prompts installed with setPrompts, nullptr while Qt's dialogs answer:
// what a double that stands in for a while puts back when it leaves.
Prompts* installedPrompts();

// Where Qt's file dialogs start for the initial folder `folder`: the folder
// itself when it exists, else the nearest folder above it that does (a
// reports folder not made yet starts in the data folder that holds it; a
// folder on a memory stick since taken out, in the folder above it). Qt would
// otherwise start in the process's working folder. Empty stays empty.
QString dialogStartFolder(const QString& folder);

// Shorthand for prompts().
inline Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) {
  return prompts().ask(text, buttons, icon, title);
}
inline Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title, Answer defaultButton) {
  return prompts().askWithDefault(text, buttons, icon, title, defaultButton);
}
inline void message(const QString& text, const QString& title = QString(), Icon icon = Icon::None) {
  prompts().message(text, title, icon);
}
inline void beep() { prompts().beep(); }

// A message about something that ended on its own, later (a page handed to
// the desktop that no program took): shown at once when no handler waits in a
// prompt, else once the last one has returned. It needs no window of the
// caller's, which may have closed by then.
void laterMessage(const QString& text, const QString& title, Icon icon);

}  // namespace platform
