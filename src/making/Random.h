#pragma once

#include <array>
#include <cstdint>

namespace pebblewalk {

// A small pseudo-random generator whose output is fixed by its seed on every compiler and
// standard library: the seed is spread by splitmix64 into the state of xoshiro256**. The
// standard distributions are avoided on purpose, since their output differs between libraries
// and a seed must give the same puzzle everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // A value in 0 .. bound-1, without bias; bound must be at least 1.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::array<std::uint64_t, 4> state_{};
};

}  // namespace pebblewalk
