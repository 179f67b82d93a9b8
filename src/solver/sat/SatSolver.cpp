#include "solver/sat/SatSolver.h"

#include <cadical.hpp>

#include "solver/sat/StopPolling.h"

namespace pebblewalk {

namespace {

// CaDiCaL's answers to solve().
constexpr int Satisfiable = 10;
constexpr int Unsatisfiable = 20;

}  // namespace

SatSolver::SatSolver(WalkEncoding encoding, std::function<bool()> stop)
    : encoding_(std::move(encoding)),
      stop_(std::move(stop)),
      solver_(std::make_unique<CaDiCaL::Solver>()),
      stopper_(std::make_unique<StopPolling>(stop_)) {
  solver_->set("quiet", 1);  // the library writes notes to standard output otherwise
  // Variable elimination builds occurrence lists of every clause, and compacting the clauses
  // into one block copies them all at once: on the largest boards either takes the solver's peak
  // past the hint's budget, and without them it answers as fast or faster.
  solver_->set("elim", 0);
  solver_->set("arena", 0);
  // Failed-literal probing keeps its hyper-binary resolvents as learnt clauses, which on dense
  // boards make up much of the solver's peak; without probing it refuted the hardest candidates
  // measured as fast (bench/README.md).
  solver_->set("probe", 0);
  solver_->reserve(encoding_.Variables());
  SolverSink sink(*solver_);
  built_ = encoding_.Emit(sink, stop_);
  solver_->connect_terminator(stopper_.get());
}

std::int64_t SatSolver::BytesToBuild(const WalkEncoding& encoding) {
  constexpr std::int64_t BytesPerVariable = 530;
  return encoding.Variables() * BytesPerVariable;
}

SatSolver::~SatSolver() {
  solver_->disconnect_terminator();
}

SatSolver::Verdict SatSolver::Decide(std::size_t candidate) {
  walk_.clear();
  if (!built_ || stop_()) return Verdict::Stopped;
  solver_->assume(encoding_.Selector(candidate));
  switch (solver_->solve()) {
    case Satisfiable:
      walk_ = encoding_.ReadWalk([&](int variable) { return solver_->val(variable) > 0; });
      return Verdict::Walk;
    case Unsatisfiable:
      Exclude(candidate);
      return Verdict::Refuted;
    default:
      return Verdict::Stopped;
  }
}

void SatSolver::Exclude(std::size_t candidate) {
  if (!built_) return;
  SolverSink sink(*solver_);
  encoding_.EmitExcluded(sink, candidate);
}

}  // namespace pebblewalk
