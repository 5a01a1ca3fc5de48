#include "data/foldername.h"

#include "data/fields.h"

namespace data {
namespace {

bool isControl(QChar c) { return c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Other_Control; }

}  // namespace

bool isSafeFolderName(const QString& name) {
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) return false;
  for (QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || isControl(c)) return false;
  return true;
}

QString safeFolderName(const QString& name) {
  QString out;
  for (QChar c : name) {
    if (isControl(c)) continue;
    out += (c == QLatin1Char('/') || c == QLatin1Char('\\')) ? QLatin1Char('-') : c;
  }
  out = trimBlanks(out);
  while (out.startsWith(QLatin1Char('.'))) out = trimBlanks(out.mid(1));
  return isSafeFolderName(out) ? out : QString();
}

}  // namespace data
