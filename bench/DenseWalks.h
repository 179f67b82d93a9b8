#pragma once

#include <cstdint>
#include <string>

#include "Measure.h"
#include "board/BoardState.h"

namespace pebblewalk::bench {

// Move hints where players need them: along the hint walks of dense generated boards, one
// wrong move off those walks, and the hardest mid-game positions known. Each position is cut off
// after a fixed time so the run ends; the summary gives the shares answered in time. The boards
// are generated from seeds 1 to 3, or from seedOffset + 1 to seedOffset + 3: a change of the search
// measured on boards it was not tuned on.
void RegisterDenseWalks(std::uint64_t seedOffset = 0);
void PrintDenseWalkSummary();

// When set, every position measured is also written there as a puzzle file, with an index line
// naming its previous and current stone and the answer, positions, seconds and peak memory (bytes
// the process grew by during the hint) of the turning search, so another search can be run on the
// same positions and compared.
void SetPositionsDirectory(std::string directory);

// Writes one position there as above, when a directory is set; the tail walks write their hints
// over a second so that the hard spots of a fresh set can be asked again one by one.
void WritePosition(const std::string& label, const BoardState& state, const Measured& m);

}  // namespace pebblewalk::bench
