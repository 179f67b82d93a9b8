#include "cli/SequenceCount.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

namespace pebblewalk {

namespace {

using LineBits = std::uint32_t;  // bit i: index i along one column or row

// The direction of the last move, which decides what counts as going back.
enum class Heading : std::uint8_t { None, Left, Right, Up, Down };

struct Remaining {
  std::array<LineBits, MaxGrid> column{};  // column[x] bit y
  std::array<LineBits, MaxGrid> row{};     // row[y] bit x

  bool Empty() const {
    return std::all_of(column.begin(), column.end(), [](LineBits b) { return b == 0; });
  }
  void Remove(std::int32_t x, std::int32_t y) {
    column[static_cast<std::size_t>(x)] &= ~(LineBits{1} << y);
    row[static_cast<std::size_t>(y)] &= ~(LineBits{1} << x);
  }
};

constexpr LineBits Span(std::int32_t from, std::int32_t to) {  // bits from..to, from <= to
  const std::uint64_t upto = (std::uint64_t{1} << (to + 1)) - 1;
  return static_cast<LineBits>(upto & ~((std::uint64_t{1} << from) - 1));
}

// A stone that shares no column and no row with another stone, nor with the player, can never
// be reached again, so no way from here clears the board.
bool Stranded(const Remaining& stones, std::int32_t x, std::int32_t y) {
  for (std::int32_t cx = 0; cx < MaxGrid; ++cx) {
    const LineBits bits = stones.column[static_cast<std::size_t>(cx)];
    if (std::popcount(bits) != 1 || cx == x) continue;
    const auto cy = static_cast<std::int32_t>(std::countr_zero(bits));
    if (cy != y && std::popcount(stones.row[static_cast<std::size_t>(cy)]) == 1) return true;
  }
  return false;
}

struct Key {
  std::array<LineBits, MaxGrid> column{};
  std::uint32_t place = 0;  // x, y and heading packed
  friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ key.place;
    for (const LineBits bits : key.column) {
      h ^= bits;
      h *= 0xBF58476D1CE4E5B9ULL;
      h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
  }
};

class Counter {
 public:
  Counter(std::uint64_t bound, const SearchControl& control) : bound_(bound), control_(control) {
    // A rough size of one remembered position with the table's own overhead.
    constexpr std::size_t BytesPerEntry = sizeof(Key) + sizeof(std::uint64_t) + 48;
    maxEntries_ = control.memoBytes / BytesPerEntry;
  }

  // Ways to finish from (x, y), the stones under the player already taken off.
  std::uint64_t From(const Remaining& stones, std::int32_t x, std::int32_t y, Heading heading) {
    if (stopped_ || !Tick()) return 0;
    if (Stranded(stones, x, y)) return 0;

    Key key{stones.column, Pack(x, y, heading)};
    if (const auto found = memo_.find(key); found != memo_.end()) return found->second;

    std::uint64_t total = 0;
    const auto add = [&](std::uint64_t ways) { total = std::min(bound_, total + ways); };
    const LineBits rowBits = stones.row[static_cast<std::size_t>(y)];
    const LineBits columnBits = stones.column[static_cast<std::size_t>(x)];
    // Along the row: straight on (left or right) or, after a column move, either way.
    LineBits alongRow = 0;
    if (heading == Heading::Left) alongRow = x > 0 ? rowBits & Span(0, x - 1) : 0;
    if (heading == Heading::Right) alongRow = rowBits & ~Span(0, x);
    if (heading == Heading::None || heading == Heading::Up || heading == Heading::Down)
      alongRow = rowBits;
    LineBits alongColumn = 0;
    if (heading == Heading::Up) alongColumn = y > 0 ? columnBits & Span(0, y - 1) : 0;
    if (heading == Heading::Down) alongColumn = columnBits & ~Span(0, y);
    if (heading == Heading::None || heading == Heading::Left || heading == Heading::Right)
      alongColumn = columnBits;

    for (LineBits left = alongRow; left != 0 && total < bound_ && !stopped_; left &= left - 1) {
      const auto cx = static_cast<std::int32_t>(std::countr_zero(left));
      Remaining next = stones;
      const LineBits path = Span(std::min(x, cx), std::max(x, cx));
      for (LineBits p = rowBits & path; p != 0; p &= p - 1)
        next.Remove(static_cast<std::int32_t>(std::countr_zero(p)), y);
      add(next.Empty() ? 1 : From(next, cx, y, cx < x ? Heading::Left : Heading::Right));
    }
    for (LineBits left = alongColumn; left != 0 && total < bound_ && !stopped_; left &= left - 1) {
      const auto cy = static_cast<std::int32_t>(std::countr_zero(left));
      Remaining next = stones;
      const LineBits path = Span(std::min(y, cy), std::max(y, cy));
      for (LineBits p = columnBits & path; p != 0; p &= p - 1)
        next.Remove(x, static_cast<std::int32_t>(std::countr_zero(p)));
      add(next.Empty() ? 1 : From(next, x, cy, cy < y ? Heading::Up : Heading::Down));
    }
    // A count cut short by a stop is not the whole count and must not be remembered.
    if (!stopped_ && memo_.size() < maxEntries_) memo_.emplace(key, total);
    return total;
  }

  bool Stopped() const { return stopped_; }
  std::uint64_t Nodes() const { return nodes_; }
  std::size_t States() const { return memo_.size(); }
  void Publish() const {
    if (control_.nodes != nullptr) control_.nodes->store(nodes_, std::memory_order_relaxed);
  }

 private:
  static std::uint32_t Pack(std::int32_t x, std::int32_t y, Heading heading) {
    return static_cast<std::uint32_t>(x) | (static_cast<std::uint32_t>(y) << 8) |
           (static_cast<std::uint32_t>(heading) << 16);
  }

  bool Tick() {
    ++nodes_;
    if (control_.nodeLimit != 0 && nodes_ > control_.nodeLimit) stopped_ = true;
    if ((nodes_ & 1023) == 0) {
      Publish();
      if (control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed))
        stopped_ = true;
    }
    return !stopped_;
  }

  std::uint64_t bound_;
  const SearchControl& control_;
  std::size_t maxEntries_ = 0;
  std::unordered_map<Key, std::uint64_t, KeyHash> memo_;
  std::uint64_t nodes_ = 0;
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
  Remaining stones;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      if (x >= state.Cols || y >= state.Rows) return result;
      stones.column[static_cast<std::size_t>(x)] |= LineBits{1} << y;
      stones.row[static_cast<std::size_t>(y)] |= LineBits{1} << x;
    }

  Counter counter(bound, control);
  for (std::int32_t x = 0; x < state.Cols && result.count < bound; ++x)
    for (std::int32_t y = 0; y < state.Rows && result.count < bound; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      Remaining rest = stones;
      rest.Remove(x, y);
      result.count = std::min(bound, result.count + counter.From(rest, x, y, Heading::None));
      if (counter.Stopped()) break;
    }
  counter.Publish();
  result.stopped = counter.Stopped();
  result.nodes = counter.Nodes();
  result.states = counter.States();
  return result;
}

}  // namespace pebblewalk
