// The Print Stats dialog opened from the Stats Manager's Print, its three
// printouts on the recording printer, and when it closes.
#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "data/ini.h"
#include "print/printedpage.h"
#include "reports/frmfilter.h"
#include "reports/statprint.h"
#include "reports/statprintouts.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"
#include "shell/teamfolders.h"
#include "stats/statsfixture.h"
#include "support/recordingprinter.h"
#include "largeteam.h"

using namespace stats_testing;
using reports::statprint;
using shell::shared;
using testing_support::PrintRecord;
using testing_support::RecordedText;
using testing_support::RecordingPrinters;

namespace {

// Game 1 (Hawks at Eagles, 7:30 PM) with figures for Ann and Bea; Cy did not
// play, so his row is empty.
data::GameStatsRecord gameOne(const QString& notes = QString()) {
  data::GameStatsRecord r = statsRecord(1, {11, 12, 13});
  r.Minutes[0] = 26.5f;
  r.FieldGoals[0] = 4;
  r.FieldGoalsAttempted[0] = 8;
  r.FGPercent[0] = 50;
  r.FreeThrows[0] = 1;
  r.FreeThrowsAttempted[0] = 2;
  r.FTPercent[0] = 50;
  r.Points[0] = 9;
  r.Played[0] = 1;
  r.Assists[1] = 3;
  r.Steals[1] = 2;
  r.Played[1] = 1;
  for (int k = 0; k < 4; ++k) {
    r.OwnPeriodScores[k] = qint16(10 + k);
    r.OpponentPeriodScores[k] = qint16(8 + k);
  }
  r.GameNotes.set(notes);
  return r;
}

std::vector<PlayerSpec> roster(int players) {
  std::vector<PlayerSpec> out;
  for (int i = 1; i <= players; ++i)
    out.push_back({QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')),
                   QString::number(i), qint16(i)});
  return out;
}

// The lines of the grid: from the line after the first hyphen line under the
// column headings to the hyphen line before the headings again. A row is
// given by its caption, a hyphen line as "-", an empty line as "".
QStringList gridLines(const PrintRecord& doc) {
  // The first text of every printed line.
  QStringList lines;
  bool lineStart = true;
  for (const RecordedText& t : doc.texts) {
    if (lineStart) lines << t.text;
    lineStart = t.lineEnd;
  }
  const QString rule = QString(173, QLatin1Char('-'));
  const int first = int(lines.indexOf(rule));
  int last = first + 1;
  while (last < lines.size() && lines[last] != QStringLiteral("Pts")) ++last;
  QStringList out;
  for (int i = first + 1; i < last - 1; ++i) out << (lines[i] == rule ? QStringLiteral("-") : lines[i]);
  return out;
}

// Expected grid lines for these captions (players then "TOTALS"): an empty
// line before every second row, the TOTALS row after a hyphen line.
QStringList expectedGrid(const QStringList& captions) {
  QStringList out;
  for (int l = 1; l <= captions.size(); ++l) {
    if (l == captions.size()) out << QStringLiteral("-");
    if (l % 2 == 0) out << QString();
    out << captions[l - 1];
  }
  return out;
}

// The texts of the document printed on the line of `t` (same page and y).
std::vector<RecordedText> sameLine(const PrintRecord& doc, const RecordedText& t) {
  std::vector<RecordedText> out;
  for (const RecordedText& o : doc.texts)
    if (o.page == t.page && o.y == t.y && !o.text.isEmpty()) out.push_back(o);
  return out;
}

// The game page's grid keeps every text apart, within the page: each
// heading ends a blank's width (60 twips) before the next one, each figure
// two blanks of its size before the next column's x, the last column's
// within the page. Every heading stands at its column's x plus its shift,
// every figure at its column's x; the figures are in one size, at least 6
// points, on the baseline of their row's caption. Returns the columns' x
// (from the first headings row) and the figures' size.
struct PrintedGrid {
  std::vector<double> x;
  double figureSize = 0;
};
PrintedGrid expectGridApart(const PrintRecord& doc) {
  PrintedGrid grid;
  testing_support::RecordingPrinter measure;
  auto width = [&measure](const RecordedText& t) {
    measure.setFont(t.font);
    return measure.textWidth(t.text);
  };
  auto baseline = [&measure](const RecordedText& t) {
    measure.setFont(t.font);
    return t.y + measure.textAscent();
  };
  int headingRows = 0;
  for (const RecordedText& t : doc.texts) {
    if (t.text != QStringLiteral("Pts")) continue;
    ++headingRows;
    const std::vector<RecordedText> heads = sameLine(doc, t);
    EXPECT_EQ(heads.size(), 17u);
    if (heads.size() != 17u) return grid;
    std::vector<double> x;
    for (int n = 0; n < 17; ++n) {
      const reports::GameStatsColumn& c = reports::kGameStatsColumnTable[n];
      EXPECT_EQ(heads[n].text, QString::fromLatin1(c.heading));
      EXPECT_EQ(heads[n].font.size, 9);
      x.push_back(heads[n].x - c.headingShift);
      if (n + 1 < 17) EXPECT_LE(heads[n].x + width(heads[n]) + 60, heads[n + 1].x + 0.01) << c.heading;
    }
    EXPECT_LE(heads[16].x + width(heads[16]), doc.width);
    if (grid.x.empty()) grid.x = x;
    EXPECT_EQ(x, grid.x);  // the headings under the grid stand as those above it
  }
  EXPECT_EQ(headingRows, 2);
  if (grid.x.empty()) return grid;
  EXPECT_EQ(grid.x[0], 3000);
  for (int n = 1; n < 17; ++n) EXPECT_GE(grid.x[n] - grid.x[n - 1], 410);
  // The rows: a bold caption at x 800, then its figures up to the line end.
  for (size_t i = 0; i < doc.texts.size(); ++i) {
    const RecordedText& caption = doc.texts[i];
    if (!caption.font.bold || caption.x != 800 || caption.lineEnd) continue;
    for (size_t j = i + 1; j < doc.texts.size() && !doc.texts[j].lineEnd; ++j) {
      const RecordedText& f = doc.texts[j];
      SCOPED_TRACE(caption.text.toStdString() + " / " + f.text.toStdString());
      const auto at = std::find(grid.x.begin(), grid.x.end(), f.x);
      EXPECT_NE(at, grid.x.end());
      if (at == grid.x.end()) continue;
      if (grid.figureSize == 0) grid.figureSize = f.font.size;
      EXPECT_EQ(f.font.size, grid.figureSize);
      EXPECT_FALSE(f.font.bold);
      EXPECT_NEAR(baseline(f), baseline(caption), 0.5);
      const size_t n = size_t(at - grid.x.begin());
      const double end = f.x + width(f);
      if (n + 1 < grid.x.size())
        EXPECT_LE(end + 100 * f.font.size / 9, grid.x[n + 1] + 0.5);
      else
        EXPECT_LE(end, doc.width);
    }
  }
  EXPECT_GE(grid.figureSize, 6);
  EXPECT_LE(grid.figureSize, 9);
  return grid;
}

// The worksheet's texts stand in their boxes: the period heads above the
// period box, each team name inside its row and before the first period
// cell, the heads above and below the grid, each player's name inside its
// row and before the Pts column. Rules as drawn (the box, then the grid);
// widths and heights measured as the page measures them.
void expectWorksheetTextsInTheirBoxes(const PrintRecord& doc, int players) {
  ASSERT_EQ(doc.lines.size(), 10u + players + 1 + 1 + 17);
  const double boxTop = doc.lines[0].from.y();
  const double gridTop = doc.lines[10].from.y();
  const double gridBottom = doc.lines[10 + players].from.y();
  EXPECT_EQ(doc.lines[2].from.y(), boxTop + 600);
  EXPECT_EQ(gridTop - boxTop, 2600 - 1380);
  testing_support::RecordingPrinter measure;
  auto height = [&measure](const RecordedText& t) {
    measure.setFont(t.font);
    return measure.textHeight();
  };
  auto right = [&measure](const RecordedText& t) {
    measure.setFont(t.font);
    return t.x + measure.textWidth(t.text);
  };
  std::vector<RecordedText> names;  // at x 1200: the two teams, then the players
  std::vector<const RecordedText*> heads;
  for (const RecordedText& t : doc.texts) {
    if (t.x == 1200 && !t.text.isEmpty()) names.push_back(t);
    if (t.text == QStringLiteral("OT  Total") || t.text == QStringLiteral("Pts")) heads.push_back(&t);
  }
  ASSERT_EQ(names.size(), 2u + players);
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_LE(heads[0]->y + height(*heads[0]), boxTop);
  EXPECT_LE(heads[1]->y + height(*heads[1]), gridTop);
  EXPECT_GE(heads[2]->y, gridBottom);
  for (int row = 0; row < 2 + players; ++row) {
    const RecordedText& t = names[row];
    const bool team = row < 2;
    const double top = team ? boxTop + 300 * row : gridTop + 456 * (row - 2);
    const double bottom = top + (team ? 300 : 456);
    EXPECT_GE(t.y, top) << t.text.toStdString();
    EXPECT_LE(t.y + height(t), bottom) << t.text.toStdString();
    EXPECT_LE(right(t), team ? 3400 : 3850) << t.text.toStdString();
    if (team) continue;
    // The jersey number on the name's line ends a gap (60 twips) before the
    // grid's left rule at 1180; one that has the room stands at x 800.
    std::vector<RecordedText> jersey;
    for (const RecordedText& o : sameLine(doc, t))
      if (o.x < 1200) jersey.push_back(o);
    ASSERT_EQ(jersey.size(), 1u) << t.text.toStdString();
    RecordedText shown = jersey[0];
    while (shown.text.endsWith(QLatin1Char(' '))) shown.text.chop(1);
    EXPECT_LE(right(shown), 1180 - 60) << shown.text.toStdString();
    measure.setFont(shown.font);
    if (800 + measure.textWidth(shown.text) <= 1120) EXPECT_EQ(shown.x, 800) << shown.text.toStdString();
  }
}

class PrintStats : public StatsManagerTest {
 protected:
  static statprint* dialog() { return qobject_cast<statprint*>(shell::findWindow(QStringLiteral("statprint"))); }
  // The Stats Manager's Print.
  statprint* openDialog() {
    QTest::mouseClick(w->cmdprint, Qt::LeftButton);
    statprint* d = dialog();
    if (d) QApplication::setActiveWindow(d);
    return d;
  }
  // Selects option `n`, accepts the printer dialog and presses Print.
  const PrintRecord& printOption(statprint* d, int n) {
    d->Option1[n]->click();
    prompts.printer(true);
    d->Command1->click();
    return printers.last();
  }
  // Opens the largest team (of `size`) on game 1 and the dialog.
  statprint* openLargestTeam(const largeteam::Size& size = largeteam::Size()) {
    if (!largeteam::writeFolder(teamPath(), largeteam::generate(1, size))) return nullptr;
    data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), shell::teamKeyOf("Lions"),
                   shell::teamsIniFile());
    startProgram();
    if (!openStats()) return nullptr;
    w->Timer1_Timer();
    settle();
    pick(1);
    return openDialog();
  }
  // The Filter button, then the Game Filter's Apply on what it opened with
  // (every game).
  void applyGameFilter() {
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    reports::frmFilter* f = reports::frmFilter::instance();
    ASSERT_TRUE(f);
    QTest::mouseClick(f->cmdApply, Qt::LeftButton);
    ASSERT_TRUE(w->Label5->isVisible());
  }
  // Opens the small team on game 1 and the dialog.
  statprint* openOnGameOne(const QString& notes = QString()) {
    if (!openSmallTeam({gameOne(notes)})) return nullptr;
    w->Timer1_Timer();
    settle();
    pick(1);
    return openDialog();
  }

  RecordingPrinters printers;
};

