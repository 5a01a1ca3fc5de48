/*
 * Every draw call appends an entry stamped with the current page to the shared PrintRecord and
 * succeeds unless a configured failure applies. The query methods scan the texts in order.
 * RecordingPrinters installs a printer factory that gives each printout a fresh record, kept in
 * documents, and clears the factory when destroyed.
 */
#include "support/recordingprinter.h"

#include <QImage>
#include <QPainter>

#include "print/printedpage.h"

namespace testing_support {
namespace {

// Letter (12240 x 15840 twips) less margins of 10 points (200 twips).
constexpr double kPortraitWidth = 11840;
constexpr double kPortraitHeight = 15440;

// Fonts are measured on an image of 1440 dots per inch: one pixel per twip.
const QPaintDevice* twipDevice() {
  static const QImage image = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    // With 1440 twips per inch, 1440 / 0.0254 gives about 56693 dots per meter, so font metrics
    // taken on this image come out in twips.
    const int dotsPerMeter = qRound(print::kTwipsPerInch / 0.0254);
    img.setDotsPerMeterX(dotsPerMeter);
    img.setDotsPerMeterY(dotsPerMeter);
    return img;
  }();
  return &image;
}

}  // namespace

const RecordedText* PrintRecord::find(const QString& text) const {
  for (const RecordedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

const RecordedText* PrintRecord::findStarting(const QString& prefix) const {
  for (const RecordedText& t : texts)
    if (!t.text.isEmpty() && t.text.startsWith(prefix)) return &t;
  return nullptr;
}

QStringList PrintRecord::textLines() const {
  QStringList out;
  QString line;
  // open marks texts after the last line end, so a trailing unfinished line is still returned
  // while a final line end adds no empty entry: "A", "B"(end), "C" give ["AB", "C"].
  bool open = false;
  for (const RecordedText& t : texts) {
    line += t.text;
    open = true;
    if (t.lineEnd) {
      out << line;
      line.clear();
      open = false;
    }
  }
  if (open) out << line;
  return out;
}

std::vector<RecordedText> PrintRecord::nonBlank() const {
  std::vector<RecordedText> out;
  for (const RecordedText& t : texts)
    if (!t.text.isEmpty()) out.push_back(t);
  return out;
}

std::vector<RecordedText> PrintRecord::onPage(int page) const {
  std::vector<RecordedText> out;
  for (const RecordedText& t : texts)
    if (t.page == page) out.push_back(t);
  return out;
}

RecordingPrinter::RecordingPrinter(std::shared_ptr<PrintRecord> record, int failAfterTexts, bool failAtEnd)
    : record_(std::move(record)), failAfterTexts_(failAfterTexts), failAtEnd_(failAtEnd) {
  // Fills the record's portrait width and height before anything is printed.
  applyOrientation(print::Orientation::Portrait);
}

QSizeF RecordingPrinter::printableSize() const { return QSizeF(record_->width, record_->height); }

const QPaintDevice* RecordingPrinter::metricsDevice() const { return twipDevice(); }

void RecordingPrinter::applyOrientation(print::Orientation orientation) {
  const bool landscape = orientation == print::Orientation::Landscape;
  record_->orientation = orientation;
  record_->width = landscape ? kPortraitHeight : kPortraitWidth;
  record_->height = landscape ? kPortraitWidth : kPortraitHeight;
}

bool RecordingPrinter::drawText(const QPointF& at, const QString& text, print::LineEnd end) {
  if (!text.isEmpty()) {
    // Only non-blank texts count and fail: with failAfterTexts 2 the first two succeed and the
    // third returns false unrecorded, while blank lines are always recorded.
    if (failAfterTexts_ >= 0 && textsDrawn_ >= failAfterTexts_) return false;
    ++textsDrawn_;
  }
  record_->texts.push_back({page(), at.x(), at.y(), text, font(), end == print::LineEnd::End});
  return true;
}

bool RecordingPrinter::drawLine(const QPointF& from, const QPointF& to) {
  record_->lines.push_back({page(), from, to});
  return true;
}

bool RecordingPrinter::drawCircle(const QPointF& centre, double radius) {
  record_->circles.push_back({page(), centre, radius});
  return true;
}

bool RecordingPrinter::drawPainting(const QRectF& twips, const print::Painting& painting) {
  RecordedPainting p{page(), twips, QPicture()};
  QPainter painter(&p.picture);
  // The painting draws in local coordinates from 0,0, so the picture does not depend on where the
  // rectangle sits on the page.
  painting(painter, QRectF(0, 0, twips.width(), twips.height()));
  painter.end();
  record_->paintings.push_back(std::move(p));
  return true;
}

bool RecordingPrinter::startPage(bool automatic) {
  // The break records the page about to start, one past page() at the time of the call.
  record_->pageBreaks.push_back({page() + 1, automatic});
  ++record_->pages;
  return true;
}

bool RecordingPrinter::finish() {
  record_->ended = true;
  return !failAtEnd_;
}

RecordingPrinters::RecordingPrinters() {
  print::setPrinterFactory([this](QPrinter&) {
    auto printer = std::make_unique<RecordingPrinter>(std::make_shared<PrintRecord>(), failAfterTexts, failAtEnd);
    // The printer is handed over, but its record stays shared here and so outlives it.
    documents.push_back(printer->shared());
    return printer;
  });
}

RecordingPrinters::~RecordingPrinters() { print::setPrinterFactory(nullptr); }

const PrintRecord& RecordingPrinters::last() const {
  static const PrintRecord empty;
  // A static empty record keeps the returned reference valid when nothing was printed.
  return documents.empty() ? empty : *documents.back();
}

}  // namespace testing_support
