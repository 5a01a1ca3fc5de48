// The Lineup Summary opened from the Lineup Manager's View Summary: what it
// lists, its texts, the two printouts and the way back.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "lineup/courtwidgets.h"
#include "lineup/frmlsummary.h"
#include "lineup/lineupfixture.h"
#include "lineup/lineupsummary.h"
#include "platform/look.h"
#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "support/buttoncaptions.h"
#include "support/recordingprinter.h"

using lineup::frmLSummary;
using lineup_testing::Game;
using lineup_testing::LineupTest;
using lineup_testing::numberedPlayers;
using lineup_testing::Player;
using platform::Answer;
using testing_support::RecordingPrinters;

namespace {

const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");

std::vector<Game> twoGames() {
  return {{1, QDate(2026, 1, 12), data::ScheduleRecord::Game, 1, "Tigers"},
          {2, QDate(2026, 1, 20), data::ScheduleRecord::Game, 0, "Smith & Sons", ""}};
}

QStringList listLines(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

QString trimmedRight(QString s) {
  while (s.endsWith(' ')) s.chop(1);
  return s;
}

class LineupSummaryTest : public LineupTest {
 protected:
  // View Summary, as the coach presses it.
  frmLSummary* viewSummary() {
    click(w->Command4);
    summary = qobject_cast<frmLSummary*>(shell::findWindow("frmLSummary"));
    return summary;
  }
  QMdiSubWindow* frameOf(QWidget* x) { return qobject_cast<QMdiSubWindow*>(x->parentWidget()); }

  QPointer<frmLSummary> summary;
};

TEST_F(LineupSummaryTest, ViewSummaryListsTheStartersTheBenchAndTheUnavailable) {
  makeTeam(numberedPlayers(6), twoGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 4; ++i) clickTick(i);
  drag(3, 3);  // Point Guard
  drag(1, 0);  // Center
  // Unsaved: the summary shows the rows as they are on the screen.
  prompts->answer(Answer::No, kSaveQuestion);
  ASSERT_TRUE(viewSummary());
  EXPECT_EQ(summary->windowTitle(), "Lineup Summary");
  EXPECT_EQ(summary->l2->text(), "Tigers at Hawks   1/12/2026");
  EXPECT_EQ(summary->l3->text(), "Jan. 12, 2026 at 7:00 PM");

  auto r = [](int i, const QString& code) {
    return QStringLiteral("%1  F%2  P%3").arg(10 + i).arg(i).arg(i, 2, 10, QChar('0')).leftJustified(30) + code;
  };
  QStringList shown;
  for (const QString& l : listLines(summary->Lst1)) shown << trimmedRight(l);
  // Starters in roster order, not by position.
  EXPECT_EQ(shown, QStringList({"Starting Lineup", "", r(1, "Ce"), r(3, "PG"), "", "The Bench", "", r(2, "Be"),
                                r(4, "Be"), "", "Unavailable", "", r(5, "--"), r(6, "--")}));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(summary->SumRows[i].size(), 100);
    EXPECT_EQ(summary->SumText[i], summary->SumRows[i]);
    EXPECT_EQ(summary->SumText2[i], summary->SumRows[i]);
  }
  // In front of the Lineup Manager, not maximised; the Lineup Manager stays
  // as it was, with its changes still marked.
  EXPECT_FALSE(frameOf(summary)->isMaximized());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), frameOf(summary));
  EXPECT_EQ(shell::shared().ChangesMade, 1);
  EXPECT_EQ(w->lf1[1]->text(), "Ce");

  // Pressed again while it is open: the same window, not rebuilt.
  drag(2, 1);
  prompts->answer(Answer::No, kSaveQuestion);
  click(w->Command4);
  EXPECT_EQ(shell::findWindow("frmLSummary"), summary.data());
  EXPECT_EQ(trimmedRight(summary->Lst1->item(7)->text()), r(2, "Be"));
}

TEST_F(LineupSummaryTest, AnAmpersandAndAnEmptyTimeShowAsTheyAre) {
  makeTeam(numberedPlayers(2), twoGames());
  openLineup();
  pickGame(1);
  ASSERT_TRUE(viewSummary());
  EXPECT_EQ(summary->l2->text(), "Hawks at Smith & Sons   1/20/2026");
  EXPECT_EQ(summary->l2->textFormat(), Qt::PlainText);
  EXPECT_EQ(summary->l3->text(), "Jan. 20, 2026 at ");
  // Nobody has a code yet: every player unavailable.
  EXPECT_EQ(summary->Lst1->count(), 10);
  EXPECT_TRUE(trimmedRight(summary->Lst1->item(9)->text()).endsWith("--"));
}

