// The Game Filter driven as a coach uses it from the Stats Manager: a season
// from September 2026 to March 2027 with eight played games against four
// opponents in three kinds; dates from the calendar, the month buttons and
// the year entry; kinds and opponents; Apply with the totals in the grid and
// its description; Cancel back to the game shown before.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

#include "data/datetext.h"
#include "platform/fieldbox.h"
#include "reports/frmfilter.h"
#include "reports/statprintouts.h"
#include "schedule/frmcal.h"
#include "shell/labeltrigger.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/statsfixture.h"
#include "support/tabwalk.h"

using namespace stats_testing;
using platform::Answer;
using shell::shared;
namespace col = shell::statscol;

namespace {

const QString kFromLater = QStringLiteral("The FROM date cannot be later then the TO date.");
const QString kToEarlier = QStringLiteral("The TO date cannot be earlier then the FROM date.");
const QString kSaveQuestion = QStringLiteral("Changes have been made...Do you want to save Changes?");
const QString kNoGames = QStringLiteral(
    "There are NO GAMES for the filter conditions you have specified.\n            You need at least 1 game...");

constexpr qint16 kRegular = data::ScheduleRecord::Game;
constexpr qint16 kPlayoff = data::ScheduleRecord::PlayoffGame;
constexpr qint16 kTournament = data::ScheduleRecord::TournamentGame;

class GameFilter : public StatsManagerTest {
 protected:
  // The season; game-list items 1..8 are the games in date order (the
  // practice is not listed). Every game's record gives Ann (11) as many
  // assists as its id and Bea (12) 2 minutes and 1 field goal of 2.
  // Games listed in `without` have no record.
  void openSeason(std::vector<data::GameStatsRecord> extra = {}, bool withStats = true,
                  const std::vector<qint16>& without = {}) {
    std::vector<GameSpec> games = {
        {1, QDate(2026, 9, 12), "Hawks", 1, kRegular},  {2, QDate(2026, 10, 3), "Bears", 0, kRegular},
        {3, QDate(2026, 10, 10), "", 1, data::ScheduleRecord::Practice},
        {4, QDate(2026, 11, 20), "Hawks", 0, kTournament}, {5, QDate(2026, 12, 31), "Owls", 1, kRegular},
        {6, QDate(2027, 1, 1), "Wolves", 0, kTournament}, {7, QDate(2027, 1, 16), "Bears", 1, kRegular},
        {8, QDate(2027, 3, 6), "Hawks", 1, kPlayoff},     {9, QDate(2027, 3, 13), "Owls", 0, kPlayoff}};
    std::vector<data::GameStatsRecord> records;
    if (withStats)
      for (qint16 id : {1, 2, 4, 5, 6, 7, 8, 9}) {
        if (std::find(without.begin(), without.end(), id) != without.end()) continue;
        data::GameStatsRecord r = statsRecord(id, {11, 12, 13});
        r.Assists[0] = id;
        r.Minutes[1] = 2;
        r.FieldGoals[1] = 1;
        r.FieldGoalsAttempted[1] = 2;
        r.Played[1] = 1;
        r.OwnPeriodScores[0] = id % 2 ? 50 : 40;  // odd ids won, even lost
        r.OpponentPeriodScores[0] = 45;
        records.push_back(r);
      }
    for (const auto& r : extra) records.push_back(r);
    writeTeamFiles({{"Ann", "Lee", "7", 11}, {"Bea", "Moss", "12", 12}, {"Cy", "Nash", "", 13}}, games, records);
    startProgram();
    ASSERT_TRUE(openStats());
    // The Stats Manager's closing of the other windows, 500 ms after it
    // opened, runs now rather than whenever a slow run reaches it.
    w->Timer1_Timer();
  }