// --- the dialog --------------------------------------------------------------

TEST_F(PrintStats, PrintOpensTheDialogOnOffensiveStats) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Stats"));
  EXPECT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  ASSERT_EQ(d->Option1.size(), 3u);
  EXPECT_EQ(d->Option1[0]->text(), QStringLiteral("Print Offensive Stats"));
  EXPECT_EQ(d->Option1[1]->text(), QStringLiteral("Print Blank Player Worksheet"));
  EXPECT_EQ(d->Option1[2]->text(), QStringLiteral("Print Stats Definitions"));
  EXPECT_TRUE(d->Option1[0]->isChecked());
  EXPECT_FALSE(d->Option1[1]->isChecked());
  EXPECT_FALSE(d->Option1[2]->isChecked());
  EXPECT_EQ(d->Command1->text(), QStringLiteral("Print"));
  EXPECT_EQ(d->Command2->text(), QStringLiteral("Exit"));
  EXPECT_EQ(d->Option1[0]->nextInFocusChain(), d->Option1[1]);
  EXPECT_EQ(d->Option1[1]->nextInFocusChain(), d->Command1);
  EXPECT_EQ(d->Command2->nextInFocusChain(), d->Option1[2]);
  // Every caption whole inside the dialog; no two controls overlap.
  std::vector<QWidget*> controls{d->Option1[0], d->Option1[1], d->Option1[2], d->Command1, d->Command2};
  for (QWidget* c : controls) {
    EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
    EXPECT_TRUE(d->rect().contains(c->geometry())) << c->objectName().toStdString();
    for (QWidget* o : controls)
      if (o != c) {
        EXPECT_FALSE(c->geometry().intersects(o->geometry()));
      }
  }
  // A second Print raises the same dialog.
  QTest::mouseClick(w->cmdprint, Qt::LeftButton);
  EXPECT_EQ(dialog(), d);
}

