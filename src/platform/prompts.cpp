#include "platform/prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>

#include "platform/activation.h"
#include "platform/handlerwait.h"
#include "platform/savefiledialog.h"

namespace platform {
namespace {

QWidget* dialogParent() { return QApplication::activeWindow(); }

// A prompt of Qt's is the active window once it shows, whatever window the
// window manager was still giving the activation to (the main window, after
// the dialog the prompt comes from closed): Return answers it at once. Called
// just before the prompt's own event loop, in which it runs.
void presentOnceShown() {
  QTimer::singleShot(0, qApp, [] {
    if (QWidget* prompt = QApplication::activeModalWidget()) present(prompt);
  });
}

// The folder and file name a file dialog starts with.
QString startPath(const FileDialog& d) {
  return dialogStartFolder(d.folder) + (d.fileName.isEmpty() ? QString() : "/" + d.fileName);
}

QMessageBox::StandardButton standardButton(Answer a) {
  switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::NoButton;
}

// A zero-width space: a place where a line may wrap, seen as nothing.
constexpr QChar kWrapPoint(0x200B);

// `text` as a message box of `box`'s font shows it: a run of characters
// without a blank or line end that is wider than half the screen (a long team
// name, a path holding one) gets a zero-width space between each two of its
// characters, so that the box wraps it at its width. Qt's box takes such a run
// whole: it cuts it off on the right, or wraps it without room for the lines
// it wraps into. Other text stays as it is.
QString wrappableText(const QString& text, const QWidget& box) {
  const QScreen* screen = box.screen();
  const int widest = (screen ? screen->availableGeometry().width() : 800) / 2;
  const QFontMetrics metrics(box.font());
  QString out;
  out.reserve(text.size());
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && !text[end].isSpace()) ++end;
    const QString run = text.mid(start, end - start);
    if (metrics.horizontalAdvance(run) <= widest) {
      out += run;
    } else {
      // Between characters as the reader sees them: never inside a pair of
      // surrogates or before a combining accent.
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        if (from > 0) out += kWrapPoint;
        out += run.mid(from, to - from);
        from = to;
      }
    }
    if (end < text.size()) out += text[end];
    start = end + 1;
  }
  return out;
}

// While `box` is open, text copied out of it (its text can be selected and
// copied; on some desktops Ctrl+C copies the whole box) is the text as it is:
// the zero-width spaces wrappableText() put into `shown` come out of the
// clipboard again, so that a copied path or name works when pasted. So too
// out of the selection that a middle-button paste takes (X11), which holds
// the text selected in the box. Only text copied from the box is touched: it
// holds part of `shown`, or all of it.
void copyWithoutWrapPoints(const QMessageBox& box, const QString& shown) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return;
  const auto clean = [clipboard, shown](QClipboard::Mode mode) {
    const QString copied = clipboard->text(mode);
    if (!copied.contains(kWrapPoint) || !(copied.contains(shown) || shown.contains(copied))) return;
    clipboard->setText(QString(copied).remove(kWrapPoint), mode);
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clean] { clean(QClipboard::Clipboard); });
  if (clipboard->supportsSelection())
    QObject::connect(clipboard, &QClipboard::selectionChanged, &box, [clean] { clean(QClipboard::Selection); });
}

class QtPrompts : public Prompts {
 public:
  Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
    return show(text, buttons, icon, title, QMessageBox::NoButton);
  }

  Answer askWithDefault(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        Answer defaultButton) override {
    return show(text, buttons, icon, title, standardButton(defaultButton));
  }

  Answer show(const QString& text, Buttons buttons, Icon icon, const QString& title,
              QMessageBox::StandardButton defaultButton) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(title.isEmpty() ? kAppTitle : title);
    const QString shown = wrappableText(text, box);
    box.setText(shown);
    if (shown != text) copyWithoutWrapPoints(box, shown);
    switch (icon) {
      case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Icon::Question: box.setIcon(QMessageBox::Question); break;
      case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      case Icon::None: break;
    }
    switch (buttons) {
      case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
      case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
      case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
      case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // A default the box does not show leaves Qt's own.
    if (defaultButton != QMessageBox::NoButton && box.button(defaultButton)) box.setDefaultButton(defaultButton);
    presentOnceShown();
    switch (box.exec()) {
      case QMessageBox::Yes: return Answer::Yes;
      case QMessageBox::No: return Answer::No;
      case QMessageBox::Ok: return Answer::Ok;
      default:
        // Closing the box counts as its last choice: No on Yes/No, else Cancel.
        return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
    }
  }

  void beep() override { QApplication::beep(); }

  QString openFile(const FileDialog& d) override {
    presentOnceShown();
    return QFileDialog::getOpenFileName(dialogParent(), d.title, startPath(d), d.filter);
  }

  QString saveFile(const FileDialog& d) override {
    presentOnceShown();
    if (d.addFilterSuffix) {
      SaveFileDialog dialog(dialogParent(), d.title, dialogStartFolder(d.folder), d.filter);
      if (!d.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
      if (!d.fileName.isEmpty()) dialog.selectFile(d.fileName);
      if (dialog.exec() != QDialog::Accepted) return QString();
      return dialog.selectedFiles().value(0);
    }
    QFileDialog::Options options;
    if (!d.confirmOverwrite) options |= QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(dialogParent(), d.title, startPath(d), d.filter, nullptr, options);
  }

  bool choosePrinter(QPrinter& printer) override {
    QPrintDialog dialog(&printer, dialogParent());
    presentOnceShown();
    return dialog.exec() == QDialog::Accepted;
  }
};

}  // namespace

QString dialogStartFolder(const QString& folder) {
  if (folder.isEmpty()) return folder;
  QString f = QDir::cleanPath(folder);
  while (!QFileInfo(f).isDir()) {
    const QString up = QFileInfo(f).path();
    if (up == f || up.isEmpty() || up == QLatin1String(".")) return folder;
    f = up;
  }
  return f;
}

namespace {

QtPrompts& qtPrompts() {
  static QtPrompts p;
  return p;
}

Prompts*& installed() {
  static Prompts* p = nullptr;
  return p;
}

Prompts& target() { return installed() ? *installed() : qtPrompts(); }

// The prompts the program asks: each prompt of the prompts in use, with a
// handler waiting while it is open.
class WaitingPrompts : public Prompts {
 public:
  Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
    HandlerWait wait;
    return target().ask(text, buttons, icon, title);
  }
  Answer askWithDefault(const QString& text, Buttons buttons, Icon icon, const QString& title,
                        Answer defaultButton) override {
    HandlerWait wait;
    return target().askWithDefault(text, buttons, icon, title, defaultButton);
  }
  void beep() override { target().beep(); }
  QString openFile(const FileDialog& dialog) override {
    HandlerWait wait;
    return target().openFile(dialog);
  }
  QString saveFile(const FileDialog& dialog) override {
    HandlerWait wait;
    return target().saveFile(dialog);
  }
  bool choosePrinter(QPrinter& printer) override {
    HandlerWait wait;
    return target().choosePrinter(printer);
  }
};

}  // namespace

Prompts& prompts() {
  static WaitingPrompts p;
  return p;
}

void setPrompts(Prompts* p) { installed() = p == &prompts() ? nullptr : p; }

Prompts* installedPrompts() { return installed(); }

void laterMessage(const QString& text, const QString& title, Icon icon) {
  afterHandlerWaits(QCoreApplication::instance(), [text, title, icon] { message(text, title, icon); });
}

}  // namespace platform
