#include "lineup/lineuprules.h"

#include <algorithm>

#include "data/datetext.h"

namespace lineup {

const std::array<QString, kCourtSlots> PositionCodes = {QStringLiteral("Ce"), QStringLiteral("PF"),
                                                        QStringLiteral("SF"), QStringLiteral("PG"),
                                                        QStringLiteral("SG")};
const std::array<QString, kStoredSlots> SlotNames = {
    QStringLiteral("Center"),      QStringLiteral("Power Forward"),  QStringLiteral("Small Forward"),
    QStringLiteral("Point Guard"), QStringLiteral("Shooting Guard"), QStringLiteral("Goalie")};

namespace {

const QString kAvailable = QStringLiteral("1");
const QString kUnavailable = QStringLiteral("0");

bool validRecord(const data::Table<data::LineupRecord>& recs, int count, int n) {
  return n >= 1 && n <= count && n < static_cast<int>(recs.size());
}

// The stored rows a save writes: the board's rows, at most the record's 31.
int storedRows(const LineupBoard& board) { return std::min(board.rowCount(), data::LineupRecord::Rows - 1); }

}  // namespace

int slotOfCode(const QString& code) {
  const QString c = data::trimBlanks(code);
  for (int s = 0; s < kCourtSlots; ++s)
    if (c == PositionCodes[s]) return s;
  return -1;
}

QString rowText(const data::PlayerRecord& player) {
  QString jersey = data::shownText(player.JerseyNum);
  if (jersey.size() == 1) jersey += QLatin1Char(' ');
  return jersey + QStringLiteral("  ") + data::shownText(player.FirstName) + QStringLiteral("  ") + data::shownText(player.LastName);
}

// ---------------------------------------------------------------------------
// The board

void LineupBoard::setRoster(const data::Table<data::PlayerRecord>& players, int count) {
  count = std::clamp(count, 0, static_cast<int>(players.size()) - 1);
  rows_.assign(count + 1, LineupRow());
  for (int i = 1; i <= count; ++i) {
    rows_[i].PlayerId = players[i].PlayerId;
    rows_[i].Text = rowText(players[i]);
  }
  slots_.fill(0);
}

void LineupBoard::clear() {
  for (LineupRow& r : rows_) {
    r.Ticked = false;
    r.Code.clear();
    r.OrderText.clear();
  }
  slots_.fill(0);
}

int LineupBoard::slotRow(int slot) const {
  return slot >= 0 && slot < kCourtSlots ? slots_[slot] : 0;
}

QString LineupBoard::slotCaption(int slot) const {
  if (slot < 0 || slot >= kStoredSlots) return QString();
  const int r = slotRow(slot);
  return r > 0 ? data::trimBlanks(rows_[r].Text) : SlotNames[slot];
}

void LineupBoard::setSlotRow(int slot, int r) {
  if (slot >= 0 && slot < kCourtSlots) slots_[slot] = r >= 1 && r <= rowCount() ? r : 0;
}

int LineupBoard::rowOfPlayer(qint16 playerId, int hint) const {
  if (hint >= 1 && hint <= rowCount() && rows_[hint].PlayerId == playerId) return hint;
  for (int i = 1; i <= rowCount(); ++i)
    if (rows_[i].PlayerId == playerId) return i;
  return 0;
}

void LineupBoard::setCode(int r, const QString& code) {
  if (r < 0 || r > rowCount()) return;
  LineupRow& row = rows_[r];
  row.Code = code;
  // A ticked row never keeps an empty code: it is on the bench.
  if (row.Code.isEmpty() && row.Ticked && r > 0) row.Code = kBenchCode;
}

void LineupBoard::sendToBench(int r) { setCode(r, QString()); }

bool LineupBoard::setTicked(int r, bool ticked) {
  if (r < 1 || r > rowCount() || rows_[r].Ticked == ticked) return false;
  LineupRow& row = rows_[r];
  row.Ticked = ticked;
  if (ticked) {
    if (row.Code.isEmpty()) setCode(r, kBenchCode);
  } else {
    // An unavailable player stands on no position.
    for (int& s : slots_)
      if (s == r) s = 0;
    row.Code.clear();
  }
  return true;
}

bool LineupBoard::press(int r) {
  if (r < 1 || r > rowCount()) return false;
  const bool changed = setTicked(r, true);
  if (rows_[r].Code.isEmpty()) setCode(r, kBenchCode);
  return changed;
}

bool LineupBoard::drop(int r, int slot) {
  if (r < 1 || r > rowCount() || slot < 0 || slot >= kCourtSlots) return false;
  // The press that starts a drag makes the player available.
  bool changed = press(r);
  const QString& code = PositionCodes[slot];
  if (slots_[slot] != r) {
    slots_[slot] = r;
    changed = true;
  }
  setCode(r, code);
  // A player who is moved leaves his old position.
  for (int s = 0; s < kCourtSlots; ++s) {
    if (s != slot && slots_[s] == r) {
      slots_[s] = 0;
      changed = true;
    }
  }
  // Whoever held the position goes to the bench (or stays unavailable).
  for (int k = 1; k <= rowCount(); ++k) {
    if (k != r && rows_[k].Code == code) {
      sendToBench(k);
      changed = true;
    }
  }
  return changed;
}

bool LineupBoard::doubleClick(int slot) {
  const int r = slotRow(slot);
  if (r == 0) return false;
  slots_[slot] = 0;
  sendToBench(r);
  return true;
}

bool LineupBoard::rowBold(int r) const {
  if (r < 0 || r > rowCount()) return true;
  const QString text = data::trimBlanks(rows_[r].Text);
  for (const LineupRow& other : rows_)
    if (data::trimBlanks(other.OrderText) == text) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Records

std::vector<int> matchStoredRows(const LineupBoard& board, const data::LineupRecord& rec) {
  const int n = board.rowCount();
  std::vector<int> match(n + 1, -1);
  std::vector<bool> taken(data::LineupRecord::Rows, false);
  for (int m = 1; m <= n; ++m) {
    // Row 0 is the template row and holds no player.
    for (int r = 1; r < data::LineupRecord::Rows; ++r) {
      if (!taken[r] && rec.PlayerId[r] == board.row(m).PlayerId) {
        taken[r] = true;
        match[m] = r;
        break;
      }
    }
  }
  return match;
}

int periodOneRecord(const data::Table<data::LineupRecord>& recs, int count) {
  int found = 0;
  for (int n = 1; validRecord(recs, count, n); ++n)
    if (recs[n].Period == 1) found = n;
  return found > 0 ? found : 1;
}

int showLineup(LineupBoard& board, const data::Table<data::LineupRecord>& recs, int count) {
  board.clear();
  const int n = board.rowCount();
  if (!validRecord(recs, count, 1)) return 0;

  // Ticks: the availability in record 2 at the row where the first period-1
  // record holds each player.
  int firstPeriodOne = 0;
  for (int k = 1; validRecord(recs, count, k) && firstPeriodOne == 0; ++k)
    if (recs[k].Period == 1) firstPeriodOne = k;
  if (firstPeriodOne > 0 && validRecord(recs, count, 2)) {
    const std::vector<int> match = matchStoredRows(board, recs[firstPeriodOne]);
    for (int m = 1; m <= n; ++m)
      if (match[m] >= 0) board.setTicked(m, data::shownText(recs[2].PosCode[match[m]]) == kAvailable);
  }

  // The period-1 records: order texts by row, court codes by player.
  int current = 0;
  std::vector<QString> courtCode(n + 1);
  const int rows = storedRows(board);
  for (int k = 1; validRecord(recs, count, k); ++k) {
    if (recs[k].Period != 1) continue;
    current = k;
    for (int r = 0; r <= rows; ++r) board.row(r).OrderText = data::shownText(recs[k].OrderText[r]);
    const std::vector<int> match = matchStoredRows(board, recs[k]);
    for (int m = 1; m <= n; ++m)
      if (match[m] >= 0) courtCode[m] = data::shownText(recs[k].PosCode[match[m]]);
  }
  // Order texts that name no row are dropped, and so is a repeat of one.
  for (int r = 1; r <= n; ++r) {
    QString& order = board.row(r).OrderText;
    bool namesRow = false;
    for (int i = 1; i <= n && !namesRow; ++i) namesRow = data::trimBlanks(board.row(i).Text) == order;
    if (!namesRow) order.clear();
  }
  for (int l = 1; l <= n; ++l) {
    const QString order = board.row(l).OrderText;
    if (order.isEmpty()) continue;
    for (int k = l + 1; k <= n; ++k)
      if (board.row(k).OrderText == order) board.row(k).OrderText.clear();
  }
  // The court: for each position the first row, in roster order, holding it.
  for (int s = 0; s < kCourtSlots; ++s) {
    for (int m = 1; m <= n; ++m) {
      if (courtCode[m] == PositionCodes[s]) {
        board.setSlotRow(s, m);
        break;
      }
    }
  }

  // The position column from record 1.
  const std::vector<int> match = matchStoredRows(board, recs[1]);
  for (int m = 1; m <= n; ++m) board.setCode(m, match[m] >= 0 ? data::shownText(recs[1].PosCode[match[m]]) : QString());
  return current;
}

bool isFirstSave(int count) { return count < 2; }

namespace {

// A row's code in the period-1 record: its position code.
QString positionField(const LineupRow& row) { return data::trimBlanks(row.Code); }
// A row's code in an availability record: "1" ticked, "0" not.
QString availabilityField(const LineupRow& row) { return row.Ticked ? kAvailable : kUnavailable; }

// What a save takes from the board for the lineup record of the period shown:
// each row's text, order text, player and position code, and each position's
// caption.
void storeShownPeriod(data::LineupRecord& rec, const LineupBoard& board) {
  for (int j = 0; j <= storedRows(board); ++j) {
    const LineupRow& row = board.row(j);
    rec.ListText[j].set(data::trimBlanks(row.Text));
    rec.OrderText[j].set(data::trimBlanks(row.OrderText));
    rec.PlayerId[j] = row.PlayerId;
    rec.PosCode[j].set(positionField(row));
  }
  for (int s = 0; s < kStoredSlots; ++s) rec.CourtText[s].set(board.slotCaption(s));
}

// The availability codes of an availability record.
void storeAvailability(data::LineupRecord& rec, const LineupBoard& board) {
  for (int j = 0; j <= storedRows(board); ++j) rec.PosCode[j].set(availabilityField(board.row(j)));
}

}  // namespace

void storeLineup(data::Table<data::LineupRecord>& recs, qint16& count, const LineupBoard& board, qint16 gameId) {
  if (isFirstSave(count)) {
    recs.assign(1, data::LineupRecord());
    for (int n = 1; n <= kPeriods; ++n) {
      data::LineupRecord rec;
      rec.GameId = gameId;
      rec.Period = static_cast<qint16>(n);
      // Every record carries the rows and positions; records 2 to 6 then take
      // the availability in place of the position codes.
      storeShownPeriod(rec, board);
      if (n > 1) storeAvailability(rec, board);
      recs.push_back(rec);
    }
    count = kPeriods;
    return;
  }
  count = static_cast<qint16>(std::min<int>(count, static_cast<int>(recs.size()) - 1));
  storeShownPeriod(recs[periodOneRecord(recs, count)], board);
  storeAvailability(recs[2], board);
}

// ---------------------------------------------------------------------------
// Game lists

std::vector<GameItem> scheduleGames(const data::Table<data::ScheduleRecord>& schedule, int count) {
  count = std::clamp(count, 0, static_cast<int>(schedule.size()) - 1);
  std::vector<GameItem> games;
  games.reserve(count);
  QString visitor, home;
  for (int i = 1; i <= count; ++i) {
    const data::ScheduleRecord& e = schedule[i];
    if (e.GameKind == data::ScheduleRecord::Practice) continue;
    if (e.HomeGame == 1) {
      visitor = data::shownText(e.Opponent);
      home = data::shownText(e.OwnTeam);
    } else if (e.HomeGame == 0) {
      visitor = data::shownText(e.OwnTeam);
      home = data::shownText(e.Opponent);
    }
    games.push_back({e.GameId, e.GameDate.date(), data::shownText(e.GameTime), visitor, home});
  }
  return games;
}

QString gameItemText(const GameItem& game, int blanks) {
  // Written into one string of its final length: the game lists write
  // hundreds of these whenever a window fills them.
  const QString date = blanks > 0 ? data::shortDateText(game.GameDate) : QString();
  const qsizetype spaces = std::max(blanks, 0);
  QString text;
  text.reserve(game.Visitor.size() + 4 + game.Home.size() + spaces + date.size());
  text.append(game.Visitor).append(QLatin1String(" at ")).append(game.Home);
  if (blanks > 0) {
    text.resize(text.size() + spaces, QLatin1Char(' '));
    text.append(date);
  }
  return text;
}

}  // namespace lineup
