// The printed page frame and the STAT DEFINITIONS page: the head line, the
// credit line, the title, the body lines, Cancel and failures.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "print/printedpage.h"
#include "print/statdefinitions.h"
#include "shell/mdiform1.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"

using print::FontSpec;
using testing_support::PrintRecord;
using testing_support::RecordedText;
using testing_support::RecordingPrinters;
using testing_support::ScriptedPrompts;

namespace {

// Every failure path below shows this one message, compared whole against what the scripted
// prompts recorded.
const QString kFailure = QStringLiteral(
    "Please set printer to 300 dpi. (High Resolution)\nContact support@brellix.example if the problem persists");

// Width of `text` in `font` as the recording printer measures it.
double widthIn(const FontSpec& font, const QString& text) {
  testing_support::RecordingPrinter p;
  p.setFont(font);
  return p.textWidth(text);
}
// Height of one line in `font`, used to predict each next y, since a printed line moves down by
// its own font's height.
double lineHeightOf(const FontSpec& font) {
  testing_support::RecordingPrinter p;
  p.setFont(font);
  return p.textHeight();
}

// The head line and the credit line share this font: 8 pt, neither bold nor italic.
const FontSpec kHead{"arial", 8, false, false};

// The head every printout starts with: the head line with the date and
// time, the credit line on the same line ending at 94 % of the width, two
// blank lines, and the title in bold at `titleSize`, centred unless `titleX`.
void expectHead(const PrintRecord& doc, const QString& title, double titleSize,
                std::optional<double> titleX = std::nullopt) {
  // The indices below rely on this order: head line, credit line, two blank lines, then the title.
  ASSERT_GE(doc.texts.size(), 5u);
  const RecordedText& head = doc.texts[0];
  EXPECT_EQ(head.font, kHead);
  EXPECT_EQ(head.x, 0);
  EXPECT_EQ(head.y, 0);
  EXPECT_FALSE(head.lineEnd);
  ASSERT_TRUE(head.text.startsWith("Printed by Brellix    ")) << head.text.toStdString();
  // 22 is the length of the prefix checked above, so the stamp holds only the date and time.
  const QString stamp = head.text.mid(22);
  // The pattern pins the shape of the stamp; parsing it and comparing with the clock then shows it
  // is the time of printing, within two minutes, and not a fixed value.
  static const QRegularExpression general(R"(^(\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d\d):(\d\d) (AM|PM)$)");
  const auto m = general.match(stamp);
  ASSERT_TRUE(m.hasMatch()) << stamp.toStdString();
  const QDateTime printed = QDateTime::fromString(stamp, QStringLiteral("M/d/yyyy h:mm:ss AP"));
  EXPECT_LE(qAbs(printed.secsTo(QDateTime::currentDateTime())), 120);

  const RecordedText& credit = doc.texts[1];
  EXPECT_EQ(credit.text, print::creditLine());
  EXPECT_TRUE(credit.text.contains("Ormund"));
  EXPECT_EQ(credit.font, kHead);
  EXPECT_EQ(credit.y, 0);
  EXPECT_TRUE(credit.lineEnd);
  // The credit's right edge lies at 94 % of the width: on the 11840-wide portrait page it ends at
  // 11129.6, whatever its length.
  EXPECT_NEAR(credit.x + widthIn(kHead, credit.text), 0.94 * doc.width, 1e-6);

  const double h8 = lineHeightOf(kHead);
  for (int i : {2, 3}) {
    EXPECT_TRUE(doc.texts[i].text.isEmpty());
    EXPECT_DOUBLE_EQ(doc.texts[i].y, (i - 1) * h8);
  }
  const RecordedText& t = doc.texts[4];
  const FontSpec titleFont{"arial", titleSize, true, false};
  EXPECT_EQ(t.text, title);
  EXPECT_EQ(t.font, titleFont);
  // The title comes after the head line and the two blank lines, each one 8 pt line high.
  EXPECT_DOUBLE_EQ(t.y, 3 * h8);
  EXPECT_TRUE(t.lineEnd);
  // Centred means (page width − title width) / 2: a 2000-wide title on the 11840-wide page starts
  // at 4920.
  const double x = titleX ? *titleX : (doc.width - widthIn(titleFont, title)) / 2;
  EXPECT_NEAR(t.x, x, 1e-6);
}

TEST(PrintedPage, HeadLineCreditAndCentredTitle) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  print::Printout p;
  p.title = QStringLiteral("Schedule for  Lions");
  // An empty body gives a printout of just the head; true means it printed, and no prompt is
  // shown.
  EXPECT_TRUE(print::runPrintout(p, {}));
  ASSERT_EQ(printers.documents.size(), 1u);
  expectHead(printers.last(), p.title, 10);
  EXPECT_TRUE(printers.last().ended);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST(PrintedPage, LandscapeTitleIsCentredOnTheWiderPage) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  print::Printout p;
  p.orientation = print::Orientation::Landscape;
  p.title = QStringLiteral("Schedule for  Lions    March 2026");
  print::runPrintout(p, {});
  EXPECT_EQ(printers.last().orientation, print::Orientation::Landscape);
  // In landscape the width is the portrait height of 15440, so the title is centred on that wider
  // line.
  EXPECT_DOUBLE_EQ(printers.last().width, 15440);
  expectHead(printers.last(), p.title, 10);
}

