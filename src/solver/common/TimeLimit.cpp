/*
 * Runs a watcher thread that sleeps until the limit passes or the destructor wakes it.
 */
#include "solver/common/TimeLimit.h"

#include <chrono>

namespace pebblewalk {

TimeLimit::TimeLimit(std::optional<double> seconds) {
  if (!seconds) return;
  const auto limit = std::chrono::duration<double>(*seconds);
  watcher_ = std::thread([this, limit] {
    std::unique_lock lock(mutex_);
    if (!wake_.wait_for(lock, limit, [this] { return done_; })) reached_ = true;
  });
}

TimeLimit::~TimeLimit() {
  {
    // Set under the mutex, so the watcher cannot miss it between testing done_ and sleeping.
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
}

}  // namespace pebblewalk
