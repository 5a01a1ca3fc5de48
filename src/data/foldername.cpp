#include "data/foldername.h"

#include <QFile>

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

QString fittedEntryName(const QString& before, const QString& name, const QString& after) {
  const qsizetype around = QFile::encodeName(before).size() + QFile::encodeName(after).size();
  QString kept = name;
  while (!kept.isEmpty() && QFile::encodeName(kept).size() + around > kLongestEntryName) {
    kept.chop(1);
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);  // never half a character
  }
  return before + kept + after;
}

}  // namespace data