TEST_F(PrintStats, EachPrintPrintsTheSelectedPageAndTheDialogStays) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();  // at once: the offensive stats
  ASSERT_EQ(printers.documents.size(), 1u);
  EXPECT_NE(printers.last().findStarting(QStringLiteral("Eagles Offensive Stats for")), nullptr);
  EXPECT_EQ(printOption(d, 1).texts.empty(), false);
  EXPECT_EQ(printers.documents.size(), 2u);
  EXPECT_NE(printers.last().find(QStringLiteral("OT  Total")), nullptr);
  EXPECT_NE(printOption(d, 2).find(QStringLiteral("STAT DEFINITIONS")), nullptr);
  EXPECT_EQ(printers.documents.size(), 3u);
  EXPECT_TRUE(prompts.shown.empty());
  settle();
  EXPECT_EQ(dialog(), d);
  EXPECT_TRUE(d->Option1[2]->isChecked());
}

TEST_F(PrintStats, PrintWithNoOptionSelectedPrintsNothing) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  for (QRadioButton* o : d->Option1) {
    o->setAutoExclusive(false);
    o->setChecked(false);
  }
  d->Command1->click();
  EXPECT_EQ(prompts.printerDialogs, 0);
  EXPECT_TRUE(printers.documents.empty());
}

TEST_F(PrintStats, CancelPrintsNothingSaysNothingAndLeavesTheDialogOpen) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  for (int n : {0, 1, 2}) {
    SCOPED_TRACE(n);
    d->Option1[n]->click();
    prompts.printer(false);
    d->Command1->click();
    EXPECT_TRUE(printers.documents.empty());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(d->cursor().shape(), Qt::ArrowCursor);
    settle();
    EXPECT_EQ(dialog(), d);
    EXPECT_TRUE(d->Option1[n]->isChecked());
  }
}

TEST_F(PrintStats, APrinterFailureSaysSoAndLeavesTheDialogOpen) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  printers.failAfterTexts = 3;
  prompts.printer(true);
  prompts.answer(platform::Answer::Ok, print::printerFailureMessage());
  d->Option1[1]->click();
  d->Command1->click();
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::Ok);
  EXPECT_TRUE(prompts.shown[0].title.isEmpty());
  EXPECT_TRUE(printers.last().ended);  // what was drawn still goes out
  EXPECT_EQ(d->cursor().shape(), Qt::ArrowCursor);
  settle();
  EXPECT_EQ(dialog(), d);
}

TEST_F(PrintStats, ExitEnablesTheMainWindowAndCloses) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  // (A disabled main window disables the dialog over it too: the handler is
  // called as Exit's click would.)
  main->setEnabled(false);
  d->Command2_Click();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(dialog(), nullptr);
  settle();
  EXPECT_EQ(dialog(), nullptr);
}

TEST_F(PrintStats, ActivatingAnotherWindowClosesTheDialog) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  main->setEnabled(false);
  QApplication::setActiveWindow(main);
  settle();
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(main->isEnabled());  // the main window is not touched
}

// The printer dialog and the failure message take the activation from the
// dialog while its Print waits in them: the dialog stays open meanwhile. Once
// Print has returned the dialog looks again: when the activation went on to
// another window it closes then; when it came back, the dialog stays for a
// further printout until another window is activated.
TEST_F(PrintStats, ADeactivationWhilePrintWaitsIsActedOnOnceItHasReturned) {
  QPointer<statprint> d = openOnGameOne();
  ASSERT_TRUE(d);
  settle();
  int openDuringPrompt = 0;
  bool comesBack = false;
  prompts.whileOpen = [&] {
    QApplication::setActiveWindow(main);
    settle();
    if (comesBack) {
      QApplication::setActiveWindow(d);
      settle();
    }
    if (d && d->isVisible()) ++openDuringPrompt;
  };
  prompts.printer(true);
  d->Command1->click();
  EXPECT_EQ(openDuringPrompt, 1);
  EXPECT_EQ(printers.documents.size(), 1u);
  settle();
  EXPECT_FALSE(d);  // the main window kept the activation

  d = openDialog();
  ASSERT_TRUE(d);
  settle();
  comesBack = true;
  printers.failAfterTexts = 3;
  prompts.printer(true);
  prompts.answer(platform::Answer::Ok, print::printerFailureMessage());
  d->Command1->click();
  EXPECT_EQ(openDuringPrompt, 3);
  EXPECT_EQ(printers.documents.size(), 2u);
  settle();
  ASSERT_TRUE(d);
  QApplication::setActiveWindow(main);
  settle();
  EXPECT_FALSE(d);
}

