// The schedule printout and the calendar printout on the recording printer:
// title, season line, list lines, pages; the calendar's day names, day
// numbers, entries and grid; Cancel and failures; the calendar to a PDF file.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "print/printedpage.h"
#include "schedule/frmcal.h"
#include "schedule/schedulefixture.h"
#include "schedule/scheduleprint.h"
#include "shell/sharedstate.h"
#include "support/recordingprinter.h"
#include "support/scriptedprompts.h"

using data::ScheduleRecord;
using print::FontSpec;
using schedule::frmCal;
using schedule_testing::Entry;
using shell::shared;
using testing_support::PrintRecord;
using testing_support::RecordedText;
using testing_support::RecordingPrinters;
using testing_support::ScriptedPrompts;

namespace {

const FontSpec kCourier9{"courier new", 9, false, false};

// The texts after the head line, the credit line and the two blank lines.
std::vector<RecordedText> afterHead(const PrintRecord& doc) {
  return std::vector<RecordedText>(doc.texts.begin() + 4, doc.texts.end());
}

std::vector<QString> numbered(const QStringList& lines) {
  std::vector<QString> out(1);
  for (const QString& l : lines) out.push_back(l);
  out.emplace_back();
  return out;
}

}  // namespace

// ---------------------------------------------------------------------------
// The season line

TEST(SeasonLine, PiecesJoinedWithFiveAndTenBlanksAndTrimmed) {
  const std::array<QString, 4> captions = {"Wins", "Losses", "Ties", "Points"};
  struct Case {
    std::array<QString, 4> values;
    QString line;
  } cases[] = {
      {{"3", "2", "1", "7"}, "Wins  3     Losses  2     Ties  1          Points  7"},
      {{"0", "4", "0", ""}, "Wins  0     Losses  4     Ties  0          Points"},
      {{" 12 ", "0", "0", "24"}, "Wins  12     Losses  0     Ties  0          Points  24"},
  };
  for (const Case& c : cases) EXPECT_EQ(schedule::SeasonLine(captions, c.values), c.line);
  EXPECT_EQ(schedule::SeasonLine({" Wins ", "Losses", "Ties", "Points "}, {"1", "0", "0", "2"}),
            "Wins  1     Losses  0     Ties  0          Points  2");
}

// ---------------------------------------------------------------------------
// The schedule printout

class SchedulePrint : public schedule_testing::ScheduleTest {
 protected:
  ScriptedPrompts prompts;
  RecordingPrinters printers;
};

