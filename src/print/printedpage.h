#pragma once
// The printed page frame every printout shares: the printer dialog, a small
// head line with the date and time and the maker's credit line, a bold title,
// the printout's own body, and one way of ending and of failing.
//
// A printout is usually one call:
//
//   print::Printout p;
//   p.window = this;                // shows the hourglass while the page is built
//   p.title = QStringLiteral("STAT DEFINITIONS");
//   p.titleSize = 14;
//   print::runPrintout(p, [&](print::Printer& pr) { ... the body ... });
//
// runPrintout() runs BeginPrintedPage, the body and EndPrintedPage; Cancel in
// the printer dialog and any failure go to PrintFailed. A printout that needs
// the steps apart uses PrintedPage directly.
//
// The page head, in this order: the printer dialog (through the prompts of
// platform/prompts.h, so tests answer it); the orientation; the hourglass on
// the printing window; in "arial" 8 pt "Printed by Brellix    " with the
// current date and time, then on the same line the credit line ending at 94 %
// of the printable width; two blank lines; the title in "arial" bold at its
// size, centred (or at the x the printout gives), ending its line; a title
// wider than the page starts at its left edge and wraps at a blank onto the
// next line. The body follows on the line after the title.
//
// Where the pages go: the real printer chosen in the dialog (QtPrinter on the
// QPrinter the dialog set up), unless setPrinterFactory() installed another
// (the tests' recording printer).
#include <QPointer>
#include <QString>
#include <QRadioButton>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "platform/activation.h"
#include "print/printer.h"

class QPrinter;

namespace print {

// Error numbers of PrintFailed: the printer dialog's Cancel, and a failure of
// the printer (it could not start, take a page or finish the document).
inline constexpr int kCancelError = 32755;
inline constexpr int kPrinterError = 482;

// "Printed by Brellix    " (the head line's text before the date and time).
inline const QString kHeadText = QStringLiteral("Printed by Brellix    ");
// The credit line at the right of the head line, naming the maker.
QString creditLine();
// The current date and time as the head line shows them.
QString headDateTime();
// The message of a failure: "Please set printer to 300 dpi. (High
// Resolution)", a line feed, and a line naming the maker's e-mail address.
QString printerFailureMessage();

// Where a centred line starts: (printable width - its width in the current
// font) / 2; a line wider than the printable width starts at the left edge
// (0) instead, so that it stays on the page and wraps at a blank onto the
// next line (see Printer::print).
double CentredX(const Printer& printer, const QString& text);

// What a printout gives the frame.
struct Printout {
  QWidget* window = nullptr;  // the printing window (hourglass); may be null
  Orientation orientation = Orientation::Portrait;
  QString title;
  double titleSize = 10;
  std::optional<double> titleX;  // the title's x; centred (CentredX) when unset
  bool closePrintDialog = true;  // the end closes the roster print dialog
  QString failureMessage = printerFailureMessage();
};

// Makes the printer that draws a printout, from the QPrinter the printer
// dialog set up.
using PrinterFactory = std::function<std::unique_ptr<Printer>(QPrinter& chosen)>;
// Installs `factory` for the printouts that follow; an empty one restores
// the real printer.
void setPrinterFactory(PrinterFactory factory);

// The roster print dialog registers itself here while it is open, with the
// way it is closed, so that the end of every printout can close it
// (ClosePrintDialog). Without `close` the dialog's close() is used.
void setPrintDialog(QWidget* dialog, std::function<void()> close = {});
// Closes the registered print dialog if it is open (it is deleted once the
// event loop is back, so a handler of its own that is still running is safe).
void ClosePrintDialog();

class PrintedPage {
 public:
  explicit PrintedPage(Printout printout);
  ~PrintedPage();
  PrintedPage(const PrintedPage&) = delete;
  PrintedPage& operator=(const PrintedPage&) = delete;

  // The printer dialog and the head of the page. True when the page is ready
  // for the body; false after Cancel or a failure, which PrintFailed has
  // already handled.
  bool BeginPrintedPage();
  // The printer of this printout (valid after a successful BeginPrintedPage).
  Printer& printer() { return *printer_; }
  // Ends the document so that the pages print, closes the roster print
  // dialog and puts the arrow back. A printer that failed on the way goes to
  // PrintFailed. True when everything printed.
  bool EndPrintedPage();
  // The single failure path: a message unless `errorNumber` is the dialog's
  // Cancel, the arrow, the roster print dialog closed, the document ended
  // (what was drawn still prints).
  void PrintFailed(int errorNumber);

 private:
  void setArrow();

  Printout printout_;
  QPointer<QWidget> window_;
  std::unique_ptr<QPrinter> qprinter_;
  std::unique_ptr<Printer> printer_;
  bool done_ = false;
};

// BeginPrintedPage, `body`, EndPrintedPage. True when the pages printed.
bool runPrintout(const Printout& printout, const std::function<void(Printer&)>& body);

// The window flags of the print option dialogs: a fixed-size dialog with a
// title and a close box only.
inline constexpr Qt::WindowFlags kOptionDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                      Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint;

// Shows a print option dialog in front, its first option focused and chosen.
inline void presentOptionDialog(QWidget* dialog, QRadioButton* firstOption) {
  platform::present(dialog);
  // The first option takes the focus first, and with it the selection.
  firstOption->setFocus();
  firstOption->setChecked(true);
}

}  // namespace print
