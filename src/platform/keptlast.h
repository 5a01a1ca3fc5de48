#pragma once
// The last few answers some costly work gave, kept for the program's life so
// that a window opened again, or another control of the same settings, finds
// them: looked up by any condition, the oldest dropped when a new one comes
// and `Count` are kept already.
#include <cstddef>
#include <utility>
#include <vector>

namespace platform {

template <class T, std::size_t Count>
class KeptLast {
 public:
  // The first kept answer `matches` accepts; nullptr when there is none.
  template <class Matches>
  T* find(Matches matches) {
    for (T& kept : kept_)
      if (matches(kept)) return &kept;
    return nullptr;
  }
  // Keeps `answer` as the newest; valid until the next keep().
  T& keep(T answer) {
    if (kept_.size() >= Count) kept_.erase(kept_.begin());
    kept_.push_back(std::move(answer));
    return kept_.back();
  }

 private:
  std::vector<T> kept_;
};

}  // namespace platform