// A label of exactly 30 characters (a jersey and two twelve-letter names) is
// listed and printed whole, one blank and its code one column further right:
// cut by a letter, "Worthingtons" read as another surname. A longer label
// keeps a blank before its code, which stays in column 31.
TEST_F(LineupSummaryTest, ALongLabelKeepsThePlayerWithHisCodeInItsColumn) {
  makeTeam({{1, "Maximilian", "Oppenheimer-Smith", "1234"},
            {2, "Konstantinos", "Papadopoulos", "12"},
            {3, "Ann", "Lee", "7"},
            {4, "Maximilianos", "Worthingtons", "5"}},
           twoGames());
  openLineup();
  pickGame(0);
  drag(1, 4);
  drag(2, 0);
  drag(4, 2);
  ASSERT_GT(w->L1[1]->text().size(), 30);
  ASSERT_EQ(w->L1[2]->text().trimmed().size(), 30);
  ASSERT_EQ(w->L1[4]->text().trimmed(), "5   Maximilianos  Worthingtons");
  prompts->answer(Answer::No, kSaveQuestion);
  ASSERT_TRUE(viewSummary());
  const QStringList rows{"1234  Maximilian  Oppenheimer SG", "12  Konstantinos  Papadopoulos Ce",
                         "5   Maximilianos  Worthingtons SF"};
  const QStringList shown = listLines(summary->Lst1);
  for (const QString& row : rows) EXPECT_TRUE(shown.contains(row + QString(100 - row.size(), ' '))) << row.toStdString();

  for (QPushButton* print : {summary->Command1, summary->Command3}) {
    RecordingPrinters printers;
    prompts->printer(true);
    click(print);
    ASSERT_EQ(printers.documents.size(), 1u);
    for (const QString& row : rows)
      EXPECT_TRUE(printers.last().find(row)) << print->text().toStdString() << ": " << row.toStdString();
  }
}

TEST_F(LineupSummaryTest, CloseReloadsTheLineupManagerMaximised) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  drag(1, 0);
  prompts->answer(Answer::Yes, kSaveQuestion);
  ASSERT_TRUE(viewSummary());
  // An edit made behind the summary, not saved.
  drag(2, 1);
  frameOf(w)->showNormal();
  // The Lineup Manager, active again, reads its game from the file (it asks
  // about the edit first).
  prompts->answer(Answer::No, kSaveQuestion);
  click(summary->Command2);
  QCoreApplication::processEvents();
  EXPECT_EQ(shell::findWindow("frmLSummary"), nullptr);
  EXPECT_TRUE(frameOf(w)->isMaximized());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), frameOf(w));
  EXPECT_EQ(shell::shared().LineupReload, 0);
  EXPECT_EQ(codes(), "Ce - -");
  EXPECT_EQ(prompts->shown.size(), 2u);  // the question of View Summary and of the reload
}

// After the summary the Lineup Manager stands in the main window as it did
// before, and as every maximised manager does: the main window's caption
// names it, its icon is at the left of the menu bar (its menu offers no
// Close), and the caption keeps naming it when the caption changes.
TEST_F(LineupSummaryTest, AfterCloseTheCaptionAndTheMenuBarShowTheLineupManager) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  QCoreApplication::processEvents();
  const QString caption = main->windowTitle();
  ASSERT_TRUE(caption.endsWith(" - [Lineup Manager]")) << caption.toStdString();
  ASSERT_NE(main->menuBar()->cornerWidget(Qt::TopLeftCorner), nullptr);
  // Close, then the summary's close box.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(viewSummary());
    QCoreApplication::processEvents();
    if (round == 0)
      click(summary->Command2);
    else
      frameOf(summary)->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(shell::findWindow("frmLSummary"), nullptr);
    EXPECT_EQ(main->windowTitle(), caption);
    QWidget* icon = main->menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), frameOf(w));
    EXPECT_TRUE(frameOf(w)->isMaximized());
    for (QAction* a : frameOf(w)->systemMenu()->actions())
      EXPECT_FALSE(a->isVisible() && a->text().contains("Close")) << a->text().toStdString();
  }
  main->setCaption("Basketball Brellix Version 4.15 \\Bears\\");
  EXPECT_EQ(main->windowTitle(), "Basketball Brellix Version 4.15 \\Bears\\ - [Lineup Manager]");
}

