#pragma once

namespace pebblewalk {

// A point of a picture drawn over the board or of a digit's strokes (y grows downwards).
struct DiagramPoint {
  double x = 0;
  double y = 0;
};

}  // namespace pebblewalk
