#pragma once

#include <cstdint>
#include <vector>

#include "board/Colour.h"

namespace pebblewalk {

// The side of the window's board picture, in pixels; published pictures use it too.
inline constexpr int BoardPictureSide = 500;

// A retained picture with a persistent pen and brush. Whatever is drawn stays until drawn
// over; every primitive uses the colours the picture holds at that moment.
//
// Pixel rules: a box (left, top)-(right, bottom) covers columns left .. right-1 and rows
// top .. bottom-1, and the outline lies inside the box; a line stops one pixel short of its
// end point. Pixels outside the picture are clipped, so any coordinates are safe.
class Picture {
 public:
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour Pen() const { return pen_; }
  Colour Brush() const { return brush_; }
  Colour PixelAt(int x, int y) const;
  const std::vector<Colour>& Pixels() const { return pixels_; }

  void SetPen(Colour colour) { pen_ = colour; }
  void SetBrush(Colour colour) { brush_ = colour; }

  void Line(int x0, int y0, int x1, int y1);
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);

 private:
  void Plot(int x, int y, Colour colour);

  int width_;
  int height_;
  std::vector<Colour> pixels_;
  Colour pen_ = clBlack;
  Colour brush_ = clWhite;
};

}  // namespace pebblewalk
