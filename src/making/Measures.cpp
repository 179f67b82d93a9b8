#include "making/Measures.h"

#include "rules/Heading.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

// A first, plain version: the figures are read along the first way CheckOneWay finds. Every stone
// is a start, so the starts that are not good ones are the start's dead ends. A step's dead ends
// are the ways on from a stone of the way other than the way's own: each is the nearest stone in
// a direction the move rule leaves open, and on a board with one way none of them clears it. On a
// board with several ways some of those are no dead end, so the figures are bounds there. The
// look-ahead is not measured yet and stays 0.
std::optional<BoardMeasures> MeasureBoard(const BoardState& state, const SearchControl& control) {
  const OneWayCheck check = CheckOneWay(state, control);
  if (check.verdict == OneWayCheck::Verdict::Stopped) return std::nullopt;
  BoardMeasures measures;
  if (check.verdict == OneWayCheck::Verdict::None) return measures;
  measures.exact = check.verdict == OneWayCheck::Verdict::One;
  const PickUpOrder& way = check.ways.front();
  measures.goodStarts = 1;
  measures.start.deadEnds = way.size() - 1;
  measures.moves = static_cast<int>(way.size()) - 1;
  Grid board = StonesInPlay(state.Board, state.Extent);
  Heading last = Heading::None;
  for (std::size_t i = 0; i + 1 < way.size(); ++i) {
    SetCell(board, way[i].x, way[i].y, false);
    int waysOn = 0;
    for (const Heading next : Directions)
      if (MayGo(last, next) && NearestStone(board, way[i], next)) ++waysOn;
    if (waysOn > 1) {
      ++measures.choices;
      measures.steps.deadEnds += static_cast<std::uint64_t>(waysOn - 1);
    } else {
      ++measures.forced;
    }
    last = HeadingOfMove(way[i], way[i + 1]);
  }
  return measures;
}

}  // namespace pebblewalk