// The summary with the largest roster stands whole in the main window, its
// three buttons included, and the main window whole on the screen.
TEST_F(LineupSummaryTest, TheSummaryStandsWholeInTheMainWindow) {
  makeTeam(numberedPlayers(25), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  QCoreApplication::processEvents();
  QMdiArea* area = main->mdiArea();
  EXPECT_TRUE(area->viewport()->rect().contains(frameOf(summary)->geometry()))
      << frameOf(summary)->geometry().y() << " " << area->viewport()->height();
  for (QPushButton* b : {summary->Command3, summary->Command1, summary->Command2}) {
    const QRect r(b->mapTo(area->viewport(), QPoint(0, 0)), b->size());
    EXPECT_TRUE(area->viewport()->rect().contains(r)) << b->text().toStdString();
  }
  EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry()));
  EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// A game against the longest team names a coach can type, in the copy list
// too: in Copy Lineup mode the Lineup Manager keeps the width of the main
// window's child area, before the summary and after its Close, and the
// player list keeps its share of it. The copy list cuts the game as the game
// list does, and opens wide enough to show it whole.
TEST_F(LineupSummaryTest, InCopyModeTheLongestGameKeepsTheLineupManagerInTheMainWindow) {
  Game longest = twoGames()[0];
  longest.opponent = QString(40, QLatin1Char('W'));
  Game other = twoGames()[0];
  other.id = 2;
  other.date = QDate(2026, 1, 20);
  makeTeam(numberedPlayers(25), {longest, other});
  // The long game's lineup is saved, so the copy list holds it from the
  // window's opening on.
  openLineup();
  pickGame(0);
  drag(1, 0);
  click(w->Command2);
  closeLineup();
  openLineup();
  pickGame(1);
  QCoreApplication::processEvents();
  QMdiArea* area = main->mdiArea();
  const int playerListWidth = w->rowArea->width();
  auto expectWhole = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_TRUE(frameOf(w)->isMaximized());
    EXPECT_TRUE(area->viewport()->rect().contains(frameOf(w)->geometry()))
        << frameOf(w)->width() << " in " << area->viewport()->width();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(main->screen()->availableGeometry().contains(main->frameGeometry()));
    for (QWidget* c : std::initializer_list<QWidget*>{w->Combo1, w->Combo2, w->LDate, w->Cgamcopy, w->rowArea})
      EXPECT_TRUE(w->rect().contains(c->geometry())) << c->objectName().toStdString();
    EXPECT_GE(w->rowArea->width(), playerListWidth);
    EXPECT_TRUE(w->Combo2->isVisible());
  };

  click(w->cmdcopy);
  QCoreApplication::processEvents();
  ASSERT_EQ(w->Combo2->count(), 1);
  const QString game = w->Combo2->itemText(0);
  EXPECT_TRUE(game.contains(longest.opponent));
  expectWhole("copy mode");
  ASSERT_TRUE(viewSummary());
  QCoreApplication::processEvents();
  click(summary->Command2);
  QCoreApplication::processEvents();
  ASSERT_EQ(shell::findWindow("frmLSummary"), nullptr);
  expectWhole("after the summary");

  // The box shows the start of the game; its drop-down list the whole game.
  EXPECT_LT(w->Combo2->width(), w->Combo2->fontMetrics().horizontalAdvance(game));
  w->Combo2->showPopup();
  EXPECT_GE(w->Combo2->view()->viewport()->width(), w->Combo2->fontMetrics().horizontalAdvance(game));
  w->Combo2->hidePopup();
}

// Where a label's text is drawn in the summary.
QRect drawnText(const QLabel* l) {
  const int flags = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
  return QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text()).translated(l->pos());
}

