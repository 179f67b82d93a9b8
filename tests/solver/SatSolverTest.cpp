// The SAT side of the hint: its verdict on every candidate must be the literal search's, its
// walks must survive a replay under the game's rules, and it must stop when told.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "GridWith.h"
#include "HardBoard.h"
#include "RandomPositions.h"
#include "rules/Replay.h"
#include "solver/hint/Hint.h"
#include "solver/hint/HintPlan.h"
#include "solver/hint/SatSide.h"
#include "solver/literal/LiteralHint.h"
#include "solver/literal/LiteralSearch.h"
#include "solver/sat/ResidentMemory.h"
#include "solver/sat/SatProcess.h"
#include "solver/sat/SatSolver.h"

namespace pebblewalk {
namespace {

using testdata::Describe;
using testdata::GridWith;

// A node count no hint here comes near: a side that joins after it is kept out.
constexpr std::uint64_t NeverNodes = std::uint64_t{1} << 40;

// Whether the literal search finishes the game after the hint marks candidate k.
bool LiteralSucceeds(const BoardState& state, const HintCandidate& candidate) {
  const Coord at = candidate.at;
  if (state.AwaitingStart) return SolvableFrom(state.Board, state.Cols, state.Rows, at.x, at.y);
  Grid work = state.Board;
  ClearPath(work, state.CurX, state.CurY, at.x, at.y);
  return IsCleared(work) ||
         SearchMoves(state.CurX, state.CurY, at.x, at.y, work, state.Cols, state.Rows);
}

// Start positions and mid-game positions, 3 to 14 stones on boards of size 3 to 8.
std::vector<BoardState> RandomPositions(int count) {
  std::mt19937 rng(1216);
  std::vector<BoardState> positions;
  while (static_cast<int>(positions.size()) < count) {
    const std::int32_t size = 3 + static_cast<std::int32_t>(rng() % 6);
    const int stones = 3 + static_cast<int>(rng() % 12);
    BoardState start = testdata::RandomBoard(rng, size, stones);
    positions.push_back(start);
    BoardState game = start;
    const Coord first = {static_cast<std::int32_t>(rng() % static_cast<unsigned>(size)),
                         static_cast<std::int32_t>(rng() % static_cast<unsigned>(size))};
    game.CurX = first.x;
    game.CurY = first.y;
    if (rng() % 4 != 0) SetCell(game.Board, first.x, first.y, true);
    testdata::PlayRandomMoves(rng, game, static_cast<int>(rng() % 5));
    if (!IsCleared(game.Board)) positions.push_back(game);
  }
  return positions;
}

// A lone stone: the walk must leave the start stone to pick it up, so no start clears the board.
BoardState LoneStone() {
  BoardState state;
  state.SetSize(3);
  state.Board = GridWith({{2, 0}});
  state.EnterPlayWaitingForStart();
  return state;
}

TEST(SatSolverTest, EveryCandidateAgreesWithTheLiteralSearch) {
  int refuted = 0;
  int walks = 0;
  std::vector<BoardState> positions = RandomPositions(600);
  positions.push_back(LoneStone());
  for (const BoardState& state : positions) {
    const std::vector<HintCandidate> plan =
        state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
    const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
    if (!question) continue;
    // One solver for all candidates in order, as the hint uses it: refuted candidates stay shut
    // out while the later ones are asked.
    SatSolver solver(*question, [] { return false; });
    for (std::size_t k = 0; k < plan.size(); ++k) {
      const bool literal = LiteralSucceeds(state, plan[k]);
      const SatSolver::Verdict verdict = solver.Decide(k);
      ASSERT_NE(verdict, SatSolver::Verdict::Stopped);
      ASSERT_EQ(verdict == SatSolver::Verdict::Walk, literal)
          << "candidate " << k << ": " << Describe(state);
      if (verdict == SatSolver::Verdict::Walk) {
        ASSERT_TRUE(HintWalkReplays(state, plan, k, solver.Walk()))
            << "candidate " << k << ": " << Describe(state);
        ++walks;
      } else {
        ++refuted;
      }
    }
  }
  EXPECT_GT(refuted, 1000);
  EXPECT_GT(walks, 300);
  std::cout << refuted << " candidates refuted, " << walks << " walks replayed\n";
}

// The solver's own process must answer exactly as the solver in this process does, walks
// included, over the same sequence of requests as a hint makes.
TEST(SatProcessTest, AnswersAsTheSolverInThisProcess) {
  ASSERT_TRUE(SatProcess::Program()) << "the build's solver program is not found";
  int asked = 0;
  for (const BoardState& state : RandomPositions(120)) {
    const std::vector<HintCandidate> plan =
        state.AwaitingStart ? PlanStartHint(state) : PlanMoveHint(state);
    const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
    if (!question) continue;
    SatSolver here(*question, [] { return false; });
    const std::unique_ptr<SatProcess> there = SatProcess::Start(
        *question, [] { return false; }, [] { return false; });
    ASSERT_TRUE(there);
    for (std::size_t k = 0; k < plan.size(); ++k) {
      // Every other candidate shut out unasked, as the hint does once the search refutes one.
      if (k % 3 == 2) {
        here.Exclude(k);
        there->Exclude(k);
        continue;
      }
      const SatSolver::Verdict expected = here.Decide(k);
      ASSERT_EQ(there->Decide(k), expected) << "candidate " << k << ": " << Describe(state);
      if (expected == SatSolver::Verdict::Walk) {
        ASSERT_TRUE(HintWalkReplays(state, plan, k, there->Walk())) << Describe(state);
      }
      ++asked;
    }
    EXPECT_TRUE(there->Alive());
  }
  EXPECT_GT(asked, 200);
}

// Stopping a request keeps the process and what it learned for the next one; abandoning it ends
// the process, and the next request answers Stopped at once.
TEST(SatProcessTest, StopEndsTheRequestAndAbandonEndsTheProcess) {
  const BoardState state = testdata::SatWinsBoard();
  const std::vector<HintCandidate> plan = PlanMoveHint(state);
  const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
  ASSERT_TRUE(question);
  std::atomic<bool> stop{true};
  std::atomic<bool> abandon{false};
  SatProcess::ResetMeasures();
  std::unique_ptr<SatProcess> process = SatProcess::Start(
      *question, [&] { return stop.load(); }, [&] { return abandon.load(); });
  ASSERT_TRUE(process);
  EXPECT_EQ(process->Decide(0), SatSolver::Verdict::Stopped);
  EXPECT_TRUE(process->Alive());
  EXPECT_GT(process->ResidentBytes(), 0);

  // The first candidate is refuted.
  stop = false;
  EXPECT_EQ(process->Decide(0), SatSolver::Verdict::Refuted);

  abandon = true;
  EXPECT_EQ(process->Decide(0), SatSolver::Verdict::Stopped);
  EXPECT_FALSE(process->Alive());
  EXPECT_EQ(process->ResidentBytes(), 0);
  EXPECT_EQ(process->Decide(0), SatSolver::Verdict::Stopped);
  EXPECT_GT(SatProcess::LargestPeakBytes(), 0);
}

// A solver program that is missing, or one that ends without answering, leaves the hint to solve
// in its own process: no solver process, or one that answers Stopped and is not alive.
TEST(SatProcessTest, MissingOrFailingProgramIsNoSolver) {
  const BoardState state = testdata::HardBoard();
  const std::vector<HintCandidate> plan = PlanMoveHint(state);
  const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
  ASSERT_TRUE(question);
  const std::optional<std::string> programs[] = {std::nullopt, "/nonexistent/pebblewalk-sat",
                                                 "/bin/true"};
  for (const std::optional<std::string>& program : programs) {
    const std::unique_ptr<SatProcess> process = SatProcess::Start(
        *question, [] { return false; }, [] { return false; }, program);
    if (!process) continue;
    EXPECT_EQ(process->Decide(0), SatSolver::Verdict::Stopped) << *program;
    EXPECT_FALSE(process->Alive()) << *program;
  }
}

// With the solver joining at once, the race must still give exactly the literal answer, whichever
// side settles each candidate first.
TEST(SatSolverTest, RaceFromTheFirstPositionGivesTheLiteralAnswer) {
  const SatJoin atOnce{.afterNodes = 0};
  int settledBySat = 0;
  for (const BoardState& state : RandomPositions(400)) {
    HintStats stats;
    const HintResult raced = FindHint(state, {}, &stats, atOnce);
    const HintResult literal = FindHintLiteral(state);
    ASSERT_EQ(raced, literal) << Describe(state);
    settledBySat += stats.satSettled;
  }
  std::cout << settledBySat << " candidates settled by the SAT side first\n";
}

// With the flow check asked after the first attempt on every candidate (and the solver kept
// out), each question it refutes is settled by the check alone: the hint must still give exactly
// the literal answer.
TEST(SatSolverTest, FlowCheckOnEveryCandidateGivesTheLiteralAnswer) {
  const SatJoin solverKeptOut{.afterNodes = NeverNodes, .afterNodesInAll = NeverNodes};
  constexpr std::uint64_t flowAtOnce = 0;
  int settledByFlow = 0;
  for (const BoardState& state : RandomPositions(400)) {
    HintStats stats;
    const HintResult hint = FindHint(state, {}, &stats, solverKeptOut, flowAtOnce);
    ASSERT_EQ(hint, FindHintLiteral(state)) << Describe(state);
    settledByFlow += stats.flowSettled;
  }
  std::cout << settledByFlow << " questions settled by the flow check\n";
  EXPECT_GT(settledByFlow, 0);
}

// On small boards the search settles every candidate before the solver's process has even
// started; here the solver refutes the first candidate long before the search does (the flow
// check kept out, so that the solver's verdict is the one that counts), and the hint must still
// give the search's answer.
TEST(SatSolverTest, RaceWonByTheSolverGivesTheSearchsAnswer) {
  HintStats stats;
  const HintResult raced =
      FindHint(testdata::SatWinsBoard(), {}, &stats, {.afterNodes = 0}, NeverNodes);
  EXPECT_EQ(raced.outcome, HintOutcome::Mark);
  EXPECT_EQ(raced.at, (Coord{28, 5}));  // what the search alone answers
  EXPECT_GE(stats.satSettled, 1);
}

// No candidate holds the search up for long here before the memo has filled what it may keep
// beside the solver; from then on the memo would take the solver's memory, so the solver joins.
TEST(SatSolverTest, SolverJoinsOnceTheMemoHasFilledItsShare) {
  const SatJoin onceTheMemoIsFull{
      .afterNodes = NeverNodes, .afterNodesInAll = 0, .memoBesideSat = std::size_t{1} << 20};
  HintStats stats;
  EXPECT_EQ(FindHint(testdata::SatWinsBoard(), {}, &stats, onceTheMemoIsFull, NeverNodes).at,
            (Coord{28, 5}));
  EXPECT_GE(stats.satSettled, 1);
}

// A hint with the SAT side joining at once, cancelled once the search has visited `positions`.
HintResult CancelledHint(const BoardState& state, SearchControl control, std::uint64_t positions,
                         HintStats* stats = nullptr, SatJoin join = {}) {
  std::atomic<bool> cancel{false};
  std::atomic<bool> returned{false};
  std::atomic<std::uint64_t> nodes{0};
  control.cancel = &cancel;
  control.nodes = &nodes;
  join.afterNodes = 0;
  std::thread canceller([&] {
    while (nodes.load() < positions && !returned) std::this_thread::yield();
    cancel = true;
  });
  const HintResult result = FindHint(state, control, stats, join);
  returned = true;
  canceller.join();
  return result;
}

// A SAT side that outgrows the hint's memory bound gives up and leaves the search running: the
// hint goes on until it is cancelled.
TEST(SatSolverTest, SolverOverTheMemoryBoundGivesUpAndTheSearchGoesOn) {
  SearchControl control;
  control.hintBytes = std::size_t{64} << 10;
  // A bound that not even the solver's tables fit in: it gives up before building its clauses.
  HintStats stats;
  const HintResult result = CancelledHint(testdata::HardBoard(), control, 1'000'000, &stats,
                                          {.memoBesideSat = std::size_t{32} << 10});
  EXPECT_EQ(result.outcome, HintOutcome::Stopped);
  EXPECT_TRUE(stats.satOverBudget);
  EXPECT_EQ(stats.satSettled, 0);
}

// Six hundred stones on the largest board: the solver's tables alone would take over 500 MiB,
// set up in one step before it looks at the memory again. The SAT side gives that question up
// before asking it, and the process does not grow.
TEST(SatSolverTest, QuestionTooLargeForTheBoundIsNeverBuilt) {
  std::mt19937 rng(600);
  std::vector<Coord> cells;
  for (std::int32_t x = 0; x < MaxSize; ++x)
    for (std::int32_t y = 0; y < MaxSize; ++y) cells.push_back({x, y});
  std::shuffle(cells.begin(), cells.end(), rng);
  cells.resize(600);
  BoardState state;
  state.SetSize(MaxSize);
  state.Board = GridWith(cells);
  state.EnterPlayWaitingForStart();
  const std::vector<HintCandidate> plan = PlanStartHint(state);
  const std::int64_t peakBefore = PeakResidentBytes();
  {
    SatSide sat(state, plan, std::make_shared<HintRace>(plan.size()), std::size_t{128} << 20);
    sat.Start(0);
    for (int waited = 0; !sat.OverBudget() && waited < 30'000; waited += 10)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(sat.OverBudget());
    EXPECT_EQ(sat.Settled(), 0);
  }
  EXPECT_LT(PeakResidentBytes() - peakBefore, std::int64_t{128} << 20);
}

struct ReplayCase {
  const char* name;
  std::vector<Coord> moves;
  bool clears;
};

// Stones (1,1) (3,1) (3,3) (5,3), standing on (1,1) before the first move.
TEST(SatSolverTest, ReplayAcceptsOnlyLegalClearingWalks) {
  const Grid board = GridWith({{1, 1}, {3, 1}, {3, 3}, {5, 3}});
  const ReplayCase cases[] = {
      {"the clearing walk", {{3, 1}, {3, 3}, {5, 3}}, true},
      {"a stone left behind", {{3, 1}, {3, 3}}, false},
      {"a jump off the lines", {{3, 1}, {5, 3}, {3, 3}}, false},
      {"back along the last move", {{3, 1}, {3, 3}, {3, 1}, {5, 3}}, false},
      {"onto an empty cell", {{3, 1}, {3, 2}, {3, 3}, {5, 3}}, false},
      {"no move at all", {}, false},
  };
  for (const ReplayCase& c : cases)
    EXPECT_EQ(ReplayClears(board, {10, 10}, {{-1, -1}, {1, 1}}, c.moves), c.clears) << c.name;
}

// Walks the solver might report that the rules reject never count as a success.
TEST(SatSolverTest, ForgedWalksAreRejected) {
  // Came down column 1: only the turn into row 1 is open.
  const BoardState state = testdata::MidGame(10, {{1, 1}, {3, 1}, {3, 3}, {5, 3}}, {1, 0}, {1, 1});
  const std::vector<HintCandidate> plan = PlanMoveHint(state);
  ASSERT_EQ(plan.size(), 1U);
  ASSERT_EQ(plan[0].at, (Coord{3, 1}));
  EXPECT_TRUE(HintWalkReplays(state, plan, 0, {{1, 1}, {3, 1}, {3, 3}, {5, 3}}));
  const std::vector<Coord> forged[] = {
      {{1, 1}, {3, 1}, {3, 3}},                  // a stone left
      {{1, 1}, {3, 1}, {5, 3}},                  // off the lines
      {{1, 1}, {3, 1}, {3, 3}, {5, 3}, {3, 3}},  // onto a cell already emptied
      {{1, 1}, {5, 3}, {3, 3}, {3, 1}},          // not through the candidate
      {{1, 1}},                                  // no move
  };
  for (const std::vector<Coord>& walk : forged)
    EXPECT_FALSE(HintWalkReplays(state, plan, 0, walk)) << walk.size() << " positions";
}

TEST(SatSolverTest, StoppedBeforeSolvingAnswersStopped) {
  BoardState state = testdata::HardBoard();
  const std::vector<HintCandidate> plan = PlanMoveHint(state);
  const std::optional<WalkQuestion> question = HintWalkQuestion(state, plan);
  ASSERT_TRUE(question);
  std::atomic<bool> stop{false};
  SatSolver solver(*question, [&] { return stop.load(); });
  stop = true;
  EXPECT_EQ(solver.Decide(0), SatSolver::Verdict::Stopped);
}

// Both sides run when the cancel comes: the hint comes back Stopped and changes nothing.
TEST(SatSolverTest, CancelledRaceStopsAndChangesNothing) {
  const BoardState hard = testdata::HardBoard();
  const BoardState state = hard;
  const HintResult result = CancelledHint(state, {}, 20000);
  EXPECT_EQ(result.outcome, HintOutcome::Stopped);
  EXPECT_EQ(state.Board, hard.Board);
  EXPECT_EQ(state.CurX, hard.CurX);
  EXPECT_EQ(state.PrevX, hard.PrevX);
}

}  // namespace
}  // namespace pebblewalk
