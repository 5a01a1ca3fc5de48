#include "data/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>

#include "data/codepage.h"
#include "data/filecopy.h"
#include "platform/paths.h"

namespace data {
namespace {

// One line of an INI file as the rules see it; the names and the value are
// parts of the line, never copies, so that a long line costs one look.
struct Line {
  enum Kind { Other, Section, Entry } kind = Other;
  QStringView name;   // section name or key, blank-trimmed
  QStringView value;  // entry value, blank-trimmed, quotes kept
  // A line longer than kLongestIniLine: a section of it has a name no look-up
  // matches, an entry of it a value too long to read.
  bool tooLong = false;
};

// Lines longer than this many characters are none the program writes (its
// longest is a key, "=" and the longest value, kLongestIniValue): only their
// first part is looked at (see parse).
constexpr qsizetype kLongestIniLine = 2 * kLongestIniValue;

// The line `text`, as the rules see it. A line longer than kLongestIniLine is
// told by its first kLongestIniLine characters alone, and whether a "]"
// follows them (in `text` or, with `closeAfter`, in what follows `text`): a
// comment; a section when it begins with "[" and a "]" follows; an entry
// when a key stands before an "=" in that first part; else another line. So
// a line of millions of characters is read a part at a time, and no value
// of it is cut into a shorter one.
Line parse(QStringView text, bool closeAfter = false) {
  Line l;
  l.tooLong = text.size() > kLongestIniLine;
  const QStringView t = (l.tooLong ? text.left(kLongestIniLine) : text).trimmed();
  if (t.startsWith(QLatin1Char(';'))) return l;  // comment
  if (t.startsWith(QLatin1Char('['))) {
    // "[name]": the name runs to the last "]" of the line; a line without one
    // is no section header and is kept as it is.
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    if (l.tooLong && (close > 0 || closeAfter || text.mid(kLongestIniLine).contains(QLatin1Char(']')))) {
      l.kind = Line::Section;
    } else if (close > 0) {
      l.kind = Line::Section;
      l.name = t.mid(1, close - 1).trimmed();
    }
    return l;
  }
  const qsizetype eq = t.indexOf(QLatin1Char('='));
  if (eq <= 0) return l;  // no "=", or no key before it
  const QStringView key = t.left(eq).trimmed();
  if (key.isEmpty()) return l;
  l.kind = Line::Entry;
  l.name = key;
  if (!l.tooLong) l.value = t.mid(eq + 1).trimmed();
  return l;
}

// Reads the next line of `f` into `text`, without its end (LF, or CR LF):
// whole when it holds up to kLongestIniLine characters; of a longer one only
// a first part longer than that, while the rest is read in pieces and passed
// over, `closeAfter` telling whether a "]" was among it. False at the end of
// the file, or when it cannot be read further.
bool readBoundedLine(QFile& f, QString* text, bool* closeAfter) {
  *closeAfter = false;
  if (f.atEnd()) return false;
  QByteArray bytes = f.readLine(kLongestIniLine + 8);
  if (bytes.isEmpty()) return false;
  bool ended = bytes.endsWith('\n');
  if (ended) {
    bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
  }
  // The rest of the line in large pieces, each looked through for the line's
  // end once; the file goes on from just after it.
  QByteArray piece;
  while (!ended) {
    const qint64 at = f.pos();
    piece = f.read(256 * 1024);
    if (piece.isEmpty()) break;
    const qsizetype end = piece.indexOf('\n');
    *closeAfter = *closeAfter || QByteArrayView(piece).first(end < 0 ? piece.size() : end).contains(']');
    if (end >= 0) {
      ended = f.seek(at + end + 1);
      break;
    }
  }
  *text = fromCp1252(bytes);
  return true;
}

// The lines of the file at `path`: none when it is missing. False, with the
// system's reason, when something is there that cannot be read (a file
// without read permission, a folder).
bool readLines(const QString& path, QStringList* lines, QString* reason = nullptr) {
  lines->clear();
  const QFileInfo info(path);
  if (!info.exists()) return true;
  QFile f(path);
  if (info.isDir()) {
    if (reason) *reason = systemReason(EISDIR);
    return false;
  }
  if (!f.open(QIODevice::ReadOnly)) {
    if (reason) *reason = f.errorString();
    return false;
  }
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    if (reason) *reason = f.errorString();
    return false;
  }
  QString text = fromCp1252(bytes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  *lines = text.split(QLatin1Char('\n'));
  if (!lines->isEmpty() && lines->last().isEmpty()) lines->removeLast();
  return true;
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// One pair of matching quotes (double or single) around the whole value.
QStringView unquoted(QStringView v) {
  if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
    return v.mid(1, v.size() - 2);
  return v;
}

bool hasLineBreakOrNul(const QString& s) {
  return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QChar(0));
}

// Lines [first, end) of the first section named `section`; first = -1 when the
// file has no such section. Only the first section of a name counts, for
// reading and for writing alike.
void findSection(const QStringList& lines, QStringView section, int* first, int* end) {
  *first = -1;
  *end = static_cast<int>(lines.size());
  for (int i = 0; i < lines.size(); ++i) {
    const Line l = parse(lines[i]);
    if (l.kind != Line::Section) continue;
    if (*first >= 0) {
      *end = i;
      return;
    }
    if (!l.tooLong && sameName(l.name, section)) *first = i + 1;
  }
}

}  // namespace

QString iniPath(const QString& file) {
  // Callers may build a path with "\" as stored texts write it.
  QString f = file;
  f.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (f.contains(QLatin1Char('/'))) return QDir::cleanPath(f);
  return QDir(platform::settingsFolder()).filePath(f);
}

QString ReadIni(const QString& file, const QString& section, const QString& key) {
  // One line at a time, each of a bounded length: what a file holds besides
  // the value costs no memory.
  const QString path = iniPath(file);
  QFile f(path);
  if (QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) return kIniMissing;  // no value there
  const QStringView sec = QStringView(section).trimmed();
  const QStringView k = QStringView(key).trimmed();
  bool inSection = false;  // the first section of the name: only it counts
  QString text;
  bool closeAfter = false;
  while (readBoundedLine(f, &text, &closeAfter)) {
    const Line l = parse(text, closeAfter);
    if (l.kind == Line::Section) {
      if (inSection) break;
      inSection = !l.tooLong && sameName(l.name, sec);
      continue;
    }
    if (!inSection || l.kind != Line::Entry || !sameName(l.name, k)) continue;
    QStringView found = unquoted(l.value);
    // The values are the program's own (a team's key, a folder): each is
    // read whole, so that a long name never reads as another; one longer
    // than any path is none of them, and is never cut into one.
    if (l.tooLong || found.size() > kLongestIniValue) return kIniMissing;
    // The buffer ends at the first NUL: empty means missing.
    const qsizetype nul = found.indexOf(QChar(0));
    if (nul >= 0) found.truncate(nul);
    return found.isEmpty() ? kIniMissing : found.toString();
  }
  return kIniMissing;
}

bool WriteIni(const QString& section, const QString& key, const QString& value, const QString& file,
              QString* reason) {
  // Names that cannot stand on one line of their own kind are not written.
  const QString sec = section.trimmed();
  const QString k = key.trimmed();
  if (sec.isEmpty() || k.isEmpty() || hasLineBreakOrNul(sec) || hasLineBreakOrNul(k) ||
      sec.contains(QLatin1Char(']')) || k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) ||
      k.startsWith(QLatin1Char('['))) {
    if (reason) *reason = QStringLiteral("the section or key name cannot be stored");
    return false;
  }
  // A value is one line: it is cut at its first line break (or NUL), so that it
  // can never add lines or sections of its own.
  QString v = value;
  for (int i = 0; i < v.size(); ++i)
    if (v[i] == QLatin1Char('\n') || v[i] == QLatin1Char('\r') || v[i] == QChar(0)) {
      v.truncate(i);
      break;
    }

