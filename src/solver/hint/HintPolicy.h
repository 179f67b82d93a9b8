#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "solver/turning/TurningSearch.h"

namespace pebblewalk {

// How a hint spends its effort: the node budgets of its attempts, the move orders they take, when
// the SAT solver joins, and how memory is shared between the two. Every choice here changes only
// how fast an answer comes, never the answer: each attempt that finishes is exact, and an attempt
// cut off by its budget settles nothing. The measurements behind the figures are in
// bench/README.md; this file says why each choice has the shape it has.

// --- Attempts and move orders --------------------------------------------------------------

// Depth-first search has a heavy tail: one order can spend millions of nodes in a dead region
// that another order leaves at once. So no question is given one long attempt. The rounds give
// each open question a budget twice the last one and the next move order, and the failure memo
// carries the finished parts of every attempt over to the next, so little of a cut-off attempt is
// lost.
struct Schedule {
  // The first rounds go order by order with small budgets: every question of a candidate has its
  // first attempt before any question has its second, so a question that some quick order
  // settles at once does not wait behind one that needs more.
  int firstRounds;
  std::uint64_t quickBudget;        // the first rounds' attempts after round 0
  std::array<MoveOrder, 6> orders;  // the first rounds' orders, then the cycle of all six
};

// The budget of every attempt of round 0, in ascending order: most positions are settled there,
// since that order finds a way at once where there is an easy one. It is about the size of the
// first restart of our reference exact search, so an easy hint costs about what it costs there.
inline constexpr std::uint64_t LeadBudget = 896;

// From the first round after the quick ones the budget doubles from FirstBudget * 2.
inline constexpr std::uint64_t FirstBudget = 512;

// A start hint: after ascending order, fewest onward moves first, then the cycle. A stone with
// few partners on its crossing line is the one most likely to be stranded later, so that order
// finds many of the walks that the orders going by place alone miss.
inline constexpr Schedule StartSchedule{
    2,
    FirstBudget,
    {MoveOrder::Ascending, MoveOrder::FewestOnwardFirst, MoveOrder::FarthestFirst,
     MoveOrder::NearestFirstLowerSide, MoveOrder::Descending, MoveOrder::NearestFirstUpperSide}};

// A move hint: after ascending order, farthest first (on dense boards a long move sweeps up the
// stones it passes, which leaves fewer to be stranded), fewest onward moves first, then descending
// order, which leaves at once some dead regions below the first move where every other order
// spends its attempts. The quick attempts are a little larger than a start hint's: fewest onward
// moves first often finds the way just past 512 nodes.
inline constexpr Schedule MoveSchedule{
    3,
    640,
    {MoveOrder::Ascending, MoveOrder::FarthestFirst, MoveOrder::FewestOnwardFirst,
     MoveOrder::Descending, MoveOrder::NearestFirstLowerSide, MoveOrder::NearestFirstUpperSide}};

inline std::uint64_t BudgetFor(const Schedule& schedule, int round) {
  if (round == 0) return LeadBudget;
  if (round < schedule.firstRounds) return schedule.quickBudget;
  return FirstBudget << std::min(round - (schedule.firstRounds - 1), 40);
}

// A question still open after the quick orders is a hard one: each later round tries another
// order, each question of a candidate starting at its own place in the cycle so that they do not
// all share one order's blind spot. The nearest-first orders are in the cycle because they find
// walks that every sweeping order misses: a walk through a crowded region often needs short
// moves that leave the far stones of a line for later turns.
inline MoveOrder OrderFor(const Schedule& schedule, int round, std::size_t question) {
  const auto at = static_cast<std::size_t>(round);
  if (round < schedule.firstRounds) return schedule.orders[at];
  return schedule.orders[(at + question) % schedule.orders.size()];
}

// Some walks are found by no fixed order within millions of nodes, and by short attempts in
// shuffled orders within a few thousand: the heavy tail is a matter of the order, and restarts in
// new ones cut it off. So from the round whose budget is FirstShuffledBudget on (the first round
// after the quick orders), every attempt on a question is followed by as many nodes again of
// attempts of ShuffledBudget, each in an order of its own. Easy positions never get that far.
inline constexpr std::uint64_t FirstShuffledBudget = 1024;
inline constexpr std::uint64_t ShuffledBudget = 1024;

// Each shuffled attempt its own order, the same on every run and platform.
inline std::uint64_t ShuffleSeed(int round, std::uint64_t attempt, std::size_t question) {
  return static_cast<std::uint64_t>(round) << 48 ^ attempt << 24 ^ question;
}

// --- Which candidates the rounds visit ----------------------------------------------------------

// The answer is the first candidate that succeeds, so a later candidate only counts once every
// earlier one has failed. Until the SAT solver joins, work on a later candidate is wasted if the
// first open one succeeds and merely early if it fails: the rounds stay with the first open
// candidate. Once the solver has joined it works on that candidate, and from then on every open
// candidate has its turn in each round after the first rounds, so the search readies the later
// ones beside it.

// --- The SAT solver and memory -------------------------------------------------------------------

// When the SAT solver joins a hint, and how the hint's memory is shared between it and the
// failure memo. The depth-first search settles nearly every candidate well within afterNodes;
// the rare one that holds it up may need a proof that no depth-first search finds in any time,
// which the solver can give. It does not join sooner: its process takes tens of MiB at once, which
// a hint that the search settles within a second does not need.
struct SatJoin {
  // Nodes the search may spend on one candidate before the solver joins it.
  std::uint64_t afterNodes = 250'000;
  // The solver also joins once the failure memo has reached memoBesideSat and the whole hint has
  // spent this many nodes, so that a hint spread over many candidates still leaves it memory.
  std::uint64_t afterNodesInAll = 1'000'000;
  // Once the memo has reached this, or the solver has joined, the memo grows no further: the rest
  // of the hint's memory (SearchControl::hintBytes) is the solver's, which gives up rather than
  // take more, so that the two together stay within it. The memo is worth far less than the
  // solver on the positions that get this far.
  std::size_t memoBesideSat = std::size_t{16} << 20;
};

// The solver's memory is looked at only every few milliseconds (SatSide), so it stops short of
// its share by more than it can grow between two looks: a margin of three times the largest
// growth seen between two looks. A wider one turns away a solver that needs nearly its whole
// share for the one proof that answers a hint no search settles in minutes.
inline constexpr std::int64_t SatMemoryMargin = std::int64_t{8} << 20;

}  // namespace pebblewalk
