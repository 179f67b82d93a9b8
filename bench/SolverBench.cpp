// The literal search against the hint: the built-in boards and generated families, with time,
// nodes and peak memory; then move hints along and off the hint walks of dense boards, the tail,
// "one way or several?" on dense boards and the unique generation table. Prints a node signature
// of the hint over the built-in boards first, and a summary of the targets at the end.
// --positions_dir=DIR also writes every dense-board position, and every tail hint over a second;
// --seed_offset=N generates the dense boards from seeds N+1 to N+3 instead of 1 to 3 (and the
// tail's boards from N). --tail_walks=N sets the number of tail walks (0: none), --tail_cap=S the
// seconds after which a tail hint is cancelled; --way_boards=N the dense boards asked "one way or
// several?", --unique_seeds=N the seeds of each row of the generation table; --mend_drafts=N the
// drafts of each size that mend mends, --mend_workers=N its threads; --measure_seeds=N the seeds
// of each family of the measure rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "BoardFamilies.h"
#include "BookRows.h"
#include "BuiltInLayouts.h"
#include "DenseWalks.h"
#include "Measure.h"
#include "MendRows.h"
#include "MeasureRows.h"
#include "TailWalks.h"
#include "WayRows.h"
#include "solver/hint/Hint.h"

namespace pebblewalk::bench {
namespace {

// The literal search is exponential; it is cut off after this many positions (about 5 s of
// processor time on this machine) so the benchmark finishes.
constexpr std::uint64_t ReferenceNodeLimit = 40'000'000;

struct Row {
  std::string board;
  Measured fast;
  Measured reference;
  bool haveReference = false;
};
std::map<std::string, Row>& Rows() {
  static std::map<std::string, Row> rows;
  return rows;
}

struct WalkSummary {
  int hints = 0;
  int withinSecond = 0;
  double slowest = 0;
  std::int64_t peakBytes = 0;
  bool won = false;
};
std::map<std::string, WalkSummary>& Walks() {
  static std::map<std::string, WalkSummary> walks;
  return walks;
}

void Report(benchmark::State& st, const Measured& m) {
  st.counters["nodes"] = static_cast<double>(m.nodes);
  st.counters["peak_MiB"] = static_cast<double>(m.peakBytes) / (1 << 20);
  st.SetLabel(Show(m.result));
}

void RunHint(benchmark::State& st, const std::string& name, const BoardState& state, bool fast) {
  SearchControl control;
  if (!fast) control.nodeLimit = ReferenceNodeLimit;
  Measured m;
  std::vector<double> times;
  for (auto _ : st) {
    m = Measure(state, fast, control);
    st.SetIterationTime(m.seconds);
    times.push_back(m.seconds);
  }
  // The median run stands for the board in the summary, so one descheduled run does not.
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2),
                   times.end());
  m.seconds = times[times.size() / 2];
  Report(st, m);
  Row& row = Rows()[name];
  row.board = name;
  if (fast) {
    row.fast = m;
  } else {
    row.reference = m;
    row.haveReference = true;
  }
}

// Plays the board by the fast hints: the start hint, then each move hint's stone, until the board
// is cleared or no stone is marked. Every hint is timed.
void RunWalk(benchmark::State& st, const std::string& name, const BoardState& initial) {
  WalkSummary summary;
  for (auto _ : st) {
    summary = {};
    BoardState state = initial;
    const double start = ThreadSeconds();
    for (;;) {
      const Measured m = Measure(state, true);
      ++summary.hints;
      summary.slowest = std::max(summary.slowest, m.seconds);
      summary.peakBytes = std::max(summary.peakBytes, m.peakBytes);
      if (m.seconds <= 1.0) ++summary.withinSecond;
      if (m.result.outcome != HintOutcome::Mark) break;
      const Coord to = m.result.at;
      if (state.AwaitingStart) {
        state.AwaitingStart = false;
        state.PrevX = state.PrevY = -1;
      } else {
        ClearPath(state.Board, state.CurX, state.CurY, to.x, to.y);
        if (IsCleared(state.Board)) {
          summary.won = true;
          break;
        }
        SetCell(state.Board, to.x, to.y, true);
        state.PrevX = state.CurX;
        state.PrevY = state.CurY;
      }
      state.CurX = to.x;
      state.CurY = to.y;
    }
    st.SetIterationTime(ThreadSeconds() - start);
  }
  st.counters["hints"] = summary.hints;
  st.counters["slowest_ms"] = summary.slowest * 1e3;
  st.counters["within_1s"] = summary.withinSecond;
  st.counters["peak_MiB"] = static_cast<double>(summary.peakBytes) / (1 << 20);
  st.SetLabel(summary.won ? "cleared" : "stuck");
  Walks()[name] = summary;
}