  // The Stats Manager's Filter button.
  reports::frmFilter* pressFilter() {
    QTest::mouseClick(w->Command6, Qt::LeftButton);
    f = reports::frmFilter::instance();
    return f;
  }
  void click(QPushButton* b) {
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The user picks a day in the month calendar that From or To opened.
  void calendarPicks(const QDate& day) {
    ASSERT_EQ(shared().ScreenMode, 490);
    schedule::frmCal* cal = schedule::frmCal::instance();
    ASSERT_TRUE(cal);
    cal->ShowCalendarMonth(schedule::MonthIndex(day.year(), day.month()));
    cal->PickDate(cal->shownMonth().cellOfDay(day.day()));
    settle();
    EXPECT_FALSE(schedule::frmCal::instance());
  }
  void pickOpponent(const QString& name) {
    const int i = f->Combo1->findText(name, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    ASSERT_GE(i, 0) << name.toStdString();
    f->Combo1->setCurrentIndex(i);
    emit f->Combo1->activated(i);
  }
  QStringList opponents() const {
    QStringList out;
    for (int i = 0; i < f->Combo1->count(); ++i) out << f->Combo1->itemText(i).trimmed();
    return out;
  }
  QString count() const { return f->pnltotround->text(); }
  std::vector<bool> monthsEnabled() const {
    std::vector<bool> out;
    for (QPushButton* b : f->Command1) out.push_back(b->isEnabled());
    return out;
  }
  void enterYear(const QString& text) {
    click(f->cmdyear);
    ASSERT_TRUE(f->txtyear->isVisible());
    f->txtyear->selectAll();
    QTest::keyClicks(f->txtyear, text);
    QTest::keyClick(f->txtyear, Qt::Key_Return);
  }

  QPointer<reports::frmFilter> f;
};

TEST_F(GameFilter, ASeasonFromTheFilterButtonToTheTotalsInTheGrid) {
  openSeason();
  pick(2);  // Oct. 03, 2026 against the Bears
  ASSERT_TRUE(pressFilter());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle(), "Game Filter");
  EXPECT_EQ(shared().SavedFilterIndex, 2);
  EXPECT_EQ(shared().FilterView, 1);
  // The whole season, every kind, every opponent.
  EXPECT_EQ(f->pnlfrom->text(), "Sep. 12, 2026");
  EXPECT_EQ(f->pnlto->text(), "Mar. 13, 2027");
  EXPECT_EQ(f->pnlall->text(), " ALL TEAMS");
  EXPECT_EQ(count(), "8");
  EXPECT_EQ(opponents(), (QStringList{"Bears", "Hawks", "Owls", "Wolves"}));
  EXPECT_TRUE(f->allKindsHighlighted());
  EXPECT_EQ(monthsEnabled(), std::vector<bool>(12, false));  // the season spans two years

  // From: the calendar.
  click(f->Command3d2);
  calendarPicks(QDate(2027, 1, 1));
  EXPECT_EQ(f->pnlfrom->text(), "Jan. 01, 2027");
  EXPECT_EQ(count(), "4");
  // A kind, then another From: the kind stays chosen and counts.
  click(f->Command3);
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(opponents(), QStringList{"Bears"});
  click(f->Command3d2);
  calendarPicks(QDate(2026, 12, 1));
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(shared().GameTypeFilter, kRegular);
  EXPECT_TRUE(f->Command3->font().bold());
  EXPECT_FALSE(f->allKindsHighlighted());

  // An opponent from the list.
  pickOpponent("Bears");
  EXPECT_EQ(f->pnlall->text(), QStringLiteral("Bears").leftJustified(40, ' '));
  EXPECT_EQ(count(), "1");
  click(f->Command3d1);  // All Teams
  EXPECT_EQ(count(), "2");

  // A year, then a month of it.
  enterYear("2027");
  EXPECT_EQ(f->pnlfrom->text(), "Jan. 01,2027");
  EXPECT_EQ(f->pnlto->text(), "Dec. 31,2027");
  EXPECT_FALSE(f->txtyear->isVisible());
  EXPECT_EQ(count(), "1");  // still regular games only
  std::vector<bool> janAndMar(12, false);
  janAndMar[0] = janAndMar[2] = true;
  EXPECT_EQ(monthsEnabled(), janAndMar);
  click(f->Command4);  // Playoff Games
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(opponents(), (QStringList{"Hawks", "Owls"}));
  click(f->Command1[2]);  // Mar
  EXPECT_EQ(f->pnlfrom->text(), "Mar. 01,2027");
  EXPECT_EQ(f->pnlto->text(), "Mar. 31,2027");
  EXPECT_EQ(count(), "2");

  // Apply: the grid holds the totals of games 8 and 9.
  click(f->cmdApply);
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(w->Label4->text(), "2");
  EXPECT_EQ(w->pnlfrom->text(), "Mar. 01,2027");
  EXPECT_EQ(w->pnlto->text(), "Mar. 31,2027");
  EXPECT_EQ(w->pnlCall->text(), " ALL TEAMS");
  EXPECT_EQ(w->Lgametype->text(), "3");
  const QString description = "2 Playoff Games with All Teams from Mar. 01,2027 to Mar. 31,2027";
  EXPECT_EQ(shared().FilterDescription, description);
  EXPECT_TRUE(w->Label5->isVisible());
  EXPECT_EQ(w->Label5->text(), description);
  shell::StatsView* v = shell::statsView();
  EXPECT_EQ(v->cellText(1, col::A), "17");
  EXPECT_EQ(v->cellText(2, col::Min), "4");
  EXPECT_EQ(v->cellText(2, col::Played), "2");
  EXPECT_EQ(v->cellText(2, col::FGPct), "50");
  EXPECT_EQ(v->cellText(2, col::Pts), "4");
  EXPECT_EQ(v->cellText(3, col::Pts), "0");
  EXPECT_EQ(v->cellText(3, col::A), "");
  EXPECT_EQ(v->cellText(4, col::A), "17");
  EXPECT_EQ(v->homePeriodText(1), "90");
  EXPECT_EQ(v->homePeriodText(6), "90");
  EXPECT_EQ(v->awayPeriodText(6), "90");
  EXPECT_EQ(v->wins(), 1);
  EXPECT_EQ(v->losses(), 1);
  EXPECT_EQ(w->Lhome->text(), "Eagles");
  EXPECT_EQ(w->Laway->text(), "");
  // A read-only sheet: nothing to save, no notes.
  EXPECT_TRUE(w->T8[1]->isReadOnly());
  EXPECT_TRUE(w->Command1->isHidden());
  EXPECT_TRUE(w->Command4->isHidden());
  EXPECT_TRUE(w->cmdGNotes->isHidden());
  EXPECT_EQ(shared().ChangesMade, 0);
  EXPECT_EQ(shared().FilterView, 1);

  // A game pick leaves the totals.
  pick(1);
  EXPECT_FALSE(w->Label5->isVisible());
  EXPECT_EQ(v->cellText(1, col::A), "1");
  EXPECT_FALSE(w->T8[1]->isReadOnly());
  EXPECT_EQ(shared().FilterView, 0);
}

TEST_F(GameFilter, CancelReturnsToTheGameShownBefore) {
  openSeason();
  pick(3);
  ASSERT_TRUE(pressFilter());
  click(f->Command3);
  click(f->Command2);  // Cancel
  settle();
  EXPECT_FALSE(f);
  EXPECT_EQ(w->cboGame->currentIndex(), 3);
  EXPECT_EQ(w->Ldate->text(), "Nov. 20, 2026");
  EXPECT_EQ(shared().FilterView, 0);

  // A direct pick of "Game Filter" returns to the game shown, too.
  pick(5);
  pick(0);
  f = reports::frmFilter::instance();
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->isVisible());
  click(f->Command2);
  settle();
  EXPECT_EQ(w->cboGame->currentIndex(), 5);
  EXPECT_EQ(w->Ldate->text(), "Jan. 01, 2027");
  EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(GameFilter, ApplyWithNoGamesSaysSoAndKeepsTheConditions) {
  openSeason();
  pick(4);
  const QString before = shell::statsView()->cellText(1, col::A);
  ASSERT_TRUE(pressFilter());
  click(f->Command4);  // Playoff Games
  click(f->Command3d2);
  calendarPicks(QDate(2027, 2, 1));
  click(f->Command3d3);
  calendarPicks(QDate(2027, 2, 28));
  EXPECT_EQ(count(), "0");
  prompts.answer(Answer::Ok, kNoGames);
  click(f->cmdApply);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].title, "Filter Parameters");
  EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
  settle();
  // Nothing is handed over: the Stats Manager keeps what it shows, and the
  // Game Filter stays loaded, hidden, with every condition.
  ASSERT_TRUE(f);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), before);
  EXPECT_EQ(w->Ldate->text(), "Dec. 31, 2026");
  EXPECT_FALSE(w->Label5->isVisible());
  EXPECT_EQ(w->Label4->text(), "1");

  // Filter again: the same window and conditions; one condition changed,
  // and Apply totals the games.
  ASSERT_EQ(pressFilter(), f.data());
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->pnlfrom->text(), "Feb. 01, 2027");
  EXPECT_EQ(f->pnlto->text(), "Feb. 28, 2027");
  EXPECT_TRUE(f->Command4->font().bold());
  EXPECT_EQ(shared().GameTypeFilter, kPlayoff);
  click(f->Command3d3);
  calendarPicks(QDate(2027, 3, 31));
  EXPECT_EQ(count(), "2");
  click(f->cmdApply);
  EXPECT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(w->Label5->text(), "2 Playoff Games with All Teams from Feb. 01, 2027 to Mar. 31, 2027");
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), "17");
}