TEST_F(SchedulePrint, PrintButtonPrintsTitleSeasonLineAndTheListDoubleSpaced) {
  open({{1, QDate(2026, 11, 3), "Eagles", ScheduleRecord::Game, 1, 50, 40},
        {2, QDate(2026, 11, 7), "Owls", ScheduleRecord::Practice},
        {3, QDate(2026, 11, 10), "Bears", ScheduleRecord::Game, 0, 30, 41}});
  ASSERT_TRUE(w);
  prompts.printer(true);
  click(w->cmdprint);
  EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('|').toStdString();
  ASSERT_EQ(printers.documents.size(), 1u);
  const PrintRecord& doc = printers.last();
  EXPECT_EQ(doc.orientation, print::Orientation::Portrait);
  EXPECT_EQ(doc.pages, 1);
  EXPECT_TRUE(doc.ended);
  EXPECT_TRUE(doc.texts[0].text.startsWith(print::kHeadText));

  const auto t = afterHead(doc);
  EXPECT_EQ(t[0].text, "Schedule for  Hawks");
  EXPECT_EQ(t[0].font, (FontSpec{"arial", 10, true, false}));
  EXPECT_EQ(t[1].text, "");  // one blank line in 12 pt bold
  EXPECT_EQ(t[1].font, (FontSpec{"arial", 12, true, false}));
  const QString season = "Wins  1     Losses  1     Ties  0          Points  2";
  EXPECT_EQ(t[2].text, season);
  EXPECT_EQ(t[2].font, (FontSpec{"arial", 12, true, false}));
  // Blank (12 bold), blank (12 regular), blank (Courier 9).
  EXPECT_EQ(t[3].font, (FontSpec{"arial", 12, true, false}));
  EXPECT_EQ(t[4].font, (FontSpec{"arial", 12, false, false}));
  EXPECT_EQ(t[5].font, kCourier9);
  for (int k = 3; k <= 5; ++k) EXPECT_EQ(t[k].text, "");

  // Every list line as the window shows it, untrimmed, at x = 1000, then an
  // empty line.
  ASSERT_EQ(t.size(), 6u + 2 * 3);
  for (int i = 1; i <= 3; ++i) {
    const RecordedText& line = t[size_t(6 + 2 * (i - 1))];
    EXPECT_EQ(line.text, w->ScheduleLines[size_t(i)]);
    EXPECT_EQ(line.x, 1000);
    EXPECT_EQ(line.font, kCourier9);
    EXPECT_EQ(t[size_t(7 + 2 * (i - 1))].text, "");
  }
  // Double spacing: two Courier lines from one list line to the next.
  EXPECT_NEAR(t[8].y - t[6].y, 2 * (t[7].y - t[6].y), 1e-6);
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SchedulePrint, TitleAndSeasonLineAreCentred) {
  prompts.printer(true);
  schedule::PrintSchedulePages(nullptr, "  Hawks ", "Wins  0     Losses  0     Ties  0          Points",
                               numbered({}), 0);
  const PrintRecord& doc = printers.last();
  const auto t = afterHead(doc);
  auto centredX = [&](const RecordedText& r) {
    testing_support::RecordingPrinter measure;
    measure.setFont(r.font);
    return (doc.width - measure.textWidth(r.text)) / 2;
  };
  EXPECT_EQ(t[0].text, "Schedule for  Hawks");
  EXPECT_NEAR(t[0].x, centredX(t[0]), 1e-6);
  EXPECT_TRUE(t[2].text.endsWith("Points"));
  EXPECT_NEAR(t[2].x, centredX(t[2]), 1e-6);
  // An empty schedule: no list line after the three blank lines.
  EXPECT_EQ(t.size(), 6u);
}

TEST_F(SchedulePrint, EmptyTeamNameGivesScheduleFor) {
  prompts.printer(true);
  schedule::PrintSchedulePages(nullptr, "", "Wins  0", numbered({}), 0);
  EXPECT_EQ(afterHead(printers.last())[0].text, "Schedule for");
}

TEST_F(SchedulePrint, ALongScheduleContinuesOnNewPagesWithoutARepeatedHead) {
  QStringList lines;
  for (int i = 1; i <= 80; ++i) lines << QStringLiteral("%1 line").arg(i, 3, 10, QLatin1Char('0'));
  prompts.printer(true);
  schedule::PrintSchedulePages(nullptr, "Hawks", "Wins  0", numbered(lines), 80);
  const PrintRecord& doc = printers.last();
  ASSERT_GE(doc.pages, 2);
  for (const auto& b : doc.pageBreaks) EXPECT_TRUE(b.automatic);
  const auto page2 = doc.onPage(2);
  ASSERT_FALSE(page2.empty());
  EXPECT_EQ(page2.front().x, 1000);
  EXPECT_EQ(page2.front().y, 0);
  EXPECT_EQ(page2.front().font, kCourier9);
  int printed = 0;
  for (const RecordedText& r : doc.texts) {
    if (r.text.endsWith(" line")) {
      EXPECT_EQ(r.x, 1000) << r.text.toStdString();
      EXPECT_LE(r.y + 1, doc.height);
      ++printed;
    }
    if (r.page > 1) EXPECT_NE(r.font.name, "arial") << r.text.toStdString();
  }
  EXPECT_EQ(printed, 80);
  EXPECT_EQ(doc.find("Schedule for  Hawks")->page, 1);
}

