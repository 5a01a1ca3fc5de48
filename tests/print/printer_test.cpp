// The printer layer on the recording printer: line ends, the print position,
// fonts, wrapping at the right edge and new pages below the foot.
#include <gtest/gtest.h>

#include <QPainter>

#include "support/recordingprinter.h"

using print::FontSpec;
using print::LineEnd;
using testing_support::RecordingPrinter;

namespace {

// The pieces of a wrapped text joined; each must start at `x` and end
// within the printable width.
QString joinedPieces(const RecordingPrinter& p, double x) {
  QString joined;
  for (const auto& piece : p.record().texts) {
    EXPECT_DOUBLE_EQ(piece.x, x) << piece.text.toStdString();
    EXPECT_LE(piece.x + p.textWidth(piece.text), p.width() + 1e-6) << piece.text.toStdString();
    joined += piece.text;
  }
  return joined;
}

TEST(PrinterLayer, TextWithoutLineEndLeavesThePositionRightOfIt) {
  RecordingPrinter p;
  p.setCurrentX(1000);
  p.setCurrentY(500);
  p.print("Wins", LineEnd::Keep);
  EXPECT_DOUBLE_EQ(p.currentX(), 1000 + p.textWidth("Wins"));
  EXPECT_DOUBLE_EQ(p.currentY(), 500);
  p.print("  5");
  EXPECT_DOUBLE_EQ(p.currentX(), 0);
  EXPECT_DOUBLE_EQ(p.currentY(), 500 + p.textHeight());

  const auto& t = p.record().texts;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_DOUBLE_EQ(t[1].x, 1000 + p.textWidth("Wins"));
  EXPECT_DOUBLE_EQ(t[1].y, 500);
  EXPECT_FALSE(t[0].lineEnd);
  EXPECT_TRUE(t[1].lineEnd);
  EXPECT_EQ(p.record().textLines(), QStringList{"Wins  5"});
}

TEST(PrinterLayer, EmptyPrintIsABlankLineOfTheCurrentFont) {
  RecordingPrinter p;
  p.setFontSize(12);
  const double h12 = p.textHeight();
  p.print();
  p.setFontSize(9);
  const double h9 = p.textHeight();
  p.print();
  EXPECT_GT(h12, h9);
  EXPECT_DOUBLE_EQ(p.currentY(), h12 + h9);
  ASSERT_EQ(p.record().texts.size(), 2u);
  EXPECT_TRUE(p.record().texts[0].text.isEmpty());
  EXPECT_EQ(p.record().texts[0].font.size, 12);
}

TEST(PrinterLayer, LineHeightAndWidthsFollowTheFont) {
  RecordingPrinter p;
  p.setFont(FontSpec{"arial", 10, false, false});
  // Arial 10 pt: about 230 twips a line (1.15 em of 200 twips).
  EXPECT_NEAR(p.textHeight(), 230, 5);
  const double regular = p.textWidth("STAT DEFINITIONS");
  p.setFontBold(true);
  EXPECT_GT(p.textWidth("STAT DEFINITIONS"), regular);
  p.setFontSize(20);
  EXPECT_NEAR(p.textWidth("STAT DEFINITIONS") / regular, 2.0 * 1.1, 0.2);
  // Courier New is fixed pitch: 0.6 em a character.
  p.setFont(FontSpec{"courier new", 9, false, false});
  EXPECT_NEAR(p.textWidth("0123456789"), 10 * 0.6 * 180, 2);
  EXPECT_DOUBLE_EQ(p.textWidth("iiiii"), p.textWidth("MMMMM"));
}

TEST(PrinterLayer, FontSettersChangeOnlyTheirOwnPart) {
  RecordingPrinter p;
  p.setFont(FontSpec{"arial", 10, true, false});
  p.setFontSize(12);
  EXPECT_EQ(p.font(), (FontSpec{"arial", 12, true, false}));
  p.setFontBold(false);
  p.setFontItalic(true);
  p.setFontName("courier new");
  EXPECT_EQ(p.font(), (FontSpec{"courier new", 12, false, true}));
  p.print("x");
  EXPECT_EQ(p.record().texts[0].font, (FontSpec{"courier new", 12, false, true}));
}

TEST(PrinterLayer, OrientationTurnsThePrintableArea) {
  RecordingPrinter p;
  EXPECT_DOUBLE_EQ(p.width(), 11840);
  EXPECT_DOUBLE_EQ(p.height(), 15440);
  p.setOrientation(print::Orientation::Landscape);
  EXPECT_DOUBLE_EQ(p.width(), 15440);
  EXPECT_DOUBLE_EQ(p.height(), 11840);
}

// A long text breaks after its last blank that fits and goes on at the X
// where the line began.
TEST(PrinterLayer, TextPastTheRightEdgeWrapsAtABlank) {
  RecordingPrinter p;
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("word%1 ").arg(i, 2, 10, QLatin1Char('0'));
  text = text.trimmed();
  p.setCurrentX(1200);
  p.print(text);

  const auto& t = p.record().texts;
  ASSERT_GE(t.size(), 2u);
  joinedPieces(p, 1200);
  // Every break is at a blank, and nothing else is lost.
  QStringList words;
  for (const auto& piece : t) {
    EXPECT_TRUE(piece.lineEnd);
    words << piece.text.trimmed();
  }
  EXPECT_EQ(words.join(' '), text);
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    // The next word would not have fitted on the line.
    const QString next = t[i + 1].text.section(' ', 0, 0);
    EXPECT_GT(1200 + p.textWidth(t[i].text.trimmed() + ' ' + next), p.width());
  }
  EXPECT_DOUBLE_EQ(t[1].y, t[0].y + p.textHeight());
  EXPECT_DOUBLE_EQ(p.currentX(), 0);
}

