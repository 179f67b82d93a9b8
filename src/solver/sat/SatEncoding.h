#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "board/BoardState.h"
#include "solver/common/Stones.h"
#include "solver/sat/Clauses.h"

namespace pebblewalk {

// "Can these stones still be cleared?" asked of a whole hint at once, for a SAT solver.
//
// The walk is written in the turning form of the turning search (two straight moves in a row clear
// what one longer move clears), as positions at time steps 0..T: step 0 is where the walk stands
// now (the current position, or any stone while the start is still to be chosen), every later
// step a stone landed on or "done". A candidate of the hint becomes a set of openings: the
// positions the walk may hold at its opening step (after a move's candidate, the stone itself
// and any stone beyond it straight on, at step 1, or step 2 when the walk waits; for a start,
// the stone at step 0, or step 1 when it waits).
struct WalkQuestion {
  Stones stones;              // every stone still to pick up (the current cell not among them)
  std::optional<Coord> from;  // the current position; none while the start is to be chosen
  std::vector<std::vector<Coord>> openings;  // per candidate, in the hint's order
};

// Builds the clauses of a WalkQuestion and reads a walk back from a model.
//
// Variables, per step t: pos(t, n) for every node n (the stones, plus the current position),
// done(t), and still(t, s) for every stone (still on the board after step t). Moves alternate
// between rows and columns, and each step's axis is fixed: odd steps go along rows, even steps
// along columns, or the other way round when every opening goes along a column. A walk whose
// first move goes the other way waits one step: nothing is at step 0 and the walk begins at step
// 1 (the `waits` variable). With the axis fixed, a move between steps t-1 and t lies on one line
// of that axis, and it picks up a stone s of that line exactly when s lies between or on its two
// ends. Per step and node, `reached` ORs the ends at or before the node along its line of the
// step's axis and `beyond` those at or after it; a stone lies between the ends when both hold.
// A stone vanishes only when both hold (it was picked up), and is never picked up while still
// there. A free first axis needed both axes' ORs and pick-ups at every step;
// fixing it, and leaving out per-step clauses about what is left beside each stone, more than
// halves the solver's memory, so that the questions of the largest boards fit in the hint's, and
// costs no speed.
//
// Redundant clauses that every real walk satisfies and that prune the solver's search, built on
// a landed(s) variable per stone (s is landed on at some step):
// - a stone with no position on one side of its row and none on one side of its column can
//   never be passed over, so it must be landed on;
// - last(s) says the walk ends on s; at most one stone is last;
// - along every line the walk arrives as often as it leaves (counted with totalizers over
//   arrived/left variables per stone and axis): without this count the solver refutes a hard
//   candidate only by trying the walk's orders one by one, with it from the count alone.
// At most one position per step, and at most one last stone, through sequential counters. From
// step 2 on, every position lies on the line of the one before it (a move stays on its line),
// so positions at different places along that line are enough to count: the counter runs over
// the places, a few dozen, instead of every node.
// The number of steps is capped: along one line each node is an end point of at most one move
// (a landed stone leaves along the other axis), so a line of e nodes holds at most e/2 moves.
class WalkEncoding {
 public:
  explicit WalkEncoding(const WalkQuestion& question);

  // Writes every clause; false when `stop` turned true first (the sink then holds a part).
  bool Emit(ClauseSink& sink, const std::function<bool()>& stop) const;

  // The literal that selects candidate k: the walk holds one of its openings at its opening
  // step. Its clause is part of Emit.
  int Selector(std::size_t candidate) const;
  // Unit clauses saying that no walk takes candidate k.
  void EmitExcluded(ClauseSink& sink, std::size_t candidate) const;

  // The walk in a model: the positions at steps 0, 1, ... up to "done". `value` answers the
  // truth of a variable.
  std::vector<Coord> ReadWalk(const std::function<bool(int)>& value) const;

  int Variables() const { return variables_; }

 private:
  struct Node {
    Coord at;
    std::array<int, 2> before{-1, -1};  // neighbouring node along the line, -1 for none
    std::array<int, 2> after{-1, -1};
  };

  int Pos(int t, int n) const { return posBase_ + t * nodeCount_ + n; }
  int Done(int t) const { return doneBase_ + t; }
  int Still(int t, int s) const { return stillBase_ + t * stoneCount_ + s; }
  // The move into step t has an end at or before n (reached) or at or after it (beyond), along
  // n's line of the step's axis.
  int Reached(int t, int n) const { return endsBase_ + 2 * (t * nodeCount_ + n); }
  int Beyond(int t, int n) const { return Reached(t, n) + 1; }
  // Steps 0 and 1: the counter over every node and done.
  int AtMostOne(int t, int i) const { return counterBase_ + t * (nodeCount_ + 1) + i; }
  // From step 2 on: place(t, i), the walk stands at the i-th place along the step's axis, and
  // the counter over the places and done.
  int Place(int t, int i) const { return placeBase_ + (t - 2) * (2 * placeWidth_ + 1) + i; }
  int PlaceCounter(int t, int i) const { return Place(t, placeWidth_) + i; }
  // Where node n lies along a line of `axis`: its index among the places that axis uses.
  int PlaceOf(int axis, int n) const;
  int Landed(int s) const { return landedBase_ + s; }
  int Last(int s) const { return lastBase_ + s; }
  Axis AxisOf(int t) const {
    return (t % 2 == 1) == (firstAxis_ == Axis::Row) ? Axis::Row : Axis::Column;
  }
  int NodeAt(Coord at) const;

  void EmitStep(ClauseSink& sink, int t) const;
  void EmitStart(ClauseSink& sink) const;
  void EmitOnePlace(ClauseSink& sink, int t) const;
  void EmitEnd(ClauseSink& sink) const;
  void EmitLanded(ClauseSink& sink) const;
  void EmitLast(ClauseSink& sink) const;
  void EmitFlow(ClauseSink& sink) const;
  void EmitSelectors(ClauseSink& sink) const;

  std::vector<Node> nodes_;
  int stoneCount_ = 0;  // nodes 0 .. stoneCount_-1 are stones
  int nodeCount_ = 0;
  int origin_ = -1;  // the node of the current position, when there is one
  int steps_ = 0;
  std::vector<std::vector<int>> openings_;  // nodes, per candidate
  std::vector<bool> openingWaits_;  // per candidate: its first move goes along the second axis
  std::array<std::array<std::vector<int>, MaxGrid>, 2> lines_;  // nodes along each line

  int variables_ = 0;
  int posBase_ = 0;
  int doneBase_ = 0;
  int stillBase_ = 0;
  Axis firstAxis_ = Axis::Row;  // the axis of step 1
  int endsBase_ = 0;            // reached and beyond: 2 per node and step
  int counterBase_ = 0;         // nodeCount_ + 1 for each of steps 0 and 1
  // Per axis, the index of each coordinate some node has along a line of that axis (-1: none).
  std::array<std::array<int, MaxGrid>, 2> placeIndex_{};
  int placeWidth_ = 0;  // the most places along either axis
  int placeBase_ = 0;   // 2 * placeWidth_ + 1 per step from step 2
  int landedBase_ = 0;
  int lastBase_ = 0;
  int lastCounterBase_ = 0;
  int flowBase_ = 0;  // per stone: arrived and left along row and column; then the counts
  int selectorBase_ = 0;
  bool mayWait_ = false;  // some walks begin at step 1
  int waits_ = 0;
};

}  // namespace pebblewalk
