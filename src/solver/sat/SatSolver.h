#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "solver/sat/SatEncoding.h"

namespace CaDiCaL {
class Solver;
}

namespace pebblewalk {

class StopPolling;

// One SAT solver for the candidates of one hint. Each candidate is asked under its selector, so
// what the solver learns about the board carries over from one candidate to the next; a
// candidate known to fail is shut out for good, which also settles every later candidate whose
// openings it covers.
class SatSolver {
 public:
  enum class Verdict { Refuted, Walk, Stopped };

  // Builds the clauses; `stop` is polled while building and solving, and a true answer ends
  // either within milliseconds.
  SatSolver(WalkEncoding encoding, std::function<bool()> stop);
  SatSolver(const WalkQuestion& question, std::function<bool()> stop)
      : SatSolver(WalkEncoding(question), std::move(stop)) {}
  ~SatSolver();
  SatSolver(const SatSolver&) = delete;
  SatSolver& operator=(const SatSolver&) = delete;

  // Can the board be cleared by a walk that takes candidate k? Walk: the positions of one such
  // walk are in Walk(), still to be checked against the rules.
  Verdict Decide(std::size_t candidate);
  const std::vector<Coord>& Walk() const { return walk_; }
  // No walk takes candidate k (known from elsewhere).
  void Exclude(std::size_t candidate);

  // About what the solver holds once the question's clauses are in, from its variables: the low
  // end of what it took per variable on the boards we measured (bench/README.md), so that a
  // question that may fit is still asked.
  static std::int64_t BytesToBuild(const WalkEncoding& encoding);

 private:
  WalkEncoding encoding_;
  std::function<bool()> stop_;
  std::unique_ptr<CaDiCaL::Solver> solver_;
  std::unique_ptr<StopPolling> stopper_;
  bool built_ = false;
  std::vector<Coord> walk_;
};

}  // namespace pebblewalk
