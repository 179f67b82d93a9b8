/*
 * Measures by wall clock how long it takes to decide whether a dense board has one way or several,
 * and how long to generate boards asked to have just one. Both kinds of row are registered first
 * and run later by the benchmark library, adding their results to two lists held in function-local
 * statics. Generated boards also go through CheckOneWay and join the list of decisions, so the
 * ways line of the summary covers both sources.
 */
#include "WayRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DenseBoards.h"
#include "making/generate/Generate.h"
#include "solver/common/TimeLimit.h"
#include "solver/ways/OneWay.h"

namespace pebblewalk::bench {

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Decision {
  std::string board;
  double seconds = 0;
  OneWayCheck::Verdict verdict = OneWayCheck::Verdict::Stopped;
  int questions = 0;
};
std::vector<Decision>& Decisions() {
  static std::vector<Decision> decisions;
  return decisions;
}

// oneWay has a meaning only when found is set; without a board it stays false, so the label and
// the summary test found as well.
struct Generated {
  std::int32_t size = 0;
  std::int32_t stones = 0;
  double seconds = 0;
  bool found = false;
  bool oneWay = false;
};
std::vector<Generated>& Generation() {
  static std::vector<Generated> rows;
  return rows;
}

void Decide(benchmark::State& st, const std::string& name, const BoardState& state,
            double capSeconds) {
  Decision d{name};
  for (auto _ : st) {
    TimeLimit cap(capSeconds);
    const Clock::time_point start = Clock::now();
    const OneWayCheck check = CheckOneWay(state, {.cancel = cap.Flag()});
    d.seconds = Since(start);
    d.verdict = check.verdict;
    d.questions = check.questions;
    st.SetIterationTime(d.seconds);
    st.counters["nodes"] = static_cast<double>(check.nodes);
  }
  st.counters["questions"] = d.questions;
  // The verdict is the index, so the names must stand in the order of OneWayCheck::Verdict.
  // PrintWaySummary relies on the same order when it prints verdicts[0] to verdicts[3].
  constexpr std::array<const char*, 4> Names = {"none", "one", "several", "stopped"};
  st.SetLabel(Names[static_cast<std::size_t>(d.verdict)]);
  Decisions().push_back(d);
}

// The sizes and stone counts of the generation table: a published collection's largest unique
// boards at size 11, then more stones at every larger size.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 6> UniqueTable = {
    {{11, 28}, {15, 40}, {20, 60}, {25, 80}, {29, 100}, {29, 120}}};

}  // namespace

void RegisterWayDecisions(std::uint64_t seedOffset, int boards, double capSeconds) {
  for (int i = 0; i < boards; ++i) {
    // Built here and not in the run, so the time covers the decision alone. The closure keeps its
    // own copy, since this one ends with the loop body.
    const DenseBoard board = MakeDenseBoard("ways", seedOffset, i, 15, 29, 80, 450);
    benchmark::RegisterBenchmark(
        board.name.c_str(),
        [=](benchmark::State& st) { Decide(st, board.name, board.state, capSeconds); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
}

void RegisterUniqueGeneration(std::uint64_t seedOffset, int seeds) {
  for (const auto& [size, stones] : UniqueTable)
    for (int seed = 1; seed <= seeds; ++seed) {
      const std::string name = "unique/size" + std::to_string(size) + "/stones" +
                               std::to_string(stones) + "/seed" +
                               std::to_string(seedOffset + static_cast<std::uint64_t>(seed));
      // With seedOffset 100 and three seeds, the requests use seeds 101, 102 and 103; the last
      // field asks for a board with one way.
      const GenerateRequest request{size, stones, seedOffset + static_cast<std::uint64_t>(seed),
                                    true};
      benchmark::RegisterBenchmark(
          name.c_str(),
          [=](benchmark::State& st) {
            Generated row{size, stones};
            for (auto _ : st) {
              const Clock::time_point start = Clock::now();
              const std::optional<BoardState> board = GeneratePuzzle(request);
              // Read before the check below, so the time is that of generating alone.
              row.seconds = Since(start);
              row.found = board.has_value();
              st.SetIterationTime(row.seconds);
              if (board) {
                // Every board it makes must pass the decision, and is one more decision row.
                const OneWayCheck check = CheckOneWay(*board);
                row.oneWay = check.verdict == OneWayCheck::Verdict::One;
                Decisions().push_back({name, 0, check.verdict, check.questions});
              }
            }
            st.SetLabel(!row.found ? "none found" : row.oneWay ? "one way" : "NOT ONE WAY");
            Generation().push_back(row);
          })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    }
}

void PrintWaySummary() {
  // Guards front() and the division by total; the generation table further down is printed either
  // way.
  if (!Decisions().empty()) {
    int within1 = 0;
    int within10 = 0;
    std::array<int, 4> verdicts{};
    const Decision* slowest = &Decisions().front();
    for (const Decision& d : Decisions()) {
      // A cancelled decision counts as undecided whatever its time: with a cap of 5 s it could
      // otherwise pass as within 10 s. It still counts in the total, so it lowers both shares.
      const bool decided = d.verdict != OneWayCheck::Verdict::Stopped;
      within1 += decided && d.seconds <= 1 ? 1 : 0;
      within10 += decided && d.seconds <= 10 ? 1 : 0;
      ++verdicts[static_cast<std::size_t>(d.verdict)];
      if (d.seconds > slowest->seconds) slowest = &d;
    }
    const auto total = static_cast<double>(Decisions().size());
    std::printf(
        "\nways: %zu decisions (none %d, one %d, several %d, stopped %d): within 1 s %.1f%%, "
        "within 10 s %.1f%%; slowest %s, %.2f s\n",
        Decisions().size(), verdicts[0], verdicts[1], verdicts[2], verdicts[3],
        100.0 * within1 / total, 100.0 * within10 / total, slowest->board.c_str(),
        slowest->seconds);
  }
  // The ordered key gathers the seeds of one table row and sorts the lines by size, then stones,
  // so size 29 with 100 stones comes before 29 with 120.
  std::map<std::pair<std::int32_t, std::int32_t>, std::vector<Generated>> table;
  for (const Generated& row : Generation()) table[{row.size, row.stones}].push_back(row);
  for (auto& [key, rows] : table) {
    std::vector<double> times;
    int within60 = 0;
    int notOne = 0;
    for (const Generated& row : rows) {
      // Only seeds that gave a board enter the median, while rows.size() in the printed line
      // includes the others too.
      if (row.found) times.push_back(row.seconds);
      within60 += row.found && row.seconds <= 60 ? 1 : 0;
      notOne += row.found && !row.oneWay ? 1 : 0;
    }
    std::sort(times.begin(), times.end());
    // After the sort, times of 1, 2 and 9 s give 2. An even count takes the upper of the two
    // middle values, so 1, 2, 4 and 9 give 4, and no times at all give 0.
    const double median = times.empty() ? 0 : times[times.size() / 2];
    std::printf("unique size %2d, %3d stones: %d of %zu seeds within 60 s, median %.2f s%s\n",
                key.first, key.second, within60, rows.size(), median,
                notOne > 0 ? ", SOME NOT ONE WAY" : "");
  }
}

}  // namespace pebblewalk::bench
