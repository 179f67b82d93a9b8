#include "making/generate/Reach.h"

#include <array>

namespace pebblewalk {

namespace {

// Measured at each size from 2 to 29 (index 0 is size 2): the most stones for which at least two
// of three seeds gave a unique board within 10 s, or the table's figure for ten seeds within a
// minute where that is smaller; the sizes between the measured ones are interpolated.
constexpr std::array<std::int32_t, 28> Reach = {0,  0,  0,  10, 15, 19, 23, 26, 30, 28,
                                                36, 40, 44, 40, 50, 53, 55, 57, 60, 63,
                                                66, 69, 70, 70, 76, 82, 86, 90};

}  // namespace

std::int32_t UniqueReach(std::int32_t size) {
  if (size < 2) return 0;
  if (size > 29) size = 29;
  return Reach[static_cast<std::size_t>(size - 2)];
}

}  // namespace pebblewalk
