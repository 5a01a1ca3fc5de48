#pragma once
// The pieces every HTML page of the program shares (the schedule page and the
// statistics page): the opening lines, the credit line, escaping of inserted
// text, the name filter of suggested file names, the page's file name and its
// bytes on disk.
//
// A page is a list of lines; on disk it is Windows-1252, each line ending in
// CR LF (the last one too), with no character-set declaration.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace print {

// Text from team files and windows as it goes into a page: "&", "<", ">" and
// '"' become entities, so no inserted value can change the markup.
QString htmlEscaped(const QString& text);

// Keeps only "-", the blank, the digits and the ASCII letters of `text`
// ("St. Mary's Hawks" gives "St Marys Hawks"): suggested file names and the
// statistics page's name hold nothing else.
QString pageNameText(const QString& text);

// The file a page is written to, from the name chosen in the save dialog: a
// name ending in ".htm" or ".html" (any case) is kept; any other gets ".htm"
// added ("x.txt" becomes "x.txt.htm"), so browsers and the report viewer know
// it as a page.
QString htmPagePath(const QString& chosen);

// The four lines every page opens with: document type, root, head and the
// body colours.
QStringList pageOpeningLines();

// The credit line: "Created by" and a link to the maker's web site, then the
// date and time `now` in the general date-and-time form.
QString htmlCreditLine(const QDateTime& now);

// The bytes of the page file: each line in Windows-1252 (a character it
// lacks as "?") followed by CR LF.
QByteArray pageBytes(const QStringList& lines);

}  // namespace print
