#pragma once

#include <initializer_list>
#include <vector>

namespace CaDiCaL {
class Solver;
}

namespace pebblewalk {

// What both CaDiCaL questions (the walk's time steps and the flow check) write their clauses
// with.

// Receives the clauses as DIMACS literals, each clause ended by 0.
class ClauseSink {
 public:
  virtual ~ClauseSink() = default;
  virtual void Add(int literal) = 0;
};

// Clauses straight into a CaDiCaL solver.
class SolverSink : public ClauseSink {
 public:
  explicit SolverSink(CaDiCaL::Solver& solver) : solver_(solver) {}
  void Add(int literal) override;

 private:
  CaDiCaL::Solver& solver_;
};

void Clause(ClauseSink& sink, std::initializer_list<int> literals);
void Clause(ClauseSink& sink, const std::vector<int>& literals);

// Variables of a totalizer over k literals: one per literal at every inner node of the tree.
int TotalizerVariables(int k);

// The unary count of `literals`: output j (from 0) holds exactly when at least j+1 of them hold.
// Takes its variables from `next` on.
std::vector<int> Totalize(ClauseSink& sink, const std::vector<int>& literals, int& next);

}  // namespace pebblewalk
