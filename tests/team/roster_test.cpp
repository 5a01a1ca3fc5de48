#include <gtest/gtest.h>

#include <QStringList>

#include "team/roster.h"
#include "team/teamfixture.h"

using team_testing::Player;
using team_testing::playerRecord;

namespace {

data::Table<data::PlayerRecord> table(const std::vector<Player>& players) {
  data::Table<data::PlayerRecord> t(1);
  for (const Player& p : players) t.push_back(playerRecord(p));
  return t;
}

QStringList fullNames(const data::Table<data::PlayerRecord>& t) {
  QStringList out;
  for (std::size_t i = 1; i < t.size(); ++i) out << t[i].FirstName.text() + " " + t[i].LastName.text();
  return out;
}

}  // namespace

// Adding Able (appended last) to Adams, Bob Brown, Al Brown, Cole: the
// exchange sort swaps the two Browns on its way.
TEST(Roster, ExchangeSortOfANewPlayer) {
  auto t = table({{"Ann", "Adams"}, {"Bob", "Brown"}, {"Al", "Brown"}, {"Cy", "Cole"}, {"Ed", "Able"}});
  team::SortRoster(t, 5);
  EXPECT_EQ(fullNames(t), QStringList({"Ed Able", "Ann Adams", "Al Brown", "Bob Brown", "Cy Cole"}));
}

TEST(Roster, KeyIsTheUpperCasedBlankPaddedField) {
  auto t = table({{"a", "Obrien"}, {"b", "Smithson"}, {"c", "Dean"}, {"d", "O'Brien"}, {"e", "de Vries"},
                  {"f", "Smith"}, {"g", "adams"}});
  team::SortRoster(t, 7);
  EXPECT_EQ(fullNames(t), QStringList({"g adams", "e de Vries", "c Dean", "d O'Brien", "a Obrien", "f Smith",
                                       "b Smithson"}));
  EXPECT_EQ(team::RosterKey(playerRecord({"", "smith"})), team::RosterKey(playerRecord({"", "SMITH"})));
  EXPECT_EQ(team::RosterKey(playerRecord({"", "Lee"})).size(), 25);
}

TEST(Roster, SortsOnlyTheCountedRecords) {
  auto t = table({{"a", "Young"}, {"b", "Adams"}, {"c", "Able"}});
  team::SortRoster(t, 2);
  EXPECT_EQ(fullNames(t), QStringList({"b Adams", "a Young", "c Able"}));
}

TEST(Roster, ListLine) {
  EXPECT_EQ(team::RosterLine(playerRecord({"Ann", "Lee", 1, "12"})), "12  Ann  Lee");
  EXPECT_EQ(team::RosterLine(playerRecord({"Ann", "Lee", 1, ""})), "  Ann  Lee");
}

TEST(Roster, NextPlayerId) {
  struct Case {
    std::vector<qint16> ids;
    qint16 lastId;
    qint16 expected;
  };
  const Case cases[] = {
      {{}, 0, 1},          // the first player of a new team
      {{1, 2, 5}, 3, 6},   // an id in the roster above the counter
      {{1, 2, 5}, 9, 10},  // the counter above every id: removed ids stay spent
      {{0, 0}, 0, 1},      // players without ids
      {{-4}, 2, 3},
      {{}, 32767, 0},      // no id left
  };
  for (const Case& c : cases) {
    data::Table<data::PlayerRecord> t(1);
    for (qint16 id : c.ids) t.push_back(playerRecord({"A", "B", id}));
    EXPECT_EQ(team::NextPlayerId(t, static_cast<int>(c.ids.size()), c.lastId), c.expected)
        << "last id " << c.lastId;
  }
}
