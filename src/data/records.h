#pragma once
// The record types of a team folder. Each struct lists its fields once, in
// describe(), with the byte offset of each field; recordfile.h reads and writes
// every type through that list. Field names are those the windows use.
#include <QtGlobal>

#include <array>

#include "data/fields.h"

namespace data {

template <class T, int N>
using Array = std::array<T, N>;

// "teammem.dah": one player, kept sorted by upper-cased LastName; at most 25.
struct PlayerRecord {
  static constexpr int RecordLength = 708;
  static constexpr int DataLength = 708;
  static constexpr const char* FileName = "teammem.dah";
  static constexpr int MaxPlayers = 25;

  FixedText<25> FirstName;
  FixedText<25> LastName;
  FixedText<4> JerseyNum;
  FixedText<25> ContactName;
  FixedText<25> SpareName;
  FixedText<14> Phone1;
  FixedText<50> Address;
  FixedText<20> Zip;
  FixedText<20> City;
  FixedText<30> BirthDate;
  FixedText<2> Age;
  FixedText<50> AltContact;
  FixedText<14> Phone2;
  qint16 EqJersey = 0;
  qint16 EqShorts = 0;
  qint16 EqBall = 0;
  qint16 EqSocks = 0;
  qint16 EqShoes = 0;
  qint16 EqBalls = 0;
  qint16 EqGloves = 0;
  FixedText<200> PlayerNotes;
  FixedText<50> Email;
  FixedText<50> SpareText1;
  FixedText<50> SpareText2;
  Reserved<8> SpareWords1;
  qint16 PlayerId = 0;
  Reserved<6> SpareWords2;
  Reserved<24> SpareTail;

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.FirstName);
    v(25, r.LastName);
    v(50, r.JerseyNum);
    v(54, r.ContactName);
    v(79, r.SpareName);
    v(104, r.Phone1);
    v(118, r.Address);
    v(168, r.Zip);
    v(188, r.City);
    v(208, r.BirthDate);
    v(238, r.Age);
    v(240, r.AltContact);
    v(290, r.Phone2);
    v(304, r.EqJersey);
    v(306, r.EqShorts);
    v(308, r.EqBall);
    v(310, r.EqSocks);
    v(312, r.EqShoes);
    v(314, r.EqBalls);
    v(316, r.EqGloves);
    v(318, r.PlayerNotes);
    v(518, r.Email);
    v(568, r.SpareText1);
    v(618, r.SpareText2);
    v(668, r.SpareWords1);
    v(676, r.PlayerId);
    v(678, r.SpareWords2);
    v(684, r.SpareTail);
  }
  bool operator==(const PlayerRecord&) const = default;
};

// "playercnt.dah": one record, the last issued PlayerId.
struct PlayerCounterRecord {
  static constexpr int RecordLength = 4;
  static constexpr int DataLength = 4;
  static constexpr const char* FileName = "playercnt.dah";

  qint16 LastId = 0;
  qint16 SpareWord = 0;

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.LastId);
    v(2, r.SpareWord);
  }
  bool operator==(const PlayerCounterRecord&) const = default;
};

// "admin.dah": one record, the team's administration data.
struct TeamAdminRecord {
  static constexpr int RecordLength = 810;
  static constexpr int DataLength = 810;
  static constexpr const char* FileName = "admin.dah";

