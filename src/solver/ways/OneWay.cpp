#include "solver/ways/OneWay.h"

#include <algorithm>
#include <optional>

#include "rules/Heading.h"
#include "solver/hint/Hint.h"
#include "solver/ways/WayGoesOn.h"

namespace pebblewalk {

namespace {

using Verdict = OneWayCheck::Verdict;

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

// Whether `stone` comes before `other`, column by column: the order the start hint tries them in.
bool ComesBefore(Coord stone, Coord other) {
  return stone.x < other.x || (stone.x == other.x && stone.y < other.y);
}

// The ways that leave `way` (which clears `start`) at one pick-up or start elsewhere, each
// completed by the hint's marks, added to check.ways until it holds `most`; the verdict says
// whether there is another one (Several), none (One), or the control stopped the search first.
// The stones before `firstAsked` are not asked about as starts: the caller knows that no way
// begins there.
void WaysOff(const BoardState& start, const PickUpOrder& way, std::size_t most, Coord firstAsked,
             const SearchControl& control, OneWayCheck& check) {
  check.ways.push_back(way);
  check.verdict = Verdict::One;
  const auto found = [&](PickUpOrder order, std::size_t parting) {
    if (check.ways.size() == 1) check.parting = parting;
    check.ways.push_back(std::move(order));
    check.verdict = Verdict::Several;
    return check.ways.size() >= most;
  };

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
        return;
      }
      // Another way: it keeps to W for the first k + 1 pick-ups and then takes `other`.
      if (on == HintOutcome::Mark && found(std::move(order), k + 1)) return;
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
        return;
      }
      if (on == HintOutcome::Mark && found(std::move(order), 0)) return;
    }
}

// The decision from the start hint's answer `first`; `firstAsked` as for WaysOff.
OneWayCheck WaysAfterStartHint(const BoardState& start, const HintResult& first, Coord firstAsked,
                               std::size_t most, const SearchControl& control, OneWayCheck check) {
  if (first.outcome != HintOutcome::Mark) {
    check.verdict = first.outcome == HintOutcome::Stopped ? Verdict::Stopped : Verdict::None;
    return check;
  }
  // The hint's way W, from the start hint's mark to the cleared board. The hint marks a start
  // only where a way begins, so only a stop fails here.
  PickUpOrder way{first.at};
  const HintOutcome walked =
      PickUpAlongHints(GameAt(start, start.Board, {-1, -1}, first.at), way, control, check);
  if (walked != HintOutcome::Mark) {
    check.verdict = Verdict::Stopped;
    return check;
  }
  WaysOff(start, way, most, firstAsked, control, check);
  return check;
}

OneWayCheck WaysOfBoard(const BoardState& given, std::size_t most, const SearchControl& control) {
  const BoardState start = WaitingForStart(given);
  OneWayCheck check;
  HintStats stats;
  const HintResult first = FindHint(start, control, &stats);
  check.nodes += stats.nodes;
  ++check.questions;
  return WaysAfterStartHint(start, first, {0, 0}, most, control, check);
}

}  // namespace

OneWayCheck CheckOneWay(const BoardState& given, const SearchControl& control) {
  return WaysOfBoard(given, 2, control);
}

OneWayCheck CheckOneWay(const BoardState& given, const HintResult& startHint,
                        const SearchControl& control) {
  // The start hint marks the first stone from which a way begins: none begins before it.
  return WaysAfterStartHint(WaitingForStart(given), startHint, startHint.at, 2, control, {});
}

OneWayCheck CheckOneWayAlong(const BoardState& given, const PickUpOrder& way,
                             const SearchControl& control) {
  OneWayCheck check;
  WaysOff(WaitingForStart(given), way, 2, {0, 0}, control, check);
  return check;
}

OneWayCheck GatherWays(const BoardState& given, std::size_t most, const SearchControl& control) {
  return WaysOfBoard(given, std::max<std::size_t>(most, 2), control);
}

}  // namespace pebblewalk