// After an Apply that found no game the list names the game the grid shows,
// the printouts are those of that game, and the next Cancel goes back to it,
// whichever way the Game Filter was opened again.
TEST_F(GameFilter, AfterApplyFoundNoGamesTheListAndCancelStayWithTheGameShown) {
  openSeason();
  pick(4);
  const QString game = w->cboGame->itemText(4);
  auto applyNothing = [this] {
    click(f->Command4);  // Playoff Games
    click(f->Command3d2);
    calendarPicks(QDate(2027, 2, 1));
    click(f->Command3d3);
    calendarPicks(QDate(2027, 2, 28));
    ASSERT_EQ(count(), "0");
    prompts.answer(Answer::Ok, kNoGames);
    click(f->cmdApply);
    settle();
  };
  ASSERT_TRUE(pressFilter());
  applyNothing();
  EXPECT_EQ(w->cboGame->currentIndex(), 4);
  EXPECT_EQ(w->cboGame->currentText(), game);
  EXPECT_EQ(shared().FilterView, 0);
  EXPECT_EQ(reports::worksheetTitle(reports::worksheetShown(*shell::statsView())),
            "Eagles Offensive Stats for  " + game + "  Dec. 31, 2026 at 7:30 PM");

  // The Filter button, then Cancel: back to the game.
  ASSERT_TRUE(pressFilter());
  EXPECT_EQ(shared().SavedFilterIndex, 4);
  click(f->Command2);
  settle();
  EXPECT_FALSE(f);
  EXPECT_EQ(w->cboGame->currentIndex(), 4);
  EXPECT_EQ(w->Ldate->text(), "Dec. 31, 2026");
  EXPECT_EQ(shared().FilterView, 0);

  // "Game Filter" picked in the list, Apply with no game, then "Game Filter"
  // picked again and the Filter button pressed while the filter is open:
  // Cancel still goes back to the game.
  pick(2);
  pick(0);
  f = reports::frmFilter::instance();
  ASSERT_TRUE(f);
  applyNothing();
  EXPECT_EQ(w->cboGame->currentIndex(), 2);
  pick(0);
  ASSERT_TRUE(pressFilter());
  EXPECT_EQ(w->cboGame->currentIndex(), 0);
  click(f->Command2);
  settle();
  EXPECT_EQ(w->cboGame->currentIndex(), 2);
  EXPECT_EQ(w->Ldate->text(), "Oct. 03, 2026");
  EXPECT_EQ(prompts.shown.size(), 2u);

  // Over filtered totals an Apply with no game leaves the totals and their
  // entry; Cancel goes back to them.
  ASSERT_TRUE(pressFilter());
  click(f->cmdAllrounds);
  click(f->cmdApply);
  const QString totals = shell::statsView()->cellText(1, col::A);
  ASSERT_TRUE(pressFilter());
  applyNothing();
  EXPECT_EQ(w->cboGame->currentIndex(), 0);
  EXPECT_EQ(shared().FilterView, 1);
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), totals);
  ASSERT_TRUE(pressFilter());
  EXPECT_EQ(shared().SavedFilterIndex, 0);
}

