// Every figure a cell of the Stats Manager can hold is seen whole at the
// window's size: the widest figure of each column on a player row and on the
// TOTALS row, and the widest score of a period box, fit the line of their box
// (in the window's font where a game's usual figures are concerned, in a
// smaller one for the longest), and the largest team's games and totals over
// all its games show every figure whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "data/ini.h"
#include "largeteam.h"
#include "reports/frmfilter.h"
#include "shell/sharedstate.h"
#include "shell/teamfolders.h"
#include "stats/figurefit.h"
#include "stats/statcolumns.h"
#include "stats/statsfixture.h"
#include "stats/statsrules.h"

using namespace stats_testing;
namespace col = shell::statscol;

namespace {

// The widest figures of a column: on a player row (what typing lets into its
// field: the typed width and the field's range, points and percentages
// computed from whole figures the fields hold) and on the TOTALS row (25
// players of those).
struct Widest {
  int column;
  QStringList row;
  QStringList totals;
};

// The TOTALS "Min" as the grid adds it up: 25 single-precision values.
QString minutesTotal(float each) {
  float sum = 0.0f;
  for (int i = 0; i < 25; ++i) sum = sum + each;
  return stats::SingleText(sum);
}

std::vector<Widest> widestFigures() {
  return {
      {col::Pts, {"-32768", "32767"}, {"-819200", "819175"}},  // the 16-bit Points field
      {col::Min, {"999999", "-99999"}, {minutesTotal(999999.f), minutesTotal(-99999.f)}},  // six characters typed
      {col::FG, {"16383", "-9999"}, {"409575", "-409600"}},    // twice FG within the points
      {col::FGA, {"9999", "-999"}, {"249975", "-24975"}},
      {col::FGPct, {"1638300", "-1638400"}, {"40957500", "-40960000"}},  // all of it from one attempt
      {col::ThreeM, {"9999", "-999"}, {"249975", "-24975"}},
      {col::ThreeA, {"9999", "-999"}, {"249975", "-24975"}},
      {col::ThreePct, {"32767", "-32768"}, {"24997500", "-2497500"}},  // a 16-bit field
      {col::FT, {"999", "-99"}, {"24975", "-2475"}},
      {col::FTA, {"32767", "-9999"}, {"819175", "-249975"}},
      {col::FTPct, {"32767", "-32768"}, {"2497500", "-247500"}},
      {col::A, {"999", "-99"}, {"24975", "-2475"}},
      {col::ORB, {"999", "-99"}, {"24975", "-2475"}},
      {col::TO, {"32767", "-9999"}, {"819175", "-249975"}},
      {col::DRB, {"999", "-99"}, {"24975", "-2475"}},
      {col::BS, {"32767", "-9999"}, {"819175", "-249975"}},
      {col::ST, {"32767", "-9999"}, {"819175", "-249975"}},
  };
}

class FigureWidth : public StatsManagerTest {
 protected:
  // The roster of the largest team's size and one game, the game picked.
  void openFullRoster() {
    std::vector<PlayerSpec> roster;
    for (int i = 1; i <= 25; ++i)
      roster.push_back({QStringLiteral("F%1").arg(i), QStringLiteral("L%1").arg(i, 2, 10, QLatin1Char('0')), "",
                        qint16(i)});
    writeTeamFiles(roster, {{1, QDate(2026, 12, 4)}});
    startProgram();
    ASSERT_TRUE(openStats());
    w->Timer1_Timer();
    settle();
    pick(1);
    w->show();
  }

