// Move-sequence counts to a fixed depth, as chess engines validate their move generators: from a
// few hundred positions, every sequence of moves is counted once through the move rule on full
// grids and once through the turning search's bitmask lines. Any disagreement about which moves
// exist or what a move picks up shows up as a different count.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "rules/Moves.h"
#include "solver/common/Stones.h"

namespace pebblewalk {
namespace {

struct Start {
  Grid grid{};
  Walker walker;
  Reach reach;
  int depth = 0;
  std::string label;
};

Axis AxisOf(Heading way) {
  return RunsAlongRow(way) ? Axis::Row : Axis::Column;
}

// --- The move rule on full grids.

// `turnsOnly` keeps the moves that leave along the crossing line of the last move: the moves the
// fast search makes, since it merges runs of straight-on moves into one.
std::uint64_t RuleCount(const Grid& grid, const Walker& walker, Reach reach, int depth,
                        bool turnsOnly) {
  if (depth == 0) return 1;
  const Heading last = LastHeading(walker);
  CandidateList moves{};
  const int n = CollectMoves(grid, walker, reach, moves);
  std::uint64_t total = 0;
  for (int i = 0; i < n; ++i) {
    const Coord to = moves[static_cast<std::size_t>(i)];
    const Heading way = HeadingOfMove(walker.current, to);
    if (turnsOnly && last != Heading::None && AxisOf(way) == AxisOf(last)) continue;
    Grid next = grid;
    const Walker after = ApplyMove(next, walker, to);
    total += RuleCount(next, after, reach, depth - 1, turnsOnly);
  }
  return total;
}

// --- The turning search's bitmask lines.

// The index of (x, y) along the line of `axis` through it.
std::int32_t Along(Axis axis, std::int32_t x, std::int32_t y) {
  return axis == Axis::Column ? y : x;
}

std::uint64_t MaskCount(const Stones& stones, std::int32_t x, std::int32_t y, Heading last,
                        Reach reach, int depth);

// Every move along `axis` to a stone in `targets`, counted on.
std::uint64_t MaskMoves(const Stones& stones, std::int32_t x, std::int32_t y, Axis axis,
                        LineMask targets, Reach reach, int depth) {
  std::uint64_t total = 0;
  for (LineMask left = targets; left != 0; left &= left - 1) {
    const auto t = static_cast<std::int32_t>(std::countr_zero(left));
    const std::int32_t tx = axis == Axis::Column ? x : t;
    const std::int32_t ty = axis == Axis::Column ? t : y;
    Stones next = stones;
    next.ClearPath(axis, x, y, tx, ty);
    const Heading way = t < Along(axis, x, y)
                            ? (axis == Axis::Column ? Heading::Up : Heading::Left)
                            : (axis == Axis::Column ? Heading::Down : Heading::Right);
    total += MaskCount(next, tx, ty, way, reach, depth - 1);
  }
  return total;
}

// Straight on keeps to the far side of the player on the last move's line; a turn takes the whole
// crossing line; the first move takes both lines.
std::uint64_t MaskCount(const Stones& stones, std::int32_t x, std::int32_t y, Heading last,
                        Reach reach, int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  for (const Axis axis : {Axis::Row, Axis::Column}) {
    const std::int32_t here = Along(axis, x, y);
    const std::int32_t limit = axis == Axis::Column ? reach.rows : reach.cols;
    LineMask targets = stones.Line(axis, x, y) & SpanMask(0, limit - 1) & ~SpanMask(here, here);
    if (last != Heading::None && AxisOf(last) == axis) {
      targets &= TowardIndexZero(last) ? SpanMask(0, here - 1) : SpanMask(here + 1, MaxGrid - 1);
    }
    total += MaskMoves(stones, x, y, axis, targets, reach, depth);
  }
  return total;
}

// The turning search's own generation: it turns at every stone, and from a turn every stone of the
// new line is a destination.
std::uint64_t TurnCount(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                        int depth) {
  if (depth == 0) return 1;
  std::uint64_t total = 0;
  for (LineMask left = stones.Line(next, x, y); left != 0; left &= left - 1) {
    const auto t = static_cast<std::int32_t>(std::countr_zero(left));
    const std::int32_t tx = next == Axis::Column ? x : t;
    const std::int32_t ty = next == Axis::Column ? t : y;
    Stones after = stones;
    after.ClearPath(next, x, y, tx, ty);
    total += TurnCount(after, tx, ty, Other(next), depth - 1);
  }
  return total;
}

// Positions a game reaches: stones inside the board (now and then one on the border line Cols,
// never a destination), the player on a stone or on an empty start, and either no move yet or
// a previous position on the current row or column.
std::vector<Start> Starts() {
  std::mt19937 rng(4242);
  std::vector<Start> starts;
  for (int i = 0; i < 300; ++i) {
    Start s;
    const auto size = static_cast<std::int32_t>(4 + rng() % 8);
    s.reach = {size, size};
    const auto cell = [&] {
      return static_cast<std::int32_t>(rng() % static_cast<unsigned>(size));
    };
    // Crowded boards: sparse ones rarely last six moves. Cells drawn twice hold one stone.
    const int cells = size * size;
    const int stones = cells / 2 + static_cast<int>(rng() % static_cast<unsigned>(cells / 2));
    for (int k = 0; k < stones; ++k) SetCell(s.grid, cell(), cell(), true);
    if (rng() % 8 == 0) SetCell(s.grid, size, cell(), true);
    const Coord at{cell(), cell()};
    switch (rng() % 3) {
      case 0:
        s.walker = {{-1, -1}, at};
        break;
      case 1: {
        std::int32_t px = cell();
        if (px == at.x) px = at.x == 0 ? 1 : at.x - 1;
        s.walker = {{px, at.y}, at};
        break;
      }
      default: {
        std::int32_t py = cell();
        if (py == at.y) py = at.y == 0 ? 1 : at.y - 1;
        s.walker = {{at.x, py}, at};
        break;
      }
    }
    s.depth = 4 + i % 3;
    s.label = "start " + std::to_string(i) + " size " + std::to_string(size) + " at (" +
              std::to_string(at.x) + "," + std::to_string(at.y) + ") from (" +
              std::to_string(s.walker.previous.x) + "," + std::to_string(s.walker.previous.y) +
              ") depth " + std::to_string(s.depth);
    starts.push_back(s);
  }
  return starts;
}

TEST(PerftTest, TheMoveRuleAndTheBitmaskLinesCountTheSameSequences) {
  std::uint64_t all = 0;
  for (const Start& s : Starts()) {
    const std::uint64_t rule = RuleCount(s.grid, s.walker, s.reach, s.depth, false);
    const Coord at = s.walker.current;
    const std::uint64_t masks =
        MaskCount(Stones::FromGrid(s.grid), at.x, at.y, LastHeading(s.walker), s.reach, s.depth);
    ASSERT_EQ(rule, masks) << s.label;

    all += rule;
  }
  EXPECT_GT(all, 100000u);  // the positions are not trivially stuck
}

TEST(PerftTest, TheTurningSearchTurnsWhereTheMoveRuleAllowsATurn) {
  std::uint64_t all = 0;
  for (Start s : Starts()) {
    // The turning search works on boards whose stones all lie inside the board, with the stone
    // under the player already taken off.
    for (std::int32_t y = 0; y < MaxGrid; ++y) SetCell(s.grid, s.reach.cols, y, false);
    const Coord at = s.walker.current;
    SetCell(s.grid, at.x, at.y, false);
    const std::uint64_t rule = RuleCount(s.grid, s.walker, s.reach, s.depth, true);
    const Stones stones = Stones::FromGrid(s.grid);
    const Heading last = LastHeading(s.walker);
    std::uint64_t turns = 0;
    if (last == Heading::None)
      turns = TurnCount(stones, at.x, at.y, Axis::Row, s.depth) +
              TurnCount(stones, at.x, at.y, Axis::Column, s.depth);
    else
      turns = TurnCount(stones, at.x, at.y, Other(AxisOf(last)), s.depth);
    ASSERT_EQ(rule, turns) << s.label;
    all += rule;
  }
  EXPECT_GT(all, 10000u);
}

}  // namespace
}  // namespace pebblewalk
