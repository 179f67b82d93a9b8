#pragma once

#include <cstdint>
#include <vector>

#include "solver/FailureMemo.h"
#include "solver/Progress.h"
#include "solver/Stones.h"

namespace pebblewalk {

// The fast search asks one kind of question: can `stones` be cleared from (x, y) by moves that
// turn at every stone, the first of them along `next`?
//
// Why turning suffices: two moves in a row in the same direction clear exactly the cells that
// one move from the first start to the second end clears, and arrive at the same place facing
// the same way. Merging every run of straight-on moves turns any clearing game into one that
// turns at each stone, and every game that turns at each stone is a legal game. So the state is
// just the stones, the position and the axis of the next move, and from a turn every stone of
// the new line, however far, is a candidate.
//
// Preconditions (established by the hint driver): (x, y) inside the index range and empty, all
// stones inside the index range, at least one stone.
struct Question {
  Stones stones;
  std::int8_t x = 0;
  std::int8_t y = 0;
  Axis next = Axis::Column;
};

// How an attempt ended. OutOfBudget and Stopped settle nothing.
enum class Attempt { Found, None, OutOfBudget, Stopped };

// Move orders that the driver cycles through between attempts; depth-first search has a heavy
// tail, and a second order often finds at once what the first misses. 0: farthest first on
// either side of the position, the lower side first; 1: stones with the fewest onward moves
// first, ties in ascending index; 2: ascending index; 3: descending index; 4: nearest first on
// either side, the lower side first; 5: the same, the upper side first; 6: shuffled, each attempt
// its own way (the driver's short restarts).
inline constexpr int MoveOrders = 7;
inline constexpr int ShuffledOrder = 6;

class ReducedSearch {
 public:
  ReducedSearch(FailureMemo& memo, Progress& progress) : memo_(memo), progress_(progress) {}

  // Searches at most `budget` positions with move order `order` (0 .. MoveOrders-1); `seed`
  // chooses the shuffled order's shuffles.
  Attempt Run(const Question& question, std::uint64_t budget, int order, std::uint64_t seed = 0);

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

  Entered Enter(Frame& frame, int order);
  static Gate GateOf(const Frame& failed);
  // The first of the frames before `failed` (which stands at index `at`) that fail with it: every
  // way on from each of them passes through its state. `at` when there are none.
  std::size_t FailingWith(const Frame& failed, std::size_t at);
  // Pops the frames from index `from` on, each a proven failure.
  void PopFailures(std::size_t from);
  std::uint32_t NextRandom();

  FailureMemo& memo_;
  Progress& progress_;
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
