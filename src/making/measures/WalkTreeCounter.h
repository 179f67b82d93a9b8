#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "board/BoardState.h"
#include "making/measures/WalkTreeMemo.h"
#include "rules/Heading.h"
#include "solver/common/NodeCounter.h"
#include "solver/common/SearchControl.h"
#include "solver/common/Stones.h"

namespace pebblewalk {

// A budget that never runs out.
inline constexpr std::uint64_t UnlimitedBudget = std::numeric_limits<std::uint64_t>::max();

// The player and the stones left, in the form the walk tree counts them in: the stone under the
// player already taken off, each line a bitmask, and the key that tells positions apart.
struct TreePosition {
  std::array<LineMask, MaxGrid> column{};
  std::array<LineMask, MaxGrid> row{};
  std::uint64_t low = 0;  // the stones' key (WalkTreeCounter::Key)
  std::uint64_t high = 0;
  Coord at;
  Heading heading = Heading::None;  // of the last move; None before the first
};

// Counts the tree of every walk from a position: each legal move one branch (every stone on the
// lines the move rule leaves open, so that passing over a stone and stopping at it are two
// moves), down to the positions where no move is left. The stones are those of `board`, all of
// them inside the board's columns and rows as on any board that can be cleared, so every stone on
// an open line is a destination.
//
// The counts are memoised by position. The stones left are told apart by a 128-bit key: on boards
// of up to 128 stones a bit for each stone, so the key is the set itself; beyond, the sum (by
// exclusive or) of a random 128-bit value for each stone, where two sets share a key with a
// chance far below one in 10^20 within any budget.
//
// Every position entered, a memo hit included, counts against the budget of the count; once it is
// spent (or the cancel flag is seen) each position not yet counted stands for itself alone, so the
// counts are lower bounds, and nothing more of that count is remembered.
class WalkTreeCounter {
 public:
  WalkTreeCounter(const Grid& board, const SearchControl& control);
  WalkTreeCounter(const WalkTreeCounter&) = delete;
  WalkTreeCounter& operator=(const WalkTreeCounter&) = delete;

  // The player standing on `at` (a stone of the board that `stones` holds, or held) after a move
  // going `heading`, None for a start; the stones left are those of `stones` but `at`.
  TreePosition PositionOf(const Grid& stones, Coord at, Heading heading) const;

  // The tree of `position`, entering at most `budget` positions.
  WalkTree Count(const TreePosition& position, std::uint64_t budget);

  // Whether a count ran out of its budget, or was cancelled; its tree is then a lower bound.
  bool Stopped() const { return stopped_; }
  bool Cancelled() const { return cancelled_; }
  std::uint64_t Nodes() const { return nodes_; }
  std::size_t States() const { return memo_.Stored(); }

 private:
  void Take(TreePosition& position, std::int32_t x, std::int32_t y) const;
  WalkTree Visit(const TreePosition& position);
  WalkTree Expand(const TreePosition& position);
  template <typename OnMove>
  void ForEachMove(const TreePosition& position, OnMove onMove) const;

  std::array<std::int16_t, MaxGrid * MaxGrid> index_{};  // each stone's number, -1: none
  std::vector<std::array<std::uint64_t, 2>> key_;        // each stone's part of the key
  WalkTreeMemo memo_;
  std::uint64_t nodes_ = 0;
  NodeCounter counter_;      // counts into nodes_, publishes it and watches the cancel flag
  std::uint64_t limit_ = 0;  // where the running count's budget ends
  bool stopped_ = false;     // the running count, or the last one
  bool cancelled_ = false;
};

}  // namespace pebblewalk
