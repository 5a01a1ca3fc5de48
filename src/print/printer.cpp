/*
 * Gives printouts a classic print-position model over abstract drawing hooks. The Printer base
 * keeps the position, the font and the failure state, and turns print() calls into emitText
 * pieces: fitLength and guessedPrefix choose where a line breaks, and emitText starts pages before
 * calling the virtual hooks. Font measurements are cached in mutable fields that fontChanged
 * clears on each font change. After a failure or endDoc, active() is false and every drawing call
 * returns at once. QtPrinter maps twips to device pixels and starts its QPainter on the first
 * thing drawn.
 */
#include "print/printer.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace print {

// ---------------------------------------------------------------------------
// The layer: position, fonts, line ends, wrapping and page breaks

Printer::Printer() { fontChanged(); }

Printer::~Printer() = default;

// The orientation is stored and passed to the device; QtPrinter ignores it once drawing has begun.
void Printer::setOrientation(Orientation orientation) {
  orientation_ = orientation;
  applyOrientation(orientation);
}

double Printer::width() const { return printableSize().width(); }
double Printer::height() const { return printableSize().height(); }

// An identical font returns early, so the cached metrics, widths and advances are kept.
void Printer::setFont(const FontSpec& font) {
  if (font == font_) return;
  font_ = font;
  fontChanged();
}

// Each setter builds a full FontSpec with one field changed, so the equality check in setFont
// still applies.
void Printer::setFontName(const QString& name) { setFont({name, font_.size, font_.bold, font_.italic}); }
void Printer::setFontSize(double points) { setFont({font_.name, points, font_.bold, font_.italic}); }
void Printer::setFontBold(bool bold) { setFont({font_.name, font_.size, bold, font_.italic}); }
void Printer::setFontItalic(bool italic) { setFont({font_.name, font_.size, font_.bold, italic}); }

void Printer::fontChanged() {
  qfont_ = QFont(font_.name);
  // A size of zero or less becomes 1 pt, since QFont needs a positive point size.
  qfont_.setPointSizeF(font_.size > 0 ? font_.size : 1);
  qfont_.setBold(font_.bold);
  qfont_.setItalic(font_.italic);
  // Measured and drawn at the printer's resolution: no screen hinting.
  qfont_.setHintingPreference(QFont::PreferNoHinting);
  metrics_.reset();
  lineHeight_.reset();
  measuredWidth_ = -1;
  advances_.clear();
}

// The metrics are created lazily because metricsDevice() is virtual, and the constructor's call to
// fontChanged must not reach it.
const QFontMetricsF& Printer::metrics() const {
  if (!metrics_) metrics_.emplace(qfont_, metricsDevice());
  return *metrics_;
}

// At 600 dpi, 300 px gives 300 * 1440 / 600 = 720 twips.
double Printer::pixelsToTwips(double px) const { return px * kTwipsPerInch / metricsDevice()->logicalDpiX(); }

// This is a one-entry cache. A text printed with Keep is measured for the room check and again to
// move X, and the second call is a hit.
double Printer::textWidth(const QString& text) const {
  if (text.isEmpty()) return 0;
  if (measuredWidth_ < 0 || text != measuredText_) {
    measuredText_ = text;
    measuredWidth_ = pixelsToTwips(metrics().horizontalAdvance(text));
  }
  return measuredWidth_;
}

double Printer::textHeight() const {
  if (!lineHeight_) lineHeight_ = pixelsToTwips(metrics().lineSpacing());
  return *lineHeight_;
}

double Printer::textAscent() const { return pixelsToTwips(metrics().ascent()); }

// insert() returns the new entry, so each character is measured once per font.
double Printer::advanceOf(QChar c) const {
  auto it = advances_.constFind(c.unicode());
  if (it == advances_.constEnd()) it = advances_.insert(c.unicode(), pixelsToTwips(metrics().horizontalAdvance(c)));
  return *it;
}

