#include "solver/ways/SequenceCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_map>

#include "rules/Heading.h"
#include "solver/common/NodeCounter.h"
#include "solver/common/Stones.h"
#include "solver/turning/Cuts.h"

namespace pebblewalk {

namespace {

struct Stop {
  Coord at;
  Heading heading = Heading::None;
};

// The nearest stone going `way` from (x, y), if any.
std::optional<Coord> Nearest(const Stones& stones, std::int32_t x, std::int32_t y, Heading way) {
  const bool byRow = RunsAlongRow(way);
  const LineMask line = stones.Line(byRow ? Axis::Row : Axis::Column, x, y);
  const std::int32_t here = byRow ? x : y;
  const bool towardSmaller = TowardIndexZero(way);
  const LineMask ahead = line & (towardSmaller ? SpanMask(0, here - 1) : ~SpanMask(0, here));
  if (ahead == 0) return std::nullopt;
  const auto i = static_cast<std::int32_t>(towardSmaller ? std::bit_width(ahead) - 1
                                                         : std::countr_zero(ahead));
  return byRow ? Coord{i, y} : Coord{x, i};
}

// The next stone picked up in each direction the move rule leaves open: the nearest stone that
// way. A move that runs past that stone picks it up first as well, so it begins the same pick-up
// order; going only as far as the nearest stone is the one move that stands for all of them.
std::size_t NextStops(const Stones& stones, std::int32_t x, std::int32_t y, Heading heading,
                      std::array<Stop, 4>& stops) {
  std::size_t count = 0;
  for (const Heading way : Directions) {
    if (!MayGo(heading, way)) continue;
    if (const std::optional<Coord> at = Nearest(stones, x, y, way)) stops[count++] = {*at, way};
  }
  return count;
}

// A stone that shares no column and no row with another stone, nor with the player, can never
// be reached again, so no way from here clears the board. The player may move along either of
// its lines, so each counts as the line of the next move where it meets the stone's.
bool Stranded(const Stones& stones, std::int32_t x, std::int32_t y) {
  for (int c = 0; c < MaxGrid; ++c) {
    if (!AloneInColumn(stones, x, Axis::Column, c)) continue;
    const int r = std::countr_zero(stones.column[static_cast<std::size_t>(c)]);
    if (AloneInRow(stones, y, Axis::Row, r)) return true;
  }
  return false;
}

struct Key {
  std::array<LineMask, MaxGrid> column{};
  std::uint64_t hash = 0;   // the stones' Zobrist hash, which follows the columns
  std::uint32_t place = 0;  // x, y and heading packed
  friend bool operator==(const Key& a, const Key& b) {
    return a.place == b.place && a.column == b.column;
  }
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    return static_cast<std::size_t>((key.hash ^ key.place) * 0xBF58476D1CE4E5B9ULL);
  }
};

class Counter {
 public:
  Counter(std::uint64_t bound, const SearchControl& control)
      : bound_(bound), counter_(control, nodes_) {
    // A rough size of one remembered position with the table's own overhead.
    constexpr std::size_t BytesPerEntry = sizeof(Key) + sizeof(std::uint64_t) + 48;
    maxEntries_ = control.memoBytes / BytesPerEntry;
  }

  // Ways to finish from (x, y), the stones under the player already taken off.
  std::uint64_t From(const Stones& stones, std::int32_t x, std::int32_t y, Heading heading) {
    if (stopped_ || !counter_.Tick()) {
      stopped_ = true;
      return 0;
    }
    if (Stranded(stones, x, y)) return 0;

    const Key key{stones.column, stones.hash, Pack(x, y, heading)};
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;

    std::uint64_t total = 0;
    std::array<Stop, 4> stops;
    const std::size_t count = NextStops(stones, x, y, heading, stops);
    for (std::size_t i = 0; i < count && total < bound_ && !stopped_; ++i) {
      const Stop stop = stops[i];
      Stones next = stones;
      next.Remove(stop.at.x, stop.at.y);
      const std::uint64_t ways = next.Empty() ? 1 : From(next, stop.at.x, stop.at.y, stop.heading);
      total = std::min(bound_, total + ways);
    }
    // A count cut short by a stop is not the whole count and must not be remembered.
    if (!stopped_ && memo_.size() < maxEntries_) memo_.emplace(key, total);
    return total;
  }

  bool Stopped() const { return stopped_; }
  std::uint64_t Nodes() const { return nodes_; }
  std::size_t States() const { return memo_.size(); }

 private:
  static std::uint32_t Pack(std::int32_t x, std::int32_t y, Heading heading) {
    return static_cast<std::uint32_t>(x) | (static_cast<std::uint32_t>(y) << 8) |
           (static_cast<std::uint32_t>(heading) << 16);
  }

  std::uint64_t bound_;
  std::uint64_t nodes_ = 0;
  NodeCounter counter_;  // counts into nodes_, publishes it and watches the cancel flag
  std::size_t maxEntries_ = 0;
  std::unordered_map<Key, std::uint64_t, KeyHash> memo_;
  bool stopped_ = false;
};

}  // namespace

SequenceCount CountClearingSequences(const BoardState& state, std::uint64_t bound,
                                     const SearchControl& control) {
  SequenceCount result;
  if (bound == 0) return result;

  // The search looks for destinations in columns 0 .. Cols-1 and rows 0 .. Rows-1 only, yet a
  // board is cleared only when no stone in play is left: a stone on line Cols or Rows rules out
  // every way. Stones beyond those lines are out of play, as for the hint.
  const Stones stones = Stones::FromGrid(StonesInPlay(state.Board, state.Extent));
  if (stones.AnyOutside(state.Cols, state.Rows)) return result;

  {
    Counter counter(bound, control);
    for (std::int32_t x = 0; x < state.Cols && result.count < bound; ++x)
      for (std::int32_t y = 0; y < state.Rows && result.count < bound; ++y) {
        if (!stones.Has(x, y)) continue;
        Stones rest = stones;
        rest.Remove(x, y);
        result.count = std::min(bound, result.count + counter.From(rest, x, y, Heading::None));
        if (counter.Stopped()) break;
      }
    result.stopped = counter.Stopped();
    result.nodes = counter.Nodes();
    result.states = counter.States();
  }  // the counter publishes its final node count as it goes
  return result;
}

}  // namespace pebblewalk