// The game's title shows whole at the window's default size, with the date
// line below it and both above the column heads: on its own line when it
// fits there, else over the window's width on two lines, for the longest
// team names a coach can type too.
TEST_F(LineupSummaryTest, TheGamesTitleShowsWholeAboveTheDateLine) {
  struct Case {
    const char* name;
    QString own;
    QString opponent;
    bool designLine;  // stays on the line the window is drawn with
  };
  const std::vector<Case> cases = {
      {"short", "Hawks", "Tigers", true},
      {"long", "Largest Team Varsity Basketball Club Lar", "Northern Valley Consolidated Wildcats", false},
      {"longest", QString(40, QLatin1Char('W')), QString(40, QLatin1Char('M')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game game = twoGames()[0];
    game.own = c.own;
    game.opponent = c.opponent;
    makeTeam(numberedPlayers(3), {game});
    openLineup();
    pickGame(0);
    ASSERT_TRUE(viewSummary());
    QCoreApplication::processEvents();
    const QString title = w->Combo1->currentText();
    EXPECT_EQ(summary->l2->text(), title);
    EXPECT_TRUE(title.contains(c.opponent));
    const QRect shown = drawnText(summary->l2);
    EXPECT_TRUE(summary->l2->geometry().contains(shown)) << shown.height() << " " << summary->l2->height();
    EXPECT_TRUE(summary->rect().contains(summary->l2->geometry()));
    if (c.designLine) {
      EXPECT_FALSE(summary->l2->wordWrap());
      EXPECT_EQ(summary->l2->geometry(), platform::twipsRect(1020, 150, 9015, 345));
    } else {
      EXPECT_TRUE(summary->l2->wordWrap());
      // Two lines at most, in the title's size where two lines hold it.
      EXPECT_LE(shown.height(), QFontMetrics(summary->l2->font()).boundingRect(summary->l2->contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, "X\nX").height());
      if (c.opponent.startsWith("Northern")) EXPECT_EQ(summary->l2->font().pointSizeF(), 11.25);
    }
    const QRect when = drawnText(summary->l3);
    EXPECT_TRUE(summary->l3->geometry().contains(when));
    EXPECT_LT(shown.bottom(), when.top());
    EXPECT_LT(when.bottom(), summary->Label38->geometry().top());
    EXPECT_LT(when.bottom(), summary->Lst1->geometry().top());
    click(summary->Command2);
    closeLineup();
    QCoreApplication::processEvents();
  }
}

TEST_F(LineupSummaryTest, TheCloseBoxSetsNoReload) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  frameOf(w)->showNormal();
  frameOf(summary)->close();
  QCoreApplication::processEvents();
  EXPECT_EQ(shell::findWindow("frmLSummary"), nullptr);
  EXPECT_EQ(shell::shared().LineupReload, 0);
  EXPECT_FALSE(frameOf(w)->isMaximized());
}

TEST_F(LineupSummaryTest, ClosedWithTheManagersAtAScreenSwitch) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  shell::UnloadAllBut(QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(shell::findWindow("frmLSummary"), nullptr);
  EXPECT_EQ(shell::findWindow("frmLineup"), nullptr);
}

TEST_F(LineupSummaryTest, PrintLineupSortsByTheCodesOfNow) {
  makeTeam(numberedPlayers(4), twoGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 3; ++i) clickTick(i);
  drag(1, 0);
  prompts->answer(Answer::No, kSaveQuestion);
  ASSERT_TRUE(viewSummary());
  // Changed behind the summary: row 1 to the bench, row 2 the centre.
  drag(2, 0);

  RecordingPrinters printers;
  prompts->printer(true);
  click(summary->Command1);
  ASSERT_EQ(printers.documents.size(), 1u);
  const auto& doc = printers.last();
  EXPECT_TRUE(doc.ended);
  const QString title = "Lineup for Tigers at Hawks   1/12/2026 on Jan. 12, 2026 at 7:00 PM";
  ASSERT_TRUE(doc.find(title));
  EXPECT_EQ(doc.find(title)->font, (print::FontSpec{"arial", 10, true, false}));
  QStringList lines;
  for (const QString& l : doc.textLines()) lines << trimmedRight(l);
  const int start = lines.indexOf("STARTING LINEUP");
  const int subs = lines.indexOf("AVAILABLE SUBSTITUTES");
  ASSERT_GT(subs, start);
  // Row 2 starts now; his row text is the one of the opening ("Be").
  EXPECT_EQ(lines.mid(start + 1, subs - start - 2),
            QStringList({"", "12  F2  P02" + QString(19, ' ') + "Be", ""}));
  EXPECT_EQ(lines[subs + 2], "11  F1  P01" + QString(19, ' ') + "Ce");
  EXPECT_EQ(lines[subs + 3], "13  F3  P03" + QString(19, ' ') + "Be");
  EXPECT_FALSE(lines.join('|').contains("14  F4  P04"));
  EXPECT_EQ(prompts->shown.size(), 1u);  // the save question of View Summary only
}

TEST_F(LineupSummaryTest, PlayerListOfTwentyFivePlayersTakesTwoPages) {
  makeTeam(numberedPlayers(25), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  RecordingPrinters printers;
  prompts->printer(true);
  click(summary->Command3);
  const auto& doc = printers.last();
  EXPECT_TRUE(doc.find("Player List for Tigers at Hawks   1/12/2026 on Jan. 12, 2026 at 7:00 PM"));
  EXPECT_EQ(doc.pages, 2);
  EXPECT_EQ(doc.onPage(2).front().text, lineup::kPlayerListHeading);
  EXPECT_TRUE(doc.findStarting("35  F25  P25"));
}

TEST_F(LineupSummaryTest, CancelPrintsNothingAndFailuresSayTheirMessage) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  RecordingPrinters printers;
  prompts->printer(false);
  click(summary->Command1);
  prompts->printer(false);
  click(summary->Command3);
  EXPECT_TRUE(printers.documents.empty());
  EXPECT_TRUE(prompts->shown.empty());

  printers.failAfterTexts = 3;
  prompts->printer(true);
  prompts->answer(Answer::Ok, "Please set printer to 300 dpi. (High Resolution)\n");
  click(summary->Command1);
  prompts->printer(true);
  prompts->answer(Answer::Ok, "Please set printer to 300 dpi. (High Resolution)\nContact "
                              "support@brellix.example if the problem persists");
  click(summary->Command3);
  EXPECT_EQ(printers.documents.size(), 2u);
  EXPECT_EQ(summary->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(shell::findWindow("frmLSummary"));
}

// Both printouts of a full roster through the real printer into a PDF file.
TEST_F(LineupSummaryTest, BothPrintoutsToAPdfFile) {
  makeTeam(numberedPlayers(25), twoGames());
  openLineup();
  pickGame(0);
  for (int i = 1; i <= 25; ++i) clickTick(i);
  for (int s = 0; s < 5; ++s) drag(s + 1, s);
  prompts->answer(Answer::Yes, kSaveQuestion);
  ASSERT_TRUE(viewSummary());
  QTemporaryDir dir;
  for (QPushButton* b : {summary->Command1, summary->Command3}) {
    const QString pdf = dir.filePath(b->objectName() + ".pdf");
    prompts->printerToFile(pdf);
    click(b);
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(R"(35\s+F25\s+P25\s+Be)"))) << out.toStdString();
    EXPECT_TRUE(out.contains("Printed by Brellix"));
    if (b == summary->Command3) EXPECT_EQ(out.count(QChar('\f')), 2) << "two pages";
  }
  EXPECT_EQ(prompts->shown.size(), 1u) << prompts->texts().join('|').toStdString();
}

}  // namespace

