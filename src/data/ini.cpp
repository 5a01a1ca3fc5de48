#include "data/ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "data/codepage.h"
#include "platform/paths.h"

namespace data {
namespace {

constexpr int kBufferChars = 127;

QStringList readLines(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QString text = fromCp1252(f.readAll());
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// The section name of a "[name]" line, or a null string for other lines.
QString sectionOf(const QString& line) {
  const QString t = line.trimmed();
  if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
    return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
  return QString();
}

// Splits "key=value"; false for lines without "=".
bool keyValue(const QString& line, QString* key, QString* value) {
  const int eq = line.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  *key = line.left(eq).trimmed();
  *value = line.mid(eq + 1).trimmed();
  return true;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

QString unquoted(const QString& v) {
  if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
    return v.mid(1, v.size() - 2);
  return v;
}

}  // namespace

QString iniPath(const QString& file) {
  if (file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))) return QDir::fromNativeSeparators(file);
  return QDir(platform::settingsFolder()).filePath(file);
}

QString ReadIni(const QString& file, const QString& section, const QString& key) {
  QString current;
  bool inSection = false;
  QString found;
  for (const QString& line : readLines(iniPath(file))) {
    const QString s = sectionOf(line);
    if (!s.isNull()) {
      current = s;
      inSection = sameName(current, section);
      continue;
    }
    QString k, v;
    if (inSection && keyValue(line, &k, &v) && sameName(k, key)) {
      found = unquoted(v);
      break;
    }
  }
  // The value comes through a buffer of 128 characters that ends at the first
  // NUL: empty means missing.
  const int nul = found.indexOf(QChar(0));
  if (nul >= 0) found.truncate(nul);
  if (found.isEmpty()) return kIniMissing;
  return found.left(kBufferChars);
}

void WriteIni(const QString& section, const QString& key, const QString& value, const QString& file) {
  const QString path = iniPath(file);
  QStringList lines = readLines(path);
  const QString entry = key + QLatin1Char('=') + value;
  int sectionLine = -1;
  int insertAt = -1;
  bool done = false;
  for (int i = 0; i < lines.size() && !done; ++i) {
    const QString s = sectionOf(lines[i]);
    if (!s.isNull()) {
      if (sectionLine >= 0) break;  // end of our section
      if (sameName(s, section)) {
        sectionLine = i;
        insertAt = i + 1;
      }
      continue;
    }
    if (sectionLine < 0) continue;
    QString k, v;
    if (keyValue(lines[i], &k, &v) && sameName(k, key)) {
      lines[i] = entry;
      done = true;
    } else if (!lines[i].trimmed().isEmpty()) {
      insertAt = i + 1;
    }
  }
  if (!done) {
    if (sectionLine < 0) {
      lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
      lines.append(entry);
    } else {
      lines.insert(insertAt, entry);
    }
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(toCp1252(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")));
  out.commit();
}

}  // namespace data