TEST(PrintedPage, TitleAtAGivenX) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  print::Printout p;
  p.title = QStringLiteral("Contact List for  Lions");
  // A given titleX replaces centring; expectHead then expects the title at exactly 1100.
  p.titleX = 1100;
  print::runPrintout(p, {});
  expectHead(printers.last(), p.title, 10, 1100);
}

TEST(PrintedPage, ATitleWiderThanThePageStartsAtItsLeftEdgeAndWraps) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  print::Printout p;
  p.titleSize = 12;
  p.title = QStringLiteral(
      "Riverside Eagles Basketball Club Offensive Stats for  Northern Highlands Timberwolves at Riverside Eagles "
      "Basketball Club   12/4/2026  Dec. 04, 2026 at 7:30 PM");
  bool bodyBelowTitle = false;
  print::runPrintout(p, [&](print::Printer& printer) {
    printer.setFont(FontSpec{"arial", 10, false, false});
    printer.print(QStringLiteral("body"));
    bodyBelowTitle = true;
  });
  ASSERT_TRUE(bodyBelowTitle);
  const PrintRecord& doc = printers.last();
  const FontSpec titleFont{"arial", 12, true, false};
  // This must hold, or the test would not exercise wrapping at all.
  ASSERT_GT(widthIn(titleFont, p.title), doc.width);
  // The title's pieces: every one inside the page, from its left edge, one
  // line below the other, and together the whole title.
  std::vector<RecordedText> pieces;
  for (const RecordedText& t : doc.texts)
    if (t.font == titleFont) pieces.push_back(t);
  // At 12 pt bold this title breaks into exactly two pieces.
  ASSERT_EQ(pieces.size(), 2u);
  QString whole;
  for (size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].x, 0);
    EXPECT_LE(pieces[i].x + widthIn(titleFont, pieces[i].text), doc.width + 1e-6);
    if (i > 0) EXPECT_GT(pieces[i].y, pieces[i - 1].y);
    whole += pieces[i].text;
  }
  // Broken at a blank, nothing lost but the blanks of the break.
  const QString first = pieces[0].text.trimmed();
  ASSERT_TRUE(p.title.startsWith(first));
  EXPECT_EQ(p.title.at(first.size()), QLatin1Char(' '));
  EXPECT_EQ(whole.remove(QLatin1Char(' ')), QString(p.title).remove(QLatin1Char(' ')));
  const RecordedText* body = doc.find(QStringLiteral("body"));
  ASSERT_NE(body, nullptr);
  // The body starts below the last title piece, not below the first one.
  EXPECT_GT(body->y, pieces.back().y);
  // A line that fits stays centred.
  testing_support::RecordingPrinter printer;
  printer.setFont(titleFont);
  EXPECT_DOUBLE_EQ(print::CentredX(printer, QStringLiteral("Lions")),
                   (printer.width() - printer.textWidth(QStringLiteral("Lions"))) / 2);
  // A text wider than the page gets 0 from CentredX, not a negative x.
  EXPECT_EQ(print::CentredX(printer, p.title), 0);
}

