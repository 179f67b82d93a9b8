#pragma once

#include <vector>

#include "board/DiagramPoint.h"

namespace pebblewalk {

// One stroke of a glyph: a polyline the pen follows, with round ends and corners.
using GlyphStroke = std::vector<DiagramPoint>;

// The digits of the walk's move numbers as pen strokes, so that a picture in any format draws
// the same shapes and their extent is known exactly, whatever fonts a viewer has. A digit's
// strokes run inside a box DigitWidth wide and 1 high (y grows downwards), the pen's centre
// on its edges.
inline constexpr double DigitWidth = 0.6;

// The strokes of '0' to '9'; none for any other character.
std::vector<GlyphStroke> DigitStrokes(char digit);

}  // namespace pebblewalk
