#pragma once
// Helpers the fuzz targets share: a scratch folder for the files a reader
// opens, and a check that stops the run (a finding) when a property fails.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// One scratch folder per process, removed when it ends.
inline QString scratch() {
  static QTemporaryDir dir;
  return dir.path();
}

// Writes `bytes` as the whole file `name` in the scratch folder (or in the
// folder `folder`); returns its path.
inline QString putFile(const QString& name, const char* bytes, qsizetype size, const QString& folder = QString()) {
  const QString path = (folder.isEmpty() ? scratch() : folder) + QLatin1Char('/') + name;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::abort();
  }
  f.write(bytes, size);
  return path;
}

}  // namespace fuzzing

// A property of the reader that must hold for every input.
#define FUZZ_CHECK(cond)                                                            \
  do {                                                                              \
    if (!(cond)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                 \
    }                                                                               \
  } while (0)