// The managers' closing of the other windows may come while Print waits in
// the printer dialog: the dialog closes once Print has returned.
TEST_F(PrintStats, AClosingThatComesWhilePrintWaitsHappensAfterIt) {
  QPointer<statprint> d = openOnGameOne();
  ASSERT_TRUE(d);
  bool openAfterClosing = false;
  prompts.whileOpen = [&] {
    shell::closeWindow(d);
    settle();
    openAfterClosing = bool(d);
  };
  prompts.printer(true);
  d->Command1->click();
  EXPECT_TRUE(openAfterClosing);
  EXPECT_EQ(printers.documents.size(), 1u);
  settle();
  EXPECT_FALSE(d);
  EXPECT_EQ(dialog(), nullptr);
}

// --- the game statistics page --------------------------------------------------

TEST_F(PrintStats, GameStatsPageCopiesTheGameAsShown) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();
  const PrintRecord& doc = printers.last();
  EXPECT_EQ(doc.orientation, print::Orientation::Portrait);
  EXPECT_EQ(doc.pages, 1);

  // The frame and the title.
  EXPECT_TRUE(doc.texts[0].text.startsWith(print::kHeadText));
  const QString title = QStringLiteral("Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026 at 7:30 PM");
  const RecordedText* t = doc.find(title);
  ASSERT_NE(t, nullptr) << doc.textLines().join('\n').toStdString();
  EXPECT_EQ(t->font.size, 12);
  EXPECT_TRUE(t->font.bold);
  EXPECT_GT(t->x, 0);  // centred by the frame

  // Period heads and rows.
  const RecordedText* one = doc.find(QStringLiteral(" 1 "));
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->x, 4500);
  EXPECT_EQ(one->font.size, 11);
  EXPECT_FALSE(one->font.bold);
  EXPECT_EQ(doc.find(QStringLiteral("OT"))->x, 6500);
  EXPECT_EQ(doc.find(QStringLiteral("Total"))->x, 7000);
  const RecordedText* home = doc.find(w->Lhome->text());
  const RecordedText* away = doc.find(w->Laway->text());
  ASSERT_NE(home, nullptr);
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(home->x, 800);
  EXPECT_EQ(home->font.size, 10);
  // Each period box as shown at its x (an empty box prints nothing).
  auto boxAt = [&](const RecordedText& name, int k) {
    for (const RecordedText& o : sameLine(doc, name))
      if (o.x == 4000 + 500 * k) return o.text;
    return QString();
  };
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(boxAt(*home, k), w->Thome[k]->text()) << k;
    EXPECT_EQ(boxAt(*away, k), w->taway[k]->text()) << k;
  }
  EXPECT_EQ(boxAt(*home, 1), QStringLiteral("10"));
  EXPECT_EQ(boxAt(*away, 6), QStringLiteral("38"));
  EXPECT_GT(away->y, home->y);
  EXPECT_NE(doc.find(QString(157, QLatin1Char('-'))), nullptr);

  // Column headings, twice, at the column x plus their shift; every text of
  // the grid apart from the next.
  const PrintedGrid grid = expectGridApart(doc);
  ASSERT_EQ(grid.x.size(), 17u);
  EXPECT_EQ(grid.figureSize, 9);
  const RecordedText* pts = doc.find(QStringLiteral("Pts"));
  ASSERT_NE(pts, nullptr);
  EXPECT_EQ(sameLine(doc, *pts)[1].x, 3360);  // "Min"
  // Where the figures and headings have room, the columns keep their pitch
  // of 410 twips: Pts, and FG after FGa. The minutes "26.5" need more than
  // Min's 410 (its end two blanks before FG); "FG%" needs more to end a
  // blank before "3m", and so do "FT%" before "A" and "ORB" before "TO".
  EXPECT_GT(grid.x[2] - grid.x[1], 410);
  EXPECT_EQ(grid.x[3] - grid.x[2], 410);
  EXPECT_EQ(grid.x[4] - grid.x[3], 410);
  EXPECT_GT(grid.x[5] - grid.x[4], 410);
  EXPECT_GT(grid.x[11] - grid.x[10], 410);
  EXPECT_GT(grid.x[13] - grid.x[12], 410);
  for (int n : {6, 7, 8, 9, 10, 12, 14, 15, 16}) EXPECT_EQ(grid.x[n] - grid.x[n - 1], 410) << n;

  // The rows: the caption bold at 800, each cell not bold at its column as
  // the grid shows it; an empty cell prints nothing.
  EXPECT_EQ(gridLines(doc), expectedGrid({"7  Ann  Lee", "12  Bea  Moss", "Cy  Nash", "TOTALS"}));
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    const RecordedText* caption = doc.find(w->Lplayer[r]->text().trimmed());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 800);
    EXPECT_TRUE(caption->font.bold);
    EXPECT_EQ(caption->font.size, 9);
    const std::vector<RecordedText> row = sameLine(doc, *caption);
    size_t next = 1;
    for (int n = 1; n <= 17; ++n) {
      const QString shown = w->cells(reports::kGameStatsColumnTable[n - 1].gridColumn)[r]->text().trimmed();
      if (shown.isEmpty()) continue;
      ASSERT_LT(next, row.size());
      EXPECT_EQ(row[next].text, shown);
      EXPECT_EQ(row[next].x, grid.x[n - 1]);
      EXPECT_FALSE(row[next].font.bold);
      ++next;
    }
    EXPECT_EQ(next, row.size());
  }
  const std::vector<RecordedText> ann = sameLine(doc, *doc.find(QStringLiteral("7  Ann  Lee")));
  ASSERT_GE(ann.size(), 3u);
  EXPECT_EQ(ann[1].text, QStringLiteral("9"));  // Pts
  EXPECT_EQ(ann[1].x, 3000);
  EXPECT_EQ(ann[2].text, QStringLiteral("26.5"));  // Min
  EXPECT_EQ(sameLine(doc, *doc.find(QStringLiteral("Cy  Nash"))).size(), 1u);  // no figures: the caption alone
  EXPECT_TRUE(doc.textLines().contains(QString()));
}

