/*
 * Checks the literal search on boards small enough to decide by hand, then on long chains. The
 * table goes through SolvableFrom, which takes only a start, while SearchMoves is given a previous
 * and a current position, so the ban on turning back can be tested by itself. LiteralSolvableFrom
 * also takes a control and a node counter, which show whether a search ended by itself or was
 * stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DeepBoards.h"
#include "GridWith.h"
#include "rules/Moves.h"
#include "solver/literal/LiteralSearch.h"

namespace pebblewalk {
namespace {

using testdata::GridWith;

struct SolvableCase {
  const char* name;
  std::vector<Coord> stones;
  Coord start;
  bool solvable;
};

// All run on a 10 by 10 board, where only indexes 0 to 9 can be landed on. A stone at x = 10 or at
// (29, 29) still counts as left over, so it makes the board unsolvable.
const SolvableCase kSolvableCases[] = {
    {"the first move empties the board", {{1, 1}, {3, 1}}, {1, 1}, true},
    {"no move at all", {{1, 1}, {3, 3}}, {1, 1}, false},
    {"a single stone has no move", {{4, 4}}, {4, 4}, false},
    {"between two stones the other one lies behind", {{1, 1}, {2, 1}, {4, 1}}, {2, 1}, false},
    {"straight on through a neighbour", {{1, 1}, {2, 1}, {4, 1}}, {1, 1}, true},
    {"along the row, then the turn", {{1, 1}, {3, 1}, {3, 3}}, {1, 1}, true},
    {"a stone on line Cols is never a destination", {{1, 1}, {3, 1}, {10, 1}}, {1, 1}, false},
    {"a stone beyond the grid anywhere in the array", {{1, 1}, {3, 1}, {29, 29}}, {1, 1}, false},
    {"border lines 0 are in range", {{0, 0}, {0, 3}, {2, 3}}, {0, 0}, true},
};

TEST(ReferenceSearchTest, SmallBoards) {
  for (const SolvableCase& c : kSolvableCases) {
    const Grid board = GridWith(c.stones);
    EXPECT_EQ(SolvableFrom(board, 10, 10, c.start.x, c.start.y), c.solvable) << c.name;
    EXPECT_EQ(board, GridWith(c.stones)) << c.name;
  }
}

TEST(ReferenceSearchTest, SearchMovesNeverGoesBack) {
  // Standing on (3, 1): having come from the left only stones to the right lie ahead.
  EXPECT_TRUE(SearchMoves(2, 1, 3, 1, GridWith({{3, 1}, {5, 1}}), 10, 10));
  // Coming from x = 4 the walk heads left, so (5, 1) lies behind it.
  EXPECT_FALSE(SearchMoves(4, 1, 3, 1, GridWith({{3, 1}, {5, 1}}), 10, 10));
  EXPECT_TRUE(SearchMoves(4, 1, 3, 1, GridWith({{1, 1}, {3, 1}}), 10, 10));
  EXPECT_FALSE(SearchMoves(2, 1, 3, 1, GridWith({{1, 1}, {3, 1}}), 10, 10));
  // The turn is open in both directions.
  EXPECT_TRUE(SearchMoves(2, 1, 3, 1, GridWith({{3, 0}, {3, 1}}), 10, 10));
}

TEST(ReferenceSearchTest, StopsWhenCancelledAndAtTheNodeLimit) {
  const Grid board = testdata::SnakeBoard();
  std::atomic<bool> cancel{true};
  std::uint64_t nodes = 0;
  SearchControl control;
  control.cancel = &cancel;
  EXPECT_EQ(LiteralSolvableFrom(board, 29, 29, 0, 0, control, nodes), SearchResult::Stopped);
  SearchControl limited;
  limited.nodeLimit = 50;
  // The cancelled run used the same counter; from zero, the count below is this run's alone.
  nodes = 0;
  EXPECT_EQ(LiteralSolvableFrom(board, 29, 29, 0, 0, limited, nodes), SearchResult::Stopped);
  // The node that breaks the limit is counted before the search stops: 50 allowed, 51 counted.
  EXPECT_EQ(nodes, 51U);
}

// Long chains on the largest board: the search nests one level per move.
TEST(ReferenceSearchTest, DeepChainsDoNotExhaustTheStack) {
  for (const Grid& board : {testdata::SnakeBoard(), testdata::FullBoard()}) {
    const Grid before = board;
    std::uint64_t nodes = 0;
    EXPECT_EQ(LiteralSolvableFrom(board, 29, 29, 0, 0, {}, nodes), SearchResult::Found);
    EXPECT_EQ(board, before);
  }
}

}  // namespace
}  // namespace pebblewalk
