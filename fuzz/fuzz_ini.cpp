// The INI reader and writer on an INI file holding any bytes. Checked: a value
// read is never empty ("600" stands for missing), holds no line break or NUL,
// and is no longer than the file, nor than any path (data::kLongestIniValue);
// a value is written (the file replaced in one step) and reads back exactly,
// and a value of another section reads as it did before.
#include <cstdint>

#include "data/ini.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString path = fuzzing::putFile(QStringLiteral("Teams.ini"), reinterpret_cast<const char*>(data),
                                        static_cast<qsizetype>(size));
  const QString team = data::ReadIni(path, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"));
  const auto wellFormed = [size](const QString& value) {
    return !value.isEmpty() &&
           value.size() <= qMax<qsizetype>(qMin(static_cast<qsizetype>(size), data::kLongestIniValue), 3) &&
           !value.contains(QLatin1Char('\n')) && !value.contains(QChar(0));
  };
  FUZZ_CHECK(wellFormed(team));
  const QString lase = data::ReadIni(path, QStringLiteral("loco"), QStringLiteral("LASE"));
  FUZZ_CHECK(wellFormed(lase));

  const QString folder = QStringLiteral("/home/coach/Backups/Lions 2026/");
  FUZZ_CHECK(data::WriteIni(QStringLiteral("LOCO"), QStringLiteral("LASE"), folder, path));
  FUZZ_CHECK(data::ReadIni(path, QStringLiteral("LOCO"), QStringLiteral("LASE")) == folder);
  FUZZ_CHECK(data::ReadIni(path, QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME")) == team);
  return 0;
}
