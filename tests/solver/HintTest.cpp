/*
 * Compares the hints of two searches, the fast one and the literal reference, with known answers
 * on small fixtures, built-in layouts and boards that lead to long chains of moves. A test builds
 * a BoardState, hands it to a finder with a SearchControl, and compares the HintResult,
 * coordinates included. Tests that loop over kFinders hold both searches to the same answer. The
 * tests with a position limit run the fast search alone, since their limits are tuned to its order
 * of attempts. The cancellation tests check that a raised flag ends a search as Stopped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "BuiltInLayouts.h"
#include "DeepBoards.h"
#include "HardBoard.h"
#include "solver/hint/Hint.h"
#include "solver/literal/LiteralHint.h"

namespace pebblewalk {
namespace {

using testdata::WaitingForStart;

// Both searches must give the same answers; each test runs against both.
using HintFinder = HintResult (*)(const BoardState&, const SearchControl&);
struct Finder {
  const char* name;
  HintFinder find;
};
// The name goes into the failure messages, which is how a failing loop tells which of the two
// searches went wrong.
const Finder kFinders[] = {{"fast", &FindHint}, {"reference", &FindHintLiteral}};

// Puts the player on cur after a move from prev. A prev of (-1, -1) stands for a game just
// started, with no last move to limit the next one. cur need not be among the stones: some cases
// start on an empty intersection.
BoardState InGame(const std::vector<Coord>& stones, Coord prev, Coord cur) {
  BoardState state = WaitingForStart(stones);
  state.EnterPlayAt(prev, cur);
  return state;
}

constexpr HintResult Mark(std::int32_t x, std::int32_t y) {
  return {HintOutcome::Mark, {x, y}};
}
// The coordinates count in the comparison, so a finder must return (-1, -1) along with Unsolvable.
constexpr HintResult kUnsolvable{HintOutcome::Unsolvable, {-1, -1}};

struct HintCase {
  const char* name;
  BoardState state;
  HintResult expected;
};

std::vector<HintCase> HintCases() {
  const Coord none{-1, -1};
  // Size 10: line 10 is the far border, inside the win test's square; 11 and on lie beyond it.
  BoardState border = WaitingForStart({{1, 1}, {3, 1}, {10, 5}});
  BoardState beyond = WaitingForStart({{1, 1}, {3, 1}, {11, 5}, {12, 12}, {29, 29}});
  BoardState edit = WaitingForStart({{1, 1}, {3, 1}});
  edit.Playing = false;
  // Two cases traced. With (1, 1), (1, 3) and (3, 1), starting on (1, 1) fails: going to either
  // stone leaves the other out of reach. From (1, 3) the walk goes to (1, 1) and then (3, 1), so
  // the second stone is marked. In "never back along the last move", the player came from (2, 1)
  // to (4, 1); going on to (6, 1) would leave (1, 1) behind, and turning back to it is not
  // allowed, so no hint exists.
  return {
      {"start: no stones", WaitingForStart({}), kUnsolvable},
      {"start: a single stone", WaitingForStart({{4, 4}}), kUnsolvable},
      {"start: the first stone of the list", WaitingForStart({{1, 1}, {3, 1}}), Mark(1, 1)},
      {"start: the second stone of the list", WaitingForStart({{1, 1}, {1, 3}, {3, 1}}),
       Mark(1, 3)},
      {"start: a stone on the far border line can never be picked up", border, kUnsolvable},
      {"start: stones beyond the win test's square are out of play", beyond, Mark(1, 1)},
      {"move: stones beyond the win test's square are out of play",
       InGame({{1, 1}, {3, 1}, {11, 5}, {25, 2}}, none, {1, 1}), Mark(3, 1)},
      {"start: border line 0 stones are listed first", WaitingForStart({{0, 2}, {0, 5}, {3, 5}}),
       Mark(0, 2)},
      {"move: after the start, the turn", InGame({{1, 1}, {3, 1}, {3, 3}}, none, {1, 1}),
       Mark(3, 1)},
      {"move: the first candidate, not the quickest finish",
       InGame({{1, 1}, {3, 1}, {5, 1}}, none, {1, 1}), Mark(3, 1)},
      {"move: started on an empty intersection", InGame({{3, 1}, {3, 4}}, none, {1, 1}),
       Mark(3, 1)},
      {"move: started on an empty intersection, no way",
       InGame({{3, 1}, {3, 4}, {6, 6}}, none, {1, 1}), kUnsolvable},
      {"move: previous equal to current offers only the left and the column",
       InGame({{1, 2}, {4, 2}, {7, 2}}, {4, 2}, {4, 2}), kUnsolvable},
      {"move: previous equal to current, the left stone finishes",
       InGame({{1, 2}, {4, 2}}, {4, 2}, {4, 2}), Mark(1, 2)},
      {"move: came from the right, on to the left", InGame({{1, 1}, {4, 1}}, {6, 1}, {4, 1}),
       Mark(1, 1)},
      {"move: never back along the last move", InGame({{1, 1}, {4, 1}, {6, 1}}, {2, 1}, {4, 1}),
       kUnsolvable},
      {"edit mode: nothing", edit, {HintOutcome::Stopped, {-1, -1}}},
  };
}

TEST(HintTest, StartAndMoveHints) {
  for (const Finder& finder : kFinders)
    for (const HintCase& c : HintCases()) {
      const BoardState before = c.state;
      EXPECT_EQ(finder.find(c.state, {}), c.expected) << finder.name << ": " << c.name;
      EXPECT_EQ(c.state.Board, before.Board) << finder.name << ": " << c.name;
    }
}

TEST(HintTest, StartHintsOfTheBuiltInBoards) {
  for (const auto& layout : testdata::BuiltInLayouts()) {
    // A negative x in the layout's startHint records that the board has no solution.
    const HintResult expected =
        layout.startHint.x < 0 ? kUnsolvable : Mark(layout.startHint.x, layout.startHint.y);
    EXPECT_EQ(FindHint(WaitingForStart(layout.stones), {}), expected) << layout.name;
  }
}

TEST(HintTest, LiteralStartHintsOfTheQuickBuiltInBoards) {
  // Sample17 and Sample19 take the literal search millions of positions; they are left to the
  // benchmark, which compares them too.
  for (const auto& layout : testdata::BuiltInLayouts()) {
    if (layout.name == "Sample17" || layout.name == "Sample19") continue;
    const HintResult expected =
        layout.startHint.x < 0 ? kUnsolvable : Mark(layout.startHint.x, layout.startHint.y);
    EXPECT_EQ(FindHintLiteral(WaitingForStart(layout.stones), {}), expected) << layout.name;
  }
}

// Sample1, started on the hinted stone, following each hint to the win.
TEST(HintTest, Sample1HintWalk) {
  // The hint is the first candidate that still wins, not always a turn: (3, 3) to (4, 3) goes
  // straight on along row 3. The last move, (2, 4) to (2, 1), runs down column 2 over the places
  // of (2, 3) and (2, 2), picked up earlier.
  const std::vector<Coord> expectedMoves = {{2, 2}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {2, 4}, {2, 1}};
  for (const Finder& finder : kFinders) {
    BoardState state = WaitingForStart(testdata::BuiltInLayouts()[0].stones);
    ASSERT_EQ(finder.find(state, {}), Mark(1, 2)) << finder.name;
    // From here the finder must answer with a move instead of a starting stone, and the previous
    // position of -1 says that no move has been made yet.
    state.AwaitingStart = false;
    state.PrevX = state.PrevY = -1;
    state.CurX = 1;
    state.CurY = 2;
    std::vector<Coord> moves;
    // The bound ends the loop if the hints never clear the board; seven moves are expected, so
    // such a run then fails the comparison of moves.
    for (int guard = 0; guard < 20; ++guard) {
      const HintResult hint = finder.find(state, {});
      ASSERT_EQ(hint.outcome, HintOutcome::Mark) << finder.name;
      moves.push_back(hint.at);
      ClearPath(state.Board, state.CurX, state.CurY, hint.at.x, hint.at.y);
      // The win has to be tested before the next line puts the landing stone back. The game keeps
      // the stone under the player on the board, so afterwards the board would never count as
      // cleared.
      if (IsCleared(state.Board)) break;
      SetCell(state.Board, hint.at.x, hint.at.y, true);
      // The old position must be saved before CurX and CurY are overwritten, because the next hint
      // depends on the direction of this move.
      state.PrevX = state.CurX;
      state.PrevY = state.CurY;
      state.CurX = hint.at.x;
      state.CurY = hint.at.y;
    }
    EXPECT_EQ(moves, expectedMoves) << finder.name;
  }
}

// These boards make the literal search nest hundreds of moves deep, 252 on the snake and about 460
// on the full board, so the test also covers the depth both searches must withstand.
TEST(HintTest, DeepChainsOnTheLargestBoard) {
  BoardState full;
  full.SetSize(29);
  full.Board = testdata::FullBoard();
  full.EnterPlayWaitingForStart();
  EXPECT_EQ(FindHint(full, {}), Mark(0, 0));
  EXPECT_EQ(FindHintLiteral(full, {}), Mark(0, 0));

  BoardState state;
  state.SetSize(29);
  state.Board = testdata::SnakeBoard();
  state.EnterPlayWaitingForStart();
  EXPECT_EQ(FindHint(state, {}), Mark(0, 0));
  EXPECT_EQ(FindHintLiteral(state, {}), Mark(0, 0));
  // In mid-snake, standing on the third stone having come from the left.
  state.AwaitingStart = false;
  state.PrevX = 1;
  state.PrevY = 0;
  state.CurX = 2;
  state.CurY = 0;
  state.Board = testdata::SnakeBoard();
  // The two stones already walked over are gone, while (2, 0), under the player, stays. The run
  // along row 0 continues to the right, which makes (3, 0) the next stone.
  SetCell(state.Board, 0, 0, false);
  SetCell(state.Board, 1, 0, false);
  EXPECT_EQ(FindHint(state, {}), Mark(3, 0));
  EXPECT_EQ(FindHintLiteral(state, {}), Mark(3, 0));
}

TEST(HintTest, FindsAWalkThatNoFixedMoveOrderFinds) {
  // Held to a position limit, which also leaves the SAT side out: a search that cannot find the
  // walk fails here instead of running on.
  SearchControl control;
  control.nodeLimit = 2'000'000;
  EXPECT_EQ(FindHint(testdata::HiddenWalkBoard(), control), Mark(20, 8));
}

TEST(HintTest, MoveHintSettlesWithinTheQuickRounds) {
  // Each limit lies between what the hint takes and what it takes without the choice named
  // (HardBoard.h gives both).
  const struct {
    const char* name;
    BoardState state;
    // The limits in order: 1,200 lies between 939 and over 1,900 positions, 8,000 between 6,760
    // and 12,570, and 3,000 between 2,316 and 8,459. A change to the order or length of attempts
    // can therefore fail a case although the search still finds the right move without a limit.
    std::uint64_t limit;
    HintResult answer;
  } cases[] = {
      {"every first attempt before any second", testdata::StraightOnBoard(), 1'200, Mark(11, 7)},
      {"quick attempts of 640", testdata::QuickBudgetBoard(), 8'000, Mark(3, 7)},
      {"descending order next", testdata::DescendingBoard(), 3'000, Mark(20, 7)},
  };
  for (const auto& c : cases) {
    SearchControl control;
    control.nodeLimit = c.limit;
    EXPECT_EQ(FindHint(c.state, control), c.answer) << c.name;
  }
}

TEST(HintTest, MoveHintGivesAscendingOrderTheLongerFirstAttempt) {
  SearchControl control;
  // Ascending order needs 752 positions here, more than a quick attempt's 640. With the longer
  // first attempt the hint fits into 1,000; with a first attempt of 640 it would take 1,363.
  control.nodeLimit = 1'000;
  EXPECT_EQ(FindHint(testdata::NearMissBoard(), control), Mark(3, 1));
}

TEST(HintTest, CancelledSearchStopsAndChangesNothing) {
  for (const Finder& finder : kFinders) {
    const BoardState hard = testdata::HardBoard();
    BoardState state = hard;
    // Both atomics are shared with the canceller thread, and control holds only their addresses,
    // so they must outlive the search and the thread. Declaring them inside the loop gives each
    // finder a lowered flag and a count from zero.
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> nodes{0};
    SearchControl control;
    control.cancel = &cancel;
    control.nodes = &nodes;
    // Cancel once the search has visibly started; it needs far more positions than this.
    std::thread canceller([&] {
      while (nodes.load() < 20000) std::this_thread::yield();
      cancel = true;
    });
    const HintResult result = finder.find(state, control);
    // The thread must be joined before it and the atomics it uses go out of scope; destroying a
    // std::thread that is still joinable terminates the program.
    canceller.join();
    EXPECT_EQ(result.outcome, HintOutcome::Stopped) << finder.name;
    EXPECT_EQ(state.Board, hard.Board) << finder.name;
    EXPECT_EQ(state.CurX, hard.CurX);
    EXPECT_EQ(state.PrevX, hard.PrevX);
    EXPECT_FALSE(state.AwaitingStart);
  }
}

TEST(HintTest, CancelledBeforeTheStartStopsAtOnce) {
  // The flag is already up when the search begins. Without it this board would give Mark(1, 1), so
  // Stopped shows that the flag is honoured even where an answer is quickly found.
  std::atomic<bool> cancel{true};
  SearchControl control;
  control.cancel = &cancel;
  for (const Finder& finder : kFinders)
    EXPECT_EQ(finder.find(WaitingForStart({{1, 1}, {3, 1}}), control).outcome, HintOutcome::Stopped)
        << finder.name;
}

}  // namespace
}  // namespace pebblewalk
