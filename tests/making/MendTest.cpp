// mend: every proposal leaves exactly one way, by the decision and by the counter; they are
// ranked as promised, and are the same whatever the number of workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "MendDrafts.h"
#include "making/generate/WalkLaid.h"
#include "making/mend/DecideInOrder.h"
#include "making/mend/Mend.h"
#include "making/mend/MendCandidates.h"
#include "solver/hint/Hint.h"
#include "solver/ways/SequenceCount.h"

namespace pebblewalk {
namespace {

using Verdict = OneWayCheck::Verdict;

// What every proposal must be: the board with its change made, one way by the decision (the way
// given) and, where it finishes, by the counter; and the list in its promised order.
void ExpectProposalsHold(const BoardState& given, const MendResult& result, bool count) {
  BoardState start = InPlay(given);
  start.EnterPlayWaitingForStart();
  ASSERT_LE(result.proposals.size(), 10U);
  for (std::size_t i = 0; i < result.proposals.size(); ++i) {
    SCOPED_TRACE(i);
    const MendProposal& p = result.proposals[i];
    EXPECT_EQ(p.board.Board, ApplyChange(start, p.change).Board);
    EXPECT_EQ(p.change.size(), IsMove(p.change) ? 2U : static_cast<std::size_t>(result.stones));
    const OneWayCheck check = CheckOneWay(p.board);
    ASSERT_EQ(check.verdict, Verdict::One);
    EXPECT_EQ(p.way, check.ways.front());
    if (count) {
      EXPECT_EQ(CountClearingSequences(p.board, 2).count, 1U);
    }
    EXPECT_LE(p.kept, p.way.size());
    EXPECT_LE(p.otherHeld, p.other.size());
    if (i == 0) continue;
    const MendProposal& before = result.proposals[i - 1];
    EXPECT_LE(IsMove(before.change), IsMove(p.change));
    if (IsMove(before.change) == IsMove(p.change)) {
      EXPECT_GE(before.kept, p.kept);
    }
  }
}

TEST(Mend, MendsDraftsOfEveryKind) {
  struct Size {
    std::int32_t size;
    std::int32_t stones;
    bool count;  // small enough for the counter
  };
  for (const Size s : {Size{8, 12, true}, Size{11, 28, false}})
    for (const DraftKind kind : {DraftKind::Removed, DraftKind::Added, DraftKind::Moved})
      for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(std::to_string(s.size) + " kind " + std::to_string(static_cast<int>(kind)) +
                     " seed " + std::to_string(seed));
        const std::optional<MendDraft> draft =
            MakeMendDraft({s.size, s.stones, seed, true}, kind, seed);
        ASSERT_TRUE(draft);
        const MendResult result = Mend(draft->board, {.workers = 3});
        EXPECT_EQ(result.given.verdict, Verdict::Several);
        EXPECT_EQ(result.given.ways, CheckOneWay(draft->board).ways);
        EXPECT_FALSE(result.stopped);
        // Undoing the draft's change is one that works.
        EXPECT_EQ(result.stones, 1);
        ASSERT_FALSE(result.proposals.empty());
        ExpectProposalsHold(draft->board, result, s.count);
      }
}

TEST(Mend, SameProposalsWhateverTheWorkers) {
  for (const DraftKind kind : {DraftKind::Added, DraftKind::Moved}) {
    const std::optional<MendDraft> draft = MakeMendDraft({11, 28, 4, true}, kind, 4);
    ASSERT_TRUE(draft);
    const MendResult one = Mend(draft->board, {.workers = 1});
    const MendResult several = Mend(draft->board, {.workers = 5});
    ASSERT_EQ(one.proposals.size(), several.proposals.size());
    EXPECT_EQ(one.tried, several.tried);
    for (std::size_t i = 0; i < one.proposals.size(); ++i) {
      EXPECT_EQ(one.proposals[i].change, several.proposals[i].change) << i;
      EXPECT_EQ(one.proposals[i].way, several.proposals[i].way) << i;
    }
  }
}

struct SmallBoard {
  const char* name;
  std::int32_t size;
  std::vector<Coord> stones;
  Verdict given;
  int stones_changed;  // the stones changed by the changes tried last
  bool proposed;
};

TEST(Mend, SmallBoards) {
  const std::vector<SmallBoard> boards = {
      {"one way already",
       10,
       {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}},
       Verdict::One,
       0,
       false},
      {"no way", 10, {{1, 1}, {3, 3}}, Verdict::None, 0, false},
      // Two ways; no change of one stone leaves one, two stones put on do.
      {"two stones", 5, {{1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 4}}, Verdict::Several, 2, true},
      // A block of four: taking any away leaves two ways or none, and there is no room.
      {"nothing works", 3, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, Verdict::Several, 2, false},
  };
  for (const SmallBoard& b : boards) {
    SCOPED_TRACE(b.name);
    const BoardState board = BoardWithStones(b.size, b.stones);
    const MendResult result = Mend(board, {.workers = 2});
    EXPECT_EQ(result.given.verdict, b.given);
    EXPECT_EQ(result.stones, b.stones_changed);
    EXPECT_EQ(!result.proposals.empty(), b.proposed);
    EXPECT_FALSE(result.stopped);
    ExpectProposalsHold(board, result, true);
  }
}

// Cut where the ones asked for are found, the run is the same for any number of workers, and
// each change's verdict is its own decision's.
TEST(DecideInOrder, KeepsTheRunUpToTheOnesAskedFor) {
  const std::optional<MendDraft> draft = MakeMendDraft({11, 28, 6, true}, DraftKind::Moved, 6);
  ASSERT_TRUE(draft);
  const GatheredWays gathered = GatherKnownWays(draft->board, 24);
  const std::vector<BoardChange> moves =
      ListMendCandidates(gathered.known, gathered.check.parting).moves;
  const DecidedPrefix one = DecideInOrder(gathered.known, moves, {.workers = 1, .enoughOnes = 3});
  const DecidedPrefix four = DecideInOrder(gathered.known, moves, {.workers = 4, .enoughOnes = 3});
  ASSERT_FALSE(one.decided.empty());
  ASSERT_LT(one.decided.size(), moves.size());
  EXPECT_EQ(one.decided.back().verdict, Verdict::One);
  EXPECT_EQ(std::ranges::count(one.decided, Verdict::One, &DecidedChange::verdict), 3);
  ASSERT_EQ(one.decided.size(), four.decided.size());
  for (std::size_t i = 0; i < one.decided.size(); ++i) {
    EXPECT_EQ(one.decided[i].verdict, four.decided[i].verdict) << i;
    EXPECT_EQ(one.decided[i].way, four.decided[i].way) << i;
    EXPECT_EQ(one.decided[i].verdict, DecideChange(gathered.known, moves[i]).verdict) << i;
  }
}

TEST(Mend, ACancelStopsIt) {
  const std::optional<MendDraft> draft = MakeMendDraft({11, 28, 1, true}, DraftKind::Moved, 1);
  ASSERT_TRUE(draft);
  const std::atomic<bool> cancelled{true};
  const MendResult result = Mend(draft->board, {.cancel = &cancelled});
  EXPECT_EQ(result.given.verdict, Verdict::Stopped);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.proposals.empty());
}

}  // namespace
}  // namespace pebblewalk
