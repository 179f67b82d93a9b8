/*
 * Decides whether a move can still lead to a cleared board by posing the resulting position to the
 * hint search.
 */
#include "solver/ways/WayGoesOn.h"

#include "solver/hint/Hint.h"

namespace pebblewalk {

BoardState GameAt(const BoardState& shape, const Grid& board, Coord previous, Coord current) {
  BoardState game = shape;
  game.Board = board;
  game.EnterPlayAt(previous, current);
  return game;
}

SearchResult WayGoesOn(const BoardState& shape, const Grid& stones, Coord from, Coord to,
                       const SearchControl& control, std::uint64_t* nodes) {
  Grid after = stones;
  // Taken off a copy only, since the hint below gets `stones` as the caller keeps them.
  SetCell(after, to.x, to.y, false);
  if (IsCleared(after)) return SearchResult::Found;
  HintStats stats;
  const HintResult hint = FindHint(GameAt(shape, stones, from, to), control, &stats);
  if (nodes) *nodes += stats.nodes;
  if (hint.outcome == HintOutcome::Mark) return SearchResult::Found;
  // Any outcome besides these two becomes Stopped, so None always rests on Unsolvable.
  return hint.outcome == HintOutcome::Unsolvable ? SearchResult::None : SearchResult::Stopped;
}

}  // namespace pebblewalk
