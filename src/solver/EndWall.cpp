#include "solver/EndWall.h"

#include <bit>

namespace pebblewalk {

namespace {

constexpr LineMask Bit(int i) {
  return LineMask{1} << i;
}
constexpr LineMask Below(int i) {
  return Bit(i) - 1;
}
constexpr LineMask Above(int i) {
  return ~(Bit(i) | Below(i));
}
constexpr int Highest(LineMask m) {
  return 31 - std::countl_zero(m);
}

// Which line of `axis` holds (x, y), and where along it (x, y) lies.
constexpr std::int32_t LineOf(Axis axis, std::int32_t x, std::int32_t y) {
  return axis == Axis::Column ? x : y;
}
constexpr std::int32_t Along(Axis axis, std::int32_t x, std::int32_t y) {
  return axis == Axis::Column ? y : x;
}

class EndCheck {
 public:
  EndCheck(const Stones& stones, std::int32_t x, std::int32_t y, Axis next, LastStone last)
      : stones_(stones), x_(x), y_(y), next_(next), last_(last) {}

  bool Possible() const {
    const Axis v = last_.approach;
    const Axis w = Other(v);
    const std::int32_t line = LineOf(v, last_.x, last_.y);
    const int lastAt = Along(v, last_.x, last_.y);
    const LineMask onV = stones_.Line(v, last_.x, last_.y) & ~Bit(lastAt);
    LineMask landable = 0;  // stones of v that a move along their crossing line can land on
    for (LineMask m = onV; m != 0; m &= m - 1) {
      const int t = std::countr_zero(m);
      if (Starts(w, Cell(v, line, t)) != 0) landable |= Bit(t);
    }
    const LineMask stranded = onV & ~landable;
    for (LineMask m = landable; m != 0; m &= m - 1) {
      const int g = std::countr_zero(m);
      const LineMask beyond = lastAt > g ? Below(g) : Above(g);
      if (StrandedReachable(stranded & beyond, landable & beyond) && WallOnCrossingHolds(g))
        return true;
    }
    return false;
  }

 private:
  struct Point {
    std::int32_t x;
    std::int32_t y;
  };

  static Point Cell(Axis axis, std::int32_t line, int along) {
    return axis == Axis::Column ? Point{line, along} : Point{along, line};
  }

  // The other stones on the line of `axis` through a stone.
  LineMask Partners(Axis axis, Point s) const {
    return stones_.Line(axis, s.x, s.y) & ~Bit(Along(axis, s.x, s.y));
  }
  // The points a move along the line of `axis` through a stone can start from: its other
  // stones, and the current position when the next move runs along that line.
  LineMask Starts(Axis axis, Point s) const {
    LineMask starts = Partners(axis, s);
    if (next_ == axis && LineOf(axis, x_, y_) == LineOf(axis, s.x, s.y))
      starts |= Bit(Along(axis, x_, y_));
    return starts;
  }
  // Whether a move from one of `starts` to one of `targets` can run over index `t`.
  static bool Over(int t, LineMask starts, LineMask targets) {
    return ((starts & Below(t)) != 0 && (targets & Above(t)) != 0) ||
           ((starts & Above(t)) != 0 && (targets & Below(t)) != 0);
  }

  // Stones of v beyond g with no partner on their crossing line go by moves along v between two
  // landable stones beyond g.
  static bool StrandedReachable(LineMask stranded, LineMask landable) {
    for (LineMask m = stranded; m != 0; m &= m - 1)
      if (!Over(std::countr_zero(m), landable, landable)) return false;
    return true;
  }

  // g, at index `g` of v, stands until the move h -> g along its crossing line w.
  bool WallOnCrossingHolds(int g) const {
    const Axis v = last_.approach;
    const Axis w = Other(v);
    const Point wall = Cell(v, LineOf(v, last_.x, last_.y), g);
    const std::int32_t line = LineOf(w, wall.x, wall.y);
    const int wallAt = Along(w, wall.x, wall.y);
    const LineMask onW = Partners(w, wall);
    const LineMask startsOnW = Starts(w, wall);
    bool sideNeedsH = false;
    for (const LineMask side : {Below(wallAt), Above(wallAt)}) {
      const LineMask stones = onW & side;
      const LineMask starts = startsOnW & side;
      LineMask needsH = 0;  // stones that only the move h -> g can pick up
      for (LineMask m = stones; m != 0; m &= m - 1) {
        const int t = std::countr_zero(m);
        const Point s = Cell(w, line, t);
        const LineMask crossing = Partners(v, s);
        const LineMask crossingStarts = Starts(v, s);
        const int crossingAt = Along(v, s.x, s.y);
        const bool alongW = Over(t, starts, stones);
        const bool alongCrossing = Over(crossingAt, crossingStarts, crossing);
        const bool landedAndLeft = ((starts & ~Bit(t)) != 0 && crossing != 0) ||
                                   (crossingStarts != 0 && (stones & ~Bit(t)) != 0);
        if (!alongW && !alongCrossing && !landedAndLeft) needsH |= Bit(t);
      }
      if (needsH == 0) continue;
      if (sideNeedsH) return false;  // h lies on one side of g
      sideNeedsH = true;
      // h is the farthest of them or a stone beyond it, landed on along its crossing line, or
      // the current position when the first move goes straight to g.
      const bool belowWall = side == Below(wallAt);
      const int far = belowWall ? std::countr_zero(needsH) : Highest(needsH);
      const LineMask reach = (belowWall ? Below(far) : Above(far)) | Bit(far);
      bool haveH = ((startsOnW & ~onW) & side & reach) != 0;
      for (LineMask m = stones & reach; m != 0 && !haveH; m &= m - 1)
        haveH = Starts(v, Cell(w, line, std::countr_zero(m))) != 0;
      if (!haveH) return false;
    }
    return true;
  }

  const Stones& stones_;
  std::int32_t x_;
  std::int32_t y_;
  Axis next_;
  LastStone last_;
};

}  // namespace

bool EndOfWalkPossible(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                       LastStone last) {
  return EndCheck(stones, x, y, next, last).Possible();
}

}  // namespace pebblewalk
