#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "board/BoardState.h"
#include "solver/HintPlan.h"
#include "solver/SatEncoding.h"
#include "solver/SearchControl.h"
#include "solver/SharedVerdicts.h"

namespace pebblewalk {

// The hint's candidates as one question for the SAT solver; none when the solver has nothing to
// add (a stone outside the index range, which the plan has settled already, or a position off
// the array).
std::optional<WalkQuestion> HintWalkQuestion(const BoardState& state,
                                             const std::vector<HintCandidate>& plan);

// Whether a walk read from the solver, taking candidate k, clears the board when played under
// the game's rules from the hint's position.
bool HintWalkReplays(const BoardState& state, const std::vector<HintCandidate>& plan,
                     std::size_t candidate, const std::vector<Coord>& walk);

// The SAT half of a hint, on a thread of its own beside the depth-first search. It takes the
// first candidate in order that is still open, asks the SAT solver whether a walk through it
// clears the board, and records the verdict: a refutation at once, a walk only after it has
// been replayed under the game's rules. A verdict that settles what the search is working on
// (`searching`), or the whole answer, raises `interrupt` so the search moves on.
class SatSide {
 public:
  // `state`, `plan` and everything else must outlive the object.
  SatSide(const BoardState& state, const std::vector<HintCandidate>& plan, SharedVerdicts& verdicts,
          const SearchControl& control, std::atomic<bool>& interrupt,
          const std::atomic<std::size_t>& searching);
  // Stops the thread within milliseconds and waits for it.
  ~SatSide();
  SatSide(const SatSide&) = delete;
  SatSide& operator=(const SatSide&) = delete;

  // Joins the search, whose failure memo holds `memoBytes` now. The solver may grow the process
  // until the hint as a whole holds control.memoBytes: from what the process held at the join
  // less the memo (which is the hint's own), by the whole budget. The memo is capped by then, so
  // that what it may still take is part of that budget. A solver that needs more gives up, and
  // the search decides alone.
  void Start(std::size_t memoBytes);
  bool Started() const { return thread_.joinable(); }
  // Candidates this side settled first.
  int Settled() const { return settled_.load(); }
  // Whether it gave up for want of memory.
  bool OverBudget() const { return overBudget_.load(); }

 private:
  void Run();
  bool Stopping() const;
  bool OutOfMemory();
  void Record(std::size_t candidate, Known verdict);

  const BoardState& state_;
  const std::vector<HintCandidate>& plan_;
  SharedVerdicts& verdicts_;
  const SearchControl control_;
  std::atomic<bool>& interrupt_;
  const std::atomic<std::size_t>& searching_;
  std::atomic<bool> finished_{false};
  std::atomic<int> settled_{0};
  std::atomic<bool> overBudget_{false};
  std::int64_t residentLimit_ = 0;
  std::chrono::steady_clock::time_point lastLook_;
  std::thread thread_;
};

}  // namespace pebblewalk