TEST_F(PrintStats, TwentyFivePlayersGiveTwentySixRowsOnOnePageAndAWorksheetOfTwentySixRules) {
  std::vector<PlayerSpec> players = roster(25);
  writeTeamFiles(players, {{1, QDate(2026, 12, 4)}});
  startProgram();
  ASSERT_TRUE(openStats());
  pick(1);
  statprint* d = openDialog();
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();
  const PrintRecord& doc = printers.last();
  QStringList captions;
  for (int i = 1; i <= 25; ++i) captions << QStringLiteral("%1  F%1  L%2").arg(i).arg(i, 2, 10, QLatin1Char('0'));
  captions << QStringLiteral("TOTALS");
  EXPECT_EQ(gridLines(doc), expectedGrid(captions));
  EXPECT_EQ(doc.pages, 1);
  EXPECT_EQ(doc.pageBreaks.size(), 0u);

  const PrintRecord& sheet = printOption(d, 1);
  std::vector<double> horizontal;
  for (const auto& l : sheet.lines)
    if (l.from.y() == l.to.y() && l.from.x() == 1180 && l.to.x() == 11050) horizontal.push_back(l.from.y());
  ASSERT_EQ(horizontal.size(), 26u);
  EXPECT_EQ(horizontal.front(), 2600);
  EXPECT_EQ(horizontal.back(), 14000);
  for (const auto& l : sheet.lines)
    if (l.from.x() == l.to.x() && l.from.y() == 2600) {
      EXPECT_EQ(l.to.y(), 14000);
    }
  // Every player on the sheet, the last one above the grid's bottom heads.
  EXPECT_NE(sheet.find(QStringLiteral("F25  L25")), nullptr);
  EXPECT_EQ(sheet.pages, 1);
}

TEST_F(PrintStats, OnePlayerRowThenTheHyphensAnEmptyLineAndTotalsAndAWorksheetOfTwoRules) {
  writeTeamFiles({{"Ann", "Lee", "7", 11}}, {{1, QDate(2026, 12, 4), "Hawks", 1, data::ScheduleRecord::Game, ""}});
  startProgram();
  ASSERT_TRUE(openStats());
  pick(1);
  statprint* d = openDialog();
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();
  const PrintRecord& doc = printers.last();
  EXPECT_EQ(gridLines(doc), QStringList({"7  Ann  Lee", "-", "", "TOTALS"}));
  // A blank time: the title ends with the date.
  EXPECT_NE(doc.find(QStringLiteral("Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026")), nullptr);

  const PrintRecord& sheet = printOption(d, 1);
  EXPECT_NE(sheet.find(QStringLiteral("Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026")),
            nullptr);
  std::vector<double> horizontal;
  int columnEdges = 0;
  for (const auto& l : sheet.lines) {
    if (l.from.y() == l.to.y() && l.to.x() == 11050) horizontal.push_back(l.from.y());
    if (l.from.x() == l.to.x() && l.from.y() == 2600) {
      ++columnEdges;
      EXPECT_EQ(l.to.y(), 3056);
    }
  }
  EXPECT_EQ(horizontal, (std::vector<double>{2600, 3056}));
  EXPECT_EQ(columnEdges, 18);  // the left edge and 17 column edges
}

TEST_F(PrintStats, NotesPrintInLinesUnderTheGrid) {
  // 100 characters: "word" groups of ten with blanks; the 76th character
  // is not a blank, the first blank after it is the 80th.
  QString notes;
  for (int i = 0; i < 10; ++i) notes += QStringLiteral("abcdefghi ");
  notes = notes.trimmed();
  statprint* d = openOnGameOne(notes);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(w->txtGNotes->toPlainText(), notes);
  prompts.printer(true);
  d->Command1->click();
  const PrintRecord& doc = printers.last();
  const QString first = notes.left(80);
  const RecordedText* l1 = doc.find(first);
  const RecordedText* l2 = doc.find(notes.mid(80));
  ASSERT_NE(l1, nullptr) << doc.textLines().join('\n').toStdString();
  ASSERT_NE(l2, nullptr);
  EXPECT_EQ(l1->font.size, 9);
  EXPECT_FALSE(l1->font.bold);
  EXPECT_EQ(l1->x, l2->x);  // both at character column 11
  EXPECT_GT(l1->x, 0);
  EXPECT_LT(l1->x, 1200);
  EXPECT_GT(l2->y, l1->y);
  // The notes follow the headings under the grid.
  const QStringList lines = doc.textLines();
  EXPECT_EQ(lines.last(), notes.mid(80));
}

TEST_F(PrintStats, BlankNotesPrintNoNotesLine) {
  statprint* d = openOnGameOne(QStringLiteral("     "));
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();
  const QStringList lines = printers.last().textLines();
  // The page ends with the headings and the empty line after them.
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.last(), QString());
  EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("PtsMin")));
}