TEST_F(SchedulePrint, CancelPrintsNothingAndSaysNothingAFailureGivesTheMessage) {
  open({{1, QDate(2026, 11, 3)}});
  prompts.printer(false);
  click(w->cmdprint);
  EXPECT_TRUE(printers.documents.empty());
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);

  printers.failAfterTexts = 4;
  prompts.printer(true).answer(platform::Answer::Ok, print::printerFailureMessage());
  click(w->cmdprint);
  ASSERT_EQ(printers.documents.size(), 1u);
  EXPECT_TRUE(printers.last().ended);  // what was drawn still goes out
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor);
}

// ---------------------------------------------------------------------------
// The calendar printout

TEST(CalendarGrid, CellsAndRightEdgeToTheNearestTwipHalvesToEven) {
  struct Case {
    double W, H;
    double w, h, right;
  } cases[] = {
      {15440, 11840, 1920, 1473, 14440},  // Letter, landscape
      {2073.5, 3015, 10, 2, 1074},        // 10.5 -> 10, 2.5 -> 2, 1073.5 -> 1074
      {2077.5, 3021, 11, 4, 1078},        // 11.07 -> 11, 3.5 -> 4, 1077.5 -> 1078
  };
  for (const Case& c : cases) {
    const schedule::CalendarGrid g = schedule::CalendarGridOf(c.W, c.H);
    EXPECT_EQ(g.cellWidth, c.w) << c.W;
    EXPECT_EQ(g.cellHeight, c.h) << c.H;
    EXPECT_EQ(g.right, c.right) << c.W;
  }
}

TEST(CalendarTitle, TeamNameFourBlanksAndMonthTrimmed) {
  EXPECT_EQ(schedule::CalendarTitle(" Hawks ", "December 2026"), "Schedule for  Hawks    December 2026");
  EXPECT_EQ(schedule::CalendarTitle("", "December 2026"), "Schedule for      December 2026");
}

namespace {

const QString kLongPlace = QStringLiteral("Riverside Community College Annex Gym 22");  // 40 characters

// December 2026 begins on a Tuesday: day d is in cell d + 1.
const std::vector<Entry> kDecember = {
    {1, QDate(2026, 12, 2), "Eagles", ScheduleRecord::Practice, 1, ScheduleRecord::NoScore, ScheduleRecord::NoScore,
     "6:00 PM", "North Gym"},
    {2, QDate(2026, 12, 2), "Owls", ScheduleRecord::Game},
    {3, QDate(2026, 12, 10), "Bears", ScheduleRecord::PlayoffGame, 0, ScheduleRecord::NoScore,
     ScheduleRecord::NoScore, "7:30 PM", kLongPlace},
    {4, QDate(2026, 12, 15), "Lynx", ScheduleRecord::Game, 1},
    {5, QDate(2027, 1, 9), "Wolves", ScheduleRecord::Game},
};

}  // namespace

namespace {

// Every text below the day names lies inside the day box it starts in.
void expectInsideTheirCells(const PrintRecord& doc) {
  const double w = 1920, h = 1473;
  testing_support::RecordingPrinter measure;
  for (const RecordedText& t : doc.nonBlank()) {
    if (t.y < 2000) continue;
    measure.setFont(t.font);
    const int c = int(std::floor((t.x - 1000) / w));
    const int r = int(std::floor((t.y - 2000) / h));
    EXPECT_LE(t.x + measure.textWidth(t.text), 1000 + (c + 1) * w) << t.text.toStdString();
    EXPECT_LE(t.y + measure.textHeight(), 2000 + (r + 1) * h) << t.text.toStdString();
  }
}

QString withoutBlanks(QString s) { return s.remove(QLatin1Char(' ')); }

}  // namespace

