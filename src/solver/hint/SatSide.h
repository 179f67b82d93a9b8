#pragma once

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "board/BoardState.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/SharedVerdicts.h"
#include "solver/sat/SatEncoding.h"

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

// What the search and the SAT side share while they race on one hint. The SAT side's thread holds
// it too, so that a thread still winding down after the hint has returned touches nothing that
// belongs to the hint.
struct HintRace {
  explicit HintRace(std::size_t candidates) : verdicts(candidates) {}
  SharedVerdicts verdicts;
  // Raised when the SAT side settles what the search works on, or the whole answer.
  std::atomic<bool> interrupt{false};
  // The candidate the search works on; NotSearching between candidates.
  static constexpr std::size_t NotSearching = static_cast<std::size_t>(-1);
  std::atomic<std::size_t> searching{NotSearching};
};

// The SAT half of a hint, on a thread of its own beside the depth-first search. It takes the
// first candidate in order that is still open, asks the SAT solver whether a walk through it
// clears the board, and records the verdict: a refutation at once, a walk only after it has
// been replayed under the game's rules. A verdict that settles what the search is working on,
// or the whole answer, raises the race's interrupt so the search moves on.
//
// The solver runs in a process of its own (SatProcess), which this thread drives. It stops when
// the hint ends, however it ends: the search notices a cancel within milliseconds and the hint
// returns, and within a few milliseconds more this thread kills the solver's process and ends.
// Where the solver's program is missing the solver runs on this thread instead; it then stops
// only at its next poll, which one of its clean-up passes can hold up for about a hundred
// milliseconds on the largest boards, and freeing its clauses takes about as long again. The
// hint waits for neither, so the thread works only on what it owns and finishes on its own.
class SatSide {
 public:
  // SAT threads of this process still running, their hints' own included: a measurement that
  // should not count what an earlier hint's solver still holds waits for none to be left.
  static int ThreadsRunning();
  // Waits, at most a few seconds, until none is left: a hint's solver process is ended by its
  // thread, which may outlive the hint, and the process's peak memory and processor time are
  // known only once it has been.
  static void WaitForThreads();

  // `memoryBudget`: the most the whole hint may hold (see Start).
  SatSide(const BoardState& state, const std::vector<HintCandidate>& plan,
          std::shared_ptr<HintRace> race, std::size_t memoryBudget);
  ~SatSide();
  SatSide(const SatSide&) = delete;
  SatSide& operator=(const SatSide&) = delete;

  // Joins the search, whose failure memo holds `memoBytes` now. The solver may grow the process
  // until the hint as a whole nearly holds the budget: from what the process held at the join
  // less the memo (which is the hint's own), by the whole budget less a margin for the growth
  // between two looks. The memo is capped by then, so that what it may still take is part of
  // that budget. A solver that needs more gives up, and the search decides alone.
  void Start(std::size_t memoBytes);
  bool Started() const { return thread_.joinable(); }
  // Candidates this side settled first.
  int Settled() const;
  // Whether it gave up for want of memory.
  bool OverBudget() const;

 private:
  struct Job;
  std::shared_ptr<Job> job_;
  std::future<void> done_;
  std::thread thread_;
};

}  // namespace pebblewalk
