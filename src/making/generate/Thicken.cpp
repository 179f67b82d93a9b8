#include "making/generate/Thicken.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "making/Luby.h"

namespace pebblewalk {

namespace {

using Verdict = StoneOnTheWayCheck::Verdict;

// The nodes one question about a place may take, the places that keep one way tried for one
// stone before the thickening goes back a stone, and the unit of its restarts (as the growth's).
constexpr std::uint64_t PlaceQuestionNodes = 200'000;
constexpr int TriesPerStone = 4;
constexpr std::uint64_t ThickenRestartNodes = 2'000'000;

// The free interior places where a stone keeps a way made from the known one (WayWithStone), in
// the order fixed by `random`.
std::vector<Coord> Places(const OneWayBoard& known, Random& random) {
  std::vector<Coord> places;
  const BoardState& state = known.board;
  for (std::int32_t x = 1; x < state.Cols; ++x)
    for (std::int32_t y = 1; y < state.Rows; ++y) {
      const Coord c{x, y};
      if (!HasStone(state.Board, x, y) && WayWithStone(known.way, c)) places.push_back(c);
    }
  for (std::size_t i = places.size(); i > 1; --i)
    std::swap(places[i - 1], places[static_cast<std::size_t>(random.Below(i))]);
  return places;
}

// The checks of `places` in their order up to the first that keeps one way (all of them when
// none does). Threads take the places in turn; a check past one already found to keep one way is
// called off, so the checks kept are the ones a single thread would have made.
std::vector<StoneOnTheWayCheck> CheckInOrder(const OneWayBoard& known,
                                             const std::vector<Coord>& places, int threads,
                                             const GenerateControl& making) {
  const std::size_t count = places.size();
  std::vector<StoneOnTheWayCheck> checks(count);
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> found{count};
  const auto workers = static_cast<std::size_t>(std::max(1, threads));
  std::vector<std::atomic<bool>> cancel(workers);
  std::vector<std::atomic<std::size_t>> current(workers);
  for (auto& c : current) c = count;

  const auto work = [&](std::size_t worker) {
    for (;;) {
      cancel[worker] = false;
      const std::size_t i = next++;
      current[worker] = i;
      // The caller's cancel ends the work between places: each question is short.
      if (i >= count || i > found || making.Cancelled()) return;
      SearchControl control;
      control.nodeLimit = PlaceQuestionNodes;
      control.cancel = &cancel[worker];
      control.memoBytes = std::size_t{32} << 20;
      checks[i] = CheckStoneOnTheWay(known, places[i], control);
      if (checks[i].verdict != Verdict::One) continue;
      std::size_t seen = found;
      while (i < seen && !found.compare_exchange_weak(seen, i)) {
      }
      for (std::size_t w = 0; w < workers; ++w)
        if (current[w] > i) cancel[w] = true;
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work, w);
  work(0);
  for (std::thread& t : pool) t.join();
  checks.resize(std::min(count, found.load() + 1));
  return checks;
}

// Stone by stone from `board`, going back a stone where no place keeps one way, as the growth
// does; each stone gets a few places that keep one way before the one before it is given up.
// None once `attemptEnd` nodes are spent or every place is tried.
std::optional<OneWayBoard> Thicken(const OneWayBoard& board, std::int32_t stones, Random& random,
                                   std::uint64_t attemptEnd, GenerateReport& report,
                                   const GenerateControl& making, int threads) {
  std::uint64_t& nodes = report.nodes;
  struct Step {
    OneWayBoard board;
    std::vector<Coord> places;  // still to try
    int tried = 0;
  };
  std::vector<Step> steps;
  steps.push_back({board, Places(board, random)});
  while (static_cast<std::int32_t>(steps.back().board.way.size()) < stones) {
    Step& step = steps.back();
    if (nodes >= attemptEnd || making.Cancelled()) return std::nullopt;
    const std::vector<StoneOnTheWayCheck> checks =
        step.tried < TriesPerStone ? CheckInOrder(step.board, step.places, threads, making)
                                   : std::vector<StoneOnTheWayCheck>{};
    for (const StoneOnTheWayCheck& check : checks) nodes += check.nodes;
    making.Tell(report);
    // A cancel in the middle leaves the last check unfinished: nothing of it is taken.
    if (making.Cancelled()) return std::nullopt;
    if (checks.empty() || checks.back().verdict != Verdict::One) {
      steps.pop_back();
      if (steps.empty()) return std::nullopt;
      continue;
    }
    const Coord added = step.places[checks.size() - 1];
    ++step.tried;
    step.places.erase(step.places.begin(),
                      step.places.begin() + static_cast<std::ptrdiff_t>(checks.size()));
    OneWayBoard next = step.board;
    SetCell(next.board.Board, added.x, added.y, true);
    next.way = checks.back().way;
    std::vector<Coord> places = Places(next, random);
    steps.push_back({std::move(next), std::move(places)});
    report.mostStones =
        std::max(report.mostStones, static_cast<std::int32_t>(steps.back().board.way.size()));
  }
  return steps.back().board;
}

}  // namespace

std::optional<OneWayBoard> ThickenUniqueBoard(OneWayBoard board, std::int32_t stones,
                                              Random& random, std::uint64_t nodeBudget,
                                              GenerateReport& report,
                                              const GenerateControl& control, int threads) {
  // Its time is spread as wide as the growth's, and the same restarts cut the tail off.
  for (std::uint64_t attempt = 1; report.nodes < nodeBudget; ++attempt) {
    if (control.Cancelled()) break;
    ++report.attempts;
    const std::uint64_t attemptEnd =
        std::min(nodeBudget, report.nodes + ThickenRestartNodes * Luby(attempt));
    if (std::optional<OneWayBoard> thick =
            Thicken(board, stones, random, attemptEnd, report, control, threads))
      return thick;
  }
  report.stopped = control.Cancelled();
  return std::nullopt;
}

}  // namespace pebblewalk