TEST_F(GameFilter, ApplySavesTheFiguresTypedMeanwhileAndCountsThatGame) {
  // Game 5 (item 4, Dec. 31, 2026 against the Owls) has no record yet.
  openSeason({}, true, {5});
  pick(4);
  ASSERT_TRUE(pressFilter());
  EXPECT_EQ(count(), "7");
  // While the filter is open the coach types the game's figures; Apply asks
  // to save them, and the game just saved is in the totals.
  type(w->T8[1], "5");
  prompts.answer(Answer::Yes, kSaveQuestion);
  click(f->cmdApply);
  EXPECT_EQ(prompts.shown.size(), 1u);
  ASSERT_EQ(shared().StatsCount, 8);
  EXPECT_EQ(shared().StatsRecs[8].GameId, 5);
  EXPECT_EQ(shared().GraphGameCount, 8);
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), "42");  // 1+2+4+5+6+7+8+9
  EXPECT_EQ(w->Label5->text(), "8 Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027");
  EXPECT_EQ(shared().FilterDescription, w->Label5->text());
  EXPECT_EQ(shared().ChangesMade, 0);
}

TEST_F(GameFilter, AFailedSaveStopsApplyWithTheGridAsItWas) {
  openSeason({}, true, {5});
  pick(4);
  ASSERT_TRUE(pressFilter());
  type(w->T8[1], "5");
  ASSERT_TRUE(QDir().mkpath(teamPath() + "stats0.dah"));
  prompts.answer(Answer::Yes, kSaveQuestion).answer(Answer::Ok);
  click(f->cmdApply);
  ASSERT_EQ(prompts.shown.size(), 2u);
  EXPECT_EQ(prompts.shown[1].title, "Brellix...Save Error");
  // Nothing handed over, nothing described: the one game's grid as it was.
  EXPECT_FALSE(w->Label5->isVisible());
  EXPECT_EQ(w->Label4->text(), "1");
  EXPECT_EQ(w->T8[1]->text(), "5");
  EXPECT_FALSE(w->T8[1]->isReadOnly());
  EXPECT_EQ(w->Ldate->text(), "Dec. 31, 2026");
  EXPECT_EQ(w->Laway->text(), "Owls");
  EXPECT_EQ(w->cboGame->currentIndex(), 4);
  EXPECT_EQ(shared().FilterView, 0);
  EXPECT_TRUE(shared().FilterDescription.isEmpty());
  EXPECT_EQ(shared().ChangesMade, 1);
  EXPECT_EQ(shared().StatsCount, 7);
  QDir(teamPath() + "stats0.dah").removeRecursively();
}

