#include "making/measures/WalkTreeCounter.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "solver/common/SplitMix.h"

namespace pebblewalk {

namespace {

// A key that holds the set itself needs a bit for every stone.
constexpr std::size_t StonesKeyedExactly = 128;

std::uint32_t PlaceOf(Coord at, Heading heading) {
  return static_cast<std::uint32_t>(CellIndex(at.x, at.y)) * 5 +
         static_cast<std::uint32_t>(heading) + 1;
}

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

WalkTreeKey KeyOf(const TreePosition& position) {
  return {position.low, position.high, PlaceOf(position.at, position.heading)};
}

// The stones a move going `way` from the player may end on.
LineMask Ahead(const TreePosition& position, Heading way) {
  if (!MayGo(position.heading, way)) return 0;
  const bool byRow = RunsAlongRow(way);
  const std::int32_t here = byRow ? position.at.x : position.at.y;
  const LineMask line = byRow ? position.row[static_cast<std::size_t>(position.at.y)]
                              : position.column[static_cast<std::size_t>(position.at.x)];
  return line & (TowardIndexZero(way) ? SpanMask(0, here - 1) : ~SpanMask(0, here));
}

bool HasMove(const TreePosition& position) {
  for (const Heading way : Directions)
    if (Ahead(position, way) != 0) return true;
  return false;
}

}  // namespace

// Calls `visit` with the position after each legal move.
template <typename OnMove>
void WalkTreeCounter::ForEachMove(const TreePosition& position, OnMove onMove) const {
  for (const Heading way : Directions) {
    LineMask ahead = Ahead(position, way);
    // Nearest first: each move further on takes the stones of the one before it as well.
    TreePosition next = position;
    next.heading = way;
    while (ahead != 0) {
      const auto i = static_cast<std::int32_t>(TowardIndexZero(way) ? std::bit_width(ahead) - 1
                                                                    : std::countr_zero(ahead));
      ahead &= ~(LineMask{1} << i);
      next.at = RunsAlongRow(way) ? Coord{i, position.at.y} : Coord{position.at.x, i};
      Take(next, next.at.x, next.at.y);
      onMove(next);
    }
  }
}

WalkTreeCounter::WalkTreeCounter(const Grid& board, const SearchControl& control)
    : memo_(control.memoBytes), counter_(control, nodes_) {
  index_.fill(-1);
  std::size_t count = 0;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y)
      if (HasStone(board, x, y))
        index_[static_cast<std::size_t>(CellIndex(x, y))] = static_cast<std::int16_t>(count++);
  key_.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (count <= StonesKeyedExactly) {
      key_[i][i / 64] = std::uint64_t{1} << (i % 64);
    } else {
      key_[i] = {SplitMix(2 * i + 1), SplitMix(2 * i + 2)};
    }
  }
}

void WalkTreeCounter::Take(TreePosition& position, std::int32_t x, std::int32_t y) const {
  position.column[static_cast<std::size_t>(x)] &= ~(LineMask{1} << y);
  position.row[static_cast<std::size_t>(y)] &= ~(LineMask{1} << x);
  const std::int16_t i = index_[static_cast<std::size_t>(CellIndex(x, y))];
  if (i < 0) return;
  position.low ^= key_[static_cast<std::size_t>(i)][0];
  position.high ^= key_[static_cast<std::size_t>(i)][1];
}

TreePosition WalkTreeCounter::PositionOf(const Grid& stones, Coord at, Heading heading) const {
  TreePosition position;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y) {
      if (!HasStone(stones, x, y)) continue;
      position.column[static_cast<std::size_t>(x)] |= LineMask{1} << y;
      position.row[static_cast<std::size_t>(y)] |= LineMask{1} << x;
      const std::int16_t i = index_[static_cast<std::size_t>(CellIndex(x, y))];
      if (i < 0) continue;
      position.low ^= key_[static_cast<std::size_t>(i)][0];
      position.high ^= key_[static_cast<std::size_t>(i)][1];
    }
  if (InGrid(at.x, at.y) && HasStone(stones, at.x, at.y)) Take(position, at.x, at.y);
  position.at = at;
  position.heading = heading;
  return position;
}

WalkTree WalkTreeCounter::Count(const TreePosition& position, std::uint64_t budget) {
  stopped_ = cancelled_;
  limit_ = SaturatingAdd(nodes_, budget);
  return Visit(position);
}

WalkTree WalkTreeCounter::Visit(const TreePosition& position) {
  if (stopped_) return {};
  if (!counter_.Tick()) {
    stopped_ = true;
    cancelled_ = counter_.Cancelled();
    return {};
  }
  if (nodes_ > limit_) {
    stopped_ = true;
    return {};
  }
  // A position without a move is its own tree; the memo would only cost a miss.
  if (!HasMove(position)) return {};
  const WalkTreeKey key = KeyOf(position);
  if (const std::optional<WalkTree> known = memo_.Find(key)) return *known;
  const WalkTree tree = Expand(position);
  // A tree cut short by the stop is not the whole tree and must not be remembered.
  if (!stopped_) memo_.Store(key, tree);
  return tree;
}

WalkTree WalkTreeCounter::Expand(const TreePosition& position) {
  // The moves' memo slots are asked for first, a pass over the stones of the open lines that
  // costs little beside the misses it overlaps; then each move is counted.
  ForEachMove(position, [&](const TreePosition& next) { memo_.Prefetch(KeyOf(next)); });
  WalkTree tree;
  ForEachMove(position, [&](const TreePosition& next) {
    const WalkTree below = Visit(next);
    tree.positions = SaturatingAdd(tree.positions, below.positions);
    tree.longest = std::max(tree.longest, below.longest + 1);
  });
  return tree;
}

}  // namespace pebblewalk