// Also where kerning makes the text narrower than its characters' own
// advances added up (the search for the break starts from those).
TEST(PrinterLayer, ALongWordBreaksAtTheLastCharacterThatFits) {
  const struct {
    QString unit;
    FontSpec font;
  } cases[] = {
      {QStringLiteral("x"), FontSpec{}},
      {QStringLiteral("AV"), FontSpec{QStringLiteral("arial"), 14, true, false}},
      {QStringLiteral("To"), FontSpec{QStringLiteral("times new roman"), 11, false, true}},
      {QStringLiteral("WAy."), FontSpec{QStringLiteral("arial"), 9, false, false}},
      {QStringLiteral("m1"), FontSpec{QStringLiteral("courier new"), 9, false, false}},
  };
  for (const auto& c : cases) {
    RecordingPrinter p;
    p.setFont(c.font);
    const QString word = c.unit.repeated(300 / int(c.unit.size()));
    p.setCurrentX(1200);
    p.print(word);
    const auto& t = p.record().texts;
    ASSERT_GE(t.size(), 2u) << c.unit.toStdString();
    EXPECT_EQ(joinedPieces(p, 1200), word);
    for (size_t i = 0; i + 1 < t.size(); ++i)
      EXPECT_GT(1200 + p.textWidth(t[i].text + t[i + 1].text.at(0)), p.width()) << c.unit.toStdString() << " " << i;
  }
}

// The second item of a line wraps to where the line began, not to where the
// item began.
TEST(PrinterLayer, AnItemInTheMiddleOfALineWrapsToTheLineStart) {
  RecordingPrinter p;
  p.setCurrentX(1200);
  const QString first(90, QLatin1Char('a'));
  p.print(first, LineEnd::Keep);
  p.print(QStringLiteral("         coach.longname@example.org"));
  const auto lines = p.record().nonBlank();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, first);
  EXPECT_EQ(lines[1].text.trimmed(), QString());  // the blanks stay on the first line
  EXPECT_EQ(lines[2].text, QStringLiteral("coach.longname@example.org"));
  EXPECT_DOUBLE_EQ(lines[2].x, 1200);
  EXPECT_DOUBLE_EQ(lines[2].y, lines[0].y + p.textHeight());
}

TEST(PrinterLayer, AWordStartedMidLineMovesWholeToTheNextLine) {
  RecordingPrinter p;
  p.setCurrentX(1000);
  p.print(QStringLiteral("Day"), LineEnd::Keep);
  p.setCurrentX(p.width() - 300);
  p.print(QStringLiteral("Wednesday"), LineEnd::Keep);
  const auto& t = p.record().texts;
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].text, QStringLiteral("Wednesday"));
  EXPECT_DOUBLE_EQ(t[1].x, 1000);  // where the line began
  EXPECT_DOUBLE_EQ(t[1].y, p.textHeight());
  EXPECT_FALSE(t[1].lineEnd);
}

// A long word at the start of a line is cut into pieces in its own column.
TEST(PrinterLayer, AWordThatBeginsItsLineStaysInItsColumn) {
  RecordingPrinter p;
  p.setCurrentX(p.width() - 1000);
  p.print(QStringLiteral("Northwestern-Regional-Fieldhouse"));
  ASSERT_GE(p.record().texts.size(), 2u);
  EXPECT_EQ(joinedPieces(p, p.width() - 1000), QStringLiteral("Northwestern-Regional-Fieldhouse"));
}

TEST(PrinterLayer, TextBelowTheFootStartsANewPageAtItsTop) {
  RecordingPrinter p;
  const double h = p.textHeight();
  const int perPage = int(p.height() / h);
  for (int i = 0; i < perPage + 3; ++i) {
    p.setCurrentX(1000);
    p.print(QStringLiteral("line %1").arg(i));
  }
  const auto& t = p.record().texts;
  EXPECT_EQ(t[perPage - 1].page, 1);
  EXPECT_EQ(t[perPage].page, 2);
  EXPECT_DOUBLE_EQ(t[perPage].y, 0);
  EXPECT_DOUBLE_EQ(t[perPage].x, 1000);
  EXPECT_DOUBLE_EQ(t[perPage + 1].y, h);
  EXPECT_EQ(p.record().pages, 2);
  ASSERT_EQ(p.record().pageBreaks.size(), 1u);
  EXPECT_TRUE(p.record().pageBreaks[0].automatic);
}

