#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardState.h"

namespace pebblewalk::bench {

enum class Family { Walk, Scattered, Blocks };

struct GeneratedBoard {
  std::string name;
  BoardState state;  // play mode, waiting for the start
  int stones = 0;
};

// Stones on the interior intersections of a board of `size`, from a fixed seed:
//  Walk: the stones of a random walk that turns at every stone (LayWalk), so the board can be
//    cleared from the walk's first stone;
//  Scattered: uniformly random cells;
//  Blocks: filled random rectangles.
GeneratedBoard Generate(Family family, std::int32_t size, int stones, std::uint32_t seed);

// Every (family, size, stone count) of the benchmark with room for that many stones.
std::vector<GeneratedBoard> GeneratedFamilies();

}  // namespace pebblewalk::bench
