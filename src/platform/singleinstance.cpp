#include "platform/singleinstance.h"

#include <QDir>
#include <QLockFile>

namespace platform {

SingleInstance::SingleInstance(const QString& folder)
    : lock_(std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("brellix.lock")))) {
  // Only a lock held by another running copy stops this one; a folder where
  // no lock file can be made does not keep the program from starting.
  locked_ = lock_->tryLock(0);
  anotherRunning_ = !locked_ && lock_->error() == QLockFile::LockFailedError;
}

SingleInstance::~SingleInstance() = default;  // the lock file goes with lock_

}  // namespace platform
