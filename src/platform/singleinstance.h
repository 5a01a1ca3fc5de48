#pragma once
// The previous-instance check: the first copy of the program holds a lock file
// in the data root for as long as it runs; a second copy cannot take it.
#include <QString>

#include <memory>

class QLockFile;

namespace platform {

class SingleInstance {
 public:
  // Tries, without waiting, to take the lock file "brellix.lock" in `folder`.
  // A lock left behind by a copy that no longer runs is taken over.
  explicit SingleInstance(const QString& folder);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True unless another running copy holds the lock.
  bool isFirst() const { return !anotherRunning_; }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool locked_ = false;
  bool anotherRunning_ = false;
};

}  // namespace platform
