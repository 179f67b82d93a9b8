#include "DenseBoards.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "BoardFamilies.h"
#include "making/Random.h"
#include "making/generate/Generate.h"

namespace pebblewalk::bench {

namespace {

// The kinds of board, in the order the boards cycle through them.
enum class Tail { Walk, WalkPlusOne, WalkPlusThree, WalkMinusOne, Scattered, Blocks };
constexpr std::array<Tail, 6> TailKinds = {Tail::Walk,          Tail::WalkPlusOne,
                                           Tail::WalkPlusThree, Tail::WalkMinusOne,
                                           Tail::Scattered,     Tail::Blocks};

const char* TailName(Tail kind) {
  switch (kind) {
    case Tail::Walk:
      return "walk";
    case Tail::WalkPlusOne:
      return "walk+1";
    case Tail::WalkPlusThree:
      return "walk+3";
    case Tail::WalkMinusOne:
      return "walk-1";
    case Tail::Scattered:
      return "scattered";
    case Tail::Blocks:
      return "blocks";
  }
  return "?";
}

std::vector<Coord> StonesOf(const BoardState& state) {
  std::vector<Coord> stones;
  for (std::int32_t x = 0; x < state.Cols; ++x)
    for (std::int32_t y = 0; y < state.Rows; ++y)
      if (HasStone(state.Board, x, y)) stones.push_back({x, y});
  return stones;
}

// A walk-laid board with `count` stones added on free interior intersections (count > 0) or
// taken away (count < 0): one stone off a clearable board is where a player's hints get hard.
void Perturb(BoardState& state, int count, Random& random) {
  for (; count < 0; ++count) {
    const std::vector<Coord> stones = StonesOf(state);
    const Coord gone = stones[random.Below(stones.size())];
    SetCell(state.Board, gone.x, gone.y, false);
  }
  const auto inside = [&] { return static_cast<std::int32_t>(1 + random.Below(state.Cols - 1)); };
  while (count > 0) {
    const Coord at{inside(), inside()};
    if (HasStone(state.Board, at.x, at.y)) continue;
    SetCell(state.Board, at.x, at.y, true);
    --count;
  }
}

}  // namespace

// Walk-laid boards come from the game's generator, which finds none with much over one stone to
// every two interior intersections; a draw it cannot lay is drawn again.
DenseBoard MakeDenseBoard(const std::string& set, std::uint64_t seedOffset, int i,
                          std::int32_t smallestSize, std::int32_t largestSize, int fewestStones,
                          int mostStones) {
  const Tail kind = TailKinds[static_cast<std::size_t>(i) % TailKinds.size()];
  const bool walkLaid = kind != Tail::Scattered && kind != Tail::Blocks;
  for (std::uint64_t draw = 0;; ++draw) {
    Random random(seedOffset * 1'000'003 + static_cast<std::uint64_t>(i) * 7919 + draw);
    const auto size = static_cast<std::int32_t>(
        smallestSize + random.Below(static_cast<std::uint64_t>(largestSize - smallestSize + 1)));
    const int interior = (size - 1) * (size - 1);
    const int most = std::min(mostStones, walkLaid ? interior / 2 : interior * 3 / 4);
    const auto stones = static_cast<std::int32_t>(
        fewestStones + random.Below(static_cast<std::uint64_t>(most - fewestStones + 1)));
    std::optional<BoardState> state;
    if (walkLaid) {
      state = GeneratePuzzle({size, stones, random.Next(), false});
    } else {
      const Family family = kind == Tail::Scattered ? Family::Scattered : Family::Blocks;
      state = Generate(family, size, stones, static_cast<std::uint32_t>(random.Next())).state;
    }
    if (!state) continue;
    if (kind == Tail::WalkPlusOne) Perturb(*state, 1, random);
    if (kind == Tail::WalkPlusThree) Perturb(*state, 3, random);
    if (kind == Tail::WalkMinusOne) Perturb(*state, -1, random);
    const int laid = static_cast<int>(StonesOf(*state).size());
    return {set + "/" + std::string(TailName(kind)) + "/size" + std::to_string(size) + "/stones" +
                std::to_string(laid) + "/" + std::to_string(i),
            *state};
  }
}

}  // namespace pebblewalk::bench