// Filtered totals: the title carries the filter description, and the notes
// of the game shown before are not printed under the totals.
TEST_F(PrintStats, FilteredTotalsTakeTheFilterTitleAndNoNotes) {
  ASSERT_TRUE(openSmallTeam({gameOne(QStringLiteral("Fast start, slow finish"))}));
  w->Timer1_Timer();
  settle();
  pick(1);
  ASSERT_EQ(w->txtGNotes->toPlainText(), QStringLiteral("Fast start, slow finish"));
  pick(0);
  ASSERT_EQ(shared().FilterView, 1);
  shell::StatsView* view = shell::statsView();
  view->setFilterFields(QStringLiteral("Dec. 01, 2026"), QStringLiteral("Jan. 31, 2027"), QStringLiteral(" ALL TEAMS"),
                        QStringLiteral("0"));
  view->raiseFilteredTotals();
  view->showFilterDescription(QStringLiteral(" Dec. 01, 2026 - Jan. 31, 2027  All Games "));
  statprint* d = openDialog();
  ASSERT_NE(d, nullptr);
  prompts.printer(true);
  d->Command1->click();
  const PrintRecord& doc = printers.last();
  EXPECT_NE(doc.find(QStringLiteral("Eagles Offensive Stats for  Dec. 01, 2026 - Jan. 31, 2027  All Games")), nullptr);
  EXPECT_EQ(doc.findStarting(QStringLiteral("Fast start")), nullptr);
  EXPECT_NE(doc.find(QStringLiteral("TOTALS")), nullptr);
}

// The largest team: its game page, then its totals over all 300 games, whose
// figures run to eight characters (the minutes) in the players' rows and six
// (the points) in the TOTALS row.
TEST_F(PrintStats, TheLargestTeamsFiguresStandApartOnTheGamePageAndOverAllItsGames) {
  statprint* d = openLargestTeam();
  ASSERT_NE(d, nullptr);
  const PrintRecord& game = printOption(d, 0);
  ASSERT_EQ(game.pages, 1);
  // The game's figures keep the grid's size.
  EXPECT_EQ(expectGridApart(game).figureSize, 9);

  applyGameFilter();
  ASSERT_TRUE(w->Label5->text().trimmed().startsWith(QStringLiteral("300 Games"))) << w->Label5->text().toStdString();
  d = openDialog();
  ASSERT_NE(d, nullptr);
  const PrintRecord& totals = printOption(d, 0);
  ASSERT_EQ(totals.pages, 1);
  const PrintedGrid grid = expectGridApart(totals);
  // Too wide for the page in 9 points: the figures are smaller, all of them.
  EXPECT_LT(grid.figureSize, 9);
  // Every figure of the TOTALS row is printed as the grid shows it.
  const RecordedText* caption = totals.find(QStringLiteral("TOTALS"));
  ASSERT_NE(caption, nullptr);
  QStringList printed;
  for (size_t j = size_t(caption - totals.texts.data()) + 1; !totals.texts[j].lineEnd; ++j)
    printed << totals.texts[j].text;
  QStringList shown;
  for (const reports::GameStatsColumn& c : reports::kGameStatsColumnTable)
    if (const QString t = w->cells(c.gridColumn)[w->TotalsRow()]->text().trimmed(); !t.isEmpty()) shown << t;
  EXPECT_EQ(printed, shown);
  EXPECT_EQ(printed.first().size(), 6);  // the points
}

// The Game Filter open over a game, not yet applied (opened by the Filter
// button or by the list's "Game Filter"): the grid, the labels and the notes
// still show the game, and the printouts are titled by it. Applied, the
// filter's totals are printed under its description.
TEST_F(PrintStats, WhileTheGameFilterIsOpenThePrintoutsAreTitledByTheGameShown) {
  ASSERT_TRUE(openSmallTeam({gameOne(QStringLiteral("Fast start, slow finish"))}));
  w->Timer1_Timer();
  settle();
  pick(1);
  const QString gameTitle = QStringLiteral("Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026 at 7:30 PM");
  for (const bool button : {true, false}) {
    SCOPED_TRACE(button ? "Filter button" : "the list's Game Filter");
    if (button)
      QTest::mouseClick(w->Command6, Qt::LeftButton);
    else
      pick(0);
    reports::frmFilter* f = reports::frmFilter::instance();
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->isVisible());
    ASSERT_EQ(w->cboGame->currentText(), QStringLiteral("Game Filter"));
    ASSERT_EQ(shared().FilterView, 1);
    statprint* d = openDialog();
    ASSERT_NE(d, nullptr);
    const PrintRecord& page = printOption(d, 0);
    EXPECT_NE(page.find(gameTitle), nullptr) << page.textLines().join('\n').toStdString();
    EXPECT_NE(page.find(QStringLiteral("Fast start, slow finish")), nullptr);
    const std::vector<RecordedText> ann = sameLine(page, *page.find(QStringLiteral("7  Ann  Lee")));
    ASSERT_GE(ann.size(), 2u);
    EXPECT_EQ(ann[1].text, QStringLiteral("9"));
    const PrintRecord& sheet = printOption(d, 1);
    ASSERT_GE(sheet.texts.size(), 5u);
    EXPECT_EQ(sheet.texts[4].text, gameTitle);
    // Cancel: back to the game.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    settle();
    ASSERT_EQ(w->cboGame->currentIndex(), 1);
    ASSERT_EQ(shared().FilterView, 0);
  }

  applyGameFilter();
  statprint* d = openDialog();
  ASSERT_NE(d, nullptr);
  const PrintRecord& totals = printOption(d, 0);
  EXPECT_NE(totals.find(QStringLiteral("Eagles Offensive Stats for  ") + data::trimBlanks(w->Label5->text())), nullptr);
  EXPECT_EQ(totals.find(QStringLiteral("Fast start, slow finish")), nullptr);
  // Opened again over its totals, the printout stays that of the totals.
  QTest::mouseClick(w->Command6, Qt::LeftButton);
  d = openDialog();
  ASSERT_NE(d, nullptr);
  const PrintRecord& again = printOption(d, 0);
  EXPECT_NE(again.find(QStringLiteral("Eagles Offensive Stats for  ") + data::trimBlanks(w->Label5->text())), nullptr);
  EXPECT_EQ(printOption(d, 1).texts[4].text, QStringLiteral("Eagles"));
}

