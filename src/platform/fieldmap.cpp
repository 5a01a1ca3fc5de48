/*
 * Converts multi-line text between the CR LF line ends a record stores and the LF line ends a box
 * shows.
 */
#include "platform/fieldmap.h"

namespace platform {

QString notesForRecord(const QString& shown) {
  QString s = shown;
  // Folding CR LF to LF first keeps a stored CR LF from becoming CR CR LF: "a\r\nb\nc" becomes
  // "a\r\nb\r\nc".
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return s;
}

QString notesForScreen(const QString& stored) {
  QString s = stored;
  s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return s;
}

}  // namespace platform
