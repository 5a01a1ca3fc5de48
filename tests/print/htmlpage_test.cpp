// What both HTML pages share: escaping, the name filter, the file name, the
// opening and credit lines and the bytes on disk.
#include <gtest/gtest.h>

#include <QDateTime>

#include "print/htmlpage.h"

namespace {

// htmlEscaped turns <, >, " and & into entities; the second case shows that an apostrophe and a
// colon pass through unchanged.
TEST(HtmlPage, EscapesTheFourMarkupCharacters) {
  EXPECT_EQ(print::htmlEscaped("<script>alert(\"x\")</script> & Co"),
            "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Co");
  EXPECT_EQ(print::htmlEscaped("O'Neil 7:00 PM"), "O'Neil 7:00 PM");
}

// pageNameText drops every character that is not a dash, blank, digit or ASCII letter. Runs of
// blanks stay as they are, and a non-ASCII letter such as ü is removed rather than mapped, so
// "Zürich" becomes "Zrich".
TEST(HtmlPage, NameFilterKeepsDashBlankDigitsAndAsciiLetters) {
  EXPECT_EQ(print::pageNameText("St. Mary's Hawks-Schedule"), "St Marys Hawks-Schedule");
  EXPECT_EQ(print::pageNameText("Bears at Lions   3/5/2001  Mar. 05, 2001 7:00 PM"),
            "Bears at Lions   352001  Mar 05 2001 700 PM");
  EXPECT_EQ(print::pageNameText(QString::fromUtf8("Zürich/..\\<x>")), "Zrichx");
}

// htmPagePath keeps a name that already ends in .htm or .html, in any letter case. Any other name
// gets .htm appended, even after another extension such as .txt or a near miss such as .hhtm.
TEST(HtmlPage, ChosenNamesBecomePageNames) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/r/x.txt", "/r/x.txt.htm"},  {"/r/a.html", "/r/a.html"},   {"/r/a.htm", "/r/a.htm"},
      {"/r/A.HTM", "/r/A.HTM"},      {"/r/b.HtMl", "/r/b.HtMl"},   {"/r/PL-Bears", "/r/PL-Bears.htm"},
      {"/r/page.hhtm", "/r/page.hhtm.htm"}, {"/r/my.page", "/r/my.page.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(print::htmPagePath(c.chosen), c.written) << c.chosen;
}

TEST(HtmlPage, OpeningAndCreditLines) {
  EXPECT_EQ(print::pageOpeningLines(),
            (QStringList{"<!doctype htm public\"-//w3c//dtd htm 4.0 transitional//en\">", "<htm>", "<head>",
                         "<body text=\"#000000\"bgcolor=\"#CCCCCC\"link=\"#0000EE\" vlink=\"#551A8B\" "
                         "alink=\"#FF0000\">"}));
  // The stamp uses month/day/year without leading zeros and a 12-hour clock, so 19:04:09 prints as
  // 7:04:09 PM.
  EXPECT_EQ(print::htmlCreditLine(QDateTime(QDate(2001, 3, 5), QTime(19, 4, 9))),
            "<td ALIGN=CENTER><b>Created by <a href=\"https://www.brellix.example/\"target=\"_blank\">Brellix "
            "software by Ormund </a>3/5/2001 7:04:09 PM</b></td>");
}

// pageBytes puts CR LF after every line, including empty ones, and encodes in Windows-1252. é
// becomes one byte, characters outside that code page such as Ł and ź become "?", and an empty
// list gives no bytes at all.
TEST(HtmlPage, BytesAreWindows1252LinesEachEndingInCrLf) {
  EXPECT_EQ(print::pageBytes({QString::fromUtf8("Caf\u00e9"), "", QString::fromUtf8("\u0141\u00f3d\u017a")}),
            QByteArray("Caf\xe9\r\n\r\n?\xf3" "d?\r\n"));
  EXPECT_EQ(print::pageBytes({}), QByteArray());
}

}  // namespace