class CalendarPrint : public schedule_testing::ScheduleTest {
 protected:
  // File > Print Schedule with the December schedule, today being the 10th.
  frmCal* openForPrint() {
    makeTeam(kDecember);
    main = shell::MDIForm1::create();
    main->show();
    shared().CalendarDate = QDateTime(QDate(2026, 12, 1), QTime(0, 0));
    main->mnupsche_Click();
    cal = frmCal::instance();
    if (cal) cal->showToday(QDate(2026, 12, 10));
    return cal;
  }
  const PrintRecord& printIt() {
    prompts.printer(true);
    QTest::mouseClick(cal->cmdprint, Qt::LeftButton);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('|').toStdString();
    return printers.last();
  }
  // The texts printed from `from` on until the next day number.
  static QStringList textsAfter(const PrintRecord& doc, const RecordedText* from, int n) {
    QStringList out;
    const std::ptrdiff_t at = from - &doc.texts[0];
    for (int k = 1; k <= n && at + k < std::ptrdiff_t(doc.texts.size()); ++k) out << doc.texts[size_t(at + k)].text;
    return out;
  }

  ScriptedPrompts prompts;
  RecordingPrinters printers;
  QPointer<frmCal> cal;
};

TEST_F(CalendarPrint, HeadDayNamesAndDayNumbersOnALandscapePage) {
  ASSERT_TRUE(openForPrint());
  const PrintRecord& doc = printIt();
  EXPECT_EQ(doc.orientation, print::Orientation::Landscape);
  EXPECT_EQ(doc.pages, 1);
  const double w = 1920, h = 1473;  // from the 15440 x 11840 twips page
  EXPECT_EQ(doc.width, 15440);

  const RecordedText& title = doc.texts[4];
  EXPECT_EQ(title.text, "Schedule for  Hawks    December 2026");
  EXPECT_EQ(title.font, (FontSpec{"arial", 10, true, false}));

  for (int k = 0; k < 7; ++k) {
    const RecordedText* name = doc.find(schedule::kDayNames[size_t(k)]);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->x, 1100 + k * w);
    EXPECT_EQ(name->y, 1650);
    EXPECT_EQ(name->font, (FontSpec{"arial", 10, true, false}));
    EXPECT_EQ(name->lineEnd, k == 6);
  }
  // Day d sits in cell d + 1, 100 twips inside its box.
  for (int d = 1; d <= 31; ++d) {
    const int cell = d + 1;
    const RecordedText* number = doc.find(QString::number(d));
    ASSERT_NE(number, nullptr) << d;
    EXPECT_EQ(number->x, 1100 + (cell % 7) * w) << d;
    EXPECT_EQ(number->y, 2100 + (cell / 7) * h) << d;
    EXPECT_EQ(number->font, (FontSpec{"arial", 10, true, false})) << d;
    EXPECT_FALSE(number->lineEnd);
  }
  EXPECT_EQ(doc.find("32"), nullptr);
  EXPECT_TRUE(cal);  // the calendar stays open
}

TEST_F(CalendarPrint, MarkedDaysShowTheirFirstEntryAlsoOnTodaysCell) {
  ASSERT_TRUE(openForPrint());
  // Today's colour covers the game of the 10th on the screen.
  ASSERT_EQ(cal->cellColour(11), schedule::kTodayColour);
  const PrintRecord& doc = printIt();
  const double w = 1920, h = 1473;
  testing_support::RecordingPrinter measure;
  measure.setFont({"arial", 10, true, false});

  // The 2nd: a practice and a game; the practice came first.
  const RecordedText* two = doc.find("2");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(textsAfter(doc, two, 5), (QStringList{"- Practice", "", "6:00 PM", "at North Gym", "vs. Eagles"}));
  const RecordedText* kind = doc.find("- Practice");
  const double x0 = 1100 + 3 * w;
  EXPECT_EQ(kind->x, std::nearbyint(x0 + measure.textWidth("2")) + 100);
  EXPECT_EQ(kind->y, 2100 + 50);
  EXPECT_EQ(kind->font, (FontSpec{"arial", 10, false, false}));
  for (int k = 3; k <= 5; ++k) {
    const RecordedText& r = *(two + k);
    EXPECT_EQ(r.x, x0);
    EXPECT_EQ(r.font, (FontSpec{"arial", 9, false, false}));
  }
  EXPECT_EQ(doc.find("vs. Owls"), nullptr);

  // The 10th is today and an away playoff game: printed all the same; the
  // long location wraps within its cell onto the lines below, whole, the
  // blank line under the kind giving its room.
  const RecordedText* ten = doc.find("10");
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(textsAfter(doc, ten, 7), (QStringList{"Away Game", "7:30 PM", "at Riverside", "Community College",
                                                   "Annex Gym 22", "vs. Bears", "11"}));
  EXPECT_EQ(doc.find("Away Game")->y, 2100 + h + 50);
  testing_support::RecordingPrinter lines;
  lines.setFont({"arial", 10, false, false});
  EXPECT_DOUBLE_EQ(doc.find("7:30 PM")->y, 2100 + h + 50 + lines.textHeight());
  for (int k = 2; k <= 6; ++k) EXPECT_EQ((ten + k)->x, 1100 + 4 * w);

  // The 15th is a home game; the day after it comes straight on.
  const RecordedText* fifteen = doc.find("15");
  EXPECT_EQ(textsAfter(doc, fifteen, 1), QStringList{"Home Game"});
  EXPECT_EQ(textsAfter(doc, fifteen, 6).last(), "16");
  // The number of the next cell starts at its own column, in bold 10 again.
  const RecordedText* sixteen = doc.find("16");
  EXPECT_EQ(sixteen->y, 2100 + 2 * h);
  EXPECT_EQ(sixteen->font, (FontSpec{"arial", 10, true, false}));
}

