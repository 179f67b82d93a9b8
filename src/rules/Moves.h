#pragma once

#include <array>
#include <cstdint>

#include "board/BoardState.h"
#include "rules/Walker.h"

namespace pebblewalk {

// Where a destination may lie: columns 0 .. cols-1 and rows 0 .. rows-1 of the array. The
// searches look within the board's size; the game takes any cell a click names.
struct Reach {
  std::int32_t cols = MaxGrid;
  std::int32_t rows = MaxGrid;
  static constexpr Reach WholeGrid() { return {MaxGrid, MaxGrid}; }
};

// A player has at most one destination per cell of the row and of the column.
inline constexpr int MaxCandidates = 2 * MaxGrid;
using CandidateList = std::array<Coord, MaxCandidates>;

// This file is the rule book: the game, the literal search, the hint's plan, the replay of a
// walk and the command line's --moves all ask it. The fast searches keep encodings of their own,
// because they run millions of times a second where the rule book copies grids:
//  - the turning search's bitmask lines (solver/common/Stones.h, solver/turning/TurningSearch.h),
//    pinned to this file by the perft test (tests/solver/PerftTest.cpp), which counts every move
//    sequence to a fixed depth both ways;
//  - the SAT solver's clauses (solver/sat/SatEncoding.h), pinned by the SAT agreement test
//    (SatSolverTest.EveryCandidateAgreesWithTheLiteralSearch), and every walk the solver finds is
//    replayed through this file (Replay.h) before it counts;
//  - the way counter's nearest stone along each way that MayGo leaves open
//    (solver/ways/SequenceCount.cpp), pinned by WayCount.CountsEveryPickUpOrderOfTheGameOnce
//    (tests/solver/WayCountTest.cpp), which plays every click the game itself accepts;
//  - the next pick-up going a given way (NearestStone, solver/ways/PickUpOrder.h), which the
//    one-way check and the unique growth use, pinned by WayCount.OneWayCheckAgreesWithTheCount,
//    which replays every way the check reports through this file.
// The generators lay stones on empty cells rather than move to stones, so they take only the
// direction rule (MayGo, StepOf in Heading.h) from here.
//
// The move rule. A move runs from the player's position along its row or its column to a stone,
// however far, passing over empty cells and stones alike; it may go on in the direction of the
// last move or turn either way, but never go back along the last move's line. Any direction is
// open for the first move. A destination lies within `reach`, except that going on toward the
// top or the left runs all the way up to the player whatever the reach.
bool IsLegalMove(const Grid& grid, const Walker& walker, Coord to, Reach reach);

// Every legal destination, in the order the searches try them: first the line of the last move
// (the row before any move), then the crossing line, each in ascending index order. So after a
// move to the left or up the stones straight on come farthest first, after a move to the right
// or down nearest first. Returns how many were written.
int CollectMoves(const Grid& grid, const Walker& walker, Reach reach, CandidateList& moves);

// Carries out a move: empties every cell from the player's position through `to`, both ends
// included, and returns the player after it. The caller has checked that the move is legal.
inline Walker ApplyMove(Grid& grid, const Walker& walker, Coord to) {
  const Coord at = walker.current;
  ClearPath(grid, at.x, at.y, to.x, to.y);
  return {at, to};
}

}  // namespace pebblewalk
