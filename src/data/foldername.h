#pragma once
// Folder names that come from outside (typed by the user, read from a record,
// found in a backup) become paths only when they are one safe path component.
#include <QString>

namespace data {

// True when `name` can be one folder directly under another that the coach
// sees: not empty, not beginning with "." (which also rules out "." and "..":
// such a folder is hidden, never listed as a team), and free of "/", "\" and
// control characters (NUL included).
bool isSafeFolderName(const QString& name);

// Makes a name into one safe path component: control characters are dropped,
// "/" and "\" become "-", and surrounding blanks and leading dots are
// removed. Empty when nothing is left.
QString safeFolderName(const QString& name);

// The longest name a folder entry can have, in bytes of the file system's
// encoding.
inline constexpr int kLongestEntryName = 255;

// `before` + `name` + `after` as one folder entry name: `name` is cut, a whole
// character at a time, until the whole fits in kLongestEntryName bytes. A name
// that fits is kept whole. (A team folder's name may be up to that length; the
// names derived from it, hidden or numbered, must fit too.)
QString fittedEntryName(const QString& before, const QString& name, const QString& after);

// `before` + `name` + `after` as one folder entry name that belongs to `name`
// alone: a name that fits is kept whole; one that does not is cut, a whole
// character at a time, and followed by "~" and eight hexadecimal digits of a
// digest of the whole name, so that two long names that differ only past the
// cut still make two names. (The hidden names the program builds from a team
// or file name are such names.)
QString fittedOwnEntryName(const QString& before, const QString& name, const QString& after);
// True when `name` ends in the mark fittedOwnEntryName() puts after a cut
// name: "~" and eight hexadecimal digits.
bool endsWithOwnMark(QStringView name);

}  // namespace data