// With every advance at 100 and a room of 250, the sum passes 250 at the third character, giving k
// = 2.
int Printer::guessedPrefix(const QString& text, double room) const {
  double x = 0;
  int k = 0;
  while (k < text.size() && (x += advanceOf(text.at(k))) <= room + 1e-6) ++k;
  return k;
}

void Printer::print(const QString& text, LineEnd end) {
  if (!active()) return;
  // The start X is recorded only at the first item after a line end, so continuation lines line up
  // under that item.
  if (!midLine_) lineStartX_ = x_;
  QString rest = text;
  while (active()) {
    const double room = width() - x_;
    // An empty text goes straight to emitText, which moves Y one line without starting a page.
    if (rest.isEmpty() || textWidth(rest) <= room + 1e-6) {
      emitText(rest, end);
      return;
    }
    // The rest goes on the next line, at the X where this line began (or at
    // the left edge when that is past the right edge itself).
    const double nextX = lineStartX_ < width() ? lineStartX_ : 0;
    // lineBegunHere is true when X already stands at the continuation X; there a long word is
    // split, because moving it would gain nothing.
    const int cut = fitLength(rest, room, x_ <= nextX + 1e-6);
    if (cut > 0) {
      emitText(rest.left(cut), LineEnd::End);
    } else {
      // A cut of 0 moves the whole rest to the next line without drawing anything. The page break,
      // if one is needed, happens when emitText draws the rest.
      y_ += textHeight();
    }
    if (!active()) return;
    x_ = nextX;
    midLine_ = true;
    // The blanks at the break are skipped, so the next line does not start with them. For example,
    // with width 1000, X at 600 and "aa bbbb" at 100 per character, "aa " is printed and "bbbb"
    // continues at the start X.
    int skip = cut;
    while (skip < rest.size() && rest.at(skip) == QLatin1Char(' ')) ++skip;
    rest = rest.mid(skip);
    if (rest.isEmpty()) {
      // The text ended in the blanks at the break: the line has ended.
      if (end == LineEnd::End) {
        x_ = 0;
        midLine_ = false;
      }
      return;
    }
  }
}

namespace {

QString withoutTrailingBlanks(QString s) {
  while (!s.isEmpty() && s.back() == QLatin1Char(' ')) s.chop(1);
  return s;
}

}  // namespace

QString cutWithDots(const QString& text, double room, const std::function<double(const QString&)>& width) {
  // The longest beginning that fits before the dots (its width grows with
  // its length).
  const QString dots = QStringLiteral("...");
  int n = 0;
  // The upper mid (n+hi+1)/2 keeps the loop going forward when n is hi-1. Widths grow with length,
  // so n ends at the longest prefix that fits with its dots.
  for (int hi = int(text.size()); n < hi;) {
    const int mid = (n + hi + 1) / 2;
    if (width(withoutTrailingBlanks(text.left(mid)) + dots) <= room + 1e-6)
      n = mid;
    else
      hi = mid - 1;
  }
  // When not even one character fits, only the dots remain and are chopped until they fit; the
  // result can be empty.
  QString cut = n > 0 ? withoutTrailingBlanks(text.left(n)) + dots : dots;
  while (!cut.isEmpty() && width(cut) > room + 1e-6) cut.chop(1);
  return cut;
}

QStringList Printer::fitLines(const QString& text, double width, int maxLines) const {
  QStringList lines;
  // Only trailing blanks are removed here, so leading blanks stay on the first line.
  QString rest = withoutTrailingBlanks(text);
  while (!rest.isEmpty() && int(lines.size()) < maxLines) {
    if (textWidth(rest) <= width + 1e-6) {
      lines << rest;
      break;
    }
    // This is the last line allowed, so the rest is cut with dots rather than broken again.
    if (int(lines.size()) == maxLines - 1) {
      // The last line there is room for: as much as fits before the dots.
      const QString cut = cutWithDots(rest, width, [this](const QString& t) { return textWidth(t); });
      if (!cut.isEmpty()) lines << cut;
      break;
    }
    // With lineBegunHere true, fitLength returns at least 1, so each pass shortens rest and the
    // loop ends.
    const int cut = fitLength(rest, width, true);
    lines << withoutTrailingBlanks(rest.left(cut));
    int skip = cut;
    while (skip < rest.size() && rest.at(skip) == QLatin1Char(' ')) ++skip;
    rest = rest.mid(skip);
  }
  return lines;
}

