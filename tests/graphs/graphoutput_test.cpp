// Printing and saving graphs: the printed page of either graph window, the
// picture names, the Save dialog and the pictures written, read back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "data/foldername.h"
#include "data/ini.h"
#include "graphs/frmgdif.h"
#include "graphs/graphoutput.h"
#include "graphs/playergraph.h"
#include "shell/reportfiles.h"
#include "shell/shellprocs.h"
#include "shell/sharedstate.h"
#include "stats/statsfixture.h"
#include "support/recordingprinter.h"

using namespace stats_testing;
using platform::Answer;
using shell::shared;

TEST(PictureNames, TeamGraphNameAndTitle) {
  using graphs::teamPictureName;
  using graphs::teamPictureTitle;
  EXPECT_EQ(teamPictureName("St. Mary's", "Points", "Hawks at St. Mary's"), "St Marys-Points-Hawks at St Marys");
  EXPECT_EQ(teamPictureName("  Lions ", "Points", " Game Filter "), "Lions-Points");
  const QString longName = teamPictureName(QString(60, 'A'), "Free Throw Percent", "Hawks at Lions");
  EXPECT_EQ(longName.size(), 80);
  EXPECT_TRUE(longName.startsWith(QString(60, 'A') + "-Free Throw"));
  // The filter's caption: what follows "- ".
  EXPECT_EQ(teamPictureTitle("Lions  Offensive - 2 Games with All Teams from Sep. 05, 2005 to Mar. 31, 2006",
                             "Points"),
            "2 Games with All Teams from Sep 05 2005 to Mar 31 2006-Points");
  // A caption without "-": all of it.
  EXPECT_EQ(teamPictureTitle("Lions Stats for Hawks at Lions   12/4/2026  Dec. 04, 2026 at 7:30 PM", "Steals"),
            "Lions Stats for Hawks at Lions   1242026  Dec 04 2026 at 730 PM-Steals");
  EXPECT_EQ(teamPictureTitle(QString(90, 'x'), "Points").size(), 80);
}

TEST(PictureNames, ProposedNamesStayInTheFolder) {
  EXPECT_EQ(data::safeFolderName("Points for #1/2  Al  Ng"), "Points for #1-2  Al  Ng");
  EXPECT_EQ(data::safeFolderName("a\\b"), "a-b");
}

namespace {

class GraphOutput : public StatsManagerTest {
 protected:
  void SetUp() override {
    StatsManagerTest::SetUp();
    ASSERT_TRUE(openSmallTeam({fieldGoalGame(1, 5, 7, 0), fieldGoalGame(3, 2, 1, 4)}));
    w->Timer1_Timer();  // the closing of other windows, 500 ms after the opening
    pick(1);
    reports = root() + "/Reports";
  }
  graphs::frmGDif* teamGraph() {
    QTest::mouseClick(w->Command5, Qt::LeftButton);
    return graphs::frmGDif::instance();
  }
  graphs::playergraph* playerGraph() {
    QTest::mouseClick(w->cpgraph, Qt::LeftButton);
    return graphs::playergraph::instance();
  }
  QString reports;
};

}  // namespace

// The printer dialog takes the activation from a graph window while its
// Print waits in it, and the window stays open meanwhile. Once Print has
// returned the player graph, which closes when another window of the program
// becomes active, looks again: still inactive, it closes then. The team graph
// keeps its own rule: in filter use (as from its opening) it stays.
TEST_F(GraphOutput, ADeactivationWhilePrintWaitsIsActedOnOnceItHasReturned) {
  testing_support::RecordingPrinters printers;
  QPointer<QWidget> graph;
  bool openDuringDialog = false;
  prompts.whileOpen = [&] {
    QApplication::setActiveWindow(main);
    settle();
    openDuringDialog = graph && graph->isVisible();
  };
  auto printFrom = [&](QWidget* window, QPushButton* print) {
    graph = window;
    settle();
    QApplication::setActiveWindow(window);
    settle();
    openDuringDialog = false;
    prompts.printer(true);
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_TRUE(openDuringDialog);
    settle();
  };
  graphs::playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  printFrom(p, p->cmdPrint);
  EXPECT_FALSE(graph);
  graphs::frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  printFrom(g, g->cmdPrint);
  EXPECT_TRUE(graph);
  EXPECT_EQ(printers.documents.size(), 2u);
}

TEST_F(GraphOutput, PrintedPagesCarryTheCaptionAndTheChart) {
  graphs::frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  testing_support::RecordingPrinters printers;
  prompts.printer(true);
  QTest::mouseClick(g->cmdPrint, Qt::LeftButton);
  ASSERT_EQ(printers.documents.size(), 1u);
  const auto& team = printers.last();
  const auto* title = team.find(g->windowTitle());
  ASSERT_TRUE(title);
  EXPECT_EQ(title->font.size, 12);
  EXPECT_TRUE(title->font.bold);
  EXPECT_GT(title->x, 0);  // centred
  ASSERT_EQ(team.paintings.size(), 1u);
  EXPECT_EQ(team.paintings[0].rect, graphs::printRectangle(print::kTwipsPerInch));
  EXPECT_TRUE(team.ended);
  EXPECT_EQ(team.pages, 1);

  QTest::mouseClick(g->Command2, Qt::LeftButton);
  settle();
  graphs::playergraph* p = graphs::playergraph::instance();
  ASSERT_TRUE(p);
  prompts.printer(true);
  QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
  ASSERT_EQ(printers.documents.size(), 2u);
  const auto* playerTitle = printers.last().find("Eagles Stats for All Games");
  ASSERT_TRUE(playerTitle);
  EXPECT_EQ(playerTitle->font.size, 10);
  EXPECT_TRUE(playerTitle->font.bold);
  EXPECT_EQ(printers.last().paintings.size(), 1u);

  // Cancel prints nothing and says nothing; the window stays.
  prompts.printer(false);
  QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
  EXPECT_EQ(printers.documents.size(), 2u);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_TRUE(graphs::playergraph::instance());
}

