#include "board/Picture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace pebblewalk {

Picture::Picture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), clWhite) {}

Colour Picture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void Picture::Plot(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = colour;
}

void Picture::Line(int x0, int y0, int x1, int y1) {
  // Bresenham over 64-bit deltas; the end point itself is not drawn. Lines far beyond any
  // picture are dropped rather than stepped through pixel by pixel.
  constexpr int kLimit = 1 << 20;
  for (const int v : {x0, y0, x1, y1})
    if (v < -kLimit || v > kLimit) return;
  std::int64_t x = x0, y = y0;
  const std::int64_t dx = std::llabs(std::int64_t{x1} - x0);
  const std::int64_t dy = -std::llabs(std::int64_t{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  std::int64_t err = dx + dy;
  while (!(x == x1 && y == y1)) {
    Plot(static_cast<int>(x), static_cast<int>(y), pen_);
    const std::int64_t e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void Picture::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  const int x0 = std::max(left, 0), x1 = std::min(right, width_);
  const int y0 = std::max(top, 0), y1 = std::min(bottom, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
      Plot(x, y, edge ? pen_ : brush_);
    }
  }
}

namespace {

// Whether the centre of pixel (px, py) lies inside the ellipse inscribed in the box, in exact
// integer arithmetic: doubled coordinates keep the half-pixel centres whole.
bool InsideEllipse(std::int64_t px, std::int64_t py, std::int64_t left, std::int64_t top,
                   std::int64_t right, std::int64_t bottom) {
  const std::int64_t w = right - left, h = bottom - top;  // diameters
  const std::int64_t dx = 2 * px + 1 - (left + right);    // 2 * (centre offset)
  const std::int64_t dy = 2 * py + 1 - (top + bottom);
  // (dx / w)^2 + (dy / h)^2 <= 1, scaled by w^2 h^2.
  return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

}  // namespace

void Picture::Ellipse(int left, int top, int right, int bottom) {
  // Keeps the exact integer test below within 64 bits; boards never come near this.
  constexpr int kLimit = 8192;
  for (const int v : {left, top, right, bottom})
    if (v < -kLimit || v > kLimit) return;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right - left < 1 || bottom - top < 1) return;
  const int x0 = std::max(left, 0), x1 = std::min(right, width_);
  const int y0 = std::max(top, 0), y1 = std::min(bottom, height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!InsideEllipse(x, y, left, top, right, bottom)) continue;
      // A pixel with a neighbour outside the ellipse (or outside the box) belongs to the
      // one-pixel outline, which therefore lies inside the box.
      const bool edge = !InsideEllipse(x - 1, y, left, top, right, bottom) ||
                        !InsideEllipse(x + 1, y, left, top, right, bottom) ||
                        !InsideEllipse(x, y - 1, left, top, right, bottom) ||
                        !InsideEllipse(x, y + 1, left, top, right, bottom) || x == left ||
                        x == right - 1 || y == top || y == bottom - 1;
      Plot(x, y, edge ? pen_ : brush_);
    }
  }
}

}  // namespace pebblewalk
