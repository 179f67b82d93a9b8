#include "board/Geometry.h"

namespace pebblewalk {

std::optional<int> GridLinePixel(std::int32_t index, int size, std::int32_t cells) {
  if (cells < 1) return std::nullopt;
  return static_cast<int>(std::int64_t{index} * size / cells);
}

namespace {

int Edge(std::int64_t twiceIndexPlusOrMinusOne, int size, std::int32_t cells) {
  // Integer division in C++ truncates toward zero, which is the rule for the left/top edges
  // of the border cells (negative numerators) as well.
  return static_cast<int>(twiceIndexPlusOrMinusOne * size / (std::int64_t{2} * cells));
}

}  // namespace

std::optional<Box> CellBox(std::int32_t x, std::int32_t y, int width, int height, std::int32_t cols,
                           std::int32_t rows) {
  if (cols < 1 || rows < 1) return std::nullopt;
  const std::int64_t x2 = std::int64_t{2} * x, y2 = std::int64_t{2} * y;
  return Box{Edge(x2 - 1, width, cols), Edge(y2 - 1, height, rows), Edge(x2 + 1, width, cols),
             Edge(y2 + 1, height, rows)};
}

std::int32_t PointToIndex(std::int32_t c, std::int32_t size, std::int32_t n) {
  if (n < 1) return 0;
  // The first k with 2nc <= (2k + 1) size, in 64 bits so no coordinate can overflow.
  const std::int64_t lhs = std::int64_t{2} * n * c;
  for (std::int32_t k = 0; k < n; ++k)
    if (lhs <= (std::int64_t{2} * k + 1) * size) return k;
  return n - 1;
}

}  // namespace pebblewalk