  qint16 MinutesPerGame = 0;
  FixedText<50> League;
  FixedText<50> TeamName;
  FixedText<50> HomeTown;
  FixedText<50> HomeCourt;
  FixedText<50> HeadCoach;
  FixedText<14> HeadPhone;
  FixedText<50> Assist1;
  FixedText<14> Assist1Phone;
  FixedText<50> Assist2;
  FixedText<14> Assist2Phone;
  FixedText<50> SpareCoach;
  FixedText<14> SparePhone;
  qint16 FloatFlag = 0;
  FixedText<50> HeadEmail;
  FixedText<50> Assist1Email;
  FixedText<50> Assist2Email;
  FixedText<50> SpareText1;
  FixedText<50> SpareText2;
  FixedText<50> SpareText3;
  FixedText<50> SpareText4;

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.MinutesPerGame);
    v(2, r.League);
    v(52, r.TeamName);
    v(102, r.HomeTown);
    v(152, r.HomeCourt);
    v(202, r.HeadCoach);
    v(252, r.HeadPhone);
    v(266, r.Assist1);
    v(316, r.Assist1Phone);
    v(330, r.Assist2);
    v(380, r.Assist2Phone);
    v(394, r.SpareCoach);
    v(444, r.SparePhone);
    v(458, r.FloatFlag);
    v(460, r.HeadEmail);
    v(510, r.Assist1Email);
    v(560, r.Assist2Email);
    v(610, r.SpareText1);
    v(660, r.SpareText2);
    v(710, r.SpareText3);
    v(760, r.SpareText4);
  }
  bool operator==(const TeamAdminRecord&) const = default;
};

// True when the administration record holds a team name: not blanks only and
// not a field never written (which begins with a NUL). The Schedule, Lineup and
// Stats commands and the managers ask this before working on the team.
inline bool teamNameEntered(const TeamAdminRecord& admin) {
  const QString name = admin.TeamName.text();
  return !name.isEmpty() && name.front() != QChar(0);
}


// "schedule.dah": one game or practice, kept sorted by GameDate. The record
// fills 387 bytes of its 393-byte slot.
struct ScheduleRecord {
  static constexpr int RecordLength = 393;
  static constexpr int DataLength = 387;
  static constexpr const char* FileName = "schedule.dah";

  enum Kind : qint16 { NoKind = 0, Practice = 1, Game = 2, PlayoffGame = 3, TournamentGame = 4 };
  static constexpr qint16 NoScore = 1000;

  qint16 GameId = 0;
  qint16 SpareWord1 = 0;
  FixedText<40> OwnTeam;
  qint16 OwnScore = 0;
  FixedText<40> Opponent;
  qint16 OpponentScore = 0;
  qint16 HomeGame = 0;
  DateField GameDate;
  FixedText<10> GameTime;
  FixedText<40> Location;
  qint16 GameKind = 0;
  qint16 SpareWord2 = 0;
  FixedText<200> ScheduleNotes;
  qint16 DefaultWin = 0;
  qint16 DefaultLoss = 0;
  FixedText<25> SpareText;
  Reserved<4> SpareWords;

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.GameId);
    v(2, r.SpareWord1);
    v(4, r.OwnTeam);
    v(44, r.OwnScore);
    v(46, r.Opponent);
    v(86, r.OpponentScore);
    v(88, r.HomeGame);
    v(90, r.GameDate);
    v(100, r.GameTime);
    v(110, r.Location);
    v(150, r.GameKind);
    v(152, r.SpareWord2);
    v(154, r.ScheduleNotes);
    v(354, r.DefaultWin);
    v(356, r.DefaultLoss);
    v(358, r.SpareText);
    v(383, r.SpareWords);
  }
  bool operator==(const ScheduleRecord&) const = default;
};

// "fields.dah": one playing-field name.
struct PlayingFieldRecord {
  static constexpr int RecordLength = 50;
  static constexpr int DataLength = 50;
  static constexpr const char* FileName = "fields.dah";

  FixedText<50> PlayingField;

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.PlayingField);
  }
  bool operator==(const PlayingFieldRecord&) const = default;
};

// "stats.dah": one game's statistics, 30 player slots found by PlayerId.
// Arrays are indexed from 0 here: slot k of the file is element k - 1.
struct GameStatsRecord {
  static constexpr int RecordLength = 4142;
  static constexpr int DataLength = 4142;
  static constexpr const char* FileName = "stats.dah";
  static constexpr int Slots = 30;
  static constexpr int PeriodBoxes = 30;

