#pragma once

#include <cstdint>

namespace pebblewalk {

// Bit counts of a line's mask, written out so that they compile inline. The build targets plain
// x86-64, which has no population count instruction; there std::popcount and std::has_single_bit
// become a call into the compiler's runtime library, and the searches ask for counts at every
// node and many times in each cut.

// The number of set bits (a parallel sum over ever wider fields).
constexpr int BitCount(std::uint32_t m) {
  m = m - ((m >> 1) & 0x55555555U);
  m = (m & 0x33333333U) + ((m >> 2) & 0x33333333U);
  m = (m + (m >> 4)) & 0x0F0F0F0FU;
  return static_cast<int>((m * 0x01010101U) >> 24);
}

// Whether exactly one bit is set.
constexpr bool SingleBit(std::uint32_t m) {
  return m != 0 && (m & (m - 1)) == 0;
}

// Whether the number of set bits is odd: the halves folded onto each other keep the parity.
constexpr bool OddBitCount(std::uint32_t m) {
  m ^= m >> 16;
  m ^= m >> 8;
  m ^= m >> 4;
  return ((0x6996U >> (m & 0xFU)) & 1U) != 0;
}

}  // namespace pebblewalk
