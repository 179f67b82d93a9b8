#pragma once

#include <cstdint>

namespace pebblewalk {

// Both makers prefer a stone whose move passes over the place of a stone picked up earlier: the
// way then cannot simply be played backwards, which makes boards with one way far more likely.
// They weigh it differently, and each board a seed has given depends on its maker's weighing,
// so both stay.
inline constexpr std::uint64_t CrossingPreference = 40;

// The walk-laid maker: a move grows likelier with every earlier stone it passes over.
constexpr std::uint64_t WeightPerStoneCrossed(std::uint64_t crossed) {
  return 1 + CrossingPreference * crossed;
}

// The unique growth: a place is likelier once some later move passes over it, however often.
constexpr std::uint64_t WeightIfEverCrossed(int crossings) {
  return crossings > 0 ? CrossingPreference : 1;
}

}  // namespace pebblewalk
