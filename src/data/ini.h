#pragma once
// One INI value at a time, by the Windows INI rules:
// - section and key names are compared without regard to case; blanks around
//   names and values are removed, and one pair of matching quotes (double or
//   single) around a value;
// - only the first section of a name counts; in it, the first line of the key;
// - a line starting with ";" is a comment; comments, other sections and lines
//   that are neither section nor "key=value" are kept as they are on a write;
// - the file is read and written in Windows-1252, lines end in CR LF, and a
//   write replaces the file in one step, and a write that fails leaves it as
//   it was.
// Debian's SimpleIni was considered and not taken: it drops lines that are
// neither sections nor entries, merges sections of one name, reformats the
// lines it writes back, and strips no single quotes (double ones only on request).
#include <QString>

namespace data {

// The value "600" stands for a missing or empty value; callers test for it.
inline const QString kIniMissing = QStringLiteral("600");

// The longest value ReadIni gives, in characters: the values are the
// program's own (a team's key, a folder), and a folder is a path, which on
// Linux takes at most PATH_MAX (4096) bytes with its final NUL, so with the
// final "/" a stored folder has, no more than PATH_MAX characters.
inline constexpr qsizetype kLongestIniValue = 4096;

// Reads the value of `key` in `section` of `file`. A file name without a folder
// is looked for in the settings folder. A missing file, section or key and an
// empty value read as "600". A value is read whole (up to a NUL in it); one
// longer than kLongestIniValue is none the program wrote and reads as "600"
// too, never cut into a shorter one. The file is read a line at a time, and
// of a line longer than twice that only a first part is kept: such a line is
// none the program wrote either (its value reads as "600", a section of it
// has a name no look-up matches), and a line of millions of characters costs
// neither time nor memory beyond reading it.
QString ReadIni(const QString& file, const QString& section, const QString& key);

// Writes `value` under `key` in `section` of `file` (note the order: file
// last), creating the file, section or key as needed. An empty value leaves the
// key present with no value. A value is cut at its first line break. A key
// already present keeps its place and spelling; a new key goes after the last
// line of its section. The file is replaced in one step, as the record files
// are: true when it holds the value afterwards (a file that held these bytes
// already is left alone); false, with the system's reason in `reason`, when it
// could not be written, and the file is then exactly as it was. A file that
// is there but cannot be read (no read permission, a folder) is never
// written: the new file is made from the lines of the old one.
bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file,
              QString* reason = nullptr);

// The full path an INI file name refers to: a name without a folder is in the
// settings folder; "\" in a path counts as "/".
QString iniPath(const QString& file);

}  // namespace data
