#include "cli/SequenceCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "solver/Progress.h"
#include "solver/Stones.h"

namespace pebblewalk {

namespace {

// The direction of the last move, which decides what counts as going back.
enum class Heading : std::uint8_t { None, Left, Right, Up, Down };

// A stone that shares no column and no row with another stone, nor with the player, can never
// be reached again, so no way from here clears the board.
bool Stranded(const Stones& stones, std::int32_t x, std::int32_t y) {
  for (std::int32_t cx = 0; cx < MaxGrid; ++cx) {
    const LineMask bits = stones.column[static_cast<std::size_t>(cx)];
    if (std::popcount(bits) != 1 || cx == x) continue;
    const auto cy = static_cast<std::int32_t>(std::countr_zero(bits));
    if (cy != y && std::popcount(stones.row[static_cast<std::size_t>(cy)]) == 1) return true;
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
      : bound_(bound), progress_(control, nodes_) {
    // A rough size of one remembered position with the table's own overhead.
    constexpr std::size_t BytesPerEntry = sizeof(Key) + sizeof(std::uint64_t) + 48;
    maxEntries_ = control.memoBytes / BytesPerEntry;
  }

  // Ways to finish from (x, y), the stones under the player already taken off.
  std::uint64_t From(const Stones& stones, std::int32_t x, std::int32_t y, Heading heading) {
    if (stopped_ || !progress_.Tick()) {
      stopped_ = true;
      return 0;
    }
    if (Stranded(stones, x, y)) return 0;

    const Key key{stones.column, stones.hash, Pack(x, y, heading)};
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;

    std::uint64_t total = 0;
    const auto add = [&](std::uint64_t ways) { total = std::min(bound_, total + ways); };
    const LineMask rowBits = stones.row[static_cast<std::size_t>(y)];
    const LineMask columnBits = stones.column[static_cast<std::size_t>(x)];
    // Along the row: straight on (left or right) or, after a column move, either way.
    LineMask alongRow = 0;
    if (heading == Heading::Left) alongRow = rowBits & SpanMask(0, x - 1);
    if (heading == Heading::Right) alongRow = rowBits & ~SpanMask(0, x);
    if (heading == Heading::None || heading == Heading::Up || heading == Heading::Down)
      alongRow = rowBits;
    LineMask alongColumn = 0;
    if (heading == Heading::Up) alongColumn = columnBits & SpanMask(0, y - 1);
    if (heading == Heading::Down) alongColumn = columnBits & ~SpanMask(0, y);
    if (heading == Heading::None || heading == Heading::Left || heading == Heading::Right)
      alongColumn = columnBits;

    for (LineMask left = alongRow; left != 0 && total < bound_ && !stopped_; left &= left - 1) {
      const auto cx = static_cast<std::int32_t>(std::countr_zero(left));
      Stones next = stones;
      next.ClearPath(Axis::Row, x, y, cx, y);
      add(next.Empty() ? 1 : From(next, cx, y, cx < x ? Heading::Left : Heading::Right));
    }
    for (LineMask left = alongColumn; left != 0 && total < bound_ && !stopped_; left &= left - 1) {
      const auto cy = static_cast<std::int32_t>(std::countr_zero(left));
      Stones next = stones;
      next.ClearPath(Axis::Column, x, y, x, cy);
      add(next.Empty() ? 1 : From(next, x, cy, cy < y ? Heading::Up : Heading::Down));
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
  Progress progress_;  // counts into nodes_, publishes it and watches the cancel flag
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
  // board is cleared only when no stone is left anywhere: a stone outside that range rules
  // out every way.
  const Stones stones = Stones::FromGrid(state.Board);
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
