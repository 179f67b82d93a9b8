#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "board/BoardState.h"
#include "rules/Heading.h"

namespace pebblewalk {

// A way to clear a board, as the order in which its stones leave: the stone the player starts
// on, then the stones each move passes over and the stone it ends on, nearest first. Moving past
// a stone and stopping on it on the way give the same order.
using PickUpOrder = std::vector<Coord>;

// Plays the move from `from` to `to` on `board` as the game does: empties the path, `from`
// included, and leaves the stone at `to` where the player now stands. Appends to `order` what the
// move picks up after the stone the player leaves (already in `order`): the stones it passes
// over, nearest first, then the one it ends on.
void PickUp(Grid& board, Coord from, Coord to, PickUpOrder& order);

// The next pick-up of a move from `at` going `way`: the nearest stone of `board` that way, if any.
// Going further picks that stone up first, so it stands for every move that way.
std::optional<Coord> NearestStone(const Grid& board, Coord at, Heading way);

// How many of the first pick-ups of `order` a game on `board` makes in that order: the start must
// be a stone, and each next pick-up the nearest stone of a move the rules allow from the one
// before. The order clears the board when all of them hold and the board has no other stone.
std::size_t HeldPickUps(const Grid& board, const PickUpOrder& order);

// The first move of `way` that passes over the place `at`, strictly between its ends, as the
// index of the stone it ends on: a stone at `at` would be picked up by it, just before that one
// (later moves over the place find it gone). None when no move passes over it.
std::optional<std::size_t> FirstMoveOver(const PickUpOrder& way, Coord at);

}  // namespace pebblewalk