TEST_F(CalendarPrint, GridOfSevenBySixBoxes) {
  ASSERT_TRUE(openForPrint());
  const PrintRecord& doc = printIt();
  expectInsideTheirCells(doc);
  const double w = 1920, h = 1473;
  ASSERT_EQ(doc.lines.size(), 15u);
  for (int j = 0; j < 7; ++j) {
    EXPECT_EQ(doc.lines[size_t(j)].from, QPointF(1000, 2000 + j * h)) << j;
    EXPECT_EQ(doc.lines[size_t(j)].to, QPointF(14440, 2000 + j * h)) << j;
  }
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(doc.lines[size_t(7 + k)].from, QPointF(1000 + k * w, 2000)) << k;
    EXPECT_EQ(doc.lines[size_t(7 + k)].to, QPointF(1000 + k * w, 2000 + 6 * h)) << k;
  }
}

TEST(CalendarCells, LongLocationsAndOpponentsWrapWithinTheirCellOrAreCut) {
  const QString longOpponent = QStringLiteral("Northern Highlands Regional Academy");
  const QString oneWord(40, QLatin1Char('W'));  // wider than three lines of the cell
  struct Case {
    QString location;
    QString opponent;
    bool locationWhole;
    bool opponentWhole;
    bool blankLine;
  } cases[] = {
      {kLongPlace, "Bears", true, true, false},
      {kLongPlace, longOpponent, true, false, false},  // the location has the spare lines
      {oneWord, "Bears", false, true, false},          // broken inside the word, then cut
      {"North Gym", "Northern Highlands Academy", true, true, true},  // two lines: room for the blank one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location.toStdString() + " / " + c.opponent.toStdString());
    // The 12th of December 2026 is a Saturday: the right-hand column.
    data::Table<ScheduleRecord> recs(1);
    recs.push_back(schedule_testing::scheduleRecord(
        {1, QDate(2026, 12, 12), c.opponent, ScheduleRecord::Game, 0, ScheduleRecord::NoScore,
         ScheduleRecord::NoScore, "7:30 PM", c.location}));
    const schedule::MonthCells month = schedule::BuildMonth(2026, 12, recs, 1);
    testing_support::RecordingPrinter p;
    p.setOrientation(print::Orientation::Landscape);
    p.setFont({"arial", 10, true, false});
    schedule::PrintCalendarBody(p, month, recs, 1);
    const PrintRecord& doc = p.record();
    expectInsideTheirCells(doc);

    // Kind, the blank line where there is room for it, time, the location's
    // lines, the opponent's lines, then the next day.
    const auto t = doc.texts;
    auto at = std::find_if(t.begin(), t.end(), [](const RecordedText& r) { return r.text == "12"; });
    ASSERT_NE(at, t.end());
    EXPECT_EQ((at + 1)->text, "Away Game");
    auto k = at + 2;
    EXPECT_EQ(k->text.isEmpty(), c.blankLine);
    if (k->text.isEmpty()) ++k;
    EXPECT_EQ(k->text, "7:30 PM");
    const auto first = ++k;
    QStringList location, opponent;
    for (; k != t.end() && !k->text.startsWith("vs. "); ++k) location << k->text;
    for (; k != t.end() && k->text != "13"; ++k) opponent << k->text;
    ASSERT_FALSE(location.isEmpty());
    ASSERT_FALSE(opponent.isEmpty());
    EXPECT_LE(location.size() + opponent.size(), c.blankLine ? 3 : 4);  // what the cell holds below the time
    for (const auto& [lines, whole, text] : {std::tuple{location, c.locationWhole, "at " + c.location},
                                             std::tuple{opponent, c.opponentWhole, "vs. " + c.opponent}}) {
      const QString printed = withoutBlanks(lines.join(QString()));
      if (whole) {
        EXPECT_EQ(printed, withoutBlanks(text));
      } else {
        EXPECT_TRUE(printed.endsWith("...")) << printed.toStdString();
        EXPECT_TRUE(withoutBlanks(text).startsWith(printed.chopped(3))) << printed.toStdString();
      }
      for (const QString& line : lines) EXPECT_EQ(line, line.trimmed());
    }
    for (auto line = first; line != k; ++line) EXPECT_EQ(line->x, 1100 + 6 * 1920);
  }
}

