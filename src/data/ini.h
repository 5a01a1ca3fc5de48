#pragma once
// One INI value at a time, by the Windows INI rules: section and key names are
// compared without regard to case, blanks around a value and one pair of
// surrounding quotes are removed, and every other line of the file is kept.
#include <QString>

namespace data {

// The value "600" stands for a missing or empty value; callers test for it.
inline const QString kIniMissing = QStringLiteral("600");

// Reads the value of `key` in `section` of `file`. A file name without a folder
// is looked for in the settings folder. A missing file, section or key and an
// empty value read as "600"; a longer value reads as its first 127 characters.
QString ReadIni(const QString& file, const QString& section, const QString& key);

// Writes `value` under `key` in `section` of `file` (note the order: file
// last), creating the file, section or key as needed. An empty value leaves the
// key present with no value. Failures are not reported.
void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file);

// The full path an INI file name refers to.
QString iniPath(const QString& file);

}  // namespace data
