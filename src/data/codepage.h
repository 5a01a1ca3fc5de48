#pragma once
// Text fields of the record files and the HTML pages are stored in the
// Windows-1252 code page, one byte per character.
#include <QByteArray>
#include <QString>

namespace data {

// Encodes text as Windows-1252; a character the code page lacks becomes '?'.
QByteArray toCp1252(const QString& text);
// Decodes Windows-1252 bytes; NUL bytes are kept as QChar(0).
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* bytes, int size);

}  // namespace data