int Printer::fitLength(const QString& text, double room, bool lineBegunHere) const {
  // The longest prefix that fits (prefix widths grow with the prefix). Each
  // try shapes the prefix anew, so the search starts where the characters'
  // own advances end (kerning moves that by a character at most) and falls
  // back on halving the range only when that guess is further off.
  const auto prefixFits = [&](int k) { return k == 0 || textWidth(text.left(k)) <= room + 1e-6; };
  const int n = int(text.size());
  int lo = 0;
  int hi = n;
  const int guess = guessedPrefix(text, room);
  // If the guess fits and one more character does not, the range collapses at once. Otherwise
  // guess-1 is tried before the halving search. Since 0 always fits, a guess that does not fit is
  // at least 1.
  if (prefixFits(guess)) {
    lo = guess;
    if (guess < n && !prefixFits(guess + 1)) hi = guess;
  } else {
    hi = guess - 1;
    if (prefixFits(hi)) lo = hi;
  }
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (prefixFits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  const int fits = lo;
  // When a blank follows the fitting prefix exactly, the break falls there and the caller skips
  // the blank.
  if (fits > 0 && fits < n && text.at(fits) == QLatin1Char(' ')) return fits;
  const int blank = int(text.left(fits).lastIndexOf(QLatin1Char(' ')));
  // Otherwise the line breaks just after the last blank within the fitting part.
  if (blank >= 0) return blank + 1;
  // A word with no blank in the room, starting mid-line, moves whole to the next line.
  if (!lineBegunHere) return 0;
  // At least one character is printed, so even a character wider than the room moves the text on.
  return fits > 0 ? fits : 1;
}

void Printer::emitText(const QString& text, LineEnd end) {
  const double h = textHeight();
  // Only non-empty text below the top can start a page. Blank lines never start one, and a line
  // taller than the page at Y = 0 does not start page after page.
  if (!text.isEmpty() && y_ > 0 && y_ + h > height()) {
    if (!startPage(true)) return fail();
    ++page_;
    y_ = 0;
  }
  if (!drawText(QPointF(x_, y_), text, end)) return fail();
  if (end == LineEnd::End) {
    x_ = 0;
    y_ += h;
    midLine_ = false;
  } else {
    // The width comes from the one-entry cache filled when the piece was checked.
    x_ += textWidth(text);
    midLine_ = true;
  }
}

void Printer::line(double x1, double y1, double x2, double y2) {
  // Lines, circles and paintings never check the page foot, so they can never start a page.
  if (active() && !drawLine(QPointF(x1, y1), QPointF(x2, y2))) fail();
}

void Printer::circle(double x, double y, double radius) {
  if (active() && !drawCircle(QPointF(x, y), radius)) fail();
}

void Printer::paint(const QRectF& twips, const Painting& painting) {
  if (active() && painting && !drawPainting(twips, painting)) fail();
}

void Printer::newPage() {
  if (!active()) return;
  // A page that cannot be started turns the printer failed; the position and the page count stay
  // as they were.
  if (!startPage(false)) return fail();
  ++page_;
  x_ = 0;
  y_ = 0;
  midLine_ = false;
}

bool Printer::endDoc() {
  // Later calls only report the state, so PrintFailed and the destructor can end the document
  // safely after EndPrintedPage.
  if (ended_) return ok();
  ended_ = true;
  // What was drawn before a failure still goes out.
  if (!finish()) fail();
  return ok();
}

// ---------------------------------------------------------------------------
// QtPrinter: QPainter on a QPrinter

QtPrinter::QtPrinter(QPrinter& printer) : printer_(printer) {}

QtPrinter::~QtPrinter() {
  // This ends the painter when endDoc was never called, so the printer is not left painting.
  if (painter_ && painter_->isActive()) painter_->end();
}

double QtPrinter::resolution() const { return printer_.resolution(); }

// The printable rectangle in inches, times 1440; for example 7.5 in gives 10800 twips.
QSizeF QtPrinter::printableSize() const {
  const QRectF inches = printer_.pageRect(QPrinter::Inch);
  return QSizeF(inches.width() * kTwipsPerInch, inches.height() * kTwipsPerInch);
}

const QPaintDevice* QtPrinter::metricsDevice() const { return &printer_; }

void QtPrinter::applyOrientation(Orientation orientation) {
  // Once painting has begun, the page layout is not changed.
  if (started_) return;
  printer_.setPageOrientation(orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
}

bool QtPrinter::ensureStarted() {
  if (started_) return painter_ && painter_->isActive();
  // started_ is set before begin(), so a job that fails to start is not tried again; later calls
  // return false.
  started_ = true;
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&printer_)) return false;
  painter_->setRenderHint(QPainter::Antialiasing);
  // The pen is one 300-dpi pixel wide: 2 px at 600 dpi, and never under 1 px.
  painter_->setPen(QPen(Qt::black, qMax(1.0, resolution() / 300.0)));
  return true;
}

