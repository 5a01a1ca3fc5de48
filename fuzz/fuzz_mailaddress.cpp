// The mail addresses of a roster and its coaches (read from "teammem.dah" and
// "admin.dah"), handed to the mail program: any bytes, one address per line.
// Checked: an address taken as a mail address is one plain "name@domain" (it
// can never read as an option of the mail program, nor add recipients,
// headers or a body of its own), and the "mailto:" link names exactly the
// addresses taken, in order.
#include <cstdint>

#include <QUrl>

#include "data/codepage.h"
#include "fuzzsupport.h"
#include "platform/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text = data::fromCp1252(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const QStringList given = text.split(QLatin1Char('\n'));
  QStringList taken;
  for (const QString& a : given) {
    if (!platform::isMailAddress(a)) continue;
    taken << a;
    FUZZ_CHECK(!a.startsWith(QLatin1Char('-')) && a.size() <= 254);
    FUZZ_CHECK(a.count(QLatin1Char('@')) == 1 && a.indexOf(QLatin1Char('@')) > 0);
    for (QChar c : a) FUZZ_CHECK(c.unicode() < 128 && c.unicode() > 32 && !QStringLiteral(",;?&#%\"'<>()[]\\/:").contains(c));
  }
  const QUrl url = platform::mailtoUrl(given);
  FUZZ_CHECK(url.isValid() && url.scheme() == QLatin1String("mailto"));
  FUZZ_CHECK(!url.hasQuery() && !url.hasFragment());
  const QString path = url.path(QUrl::FullyDecoded);
  FUZZ_CHECK(taken.isEmpty() ? path.isEmpty() : path.split(QLatin1Char(',')) == taken);
  // Read back from the text handed to the desktop, the link is the same.
  FUZZ_CHECK(QUrl(url.toString(QUrl::FullyEncoded), QUrl::StrictMode) == url);
  return 0;
}
