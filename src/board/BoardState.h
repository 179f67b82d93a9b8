#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pebblewalk {

// Both boards are fixed 30 x 30 arrays; the largest playable size is 29 because every
// whole-board walk covers the indices 0 .. Cols inclusive.
inline constexpr int MaxGrid = 30;
inline constexpr int MaxSize = MaxGrid - 1;

// One board position: x is the column, y the row, both counted from the top-left border line.
struct Coord {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend constexpr bool operator==(const Coord&, const Coord&) = default;
};

// Cells are stored column first: the 30 cells of one column lie together.
using Grid = std::array<std::uint8_t, MaxGrid * MaxGrid>;

constexpr bool InGrid(std::int32_t x, std::int32_t y) {
  return x >= 0 && x < MaxGrid && y >= 0 && y < MaxGrid;
}
constexpr int CellIndex(std::int32_t x, std::int32_t y) {
  return x * MaxGrid + y;
}

// Cell access that can never leave the array: a position outside it reads as empty and
// writes are dropped. Callers keep their indices in range; this is the last line of defence.
constexpr bool HasStone(const Grid& grid, std::int32_t x, std::int32_t y) {
  return InGrid(x, y) && grid[static_cast<std::size_t>(CellIndex(x, y))] != 0;
}
constexpr void SetCell(Grid& grid, std::int32_t x, std::int32_t y, bool stone) {
  if (InGrid(x, y)) grid[static_cast<std::size_t>(CellIndex(x, y))] = stone ? 1 : 0;
}

// The number of indices 0 .. Extent-1 of a whole-board walk that actually lie in the array.
constexpr std::int32_t WalkLimit(std::int32_t extent) {
  return extent < 0 ? 0 : (extent > MaxGrid ? MaxGrid : extent);
}

// Everything every command reads and writes. Owned by the main window; plain data.
struct BoardState {
  Grid Board{};
  Grid SavedBoard{};        // snapshot of the last start click, restored by Reset
  std::int32_t Extent = 0;  // always Cols + 1 once the start-up has run

  bool Playing = false;        // play mode (true) or edit mode (false)
  std::int32_t Cols = 0;       // grid cells across
  std::int32_t Rows = 0;       // grid cells down; always equal to Cols
  bool AwaitingStart = false;  // in play mode: the starting point is not chosen yet
  std::int32_t PrevX = 0;      // -1: no move made since the start click
  std::int32_t PrevY = 0;
  std::int32_t CurX = 0;
  std::int32_t CurY = 0;

  void SetSize(std::int32_t size) {
    Cols = size;
    Rows = size;
    Extent = size + 1;
  }
  void EnterPlayWaitingForStart() {
    Playing = true;
    AwaitingStart = true;
  }
  // A game in progress: the player stands on `current` after a move from `previous`.
  void EnterPlayAt(Coord previous, Coord current) {
    Playing = true;
    AwaitingStart = false;
    PrevX = previous.x;
    PrevY = previous.y;
    CurX = current.x;
    CurY = current.y;
  }
};

// Fills cells 0 .. Extent-1 in both directions (x outer, y inner) with `stone`.
void FillSquare(Grid& grid, std::int32_t extent, bool stone);
// Copies cells 0 .. Extent-1 in both directions from `from` into `to`; others keep their values.
void CopySquare(const Grid& from, Grid& to, std::int32_t extent);

// The stones in play: the cells 0 .. Extent-1 in both directions, the square the win test
// walks; every cell beyond it empty. Stones beyond the square (left there when the size was made
// smaller) are never drawn, never a destination and never in the way of a win.
Grid StonesInPlay(const Grid& grid, std::int32_t extent);

// Empties every cell of a move from (x, y) to (cx, cy), both ends included: along the column
// when cx == x, else along the row.
void ClearPath(Grid& grid, std::int32_t x, std::int32_t y, std::int32_t cx, std::int32_t cy);

// True when no cell of the whole 30 x 30 array holds a stone.
bool IsCleared(const Grid& grid);

// How many cells of the whole 30 x 30 array hold a stone.
std::size_t CountStones(const Grid& grid);

// The start-up size (10) and its eight stones; drawing and the mode are the caller's.
void ApplyStartupBoard(BoardState& state);

}  // namespace pebblewalk
