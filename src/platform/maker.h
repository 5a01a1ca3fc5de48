#pragma once
// The program's maker: named on the About box and on every printout's credit
// line and HTML pages; the e-mail address is where users are sent for help.
#include <QString>
#include <QUrl>

namespace platform {

inline const QString kMakerName = QStringLiteral("Ormund");
inline const QString kMakerEmail = QStringLiteral("support@brellix.example");

// The maker's web site.
inline QUrl makerWebSite() {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(QStringLiteral("www.brellix.example"));
  url.setPath(QStringLiteral("/"));
  return url;
}

}  // namespace platform
