#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pebblewalk {

enum class Known : std::uint8_t { Open, Yes, No };

// What the two sides of a hint know about each candidate: whether it leads to a finish. The
// first verdict on a candidate stands; both sides only ever record exact verdicts.
class SharedVerdicts {
 public:
  explicit SharedVerdicts(std::size_t candidates) : known_(candidates) {}

  std::size_t Size() const { return known_.size(); }
  Known Get(std::size_t i) const { return known_[i].load(std::memory_order_acquire); }
  // False when the candidate was settled already.
  bool Set(std::size_t i, Known verdict) {
    Known open = Known::Open;
    return known_[i].compare_exchange_strong(open, verdict, std::memory_order_acq_rel);
  }
  // The first candidate not known to fail (Size() when all fail): the answer once it is Yes.
  std::size_t Front() const {
    std::size_t i = 0;
    while (i < known_.size() && Get(i) == Known::No) ++i;
    return i;
  }
  bool AnswerKnown() const {
    const std::size_t front = Front();
    return front == Size() || Get(front) == Known::Yes;
  }

 private:
  std::vector<std::atomic<Known>> known_;
};

}  // namespace pebblewalk
