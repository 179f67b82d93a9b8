#include "DenseWalks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "Measure.h"
#include "making/Random.h"
#include "making/generate/Generate.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/StrictLoad.h"
#include "rules/Moves.h"
#include "solver/common/TimeLimit.h"
#include "solver/hint/SatSide.h"

namespace pebblewalk::bench {

namespace {

// Wall-clock seconds a single hint may take before it is cut off.
constexpr double PositionCap = 30;
// Moves along the hint walk after which one wrong move is played and the hint asked there.
constexpr int OffWalkAfter[] = {5, 25, 80};

enum class Kind { OnWalk, OffWalk, Frontier };

struct Answered {
  std::string label;
  Kind kind = Kind::OnWalk;
  Measured m;
};
std::vector<Answered>& Positions() {
  static std::vector<Answered> positions;
  return positions;
}

struct WalkEnd {
  std::string board;
  int hints = 0;
  bool cleared = false;
};
std::vector<WalkEnd>& Walks() {
  static std::vector<WalkEnd> walks;
  return walks;
}

struct Frontier {
  const char* file;
  Coord previous;
  Coord current;
  Coord answer;
};
// a to d are the four positions of the hint's frontier as we were given it. e to g come from
// the hint walks of boards of later seeds (size 29, 150 stones; e and g seed 15, moves 9 and 20;
// f seed 18, move 11), where the reference search gives up too: in e and f the answer is the
// first candidate, by a walk that no fixed move order finds (the SAT solver found one after 226
// and 632 s), and in g fifteen candidates must be refuted (the SAT solver alone: 1 to 3.3 s).
// The leaves test (Cuts.h) settles a to g within milliseconds. h is the slowest hint of the ten
// benchmark sets with it (size 25, 250 stones, seed 27, move 109; millions of positions, the SAT
// side joining), where the reference search gives up after 30 s; it keeps the cancel rows below
// cancelling a hint that is still running on both threads.
// t1 to t4 are the slowest hints of 460 hint walks on fresh dense boards (sizes 27 to 29, 89 to
// 188 stones in play), each settled only with SAT verdicts; t1 never came with the SAT side's
// memory of the time. They keep the tail's hardest known hints in view.
constexpr Frontier FrontierPositions[] = {
    {"a.txt", {16, 14}, {16, 15}, {7, 15}},  {"b.txt", {8, 20}, {17, 20}, {17, 17}},
    {"c.txt", {9, 12}, {4, 12}, {4, 24}},    {"d.txt", {26, 17}, {26, 19}, {4, 19}},
    {"e.txt", {22, 1}, {24, 1}, {26, 1}},    {"f.txt", {22, 20}, {22, 8}, {20, 8}},
    {"g.txt", {28, 28}, {27, 28}, {27, 27}}, {"h.txt", {13, 17}, {21, 17}, {21, 21}},
    {"t1.txt", {21, 2}, {21, 1}, {4, 1}},    {"t2.txt", {1, 15}, {1, 11}, {13, 11}},
    {"t3.txt", {21, 28}, {21, 3}, {11, 3}},  {"t4.txt", {1, 18}, {9, 18}, {9, 14}},
};
std::vector<std::pair<std::string, Measured>>& FrontierAnswers() {
  static std::vector<std::pair<std::string, Measured>> answers;
  return answers;
}
// After a cancel: when the hint came back, and when the SAT side's thread (and with it the
// solver's process) had ended, in seconds.
struct CancelLatency {
  double back = 0;
  double satEnded = 0;
};
std::vector<std::pair<std::string, CancelLatency>>& CancelLatencies() {
  static std::vector<std::pair<std::string, CancelLatency>> latencies;
  return latencies;
}

std::string& PositionsDirectory() {
  static std::string directory;
  return directory;
}

Measured Ask(const std::string& label, Kind kind, const BoardState& state) {
  TimeLimit limit(PositionCap);
  SearchControl control;
  control.cancel = limit.Flag();
  Answered answered{label, kind, Measure(state, true, control)};
  WritePosition(label, state, answered.m);
  Positions().push_back(answered);
  return answered.m;
}

// Plays the move to `to` as the window does; false when it clears the board.
bool Play(BoardState& state, Coord to) {
  if (state.AwaitingStart) {
    state.AwaitingStart = false;
    state.PrevX = state.PrevY = -1;
  } else {
    ClearPath(state.Board, state.CurX, state.CurY, to.x, to.y);
    if (IsCleared(state.Board)) return false;
    SetCell(state.Board, to.x, to.y, true);
    state.PrevX = state.CurX;
    state.PrevY = state.CurY;
  }
  state.CurX = to.x;
  state.CurY = to.y;
  return true;
}

// One legal move other than the hint, picked at random; the hint asked after it.
void AskOffWalk(const std::string& label, const BoardState& state, Coord hint, Random& random) {
  CandidateList moves{};
  const int count = CollectMoves(state.Board, WalkerOf(state), {state.Cols, state.Rows}, moves);
  std::vector<Coord> others;
  for (int i = 0; i < count; ++i)
    if (!(moves[static_cast<std::size_t>(i)] == hint))
      others.push_back(moves[static_cast<std::size_t>(i)]);
  if (others.empty()) return;
  BoardState off = state;
  if (Play(off, others[random.Below(others.size())])) Ask(label, Kind::OffWalk, off);
}

void RunDenseWalk(benchmark::State& st, const std::string& name, const BoardState& initial,
                  std::uint64_t seed) {
  WalkEnd end{name};
  std::uint64_t nodes = 0;
  for (auto _ : st) {
    Random random(seed);
    BoardState state = initial;
    const double start = ThreadSeconds();
    for (int moves = 0;; ++moves) {
      const Measured m = Ask(name + "/move" + std::to_string(moves), Kind::OnWalk, state);
      ++end.hints;
      nodes += m.nodes;
      if (m.result.outcome != HintOutcome::Mark) break;
      if (!state.AwaitingStart &&
          std::count(std::begin(OffWalkAfter), std::end(OffWalkAfter), moves) != 0)
        AskOffWalk(name + "/off" + std::to_string(moves), state, m.result.at, random);
      if (!Play(state, m.result.at)) {
        end.cleared = true;
        break;
      }
    }
    st.SetIterationTime(ThreadSeconds() - start);
  }
  st.counters["hints"] = end.hints;
  st.counters["nodes"] = static_cast<double>(nodes);
  st.SetLabel(end.cleared ? "cleared" : "stuck");
  Walks().push_back(end);
}

std::optional<BoardState> FrontierState(const Frontier& f) {
  const StrictLoad load = LoadPuzzleStrictly(std::string(PEBBLEWALK_FRONTIER_DIR) + "/" + f.file);
  if (!load.state) return std::nullopt;
  BoardState state = *load.state;
  state.AwaitingStart = false;
  state.PrevX = f.previous.x;
  state.PrevY = f.previous.y;
  state.CurX = f.current.x;
  state.CurY = f.current.y;
  return state;
}

void RunFrontier(benchmark::State& st, const Frontier& f) {
  const std::optional<BoardState> loaded = FrontierState(f);
  if (!loaded) {
    st.SkipWithError("cannot load the frontier position");
    return;
  }
  const BoardState state = *loaded;
  Measured m;
  for (auto _ : st) {
    m = Ask(std::string("frontier/") + f.file, Kind::Frontier, state);
    st.SetIterationTime(m.seconds);
  }
  st.counters["nodes"] = static_cast<double>(m.nodes);
  st.counters["peak_MiB"] = static_cast<double>(m.peakBytes) / (1 << 20);
  st.counters["wall_s"] = m.wallSeconds;
  st.counters["cpu_all_threads_s"] = m.processSeconds;
  st.SetLabel(Show(m.result));
  FrontierAnswers().push_back({f.file, m});
}

// How long a hint takes to come back once cancelled, both threads stopped and joined: cancelled
// after a range of delays on the frontier positions. Most of them are answered before the first
// delay; on h the SAT side has joined by then.
void RunCancel(benchmark::State& st, const Frontier& f) {
  const std::optional<BoardState> state = FrontierState(f);
  if (!state) {
    st.SkipWithError("cannot load the frontier position");
    return;
  }
  CancelLatency slowest;
  for (auto _ : st)
    for (const double delay : {0.05, 0.5, 1.0, 2.0, 4.0}) {
      std::atomic<bool> cancel{false};
      SearchControl control;
      control.cancel = &cancel;
      std::thread hint([&] { FindHint(*state, control); });
      std::this_thread::sleep_for(std::chrono::duration<double>(delay));
      const auto cancelled = std::chrono::steady_clock::now();
      cancel = true;
      hint.join();
      const auto since = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelled).count();
      };
      const double back = since();
      while (SatSide::ThreadsRunning() > 0 && since() < 5.0)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      slowest.back = std::max(slowest.back, back);
      slowest.satEnded = std::max(slowest.satEnded, since());
      st.SetIterationTime(back);
    }
  st.counters["slowest_ms"] = slowest.back * 1e3;
  st.counters["sat_ended_ms"] = slowest.satEnded * 1e3;
  CancelLatencies().emplace_back(f.file, slowest);
}

