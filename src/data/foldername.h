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

}  // namespace data
