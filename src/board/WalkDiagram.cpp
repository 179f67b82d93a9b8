#include "board/WalkDiagram.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/StoneCircle.h"

namespace pebblewalk {

namespace {

// Two colours for alternate moves: a dark blue and a vermilion that stay apart in greyscale
// (about 22% and 44% grey) and both stand out against the white board and black outlines.
constexpr std::array<DiagramColour, 2> MoveColours = {DiagramColour{0x0b, 0x3d, 0x91},
                                                      DiagramColour{0xd5, 0x5e, 0x00}};

// The numbers' proportions, in digit heights: the pen, the space between two digits, and the
// paper kept round the strokes.
constexpr double PenShare = 0.16;
constexpr double DigitSpace = 0.18;
constexpr double PaperShare = 0.06;
// In cells: how far a number may reach from its stone's centre across and along, so that an
// arrow between neighbours keeps room, and the clearance from the stone's outline beside the
// outline's own pixel (a pixel outline's steps reach a little further in).
constexpr double MaxHalfWidth = 0.32;
constexpr double MaxDigitHeight = 0.45;
constexpr double OutlineClearance = 0.04;
constexpr double OutlinePixels = 1.0;
// In cells: the gap between an arrow's end and a number, the sideways shift that keeps two moves
// along one line in opposite directions apart, and the shaft's width.
constexpr double ArrowGap = 0.04;
constexpr double ArrowShift = 0.1;
constexpr double ShaftWidth = 0.08;

// The half extents of a number of `digits` digits of height 1, its paper included.
struct Extent {
  double halfWidth = 0;
  double halfHeight = 0;
};

Extent LabelExtent(std::size_t digits) {
  const double ink = static_cast<double>(digits) * DigitWidth +
                     static_cast<double>(digits - 1) * DigitSpace + PenShare;
  return {ink / 2 + PaperShare, (1 + PenShare) / 2 + PaperShare};
}

std::size_t DigitCount(std::size_t number) {
  return std::to_string(number).size();
}

// One digit height for every number of the walk, the largest with which the longest number
// fits inside the smallest stone's outline with its clearance, and within the reach above.
double DigitHeight(std::size_t longest, double innerRadius, double cell) {
  const Extent unit = LabelExtent(longest);
  return std::min({innerRadius / std::hypot(unit.halfWidth, unit.halfHeight),
                   MaxHalfWidth * cell / unit.halfWidth, MaxDigitHeight * cell});
}

DiagramLabel Label(std::size_t number, DiagramPoint centre, double height, DiagramColour colour) {
  const std::string text = std::to_string(number);
  const Extent extent = LabelExtent(text.size());
  DiagramLabel label;
  label.number = number;
  label.left = centre.x - extent.halfWidth * height;
  label.right = centre.x + extent.halfWidth * height;
  label.top = centre.y - extent.halfHeight * height;
  label.bottom = centre.y + extent.halfHeight * height;
  label.penWidth = PenShare * height;
  label.colour = colour;
  // The first digit's strokes start half a pen inside the paper's edge.
  double x = label.left + (PaperShare + PenShare / 2) * height;
  const double y = centre.y - height / 2;
  for (const char digit : text) {
    for (const GlyphStroke& stroke : DigitStrokes(digit)) {
      GlyphStroke placed;
      for (const DiagramPoint p : stroke) placed.push_back({x + p.x * height, y + p.y * height});
      label.strokes.push_back(std::move(placed));
    }
    x += (DigitWidth + DigitSpace) * height;
  }
  return label;
}

// The arrow from the stone at `from` to the one at `to`, on one row or column: it leaves and
// ends beyond the numbers there, whose half extents are `fromReach` and `toReach`, and runs a
// little right of its direction.
DiagramArrow Arrow(std::size_t number, DiagramPoint from, DiagramPoint to, Extent fromReach,
                   Extent toReach, double cell) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::max(std::abs(dx) + std::abs(dy), 1e-9);
  const DiagramPoint along{dx / length, dy / length};
  const DiagramPoint right{-along.y, along.x};
  const auto beyond = [&](Extent reach) {
    return std::abs(along.x) * reach.halfWidth + std::abs(along.y) * reach.halfHeight +
           ArrowGap * cell;
  };
  const double start = beyond(fromReach), end = beyond(toReach);
  const double shaft = std::max(ShaftWidth * cell, 1.0);
  // A short arrow between neighbours keeps a shaft: its head takes two thirds at most.
  const double head = std::min(3 * shaft, (length - start - end) * 2 / 3);
  const auto at = [&](DiagramPoint base, double forward, double sideways) {
    return DiagramPoint{base.x + along.x * forward + right.x * (ArrowShift * cell + sideways),
                        base.y + along.y * forward + right.y * (ArrowShift * cell + sideways)};
  };
  DiagramArrow arrow;
  arrow.number = number;
  arrow.tail = at(from, start, 0);
  arrow.tip = at(to, -end, 0);
  arrow.neck = at(to, -end - head, 0);
  arrow.wingA = at(to, -end - head, head / 2);
  arrow.wingB = at(to, -end - head, -head / 2);
  arrow.width = shaft;
  arrow.colour = MoveColours[(number - 1) % MoveColours.size()];
  return arrow;
}

}  // namespace

std::optional<WalkDiagram> DiagramOfWalk(const BoardState& state, int width, int height,
                                         std::span<const Coord> walk) {
  // A stone's circle is missing only on a board without cells, and then for every stone alike.
  if (walk.empty() || state.Cols < 1 || state.Rows < 1) return std::nullopt;
  std::vector<StoneCircle> circles;
  for (const Coord c : walk) circles.push_back(*StoneCircleAt(state, c, width, height));
  const double cell =
      std::min(width / static_cast<double>(state.Cols), height / static_cast<double>(state.Rows));
  double radius = circles.front().rx;
  for (const StoneCircle& circle : circles) radius = std::min({radius, circle.rx, circle.ry});
  // Inside the outline's pixel, with the clearance on top.
  const double inner = std::max(radius - OutlinePixels - OutlineClearance * cell, 0.0);
  const double digitHeight = DigitHeight(DigitCount(circles.size() - 1), inner, cell);
  // How far the number of move `number` reaches from its stone's centre; the start, which has
  // none, keeps the room of one digit, inside its ring.
  const auto reach = [&](std::size_t number) {
    const Extent unit = LabelExtent(DigitCount(std::max<std::size_t>(number, 1)));
    return Extent{unit.halfWidth * digitHeight, unit.halfHeight * digitHeight};
  };

  WalkDiagram diagram;
  const StoneCircle& start = circles.front();
  diagram.start = {
      {start.x, start.y}, start.rx * 0.8, start.ry * 0.8, std::max(0.12 * cell, 1.0), DiagramInk};
  for (std::size_t i = 1; i < circles.size(); ++i) {
    const DiagramPoint from{circles[i - 1].x, circles[i - 1].y};
    const DiagramPoint to{circles[i].x, circles[i].y};
    diagram.arrows.push_back(Arrow(i, from, to, reach(i - 1), reach(i), cell));
    diagram.labels.push_back(Label(i, to, digitHeight, diagram.arrows.back().colour));
  }
  return diagram;
}

}  // namespace pebblewalk