struct Share {
  int total = 0;
  int within100ms = 0;
  int within1s = 0;
  int within30s = 0;
  std::uint64_t nodes = 0;
  std::uint64_t mostNodes = 0;
  std::int64_t peakBytes = 0;
  void Add(const Measured& m) {
    ++total;
    const bool answered = m.result.outcome != HintOutcome::Stopped;
    within100ms += answered && m.seconds <= 0.1 ? 1 : 0;
    within1s += answered && m.seconds <= 1 ? 1 : 0;
    within30s += answered && m.seconds <= 30 ? 1 : 0;
    nodes += m.nodes;
    mostNodes = std::max(mostNodes, m.nodes);
    peakBytes = std::max(peakBytes, m.peakBytes);
  }
  void Print(const char* what) const {
    const auto percent = [this](int n) { return total == 0 ? 100.0 : 100.0 * n / total; };
    std::printf(
        "%-9s %5d positions: %6.2f%% within 100 ms, %6.2f%% within 1 s, %6.2f%% within 30 s; "
        "%llu nodes, at most %llu; peak %.1f MiB\n",
        what, total, percent(within100ms), percent(within1s), percent(within30s),
        static_cast<unsigned long long>(nodes), static_cast<unsigned long long>(mostNodes),
        static_cast<double>(peakBytes) / (1 << 20));
  }
};

}  // namespace

