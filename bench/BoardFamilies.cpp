/*
 * Builds benchmark boards that can be made again from the same arguments. Generate mixes size,
 * stone count and seed into one random engine, has the chosen family fill the grid from it, puts
 * the board into play and then counts the stones for the name. GeneratedFamilies runs it over a
 * fixed table of sizes and counts.
 */
#include "BoardFamilies.h"

#include <algorithm>
#include <random>

#include "making/Random.h"
#include "making/generate/WalkLaid.h"

namespace pebblewalk::bench {

namespace {

const char* FamilyName(Family family) {
  switch (family) {
    case Family::Walk:
      return "walk";
    case Family::Scattered:
      return "scattered";
    case Family::Blocks:
      return "blocks";
  }
  return "?";
}

int Count(const Grid& grid) {
  return static_cast<int>(CountStones(grid));
}

void LayScattered(Grid& grid, std::int32_t size, int stones, std::mt19937& rng) {
  // A draw that hits a stone leaves the count as it was and is simply repeated, so `stones` must
  // not exceed (size - 1) squared or the loop never ends.
  std::uniform_int_distribution<int> cell(1, size - 1);
  while (Count(grid) < stones) SetCell(grid, cell(rng), cell(rng), true);
}

void LayBlocks(Grid& grid, std::int32_t size, int stones, std::mt19937& rng) {
  std::uniform_int_distribution<int> cell(1, size - 1);
  // The inner max keeps the range valid on small boards: size 5 gives 4 / 3 = 1, raised to 2,
  // while size 29 gives sides of 2 to 9.
  std::uniform_int_distribution<int> side(2, std::max(2, (size - 1) / 3));
  while (Count(grid) < stones) {
    const int x0 = cell(rng);
    const int y0 = cell(rng);
    const int w = side(rng);
    const int h = side(rng);
    // Rectangles are clipped at the board's edge and may overlap; the count is checked before each
    // cell, so the last one stops partway at the exact total.
    for (int x = x0; x < std::min(x0 + w, size); ++x)
      for (int y = y0; y < std::min(y0 + h, size); ++y)
        if (Count(grid) < stones) SetCell(grid, x, y, true);
  }
}

}  // namespace

GeneratedBoard Generate(Family family, std::int32_t size, int stones, std::uint32_t seed) {
  std::mt19937 rng(seed * 7919U + static_cast<std::uint32_t>(size) * 131U +
                   static_cast<std::uint32_t>(stones));
  GeneratedBoard board;
  board.state.SetSize(size);
  switch (family) {
    case Family::Walk: {
      Random random(rng());
      std::uint64_t work = 0;
      for (const Coord c : LayWalk(size, stones, {.turnAtEveryStone = true}, random, work))
        SetCell(board.state.Board, c.x, c.y, true);
      break;
    }
    case Family::Scattered:
      LayScattered(board.state.Board, size, stones, rng);
      break;
    case Family::Blocks:
      LayBlocks(board.state.Board, size, stones, rng);
      break;
  }
  board.state.EnterPlayWaitingForStart();
  board.stones = Count(board.state.Board);
  board.name = std::string(FamilyName(family)) + "/size" + std::to_string(size) + "/stones" +
               std::to_string(board.stones) + "/seed" + std::to_string(seed);
  return board;
}

std::vector<GeneratedBoard> GeneratedFamilies() {
  std::vector<GeneratedBoard> boards;
  for (const Family family : {Family::Walk, Family::Scattered, Family::Blocks})
    for (const std::int32_t size : {10, 15, 20, 29})
      for (const int stones : {10, 20, 40, 80, 150, 300}) {
        // Whole-number arithmetic: size 10 allows 81 * 3 / 4 = 60 stones, so 80, 150 and 300 are
        // skipped.
        if (stones > (size - 1) * (size - 1) * 3 / 4) continue;
        boards.push_back(Generate(family, size, stones, 1));
      }
  return boards;
}

}  // namespace pebblewalk::bench
