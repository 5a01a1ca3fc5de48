// The code page of every text field: any bytes decode to text that encodes
// back to the same bytes, so a record read and written back is unchanged.
#include <cstdint>

#include "data/codepage.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString text = data::fromCp1252(bytes);
  FUZZ_CHECK(text.size() == bytes.size());
  FUZZ_CHECK(data::toCp1252(text) == bytes);
  // Text from elsewhere (typed or pasted, as UTF-8) always encodes to one
  // byte per character.
  const QString typed = QString::fromUtf8(bytes);
  FUZZ_CHECK(data::toCp1252(typed).size() == typed.toUcs4().size());
  return 0;
}
