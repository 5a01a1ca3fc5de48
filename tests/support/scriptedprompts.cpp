/*
 * Each builder method queues a Step. Each dialog call records what was shown, runs whileOpen, then
 * takes the front Step only when it has the matching kind. A mismatch or an empty script adds a
 * gtest failure and returns a refusing answer. The constructor installs the double; the destructor
 * uninstalls it and checks that the script was used up.
 */
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedPrompts::ScriptedPrompts() { platform::setPrompts(this); }

ScriptedPrompts::~ScriptedPrompts() {
  platform::setPrompts(nullptr);
  // Leftover steps fail the test, so an answer scripted for a prompt that never came is caught.
  EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answer(s) were never asked for";
}

ScriptedPrompts& ScriptedPrompts::answer(platform::Answer a, const QString& expectedText) {
  script_.push_back({Step::Answer, a, expectedText});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::enter(const QString& expectedText) {
  Step s{Step::Answer, platform::Answer::Ok, expectedText};
  s.enter = true;
  script_.push_back(s);
  return *this;
}

ScriptedPrompts& ScriptedPrompts::file(const QString& path) {
  script_.push_back({Step::File, platform::Answer::Ok, path});
  return *this;
}

ScriptedPrompts& ScriptedPrompts::printer(bool accept) {
  Step s{Step::Printer};
  s.accept = accept;
  script_.push_back(s);
  return *this;
}

ScriptedPrompts& ScriptedPrompts::printerToFile(const QString& pdfPath) {
  Step s{Step::Printer};
  s.accept = true;
  s.text = pdfPath;
  script_.push_back(s);
  return *this;
}

platform::Answer ScriptedPrompts::ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                                      const QString& title) {
  // The default from askWithDefault belongs to this question only; clearing it first keeps a later
  // plain ask() from recording it.
  const std::optional<platform::Answer> defaultButton = nextDefault_;
  nextDefault_.reset();
  shown.push_back({text, buttons, icon, title, defaultButton});
  // whileOpen runs after the prompt is recorded in shown and before the script is consulted.
  if (whileOpen) whileOpen();
  // The refusing answer: No for Yes/No, OK for a plain message, Cancel for any other button set.
  const platform::Answer fallback =
      buttons == platform::Buttons::YesNo ? platform::Answer::No
                                          : (buttons == platform::Buttons::Ok ? platform::Answer::Ok
                                                                              : platform::Answer::Cancel);
  // A File or Printer step at the front is not consumed here; it waits for its own dialog.
  if (script_.empty() || script_.front().kind != Step::Answer) {
    // A plain message needs no scripted answer: OK is its only button.
    if (buttons == platform::Buttons::Ok) return platform::Answer::Ok;
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return fallback;
  }
  Step s = script_.front();
  script_.pop_front();
  // An empty expected text accepts any prompt text.
  if (!s.text.isEmpty()) EXPECT_EQ(text.toStdString(), s.text.toStdString());
  if (s.enter) {
    // Enter returns the default named through askWithDefault when there is one, else Yes when the
    // buttons include Yes and OK otherwise.
    if (defaultButton) return *defaultButton;
    // Qt's own default: the first accepting button.
    return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                                            : platform::Answer::Ok;
  }
  return s.answer;
}

platform::Answer ScriptedPrompts::askWithDefault(const QString& text, platform::Buttons buttons,
                                                 platform::Icon icon, const QString& title,
                                                 platform::Answer defaultButton) {
  // ask() records the prompt with it.
  nextDefault_ = defaultButton;
  return ask(text, buttons, icon, title);
}

QString ScriptedPrompts::takeFile(const platform::FileDialog& d) {
  fileDialogs.push_back(d);
  if (whileOpen) whileOpen();
  // On a mismatch the empty path stands for Cancel, and the script is left as it was.
  if (script_.empty() || script_.front().kind != Step::File) {
    ADD_FAILURE() << "unexpected file dialog: " << d.title.toStdString();
    return QString();
  }
  const QString path = script_.front().text;
  script_.pop_front();
  return path;
}

QString ScriptedPrompts::openFile(const platform::FileDialog& d) { return takeFile(d); }
QString ScriptedPrompts::saveFile(const platform::FileDialog& d) { return takeFile(d); }

bool ScriptedPrompts::choosePrinter(QPrinter& printer) {
  ++printerDialogs;
  if (whileOpen) whileOpen();
  if (script_.empty() || script_.front().kind != Step::Printer) {
    ADD_FAILURE() << "unexpected printer dialog";
    return false;
  }
  const Step s = script_.front();
  script_.pop_front();
  // Only an accepted step with a path turns the dialog's QPrinter into a PDF file writer; plain
  // printer(true) leaves it untouched.
  if (s.accept && !s.text.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.text);
  }
  return s.accept;
}

QStringList ScriptedPrompts::texts() const {
  QStringList out;
  for (const ShownPrompt& p : shown) out << p.text;
  return out;
}

void expectPrompt(const ShownPrompt& p, const QString& text, platform::Buttons buttons, platform::Icon icon,
                  const QString& title) {
  EXPECT_EQ(p.text.toStdString(), text.toStdString());
  EXPECT_EQ(p.buttons, buttons) << text.toStdString();
  EXPECT_EQ(p.icon, icon) << text.toStdString();
  EXPECT_EQ(p.title.toStdString(), title.toStdString());
}

}  // namespace testing_support
