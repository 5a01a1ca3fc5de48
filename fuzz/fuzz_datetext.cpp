// The date reader on any text (a birth date read from "teammem.dah", a date
// typed in a box). Checked: a date read is written back in each of the
// program's patterns and reads as the same day again.
#include <cstdint>
#include <cstring>

#include "data/codepage.h"
#include "data/datetext.h"
#include "data/fields.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = data::fromCp1252(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QDate d = data::parseDateText(text);
  if (d.isValid()) {
    if (d.year() >= 1000 && d.year() <= 9999) {
      FUZZ_CHECK(data::parseDateText(data::birthDateText(d)) == d);
      FUZZ_CHECK(data::parseDateText(data::entryDateText(d)) == d);
    }
    if (d.year() >= 1930 && d.year() <= 2029) FUZZ_CHECK(data::parseDateText(data::listDateText(d)) == d);
    (void)data::calendarCaption(d);
    FUZZ_CHECK(data::dateOfDayNumber(data::dayNumber(d)) == d || d.year() < 100);
  }
  // The same bytes as a stored date's day number.
  if (size >= 8) {
    double days;
    std::memcpy(&days, data, sizeof days);
    const QDate day = data::dateOfDayNumber(days);
    if (day.isValid()) FUZZ_CHECK(data::dateOfDayNumber(data::dayNumber(day)) == day);
  }
  return 0;
}