TEST_F(GameFilter, ATypedOpponentRecountsAtOnce) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  retype(f->pnlall, "Hawks");
  EXPECT_EQ(count(), "3");
  retype(f->pnlall, "Hawsk");
  EXPECT_EQ(count(), "0");
  EXPECT_EQ(opponents().size(), 4);  // the list to pick from stays
  prompts.answer(Answer::Ok, kNoGames);
  click(f->cmdApply);
  EXPECT_FALSE(w->Label5->isVisible());
}

TEST_F(GameFilter, TheDatesCannotRunBackwards) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  click(f->Command3d2);
  prompts.answer(Answer::Ok, kFromLater);
  calendarPicks(QDate(2027, 4, 1));
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].title, "Date Change");
  EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Exclamation);
  EXPECT_EQ(prompts.shown[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(f->pnlfrom->text(), "Mar. 13, 2027");
  EXPECT_EQ(count(), "1");  // the To day alone
  EXPECT_EQ(opponents(), QStringList{"Owls"});
  EXPECT_EQ(shared().FilterDateField, 0);

  click(f->cmdAllrounds);
  click(f->Command3d3);
  prompts.answer(Answer::Ok, kToEarlier);
  calendarPicks(QDate(2026, 9, 1));
  EXPECT_EQ(f->pnlto->text(), "Sep. 12, 2026");
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(prompts.shown.back().title, "Date Change");
}

TEST_F(GameFilter, YearsAfter2019AndLeapFebruaries) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  enterYear("2030");
  EXPECT_EQ(f->txtyear->text(), "2030");
  EXPECT_EQ(f->pnlfrom->text(), "Jan. 01,2030");
  EXPECT_EQ(count(), "0");
  EXPECT_EQ(monthsEnabled(), std::vector<bool>(12, false));
  enterYear("1979");
  EXPECT_EQ(f->txtyear->text(), "1980");
  EXPECT_EQ(f->pnlto->text(), "Dec. 31,1980");
  enterYear("2101");
  EXPECT_EQ(f->txtyear->text(), "2100");
  // February's last day comes from the calendar: 2028 is a leap year, 2100
  // is not. Months of 30 days end on the 30th.
  f->Command1_Click(1);
  EXPECT_EQ(f->pnlto->text(), "Feb. 28,2100");
  enterYear("2028");
  f->Command1_Click(1);
  EXPECT_EQ(f->pnlfrom->text(), "Feb. 01,2028");
  EXPECT_EQ(f->pnlto->text(), "Feb. 29,2028");
  f->Command1_Click(10);
  EXPECT_EQ(f->pnlto->text(), "Nov. 30,2028");
  // The year of the season's opening games: its months with games.
  enterYear("2026");
  std::vector<bool> fall(12, false);
  fall[8] = fall[9] = fall[10] = fall[11] = true;
  EXPECT_EQ(monthsEnabled(), fall);
  click(f->Command1[11]);  // Dec
  EXPECT_EQ(count(), "1");
  EXPECT_EQ(f->pnlto->text(), "Dec. 31,2026");
}

TEST_F(GameFilter, ASecondFilterShowsOnlyItsOwnTotals) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  click(f->cmdApply);
  shell::StatsView* v = shell::statsView();
  EXPECT_EQ(v->cellText(1, col::A), "42");  // 1+2+4+5+6+7+8+9
  EXPECT_EQ(w->Label5->text(), "8 Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027");
  EXPECT_EQ(v->wins(), 4);
  EXPECT_EQ(v->losses(), 4);
  pressFilter();
  ASSERT_TRUE(f);
  click(f->cmdtournamen);
  EXPECT_EQ(count(), "2");
  click(f->cmdApply);
  EXPECT_EQ(v->cellText(1, col::A), "10");
  EXPECT_EQ(v->cellText(2, col::Played), "2");
  EXPECT_EQ(v->wins(), 0);
  EXPECT_EQ(v->losses(), 2);
  EXPECT_EQ(w->Label5->text(), "2 Tournament Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027");
  EXPECT_EQ(w->Label4->text(), "3");
  // The window stays loaded between Applys and recounts when shown again.
  pressFilter();
  EXPECT_EQ(count(), "2");
  EXPECT_TRUE(f->cmdtournamen->font().bold());
}

TEST_F(GameFilter, AGameWithTwoStatisticsRecordsCountsOnce) {
  data::GameStatsRecord again = statsRecord(9, {11, 12, 13});
  again.Assists[0] = 100;
  openSeason({again});
  ASSERT_TRUE(pressFilter());
  EXPECT_EQ(count(), "8");
  click(f->Command4);  // Playoff Games
  EXPECT_EQ(count(), "2");
  click(f->cmdApply);
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), "108");  // 8 + the last record of game 9
}

