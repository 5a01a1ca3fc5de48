// The number readers on any text (as typed, or read from a file in
// Windows-1252). Checked: a number rounded for a 16-bit field is in range and
// agrees with the number read; a number written as plain text has no blank
// and reads back as the same number to its digits.
#include <cmath>
#include <cstdint>

#include "data/codepage.h"
#include "data/textnum.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = data::fromCp1252(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const double v = data::numberOfText(text);
  const qint16 i = data::int16OfText(text);
  FUZZ_CHECK(i == data::roundToInt16(v));
  if (std::isfinite(v) && std::fabs(v) < 32000) FUZZ_CHECK(std::fabs(i - v) <= 0.5);
  (void)data::format00(v);
  const QString plain = data::plainNumber(v, 15);
  FUZZ_CHECK(!plain.contains(QLatin1Char(' ')));
  if (std::isfinite(v)) {
    const double back = data::numberOfText(plain);
    FUZZ_CHECK(back == v || std::fabs(back - v) <= std::fabs(v) * 1e-14);
  }
  (void)data::plainNumber(static_cast<float>(v), 7);
  return 0;
}
