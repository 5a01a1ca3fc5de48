#pragma once
// Where the program keeps its files. The "program folder" of the original
// program is the data root: team folders and "Teams.ini" live there. INI files
// named without a folder ("kelvosta.ini") live in the settings folder.
#include <QString>

namespace platform {

// The data root, without a trailing "/". Created on first use.
QString programFolder();
// The folder for INI files named without a folder. Created on first use.
QString settingsFolder();
// The working folder: where an old single-team data set is looked for.
QString workingFolder();

// Tests point these at temporary folders; an empty value restores the default.
void setProgramFolder(const QString& folder);
void setSettingsFolder(const QString& folder);
void setWorkingFolder(const QString& folder);

}  // namespace platform