  qint16 GameId = 0;
  Array<qint16, 30> PlayerId{};
  Array<float, 30> Minutes{};
  Array<qint16, 30> FieldGoals{};
  Array<qint16, 30> FieldGoalsAttempted{};
  Array<qint16, 30> ThreesMade{};
  Array<qint16, 30> ThreesAttempted{};
  Array<qint16, 30> FreeThrows{};
  Array<qint16, 30> FreeThrowsAttempted{};
  Array<qint16, 30> Assists{};
  Array<qint16, 30> OffRebounds{};
  Array<qint16, 30> DefRebounds{};
  Array<qint16, 30> BlockedShots{};
  Array<qint16, 30> Steals{};
  Array<qint16, 30> Points{};
  Array<qint16, 30> Turnovers{};
  Array<qint16, 30> Played{};
  Array<float, 30> PlusMinus{};
  Array<float, 30> FGPercent{};
  Array<qint16, 30> ThreePercent{};
  Array<qint16, 30> FTPercent{};
  // Reserved per-slot columns, kept as bytes; see goalieSingle()/goalieInt().
  Reserved<1440> GoalieBlock;
  FixedText<600> SpareText;
  FixedText<600> GameNotes;
  Array<qint16, 30> OwnPeriodScores{};
  Array<qint16, 30> OpponentPeriodScores{};

  // The reserved columns inside GoalieBlock, addressed by their record offset
  // (1382 .. 2762) and the slot k = 1..30.
  float goalieSingle(int recordOffset, int slot) const;
  void setGoalieSingle(int recordOffset, int slot, float value);
  qint16 goalieInt(int recordOffset, int slot) const;
  void setGoalieInt(int recordOffset, int slot, qint16 value);

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.GameId);
    v(2, r.PlayerId);
    v(62, r.Minutes);
    v(182, r.FieldGoals);
    v(242, r.FieldGoalsAttempted);
    v(302, r.ThreesMade);
    v(362, r.ThreesAttempted);
    v(422, r.FreeThrows);
    v(482, r.FreeThrowsAttempted);
    v(542, r.Assists);
    v(602, r.OffRebounds);
    v(662, r.DefRebounds);
    v(722, r.BlockedShots);
    v(782, r.Steals);
    v(842, r.Points);
    v(902, r.Turnovers);
    v(962, r.Played);
    v(1022, r.PlusMinus);
    v(1142, r.FGPercent);
    v(1262, r.ThreePercent);
    v(1322, r.FTPercent);
    v(1382, r.GoalieBlock);
    v(2822, r.SpareText);
    v(3422, r.GameNotes);
    v(4022, r.OwnPeriodScores);
    v(4082, r.OpponentPeriodScores);
  }
  bool operator==(const GameStatsRecord&) const = default;
};

// One lineup file per game, one record per period 1..6. Row arrays hold rows
// 0..30 of the Lineup Manager's list (row 0 stands for no player).
struct LineupRecord {
  static constexpr int RecordLength = 3447;
  static constexpr int DataLength = 3447;
  static constexpr int Rows = 31;
  static constexpr int CourtSlots = 11;

  Array<FixedText<25>, 11> CourtText{};
  Array<FixedText<25>, 31> ListText{};
  Array<FixedText<25>, 31> OrderText{};
  Array<FixedText<25>, 31> PosCode{};
  qint16 GameId = 0;
  qint16 Period = 0;
  Array<qint16, 3> SpareInts{};
  Array<FixedText<25>, 31> SpareText{};
  Array<qint16, 31> PlayerId{};

  template <class R, class V>
  static void describe(R& r, V& v) {
    v(0, r.CourtText);
    v(275, r.ListText);
    v(1050, r.OrderText);
    v(1825, r.PosCode);
    v(2600, r.GameId);
    v(2602, r.Period);
    v(2604, r.SpareInts);
    v(2610, r.SpareText);
    v(3385, r.PlayerId);
  }
  bool operator==(const LineupRecord&) const = default;
};

}  // namespace data
