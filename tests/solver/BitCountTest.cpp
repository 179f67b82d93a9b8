// The searches' own bit counts stand in for the standard library's; they must agree with it on
// every kind of mask, above all the edges a parallel sum gets wrong (all bits, the top bit).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/common/BitCount.h"
#include "solver/common/SplitMix.h"

namespace pebblewalk {
namespace {

std::vector<std::uint32_t> Masks() {
  std::vector<std::uint32_t> masks = {0U,          1U,          3U,          0x80000000U,
                                      0xC0000000U, 0xFFFFFFFFU, 0x7FFFFFFFU, 0x55555555U,
                                      0xAAAAAAAAU, 0x3FFFFFFFU};
  for (int i = 0; i < 32; ++i) {
    masks.push_back(std::uint32_t{1} << i);
    masks.push_back(~(std::uint32_t{1} << i));
    masks.push_back((std::uint32_t{1} << i) | 1U);
  }
  for (std::uint64_t i = 0; i < 4096; ++i) {
    const std::uint64_t r = SplitMix(i);
    masks.push_back(static_cast<std::uint32_t>(r));
    masks.push_back(static_cast<std::uint32_t>(r) & static_cast<std::uint32_t>(r >> 32));
  }
  return masks;
}

TEST(BitCountTest, AgreesWithTheStandardLibrary) {
  for (const std::uint32_t m : Masks()) {
    SCOPED_TRACE(m);
    EXPECT_EQ(BitCount(m), std::popcount(m));
    EXPECT_EQ(SingleBit(m), std::has_single_bit(m));
    EXPECT_EQ(OddBitCount(m), std::popcount(m) % 2 == 1);
  }
}

}  // namespace
}  // namespace pebblewalk