  const QString path = iniPath(file);
  // The new file is made from the lines of the old one: a file that is there
  // but cannot be read is not written at all, or all it held would be lost.
  QStringList lines;
  if (!readLines(path, &lines, reason)) return false;
  int first = -1, end = 0;
  findSection(lines, sec, &first, &end);
  if (first < 0) {
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines.append(QString());
    lines.append(QLatin1Char('[') + sec + QLatin1Char(']'));
    lines.append(k + QLatin1Char('=') + v);
  } else {
    int insertAt = first;
    bool done = false;
    for (int i = first; i < end; ++i) {
      const Line l = parse(lines[i]);
      if (l.kind == Line::Entry && sameName(l.name, k)) {
        // The key keeps its own spelling; only the value changes.
        lines[i] = l.name.toString() + QLatin1Char('=') + v;
        done = true;
        break;
      }
      if (!lines[i].trimmed().isEmpty()) insertAt = i + 1;
    }
    if (!done) lines.insert(insertAt, k + QLatin1Char('=') + v);
  }
  const QByteArray bytes = toCp1252(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
  // A file that already holds these bytes is left alone: a rewrite would only
  // wait for the disk (the reports folder is stored again after every page).
  // A link (a settings file kept elsewhere) is written where it points.
  const QFileInfo info(path);
  const QString target = info.isSymLink() ? info.symLinkTarget() : path;
  if (holdsBytes(target, bytes)) return true;
  // The settings folder may not exist yet; a folder that cannot be made makes
  // the write below fail with the system's reason.
  QDir().mkpath(QFileInfo(target).absolutePath());
  // Written new beside the file, synced and renamed over it: a full or
  // read-only disk leaves the file as it was.
  return saveWholeFile(target, bytes, reason);
}

}  // namespace data
