#pragma once
// File modes as a coach meets them. The tests run as root, where a folder
// without write permission or a file without read permission stops nothing;
// the work that must meet such a mode runs in a child process as an ordinary
// user instead.
#include <QString>

#include <functional>
#include <optional>

namespace testing_support {

// The user and group the child runs as when this process runs as root
// ("nobody" on Debian); otherwise the child keeps this process's user.
inline constexpr unsigned kOrdinaryUser = 65534;

// Makes `path` and everything under it belong to the ordinary user, and lets
// it pass through the folders above (up to, not including, the first one that
// any user may already pass). No effect when not running as root.
void handToOrdinaryUser(const QString& path);

// Runs `work` in a child process (a copy of this one) as the ordinary user and
// returns what it returned; nothing when the child did not end normally. The
// child leaves at once after `work`, without running this process's
// destructors; what it changed on disk stays.
std::optional<QString> runAsOrdinaryUser(const std::function<QString()>& work);

}  // namespace testing_support