TEST_F(GraphOutput, TeamGraphSavesEachFormatAndKeepsItsTitle) {
  graphs::frmGDif* g = teamGraph();
  ASSERT_TRUE(g);
  for (const QString& name : {"a.jpg", "b.BMP", "c.gif", "d.wmf"}) {
    prompts.file(reports + "/" + name);
    QTest::mouseClick(g->Command5, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(reports + "/" + name)) << name.toStdString();
    EXPECT_EQ(g->grfDif->chartTitle(), "Points");
    EXPECT_EQ(g->grfDif->drawnModel().title, "Points");
    EXPECT_EQ(g->grfDif->scaleValue(), graphs::kNormalScale);
  }
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_FALSE(QImage(reports + "/a.jpg").isNull());
  EXPECT_FALSE(QImage(reports + "/b.BMP").isNull());
  const platform::FileDialog& d = prompts.fileDialogs.back();
  EXPECT_EQ(d.fileName, "Eagles-Points-Hawks at Eagles.jpg");
  EXPECT_EQ(d.folder, shell::reportsFolder());
  EXPECT_TRUE(d.filter.startsWith("JPG"));
  EXPECT_TRUE(d.filter.contains("*.wmf"));

  // Cancel, and a name of another kind: nothing written, the title back.
  prompts.file("");
  QTest::mouseClick(g->Command5, Qt::LeftButton);
  prompts.file(reports + "/e.png");
  prompts.answer(Answer::Ok, graphs::pictureFormatMessage());
  QTest::mouseClick(g->Command5, Qt::LeftButton);
  EXPECT_FALSE(QFile::exists(reports + "/e.png"));
  EXPECT_EQ(g->grfDif->chartTitle(), "Points");
  EXPECT_EQ(g->grfDif->scaleValue(), graphs::kNormalScale);
  EXPECT_TRUE(graphs::frmGDif::instance());
}

TEST_F(GraphOutput, PlayerGraphSavesAndReportsAFailure) {
  graphs::playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  prompts.file(reports + "/player.gif");
  QTest::mouseClick(p->Command2, Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(reports + "/player.gif"));
  EXPECT_EQ(prompts.fileDialogs.back().fileName, "Points for #7  Ann  Lee.jpg");
  // A folder that is not there: the reason, and nothing said to be saved.
  prompts.file(reports + "/gone/player.bmp");
  prompts.answer(Answer::Ok);
  QTest::mouseClick(p->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_TRUE(prompts.shown[0].text.contains("player.bmp"));
  EXPECT_EQ(prompts.shown[0].title, graphs::kSaveGraphTitle);
}

TEST_F(GraphOutput, TheSaveDialogOpensInTheReportsFolderAndAddsTheFormat) {
  graphs::playergraph* p = playerGraph();
  ASSERT_TRUE(p);
  data::WriteIni("dELTA", "ddir", reports, "kelvosta.ini");
  prompts.file("");
  QTest::mouseClick(p->Command2, Qt::LeftButton);
  ASSERT_EQ(prompts.fileDialogs.size(), 1u);
  EXPECT_EQ(prompts.fileDialogs[0].folder, shell::reportsFolder());
  EXPECT_TRUE(prompts.fileDialogs[0].addFilterSuffix);
  EXPECT_TRUE(prompts.fileDialogs[0].confirmOverwrite);
  // Cancel: nothing written, nothing said, the folder setting as it was.
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(data::ReadIni("kelvosta.ini", "dELTA", "ddir"), reports);
}

// The Save dialog and the printer dialog take the activation from the graph
// window: that neither closes it under its own command nor afterwards, once
// the activation has come back to it.
TEST_F(GraphOutput, TheWindowsStayOpenWhileTheirDialogsWait) {
  QPointer<graphs::frmGDif> g = teamGraph();
  ASSERT_TRUE(g);
  settle();
  QApplication::setActiveWindow(g);
  shared().FilterPending = 0;
  bool openDuringDialog = false;
  prompts.whileOpen = [&] {
    g->Form_Deactivate();
    openDuringDialog = g && graphs::frmGDif::instance() == g;
  };
  prompts.file(reports + "/kept.jpg");
  QTest::mouseClick(g->Command5, Qt::LeftButton);
  EXPECT_TRUE(openDuringDialog);
  EXPECT_TRUE(QFile::exists(reports + "/kept.jpg"));
  settle();
  EXPECT_TRUE(g);
  prompts.whileOpen = {};
  shell::closeWindow(g);
  settle();

  QPointer<graphs::playergraph> p = playerGraph();
  ASSERT_TRUE(p);
  settle();
  QApplication::setActiveWindow(p);
  testing_support::RecordingPrinters printers;
  openDuringDialog = false;
  prompts.whileOpen = [&] {
    p->Form_Deactivate();
    openDuringDialog = p && graphs::playergraph::instance() == p;
  };
  prompts.printer(true);
  QTest::mouseClick(p->cmdPrint, Qt::LeftButton);
  prompts.whileOpen = {};
  EXPECT_TRUE(openDuringDialog);
  EXPECT_EQ(printers.documents.size(), 1u);
  settle();
  EXPECT_TRUE(p);
}
