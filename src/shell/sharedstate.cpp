/*
 * Holds the single SharedState, built on its first use.
 */
#include "shell/sharedstate.h"

namespace shell {
namespace {
SharedState& instance() {
  static SharedState s;
  return s;
}
}  // namespace

SharedState& shared() { return instance(); }

// Assigning over it keeps earlier references valid.
void resetShared() { instance() = SharedState(); }

}  // namespace shell
