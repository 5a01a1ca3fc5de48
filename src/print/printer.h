#pragma once
// The printer layer: one printed document, addressed in twips.
//
// Every printout draws through a print::Printer, which works like the printer
// object of a classic desktop program:
//
// Units and page
//   Positions and sizes are twips, 1440 per inch, over the printable area of
//   the page: (0, 0) is the top left corner of the printable area, width() and
//   height() are its size. setOrientation() chooses portrait or landscape and
//   is called before anything is drawn; width() and height() follow it.
//
// Print position and text
//   currentX() and currentY() are the print position. print(text) draws the
//   text with the top of its line at the position and ends the line: X goes
//   back to 0 and Y moves down one line of the current font (textHeight()).
//   print(text, LineEnd::Keep) keeps the line and leaves X just right of the
//   text, so the next item continues it. print() with an empty text is a
//   blank line. textWidth() is the width of a text in the current font.
//
// Nothing is cut
//   Text that would run past the right edge of the printable area wraps: the
//   text is broken after its last blank that fits (or, for one long word, at
//   the last character that fits; a word that starts in the middle of a line
//   moves to the next line whole when it fits there) and the rest continues
//   on the next line at the X where the line began (the X of the first item
//   printed after the last line end). Text that would reach below the foot of
//   the printable area starts a new page first and is printed at its top
//   (Y = 0, X kept). Blank lines only move Y; they never start a page.
//
// Fonts
//   setFont() or the single setters name a font by family ("arial",
//   "courier new" as the printouts give it), point size, bold and italic. The
//   family is matched without regard to case and mapped onto installed fonts
//   by the substitutions the program sets at start-up (Arial and MS Sans
//   Serif to Liberation Sans, Times New Roman to Liberation Serif, Courier
//   New to Liberation Mono). A new printer starts in Arial 10 pt.
//
// Drawing
//   line() and circle() draw thin black lines; paint() hands a QPainter and a
//   rectangle of the page (given in twips, handed over in the painter's own
//   coordinates) to a function that draws vectors into it, as a chart does.
//   Lines, circles and paintings never start a page of their own.
//
// Pages and the end
//   newPage() ends the page and starts the next; page() is the number of the
//   page being drawn (1 for the first). endDoc() ends the document and sends
//   the pages: a document on which nothing was drawn sends nothing.
//
// Failures
//   A printer that fails (it cannot start the job, start a page or finish)
//   turns ok() false; from then on every call does nothing, and what was
//   drawn before the failure still goes out at endDoc(). The caller reports
//   the failure (see printedpage.h).
//
// Implementations: QtPrinter below draws with QPainter on a QPrinter (a CUPS
// printer, or a PDF file through the printer dialog's "Print to File"); tests
// use the recording printer of tests/support, which keeps every text with its
// font and position.
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;
class QPrinter;

namespace print {

inline constexpr double kTwipsPerInch = 1440.0;

enum class Orientation { Portrait = 1, Landscape = 2 };
enum class LineEnd { End, Keep };

// A font as a printout names it.
struct FontSpec {
  QString name = QStringLiteral("Arial");
  double size = 10;  // points
  bool bold = false;
  bool italic = false;

  bool operator==(const FontSpec&) const = default;
};

// Draws into `target`, a rectangle in the painter's coordinates.
using Painting = std::function<void(QPainter& painter, const QRectF& target)>;

// The longest beginning of `text` that fits `room` with "..." after it (the
// blanks before the dots dropped), as `width` measures a text; only as many
// of the dots as fit when not even one character does. For a text known not
// to fit whole.
QString cutWithDots(const QString& text, double room, const std::function<double(const QString&)>& width);

class Printer {
 public:
  virtual ~Printer();

  // --- page ---
  void setOrientation(Orientation orientation);
  Orientation orientation() const { return orientation_; }
  double width() const;   // printable width, twips
  double height() const;  // printable height, twips
  // Dots per inch of the device (for drawings that count in printer pixels).
  virtual double resolution() const = 0;
  int page() const { return page_; }

  // --- print position ---
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  // Setting Y starts a new line: the next item printed begins it.
  void setCurrentY(double y) {
    y_ = y;
    midLine_ = false;
  }

