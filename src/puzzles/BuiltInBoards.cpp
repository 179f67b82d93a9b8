/*
 * Holds the stone lists of the named boards and puts a chosen one on the game's board. A name
 * becomes a slot number by its place in the name table, and the same number picks the stone list,
 * so the two tables must keep one order. There are more slots than lists, and a slot past the
 * lists counts as found but has no stones. Loading clears the current square, sets the stones,
 * redraws and then waits for the player's start.
 */
#include "puzzles/BuiltInBoards.h"

#include "board/Drawing.h"

namespace pebblewalk {

// The index here is the slot: "Sample7" is slot 6 and "Velmo" slot 20. A board added in the middle
// shifts the slots after it, so its stones must go in at the same place in BuiltInBoards.
const std::array<std::string_view, BoardNameSlots> BoardNames = {
    "Sample1",  "Sample2",  "Sample3",  "Sample4",  "Sample5",  "Sample6",  "Sample7",  "Sample8",
    "Sample9",  "Sample10", "Sample11", "Sample12", "Sample13", "Sample14", "Sample15", "Sample16",
    "Sample17", "Sample18", "Sample19", "Sample20", "Velmo",    "QUENTRAX",
    // Slots 22 .. 39 stay empty: an empty selector text therefore names slot 22.
};

namespace {

// Every stone lies on an interior intersection of the start-up size 10.
constexpr Coord Sample1Stones[] = {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}};
constexpr Coord Sample2Stones[] = {{1, 1}, {1, 3}, {2, 2}, {2, 3}, {3, 2}, {3, 4}, {4, 3}, {4, 4}};
constexpr Coord Sample3Stones[] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {3, 4},
                                   {3, 6}, {4, 3}, {4, 4}, {5, 2}, {5, 6}};
constexpr Coord Sample4Stones[] = {{2, 1}, {2, 2}, {3, 2}, {4, 2}, {4, 4}, {4, 5},
                                   {4, 6}, {5, 1}, {5, 7}, {6, 1}, {6, 7}, {7, 6}};
constexpr Coord Sample5Stones[] = {{3, 3}, {3, 5}, {3, 6}, {3, 7}, {4, 4}, {4, 6}, {4, 7},
                                   {5, 3}, {5, 5}, {6, 6}, {6, 7}, {7, 3}, {7, 5}};
constexpr Coord Sample6Stones[] = {{2, 4}, {2, 5}, {2, 6}, {3, 3}, {3, 5}, {3, 6}, {4, 3},
                                   {5, 2}, {5, 3}, {5, 6}, {6, 3}, {6, 5}, {6, 6}};
constexpr Coord Sample7Stones[] = {{2, 2}, {2, 4}, {2, 5}, {3, 2}, {3, 6}, {4, 2}, {4, 6},
                                   {5, 4}, {5, 5}, {6, 3}, {6, 5}, {7, 3}, {7, 5}};
constexpr Coord Sample8Stones[] = {{1, 2}, {1, 6}, {2, 1}, {2, 2}, {2, 5}, {2, 6},
                                   {3, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 6},
                                   {5, 1}, {5, 2}, {6, 1}, {6, 4}, {6, 6}};
constexpr Coord Sample9Stones[] = {{2, 3}, {2, 5}, {2, 6}, {3, 2}, {3, 3}, {3, 5}, {4, 2},
                                   {4, 4}, {4, 6}, {5, 2}, {5, 3}, {5, 4}, {6, 1}, {6, 2},
                                   {6, 3}, {6, 5}, {7, 2}, {7, 3}, {7, 4}};
constexpr Coord Sample10Stones[] = {{1, 1}, {1, 4}, {2, 2}, {2, 3}, {2, 5}, {2, 7}, {3, 3},
                                    {3, 4}, {3, 5}, {3, 7}, {4, 1}, {4, 2}, {4, 5}, {5, 1},
                                    {5, 3}, {5, 4}, {5, 6}, {5, 8}, {6, 1}, {6, 4}, {6, 6},
                                    {7, 3}, {7, 4}, {8, 1}, {8, 4}, {8, 8}};
constexpr Coord Sample11Stones[] = {{1, 4}, {1, 5}, {1, 7}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                                    {2, 7}, {3, 2}, {3, 4}, {3, 5}, {4, 2}, {4, 4}, {4, 5},
                                    {4, 6}, {5, 1}, {5, 3}, {5, 7}, {6, 1}, {6, 7}, {7, 6}};
// Two lines each way, x = 3, x = 6, y = 3 and y = 6, each running from 2 to 7: four times six
// stones less the four shared crossings gives 20.
constexpr Coord Sample12Stones[] = {{2, 3}, {2, 6}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6},
                                    {3, 7}, {4, 3}, {4, 6}, {5, 3}, {5, 6}, {6, 2}, {6, 3},
                                    {6, 4}, {6, 5}, {6, 6}, {6, 7}, {7, 3}, {7, 6}};
// {9, 6} lies on the last interior line of a size 10 board. The boards before this one stay at 8
// or below and would fit size 9 as well.
constexpr Coord Sample13Stones[] = {{2, 2}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 2},
                                    {5, 3}, {5, 4}, {5, 5}, {6, 3}, {6, 4}, {6, 5}, {6, 6},
                                    {7, 4}, {7, 5}, {7, 6}, {8, 5}, {8, 6}, {9, 6}};
constexpr Coord Sample14Stones[] = {{3, 6}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {5, 3},
                                    {5, 4}, {5, 5}, {5, 6}, {6, 3}, {6, 4}, {6, 5},
                                    {6, 6}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}};