BoardState BuiltInState(const testdata::Layout& layout) {
  return testdata::WaitingForStart(layout.stones);
}

void PrintSignature() {
  std::uint64_t sum = 0;
  std::uint64_t hash = 1469598103934665603ULL;
  for (const auto& layout : testdata::BuiltInLayouts()) {
    HintStats stats;
    FindHint(BuiltInState(layout), {}, &stats);
    sum += stats.nodes;
    hash = (hash ^ stats.nodes) * 1099511628211ULL;
  }
  std::printf("fast-search node signature over the 22 built-in boards: %llu nodes, hash %016llx\n",
              static_cast<unsigned long long>(sum), static_cast<unsigned long long>(hash));
}

void PrintSummary() {
  std::printf("\n%-36s %12s %12s %10s %12s %10s %9s %s\n", "board", "ref ms", "fast ms", "speed-up",
              "ref nodes", "fast nodes", "peak MiB", "answers");
  std::vector<double> speedups;
  int disagreements = 0;
  double builtInSlowest = 0;
  double generatedSlowest = 0;
  double peakMiB = 0;
  for (const auto& [name, row] : Rows()) {
    const bool cut = row.reference.result.outcome == HintOutcome::Stopped;
    const double speedup = row.reference.seconds / std::max(row.fast.seconds, 1e-9);
    std::string answers = Show(row.fast.result);
    if (row.haveReference && !cut) {
      if (!(row.reference.result == row.fast.result)) {
        ++disagreements;
        answers += " != " + Show(row.reference.result);
      } else {
        answers += " (same)";
      }
    } else if (cut) {
      answers += " (reference cut off)";
    }
    if (row.reference.seconds >= 1.0) speedups.push_back(speedup);
    (name.rfind("builtin", 0) == 0 ? builtInSlowest : generatedSlowest) = std::max(
        name.rfind("builtin", 0) == 0 ? builtInSlowest : generatedSlowest, row.fast.seconds);
    peakMiB = std::max(peakMiB, static_cast<double>(row.fast.peakBytes) / (1 << 20));
    std::printf("%-36s %12.3f %12.3f %9.0fx %12llu %10llu %9.1f %s\n", name.c_str(),
                row.reference.seconds * 1e3, row.fast.seconds * 1e3, speedup,
                static_cast<unsigned long long>(row.reference.nodes),
                static_cast<unsigned long long>(row.fast.nodes),
                static_cast<double>(row.fast.peakBytes) / (1 << 20), answers.c_str());
  }
  int hints = 0;
  int within = 0;
  for (const auto& [name, walk] : Walks()) {
    hints += walk.hints;
    within += walk.withinSecond;
    peakMiB = std::max(peakMiB, static_cast<double>(walk.peakBytes) / (1 << 20));
    std::printf("walk %-36s %4d hints, %4d within 1 s, slowest %.1f ms, peak %.1f MiB, %s\n",
                name.c_str(), walk.hints, walk.withinSecond, walk.slowest * 1e3,
                static_cast<double>(walk.peakBytes) / (1 << 20), walk.won ? "cleared" : "stuck");
  }
  std::sort(speedups.begin(), speedups.end());
  const double median = speedups.empty() ? 0 : speedups[speedups.size() / 2];
  std::printf("\nanswers differing from the reference: %d\n", disagreements);
  std::printf("slowest built-in start hint: %.3f ms (target < 1 ms)\n", builtInSlowest * 1e3);
  std::printf("slowest generated start hint: %.1f ms (target <= 100 ms)\n", generatedSlowest * 1e3);
  std::printf("walk move hints within 1 s: %d of %d (%.1f%%, target >= 95%%)\n", within, hints,
              hints == 0 ? 100.0 : 100.0 * within / hints);
  std::printf(
      "median speed-up where the reference needs >= 1 s: %.0fx over %zu boards (a lower "
      "bound where it was cut off; target >= 1000x)\n",
      median, speedups.size());
  std::printf("largest peak memory of a fast search: %.1f MiB (target <= 256 MiB)\n", peakMiB);
}

