/*
 * Runs the frame around each printout. Two function-local statics are state shared by every
 * printout: the printer factory and the registered roster dialog, set by setPrinterFactory and
 * setPrintDialog. A PrintedPage owns its QPrinter, lets the prompts choose the printer, builds the
 * Printer through the factory or as a QtPrinter, and prints the head and the title.
 * EndPrintedPage, PrintFailed or the destructor then ends the document, and done_ keeps it from
 * being ended and reported twice.
 */
#include "print/printedpage.h"

#include <QDateTime>
#include <QPrinter>

#include <algorithm>

#include "data/datetext.h"
#include "platform/maker.h"
#include "platform/prompts.h"

namespace print {
namespace {

// The factory starts out empty, so until one is installed factory() tests false and
// BeginPrintedPage builds a QtPrinter.
PrinterFactory& factory() {
  static PrinterFactory f;
  return f;
}

struct PrintDialog {
  QPointer<QWidget> widget;
  std::function<void()> close;
};

// The QPointer becomes null when the dialog is destroyed, so ClosePrintDialog treats a deleted
// dialog as one that is not open.
PrintDialog& printDialog() {
  static PrintDialog d;
  return d;
}

// The head line's font, and where its credit line ends (share of the width).
const FontSpec kHeadFont{QStringLiteral("arial"), 8, false, false};
// With a printable width of 10800 twips, the credit line ends at 10152.
constexpr double kCreditEnd = 0.94;

}  // namespace

QString creditLine() { return QStringLiteral("Brellix software by ") + platform::kMakerName; }

QString headDateTime() { return data::generalDateTimeText(QDateTime::currentDateTime()); }

QString printerFailureMessage() {
  return QStringLiteral("Please set printer to 300 dpi. (High Resolution)\nContact ") + platform::kMakerEmail +
         QStringLiteral(" if the problem persists");
}

// With a width of 10800, a 2000-wide text starts at 4400, and a 12000-wide text gives -600, which
// becomes 0.
double CentredX(const Printer& printer, const QString& text) {
  return std::max(0.0, (printer.width() - printer.textWidth(text)) / 2);
}

void setPrinterFactory(PrinterFactory f) { factory() = std::move(f); }

void setPrintDialog(QWidget* dialog, std::function<void()> close) { printDialog() = {dialog, std::move(close)}; }

void ClosePrintDialog() {
  PrintDialog& d = printDialog();
  if (!d.widget || !d.widget->isVisible()) return;
  if (d.close)
    d.close();
  else
    d.widget->close();
}

// printout_ is declared before window_, so printout_.window is already set when it is read here.
// As a QPointer, window_ lets setArrow skip a window that was destroyed during printing.
PrintedPage::PrintedPage(Printout printout) : printout_(std::move(printout)), window_(printout_.window) {}

// A page abandoned after BeginPrintedPage still ends its document and gets its arrow back. done_
// skips this after EndPrintedPage or PrintFailed.
PrintedPage::~PrintedPage() {
  if (done_) return;
  if (printer_) printer_->endDoc();
  setArrow();
}

bool PrintedPage::BeginPrintedPage() {
  // The QPrinter is a member because QtPrinter keeps a reference to it. printer_ is declared after
  // it, so printer_ is destroyed first.
  qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const bool landscape = printout_.orientation == Orientation::Landscape;
  qprinter_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (!platform::prompts().choosePrinter(*qprinter_)) {
    PrintFailed(kCancelError);
    return false;
  }
  printer_ = factory() ? factory()(*qprinter_) : std::make_unique<QtPrinter>(*qprinter_);
  Printer& p = *printer_;
  p.setOrientation(printout_.orientation);
  // The hourglass appears only once a printer has been chosen, so Cancel never sets it.
  if (window_) window_->setCursor(Qt::WaitCursor);

  p.setFont(kHeadFont);
  // Keep leaves the position after the date, so the credit line goes on the same line.
  p.print(kHeadText + headDateTime(), LineEnd::Keep);
  const QString credit = creditLine();
  // The credit line's x is chosen so that its right end falls at kCreditEnd of the width.
  p.setCurrentX(kCreditEnd * p.width() - p.textWidth(credit));
  p.print(credit);
  p.print();
  p.print();

  p.setFont(FontSpec{QStringLiteral("arial"), printout_.titleSize, true, false});
  p.setCurrentX(printout_.titleX ? *printout_.titleX : CentredX(p, printout_.title));
  p.print(printout_.title);

  // The first drawing starts the job, so a printer that could not start or draw shows up here as
  // ok() false.
  if (!p.ok()) {
    PrintFailed(kPrinterError);
    return false;
  }
  return true;
}

bool PrintedPage::EndPrintedPage() {
  // A second call returns false and does nothing.
  if (done_) return false;
  if (!printer_ || !printer_->endDoc()) {
    PrintFailed(kPrinterError);
    return false;
  }
  // done_ is set only after endDoc succeeds; a failure goes to PrintFailed, which sets it there.
  done_ = true;
  if (printout_.closePrintDialog) ClosePrintDialog();
  setArrow();
  return true;
}

void PrintedPage::PrintFailed(int errorNumber) {
  if (done_) return;
  done_ = true;
  if (errorNumber != kCancelError) platform::message(printout_.failureMessage);
  setArrow();
  if (printout_.closePrintDialog) ClosePrintDialog();
  // The document ends after the message, so the pages already drawn still go out; endDoc on a
  // document already ended only reports ok().
  if (printer_) printer_->endDoc();
}

void PrintedPage::setArrow() {
  if (window_) window_->unsetCursor();
}

// The body runs only after a successful begin; an empty body prints the head and title alone.
bool runPrintout(const Printout& printout, const std::function<void(Printer&)>& body) {
  PrintedPage page(printout);
  if (!page.BeginPrintedPage()) return false;
  if (body) body(page.printer());
  return page.EndPrintedPage();
}

}  // namespace print
