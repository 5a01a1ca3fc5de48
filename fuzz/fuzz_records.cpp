// The record-file readers: any bytes as "teammem.dah", "playercnt.dah",
// "admin.dah", "schedule.dah", "stats.dah", "fields.dah" or a lineup file.
// The first input byte picks the file, the rest is its content. Checked: the
// table read never holds more records than the file's slots or the table's
// bound, and every record read writes back to exactly the bytes of its slot.
#include <cstdint>

#include "data/datetext.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "fuzzsupport.h"

namespace {

// Uses each field as a window would show it.
struct ShowFields {
  template <int N>
  void operator()(int, const data::FixedText<N>& t) {
    (void)t.text();
    (void)t.assigned();
  }
  void operator()(int, const data::DateField& d) {
    const QDate day = d.date();
    if (day.isValid()) (void)data::listDateText(day);
  }
  template <class T>
  void operator()(int, const T&) {}
};

template <class R>
void readAs(const char* name, const char* bytes, qsizetype size, int limit, bool wholeOnly) {
  const QString path = fuzzing::putFile(QString::fromLatin1(name), bytes, size);
  bool ok = false;
  const data::Table<R> table =
      wholeOnly ? data::readWholeTable<R>(path, limit, &ok) : data::readTable<R>(path, limit, &ok);
  FUZZ_CHECK(ok);
  const int present = wholeOnly ? data::countWholeRecords<R>(path) : data::countRecords<R>(path);
  const int count = static_cast<int>(table.size()) - 1;
  FUZZ_CHECK(count == std::min(present, limit));
  const QByteArray file(bytes, size);
  for (int i = 1; i <= count; ++i) {
    QByteArray slot = file.mid(static_cast<qsizetype>(i - 1) * R::RecordLength, R::DataLength);
    slot.append(QByteArray(R::DataLength - slot.size(), '\0'));
    FUZZ_CHECK(data::encodeRecord(table[i]) == slot);
    ShowFields show;
    R::describe(table[i], show);
  }
  R first;
  FUZZ_CHECK(data::readRecord(path, 1, first) == (size > 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const auto n = static_cast<qsizetype>(size - 1);
  switch (data[0] % 7) {
    case 0: readAs<data::PlayerRecord>("teammem.dah", bytes, n, data::PlayerRecord::MaxPlayers, false); break;
    case 1: readAs<data::PlayerCounterRecord>("playercnt.dah", bytes, n, 1, false); break;
    case 2: readAs<data::TeamAdminRecord>("admin.dah", bytes, n, 1, false); break;
    case 3: readAs<data::ScheduleRecord>("schedule.dah", bytes, n, data::MaxCount, false); break;
    case 4: readAs<data::GameStatsRecord>("stats.dah", bytes, n, data::MaxCount, false); break;
    case 5: readAs<data::PlayingFieldRecord>("fields.dah", bytes, n, data::MaxCount, false); break;
    default: readAs<data::LineupRecord>(" 1.dah", bytes, n, data::MaxCount, true); break;
  }
  return 0;
}