TEST(PrintedPage, HourglassWhileThePageIsBuiltArrowAfter) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  QWidget window;
  print::Printout p;
  p.window = &window;
  bool waited = false;
  // The cursor is sampled while the body runs, to show the wait cursor is already set at that
  // point.
  print::runPrintout(p, [&](print::Printer&) { waited = window.cursor().shape() == Qt::WaitCursor; });
  EXPECT_TRUE(waited);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(PrintedPage, CancelPrintsNothingAndSaysNothing) {
  ScriptedPrompts prompts;
  prompts.printer(false);
  RecordingPrinters printers;
  QWidget window;
  bool bodyRan = false;
  print::Printout p;
  p.window = &window;
  // With the printer dialog answered by Cancel, runPrintout returns false before the body runs. No
  // document is started, no message appears, the dialog is shown once and the cursor is back to
  // the arrow.
  EXPECT_FALSE(print::runPrintout(p, [&](print::Printer&) { bodyRan = true; }));
  EXPECT_FALSE(bodyRan);
  EXPECT_TRUE(printers.documents.empty());
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(prompts.printerDialogs, 1);
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

// A printer going off line: the message once, and what was drawn still goes
// out with the end of the document.
TEST(PrintedPage, AFailureWhileComposingShowsTheMessageOnceAndEndsTheDocument) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  printers.failAfterTexts = 4;  // head, credit, title, one body line
  QWidget window;
  print::Printout p;
  p.window = &window;
  p.title = QStringLiteral("T");
  const bool printed = print::runPrintout(p, [](print::Printer& pr) {
    for (int i = 0; i < 10; ++i) pr.print(QStringLiteral("line %1").arg(i));
  });
  EXPECT_FALSE(printed);
  // The message appears once, although the body keeps calling print nine more times after the
  // failure.
  EXPECT_EQ(prompts.texts(), QStringList{kFailure});
  EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::Ok);
  EXPECT_TRUE(prompts.shown[0].title.isEmpty());  // the program's title
  const PrintRecord& doc = printers.last();
  EXPECT_TRUE(doc.ended);
  ASSERT_EQ(doc.nonBlank().size(), 4u);
  EXPECT_EQ(doc.nonBlank().back().text, QStringLiteral("line 0"));
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
}

TEST(PrintedPage, AFailureAtTheEndShowsTheMessage) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  printers.failAtEnd = true;
  // A fault reported only when the document ends still makes runPrintout return false and shows
  // the same message.
  EXPECT_FALSE(print::runPrintout(print::Printout{}, {}));
  EXPECT_EQ(prompts.texts(), QStringList{kFailure});
}