void RegisterAll() {
  for (const auto& layout : testdata::BuiltInLayouts()) {
    const std::string name = "builtin/" + std::string(layout.name);
    const BoardState state = BuiltInState(layout);
    for (const bool fast : {false, true})
      benchmark::RegisterBenchmark((name + (fast ? "/fast" : "/reference")).c_str(),
                                   [=](benchmark::State& st) { RunHint(st, name, state, fast); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(fast ? 20 : 1);
  }
  for (const GeneratedBoard& board : GeneratedFamilies()) {
    const std::string name = board.name;
    const BoardState state = board.state;
    for (const bool fast : {false, true})
      benchmark::RegisterBenchmark((name + (fast ? "/fast" : "/reference")).c_str(),
                                   [=](benchmark::State& st) { RunHint(st, name, state, fast); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    benchmark::RegisterBenchmark((name + "/walk").c_str(),
                                 [=](benchmark::State& st) { RunWalk(st, name, state); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

}  // namespace
}  // namespace pebblewalk::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const std::string_view positionsFlag = "--positions_dir=";
  const std::string_view seedFlag = "--seed_offset=";
  const std::string_view tailWalksFlag = "--tail_walks=";
  const std::string_view tailCapFlag = "--tail_cap=";
  const std::string_view wayBoardsFlag = "--way_boards=";
  const std::string_view uniqueSeedsFlag = "--unique_seeds=";
  const std::string_view mendDraftsFlag = "--mend_drafts=";
  const std::string_view mendWorkersFlag = "--mend_workers=";
  const std::string_view measureSeedsFlag = "--measure_seeds=";
  std::uint64_t seedOffset = 0;
  // Enough walks for every kind of board twice; each hint is cut off well past the slowest
  // threshold of the summary.
  int tailWalks = 12;
  double tailCap = 10;
  // Decisions of "one way or several?" on dense boards, cut off at 10 s, and seeds of each row
  // of the unique generation table.
  int wayBoards = 20;
  int uniqueSeeds = 3;
  // Drafts of each size for mend, and the threads that decide its changes (the machine is shared).
  int mendDrafts = 10;
  int mendWorkers = 6;
  // Seeds of each family of the measure rows.
  int measureSeeds = 4;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(positionsFlag))
      pebblewalk::bench::SetPositionsDirectory(argv[i] + positionsFlag.size());
    if (argument.starts_with(seedFlag))
      seedOffset = std::strtoull(argv[i] + seedFlag.size(), nullptr, 10);
    if (argument.starts_with(tailWalksFlag)) tailWalks = std::atoi(argv[i] + tailWalksFlag.size());
    if (argument.starts_with(tailCapFlag)) tailCap = std::atof(argv[i] + tailCapFlag.size());
    if (argument.starts_with(wayBoardsFlag)) wayBoards = std::atoi(argv[i] + wayBoardsFlag.size());
    if (argument.starts_with(uniqueSeedsFlag))
      uniqueSeeds = std::atoi(argv[i] + uniqueSeedsFlag.size());
    if (argument.starts_with(mendDraftsFlag))
      mendDrafts = std::atoi(argv[i] + mendDraftsFlag.size());
    if (argument.starts_with(mendWorkersFlag))
      mendWorkers = std::atoi(argv[i] + mendWorkersFlag.size());
    if (argument.starts_with(measureSeedsFlag))
      measureSeeds = std::atoi(argv[i] + measureSeedsFlag.size());
  }
  pebblewalk::bench::PrintSignature();
  pebblewalk::bench::RegisterAll();
  pebblewalk::bench::RegisterDenseWalks(seedOffset);
  pebblewalk::bench::RegisterTailWalks(seedOffset, tailWalks, tailCap);
  pebblewalk::bench::RegisterWayDecisions(seedOffset, wayBoards, 10);
  pebblewalk::bench::RegisterUniqueGeneration(seedOffset, uniqueSeeds);
  pebblewalk::bench::RegisterMendRows(seedOffset, mendDrafts, mendWorkers, 60);
  pebblewalk::bench::RegisterBookRows();
  pebblewalk::bench::RegisterMeasureRows(seedOffset, measureSeeds);
  benchmark::RunSpecifiedBenchmarks();
  pebblewalk::bench::PrintSummary();
  pebblewalk::bench::PrintDenseWalkSummary();
  pebblewalk::bench::PrintTailSummary();
  pebblewalk::bench::PrintWaySummary();
  pebblewalk::bench::PrintMendSummary();
  pebblewalk::bench::PrintMeasureSummary();
  benchmark::Shutdown();
  return 0;
}
