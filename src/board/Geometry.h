#pragma once

#include <cstdint>
#include <optional>

namespace pebblewalk {

// Pixel boxes follow the picture's rule: left/top inclusive, right/bottom exclusive.
struct Box {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// Pixel position of grid line `index` on a picture `size` pixels long split into `cells`
// cells: (index * size) / cells. Nullopt when there are no cells to divide by.
std::optional<int> GridLinePixel(std::int32_t index, int size, std::int32_t cells);

// The circle box of one intersection, one cell across and centred on it. Every edge is
// computed as ((2i -+ 1) * size) / (2 * cells), multiplying before dividing and truncating
// toward zero; pre-computing a cell width gives different pixels. Nullopt for sizes below 1.
std::optional<Box> CellBox(std::int32_t x, std::int32_t y, int width, int height, std::int32_t cols,
                           std::int32_t rows);

// Pixel to grid index: the first k with 2 * n * c <= (2k + 1) * size, so a click exactly
// halfway goes to the lower index. The strip past the last half cell (next to the right or
// bottom border line, which is not a valid index) goes to the nearest valid index, n - 1.
// With n below 1 the result is 0. The result always lies in 0 .. max(n - 1, 0).
std::int32_t PointToIndex(std::int32_t c, std::int32_t size, std::int32_t n);

}  // namespace pebblewalk