TEST(PrintedPage, EveryEndClosesTheRegisteredPrintDialog) {
  // The registered dialog is closed both after printing and after Cancel.
  for (const bool cancel : {false, true}) {
    ScriptedPrompts prompts;
    prompts.printer(!cancel);
    RecordingPrinters printers;
    auto* dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    print::setPrintDialog(dialog);
    print::runPrintout(print::Printout{}, {});
    EXPECT_FALSE(dialog->isVisible()) << cancel;
    // The dialog deletes itself on close through a posted deferred delete; sending those events
    // here frees it before the next round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST(PrintedPage, APrintoutMayKeepThePrintDialogOpen) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  QWidget dialog;
  dialog.show();
  print::setPrintDialog(&dialog);
  print::Printout p;
  // With closePrintDialog false, the registered dialog stays visible after printing.
  p.closePrintDialog = false;
  print::runPrintout(p, {});
  EXPECT_TRUE(dialog.isVisible());
  // This clears the registration before the stack widget is destroyed at the end of the test.
  print::setPrintDialog(nullptr);
}

// ---------------------------------------------------------------------------
// STAT DEFINITIONS

struct DefinitionLine {
  double size;
  bool bold;
  const char* text;
};

TEST(StatDefinitions, EveryLineWithItsFontAndExactText) {
  const DefinitionLine expected[] = {
      {12, true, "Offensive Statistics"},
      {9, false, ""},
      {9, true, "(Pts) Points "},
      {9, false, "# FG x 2 + # 3M x 3 + # FT x 1"},
      {9, false, "Points are automatically calculated by Brellix."},
      {9, false, ""},
      {9, true, "(PPG) Points / # Games Played  "},
      {9, true, "(Min) Minutes Played  "},
      {9, true, "(FG) Field Goals - Shots sunk in 2 point range   "},
      {9, true, "(FGA) Field Goals Attempted - Shots taken in 2 point range    "},
      {9, true, "(FG%) Field Goal Percent - FG/FGA x 100    "},
      {9, true, "(3M) 3 Point shots Made  "},
      {9, true, "(3A) 3 Point shots Attempted    "},
      {9, true, "(3%) 3 Point Percent - 3M / 3A x 100    "},
      {9, true, "(FT) Free Throws"},
      {9, true, "(FTA) Free Throws Attempted    "},
      {9, true, "(FT%) Free Throw Percent - FT / FTA X 100"},
      {9, true, "(A) Assists"},
      {9, true, "(ORB) Offensive Rebounds"},
      {9, true, "(TO) Turnovers"},
      {9, false, ""},
      {12, true, "Defensive Statistics"},
      {9, false, ""},
      {9, true, "(DRB) Defensive Rebounds  "},
      {9, true, "(BS) Blocked Shots  "},
      {9, true, "(ST) Steals"},
      {9, false, ""},
  };
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  print::PrintStatDefinitions(nullptr);
  const PrintRecord& doc = printers.last();
  // On this page the title is 14 pt instead of the default 10.
  expectHead(doc, QStringLiteral("STAT DEFINITIONS"), 14);

  const std::size_t n = std::size(expected);
  // The page holds exactly the five head texts plus these lines and nothing else.
  ASSERT_EQ(doc.texts.size(), 5 + n);
  // The first line sits one 14 pt bold line below the title. Each following line adds the height
  // of its own font, so a 12 pt heading moves the next line further than a 9 pt line does.
  double y = doc.texts[4].y + lineHeightOf(FontSpec{"arial", 14, true, false});
  for (std::size_t i = 0; i < n; ++i) {
    const RecordedText& t = doc.texts[5 + i];
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(t.text, QString::fromLatin1(expected[i].text));
    EXPECT_EQ(t.font.name.toLower(), QStringLiteral("arial"));
    EXPECT_EQ(t.font.size, expected[i].size);
    // Boldness is checked only on lines with text; on a blank line it does not matter.
    if (*expected[i].text) EXPECT_EQ(t.font.bold, expected[i].bold);
    EXPECT_FALSE(t.font.italic);
    // Every line starts at the same x of 1100.
    EXPECT_DOUBLE_EQ(t.x, 1100);
    EXPECT_NEAR(t.y, y, 1e-6);  // one line after the other, from the top
    EXPECT_TRUE(t.lineEnd);
    EXPECT_EQ(t.page, 1);
    y += lineHeightOf(t.font);
  }
  EXPECT_EQ(doc.pages, 1);
  EXPECT_TRUE(doc.ended);
}

TEST(StatDefinitions, MainWindowFileMenuPrintsThePageWithNoTeamOpen) {
  ScriptedPrompts prompts;
  prompts.printer(true);
  RecordingPrinters printers;
  shell::MDIForm1* main = shell::MDIForm1::create();
  // Triggering this menu action on a freshly created main window, with no team open, prints one
  // document containing the definitions page.
  main->mnupstat->trigger();
  ASSERT_EQ(printers.documents.size(), 1u);
  EXPECT_NE(printers.last().find(QStringLiteral("STAT DEFINITIONS")), nullptr);
  EXPECT_NE(printers.last().find(QStringLiteral("(ST) Steals")), nullptr);
  EXPECT_EQ(main->cursor().shape(), Qt::ArrowCursor);
  // create returns a plain pointer that the test deletes itself.
  delete main;
}

// ---------------------------------------------------------------------------
// The real printer: a PDF file through "Print to File"

QString pdfText(const QString& path) {
  QProcess p;
  // The "-" argument makes the text go to standard output, and -layout keeps each line's words
  // together.
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  // On a 30-second timeout the text is empty, so the checks that follow fail instead of waiting
  // forever.
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(RealPrinter, StatDefinitionsToAPdfFile) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("definitions.pdf"));
  ScriptedPrompts prompts;
  prompts.printerToFile(pdf);
  print::PrintStatDefinitions(nullptr);
  // No prompt means no failure; if one appears, its texts are joined with | into the failure
  // output.
  EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('|').toStdString();
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("STAT DEFINITIONS"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Printed by Brellix")));
  // The line is checked without the trailing blanks it was printed with, since the extracted text
  // may not keep them.
  EXPECT_TRUE(text.contains(QStringLiteral("(FG%) Field Goal Percent - FG/FGA x 100")));
  EXPECT_TRUE(text.contains(QStringLiteral("(ST) Steals")));
}

TEST(RealPrinter, AFileThatCannotBeWrittenIsAFailureWithTheMessage) {
  QTemporaryDir dir;
  ScriptedPrompts prompts;
  // The folder does not exist inside the temporary directory, so the file cannot be created; that
  // is reported with the same message as a printer fault.
  prompts.printerToFile(dir.filePath(QStringLiteral("no such folder/definitions.pdf")));
  print::PrintStatDefinitions(nullptr);
  EXPECT_EQ(prompts.texts(), QStringList{kFailure});
}

}  // namespace
