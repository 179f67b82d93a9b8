/*
 * Plays dense boards by clicking the stone each hint marks, and records the slowest hint of each
 * walk. The boards are made at registration and copied into the closures. A run alternates Measure
 * on the game's state with a click, then appends a TailWalk to a shared list, from which the
 * summary takes its shares once the runs are over.
 */
#include "TailWalks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "DenseBoards.h"
#include "DenseWalks.h"
#include "Measure.h"
#include "making/Random.h"
#include "making/generate/Generate.h"
#include "play/HeadlessGame.h"
#include "solver/common/TimeLimit.h"

namespace pebblewalk::bench {

namespace {

constexpr std::int32_t SmallestSize = 21;
constexpr std::int32_t LargestSize = 29;
constexpr int FewestStones = 150;
constexpr int MostStones = 446;
// The thresholds of the summary, in seconds.
constexpr std::array<double, 3> Within = {0.1, 1, 5};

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

void RunTailWalk(benchmark::State& st, const DenseBoard& board, double capSeconds) {
  TailWalk walk{board.name};
  for (auto _ : st) {
    HeadlessGame game(board.state);
    for (;;) {
      // Made anew for each hint, so the cap bounds a single hint and not the whole walk.
      TimeLimit cap(capSeconds);
      SearchControl control;
      control.cancel = cap.Flag();
      const Measured m = Measure(game.State(), true, control);
      ++walk.hints;
      // Done before the click, so the position passed on is the very one this hint was asked
      // about.
      if (m.wallSeconds > 1)
        WritePosition(board.name + "-move" + std::to_string(walk.hints), game.State(), m);
      // The test for 0 takes the first hint whatever its time. Hint times of 0.2, 0.9 and 0.4 s
      // end with slowestMove 2; a tie keeps the earlier hint.
      if (walk.slowestMove == 0 || m.wallSeconds > walk.slowest) {
        walk.slowestMove = walk.hints;
        walk.slowest = m.wallSeconds;
        walk.slowestNodes = m.nodes;
      }
      // Overwritten at each hint, yet right for the whole walk: a stopped hint is not a mark, so
      // the next line ends the loop and the value stays.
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

// Carries the cap to the summary's text, as PrintTailSummary takes no arguments; the runs use
// their own captured copy.
double& CapSeconds() {
  static double cap = 0;
  return cap;
}

}  // namespace

void RegisterTailWalks(std::uint64_t seedOffset, int walks, double capSeconds) {
  CapSeconds() = capSeconds;
  for (int i = 0; i < walks; ++i) {
    const DenseBoard board =
        MakeDenseBoard("tail", seedOffset, i, SmallestSize, LargestSize, FewestStones, MostStones);
    benchmark::RegisterBenchmark(board.name.c_str(),
                                 [=](benchmark::State& st) { RunTailWalk(st, board, capSeconds); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

void PrintTailSummary() {
  // Without walks, as after --tail_walks=0, front() would have no element and the shares would
  // divide by zero.
  if (TailWalks().empty()) return;
  std::printf("\n");
  const auto total = static_cast<double>(TailWalks().size());
  std::array<int, Within.size()> within{};
  const TailWalk* slowest = &TailWalks().front();
  int hints = 0;
  for (const TailWalk& walk : TailWalks()) {
    hints += walk.hints;
    // The shares are nested: a slowest hint of 0.8 s counts for 1 s and 5 s but not for 0.1 s. The
    // cut-off test matters when the cap is below a threshold: with a cap of 3 s a cancelled hint
    // could otherwise pass as within 5 s.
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
  // The three limits are fixed text here, so a change to Within needs the same change in this
  // format.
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
