#pragma once

#include <cadical.hpp>
#include <functional>

namespace pebblewalk {

// What CaDiCaL polls while it searches: the caller's stop flag (none: never stop).
class StopPolling : public CaDiCaL::Terminator {
 public:
  explicit StopPolling(const std::function<bool()>& stop) : stop_(stop) {}
  bool terminate() override { return stop_ && stop_(); }

 private:
  const std::function<bool()>& stop_;
};

}  // namespace pebblewalk
