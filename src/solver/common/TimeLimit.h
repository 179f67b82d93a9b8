#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace pebblewalk {

// Raises a cancel flag once the given number of seconds has passed; without a limit the flag is
// never raised. The watcher thread ends with the object.
class TimeLimit {
 public:
  explicit TimeLimit(std::optional<double> seconds);
  ~TimeLimit();
  TimeLimit(const TimeLimit&) = delete;
  TimeLimit& operator=(const TimeLimit&) = delete;

  const std::atomic<bool>* Flag() const { return &reached_; }

 private:
  std::atomic<bool> reached_{false};
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread watcher_;
};

}  // namespace pebblewalk