QPainter& QtPrinter::painter() { return *painter_; }

QPointF QtPrinter::device(const QPointF& twips) const {
  const double dpi = resolution();
  // At 600 dpi, 1440 twips becomes 600 px.
  return QPointF(toDevice(twips.x(), dpi), toDevice(twips.y(), dpi));
}

QRectF QtPrinter::device(const QRectF& twips) const {
  return QRectF(device(twips.topLeft()), device(twips.bottomRight()));
}

bool QtPrinter::drawText(const QPointF& at, const QString& text, LineEnd) {
  if (text.isEmpty()) return true;
  if (!ensureStarted()) return false;
  // The font is set only when it differs, which saves a font switch on each piece of text.
  if (painter().font() != qfont()) painter().setFont(qfont());
  // QPainter places text on its baseline; the layer's position is the top.
  painter().drawText(device(at) + QPointF(0, metrics().ascent()), text);
  return true;
}

bool QtPrinter::drawLine(const QPointF& from, const QPointF& to) {
  if (!ensureStarted()) return false;
  painter().drawLine(device(from), device(to));
  return true;
}

bool QtPrinter::drawCircle(const QPointF& centre, double radius) {
  if (!ensureStarted()) return false;
  const double r = toDevice(radius, resolution());
  // With no brush, the circle is drawn as an outline only.
  painter().setBrush(Qt::NoBrush);
  painter().drawEllipse(device(centre), r, r);
  return true;
}

bool QtPrinter::drawPainting(const QRectF& twips, const Painting& painting) {
  if (!ensureStarted()) return false;
  // save and restore keep the painting's pen, brush and transform from reaching later drawings.
  painter().save();
  painting(painter(), device(twips));
  painter().restore();
  return true;
}

bool QtPrinter::startPage(bool) {
  // A new page before anything has been drawn starts the job first, so QPrinter::newPage has an
  // active painter.
  if (!ensureStarted()) return false;
  return printer_.newPage();
}

bool QtPrinter::finish() {
  bool ok = true;
  // A document with nothing drawn never started the painter, so nothing is sent and the result is
  // true unless the printer is in its error state.
  if (painter_ && painter_->isActive()) ok = painter_->end();
  return ok && printer_.printerState() != QPrinter::Error;
}

}  // namespace print
