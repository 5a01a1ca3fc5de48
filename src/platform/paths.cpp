/*
 * Each folder comes from the value its setter stored, when that is not empty, and otherwise from
 * Qt's standard locations. The program and settings folders are created on every call; the working
 * folder is only cleaned, never created.
 */
#include "platform/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {
namespace {

QString& programOverride() {
  static QString s;
  return s;
}
QString& settingsOverride() {
  static QString s;
  return s;
}
QString& workingOverride() {
  static QString s;
  return s;
}

// Cleans the path, so "a/b/" gives "a/b", and creates it with any missing parents. The path is
// returned even when mkpath fails.
QString ensured(const QString& folder) {
  QString f = QDir::cleanPath(folder);
  QDir().mkpath(f);
  return f;
}

}  // namespace

QString programFolder() {
  if (!programOverride().isEmpty()) return ensured(programOverride());
  return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString settingsFolder() {
  if (!settingsOverride().isEmpty()) return ensured(settingsOverride());
  return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString workingFolder() {
  if (!workingOverride().isEmpty()) return QDir::cleanPath(workingOverride());
  return QDir::currentPath();
}

void setProgramFolder(const QString& folder) { programOverride() = folder; }
void setSettingsFolder(const QString& folder) { settingsOverride() = folder; }
void setWorkingFolder(const QString& folder) { workingOverride() = folder; }

}  // namespace platform
