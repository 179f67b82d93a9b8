#pragma once

#include <cstdint>

namespace pebblewalk {

// Counting every board of sizes 2 to 4 finds none with exactly one way, nor any of 6 stones or
// fewer at sizes 5 and 6; two stones on one line can always be taken from either end.
inline constexpr std::int32_t SmallestUniqueSize = 5;
// The largest size those counts covered in full for boards of fewer than FewestUniqueStones.
inline constexpr std::int32_t LargestSizeCountedInFull = 6;
// The fewest stones of any unique board the growth or those counts have found.
inline constexpr std::int32_t FewestUniqueStones = 7;

// About the most stones for which the unique growth finds a board of `size` within a minute on
// most seeds, from the table of what it reaches (README.md in this folder); a request beyond it
// may still succeed, but the author is told to expect a long wait.
std::int32_t UniqueReach(std::int32_t size);

}  // namespace pebblewalk
