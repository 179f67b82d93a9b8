#include "solver/turning/TurningSearch.h"

#include <algorithm>
#include <bit>

#include "solver/common/BitCount.h"
#include "solver/common/SplitMix.h"
#include "solver/turning/Cuts.h"

namespace pebblewalk {

StateTag TagOf(const Stones& stones, std::int32_t x, std::int32_t y, Axis next) {
  const std::int32_t along = next == Axis::Column ? y : x;
  const LineMask before = (LineMask{1} << along) - 1;
  const int gap = BitCount(stones.Line(next, x, y) & before);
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

TurningSearch::Entered TurningSearch::Enter(Frame& f, MoveOrder order) {
  const Stones& s = f.stones;
  const LineMask line = s.Line(f.next, f.x, f.y);
  if (line == 0) return Entered::Dead;
  const std::int32_t along = f.next == Axis::Column ? f.y : f.x;
  // A move that picks up every remaining stone ends the game at once.
  const LineMask below = line & ((LineMask{1} << along) - 1);
  const LineMask above = line & ~below;
  if (BitCount(line) == s.count && (below == 0 || above == 0)) return Entered::Found;
  const bool cuts = pruning_ == Pruning::Full;
  // The cuts cost less than a memo probe, which is a cache miss on a large table.
  if (cuts && !CanStillClear(s, f.x, f.y, f.next)) return Entered::Dead;
  // A state closed by a recent gate must pass through a failure (FailingWith).
  for (std::size_t g = 0; g < gateCount_; ++g)
    if (gates_[g].Closes(s, f.x, f.y, f.next)) {
      ++failedTogether_;
      return Entered::Dead;
    }
  if (memo_.Failed(s, TagOf(s, f.x, f.y, f.next))) return Entered::Known;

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
    onward[static_cast<std::size_t>(t)] = BitCount(s.Line(Other(f.next), tx, ty)) - 1;
    if (onward[static_cast<std::size_t>(t)] > 0 || !cuts)
      f.targets[f.count++] = static_cast<std::int8_t>(t);
  }
  if (f.count == 0) return Entered::Dead;
  std::int8_t* first = f.targets.data();
  std::int8_t* last = first + f.count;
  // The targets below the position come first, each part in ascending index order.
  std::int8_t* upper = std::partition_point(first, last, [&](std::int8_t t) { return t < along; });
  switch (order) {
    case MoveOrder::FarthestFirst:
      // Farthest first on either side: a long move sweeps up every stone it passes, which
      // leaves fewer stones to be stranded; on dense boards it finds a way far sooner.
      std::reverse(upper, last);
      break;
    case MoveOrder::FewestOnwardFirst:
      // Fewest onward moves first, ties in ascending order: a stone with few partners on its
      // crossing line is the one most likely to be stranded later.
      std::stable_sort(first, last, [&](std::int8_t a, std::int8_t b) {
        return onward[static_cast<std::size_t>(a)] < onward[static_cast<std::size_t>(b)];
      });
      break;
    case MoveOrder::Ascending:
      break;
    case MoveOrder::Shuffled:
      // Where every fixed order runs into the same dead region for millions of nodes, short
      // attempts in random orders find a way within a few thousand: the heavy tail of depth-first
      // search is a matter of the order, and restarts in new ones cut it off.
      for (std::int8_t* end = last; end - first > 1; --end)
        std::iter_swap(end - 1, first + NextRandom() % static_cast<std::uint32_t>(end - first));
      break;
    case MoveOrder::Descending:
      std::reverse(first, last);
      break;
    case MoveOrder::NearestFirstLowerSide:
    case MoveOrder::NearestFirstUpperSide:
      // Nearest first on either side: short moves leave the far stones of a line for later
      // turns, which is what a walk through a crowded region often needs.
      std::reverse(first, upper);
      if (order == MoveOrder::NearestFirstUpperSide) std::rotate(first, upper, last);
      break;
  }
  return Entered::Open;
}

// A failed state can doom the frames above it. Say the walk stands on e, having landed on it along
// line a, the next move along its other line b, and the stones left, F, fail from there. Let the
// far lines be b and every line of a stone of F. Take a frame above whose stones are F and e on
// the far lines, whatever else they hold elsewhere, and whose next move runs along a line that is
// not far. In the graph of lines and stones (Cuts.h) e is then the only stone between a far line
// and another, and the walk's landed stones form a trail from that frame's line. F is not empty,
// so the trail must reach a far line, and it can only do so by landing on e along a. Until then
// no move runs along a far line, so F stands untouched; from then on every move runs along a far
// line and picks up only stones of F, so every other stone must be gone by then. So every way on
// from that frame reaches exactly the failed state, or loses e first and can never reach F: the
// frame fails too. Frames qualify in one unbroken run up from the failed state's parent, since
// going down the run removes only stones off the far lines.
//
// Without this, the search proves the far side hopeless once and then meets it again through
// other orders of the stones on the near side. This and the gates it leaves (Enter) spare the
// search those repeats at almost no cost.
TurningSearch::Gate TurningSearch::GateOf(const Frame& failed) {
  Gate g;
  g.far = failed.stones;
  g.x = failed.x;
  g.y = failed.y;
  for (int c = 0; c < MaxGrid; ++c) {
    const LineMask in = g.far.column[static_cast<std::size_t>(c)];
    if (in != 0) g.columns |= LineMask{1} << c;
    g.rows |= in;
  }
  if (failed.next == Axis::Column)
    g.columns |= LineMask{1} << g.x;
  else
    g.rows |= LineMask{1} << g.y;
  return g;
}

bool TurningSearch::Gate::Closes(const Stones& s, std::int32_t px, std::int32_t py,
                                 Axis next) const {
  if (!s.Has(x, y)) return false;
  const std::int32_t line = next == Axis::Column ? px : py;
  if ((((next == Axis::Column ? columns : rows) >> line) & 1U) != 0) return false;
  for (std::uint32_t m = columns; m != 0; m &= m - 1) {
    const int c = std::countr_zero(m);
    const LineMask e = c == x ? LineMask{1} << y : 0;
    if (s.column[static_cast<std::size_t>(c)] != (far.column[static_cast<std::size_t>(c)] | e))
      return false;
  }
  for (std::uint32_t m = rows; m != 0; m &= m - 1) {
    const int r = std::countr_zero(m);
    const LineMask e = r == y ? LineMask{1} << x : 0;
    if (s.row[static_cast<std::size_t>(r)] != (far.row[static_cast<std::size_t>(r)] | e))
      return false;
  }
  return true;
}

std::size_t TurningSearch::FailingWith(const Frame& failed, std::size_t at) {
  // The parent's next move ran along a; if a stone of F lies on a, a is far and nothing fails.
  if (pruning_ != Pruning::Full || at == 0 ||
      failed.stones.Line(Other(failed.next), failed.x, failed.y) != 0)
    return at;
  const Gate gate = GateOf(failed);
  std::size_t from = at;
  while (from > 0) {
    const Frame& f = stack_[from - 1];
    if (!gate.Closes(f.stones, f.x, f.y, f.next)) break;
    --from;
  }
  failedTogether_ += at - from;
  if (from < at) {
    gates_[nextGate_] = gate;
    nextGate_ = (nextGate_ + 1) % gates_.size();
    if (gateCount_ < gates_.size()) ++gateCount_;
  }
  return from;
}

void TurningSearch::PopFailures(std::size_t from) {
  while (stack_.size() > from) {
    const Frame& f = stack_.back();
    memo_.Store(f.stones, TagOf(f.stones, f.x, f.y, f.next), counter_.Nodes() - f.startNodes);
    stack_.pop_back();
  }
}

std::uint32_t TurningSearch::NextRandom() {
  // A 64-bit linear congruential step (Knuth's MMIX constants); the high half is well mixed.
  random_ = random_ * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<std::uint32_t>(random_ >> 32);
}

Attempt TurningSearch::Run(const Question& q, std::uint64_t budget, MoveOrder order,
                           std::uint64_t seed) {
  random_ = SplitMix(seed);  // neighbouring seeds start far apart
  const std::uint64_t limit = counter_.Nodes() + budget;
  stack_.clear();
  stack_.reserve(static_cast<std::size_t>(q.stones.count) + 1);
  Frame& root = stack_.emplace_back();
  root.stones = q.stones;
  root.x = q.x;
  root.y = q.y;
  root.next = q.next;
  root.startNodes = counter_.Nodes();
  if (!counter_.Tick()) return Attempt::Stopped;
  switch (Enter(root, order)) {
    case Entered::Found:
      return Attempt::Found;
    case Entered::Dead:
    case Entered::Known:
      return Attempt::None;
    case Entered::Open:
      break;
  }
  while (!stack_.empty()) {
    Frame& top = stack_.back();
    if (top.taken == top.count) {
      PopFailures(FailingWith(top, stack_.size() - 1));
      continue;
    }
    if (counter_.Nodes() >= limit) return Attempt::OutOfBudget;
    if (!counter_.Tick()) return Attempt::Stopped;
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
    child.startNodes = counter_.Nodes();
    peakDepth_ = std::max(peakDepth_, stack_.size());
    switch (Enter(child, order)) {
      case Entered::Found:
        return Attempt::Found;
      case Entered::Dead:
        stack_.pop_back();
        break;
      case Entered::Known: {
        const std::size_t from = FailingWith(child, stack_.size() - 1);
        stack_.pop_back();  // already in the memo
        PopFailures(from);
        break;
      }
      case Entered::Open:
        break;
    }
  }
  return Attempt::None;
}

}  // namespace pebblewalk
