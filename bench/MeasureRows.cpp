/*
 * Times MeasureBoard on built-in, generated and deliberately costly boards, and sums the times up
 * by family. RegisterMeasureRows only registers the rows; when one runs, it makes its board, and
 * Count times the measuring and adds the outcome to a shared static list. PrintMeasureSummary
 * reads that list, so it has to come after the benchmarks have run.
 */
#include "MeasureRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BuiltInLayouts.h"
#include "making/Random.h"
#include "making/generate/Generate.h"
#include "making/generate/WalkLaid.h"
#include "making/measures/Measures.h"
#include "solver/hint/Hint.h"

namespace pebblewalk::bench {

namespace {

using Clock = std::chrono::steady_clock;

struct Counted {
  std::string family;
  std::string board;
  double seconds = 0;
  bool exact = false;
};
std::vector<Counted>& Rows() {
  static std::vector<Counted> rows;
  return rows;
}

void Count(benchmark::State& st, const std::string& family, const std::string& name,
           const BoardState& state) {
  Counted row{family, name};
  for (auto _ : st) {
    const Clock::time_point start = Clock::now();
    const std::optional<BoardMeasures> measures = MeasureBoard(state);
    row.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    st.SetIterationTime(row.seconds);
    // Returning here leaves the board out of Rows, so the summary's counts and median cover only
    // boards that could be measured.
    if (!measures) {
      st.SetLabel("not clearable");
      return;
    }
    row.exact = measures->exact;
    st.counters["nodes"] = static_cast<double>(measures->nodes);
    st.counters["states"] = static_cast<double>(measures->states);
    st.counters["startDeadEnds"] = static_cast<double>(measures->start.deadEnds);
    st.counters["stepDeadEnds"] = static_cast<double>(measures->steps.deadEnds);
    st.SetLabel(measures->exact ? "exact" : "lower bounds");
  }
  Rows().push_back(row);
}

// The board is made inside the row, before Count starts its clock: a row that is filtered out
// costs nothing, and the making is not in the reported time. The lambda captures by value because
// the arguments may be gone by the time the row runs.
void Register(const std::string& family, const std::string& name,
              const std::function<std::optional<BoardState>()>& make) {
  benchmark::RegisterBenchmark(("measures/" + family + "/" + name).c_str(),
                               [=](benchmark::State& st) {
                                 const std::optional<BoardState> state = make();
                                 if (!state) {
                                   st.SkipWithError("no board");
                                   return;
                                 }
                                 Count(st, family, name, *state);
                               })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

// 28 stones on the intersections of a 7 x 7 block, drawn from `random`, waiting for the start.
BoardState BlockOf28(Random& random) {
  std::vector<Coord> cells;
  for (std::int32_t x = 1; x <= 7; ++x)
    for (std::int32_t y = 1; y <= 7; ++y) cells.push_back({x, y});
  // A shuffle cut short: step i swaps in one of the cells from i onwards, so the first 28 of the
  // 49 end up distinct, and the rest are dropped.
  for (std::size_t i = 0; i < 28; ++i)
    std::swap(cells[i], cells[i + random.Below(cells.size() - i)]);
  cells.resize(28);
  return BoardWithStones(8, cells);
}

// The first board of BlockOf28 from `seed` on that can be cleared from two or three stones only.
// Nearly every such board can be cleared from nearly every stone and is counted in a millisecond;
// about one in four hundred leaves some 25 wrong starts, each a tree of over a hundred million
// positions: the costliest boards of 28 stones to count that we know.
BoardState BlockWithFewGoodStarts(std::uint64_t seed) {
  // One generator serves all the tries, so each rejected block is followed by a new one and the
  // same seed leads to the same board.
  Random random(seed);
  for (;;) {
    const BoardState state = BlockOf28(random);
    // A budget of nothing counts the good starts alone.
    const std::optional<BoardMeasures> starts = MeasureBoard(state, {}, 0);
    // An empty result, a board that cannot be cleared, is passed over as well.
    if (starts && starts->goodStarts <= 3) return state;
  }
}

}  // namespace

void RegisterMeasureRows(std::uint64_t seedOffset, int seeds) {
  for (const auto& layout : testdata::BuiltInLayouts()) {
    if (layout.startHint.x < 0) continue;
    const BoardState state = testdata::WaitingForStart(layout.stones);
    Register("builtin", std::string(layout.name), [=] { return std::optional(state); });
  }
  for (const auto& [size, stones] : {std::pair{11, 28}, std::pair{15, 40}, std::pair{20, 60}})
    for (int i = 1; i <= seeds; ++i) {
      const std::uint64_t seed = seedOffset + static_cast<std::uint64_t>(i);
      // Seeds count up from seedOffset + 1: an offset of 100 with three seeds gives 101, 102 and
      // 103. If the generator returns no board, the row reports an error when it runs.
      Register("unique" + std::to_string(size) + "x" + std::to_string(stones),
               "seed" + std::to_string(seed), [=] {
                 return GeneratePuzzle({size, stones, seed, true});
               });
    }
  for (int i = 1; i <= seeds; ++i) {
    const std::uint64_t seed = seedOffset + static_cast<std::uint64_t>(i);
    Register("block28", "seed" + std::to_string(seed),
             [=] { return std::optional(BlockWithFewGoodStarts(seed)); });
  }
}

void PrintMeasureSummary() {
  std::map<std::string, std::vector<Counted>> families;
  for (const Counted& row : Rows()) families[row.family].push_back(row);
  for (auto& [family, rows] : families) {
    // Sorting by time puts the median in the middle and the slowest last; with an even number of
    // rows the median is the upper of the middle two, so the third fastest of four. A family
    // enters the map only along with a row, so the list is not empty here.
    std::sort(rows.begin(), rows.end(),
              [](const Counted& a, const Counted& b) { return a.seconds < b.seconds; });
    const auto exact =
        std::count_if(rows.begin(), rows.end(), [](const Counted& r) { return r.exact; });
    std::printf("measures %-14s %2td of %2zu exact, median %.3f s, slowest %.3f s (%s)\n",
                family.c_str(), exact, rows.size(), rows[rows.size() / 2].seconds,
                rows.back().seconds, rows.back().board.c_str());
  }
}

}  // namespace pebblewalk::bench