  // --- fonts ---
  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& font);
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool bold);
  void setFontItalic(bool italic);

  // --- text ---
  void print(const QString& text = QString(), LineEnd end = LineEnd::End);
  double textWidth(const QString& text) const;
  // The height of one line of the current font.
  double textHeight() const;
  // The height of the current font above its baseline: texts of two sizes
  // stand on one baseline when the smaller is printed lower by the
  // difference of their ascents.
  double textAscent() const;
  // `text` laid out in the current font on lines at most `width` twips wide,
  // for a box the text must stay inside: broken as print() breaks a line
  // (after the last blank that fits, a long word at the last character that
  // fits), without the blanks at the breaks and at the end. When it needs
  // more than `maxLines` lines, the last one is cut to end in "..." within
  // the width. An empty or all-blank text gives no lines.
  QStringList fitLines(const QString& text, double width, int maxLines) const;

  // --- drawing ---
  void line(double x1, double y1, double x2, double y2);
  void circle(double x, double y, double radius);
  void paint(const QRectF& twips, const Painting& painting);

  // --- pages and the end ---
  void newPage();
  // Ends the document; false when the printer failed at any time.
  bool endDoc();
  bool ended() const { return ended_; }
  bool ok() const { return !failed_; }

 protected:
  Printer();

  // The printable size in twips, in the orientation last applied.
  virtual QSizeF printableSize() const = 0;
  // The device fonts are measured on (its logical DPI converts to twips).
  virtual const QPaintDevice* metricsDevice() const = 0;
  // The device learns of a new orientation (before anything is drawn).
  virtual void applyOrientation(Orientation) {}
  // Drawing hooks; each returns false when the device failed. A text is drawn
  // with the top of its line at `at`; `text` may be empty (a blank line).
  virtual bool drawText(const QPointF& at, const QString& text, LineEnd end) = 0;
  virtual bool drawLine(const QPointF& from, const QPointF& to) = 0;
  virtual bool drawCircle(const QPointF& centre, double radius) = 0;
  virtual bool drawPainting(const QRectF& twips, const Painting& painting) = 0;
  // Starts the next page; `automatic` when text reached below the foot.
  virtual bool startPage(bool automatic) = 0;
  virtual bool finish() = 0;

  // The current font as a QFont, and its metrics on metricsDevice().
  const QFont& qfont() const { return qfont_; }
  const QFontMetricsF& metrics() const;
  // Twips to device pixels for a device of `dpi`.
  static double toDevice(double twips, double dpi) { return twips * dpi / kTwipsPerInch; }

 private:
  void fontChanged();
  double pixelsToTwips(double px) const;
  // Draws one piece of text at the position, starting a page when it would
  // reach below the foot, and moves the position.
  void emitText(const QString& text, LineEnd end);
  // The number of leading characters of `text` to print on this line, at
  // most `room` twips wide; 0 asks for the whole text on the next line.
  int fitLength(const QString& text, double room, bool lineBegunHere) const;
  // The most leading characters of `text` whose own advances, added up, fit
  // into `room`: where the search for the longest prefix that fits starts.
  int guessedPrefix(const QString& text, double room) const;
  double advanceOf(QChar c) const;
  void fail() { failed_ = true; }
  bool active() const { return !failed_ && !ended_; }

  Orientation orientation_ = Orientation::Portrait;
  FontSpec font_;
  QFont qfont_;
  mutable std::optional<QFontMetricsF> metrics_;
  // Measurements of the current font: its line height, the last text
  // measured (a text printed without a line end is measured again to move
  // the position) and the advance of each character met.
  mutable std::optional<double> lineHeight_;
  mutable QString measuredText_;
  mutable double measuredWidth_ = -1;
  mutable QHash<char16_t, double> advances_;
  double x_ = 0;
  double y_ = 0;
  double lineStartX_ = 0;
  bool midLine_ = false;
  int page_ = 1;
  bool failed_ = false;
  bool ended_ = false;
};

// Draws on a QPrinter (a CUPS printer or a PDF file) with QPainter. The job
// starts with the first thing drawn.
class QtPrinter : public Printer {
 public:
  // `printer` is the printer chosen in the printer dialog; it must outlive
  // this object.
  explicit QtPrinter(QPrinter& printer);
  ~QtPrinter() override;

  double resolution() const override;

 protected:
  QSizeF printableSize() const override;
  const QPaintDevice* metricsDevice() const override;
  void applyOrientation(Orientation orientation) override;
  bool drawText(const QPointF& at, const QString& text, LineEnd end) override;
  bool drawLine(const QPointF& from, const QPointF& to) override;
  bool drawCircle(const QPointF& centre, double radius) override;
  bool drawPainting(const QRectF& twips, const Painting& painting) override;
  bool startPage(bool automatic) override;
  bool finish() override;
  // A rectangle in twips as the printer's device coordinates.
  QRectF device(const QRectF& twips) const;

 private:
  // Starts the job on the first drawing; false when it cannot start.
  bool ensureStarted();
  QPointF device(const QPointF& twips) const;
  QPainter& painter();

  QPrinter& printer_;
  std::unique_ptr<QPainter> painter_;
  bool started_ = false;
};

}  // namespace print
