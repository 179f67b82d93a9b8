#include "making/Reach.h"

#include <array>

namespace pebblewalk {

namespace {

// Measured at each size from 2 to 29 (index 0 is size 2): the most stones for which most of the
// seeds tried gave a unique board within a minute.
constexpr std::array<std::int32_t, 28> Reach = {2,  4,  6,  9,  12, 15, 18, 21, 24, 28,
                                                31, 34, 37, 40, 44, 48, 52, 56, 60, 62,
                                                64, 66, 68, 70, 75, 80, 85, 90};

}  // namespace

std::int32_t UniqueReach(std::int32_t size) {
  if (size < 2) return 0;
  if (size > 29) size = 29;
  return Reach[static_cast<std::size_t>(size - 2)];
}

}  // namespace pebblewalk
