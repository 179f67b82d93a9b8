#include "making/generate/UniqueBoard.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "making/Luby.h"
#include "making/generate/Crossing.h"
#include "rules/Heading.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/PickUpOrder.h"
#include "solver/ways/WayGoesOn.h"

namespace pebblewalk {

namespace {

// A place is sixteen times more likely for each way on from the stone after it that holds no
// stone (and likelier where a later move passes over it: WeightIfEverCrossed).
constexpr int FewerOthersPreference = 4;
// Candidates tried for each stone before the one after it is given up, and the nodes one
// question of the growth may take.
constexpr int TriesPerStone = 6;
constexpr std::uint64_t QuestionNodes = 200'000;
constexpr std::uint64_t CheckNodes = 4'000'000;
// The growth's time is spread wide: most seeds grow their way at once, a few wander into a corner
// of the board where every place is refuted and back off stone by stone for a long time. Starting
// afresh after a while, with restarts of these lengths times 1, 1, 2, 1, 1, 2, 4, ..., cuts that
// tail off and costs at most a small factor where the first growth would have got there.
constexpr std::uint64_t RestartNodes = 2'000'000;

// The way is grown from its end: `way` holds its pick-ups from the last one back to the stone
// the next growth step comes before. Each stone added comes before the first one so far, on its
// row or column, with no stone between; and once it is there, the way's move onto that first
// stone is known, and with it every other way the rule leaves open from it. Those must all fail,
// and they only ever meet the stones after it, which are all laid already: a check made then
// holds for good, however the way grows before it.
class Growth {
 public:
  Growth(std::int32_t size, std::int32_t target, Random& random, std::uint64_t budget,
         GenerateReport& report, const GenerateControl& control)
      : size_(size),
        target_(target),
        random_(random),
        budget_(budget),
        report_(report),
        control_(control),
        nodes_(report.nodes) {
    shape_.SetSize(size);
  }

  std::optional<OneWayBoard> Run() {
    for (std::uint64_t attempt = 1; nodes_ < budget_; ++attempt) {
      if (control_.Cancelled()) {
        report_.stopped = true;
        return std::nullopt;
      }
      ++report_.attempts;
      attemptEnd_ = std::min(budget_, nodes_ + RestartNodes * Luby(attempt));
      way_.clear();
      board_ = {};
      crossed_ = {};
      const Coord last{Interior(), Interior()};
      Place(last);
      if (Grow()) return OneWayBoard{Board(), {way_.rbegin(), way_.rend()}};
    }
    return std::nullopt;
  }

 private:
  std::int32_t Interior() {
    return 1 + static_cast<std::int32_t>(random_.Below(static_cast<std::uint64_t>(size_ - 1)));
  }
  bool InInterior(Coord c) const { return c.x >= 1 && c.x < size_ && c.y >= 1 && c.y < size_; }

  BoardState Board() const {
    BoardState state = shape_;
    state.Board = board_;
    state.EnterPlayWaitingForStart();
    return state;
  }

  void Place(Coord c) {
    way_.push_back(c);
    SetCell(board_, c.x, c.y, true);
    report_.mostStones = std::max(report_.mostStones, static_cast<std::int32_t>(way_.size()));
  }
  void Unplace() {
    const Coord c = way_.back();
    way_.pop_back();
    SetCell(board_, c.x, c.y, false);
  }

  // Marks the cells strictly between `from` and `to` as passed over, by `delta`.
  void Cross(Coord from, Coord to, int delta) {
    const Coord step = StepOf(HeadingOfMove(from, to));
    for (Coord c{from.x + step.x, from.y + step.y}; c != to; c = {c.x + step.x, c.y + step.y})
      crossed_[static_cast<std::size_t>(CellIndex(c.x, c.y))] += delta;
  }

  // Where the way leaves its first stone so far: none when that stone is the last.
  Heading Onward() const {
    return way_.size() < 2 ? Heading::None : HeadingOfMove(way_.back(), way_[way_.size() - 2]);
  }

