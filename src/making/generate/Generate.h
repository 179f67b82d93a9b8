#pragma once

#include <cstdint>
#include <optional>

#include "board/BoardState.h"
#include "making/generate/GenerateControl.h"

namespace pebblewalk {

struct GenerateRequest {
  std::int32_t size = 10;   // 2 .. 29
  std::int32_t stones = 8;  // at least 2, at most (size - 1)^2
  std::uint64_t seed = 1;
  bool unique = false;  // exactly one way to clear the board
};

// The most walks laid before giving up, the nodes the hint's search may visit for one walk, and
// the work of all walks and searches together.
inline constexpr int MaxGenerateAttempts = 20000;
inline constexpr std::uint64_t ConfirmNodeLimit = 2'000'000;
inline constexpr std::uint64_t MaxGenerateNodes = 6'000'000;
// How long `generate` works before it gives up, unless told otherwise: an author waits a minute
// at most.
inline constexpr double GenerateSeconds = 60;
// A unique board is grown stone by stone, each checked by the hint's questions (UniqueBoard.h).
inline constexpr std::uint64_t MaxUniqueNodes = 1'000'000'000;
// Above this many stones the growth rarely gets there: the way grown to fewer is thickened one
// stone at a time instead (Thicken.h).
inline constexpr std::int32_t GrowthReach = 90;

// A board of the requested size whose stones lie on the interior intersections, laid along a
// random legal walk and confirmed by the hint's search; a unique board is grown by
// GrowUniqueBoard and passes CheckOneWay, or past GrowthReach grown shorter and thickened
// (ThickenUniqueBoard). The same request always gives the same board, on any number of cores.
// nullopt when none was found within the bounded effort, or when `control` cancelled the work
// (the report then says it stopped). The board waits for the start.
std::optional<BoardState> GeneratePuzzle(const GenerateRequest& request,
                                         GenerateReport* report = nullptr,
                                         const GenerateControl& control = {});

}  // namespace pebblewalk