TEST_F(GameFilter, NoPlayedGamesOpensOnTodayWithNoCount) {
  openSeason({}, false);
  ASSERT_TRUE(pressFilter());
  const QString today = data::entryDateText(QDate::currentDate());
  EXPECT_EQ(f->pnlfrom->text(), today);
  EXPECT_EQ(f->pnlto->text(), today);
  EXPECT_EQ(count(), "0");
  EXPECT_TRUE(opponents().isEmpty());
  click(f->cmdAllrounds);
  EXPECT_EQ(f->pnlfrom->text(), today);
  EXPECT_EQ(count(), "0");
  prompts.answer(Answer::Ok, kNoGames);
  click(f->cmdApply);
}

TEST_F(GameFilter, AnOpenTeamGraphTakesTheCaptionAndRedrawsAClosedOneIsLeftAlone) {
  openSeason();
  // A stand-in team graph: its caption and its trigger label.
  auto* graph = new QWidget;
  graph->setAttribute(Qt::WA_DeleteOnClose);
  shell::registerWindow(graph, "frmGDif");
  auto* lck = new shell::LabelTrigger(graph);
  lck->setObjectName("lck");
  int redraws = 0;
  QString gridAtRedraw;
  lck->setCommand([&] {
    ++redraws;
    gridAtRedraw = shell::statsView()->cellText(1, col::A);
  });
  shared().TeamGraphOpen = 1;
  shared().FilterPending = 1;
  ASSERT_TRUE(pressFilter());
  click(f->Command4);
  click(f->cmdApply);
  EXPECT_EQ(graph->windowTitle(),
            "Eagles  Offensive - 2 Playoff Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027");
  EXPECT_EQ(shared().GraphSwitchFlag, 1);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(gridAtRedraw, "17");

  // Closed otherwise than by its Exit: FilterPending is still 1, and the next
  // Apply leaves the closed window alone.
  graph->close();
  settle();
  shared().GraphSwitchFlag = 0;
  pressFilter();
  click(f->cmdApply);
  EXPECT_EQ(redraws, 1);
  EXPECT_EQ(shared().FilterPending, 0);
  EXPECT_EQ(shared().GraphSwitchFlag, 0);
  EXPECT_EQ(w->Label5->text(), "2 Playoff Games with All Teams from Sep. 12, 2026 to Mar. 13, 2027");
}

TEST_F(GameFilter, ASaveOfTheStatsManagerClosesTheFilterWhichThenCountsTheNewFigures) {
  openSeason();
  pick(2);
  ASSERT_TRUE(pressFilter());
  // The grid still shows game 2 while the filter is open; its save closes
  // the filter, which builds its list of played games afresh next time.
  retype(w->T8[1], "7");
  click(w->Command4);
  settle();
  EXPECT_FALSE(f);
  // The list names the game saved again, not "Game Filter".
  EXPECT_EQ(w->cboGame->currentIndex(), 2);
  EXPECT_EQ(shared().FilterView, 0);
  pressFilter();
  ASSERT_TRUE(f);
  click(f->cmdApply);
  EXPECT_EQ(shell::statsView()->cellText(1, col::A), "47");
}

// Tab goes through the window as it stands, row by row and left to right:
// the dates, the opponent box (one stop for the box and the list under it),
// All Teams, then the kinds, Year and the months as their rows run, Apply
// and Cancel. Shift+Tab walks the same way back.
TEST_F(GameFilter, TabFollowsTheWindowRowByRow) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  // A month button takes the focus when a game of the year lies in its month.
  struct Case {
    const char* year;
    QStringList order;
  };
  const std::vector<Case> cases = {
      {"2027",  // January and March, left of Playoff Games
       {"Command3d2", "Command3d3", "pnlall", "Command3d1",
        "cmdAllrounds", "Command3", "cmdyear", "cmdtournamen",
        "Command1_0", "Command1_2", "Command4",
        "cmdApply", "Command2"}},
      {"2026",  // September to December, in the row below Playoff Games
       {"Command3d2", "Command3d3", "pnlall", "Command3d1",
        "cmdAllrounds", "Command3", "cmdyear", "cmdtournamen",
        "Command4", "Command1_8", "Command1_9", "Command1_10", "Command1_11",
        "cmdApply", "Command2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    enterYear(c.year);
    EXPECT_EQ(testing_support::tabWalk(f->Command3d2, c.order.size() - 1), c.order);
    QStringList backwards = c.order;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(testing_support::tabWalk(f->Command2, c.order.size() - 1, true), backwards);
  }
}

// The opponent is typed into the box Tab reaches, or picked from the list
// that F4 or Alt+Down opens there.
TEST_F(GameFilter, TheOpponentIsTypedOrPickedByKeyboard) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  ASSERT_EQ(testing_support::tabWalk(f->Command3d3, 1), (QStringList{"Command3d3", "pnlall"}));
  QTest::keyClicks(f->pnlall, "Hawks");  // Tab selected " ALL TEAMS": typing replaces it
  EXPECT_EQ(f->pnlall->text(), "Hawks");
  EXPECT_EQ(count(), "3");

  const std::pair<Qt::Key, Qt::KeyboardModifiers> openers[] = {{Qt::Key_F4, Qt::NoModifier},
                                                               {Qt::Key_Down, Qt::AltModifier}};
  for (const auto& [key, modifiers] : openers) {
    SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
    f->pnlall->setFocus();
    QTest::keyClick(f->pnlall, key, modifiers);
    ASSERT_TRUE(f->Combo1->view()->isVisible());
    // Bears, Hawks, Owls, Wolves: the list opens on the first.
    QTest::keyClick(f->Combo1->view(), Qt::Key_Down);
    QTest::keyClick(f->Combo1->view(), Qt::Key_Down);
    QTest::keyClick(f->Combo1->view(), Qt::Key_Return);
    EXPECT_FALSE(f->Combo1->view()->isVisible());
    EXPECT_EQ(f->pnlall->text(), QStringLiteral("Owls").leftJustified(40, ' '));
    EXPECT_EQ(count(), "2");
    EXPECT_EQ(QApplication::focusWidget(), f->cmdApply);
    click(f->Command3d1);  // All Teams
  }
}

