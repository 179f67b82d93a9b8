#pragma once

#include <cstdint>

namespace pebblewalk {

// The splitmix64 step: a well-mixed 64-bit value from any input, neighbouring inputs far apart.
// The same on every platform, so seeds give the same boards and the same hashes everywhere.
constexpr std::uint64_t SplitMix(std::uint64_t z) {
  z += 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace pebblewalk
