#pragma once
// A printer for tests and benchmarks: it draws nothing and records every
// text with its font, position and page, every line, circle, painting and
// page break. Its page is fixed (Letter with the 10-point margins of a PDF
// printed through the printer dialog: 11840 x 15440 twips printable, turned
// for landscape) and fonts are measured at
// 1440 dots per inch, so positions do not depend on any installed printer.
//
// Printouts made through the printed page frame go to recording printers
// while a RecordingPrinters object lives:
//
//   testing_support::ScriptedPrompts prompts;
//   prompts.printer(true);                  // accept the printer dialog
//   testing_support::RecordingPrinters printers;
//   print::PrintStatDefinitions(nullptr);
//   const auto& doc = printers.last();
//   EXPECT_EQ(doc.find("STAT DEFINITIONS")->font.size, 14);
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "print/printer.h"

namespace testing_support {

struct RecordedText {
  int page = 1;
  double x = 0;
  double y = 0;
  QString text;  // empty for a blank line
  print::FontSpec font;
  bool lineEnd = true;
};

struct RecordedLine {
  int page = 1;
  QPointF from;
  QPointF to;
};

struct RecordedCircle {
  int page = 1;
  QPointF centre;
  double radius = 0;
};

struct RecordedPainting {
  int page = 1;
  QRectF rect;       // twips
  QPicture picture;  // what the painting drew, in the rectangle 0,0 .. width,height twips
};

struct RecordedPageBreak {
  int page = 1;  // the page that starts
  bool automatic = false;
};

// Everything one printer received.
struct PrintRecord {
  print::Orientation orientation = print::Orientation::Portrait;
  double width = 0;  // printable width and height, twips
  double height = 0;
  std::vector<RecordedText> texts;  // every print, blank lines included, in order
  std::vector<RecordedLine> lines;
  std::vector<RecordedCircle> circles;
  std::vector<RecordedPainting> paintings;
  std::vector<RecordedPageBreak> pageBreaks;
  int pages = 1;       // pages begun
  bool ended = false;  // endDoc was called

  // The first text equal to `text` (nullptr when none).
  const RecordedText* find(const QString& text) const;
  // The first text that starts with `prefix` (nullptr when none).
  const RecordedText* findStarting(const QString& prefix) const;
  // The printed lines: the texts of each line joined, one entry per line end
  // (a blank line is an empty entry).
  QStringList textLines() const;
  // The texts that are not blank, in order.
  std::vector<RecordedText> nonBlank() const;
  // The texts on page `page`.
  std::vector<RecordedText> onPage(int page) const;
};

class RecordingPrinter : public print::Printer {
 public:
  // `record` receives what is printed; `failAfterTexts` >= 0 makes the
  // device fail on the text after that many non-blank texts (a printer going
  // off line), `failAtEnd` makes ending the document fail.
  explicit RecordingPrinter(std::shared_ptr<PrintRecord> record = std::make_shared<PrintRecord>(),
                            int failAfterTexts = -1, bool failAtEnd = false);

  const PrintRecord& record() const { return *record_; }
  std::shared_ptr<PrintRecord> shared() const { return record_; }
  double resolution() const override { return 300; }

 protected:
  QSizeF printableSize() const override;
  const QPaintDevice* metricsDevice() const override;
  void applyOrientation(print::Orientation orientation) override;
  bool drawText(const QPointF& at, const QString& text, print::LineEnd end) override;
  bool drawLine(const QPointF& from, const QPointF& to) override;
  bool drawCircle(const QPointF& centre, double radius) override;
  bool drawPainting(const QRectF& twips, const print::Painting& painting) override;
  bool startPage(bool automatic) override;
  bool finish() override;

 private:
  std::shared_ptr<PrintRecord> record_;
  int failAfterTexts_;
  bool failAtEnd_;
  int textsDrawn_ = 0;
};

// While it lives, every printout through the printed page frame goes to a
// new RecordingPrinter; the records stay here, oldest first.
class RecordingPrinters {
 public:
  RecordingPrinters();
  ~RecordingPrinters();

  // Failures for the printers made from now on (see RecordingPrinter).
  int failAfterTexts = -1;
  bool failAtEnd = false;

  std::vector<std::shared_ptr<PrintRecord>> documents;
  // The last document (an empty record when there is none).
  const PrintRecord& last() const;
};

}  // namespace testing_support
