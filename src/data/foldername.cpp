/*
 * Turns names from outside into one safe folder component, and fits names built from them into the
 * longest entry a folder can hold, measured in bytes of the file system's encoding. safeFolderName
 * cleans a name and then checks it with isSafeFolderName. fittedEntryName cuts the middle part to
 * the room left by `before` and `after`. fittedOwnEntryName also leaves room for "~" and eight hex
 * digits of the whole name's SHA-1, the mark that endsWithOwnMark recognizes.
 */
#include "data/foldername.h"

#include <QCryptographicHash>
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
  // A name of only dots or control characters, such as "..", ends up empty here and is returned
  // empty.
  return isSafeFolderName(out) ? out : QString();
}

namespace {

// `name` cut at its end, a whole character at a time, until it takes no more
// than `room` bytes of the file system's encoding.
QString cutToFit(const QString& name, qsizetype room) {
  QString kept = name;
  while (!kept.isEmpty() && QFile::encodeName(kept).size() > room) {
    kept.chop(1);
    // Chopping a low surrogate leaves its high one, which goes too.
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);  // never half a character
  }
  return kept;
}

qsizetype bytesOf(const QString& text) { return QFile::encodeName(text).size(); }

// The mark after a cut name: "~" and this many hexadecimal digits of the
// whole name's digest.
constexpr qsizetype kMarkDigits = 8;

}  // namespace

QString fittedEntryName(const QString& before, const QString& name, const QString& after) {
  // When `before` and `after` take all the room, `name` is cut to nothing.
  return before + cutToFit(name, kLongestEntryName - bytesOf(before) - bytesOf(after)) + after;
}

QString fittedOwnEntryName(const QString& before, const QString& name, const QString& after) {
  const qsizetype room = kLongestEntryName - bytesOf(before) - bytesOf(after);
  if (bytesOf(name) <= room) return before + name + after;
  const QString digest = QLatin1Char('~') + QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(name),
                                                                                          QCryptographicHash::Sha1)
                                                                    .toHex()
                                                                    .left(kMarkDigits));
  // The mark is ASCII, so its 9 characters are 9 bytes: with "." and ".deleting", the name is cut
  // to 236 bytes.
  return before + cutToFit(name, room - digest.size()) + digest + after;
}

bool endsWithOwnMark(QStringView name) {
  if (name.size() < kMarkDigits + 1 || name[name.size() - kMarkDigits - 1] != QLatin1Char('~')) return false;
  for (const QChar c : name.right(kMarkDigits))
    if (!c.isDigit() && (c < QLatin1Char('a') || c > QLatin1Char('f'))) return false;
  return true;
}

}  // namespace data
