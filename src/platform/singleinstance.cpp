#include "platform/singleinstance.h"

#include <QDir>
#include <QLockFile>

namespace platform {

SingleInstance::SingleInstance(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("brellix.lock")))) {
  locked_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;  // the lock file goes with lock_

}  // namespace platform
