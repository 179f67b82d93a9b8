#pragma once

#include "board/WalkDiagram.h"
#include "cli/PngWriter.h"

namespace pebblewalk {

// Paints the diagram over an image of the board `scale` times the picture units across, in the
// order the SVG draws it (the start's ring, the arrows, then the numbers on their paper), with
// smooth edges: each pixel takes a shape's colour in the share of the pixel the shape covers.
void PaintDiagram(RgbImage& image, const WalkDiagram& diagram, int scale);

}  // namespace pebblewalk
