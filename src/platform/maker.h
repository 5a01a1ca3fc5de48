#pragma once
// The program's maker: named on the About box and on every printout's credit
// line; the e-mail address is where users are sent for help.
#include <QString>

namespace platform {

inline const QString kMakerName = QStringLiteral("Ormund");
inline const QString kMakerEmail = QStringLiteral("support@brellix.example");

}  // namespace platform