  // Grows the way stone by stone until it has the target, trying a few places for each stone and
  // going back a stone where none of them works; the finished board must pass the full check. The
  // growth gives up once its attempt has used its nodes.
  bool Grow() {
    if (nodes_ >= attemptEnd_ || control_.Cancelled()) return false;
    if (static_cast<std::int32_t>(way_.size()) == target_) return OnlyWay();
    std::vector<Coord> places = Places();
    // Every start is tried: the whole board's check then costs little beside the way's growth.
    const bool choosingStart = static_cast<std::int32_t>(way_.size()) + 1 == target_;
    const int tries = choosingStart ? static_cast<int>(places.size()) : TriesPerStone;
    // Whether the other ways on from the first stone fail depends on where the way arrives from
    // alone: each is asked once.
    std::array<std::optional<bool>, 5> othersFail{};
    for (int tried = 0; tried < tries && !places.empty(); ++tried) {
      const Coord before = TakeWeighted(places);
      const Coord first = way_.back();
      const Heading arrived = HeadingOfMove(before, first);
      std::optional<bool>& known = othersFail[static_cast<std::size_t>(arrived)];
      if (!known) known = OthersFail(arrived);
      if (!*known) continue;
      Cross(before, first, 1);
      Place(before);
      if (Grow()) return true;
      Unplace();
      Cross(before, first, -1);
    }
    return false;
  }

  // The free interior cells on the first stone's row and column from which a move reaches it
  // with nothing between, and goes on from it without turning back.
  //
  // Both ends of the way are made stones that no other way can pass over or leave by a turn: the
  // last stone keeps its other line and the rest of its approach line free, and the first stone
  // is placed where its own are. A stone at an end of both its lines can only be landed on, and
  // one alone on a line can only be left along its other line: such a stone is where a way
  // starts or ends. With both ends so, any other way runs between the same two stones, and the
  // way back from the last one is the only other start there is.
  std::vector<Coord> Places() {
    std::vector<Coord> places;
    const Coord first = way_.back();
    const Heading onward = Onward();
    const bool choosingStart = static_cast<std::int32_t>(way_.size()) + 1 == target_;
    // The stone the start comes before needs a place for the start: on a full board such places
    // are few, and without this the growth reaches its last stone only to back off again.
    const bool beforeStart = static_cast<std::int32_t>(way_.size()) + 2 == target_;
    for (const Heading away : Directions) {
      if (away == onward) continue;  // the move in would come back along the way out
      const Coord step = StepOf(away);
      for (Coord c{first.x + step.x, first.y + step.y};
           InInterior(c) && !HasStone(board_, c.x, c.y); c = {c.x + step.x, c.y + step.y}) {
        if (KeptFreeForTheEnd(c)) continue;
        if (choosingStart && !EndOfBothLines(c, away)) continue;
        if (beforeStart && !StartCanPrecede(c)) continue;
        places.push_back(c);
      }
    }
    return places;
  }

  // Whether a start fits before a stone placed at `c`: a free place on one of its lines, nothing
  // between, that would be an end of both its lines.
  bool StartCanPrecede(Coord c) {
    const Heading onward = HeadingOfMove(c, way_.back());
    SetCell(board_, c.x, c.y, true);
    bool fits = false;
    for (const Heading away : Directions) {
      if (away == onward) continue;
      const Coord step = StepOf(away);
      for (Coord s{c.x + step.x, c.y + step.y};
           !fits && InInterior(s) && !HasStone(board_, s.x, s.y); s = {s.x + step.x, s.y + step.y})
        fits = !KeptFreeForTheEnd(s) && EndOfBothLines(s, away);
    }
    SetCell(board_, c.x, c.y, false);
    return fits;
  }

  // Whether `c` lies where the last stone's other line or the rest of its approach line runs.
  bool KeptFreeForTheEnd(Coord c) const {
    if (way_.size() < 2) return false;
    const Coord last = way_.front();
    const Heading approach = HeadingOfMove(way_[1], last);
    if (RunsAlongRow(approach) ? c.x == last.x : c.y == last.y) return true;  // its other line
    const Coord step = StepOf(approach);
    for (Coord b{last.x + step.x, last.y + step.y}; InGrid(b.x, b.y);
         b = {b.x + step.x, b.y + step.y})
      if (b == c) return true;
    return false;
  }

