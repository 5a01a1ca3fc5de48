#pragma once
// Folder names that come from outside (typed by the user, read from a record,
// found in a backup) become paths only when they are one safe path component.
#include <QString>

namespace data {

// True when `name` can be one folder directly under another: not empty, not
// "." or "..", and free of "/", "\" and control characters (NUL included).
bool isSafeFolderName(const QString& name);

// Makes a name into one safe path component: control characters are dropped,
// "/" and "\" become "-", and surrounding blanks are removed. Empty when
// nothing safe is left (an empty name, "." or "..").
QString safeFolderName(const QString& name);

}  // namespace data
