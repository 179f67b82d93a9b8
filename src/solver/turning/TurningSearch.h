#pragma once

#include <cstdint>
#include <vector>

#include "solver/common/NodeCounter.h"
#include "solver/common/Stones.h"
#include "solver/turning/FailureMemo.h"

namespace pebblewalk {

// The turning search asks one kind of question: can `stones` be cleared from (x, y) by moves that
// turn at every stone, the first of them along `next`?
//
// Why turning suffices: two moves in a row in the same direction clear exactly the cells that
// one move from the first start to the second end clears, and arrive at the same place facing
// the same way. Merging every run of straight-on moves turns any clearing game into one that
// turns at each stone, and every game that turns at each stone is a legal game. So the state is
// just the stones, the position and the axis of the next move, and from a turn every stone of
// the new line, however far, is a candidate.
//
// Preconditions (established by the hint's plan): (x, y) inside the index range and empty, all
// stones inside the index range, at least one stone.
struct Question {
  Stones stones;
  std::int8_t x = 0;
  std::int8_t y = 0;
  Axis next = Axis::Column;
};

// How an attempt ended. OutOfBudget and Stopped settle nothing.
enum class Attempt { Found, None, OutOfBudget, Stopped };

// The orders in which a node tries the stones of its line. Depth-first search has a heavy tail,
// and a second order often finds at once what the first misses, so the hint cycles through them
// between attempts (HintPolicy.h).
enum class MoveOrder : std::uint8_t {
  FarthestFirst,          // farthest first on either side, the lower side first
  FewestOnwardFirst,      // stones with the fewest onward moves first, ties in ascending index
  Ascending,              // ascending index
  Descending,             // descending index
  NearestFirstLowerSide,  // nearest first on either side, the lower side first
  NearestFirstUpperSide,  // the same, the upper side first
  Shuffled,               // shuffled, each attempt its own way (the hint's short restarts)
};
inline constexpr std::array<MoveOrder, 7> AllMoveOrders = {
    MoveOrder::FarthestFirst, MoveOrder::FewestOnwardFirst,     MoveOrder::Ascending,
    MoveOrder::Descending,    MoveOrder::NearestFirstLowerSide, MoveOrder::NearestFirstUpperSide,
    MoveOrder::Shuffled};

// What a search may rule out without searching it. Full: every cut (Cuts.h), the dead-end
// stones and the failures that doom the frames above them (FailingWith). MemoOnly: only what the
// failure memo has seen fail, the yardstick that shows the cuts sound on positions too large for
// the literal search.
enum class Pruning : std::uint8_t { Full, MemoOnly };

class TurningSearch {
 public:
  TurningSearch(FailureMemo& memo, NodeCounter& counter, Pruning pruning = Pruning::Full)
      : memo_(memo), counter_(counter), pruning_(pruning) {}

  // Searches at most `budget` nodes in move order `order`; `seed` chooses the shuffled order's
  // shuffles.
  Attempt Run(const Question& question, std::uint64_t budget, MoveOrder order,
              std::uint64_t seed = 0);

  std::size_t PeakDepth() const { return peakDepth_; }
  // Frames that failed with a state they must pass through, and states closed off by such a one.
  std::uint64_t FailedTogether() const { return failedTogether_; }

 private:
  struct Frame {
    Stones stones;
    std::uint64_t startNodes = 0;
    std::int8_t x = 0;
    std::int8_t y = 0;
    Axis next = Axis::Column;
    std::uint8_t count = 0;
    std::uint8_t taken = 0;
    std::array<std::int8_t, MaxGrid> targets{};  // index along the line of each candidate
  };
  // Known: dead because the memo knows the state as a failure.
  enum class Entered { Found, Dead, Known, Open };

  // A failed state entered by landing on a stone, as the gate it makes: a state whose stones on the
  // failed state's lines (its far lines) are exactly its stones and that stone, the next move
  // along another line, must pass through the failed state and fails too.
  struct Gate {
    Stones far;
    std::int32_t x = 0;  // the stone
    std::int32_t y = 0;
    std::uint32_t columns = 0;  // the far lines
    std::uint32_t rows = 0;
    bool Closes(const Stones& s, std::int32_t px, std::int32_t py, Axis next) const;
  };
  // The last gates that failed frames above them; the search meets their far sides again soon
  // after, in the next branches.
  static constexpr std::size_t KeptGates = 4;

  Entered Enter(Frame& frame, MoveOrder order);
  static Gate GateOf(const Frame& failed);
  // The first of the frames before `failed` (which stands at index `at`) that fail with it: every
  // way on from each of them passes through its state. `at` when there are none.
  std::size_t FailingWith(const Frame& failed, std::size_t at);
  // Pops the frames from index `from` on, each a proven failure.
  void PopFailures(std::size_t from);
  std::uint32_t NextRandom();

  FailureMemo& memo_;
  NodeCounter& counter_;
  Pruning pruning_;
  std::uint64_t random_ = 0;
  std::vector<Frame> stack_;
  std::size_t peakDepth_ = 0;
  std::array<Gate, KeptGates> gates_{};
  std::size_t nextGate_ = 0;
  std::size_t gateCount_ = 0;
  std::uint64_t failedTogether_ = 0;
};

// The memo key's position part: which gap of the line the position sits in.
StateTag TagOf(const Stones& stones, std::int32_t x, std::int32_t y, Axis next);

}  // namespace pebblewalk
