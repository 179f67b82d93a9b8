#pragma once

#include <cstdint>

#include "board/BoardState.h"
#include "board/Picture.h"

namespace pebblewalk {

enum class RedrawForm {
  GridOnly,      // background and grid lines
  Plain,         // ... and the interior stones in the picture's current colours
  StoneColours,  // ... with a white brush and a black pen set before each stone
};

// Background, grid lines (horizontal first) and, unless grid only, the stones on interior
// intersections. Every coordinate comes from the picture's current width and height.
void RedrawBoard(Picture& picture, const BoardState& state, RedrawForm form = RedrawForm::Plain);

// One circle, a cell across, centred on (x, y), in the picture's current colours. At a size
// below 1 there is no cell to draw and nothing is drawn.
void DrawStoneAt(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y);

// Blue disc on the current position; leaves brush and pen blue.
void DrawCurrentMarker(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y);

// Yellow disc with a blue outline on the hinted stone; leaves the brush yellow, the pen blue.
void DrawHintMarker(Picture& picture, const BoardState& state, std::int32_t x, std::int32_t y);

}  // namespace pebblewalk