TEST(PrinterLayer, BlankLinesBelowTheFootStartNoPage) {
  RecordingPrinter p;
  p.setCurrentY(p.height() - 10);
  p.print();
  p.print();
  EXPECT_EQ(p.record().pages, 1);
  EXPECT_TRUE(p.endDoc());
  EXPECT_EQ(p.record().pages, 1);
}

TEST(PrinterLayer, NewPageOnRequestGoesToTheTopLeft) {
  RecordingPrinter p;
  p.setCurrentX(500);
  p.print("a", LineEnd::Keep);
  p.newPage();
  EXPECT_EQ(p.page(), 2);
  EXPECT_DOUBLE_EQ(p.currentX(), 0);
  EXPECT_DOUBLE_EQ(p.currentY(), 0);
  p.print("b");
  EXPECT_EQ(p.record().texts.back().page, 2);
  ASSERT_EQ(p.record().pageBreaks.size(), 1u);
  EXPECT_FALSE(p.record().pageBreaks[0].automatic);
}

TEST(PrinterLayer, LinesCirclesAndPaintingsAreRecordedOnTheirPage) {
  RecordingPrinter p;
  p.line(1000, 2000, 9000, 2000);
  p.circle(3000, 3000, 500);
  p.newPage();
  p.paint(QRectF(900, 1800, 10000, 9000), [](QPainter& painter, const QRectF& target) {
    painter.drawRect(target.adjusted(10, 10, -10, -10));
  });
  const auto& r = p.record();
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].from, QPointF(1000, 2000));
  EXPECT_EQ(r.lines[0].to, QPointF(9000, 2000));
  ASSERT_EQ(r.circles.size(), 1u);
  EXPECT_DOUBLE_EQ(r.circles[0].radius, 500);
  ASSERT_EQ(r.paintings.size(), 1u);
  EXPECT_EQ(r.paintings[0].page, 2);
  EXPECT_EQ(r.paintings[0].rect, QRectF(900, 1800, 10000, 9000));
  EXPECT_GT(r.paintings[0].picture.size(), 0u);
}

TEST(PrinterLayer, AFailedPrinterDrawsNothingMoreButEndsTheDocument) {
  auto record = std::make_shared<testing_support::PrintRecord>();
  RecordingPrinter p(record, 2);
  p.print("one");
  p.print("two");
  EXPECT_TRUE(p.ok());
  p.print("three");
  EXPECT_FALSE(p.ok());
  p.print("four");
  p.newPage();
  EXPECT_EQ(record->textLines(), (QStringList{"one", "two"}));
  EXPECT_EQ(record->pages, 1);
  EXPECT_FALSE(p.endDoc());
  EXPECT_TRUE(record->ended);
}

}  // namespace

// Text laid out for a box: lines within the width, broken at blanks (a long
// word at a character), the last line cut with "..." when lines run out.
TEST(PrinterLayer, FitLinesKeepsTextWithinABox) {
  RecordingPrinter p;
  p.setFont({"arial", 9, false, false});
  const double width = p.textWidth("at Riverside Community");
  struct Case {
    QString text;
    int maxLines;
    QStringList lines;
  } cases[] = {
      {"at North Gym    ", 3, {"at North Gym"}},
      {"at Riverside Community College Annex", 3, {"at Riverside Community", "College Annex"}},
      {"at Riverside   Community College", 3, {"at Riverside", "Community College"}},
      {"   ", 3, {}},
      {"", 2, {}},
      {"at Riverside Community College Annex", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(p.fitLines(c.text, width, c.maxLines), c.lines) << c.text.toStdString();

  // Out of lines: the last line ends in dots, within the width.
  const QStringList cut = p.fitLines("at Riverside Community College Annex Gym 22", width, 1);
  ASSERT_EQ(cut.size(), 1);
  EXPECT_TRUE(cut[0].startsWith("at Riverside Comm")) << cut[0].toStdString();
  EXPECT_TRUE(cut[0].endsWith("...")) << cut[0].toStdString();
  EXPECT_LE(p.textWidth(cut[0]), width + 1e-6);

  // One long word breaks at the last character that fits.
  const QString word(60, QLatin1Char('x'));
  const QStringList pieces = p.fitLines(word, width, 10);
  ASSERT_GE(pieces.size(), 2);
  EXPECT_EQ(pieces.join(QString()), word);
  for (const QString& piece : pieces) EXPECT_LE(p.textWidth(piece), width + 1e-6);
  EXPECT_GT(p.textWidth(pieces[0] + "x"), width);

  // A box narrower than the dots still gets nothing past its edge.
  for (const QString& line : p.fitLines("Riverside", p.textWidth("."), 1)) EXPECT_LE(p.textWidth(line), p.textWidth("."));
}