  // Whether a first stone at `c`, its move going against `away`, has no stone on its other line
  // and none beyond it on the line of its move.
  bool EndOfBothLines(Coord c, Heading away) const {
    for (const Heading way : Directions) {
      if (way == Opposite(away)) continue;  // the line of the move toward the way
      const Coord step = StepOf(way);
      for (Coord b{c.x + step.x, c.y + step.y}; InGrid(b.x, b.y); b = {b.x + step.x, b.y + step.y})
        if (HasStone(board_, b.x, b.y)) return false;
    }
    return true;
  }

  // The next pick-ups of the other ways on from the first stone, having arrived going
  // `arrived`, among the stones laid after it.
  std::vector<Coord> OtherStops(Heading arrived) const {
    const Coord at = way_.back();
    const Heading onward = Onward();
    std::vector<Coord> stops;
    if (onward == Heading::None) return stops;  // the last stone: nothing is left
    for (const Heading way : Directions) {
      if (way == onward || !MayGo(arrived, way)) continue;
      if (const std::optional<Coord> stop = NearestStone(board_, at, way)) stops.push_back(*stop);
    }
    return stops;
  }

  Coord TakeWeighted(std::vector<Coord>& places) {
    std::uint64_t total = 0;
    const Coord first = way_.back();
    // A place from which the way arrives with fewer other ways on is far likelier to pass, and
    // costs fewer questions.
    const auto weight = [&](Coord c) {
      const std::uint64_t crossing =
          WeightIfEverCrossed(crossed_[static_cast<std::size_t>(CellIndex(c.x, c.y))]);
      return crossing << (FewerOthersPreference *
                          (2 - static_cast<int>(OtherStops(HeadingOfMove(c, first)).size())));
    };
    std::vector<std::uint64_t> weights;
    weights.reserve(places.size());
    for (const Coord c : places) {
      weights.push_back(weight(c));
      total += weights.back();
    }
    std::uint64_t pick = random_.Below(total);
    std::size_t i = 0;
    while (pick >= weights[i]) pick -= weights[i++];
    const Coord chosen = places[i];
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
    return chosen;
  }

  // Whether every way on from the first stone but the way's own fails, the player having arrived
  // going `arrived`.
  bool OthersFail(Heading arrived) {
    const Coord at = way_.back();
    Grid rest = board_;
    SetCell(rest, at.x, at.y, false);
    for (const Coord stop : OtherStops(arrived))
      if (!NoWayOn(rest, at, stop)) return false;
    return true;
  }

  // Whether no way clears `rest` once the player has moved from `from` to its stone `to`.
  bool NoWayOn(const Grid& rest, Coord from, Coord to) {
    const SearchResult on = WayGoesOn(
        shape_, rest, from, to, {.cancel = control_.cancel, .nodeLimit = QuestionNodes}, &nodes_);
    control_.Tell(report_);
    return on == SearchResult::None;
  }

  // The whole board's check: no other start, and no other way anywhere along the hint's way.
  bool OnlyWay() {
    const OneWayCheck check =
        CheckOneWay(Board(), {.cancel = control_.cancel, .nodeLimit = CheckNodes});
    nodes_ += check.nodes;
    control_.Tell(report_);
    return check.verdict == OneWayCheck::Verdict::One;
  }

  std::int32_t size_;
  std::int32_t target_;
  Random& random_;
  std::uint64_t budget_;
  GenerateReport& report_;
  const GenerateControl& control_;
  std::uint64_t& nodes_;  // the report's
  std::uint64_t attemptEnd_ = 0;
  BoardState shape_;
  std::vector<Coord> way_;
  Grid board_{};
  std::array<int, MaxGrid * MaxGrid> crossed_{};
};

}  // namespace

std::optional<OneWayBoard> GrowUniqueWay(std::int32_t size, std::int32_t stones, Random& random,
                                         std::uint64_t nodeBudget, GenerateReport& report,
                                         const GenerateControl& control) {
  if (size < 2 || stones < 2) return std::nullopt;
  return Growth(size, stones, random, nodeBudget, report, control).Run();
}

std::optional<BoardState> GrowUniqueBoard(std::int32_t size, std::int32_t stones, Random& random,
                                          std::uint64_t nodeBudget, GenerateReport& report,
                                          const GenerateControl& control) {
  std::optional<OneWayBoard> grown =
      GrowUniqueWay(size, stones, random, nodeBudget, report, control);
  if (!grown) return std::nullopt;
  return grown->board;
}

}  // namespace pebblewalk
