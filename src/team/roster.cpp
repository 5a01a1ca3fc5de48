/*
 * Implements the roster helpers declared in roster.h, working on records from index 1 up to a
 * count clipped to the table's size.
 */
#include "team/roster.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace team {

QString RosterKey(const data::PlayerRecord& rec) {
  QString key = rec.LastName.raw();
  // One character for one: the key keeps the field's width.
  for (QChar& c : key) c = c.toUpper();
  return key;
}

void SortRoster(data::Table<data::PlayerRecord>& recs, int count) {
  // Clipping to size() - 1 keeps every index valid when count overstates the table; a count of 0
  // or less sorts nothing.
  count = std::min<int>(count, static_cast<int>(recs.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    for (int j = 1; j <= i; ++j) {
      if (RosterKey(recs[i]) < RosterKey(recs[j])) std::swap(recs[i], recs[j]);
    }
  }
}

QString RosterLine(const data::PlayerRecord& rec) {
  return data::shownText(rec.JerseyNum) + QStringLiteral("  ") + data::shownText(rec.FirstName) + QStringLiteral("  ") +
         data::shownText(rec.LastName);
}

qint16 NextPlayerId(const data::Table<data::PlayerRecord>& recs, int count, qint16 lastId) {
  int m = 0;
  count = std::min<int>(count, static_cast<int>(recs.size()) - 1);
  for (int i = 1; i <= count; ++i) m = std::max<int>(m, recs[i].PlayerId);
  const int last = std::max<int>(m, lastId);
  // For example, a largest PlayerId of 7 with lastId 3 gives 8.
  if (last >= std::numeric_limits<qint16>::max()) return 0;
  return static_cast<qint16>(last + 1);
}

}  // namespace team