// Every button shows its caption whole, at least as wide as designed, at its
// designed place and clear of its neighbours. "Print Lineup" was a few
// pixels too narrow for its caption.
TEST_F(LineupSummaryTest, EveryButtonIsWideEnoughForItsCaption) {
  makeTeam(numberedPlayers(3), twoGames());
  openLineup();
  pickGame(0);
  ASSERT_TRUE(viewSummary());
  struct Designed {
    QPushButton* button;
    double left, width;
  } const buttons[] = {
      {summary->Command3, 2790, 1785},  // "Print Player List"
      {summary->Command1, 4950, 1095},  // "Print Lineup"
      {summary->Command2, 6450, 1095},  // "Close"
  };
  QRect before;
  for (const Designed& d : buttons) {
    QPushButton* b = d.button;
    const std::string caption = b->text().toStdString();
    EXPECT_TRUE(testing_support::captionFits(b)) << caption;

    const QRect designed = platform::twipsRect(d.left, 6540, d.width, 375);
    EXPECT_GE(b->width(), designed.width()) << caption;
    EXPECT_EQ(b->pos(), designed.topLeft()) << caption;
    EXPECT_EQ(b->height(), designed.height()) << caption;
    if (!before.isNull()) EXPECT_LT(before.right(), b->x()) << caption;
    EXPECT_TRUE(summary->rect().contains(b->geometry())) << caption;
    before = b->geometry();
  }
  // A button whose caption fits its designed width keeps it.
  EXPECT_EQ(summary->Command3->width(), platform::twipsRect(2790, 6540, 1785, 375).width());
}
