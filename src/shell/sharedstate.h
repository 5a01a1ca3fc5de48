#pragma once
// The values the windows share: the open team, its tables in memory, and the
// flags and codes by which windows coordinate. One instance lives for the
// program's life; windows read and write its members directly through shared().
// Tables are counted from 1 (element 0 unused) with a separate count;
// FieldRecs alone is counted from 0.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

#include "data/records.h"
#include "data/recordfile.h"

namespace shell {

// One played game (it has statistics and is not a practice), for the graphs.
struct GraphGame {
  qint16 GameId = 0;
  QString Opponent;
  qint16 GameKind = 0;
  QDate GameDate;
};

struct SharedState {
  // --- the open team and its tables ---
  QString TeamPath;  // team folder + "/", empty when no team is open
  QString TeamName;
  data::Table<data::ScheduleRecord> ScheduleRecs = data::Table<data::ScheduleRecord>(1);
  qint16 ScheduleCount = 0;
  qint16 LastGameId = 0;
  data::Table<data::GameStatsRecord> StatsRecs = data::Table<data::GameStatsRecord>(1);
  qint16 StatsCount = 0;
  data::Table<data::PlayerRecord> PlayerRecs = data::Table<data::PlayerRecord>(1);
  qint16 PlayerCount = 0;
  // The bytes of "teammem.dah" past the 25 players read (a roster file from
  // elsewhere may hold more): written back after the roster, never lost.
  QByteArray PlayerFileTail;
  qint16 LastPlayerId = 0;
  data::PlayerCounterRecord PlayerCounter;
  data::TeamAdminRecord TeamAdmin;
  qint16 AdminIndex = 0;
  qint16 GameMinutes = 0;
  std::vector<data::PlayingFieldRecord> FieldRecs;  // counted from 0
  qint16 FieldCount = 0;
  QDateTime CalendarDate;

  // --- team selection ---
  qint16 NeedTeamSelect = 0;
  qint16 TeamDialogMode = 0;  // 1 select, 2 add, 3 delete
  QString SelectedTeamName;

  // --- window and screen coordination ---
  qint16 ChangesMade = 0;
  qint16 HelpContextId = 0;
  qint16 ActiveReport = 0;  // 1 Team, 2 Schedule, 3 Lineup, 4 Stats
  qint16 EmailPending = 0;
  QString ReportFile;
  QString MailRecipients;
  QString MailText;
  qint16 ScreenMode = 0;
  qint16 SavedMode = 0;
  qint16 CalYear = 0;
  qint16 CalMonth = 0;
  qint16 CalDay = 0;
  qint16 FilterDatePick = 0;
  qint16 FilterDateField = 0;

  // --- Lineup Manager ---
  qint16 LineupGame = 0;
  qint16 AllowFloat = 0;
  data::Table<data::LineupRecord> LineupRecs = data::Table<data::LineupRecord>(1);
  qint16 LineupCount = 0;
  qint16 LineupReload = 0;
  qint16 ReturnPeriod = 0;
  std::vector<QString> OrderNums;
  QString SumGameTitle;
  QString SumGameDate;
  QString SumGameTime;

  // --- Stats Manager ---
  qint16 LoadingGame = 0;
  qint16 FillingTotals = 0;
  qint16 FilterView = 0;
  QStringList GameCaptions;
  std::vector<GraphGame> GraphGames = std::vector<GraphGame>(1);
  qint16 GraphGameCount = 0;

  // --- Graphs ---
  qint16 GraphStatIndex = 0;
  qint16 GraphSwitchFlag = 0;
  qint16 GraphPlayerIndex = 0;
  qint16 SavedGameIndex = 0;
  qint16 TeamGraphOrder = 0;
  qint16 PlayerGraphKind = 0;
  qint16 TeamGraphOpen = 0;

  // --- Game Filter ---
  qint16 FilterGameCount = 0;
  qint16 GameTypeFilter = 0;
  qint16 TypeFilterActive = 0;
  qint16 RecountOnActivate = 0;
  qint16 KeepTeamList = 0;
  qint16 FilterPending = 0;
  qint16 SavedFilterIndex = 0;
  QString FilterDescription;
};

// The one shared instance.
SharedState& shared();
// Replaces it with a fresh instance (every number 0, every text and table
// empty); tests start each case with this.
void resetShared();

}  // namespace shell
