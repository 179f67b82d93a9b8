#pragma once

#include <cstdint>
#include <string>

#include "board/BoardState.h"

namespace pebblewalk::bench {

struct DenseBoard {
  std::string name;
  BoardState state;  // waiting for the start
};

// The i-th board of a fresh dense set named `set`, from `seedOffset`: its kind cycles through
// laid along a walk (by the game's generator), the same with one or three stones added or one
// taken away, scattered and in blocks; its size and stone count are drawn from the seed within
// the ranges given. Every offset gives a set no tuning has seen.
DenseBoard MakeDenseBoard(const std::string& set, std::uint64_t seedOffset, int i,
                          std::int32_t smallestSize, std::int32_t largestSize, int fewestStones,
                          int mostStones);

}  // namespace pebblewalk::bench