// The interfaces named `name` in the accessible tree below `node`, as a
// screen reader walks it.
void collectAccessible(QAccessibleInterface* node, const QString& name, std::vector<QAccessibleInterface*>& out) {
  if (!node) return;
  if (node->text(QAccessible::Name) == name) out.push_back(node);
  for (int i = 0; i < node->childCount(); ++i) collectAccessible(node->child(i), name, out);
}

// Its whole text, read through the accessible interface.
QString accessibleText(QAccessibleInterface* box) {
  QAccessibleTextInterface* text = box->textInterface();
  return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// The opponent box is found by its name in the window's accessible tree,
// with the text it shows; it reports the focus that Tab brings it, takes
// typing, reads back what was typed, and the count follows.
TEST_F(GameFilter, TheOpponentBoxIsFoundReadAndTypedIntoThroughTheAccessibleTree) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  std::vector<QAccessibleInterface*> found;
  collectAccessible(QAccessible::queryAccessibleInterface(f.data()), QStringLiteral("Opponent"), found);
  ASSERT_EQ(found.size(), 1u);
  QAccessibleInterface* box = found.front();
  EXPECT_EQ(box->role(), QAccessible::EditableText);
  EXPECT_TRUE(box->state().focusable);
  EXPECT_FALSE(box->state().focused);
  EXPECT_EQ(accessibleText(box), " ALL TEAMS");
  EXPECT_EQ(box->text(QAccessible::Value), " ALL TEAMS");

  ASSERT_EQ(testing_support::tabWalk(f->Command3d3, 1), (QStringList{"Command3d3", "pnlall"}));
  EXPECT_TRUE(box->state().focused);
  auto* typedInto = qobject_cast<QWidget*>(box->object());
  ASSERT_TRUE(typedInto);
  QTest::keyClicks(typedInto, "Hawks");  // Tab selected the whole text: typing replaces it
  EXPECT_EQ(accessibleText(box), "Hawks");
  EXPECT_EQ(box->text(QAccessible::Value), "Hawks");
  EXPECT_EQ(count(), "3");
  QTest::keyClick(typedInto, Qt::Key_Backspace);
  EXPECT_EQ(accessibleText(box), "Hawk");
  EXPECT_EQ(count(), "0");  // no opponent of that name
  QTest::keyClick(typedInto, Qt::Key_Tab);
  EXPECT_FALSE(box->state().focused);
  EXPECT_EQ(QApplication::focusWidget(), f->Command3d1);
}

// The keys and the wheel that move a combo box's pick move the opponent
// list's pick from the box over it, each pick counted at once.
TEST_F(GameFilter, TheArrowKeysAndTheWheelInTheOpponentBoxMoveTheListsPick) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  QApplication::setActiveWindow(f);
  ASSERT_EQ(opponents(), (QStringList{"Bears", "Hawks", "Owls", "Wolves"}));
  f->Combo1->setCurrentIndex(0);
  auto wheel = [this](int steps) {
    QWheelEvent turn(QPointF(5, 5), f->pnlall->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120 * steps),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->pnlall, &turn);
  };
  struct Case {
    const char* what;
    std::function<void()> move;
    const char* picked;
    const char* count;
  };
  const Case cases[] = {
      {"Down", [this] { QTest::keyClick(f->pnlall, Qt::Key_Down); }, "Hawks", "3"},
      {"Page Down", [this] { QTest::keyClick(f->pnlall, Qt::Key_PageDown); }, "Owls", "2"},
      {"Up", [this] { QTest::keyClick(f->pnlall, Qt::Key_Up); }, "Hawks", "3"},
      {"Page Up", [this] { QTest::keyClick(f->pnlall, Qt::Key_PageUp); }, "Bears", "2"},
      {"the wheel turned down", [&wheel] { wheel(1); }, "Hawks", "3"},
      {"the wheel turned up", [&wheel] { wheel(-1); }, "Bears", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    f->pnlall->setFocus(Qt::TabFocusReason);
    c.move();
    EXPECT_EQ(f->pnlall->text().trimmed(), c.picked);
    EXPECT_EQ(count(), c.count);
  }
}

