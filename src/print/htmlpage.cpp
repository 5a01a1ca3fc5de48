/*
 * Builds the pieces shared by the program's HTML pages as strings, and turns a finished list of
 * lines into the bytes of the page file. Escaping, the name filter and the path rule each work on
 * the text alone. The credit line joins the maker's site link, the printout credit text from
 * printedpage.cpp and a date. pageBytes is the last step, once the lines are assembled.
 */
#include "print/htmlpage.h"

#include <QUrl>

#include "data/codepage.h"
#include "data/datetext.h"
#include "platform/maker.h"
#include "print/printedpage.h"

namespace print {

// Only four characters are replaced and the single quote is kept, so the result belongs in element
// text or in attributes quoted with '"'. Reserving text.size() covers text with no entity without
// growing the buffer.
QString htmlEscaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QLatin1String("&amp;"); break;
      case '<': out += QLatin1String("&lt;"); break;
      case '>': out += QLatin1String("&gt;"); break;
      case '"': out += QLatin1String("&quot;"); break;
      default: out += c;
    }
  }
  return out;
}

// Characters outside ASCII, accented letters among them, are dropped rather than replaced, so a
// name made only of such characters gives an empty string.
QString pageNameText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == '-' || u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
      out += c;
  }
  return out;
}

QString htmPagePath(const QString& chosen) {
  // The check looks only at the end of the whole name, so "a.HTML" is kept as it is while
  // "page.htmx" becomes "page.htmx.htm".
  if (chosen.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
      chosen.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
    return chosen;
  return chosen + QLatin1String(".htm");
}

QStringList pageOpeningLines() {
  return {
      QStringLiteral("<!doctype htm public\"-//w3c//dtd htm 4.0 transitional//en\">"),
      QStringLiteral("<htm>"),
      QStringLiteral("<head>"),
      QStringLiteral("<body text=\"#000000\"bgcolor=\"#CCCCCC\"link=\"#0000EE\" vlink=\"#551A8B\" alink=\"#FF0000\">"),
  };
}

QString htmlCreditLine(const QDateTime& now) {
  // The site address is fully percent-encoded before it is escaped, and the credit text is escaped
  // as well.
  return QStringLiteral("<td ALIGN=CENTER><b>Created by <a href=\"") +
         htmlEscaped(platform::makerWebSite().toString(QUrl::FullyEncoded)) +
         QStringLiteral("\"target=\"_blank\">") + htmlEscaped(creditLine()) + QStringLiteral(" </a>") +
         data::generalDateTimeText(now) + QStringLiteral("</b></td>");
}

// An empty list gives no bytes at all, not a lone CR LF.
QByteArray pageBytes(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    out += data::toCp1252(line);
    out += "\r\n";
  }
  return out;
}

}  // namespace print