  // The box shows its whole text, in a font no smaller than the smallest.
  // A line edit scrolls a text wider than its line so that the caret stays
  // in view, and places the text as it paints; a text shown whole stands in
  // the same place whichever end of it the caret was at when the box was
  // painted. So the caret's place at the end of the text (the rectangle the
  // box gives an input method) is read twice: after a paint (a grab) with
  // the caret there, and after a paint with the caret at the start, before
  // anything paints the box again.
  static void expectWhole(QLineEdit* box, const QString& what) {
    const auto caretX = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x(); };
    const int end = static_cast<int>(box->text().size());
    box->setCursorPosition(end);
    box->grab();
    const int paintedAtEnd = caretX();
    box->setCursorPosition(0);
    box->grab();
    box->setCursorPosition(end);
    const int paintedAtStart = caretX();
    EXPECT_EQ(paintedAtStart, paintedAtEnd)
        << what.toStdString() << " \"" << box->text().toStdString() << "\" scrolls by "
        << paintedAtStart - paintedAtEnd << " pixels in a box " << box->width() << " pixels wide at "
        << box->font().pointSizeF() << " points";
    EXPECT_GE(box->font().pointSizeF(), stats::kSmallestFigurePoints) << what.toStdString();
  }
  // The same, in the window's own font (not made smaller).
  void expectWholeInOwnFont(QLineEdit* box, double ownPoints) {
    expectWhole(box, box->objectName());
    EXPECT_EQ(box->font().pointSizeF(), ownPoints) << box->text().toStdString();
  }
};

TEST_F(FigureWidth, TheWidestFigureOfEachColumnShowsWhole) {
  openFullRoster();
  const int totals = w->TotalsRow();
  // Written as the game pick writes a record's figures: the cells' own
  // changes stand aside.
  shell::shared().LoadingGame = 1;
  for (const Widest& c : widestFigures()) {
    const QString caption = QLatin1String(stats::statColumn(c.column).caption);
    for (const QString& figure : c.row) {
      w->cells(c.column)[1]->setText(figure);
      ASSERT_EQ(w->cells(c.column)[1]->text(), figure);
      expectWhole(w->cells(c.column)[1], caption + " of a player");
    }
    for (const QString& figure : c.totals) {
      w->cells(c.column)[totals]->setText(figure);
      ASSERT_EQ(w->cells(c.column)[totals]->text(), figure);
      expectWhole(w->cells(c.column)[totals], caption + " of TOTALS");
    }
  }
  shell::shared().LoadingGame = 0;
  // The period boxes hold 16-bit scores, typed, and so does their "Total".
  for (auto* row : {&w->Thome, &w->taway})
    for (int k = 1; k <= 5; ++k) {
      retype((*row)[k], "-32768");
      EXPECT_EQ((*row)[k]->text(), "-32768");
      EXPECT_EQ((*row)[6]->text(), "-32768");
      expectWhole((*row)[k], QStringLiteral("period box %1").arg(k));
      expectWhole((*row)[6], QStringLiteral("period total"));
      retype((*row)[k], "");
    }
}

// What a game and a season of the largest team show is in the window's own
// font: the minutes of a game's TOTALS, five-figure points, seven-character
// totals of 25 players, and a season's team total.
TEST_F(FigureWidth, UsualFiguresShowWholeInTheWindowsFont) {
  openFullRoster();
  const double own = w->T2[1]->font().pointSizeF();
  const double bold = w->t13[1]->font().pointSizeF();
  type(w->T1[1], "406.8");
  expectWholeInOwnFont(w->T1[w->TotalsRow()], own);
  EXPECT_EQ(w->T1[w->TotalsRow()]->text(), "406.8");
  retype(w->T1[1], "240.5");
  expectWholeInOwnFont(w->T1[w->TotalsRow()], own);
  type(w->T2[1], "9999");
  EXPECT_EQ(w->t13[1]->text(), "19998");
  expectWholeInOwnFont(w->t13[1], bold);
  expectWholeInOwnFont(w->T2[1], own);
  shell::shared().LoadingGame = 1;  // figures as a game pick writes them
  for (const char* figure : {"-819200", "819175", "30862.5", "-249975"}) {
    w->T14[w->TotalsRow()]->setText(QLatin1String(figure));
    ASSERT_EQ(w->T14[w->TotalsRow()]->text(), figure);
    expectWholeInOwnFont(w->T14[w->TotalsRow()], own);
  }
  retype(w->Thome[6], "30000");
  expectWholeInOwnFont(w->Thome[6], w->Thome[1]->font().pointSizeF());
  // A figure that fits again is shown in the window's font again.
  w->T14[w->TotalsRow()]->setText("-40960000");
  EXPECT_LT(w->T14[w->TotalsRow()]->font().pointSizeF(), own);
  w->T14[w->TotalsRow()]->setText("7");
  EXPECT_EQ(w->T14[w->TotalsRow()]->font().pointSizeF(), own);
  shell::shared().LoadingGame = 0;
}

