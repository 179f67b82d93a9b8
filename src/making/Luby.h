#pragma once

#include <cstdint>

namespace pebblewalk {

// The i-th term (from 1) of the sequence 1, 1, 2, 1, 1, 2, 4, ...: the lengths of the makers'
// restarts, in units of their own. A search whose time is spread wide, with a few runs that
// wander for very long, is cut off early and started afresh, at a cost of at most a small factor
// where the first run would have got there.
constexpr std::uint64_t Luby(std::uint64_t i) {
  for (;;) {
    int k = 1;
    while ((std::uint64_t{1} << k) - 1 < i) ++k;
    if ((std::uint64_t{1} << k) - 1 == i) return std::uint64_t{1} << (k - 1);
    i -= (std::uint64_t{1} << (k - 1)) - 1;
  }
}

}  // namespace pebblewalk
