/*
 * Writes clauses literal by literal, each closed by 0, and builds unary counters from them.
 * Totalize counts each half of its literals recursively and merges the two counts through fresh
 * variables; TotalizerVariables follows the same split, so a block reserved with it fits exactly.
 */
#include "solver/sat/Clauses.h"

#include <cadical.hpp>
#include <cstddef>

namespace pebblewalk {

void SolverSink::Add(int literal) {
  solver_.add(literal);
}

void Clause(ClauseSink& sink, std::initializer_list<int> literals) {
  for (const int literal : literals) sink.Add(literal);
  sink.Add(0);
}

void Clause(ClauseSink& sink, const std::vector<int>& literals) {
  for (const int literal : literals) sink.Add(literal);
  sink.Add(0);
}

int TotalizerVariables(int k) {
  // Totalize returns a single literal as its own count; four literals take 4 + 2 + 2 = 8
  // variables.
  if (k <= 1) return 0;
  return k + TotalizerVariables(k / 2) + TotalizerVariables(k - k / 2);
}

std::vector<int> Totalize(ClauseSink& sink, const std::vector<int>& literals, int& next) {
  if (literals.size() <= 1) return literals;
  const std::size_t half = literals.size() / 2;
  const std::vector<int> a = Totalize(
      sink, {literals.begin(), literals.begin() + static_cast<std::ptrdiff_t>(half)}, next);
  const std::vector<int> b =
      Totalize(sink, {literals.begin() + static_cast<std::ptrdiff_t>(half), literals.end()}, next);
  std::vector<int> out;
  for (std::size_t i = 0; i < literals.size(); ++i) out.push_back(next++);
  for (std::size_t i = 0; i <= a.size(); ++i)
    for (std::size_t j = 0; j <= b.size(); ++j) {
      // At least i true in a and j in b force output i+j-1.
      if (i + j > 0) {
        std::vector<int> up;
        if (i > 0) up.push_back(-a[i - 1]);
        if (j > 0) up.push_back(-b[j - 1]);
        up.push_back(out[i + j - 1]);
        Clause(sink, up);
      }
      // Conversely, at most i true in a and j in b rule out output i+j; a full half needs no
      // literal.
      if (i + j < out.size()) {
        std::vector<int> down;
        if (i < a.size()) down.push_back(a[i]);
        if (j < b.size()) down.push_back(b[j]);
        down.push_back(-out[i + j]);
        Clause(sink, down);
      }
    }
  return out;
}

}  // namespace pebblewalk