// The widened columns keep the grid's order: each cell stands apart from the
// next one, each caption over its column, the button column right of the
// grid, the period boxes in the band, and the window on a 1366 x 768 screen.
TEST_F(FigureWidth, TheWidenedGridKeepsItsOrderAndFitsTheScreen) {
  openFullRoster();
  const int totals = w->TotalsRow();
  for (size_t i = 0; i + 1 < stats::kScreenOrder.size(); ++i) {
    const QRect a = w->cells(stats::kScreenOrder[i])[1]->geometry();
    const QRect b = w->cells(stats::kScreenOrder[i + 1])[1]->geometry();
    EXPECT_LT(a.right(), b.left()) << i;
    EXPECT_EQ(a.width(), 45);
  }
  // Top row captions 1..14 head the columns in screen order, the defensive
  // ones (elements 3, 2, 1: DRB, BS, ST) the last three.
  auto centredOver = [](const QLabel* caption, const QLineEdit* cell) {
    const int centre = caption->geometry().center().x();
    return centre >= cell->geometry().left() && centre <= cell->geometry().right();
  };
  for (int i = 1; i <= 14; ++i) {
    EXPECT_TRUE(centredOver(w->Label8[i], w->cells(stats::kScreenOrder[i - 1])[1])) << w->Label8[i]->text().toStdString();
    EXPECT_TRUE(centredOver(w->Label8[15 + i], w->cells(stats::kScreenOrder[i - 1])[totals]));
  }
  EXPECT_TRUE(centredOver(w->Label6[3], w->T10[1]));
  EXPECT_TRUE(centredOver(w->Label6[2], w->T11[1]));
  EXPECT_TRUE(centredOver(w->Label6[1], w->T12[1]));
  EXPECT_GT(w->Command2->x(), w->T12[1]->geometry().right());
  EXPECT_GT(w->Label6[0]->geometry().right(), w->T12[1]->geometry().right());
  for (int k = 1; k <= 6; ++k) {
    EXPECT_TRUE(w->Label13->geometry().contains(w->Thome[k]->geometry())) << k;
    EXPECT_TRUE(w->Label13->geometry().contains(w->taway[k]->geometry())) << k;
    EXPECT_EQ(w->Label12[k - 1]->geometry().center().x(), w->Thome[k]->geometry().center().x());
    if (k > 1) EXPECT_LT(w->Thome[k - 1]->geometry().right(), w->Thome[k]->x());
  }
  EXPECT_LT(w->Lhome->geometry().right(), w->Thome[1]->x());
  EXPECT_LE(w->minimumWidth(), 1366 - 20);
  EXPECT_LE(w->minimumHeight(), 768 - 120);
}

// The largest team: a game with every player's figures, and the totals over
// all 300 games, every cell whole.
TEST_F(FigureWidth, TheLargestTeamsGameAndSeasonShowWhole) {
  ASSERT_TRUE(largeteam::writeFolder(teamPath(), largeteam::generate(1)));
  data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), shell::teamKeyOf("Lions"), shell::teamsIniFile());
  startProgram();
  ASSERT_TRUE(openStats());
  w->Timer1_Timer();
  settle();
  w->show();
  auto expectAllWhole = [this](const char* view) {
    for (int r = 1; r <= w->TotalsRow(); ++r)
      for (int c : stats::kScreenOrder) expectWhole(w->cells(c)[r], QStringLiteral("%1 row %2 column %3").arg(view).arg(r).arg(c));
    for (int k = 1; k <= 6; ++k) {
      expectWhole(w->Thome[k], QLatin1String(view));
      expectWhole(w->taway[k], QLatin1String(view));
    }
  };
  for (int item = 1; item < w->cboGame->count(); item += 37) {
    pick(item);
    expectAllWhole("game");
  }
  QTest::mouseClick(w->Command6, Qt::LeftButton);
  reports::frmFilter* f = reports::frmFilter::instance();
  ASSERT_TRUE(f);
  QTest::mouseClick(f->cmdApply, Qt::LeftButton);
  ASSERT_TRUE(w->Label5->isVisible());
  EXPECT_FALSE(w->T1[w->TotalsRow()]->text().isEmpty());
  expectAllWhole("season");
}

}  // namespace
