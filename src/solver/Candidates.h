#pragma once

#include <cstdint>

#include "board/BoardState.h"
#include "rules/Moves.h"

namespace pebblewalk {

// A position inside the 29 x 29 index range has at most 28 + 28 candidates and any position at
// most 29 + 30; the list never needs more room than this.
inline constexpr int MaxCandidates = MaxMoves;

using CandidateList = MoveList;

// The legal destinations from (x, y) after arriving from (px, py), in the search's list order:
// straight on before the turn, each part in ascending index order. px == -1 means there was no
// previous move; py is not looked at for that test. Only columns 0 .. cols-1 and rows 0 .. rows-1
// are looked at, except straight on toward the top or the left. Returns how many were written.
int CollectMoves(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                 CandidateList& moves, const Grid& board, std::int32_t cols, std::int32_t rows);

}  // namespace pebblewalk
