#include "solver/ways/OneWay.h"

#include <optional>

#include "rules/Heading.h"
#include "solver/hint/Hint.h"

namespace pebblewalk {

namespace {

using Verdict = OneWayCheck::Verdict;

// A game in progress on the board `shape` was loaded as: the stones of `board` (the one the
// player stands on included), the player at `current`, having come from `previous`.
BoardState GameAt(const BoardState& shape, const Grid& board, Coord previous, Coord current) {
  BoardState game = shape;
  game.Board = board;
  game.EnterPlayAt(previous, current);
  return game;
}

// Plays on from `game` by the hint's marks until the board is cleared, appending the pick-ups to
// `order` (which ends with the stone the player stands on). Mark once cleared.
HintOutcome PickUpAlongHints(BoardState game, PickUpOrder& order, const SearchControl& control,
                             OneWayCheck& check) {
  for (;;) {
    HintStats stats;
    const HintResult hint = FindHint(game, control, &stats);
    check.nodes += stats.nodes;
    ++check.questions;
    if (hint.outcome != HintOutcome::Mark) return hint.outcome;
    const Coord from{game.CurX, game.CurY};
    PickUp(game.Board, from, hint.at, order);
    SetCell(game.Board, hint.at.x, hint.at.y, false);
    if (IsCleared(game.Board)) return HintOutcome::Mark;
    SetCell(game.Board, hint.at.x, hint.at.y, true);
    game.EnterPlayAt(from, hint.at);
  }
}

// Whether a way goes on from `game` (the player on its current stone), asked as a move hint; the
// way is completed into `order` when it does. Stopped when the hint was stopped.
HintOutcome WayOn(const BoardState& game, PickUpOrder& order, const SearchControl& control,
                  OneWayCheck& check) {
  Grid rest = game.Board;
  SetCell(rest, game.CurX, game.CurY, false);
  if (IsCleared(rest)) return HintOutcome::Mark;  // the stone stood on was the last one
  return PickUpAlongHints(game, order, control, check);
}

// The board as the check asks about it: the stones in play, waiting for the start.
BoardState WaitingForStart(const BoardState& given) {
  BoardState start = InPlay(given);
  start.EnterPlayWaitingForStart();
  return start;
}

// Whether `stone` comes before `other`, column by column: the order the start hint tries them in.
bool ComesBefore(Coord stone, Coord other) {
  return stone.x < other.x || (stone.x == other.x && stone.y < other.y);
}

// The check once the start hint's answer `first` is known, adding to `check`. The stones before
// `firstAsked` are not asked about as starts: the caller knows that no way begins there.
OneWayCheck CheckAfterStartHint(const BoardState& start, const HintResult& first, Coord firstAsked,
                                const SearchControl& control, OneWayCheck check) {
  if (first.outcome != HintOutcome::Mark) {
    check.verdict = first.outcome == HintOutcome::Stopped ? Verdict::Stopped : Verdict::None;
    return check;
  }
  // The hint's way, W.
  PickUpOrder way{first.at};
  const HintOutcome walked =
      PickUpAlongHints(GameAt(start, start.Board, {-1, -1}, first.at), way, control, check);
  if (walked != HintOutcome::Mark) {
    // The hint marks a start only where a way begins, so only a stop gets here.
    check.verdict = Verdict::Stopped;
    return check;
  }
  check.ways.push_back(way);

  // Leaving W after pick-up k: the stones still there, and the player on way[k].
  std::vector<Grid> left(way.size());
  Grid board = start.Board;
  for (std::size_t k = 0; k < way.size(); ++k) {
    SetCell(board, way[k].x, way[k].y, false);
    left[k] = board;
  }
  for (std::size_t k = way.size() - 1; k-- > 0;) {
    const Coord at = way[k];
    const Heading last = k == 0 ? Heading::None : HeadingOfMove(way[k - 1], at);
    for (const Heading next : Directions) {
      if (!MayGo(last, next)) continue;
      const std::optional<Coord> other = NearestStone(left[k], at, next);
      if (!other || *other == way[k + 1]) continue;
      PickUpOrder order(way.begin(), way.begin() + static_cast<std::ptrdiff_t>(k) + 1);
      order.push_back(*other);
      // The move to `other` passes over nothing: it is the nearest stone that way.
      const HintOutcome on = WayOn(GameAt(start, left[k], at, *other), order, control, check);
      if (on == HintOutcome::Stopped) {
        check.verdict = Verdict::Stopped;
        return check;
      }
      if (on == HintOutcome::Mark) {
        // Another way: it keeps to W for the first k + 1 pick-ups and then takes `other`.
        check.ways.push_back(std::move(order));
        check.parting = k + 1;
        check.verdict = Verdict::Several;
        return check;
      }
    }
  }

  // Starting on another stone.
  for (std::int32_t x = 0; x < start.Cols; ++x)
    for (std::int32_t y = 0; y < start.Rows; ++y) {
      const Coord other{x, y};
      if (!HasStone(start.Board, x, y) || other == way.front() || ComesBefore(other, firstAsked))
        continue;
      PickUpOrder order{other};
      const HintOutcome on =
          WayOn(GameAt(start, start.Board, {-1, -1}, other), order, control, check);
      if (on == HintOutcome::Stopped) {
        check.verdict = Verdict::Stopped;
        return check;
      }
      if (on == HintOutcome::Mark) {
        check.ways.push_back(std::move(order));
        check.parting = 0;
        check.verdict = Verdict::Several;
        return check;
      }
    }
  check.verdict = Verdict::One;
  return check;
}

}  // namespace

OneWayCheck CheckOneWay(const BoardState& given, const SearchControl& control) {
  const BoardState start = WaitingForStart(given);
  OneWayCheck check;
  HintStats stats;
  const HintResult first = FindHint(start, control, &stats);
  check.nodes += stats.nodes;
  ++check.questions;
  return CheckAfterStartHint(start, first, {0, 0}, control, check);
}

OneWayCheck CheckOneWay(const BoardState& given, const HintResult& startHint,
                        const SearchControl& control) {
  // The start hint marks the first stone from which a way begins: none begins before it.
  return CheckAfterStartHint(WaitingForStart(given), startHint, startHint.at, control, {});
}

}  // namespace pebblewalk
