// The measures of the built-in boards, as an exhaustive count written from the rules alone (every
// legal move tried from every position, nothing cut, nothing remembered) gives them.
#include <gtest/gtest.h>

#include <atomic>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "making/generate/Generate.h"
#include "making/measures/Measures.h"
#include "puzzles/BuiltInBoards.h"
#include "rules/Moves.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {
namespace {

// Measures boards with MeasureBoard and holds the results against a fixed table, against a replay
// of the hints and against limits that follow from the table. BuiltIn makes a fresh size 10 state
// waiting for its start, so a test can play on it without affecting another. The table serves two
// tests: one wants its numbers exactly, the other uses a single row as the upper bound for
// searches on a budget. The remaining tests cover boards that yield no measures and generated
// boards with one way.
BoardState BuiltIn(std::string_view name) {
  BoardState state;
  state.SetSize(10);
  for (const Coord c : BuiltInBoard(FindBoardSlot(name))) SetCell(state.Board, c.x, c.y, true);
  state.EnterPlayWaitingForStart();
  return state;
}

// The count and side names match those of BoardMeasures, which lets WalkCounts read either type.
// In each row forced and choices add up to moves, as in 5 + 2 = 7 for Sample1.
struct Expected {
  std::string_view board;
  int goodStarts, moves, forced, choices;
  MeasureSide start, steps;
};

// clang-format off
constexpr Expected BuiltInMeasures[] = {
    {"Sample1",   1,  7, 5,  2, {185, 6},       {9, 4}},
    {"Sample2",   4,  7, 5,  2, {69, 6},        {0, 0}},
    {"Sample3",  11,  7, 4,  3, {0, 0},         {49, 7}},
    {"Sample4",   4, 11, 7,  4, {421, 10},      {30, 8}},
    {"Sample5",   8, 11, 4,  7, {1934, 11},     {185, 9}},
    {"Sample6",   2, 11, 3,  8, {7485, 11},     {524, 10}},
    {"Sample7",   5, 12, 7,  5, {1169, 11},     {52, 6}},
    {"Sample8",  12, 13, 4,  9, {46603, 15},    {7933, 15}},
    {"Sample9",  19, 17, 6, 11, {0, 0},         {18056, 16}},
    {"Sample10", 26, 24, 9, 15, {0, 0},         {258876, 23}},
    {"Sample11", 20, 19, 8, 11, {57745, 19},    {4332, 17}},
    {"Sample12", 20, 17, 7, 10, {0, 0},         {27445, 15}},
    {"Sample13",  2, 17, 6, 11, {584640, 18},   {39281, 17}},
    {"Sample14",  2, 15, 5, 10, {1916656, 16},  {6770, 13}},
    {"Sample15", 16, 14, 6,  8, {482329, 19},   {59218, 19}},
    {"Sample16",  2, 14, 3, 11, {260564, 16},   {15728, 13}},
    {"Sample17",  2, 20, 4, 16, {37074108, 21}, {987536, 20}},
    {"Sample18", 18, 18, 5, 13, {96484, 18},    {4952, 16}},
    {"Sample19", 27, 20, 2, 18, {0, 0},         {9475504, 24}},
    {"Sample20", 27, 23, 5, 18, {0, 0},         {35827, 18}},
    {"QUENTRAX",  1, 14, 9,  5, {1583, 13},     {89, 9}},
};
// clang-format on

template <typename Counts>
std::tuple<int, int, int, int> WalkCounts(const Counts& c) {
  return {c.goodStarts, c.moves, c.forced, c.choices};
}

// As a pair, both values are compared in one expectation.
std::pair<std::uint64_t, int> Side(const MeasureSide& side) {
  return {side.deadEnds, side.lookAhead};
}

TEST(Measures, BuiltInBoardsGiveTheExhaustiveCounts) {
  for (const Expected& expected : BuiltInMeasures) {
    SCOPED_TRACE(expected.board);
    const std::optional<BoardMeasures> measures = MeasureBoard(BuiltIn(expected.board));
    ASSERT_TRUE(measures);
    EXPECT_EQ(WalkCounts(*measures), WalkCounts(expected));
    EXPECT_EQ(Side(measures->start), Side(expected.start));
    EXPECT_EQ(Side(measures->steps), Side(expected.steps));
    // Counts cut short would be only lower bounds, so the default budget has to be enough for each
    // board in the table, even the 37074108 dead ends of Sample17.
    EXPECT_TRUE(measures->exact);
  }
}

// The walk is the one that pressing Hint before every move plays.
TEST(Measures, TheWalkIsTheHintsWalk) {
  for (const std::string_view name : {"Sample1", "Sample9", "Sample17", "QUENTRAX"}) {
    SCOPED_TRACE(name);
    BoardState state = BuiltIn(name);
    const std::optional<BoardMeasures> measures = MeasureBoard(state);
    ASSERT_TRUE(measures);
    std::vector<Coord> walk;
    // The first hint names the start and later ones name moves. Should a hint fail midway, the
    // loop ends with a short walk and the comparison below fails.
    for (HintResult hint = FindHint(state); hint.outcome == HintOutcome::Mark;
         hint = FindHint(state)) {
      walk.push_back(hint.at);
      if (walk.size() == 1) {
        // No cell comes before the start, so the previous position is given as (-1, -1).
        state.EnterPlayAt({-1, -1}, hint.at);
        continue;
      }
      // ApplyMove changes state.Board itself, which is why the cleared check comes after it. The
      // walker it returns must go back into the state, or the next hint would start from the old
      // position.
      const Walker after = ApplyMove(state.Board, WalkerOf(state), hint.at);
      if (IsCleared(state.Board)) break;
      state.EnterPlayAt(after.previous, after.current);
    }
    EXPECT_EQ(measures->walk, walk);
    EXPECT_EQ(measures->forced + measures->choices, measures->moves);
    // The walk includes the start, which is not a move: 7 moves make 8 cells.
    EXPECT_EQ(static_cast<int>(walk.size()), measures->moves + 1);
  }
}

TEST(Measures, NoneForABoardThatCannotBeClearedOrACancelledSearch) {
  EXPECT_FALSE(MeasureBoard(BuiltIn("Velmo")));
  // Raised before the search begins. The table test measures Sample17 in full, so here only the
  // cancel can be the reason for getting nothing.
  const std::atomic<bool> cancel{true};
  SearchControl control;
  control.cancel = &cancel;
  EXPECT_FALSE(MeasureBoard(BuiltIn("Sample17"), control));
}

// A budget cuts only the dead-end counts short, and what they give are lower bounds: at least
// the position each wrong move leads to.
TEST(Measures, ABudgetGivesLowerBounds) {
  // Rows count from 0, so 16 is the seventeenth. The assertion below catches a reordered table.
  // This row has the most dead ends from the start, far more than the largest budget tried here.
  const Expected& expected = BuiltInMeasures[16];
  ASSERT_EQ(expected.board, "Sample17");
  for (const std::uint64_t budget : {0, 1000, 100'000}) {
    SCOPED_TRACE(budget);
    const std::optional<BoardMeasures> measures = MeasureBoard(BuiltIn(expected.board), {}, budget);
    ASSERT_TRUE(measures);
    EXPECT_FALSE(measures->exact);
    // The walk and its counts must come out whole even with a budget of 0.
    EXPECT_EQ(WalkCounts(*measures), WalkCounts(expected));
    EXPECT_LE(measures->start.deadEnds, expected.start.deadEnds);
    EXPECT_LE(measures->start.lookAhead, expected.start.lookAhead);
    EXPECT_LE(measures->steps.deadEnds, expected.steps.deadEnds);
    EXPECT_LE(measures->steps.lookAhead, expected.steps.lookAhead);
    // Each of the 23 - 2 = 21 wrong starts adds at least its own position, whatever the budget.
    EXPECT_GE(measures->start.deadEnds, 21U);  // 23 stones, 2 good starts
    EXPECT_GE(measures->steps.lookAhead, 1);
  }
}

// Unique boards of 28 stones at size 11 are counted in full within the budget.
TEST(Measures, UniqueBoardsOf28StonesAreExact) {
  for (const std::uint64_t seed : {1, 9}) {
    SCOPED_TRACE(seed);
    const std::optional<BoardState> board = GeneratePuzzle({11, 28, seed, true});
    ASSERT_TRUE(board);
    const std::optional<BoardMeasures> measures = MeasureBoard(*board);
    ASSERT_TRUE(measures);
    EXPECT_TRUE(measures->exact);
    // One way to clear the board means one good start, so the other 27 stones are wrong starts and
    // the dead-end count cannot be zero.
    EXPECT_EQ(measures->goodStarts, 1);
    EXPECT_GT(measures->start.deadEnds, 0U);
  }
}

}  // namespace
}  // namespace pebblewalk