// --- notes and titles as rules ---------------------------------------------------

struct NotesCase {
  const char* name;
  QString notes;
  QStringList lines;
};

TEST(GameNotesLines, BreakAtTheFirstBlankFromTheSeventySixthCharacter) {
  const QString a75(75, QLatin1Char('a'));
  const QString word76 = QString(76, QLatin1Char('b'));
  const std::vector<NotesCase> cases = {
      {"none", QString(), {}},
      {"blanks only", QStringLiteral("      "), {}},
      {"short", QStringLiteral("  Good game  "), {QStringLiteral("Good game")}},
      {"a blank as the 76th character ends the line", a75 + QStringLiteral(" xyz"), {a75 + " ", "xyz"}},
      {"no blank after the 75th character: one line", a75 + QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbb"),
       {a75 + QStringLiteral("bbbbbbbbbbbbbbbbbbbbbbbbb")}},
      {"a blank before the 76th does not end a line", QStringLiteral("ab ") + word76 + QStringLiteral(" c"),
       {QStringLiteral("ab ") + word76 + " ", "c"}},
      {"CR LF become two blanks", QStringLiteral("Fast start\r\nslow finish"), {QStringLiteral("Fast start  slow finish")}},
      {"tab and backspace become blanks", QStringLiteral("a\tb\bc"), {QStringLiteral("a b c")}},
      {"a line of blanks takes no room", a75 + QStringLiteral("b") + QString(80, QLatin1Char(' ')) + QStringLiteral("z"),
       // The line of 77 ends at the first blank, the next 76 blanks form a
       // line of blanks (left out), the rest is three blanks and "z".
       {a75 + QStringLiteral("b "), QStringLiteral("   z")}},
  };
  for (const NotesCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(reports::gameNotesLines(c.notes), c.lines);
  }
}

TEST(GameNotesLines, SixHundredCharactersAtMost) {
  QString notes;
  while (notes.size() < 700) notes += QStringLiteral("word ");
  notes = notes.left(700);
  const QStringList lines = reports::gameNotesLines(notes);
  EXPECT_EQ(lines.join(QString()), notes.left(600));
  EXPECT_LE(lines.size(), 8);
  for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_GE(lines[i].size(), 76);
}

TEST(StatsPrintTitles, OneGameFilteredTotalsAndTheWorksheet) {
  reports::GameStatsSheet g;
  g.teamName = QStringLiteral("Eagles");
  g.gameText = QStringLiteral(" Hawks at Eagles   12/4/2026 ");
  g.dateText = QStringLiteral("Dec. 04, 2026");
  g.timeText = QStringLiteral("  7:30 PM ");
  EXPECT_EQ(reports::gameStatsTitle(g), "Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026 at   7:30 PM");
  g.timeText = QStringLiteral("   ");
  EXPECT_EQ(reports::gameStatsTitle(g), "Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026");
  g.filtered = true;
  g.filterText = QStringLiteral("  All Games ");
  EXPECT_EQ(reports::gameStatsTitle(g), "Eagles Offensive Stats for  All Games");

  reports::WorksheetSheet s;
  s.gameText = QStringLiteral("Hawks at Eagles   12/4/2026");
  s.dateText = QStringLiteral("Dec. 04, 2026");
  s.timeText = QStringLiteral("7:30 PM");
  // No team name: the title begins with "Offensive Stats for".
  EXPECT_EQ(reports::worksheetTitle(s), "Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026 at 7:30 PM");
  // Over filtered totals no game is shown: the team name alone.
  s.filtered = true;
  s.teamName = QStringLiteral(" Eagles ");
  s.gameText = QStringLiteral("Game Filter");
  EXPECT_EQ(reports::worksheetTitle(s), "Eagles");
}

TEST_F(PrintStats, TheWorksheetOverFilteredTotalsIsTitledByTheTeamAlone) {
  ASSERT_TRUE(openSmallTeam({gameOne()}));
  w->Timer1_Timer();
  settle();
  pick(1);
  applyGameFilter();
  statprint* d = openDialog();
  ASSERT_NE(d, nullptr);
  const PrintRecord& doc = printOption(d, 1);
  ASSERT_GE(doc.texts.size(), 5u);
  EXPECT_EQ(doc.texts[4].text, "Eagles");
  EXPECT_TRUE(doc.texts[4].font.bold);
  EXPECT_EQ(doc.find(QStringLiteral("Game Filter")), nullptr);
}

// --- the blank worksheet ------------------------------------------------------------