// The text position the opponent box shows at its left edge as it paints
// itself (0: the text shows from its first letter).
int positionAtLeftEdge(QLineEdit* box) {
  box->grab();  // a line edit scrolls its text as it paints it
  return box->inputMethodQuery(Qt::ImCursorPosition, QPointF(1, box->height() / 2)).toInt();
}

// The opponent box covers the list's whole text field, so that none of the
// list's own text shows beside it; a long opponent picked from the list shows
// from its first letter, not scrolled to the blanks that fill its field.
TEST_F(GameFilter, TheOpponentBoxShowsItsOwnTextFromItsStart) {
  // A long opponent, whose field's blanks run past the box.
  std::vector<data::GameStatsRecord> records;
  for (qint16 id : {1, 2}) {
    records.push_back(statsRecord(id, {11, 12}));
    records.back().Minutes[0] = 2;
    records.back().Played[0] = 1;
  }
  writeTeamFiles({{"Ann", "Lee", "7", 11}, {"Bea", "Moss", "12", 12}},
                 {{1, QDate(2026, 9, 12), "Harbor City Central Mariners Academy", 1, kRegular},
                  {2, QDate(2026, 10, 3), "Bears", 0, kRegular}},
                 records);
  startProgram();
  ASSERT_TRUE(openStats());
  w->Timer1_Timer();
  ASSERT_TRUE(pressFilter());
  click(f->Command3d1);  // All Teams: the list of opponents is made
  pickOpponent("Harbor City Central Mariners Academy");
  // The caret at the box's left edge: its start is what shows.
  EXPECT_LT(f->pnlall->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(),
            f->pnlall->fontMetrics().averageCharWidth());
  // Between the box and the list's arrow: no ink of the list's text.
  QStyleOptionComboBox o;
  o.initFrom(f->Combo1);
  const QRect arrow = f->Combo1->style()
                          ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, f->Combo1)
                          .translated(f->Combo1->pos());
  const QImage shot = f->grab().toImage();
  const QRect box(f->pnlall->mapTo(f, QPoint(0, 0)), f->pnlall->size());
  int ink = 0;
  for (int x = box.right() + 1; x < arrow.left(); ++x)
    for (int y = box.top(); y <= box.bottom(); ++y) ink += qGray(shot.pixel(x, y)) < 160;
  EXPECT_EQ(ink, 0);
}

// A short opponent from the list, whose blanks to the field's width run just
// past the box, shows from its first letter whether Tab brings the focus to
// the box, takes it on or brings it back; Tab selects it whole, so that
// typing replaces it.
TEST_F(GameFilter, TheOpponentShowsFromItsFirstLetterWithTheFocusAndWithout) {
  openSeason();
  ASSERT_TRUE(pressFilter());
  QApplication::setActiveWindow(f);
  // A name the box holds, whose blanks run past it.
  const QString name = QStringLiteral("Lakeside Tigers of Riverside");
  const QString padded = name.leftJustified(40, ' ');
  ASSERT_LT(f->pnlall->fontMetrics().horizontalAdvance(name), f->pnlall->width());
  ASSERT_GT(f->pnlall->fontMetrics().horizontalAdvance(padded), f->pnlall->width());
  f->Combo1->addItem(padded);
  pickOpponent(name);
  ASSERT_EQ(f->pnlall->text(), padded);
  EXPECT_EQ(positionAtLeftEdge(f->pnlall), 0) << "picked";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(testing_support::tabWalk(f->Command3d3, 1), (QStringList{"Command3d3", "pnlall"}));
    EXPECT_EQ(positionAtLeftEdge(f->pnlall), 0) << "Tab to the box";
    EXPECT_EQ(f->pnlall->selectedText(), padded);
    QTest::keyClick(f->pnlall, Qt::Key_Tab);
    ASSERT_FALSE(f->pnlall->hasFocus());
    EXPECT_EQ(positionAtLeftEdge(f->pnlall), 0) << "Tab on";
    ASSERT_EQ(testing_support::tabWalk(f->Command3d1, 1, true), (QStringList{"Command3d1", "pnlall"}));
    EXPECT_EQ(positionAtLeftEdge(f->pnlall), 0) << "Shift+Tab back";
    EXPECT_EQ(f->pnlall->selectedText(), padded);
  }
  QTest::keyClicks(f->pnlall, "Owls");
  EXPECT_EQ(f->pnlall->text(), "Owls");
}

}  // namespace
