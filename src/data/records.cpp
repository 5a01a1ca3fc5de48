/*
 * Reads and writes the reserved per-slot columns inside GameStatsRecord's GoalieBlock as
 * little-endian floats or 16-bit integers, addressed by record offset and slot; each accessor maps
 * through goaliePos, and a position outside the block reads as 0 and writes nothing.
 */
#include "data/records.h"

#include <QtEndian>

namespace data {
namespace {

// The record offset where GoalieBlock starts, matching describe(); 1382 + 1440 = 2822, where
// SpareText begins.
constexpr int kGoalieStart = 1382;
constexpr int kGoalieLength = 1440;

// Byte position inside GoalieBlock of element `slot` (1..30) of the column
// that starts at `recordOffset`; -1 when it does not lie inside the block.
int goaliePos(int recordOffset, int slot, int size) {
  if (slot < 1 || slot > GameStatsRecord::Slots) return -1;
  // Offset 1442, slot 3, size 4: 1442 - 1382 + 2 * 4 = 68.
  const int pos = recordOffset - kGoalieStart + (slot - 1) * size;
  // An element that would run past the block's end is rejected whole, not cut.
  return (pos < 0 || pos + size > kGoalieLength) ? -1 : pos;
}

}  // namespace

float GameStatsRecord::goalieSingle(int recordOffset, int slot) const {
  const int pos = goaliePos(recordOffset, slot, 4);
  return pos < 0 ? 0.0f : qFromLittleEndian<float>(GoalieBlock.bytes.data() + pos);
}

void GameStatsRecord::setGoalieSingle(int recordOffset, int slot, float value) {
  const int pos = goaliePos(recordOffset, slot, 4);
  if (pos >= 0) qToLittleEndian<float>(value, GoalieBlock.bytes.data() + pos);
}

qint16 GameStatsRecord::goalieInt(int recordOffset, int slot) const {
  const int pos = goaliePos(recordOffset, slot, 2);
  return pos < 0 ? 0 : qFromLittleEndian<qint16>(GoalieBlock.bytes.data() + pos);
}

void GameStatsRecord::setGoalieInt(int recordOffset, int slot, qint16 value) {
  const int pos = goaliePos(recordOffset, slot, 2);
  if (pos >= 0) qToLittleEndian<qint16>(value, GoalieBlock.bytes.data() + pos);
}

}  // namespace data
