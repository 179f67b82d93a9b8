#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/DiagramPoint.h"
#include "board/DigitGlyphs.h"

namespace pebblewalk {

// The way to clear a board as shapes over the board's picture, in the window's pixel units,
// for every picture format to draw alike: the SVG writes them as elements, the PNG paints them.
struct DiagramColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

// The ring inside the starting stone.
struct DiagramRing {
  DiagramPoint centre;
  double rx = 0;
  double ry = 0;
  double width = 0;  // of the pen, centred on the ring
  DiagramColour colour;
};

// One move: a shaft from `tail` to `neck` and a head from `neck` to `tip`.
struct DiagramArrow {
  std::size_t number = 0;  // 1 for the first move
  DiagramPoint tail;
  DiagramPoint neck;
  DiagramPoint tip;
  DiagramPoint wingA;  // the head's two back corners
  DiagramPoint wingB;
  double width = 0;  // of the shaft
  DiagramColour colour;
};

// A move's number, drawn inside the stone the move goes to: pen strokes on paper that fills
// `box`, so an arrow passing under it leaves the number readable.
struct DiagramLabel {
  std::size_t number = 0;
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  std::vector<GlyphStroke> strokes;  // in picture units
  double penWidth = 0;
  DiagramColour colour;
};

struct WalkDiagram {
  DiagramRing start;
  std::vector<DiagramArrow> arrows;  // in the order of the moves
  std::vector<DiagramLabel> labels;  // likewise
};

inline constexpr DiagramColour DiagramInk = {0, 0, 0};
inline constexpr DiagramColour DiagramPaper = {255, 255, 255};

// The walk (the start, then each stone moved to) over a `width` x `height` picture of the
// board. Every number lies inside its stone's outline, so no two numbers meet and none touches
// an outline on any board. Nullopt for an empty walk or a board without cells.
std::optional<WalkDiagram> DiagramOfWalk(const BoardState& state, int width, int height,
                                         std::span<const Coord> walk);

}  // namespace pebblewalk