TEST_F(PrintStats, WorksheetLaysOutTheRosterHeadsAndRules) {
  statprint* d = openOnGameOne();
  ASSERT_NE(d, nullptr);
  const PrintRecord& doc = printOption(d, 1);
  const RecordedText* title =
      doc.find(QStringLiteral("Eagles Offensive Stats for  Hawks at Eagles   12/4/2026  Dec. 04, 2026 at 7:30 PM"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.size, 10);
  EXPECT_TRUE(title->font.bold);

  // Period heads.
  const RecordedText* one = doc.find(QStringLiteral(" 1 "));
  ASSERT_NE(one, nullptr);
  const std::vector<RecordedText> heads = sameLine(doc, *one);
  ASSERT_EQ(heads.size(), 5u);
  const double headX[] = {3550, 4000, 4450, 4840, 5350};
  const char* headText[] = {" 1 ", " 2 ", " 3 ", "4", "OT  Total"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(heads[i].x, headX[i]);
    EXPECT_EQ(heads[i].text, QString::fromLatin1(headText[i]));
    EXPECT_EQ(heads[i].font.size, 11);
  }

  // Team names: each in the middle of its row of the period box; the heads
  // follow four lines below the period heads' line.
  const RecordedText* home = doc.find(w->Lhome->text());
  const RecordedText* away = doc.find(w->Laway->text());
  ASSERT_NE(home, nullptr);
  ASSERT_NE(away, nullptr);
  EXPECT_EQ(home->x, 1200);
  EXPECT_EQ(away->x, 1200);
  EXPECT_EQ(away->font.size, 10);
  EXPECT_EQ(away->y - home->y, 300);
  const RecordedText* stats = nullptr;
  for (const RecordedText& t : doc.texts)
    if (t.text == QStringLiteral("Pts")) {
      stats = &t;
      break;
    }
  ASSERT_NE(stats, nullptr);
  testing_support::RecordingPrinter measure;
  measure.setFont(one->font);
  const double h11 = measure.textHeight();
  measure.setFont(home->font);
  const double h10 = measure.textHeight();
  EXPECT_NEAR(home->y + h10 / 2, 1380 + 150, 0.5);
  EXPECT_NEAR(away->y + h10 / 2, 1680 + 150, 0.5);
  // As the names' lines would flow: the home name's line, an empty line, the
  // away name's line (on a whole twip), an empty line, then the heads.
  EXPECT_NEAR(stats->y, std::round(one->y + h11 + 2 * h10) + 2 * h10, 0.5);

  // The heads row, twice.
  const std::vector<RecordedText> row = sameLine(doc, *stats);
  ASSERT_EQ(row.size(), 16u);
  const char* names[] = {"Pts", "Min", " FG", "FGa", " 3m", "3a ", " FT", "FTa", " A ", "ORB", "TO ", "  ", "DRB", "BS ", "ST ", "   "};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(row[i].x, 3900 + 450 * i);
    EXPECT_EQ(row[i].text, QString::fromLatin1(names[i]));
    EXPECT_EQ(row[i].font.size, 9);
  }
  EXPECT_TRUE(row[15].lineEnd);

  // The roster: jersey as stored (four characters), then the name.
  const RecordedText* jersey = doc.find(QStringLiteral("7   "));
  ASSERT_NE(jersey, nullptr);
  EXPECT_EQ(jersey->x, 800);
  const RecordedText* name = doc.find(QStringLiteral("Ann  Lee"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, 1200);
  EXPECT_EQ(name->y, jersey->y);
  EXPECT_NE(doc.find(QStringLiteral("12  ")), nullptr);
  EXPECT_NE(doc.find(QStringLiteral("Cy  Nash")), nullptr);
  int headRows = 0;
  for (const RecordedText& t : doc.texts) headRows += t.text == QStringLiteral("Pts");
  EXPECT_EQ(headRows, 2);

  // The rules: the period box, then the grid of three rows.
  std::vector<std::array<double, 4>> rules;
  for (const auto& l : doc.lines) rules.push_back({l.from.x(), l.from.y(), l.to.x(), l.to.y()});
  std::vector<std::array<double, 4>> expected = {{1180, 1380, 5650, 1380}, {1180, 1680, 5650, 1680},
                                                 {1180, 1980, 5650, 1980}, {1180, 1380, 1180, 1980}};
  for (int x : {3400, 3850, 4300, 4750, 5200, 5650}) expected.push_back({double(x), 1380, double(x), 1980});
  for (int y : {2600, 3056, 3512, 3968}) expected.push_back({1180, double(y), 11050, double(y)});
  expected.push_back({1180, 2600, 1180, 3968});
  for (int k = 0; k <= 16; ++k) expected.push_back({3850.0 + 450 * k, 2600, 3850.0 + 450 * k, 3968});
  EXPECT_EQ(rules, expected);
  EXPECT_EQ(reports::worksheetGridBottom(25), 14000);
  expectWorksheetTextsInTheirBoxes(doc, 3);
}

// The largest team a coach can make: the team name, the teams of the game
// and the players' names fill their fields. The title wraps onto a second
// line, and the rules move down with the lines of text; the team names and
// the players' names are cut to their boxes.
TEST_F(PrintStats, TheLargestTeamsWorksheetKeepsItsTextsInTheirBoxes) {
  largeteam::Size size;
  size.games = 3;
  size.practices = 0;
  statprint* d = openLargestTeam(size);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(data::trimBlanks(w->Lhome->text()).size(), 40);
  const PrintRecord& doc = printOption(d, 1);
  ASSERT_EQ(doc.pages, 1);
  // The title: its first line at the left edge, its second one line below.
  const RecordedText* title = doc.findStarting(QStringLiteral("Largest Team Varsity Basketball Club"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x, 0);
  ASSERT_GE(doc.texts.size(), 6u);
  const RecordedText& second = doc.texts[&*title - doc.texts.data() + 1];
  EXPECT_TRUE(second.font.bold);
  testing_support::RecordingPrinter measure;
  measure.setFont(title->font);
  EXPECT_EQ(doc.lines[0].from.y(), 1380 + measure.textHeight());
  EXPECT_NE(doc.findStarting(QStringLiteral("Largest Team Varsity Bas")), nullptr);
  expectWorksheetTextsInTheirBoxes(doc, 25);
  // A cut name ends in "...".
  int cut = 0;
  for (const RecordedText& t : doc.texts) cut += t.x == 1200 && t.text.endsWith(QStringLiteral("..."));
  EXPECT_EQ(cut, 27);

  // The game's page: the two teams' names end before period 1 (x 4500), the
  // rows' captions (bold) before the first column (x 3000).
  const PrintRecord& game = printOption(d, 0);
  ASSERT_EQ(game.pages, 1);
  int names = 0;
  for (const RecordedText& t : game.texts) {
    if (t.x != 800 || t.text.isEmpty() || t.text.startsWith(QLatin1Char('-'))) continue;
    ++names;
    measure.setFont(t.font);
    EXPECT_LE(t.x + measure.textWidth(t.text), t.font.bold ? 3000 : 4500) << t.text.toStdString();
  }
  EXPECT_EQ(names, 2 + 25 + 1);
}

}  // namespace
