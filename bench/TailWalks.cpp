#include "TailWalks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BoardFamilies.h"
#include "Measure.h"
#include "cli/Generate.h"
#include "cli/HeadlessGame.h"
#include "cli/Random.h"
#include "cli/TimeLimit.h"

namespace pebblewalk::bench {

namespace {

// The kinds of board, in the order the boards cycle through them.
enum class Tail { Walk, WalkPlusOne, WalkPlusThree, WalkMinusOne, Scattered, Blocks };
constexpr std::array<Tail, 6> TailKinds = {Tail::Walk,          Tail::WalkPlusOne,
                                           Tail::WalkPlusThree, Tail::WalkMinusOne,
                                           Tail::Scattered,     Tail::Blocks};

const char* TailName(Tail kind) {
  switch (kind) {
    case Tail::Walk:
      return "walk";
    case Tail::WalkPlusOne:
      return "walk+1";
    case Tail::WalkPlusThree:
      return "walk+3";
    case Tail::WalkMinusOne:
      return "walk-1";
    case Tail::Scattered:
      return "scattered";
    case Tail::Blocks:
      return "blocks";
  }
  return "?";
}

constexpr std::int32_t SmallestSize = 21;
constexpr std::int32_t LargestSize = 29;
constexpr int FewestStones = 150;
constexpr int MostStones = 446;
// The thresholds of the summary, in seconds.
constexpr std::array<double, 3> Within = {0.1, 1, 5};

std::vector<Coord> StonesOf(const BoardState& state) {
  std::vector<Coord> stones;
  for (std::int32_t x = 0; x < state.Cols; ++x)
    for (std::int32_t y = 0; y < state.Rows; ++y)
      if (HasStone(state.Board, x, y)) stones.push_back({x, y});
  return stones;
}

// A walk-laid board with `count` stones added on free interior intersections (count > 0) or
// taken away (count < 0): one stone off a clearable board is where a player's hints get hard.
void Perturb(BoardState& state, int count, Random& random) {
  for (; count < 0; ++count) {
    const std::vector<Coord> stones = StonesOf(state);
    const Coord gone = stones[random.Below(stones.size())];
    SetCell(state.Board, gone.x, gone.y, false);
  }
  const auto inside = [&] { return static_cast<std::int32_t>(1 + random.Below(state.Cols - 1)); };
  while (count > 0) {
    const Coord at{inside(), inside()};
    if (HasStone(state.Board, at.x, at.y)) continue;
    SetCell(state.Board, at.x, at.y, true);
    --count;
  }
}

struct TailBoard {
  std::string name;
  BoardState state;
};

// The i-th board of the set: its kind cycles, its size and stone count are drawn from the seed.
// Walk-laid boards come from the game's generator, which finds none with much over one stone to
// every two interior intersections; a draw it cannot lay is drawn again.
TailBoard MakeBoard(std::uint64_t seedOffset, int i) {
  const Tail kind = TailKinds[static_cast<std::size_t>(i) % TailKinds.size()];
  const bool walkLaid = kind != Tail::Scattered && kind != Tail::Blocks;
  for (std::uint64_t draw = 0;; ++draw) {
    Random random(seedOffset * 1'000'003 + static_cast<std::uint64_t>(i) * 7919 + draw);
    const auto size =
        static_cast<std::int32_t>(SmallestSize + random.Below(LargestSize - SmallestSize + 1));
    const int interior = (size - 1) * (size - 1);
    const int most = std::min(MostStones, walkLaid ? interior / 2 : interior * 3 / 4);
    const auto stones =
        static_cast<std::int32_t>(FewestStones + random.Below(most - FewestStones + 1));
    std::optional<BoardState> state;
    if (walkLaid) {
      state = GeneratePuzzle({size, stones, random.Next(), false});
    } else {
      const Family family = kind == Tail::Scattered ? Family::Scattered : Family::Blocks;
      state = Generate(family, size, stones, static_cast<std::uint32_t>(random.Next())).state;
    }
    if (!state) continue;
    if (kind == Tail::WalkPlusOne) Perturb(*state, 1, random);
    if (kind == Tail::WalkPlusThree) Perturb(*state, 3, random);
    if (kind == Tail::WalkMinusOne) Perturb(*state, -1, random);
    const int laid = static_cast<int>(StonesOf(*state).size());
    return {"tail/" + std::string(TailName(kind)) + "/size" + std::to_string(size) + "/stones" +
                std::to_string(laid) + "/" + std::to_string(i),
            *state};
  }
}

struct TailWalk {
  std::string board;
  int hints = 0;
  int slowestMove = 0;  // the hint's number along the walk, from 1
  double slowest = 0;   // wall seconds
  std::uint64_t slowestNodes = 0;
  bool cutOff = false;  // a hint ran into the cap
};
std::vector<TailWalk>& TailWalks() {
  static std::vector<TailWalk> walks;
  return walks;
}

void RunTailWalk(benchmark::State& st, const TailBoard& board, double capSeconds) {
  TailWalk walk{board.name};
  for (auto _ : st) {
    HeadlessGame game(board.state);
    for (;;) {
      TimeLimit cap(capSeconds);
      SearchControl control;
      control.cancel = cap.Flag();
      const Measured m = Measure(game.State(), true, control);
      ++walk.hints;
      if (walk.slowestMove == 0 || m.wallSeconds > walk.slowest) {
        walk.slowestMove = walk.hints;
        walk.slowest = m.wallSeconds;
        walk.slowestNodes = m.nodes;
      }
      walk.cutOff = m.result.outcome == HintOutcome::Stopped;
      if (m.result.outcome != HintOutcome::Mark) break;
      const ClickResult click = game.Click(m.result.at);
      if (click != ClickResult::Started && click != ClickResult::Moved) break;
    }
    // The row's time is the walk's slowest hint, the figure the tail is about.
    st.SetIterationTime(walk.slowest);
  }
  st.counters["hints"] = walk.hints;
  st.counters["slowest_s"] = walk.slowest;
  st.counters["slowest_move"] = walk.slowestMove;
  st.counters["slowest_nodes"] = static_cast<double>(walk.slowestNodes);
  st.SetLabel(walk.cutOff ? "cut off" : "");
  TailWalks().push_back(walk);
}

double& CapSeconds() {
  static double cap = 0;
  return cap;
}

}  // namespace

void RegisterTailWalks(std::uint64_t seedOffset, int walks, double capSeconds) {
  CapSeconds() = capSeconds;
  for (int i = 0; i < walks; ++i) {
    const TailBoard board = MakeBoard(seedOffset, i);
    benchmark::RegisterBenchmark(board.name.c_str(),
                                 [=](benchmark::State& st) { RunTailWalk(st, board, capSeconds); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

void PrintTailSummary() {
  if (TailWalks().empty()) return;
  std::printf("\n");
  const auto total = static_cast<double>(TailWalks().size());
  std::array<int, Within.size()> within{};
  const TailWalk* slowest = &TailWalks().front();
  int hints = 0;
  for (const TailWalk& walk : TailWalks()) {
    hints += walk.hints;
    for (std::size_t i = 0; i < Within.size(); ++i)
      within[i] += !walk.cutOff && walk.slowest <= Within[i] ? 1 : 0;
    // A hint cut off took the whole cap, longer than any that came back.
    if (walk.slowest > slowest->slowest) slowest = &walk;
    if (walk.slowest > 1)
      std::printf("tail walk %s: hint %d of %d took %.2f s, %llu nodes%s\n", walk.board.c_str(),
                  walk.slowestMove, walk.hints, walk.slowest,
                  static_cast<unsigned long long>(walk.slowestNodes),
                  walk.cutOff ? " (cut off)" : "");
  }
  std::printf(
      "tail: %zu hint walks of dense boards (%d hints; wall time, cut off after %.0f s): every "
      "hint within 100 ms %.1f%%, within 1 s %.1f%%, within 5 s %.1f%%\n",
      TailWalks().size(), hints, CapSeconds(), 100.0 * within[0] / total, 100.0 * within[1] / total,
      100.0 * within[2] / total);
  std::printf("tail: slowest hint %s, move %d: %.2f s, %llu nodes%s\n", slowest->board.c_str(),
              slowest->slowestMove, slowest->slowest,
              static_cast<unsigned long long>(slowest->slowestNodes),
              slowest->cutOff ? " (cut off)" : "");
}

}  // namespace pebblewalk::bench
