/*
 * Times Mend on seeded drafts and sums the runs up per size. Registration only stores closures;
 * RunSpecifiedBenchmarks calls them later, and a run that got a draft appends one Mended row to
 * the list behind MendRuns(), which the summary reads. The order is therefore register, run,
 * print: a summary printed before the runs finds no rows.
 */
#include "MendRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "MendDrafts.h"
#include "making/mend/Mend.h"
#include "solver/common/TimeLimit.h"

namespace pebblewalk::bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Mended {
  std::int32_t size = 0;
  std::string name;
  double seconds = 0;
  std::size_t proposals = 0;
  // Only a failed check clears this, so it stays true for a run without proposals; the label tests
  // their number first for that reason.
  bool allOneWay = true;
  bool stopped = false;
};
std::vector<Mended>& MendRuns() {
  static std::vector<Mended> runs;
  return runs;
}

constexpr std::array<std::pair<std::int32_t, std::int32_t>, 2> MendTable = {{{11, 28}, {20, 60}}};
constexpr std::array<const char*, 3> KindNames = {"removed", "added", "moved"};

}  // namespace

void RegisterMendRows(std::uint64_t seedOffset, int drafts, int workers, double capSeconds) {
  for (const auto& [size, stones] : MendTable)
    for (int i = 1; i <= drafts; ++i) {
      const std::uint64_t seed = seedOffset + static_cast<std::uint64_t>(i);
      // Drafts 1, 2, 3 get kinds 0, 1, 2 and draft 4 starts again at 0. The kind also indexes
      // KindNames, so that array must keep the order of DraftKind's values.
      const auto kind = static_cast<DraftKind>((i - 1) % 3);
      const std::string name = "mend/size" + std::to_string(size) + "/stones" +
                               std::to_string(stones) + "/seed" + std::to_string(seed) + "/" +
                               KindNames[static_cast<std::size_t>(kind)];
      benchmark::RegisterBenchmark(
          name.c_str(),
          [=](benchmark::State& st) {
            Mended run{size, name};
            for (auto _ : st) {
              const std::optional<MendDraft> draft =
                  MakeMendDraft({size, stones, seed, true}, kind, seed);
              // Leaves before push_back, so a seed that yields no draft is absent from the summary
              // instead of counting as a mend without proposals.
              if (!draft) {
                st.SkipWithError("no draft");
                return;
              }
              // Set up only once the draft exists, so making the draft uses up neither the cap nor
              // the measured time.
              TimeLimit cap(capSeconds);
              const Clock::time_point start = Clock::now();
              const MendResult result = Mend(draft->board, {cap.Flag(), workers});
              run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
              st.SetIterationTime(run.seconds);
              run.proposals = result.proposals.size();
              run.stopped = result.stopped;
              // The clock has been read by now, so these checks add nothing to the measured time.
              // After one failed check the && skips the decision for the remaining proposals.
              for (const MendProposal& p : result.proposals)
                run.allOneWay =
                    run.allOneWay && CheckOneWay(p.board).verdict == OneWayCheck::Verdict::One;
              st.counters["proposals"] = static_cast<double>(run.proposals);
              st.counters["stones"] = result.stones;
              st.counters["tried"] = static_cast<double>(result.tried);
            }
            st.SetLabel(run.proposals == 0 ? (run.stopped ? "stopped, none" : "none")
                        : run.allOneWay    ? "one way"
                                           : "NOT ONE WAY");
            MendRuns().push_back(run);
          })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
}

void PrintMendSummary() {
  std::map<std::int32_t, std::vector<Mended>> bySize;
  for (const Mended& run : MendRuns()) bySize[run.size].push_back(run);
  for (const auto& [size, runs] : bySize) {
    int within1 = 0;
    int within10 = 0;
    int notOne = 0;
    double slowest = 0;
    for (const Mended& run : runs) {
      const bool found = run.proposals > 0;
      // With a proposal, a mend of 0.5 s counts in both columns and one of 4 s only in the second.
      // Without one it counts in neither, yet it can still be the slowest.
      within1 += found && run.seconds <= 1 ? 1 : 0;
      within10 += found && run.seconds <= 10 ? 1 : 0;
      notOne += run.allOneWay ? 0 : 1;
      slowest = std::max(slowest, run.seconds);
    }
    std::printf(
        "mend size %2d: %zu drafts, a first proposal within 1 s for %d, within 10 s for %d; "
        "slowest %.2f s%s\n",
        size, runs.size(), within1, within10, slowest, notOne > 0 ? ", SOME NOT ONE WAY" : "");
  }
}

}  // namespace pebblewalk::bench