// The position as a puzzle file, and an index line with its previous and current stone and what
// the fast search answered there. The hint's peak memory in bytes comes last, so readers of the
// older lines without it still parse the columns before it.
void WritePosition(const std::string& label, const BoardState& state, const Measured& m) {
  if (PositionsDirectory().empty()) return;
  std::string file = label;
  std::replace(file.begin(), file.end(), '/', '-');
  file += ".txt";
  std::ofstream(PositionsDirectory() + "/" + file, std::ios::binary) << FormatPuzzle(state);
  std::ofstream(PositionsDirectory() + "/index.txt", std::ios::app)
      << file << " " << (state.AwaitingStart ? "start" : "move") << " " << state.PrevX << " "
      << state.PrevY << " " << state.CurX << " " << state.CurY << " " << Show(m.result) << " "
      << m.nodes << " " << m.seconds << " " << m.peakBytes << "\n";
}

void SetPositionsDirectory(std::string directory) {
  PositionsDirectory() = std::move(directory);
}

namespace {

// Every run here is one long measurement, timed by the run itself.
template <typename Run>
void RegisterOnce(const std::string& name, Run run) {
  benchmark::RegisterBenchmark(name.c_str(), run)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace

void RegisterDenseWalks(std::uint64_t seedOffset) {
  for (const std::int32_t size : {15, 20, 25, 29})
    for (const std::int32_t stones : {80, 150, 200, 250, 300})
      for (const std::uint64_t first : {1, 2, 3}) {
        if (stones > (size - 1) * (size - 1) * 3 / 4) continue;
        const std::uint64_t seed = first + seedOffset;
        const std::optional<BoardState> board = GeneratePuzzle({size, stones, seed, false});
        if (!board) continue;
        const std::string name = "dense/size" + std::to_string(size) + "/stones" +
                                 std::to_string(stones) + "/seed" + std::to_string(seed);
        const BoardState state = *board;
        RegisterOnce(name, [=](benchmark::State& st) { RunDenseWalk(st, name, state, seed); });
      }
  for (const Frontier& f : FrontierPositions)
    RegisterOnce(std::string("frontier/") + f.file,
                 [&f](benchmark::State& st) { RunFrontier(st, f); });
  for (const Frontier& f : FrontierPositions)
    RegisterOnce(std::string("cancel/") + f.file, [&f](benchmark::State& st) { RunCancel(st, f); });
}

void PrintDenseWalkSummary() {
  if (Positions().empty()) return;
  Share onWalk;
  Share offWalk;
  for (const Answered& a : Positions()) {
    if (a.kind == Kind::OnWalk) onWalk.Add(a.m);
    if (a.kind == Kind::OffWalk) offWalk.Add(a.m);
  }
  std::printf(
      "\nmove hints on dense boards (cut off after %.0f s of wall time; times are "
      "processor time):\n",
      PositionCap);
  onWalk.Print("on walk");
  offWalk.Print("off walk");
  int cleared = 0;
  for (const WalkEnd& w : Walks()) {
    cleared += w.cleared ? 1 : 0;
    if (!w.cleared) std::printf("walk %s stuck after %d hints\n", w.board.c_str(), w.hints);
  }
  std::printf("hint walks cleared: %d of %zu\n", cleared, Walks().size());
  for (const auto& [file, m] : FrontierAnswers()) {
    const auto known = std::find_if(std::begin(FrontierPositions), std::end(FrontierPositions),
                                    [&](const Frontier& f) { return file == f.file; });
    const HintResult expected{HintOutcome::Mark, known->answer};
    const HintResult& result = m.result;
    std::printf(
        "frontier %s: %s (known %s)%s; %.1f s wall, %.1f s processor on all threads, %.1f MiB\n",
        file.c_str(), Show(result).c_str(), Show(expected).c_str(),
        result.outcome == HintOutcome::Stopped ? ""
        : result == expected                   ? " same"
                                               : " DIFFERENT",
        m.wallSeconds, m.processSeconds, static_cast<double>(m.peakBytes) / (1 << 20));
  }
  for (const auto& [file, latency] : CancelLatencies())
    std::printf(
        "cancel on frontier %s: back within %.1f ms, SAT side ended within %.1f ms at worst "
        "(target <= 100 ms)\n",
        file.c_str(), latency.back * 1e3, latency.satEnded * 1e3);
}

}  // namespace pebblewalk::bench
