#include "cli/GamePosition.h"

#include "play/HeadlessGame.h"

namespace pebblewalk {

namespace {

std::string Text(Coord c) {
  return std::to_string(c.x) + " " + std::to_string(c.y);
}

// The intersections a click on the board can map to.
bool OnBoard(const BoardState& state, Coord c) {
  return c.x >= 0 && c.x < state.Cols && c.y >= 0 && c.y < state.Rows;
}

GamePosition Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

GamePosition ReplayClicks(const BoardState& loaded, std::span<const Coord> clicks) {
  HeadlessGame game(loaded);
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    const Coord at = clicks[i];
    const std::string name =
        i == 0 ? "the start " + Text(at) : "move " + std::to_string(i) + " to " + Text(at);
    if (!OnBoard(game.State(), at)) return Fail("--moves: " + name + " lies off the board");
    switch (game.Click(at)) {
      case ClickResult::Started:
      case ClickResult::Moved:
        break;
      case ClickResult::Won:
        return Fail("--moves: " + name + " clears the board, which ends the game");
      case ClickResult::Ignored:
      case ClickResult::StonePlaced:
        return Fail("--moves: " + name + " is not a move the game allows");
    }
  }
  return {game.State(), ""};
}

GamePosition PositionAt(const BoardState& loaded, Coord previous, Coord current) {
  const std::string where = "--at: ";
  if (!OnBoard(loaded, current))
    return Fail(where + "the current position " + Text(current) + " lies off the board");
  const bool firstMove = previous == Coord{-1, -1};
  if (!firstMove) {
    if (!OnBoard(loaded, previous))
      return Fail(where + "the previous position " + Text(previous) +
                  " lies off the board (-1 -1 before the first move)");
    const bool sameLine = previous.x == current.x || previous.y == current.y;
    if (!sameLine || previous == current)
      return Fail(where + "no move leads from " + Text(previous) + " to " + Text(current));
    // After a move the player stands on the stone it went to.
    if (!HasStone(loaded.Board, current.x, current.y))
      return Fail(where + "no stone at the current position " + Text(current));
    // ... and the move picked up every stone from where it started up to there: a board that
    // still holds one (say, the board as it stood before the move) would get a hint for a game
    // nobody can be playing.
    const Coord step{previous.x == current.x ? 0 : (current.x > previous.x ? 1 : -1),
                     previous.y == current.y ? 0 : (current.y > previous.y ? 1 : -1)};
    for (Coord c = previous; c != current; c = {c.x + step.x, c.y + step.y})
      if (HasStone(loaded.Board, c.x, c.y))
        return Fail(where + "the move from " + Text(previous) + " to " + Text(current) +
                    " would have picked up the stone at " + Text(c));
  }
  BoardState state = loaded;
  state.EnterPlayAt(previous, current);
  return {state, ""};
}

}  // namespace pebblewalk
