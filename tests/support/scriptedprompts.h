#pragma once
// A Prompts double for tests: answers questions from a script, in order, and
// records everything shown. A prompt the script does not expect fails the
// test and is answered with Cancel (No for Yes/No questions).
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/prompts.h"

namespace testing_support {

struct ShownPrompt {
  QString text;
  platform::Buttons buttons;
  platform::Icon icon;
  QString title;  // as given (empty when the caller gave none)
  // The button Enter presses when the question names one; none: Qt's own.
  std::optional<platform::Answer> defaultButton;
};

class ScriptedPrompts : public platform::Prompts {
 public:
  ScriptedPrompts();   // installs itself
  ~ScriptedPrompts();  // restores Qt's dialogs; fails when answers are left

  // Queue the next answer to a message box; `expectedText` (when not empty)
  // must equal the text shown.
  ScriptedPrompts& answer(platform::Answer a, const QString& expectedText = QString());
  // Queue Enter as the answer to the next message box: its default button,
  // the one the question names or else Qt's own (Yes, or OK).
  ScriptedPrompts& enter(const QString& expectedText = QString());
  // Queue the path a file dialog returns (empty = Cancel).
  ScriptedPrompts& file(const QString& path);
  // Queue the printer dialog's answer.
  ScriptedPrompts& printer(bool accept);
  // Queue a printer dialog in which the user chose "Print to File" with
  // `pdfPath` and pressed Print.
  ScriptedPrompts& printerToFile(const QString& pdfPath);

  platform::Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                       const QString& title) override;
  // Asked as ask() (a subclass's hook included); the default is recorded.
  platform::Answer askWithDefault(const QString& text, platform::Buttons buttons, platform::Icon icon,
                                  const QString& title, platform::Answer defaultButton) override;
  void beep() override { ++beeps; }
  QString openFile(const platform::FileDialog& d) override;
  QString saveFile(const platform::FileDialog& d) override;
  bool choosePrinter(QPrinter& printer) override;

  // Runs at every prompt, before it is answered: acts as the user would
  // while the dialog or message is open (activating another window, say).
  std::function<void()> whileOpen;

  std::vector<ShownPrompt> shown;                 // every message box, in order
  std::vector<platform::FileDialog> fileDialogs;  // every file dialog, in order
  int beeps = 0;
  int printerDialogs = 0;

  // The texts of all message boxes shown so far.
  QStringList texts() const;

 private:
  struct Step {
    enum Kind { Answer, File, Printer } kind;
    platform::Answer answer = platform::Answer::Ok;
    QString text;  // expected text or file path
    bool accept = false;
    bool enter = false;  // the message box's default button
  };
  std::deque<Step> script_;
  std::optional<platform::Answer> nextDefault_;  // of the question askWithDefault() is asking
  QString takeFile(const platform::FileDialog& d);
};

// Expects the prompt shown to have this text, these buttons, icon and title.
void expectPrompt(const ShownPrompt& p, const QString& text, platform::Buttons buttons, platform::Icon icon,
                  const QString& title);

}  // namespace testing_support
