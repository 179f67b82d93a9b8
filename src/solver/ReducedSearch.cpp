#include "solver/ReducedSearch.h"

#include <algorithm>
#include <bit>

#include "solver/Cuts.h"

namespace pebblewalk {

StateTag TagOf(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  const std::int32_t along = next == Axis::Column ? y : x;
  const LineMask before = (LineMask{1} << along) - 1;
  const int gap = std::popcount(stones.Line(next, x, y) & before);
  return {next, static_cast<std::uint8_t>(next == Axis::Column ? x : y),
          static_cast<std::uint8_t>(gap)};
}

namespace {

// Where a move to index `t` along the line of `next` through (x, y) lands.
void Target(Axis next, std::int32_t x, std::int32_t y, int t, std::int32_t& tx, std::int32_t& ty) {
  tx = next == Axis::Column ? x : t;
  ty = next == Axis::Column ? t : y;
}

}  // namespace

ReducedSearch::Entered ReducedSearch::Enter(Frame& f, int order) {
  const Stones& s = f.stones;
  const LineMask line = s.Line(f.next, f.x, f.y);
  if (line == 0) return Entered::Dead;
  const std::int32_t along = f.next == Axis::Column ? f.y : f.x;
  // A move that picks up every remaining stone ends the game at once.
  const LineMask below = line & ((LineMask{1} << along) - 1);
  const LineMask above = line & ~below;
  if (std::popcount(line) == s.count && (below == 0 || above == 0)) return Entered::Found;
  // The cuts cost less than a memo probe, which is a cache miss on a large table.
  if (!CanStillClear(s, f.x, f.y, f.next)) return Entered::Dead;
  if (memo_.Failed(s, TagOf(s, f.x, f.y, f.next))) return Entered::Dead;

  // A stone with no other stone on its crossing line is a dead end: the move there can only
  // finish the game, and that was tested above. It is never tried.
  std::array<int, MaxGrid> onward{};
  f.count = 0;
  f.taken = 0;
  for (LineMask m = line; m != 0; m &= m - 1) {
    const int t = std::countr_zero(m);
    std::int32_t tx = 0;
    std::int32_t ty = 0;
    Target(f.next, f.x, f.y, t, tx, ty);
    onward[static_cast<std::size_t>(t)] = std::popcount(s.Line(Other(f.next), tx, ty)) - 1;
    if (onward[static_cast<std::size_t>(t)] > 0) f.targets[f.count++] = static_cast<std::int8_t>(t);
  }
  if (f.count == 0) return Entered::Dead;
  std::int8_t* first = f.targets.data();
  std::int8_t* last = first + f.count;
  // The targets below the position come first, each part in ascending index order.
  std::int8_t* upper = std::partition_point(first, last, [&](std::int8_t t) { return t < along; });
  switch (order) {
    case 0:
    case 1:
      // Farthest first on either side: a long move sweeps up every stone it passes, which
      // leaves fewer stones to be stranded; on dense boards it finds a way far sooner.
      std::reverse(upper, last);
      if (order == 0) break;
      // Fewest onward moves first: a stone with few partners on its crossing line is the one
      // most likely to be stranded later.
      std::stable_sort(first, last, [&](std::int8_t a, std::int8_t b) {
        return onward[static_cast<std::size_t>(a)] < onward[static_cast<std::size_t>(b)];
      });
      break;
    case 2:
      break;
    case ShuffledOrder:
      // Where every fixed order runs into the same dead region for millions of positions, short
      // attempts in random orders find a way within a few thousand: the heavy tail of depth-first
      // search is a matter of the order, and restarts in new ones cut it off.
      for (std::int8_t* end = last; end - first > 1; --end)
        std::iter_swap(end - 1, first + NextRandom() % static_cast<std::uint32_t>(end - first));
      break;
    case 3:
      std::reverse(first, last);
      break;
    default:
      // Nearest first on either side: short moves leave the far stones of a line for later
      // turns, which is what a walk through a crowded region often needs.
      std::reverse(first, upper);
      if (order == 5) std::rotate(first, upper, last);
      break;
  }
  return Entered::Open;
}

std::uint32_t ReducedSearch::NextRandom() {
  // A 64-bit linear congruential step (Knuth's MMIX constants); the high half is well mixed.
  random_ = random_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<std::uint32_t>(random_ >> 32);
}

Attempt ReducedSearch::Run(const Question& q, std::uint64_t budget, int order, std::uint64_t seed) {
  // splitmix64's finaliser, so that neighbouring seeds start far apart
  random_ = seed + 0x9e3779b97f4a7c15ULL;
  random_ = (random_ ^ (random_ >> 30)) * 0xbf58476d1ce4e5b9ULL;
  random_ = (random_ ^ (random_ >> 27)) * 0x94d049bb133111ebULL;
  random_ ^= random_ >> 31;
  const std::uint64_t limit = progress_.Nodes() + budget;
  stack_.clear();
  stack_.reserve(static_cast<std::size_t>(q.stones.count) + 1);
  Frame& root = stack_.emplace_back();
  root.stones = q.stones;
  root.x = q.x;
  root.y = q.y;
  root.next = q.next;
  root.startNodes = progress_.Nodes();
  if (!progress_.Tick()) return Attempt::Stopped;
  switch (Enter(root, order)) {
    case Entered::Found:
      return Attempt::Found;
    case Entered::Dead:
      return Attempt::None;
    case Entered::Open:
      break;
  }
  while (!stack_.empty()) {
    Frame& top = stack_.back();
    if (top.taken == top.count) {
      memo_.Store(top.stones, TagOf(top.stones, top.x, top.y, top.next),
                  progress_.Nodes() - top.startNodes);
      stack_.pop_back();
      continue;
    }
    if (progress_.Nodes() >= limit) return Attempt::OutOfBudget;
    if (!progress_.Tick()) return Attempt::Stopped;
    const int t = top.targets[top.taken++];
    std::int32_t tx = 0;
    std::int32_t ty = 0;
    Target(top.next, top.x, top.y, t, tx, ty);
    Frame& child = stack_.emplace_back();  // reserved: the chain is at most one frame per stone
    const Frame& parent = stack_[stack_.size() - 2];
    child.stones = parent.stones;
    child.stones.ClearPath(parent.next, parent.x, parent.y, tx, ty);
    child.x = static_cast<std::int8_t>(tx);
    child.y = static_cast<std::int8_t>(ty);
    child.next = Other(parent.next);
    child.startNodes = progress_.Nodes();
    peakDepth_ = std::max(peakDepth_, stack_.size());
    switch (Enter(child, order)) {
      case Entered::Found:
        return Attempt::Found;
      case Entered::Dead:
        stack_.pop_back();
        break;
      case Entered::Open:
        break;
    }
  }
  return Attempt::None;
}

}  // namespace pebblewalk
