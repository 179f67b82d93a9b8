#pragma once

#include <cstdint>
#include <vector>

#include "board/BoardState.h"
#include "making/Random.h"

namespace pebblewalk {

// How a random walk lays its stones. Every walk obeys the move rules: each stone is the
// destination of the move before it, and no stone lies where an earlier move has passed, so
// playing the walk back picks up every stone and nothing earlier.
struct WalkRules {
  // Interior intersections only (columns and rows 1 .. size-1), where the game draws every
  // stone; or the whole grid (0 .. size-1), border lines included.
  bool interiorOnly = true;
  // Every move turns a right angle, or a move may also go straight on.
  bool turnAtEveryStone = false;
  // Prefer moves that pass over stones picked up earlier (WeightPerStoneCrossed), or weigh
  // every free cell the same.
  bool preferCrossing = false;
  // Halve a move's chance with every further cell: long moves leave many cells where no later
  // stone may lie, so a compact walk fits far more stones on a board.
  bool compact = false;
};

// Lays up to `count` stones along a random walk on a board of `size`, from a random start.
// Returns the stones in the walk's order; fewer than `count` when the walk ran into a dead end.
// `work` grows by the cells looked at.
std::vector<Coord> LayWalk(std::int32_t size, std::int32_t count, const WalkRules& rules,
                           Random& random, std::uint64_t& work);

// A board of `size` holding just `stones`, waiting for the start.
BoardState BoardWithStones(std::int32_t size, const std::vector<Coord>& stones);

}  // namespace pebblewalk