constexpr Coord Sample15Stones[] = {{2, 5}, {2, 6}, {2, 7}, {3, 2}, {3, 5}, {4, 2}, {4, 5},
                                    {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8},
                                    {6, 5}, {6, 8}, {7, 5}, {7, 8}, {8, 3}, {8, 4}, {8, 5}};
constexpr Coord Sample16Stones[] = {{3, 4}, {4, 4}, {5, 2}, {5, 3}, {5, 4}, {5, 5},
                                    {5, 6}, {5, 7}, {5, 8}, {6, 2}, {6, 3}, {6, 4},
                                    {6, 5}, {6, 6}, {6, 7}, {6, 8}, {7, 4}, {8, 4}};
constexpr Coord Sample17Stones[] = {{1, 6}, {2, 2}, {2, 6}, {3, 2}, {3, 4}, {3, 5}, {3, 6}, {4, 2},
                                    {4, 6}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {6, 2}, {6, 4},
                                    {6, 6}, {7, 2}, {7, 4}, {7, 6}, {8, 2}, {8, 6}, {9, 6}};
// The line x = 5 is filled from y = 1 to y = 9, the whole interior at size 10, so this board can't
// be shown in full at a smaller size.
constexpr Coord Sample18Stones[] = {{3, 3}, {3, 4}, {3, 5}, {4, 1}, {4, 3}, {4, 5}, {5, 1},
                                    {5, 2}, {5, 3}, {5, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8},
                                    {5, 9}, {6, 3}, {6, 5}, {7, 3}, {7, 4}, {7, 5}};
constexpr Coord Sample19Stones[] = {{1, 3}, {1, 5}, {2, 3}, {2, 4}, {3, 2}, {3, 3}, {3, 4},
                                    {3, 5}, {3, 6}, {3, 7}, {4, 3}, {4, 4}, {5, 3}, {5, 5},
                                    {6, 3}, {6, 5}, {7, 3}, {7, 5}, {7, 7}, {8, 2}, {8, 3},
                                    {8, 4}, {8, 5}, {8, 6}, {8, 7}, {9, 2}, {9, 3}};
constexpr Coord Sample20Stones[] = {{1, 2}, {1, 5}, {1, 8}, {2, 2}, {2, 5}, {2, 8}, {3, 2},
                                    {3, 5}, {3, 8}, {5, 2}, {5, 3}, {5, 4}, {5, 7}, {5, 8},
                                    {5, 9}, {6, 4}, {6, 7}, {6, 9}, {7, 4}, {7, 7}, {7, 9},
                                    {8, 3}, {8, 4}, {8, 5}, {8, 7}, {8, 8}, {8, 9}};
constexpr Coord VelmoStones[] = {{4, 4}, {4, 5}, {4, 6}, {5, 3}, {5, 4}, {5, 5},
                                 {5, 6}, {5, 7}, {6, 4}, {6, 5}, {6, 6}};
constexpr Coord QuentraxStones[] = {{1, 4}, {1, 6}, {2, 4}, {2, 6}, {3, 3}, {3, 7}, {4, 3}, {4, 6},
                                    {5, 6}, {6, 3}, {6, 7}, {7, 5}, {7, 7}, {8, 5}, {8, 7}};

// Must follow the order of BoardNames, since one slot indexes both. A list too few would compile
// and leave an empty span at the end, while one too many is a compile error. The spans refer to
// the constant arrays above, which last as long as the program, so a caller may keep one.
constexpr std::array<std::span<const Coord>, BuiltInBoardCount> BuiltInBoards = {
    Sample1Stones,  Sample2Stones,  Sample3Stones,  Sample4Stones,  Sample5Stones,  Sample6Stones,
    Sample7Stones,  Sample8Stones,  Sample9Stones,  Sample10Stones, Sample11Stones, Sample12Stones,
    Sample13Stones, Sample14Stones, Sample15Stones, Sample16Stones, Sample17Stones, Sample18Stones,
    Sample19Stones, Sample20Stones, VelmoStones,    QuentraxStones};

}  // namespace

// Gives an empty span for a slot outside the lists, negative ones included, so a caller can loop
// over the result without testing the slot first.
std::span<const Coord> BuiltInBoard(int slot) {
  if (slot < 0 || slot >= BuiltInBoardCount) return {};
  return BuiltInBoards[static_cast<std::size_t>(slot)];
}

// Compares the whole text exactly, case and blanks included: "QUENTRAX" gives 21, but "quentrax"
// gives -1. Where several slots hold the same text, the lowest one is returned.
int FindBoardSlot(std::string_view text) {
  for (int slot = 0; slot < BoardNameSlots; ++slot)
    if (BoardNames[static_cast<std::size_t>(slot)] == text) return slot;
  return -1;
}

// Returns whether the name was found, not whether the board has stones: a slot without a list
// still clears the square, redraws and returns true.
bool LoadBoardByName(BoardState& state, Picture& picture, std::string_view text) {
  const int slot = FindBoardSlot(text);
  // Tested before anything changes, so an unknown name leaves the board, the mode and the picture
  // as they were.
  if (slot < 0) return false;
  state.Playing = false;
  // Only the square of the current size is cleared; stones beyond it stay where they are.
  FillSquare(state.Board, state.Extent, false);
  // The coordinates are used as they stand, whatever the current size: at size 5, Sample10's {8,
  // 8} is still set in the grid, though it lies beyond that board.
  for (const Coord c : BuiltInBoard(slot)) SetCell(state.Board, c.x, c.y, true);
  // Comes after the stones are set, because the picture is drawn from the state.
  RedrawBoard(picture, state, RedrawForm::Plain);
  // Takes no snapshot: SavedBoard is written when the start is clicked, so a reset before that
  // click brings back the board of the previous start.
  state.EnterPlayWaitingForStart();
  return true;
}

}  // namespace pebblewalk
