#pragma once
// Text fields of the record files and the HTML pages are stored in the
// Windows-1252 code page, one byte per character.
#include <QByteArray>
#include <QString>

namespace data {

// Encodes text as Windows-1252; a character the code page lacks becomes '?'
// (one '?' per character, a surrogate pair included). The five bytes the code
// page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the control
// characters U+0081 and so on, and those encode back, so decoding and encoding
// any bytes gives the same bytes.
QByteArray toCp1252(const QString& text);
// Decodes Windows-1252 bytes; NUL bytes are kept as QChar(0).
QString fromCp1252(const QByteArray& bytes);
QString fromCp1252(const char* bytes, int size);

// True when Windows-1252 holds the character (so it is stored as itself, not
// as '?'). A surrogate half is never held.
bool fitsCp1252(QChar ch);
// The number of characters of `text` that Windows-1252 cannot hold (a
// surrogate pair counts once).
int cp1252Misfits(const QString& text);

}  // namespace data