// The printer dialog takes the activation from the calendar while Print
// Schedule waits in it, and the calendar stays open meanwhile. Once the
// printout has returned, the calendar looks again: when the activation went on
// to another window (the window manager gave it to the main window), it closes
// then; when it came back to the calendar, the calendar stays until another
// window is activated. Cancel in the dialog prints and says nothing.
TEST_F(CalendarPrint, ADeactivationWhilePrintWaitsInThePrinterDialogIsActedOnAfterIt) {
  ASSERT_TRUE(openForPrint());
  for (const bool comesBack : {false, true}) {
    SCOPED_TRACE(comesBack ? "activation back on the calendar" : "activation on the main window");
    settle();
    QApplication::setActiveWindow(cal);
    settle();
    bool openDuringDialog = false;
    prompts.whileOpen = [&] {
      QApplication::setActiveWindow(main);
      settle();
      if (comesBack) {
        QApplication::setActiveWindow(cal);
        settle();
      }
      openDuringDialog = !cal.isNull() && cal->isVisible();
    };
    prompts.printer(!comesBack);  // printed the first time, cancelled the second
    QTest::mouseClick(cal->cmdprint, Qt::LeftButton);
    prompts.whileOpen = nullptr;
    EXPECT_TRUE(openDuringDialog);
    settle();
    if (!comesBack) {
      EXPECT_FALSE(cal);
      main->mnupsche_Click();
      cal = frmCal::instance();
      ASSERT_TRUE(cal);
      continue;
    }
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->cursor().shape(), Qt::ArrowCursor);
    QApplication::setActiveWindow(main);
    settle();
    EXPECT_FALSE(cal);
  }
  EXPECT_EQ(printers.documents.size(), 1u);
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CalendarPrint, TheMonthToAPdfFileThroughTheRealPrinter) {
  ASSERT_TRUE(openForPrint());
  QTemporaryDir dir;
  const QString pdf = dir.filePath("calendar.pdf");
  print::setPrinterFactory({});  // the real printer, not the recording one
  prompts.printerToFile(pdf);
  QTest::mouseClick(cal->cmdprint, Qt::LeftButton);
  EXPECT_TRUE(prompts.shown.empty()) << prompts.texts().join('|').toStdString();
  QProcess p;
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.simplified().contains("Schedule for Hawks December 2026")) << text.toStdString();
  EXPECT_TRUE(text.contains("WEDNESDAY")) << text.toStdString();
  EXPECT_TRUE(text.contains("Away Game")) << text.toStdString();
}
