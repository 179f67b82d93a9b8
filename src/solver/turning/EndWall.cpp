#include "solver/turning/EndWall.h"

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
  EndCheck(const Stones& stones, std::int32_t x, std::int32_t y, Axis next, LastStone last,
           int walls)
      : stones_(stones), x_(x), y_(y), next_(next), last_(last), walls_(walls) {}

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
      if (StrandedReachable(stranded & beyond, landable & beyond) &&
          WallsHold(Cell(v, line, g), w, walls_))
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

  // Where the stone landed on just before `wall` may lie, `wall` being landed on along `into`
  // and standing until then: a wall on the line L of `into` through it. Every other stone of L
  // goes while the wall stands or by the move onto it, which sweeps the stones between its start
  // h and the wall. h is a stone of L landed on along its crossing line (WallsHold checks that),
  // or the current position starting along L.
  struct Before {
    LineMask stones = 0;   // indices along L of the stones that may be h
    bool current = false;  // whether the current position may be h
  };
  Before PlacesBefore(Point wall, Axis into) const {
    const Axis across = Other(into);
    const std::int32_t line = LineOf(into, wall.x, wall.y);
    const int wallAt = Along(into, wall.x, wall.y);
    const LineMask onL = Partners(into, wall);
    const LineMask startsOnL = Starts(into, wall);
    LineMask reach = onL | startsOnL;  // where h may lie
    bool sideNeedsH = false;
    for (const LineMask side : {Below(wallAt), Above(wallAt)}) {
      const LineMask stones = onL & side;
      const LineMask starts = startsOnL & side;
      LineMask needsH = 0;  // stones that only the move h -> wall can pick up
      for (LineMask m = stones; m != 0; m &= m - 1) {
        const int t = std::countr_zero(m);
        const Point s = Cell(into, line, t);
        const LineMask crossing = Partners(across, s);
        const LineMask crossingStarts = Starts(across, s);
        const int crossingAt = Along(across, s.x, s.y);
        const bool alongL = Over(t, starts, stones);
        const bool alongCrossing = Over(crossingAt, crossingStarts, crossing);
        const bool landedAndLeft = ((starts & ~Bit(t)) != 0 && crossing != 0) ||
                                   (crossingStarts != 0 && (stones & ~Bit(t)) != 0);
        if (!alongL && !alongCrossing && !landedAndLeft) needsH |= Bit(t);
      }
      if (needsH == 0) continue;
      if (sideNeedsH) return {};  // h lies on one side of the wall
      sideNeedsH = true;
      // h is the farthest of them or a point beyond it.
      const bool belowWall = side == Below(wallAt);
      const int far = belowWall ? std::countr_zero(needsH) : Highest(needsH);
      reach &= side & ((belowWall ? Below(far) : Above(far)) | Bit(far));
    }
    return {onL & reach, ((startsOnL & ~onL) & reach) != 0};
  }

  // Whether the walk can end with `walls` walls in a row: `wall` landed on along `into` and,
  // when more walls are asked for, one of the stones before it a wall of its own.
  bool WallsHold(Point wall, Axis into, int walls) const {
    const Before before = PlacesBefore(wall, into);
    if (before.current) return true;  // the walk is nearly over: nothing more to say
    const Axis across = Other(into);
    const std::int32_t line = LineOf(into, wall.x, wall.y);
    for (LineMask m = before.stones; m != 0; m &= m - 1) {
      const Point h = Cell(into, line, std::countr_zero(m));
      if (Starts(across, h) != 0 && (walls == 1 || WallsHold(h, across, walls - 1))) return true;
    }
    return false;
  }

  const Stones& stones_;
  std::int32_t x_;
  std::int32_t y_;
  Axis next_;
  LastStone last_;
  int walls_;
};

}  // namespace

bool EndOfWalkPossible(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                       LastStone last, int walls) {
  return EndCheck(stones, x, y, next, last, walls).Possible();
}

}  // namespace pebblewalk
