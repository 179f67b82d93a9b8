#include "solver/sat/SatEncoding.h"

#include <algorithm>
#include <initializer_list>

namespace pebblewalk {

namespace {

constexpr int kAxes = 2;

int AxisIndex(Axis axis) {
  return static_cast<int>(axis);
}

// At most one of `literals`, through a sequential counter on the variables from `counter` on,
// one per literal: the i-th says that one of the first i+1 literals holds.
void EmitAtMostOne(ClauseSink& sink, const std::vector<int>& literals, int counter) {
  for (std::size_t i = 0; i < literals.size(); ++i) {
    const int seen = counter + static_cast<int>(i);
    Clause(sink, {-literals[i], seen});
    if (i == 0) continue;
    Clause(sink, {-(seen - 1), seen});
    Clause(sink, {-(seen - 1), -literals[i]});
  }
}

}  // namespace

WalkEncoding::WalkEncoding(const WalkQuestion& question) {
  Stones stones = question.stones;
  if (question.from) stones.Remove(question.from->x, question.from->y);
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y)
      if (stones.Has(x, y)) nodes_.push_back({{x, y}});
  stoneCount_ = static_cast<int>(nodes_.size());
  if (question.from) {
    origin_ = stoneCount_;
    nodes_.push_back({*question.from});
  }
  nodeCount_ = static_cast<int>(nodes_.size());

  for (int n = 0; n < nodeCount_; ++n) {
    const Coord at = nodes_[static_cast<std::size_t>(n)].at;
    lines_[static_cast<std::size_t>(AxisIndex(Axis::Row))][static_cast<std::size_t>(at.y)]
        .push_back(n);
    lines_[static_cast<std::size_t>(AxisIndex(Axis::Column))][static_cast<std::size_t>(at.x)]
        .push_back(n);
  }
  for (int a = 0; a < kAxes; ++a)
    for (std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
      // Along a row the place is the column, along a column the row.
      auto place = [&](int n) {
        const Coord at = nodes_[static_cast<std::size_t>(n)].at;
        return a == AxisIndex(Axis::Row) ? at.x : at.y;
      };
      std::sort(line.begin(), line.end(), [&](int p, int q) { return place(p) < place(q); });
      for (std::size_t i = 0; i < line.size(); ++i) {
        Node& node = nodes_[static_cast<std::size_t>(line[i])];
        if (i > 0) node.before[a] = line[i - 1];
        if (i + 1 < line.size()) node.after[a] = line[i + 1];
      }
    }

  for (const std::vector<Coord>& opening : question.openings) {
    std::vector<int>& list = openings_.emplace_back();
    for (const Coord at : opening)
      if (const int n = NodeAt(at); n >= 0 && n < stoneCount_) list.push_back(n);
  }

  // Which axes a first move may take: either for a start; for a move, those of the openings.
  std::array<bool, kAxes> firstAxis{origin_ < 0, origin_ < 0};
  std::vector<Axis> openingAxis(openings_.size(), Axis::Row);
  if (origin_ >= 0)
    for (std::size_t k = 0; k < openings_.size(); ++k)
      for (const int n : openings_[k]) {
        const bool alongRow = nodes_[static_cast<std::size_t>(n)].at.y == question.from->y;
        openingAxis[k] = alongRow ? Axis::Row : Axis::Column;
        firstAxis[static_cast<std::size_t>(AxisIndex(openingAxis[k]))] = true;
      }
  firstAxis_ = firstAxis[static_cast<std::size_t>(AxisIndex(Axis::Row))] ? Axis::Row : Axis::Column;
  mayWait_ = firstAxis[0] && firstAxis[1];
  for (std::size_t k = 0; k < openings_.size(); ++k)
    openingWaits_.push_back(origin_ >= 0 && openingAxis[k] != firstAxis_);

  // The cap on the number of moves: a line of e nodes holds at most e/2 moves along it, and the
  // moves alternate between the axes starting with the first move's. A walk that waits takes
  // one step more.
  std::array<int, kAxes> cap{};
  for (int a = 0; a < kAxes; ++a)
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)])
      cap[static_cast<std::size_t>(a)] += static_cast<int>(line.size()) / 2;
  int moves = 0;
  for (int a = 0; a < kAxes; ++a) {
    if (!firstAxis[static_cast<std::size_t>(a)]) continue;
    const int same = cap[static_cast<std::size_t>(a)];
    const int other = cap[static_cast<std::size_t>(1 - a)];
    moves = std::max(moves, std::min(2 * same, 2 * other + 1));
  }
  steps_ = std::max(1, std::min(stoneCount_, moves)) + (mayWait_ ? 1 : 0);

  for (int a = 0; a < kAxes; ++a) {
    std::array<int, MaxGrid>& index = placeIndex_[static_cast<std::size_t>(a)];
    index.fill(-1);
    for (const Node& node : nodes_) {
      const int place = a == AxisIndex(Axis::Row) ? node.at.x : node.at.y;
      index[static_cast<std::size_t>(place)] = 0;
    }
    int count = 0;
    for (int& i : index)
      if (i == 0) i = count++;
    placeWidth_ = std::max(placeWidth_, count);
  }

  const int steps = steps_ + 1;  // steps 0 .. steps_
  int next = 1;
  posBase_ = next;
  next += steps * nodeCount_;
  doneBase_ = next;
  next += steps;
  stillBase_ = next;
  next += steps * stoneCount_;
  endsBase_ = next;
  next += steps * nodeCount_ * 2;
  counterBase_ = next;
  next += 2 * (nodeCount_ + 1);
  placeBase_ = next;
  next += std::max(0, steps - 2) * (2 * placeWidth_ + 1);
  landedBase_ = next;
  next += stoneCount_;
  lastBase_ = next;
  next += stoneCount_;
  lastCounterBase_ = next;
  next += stoneCount_;
  flowBase_ = next;
  next += 4 * stoneCount_;
  for (int a = 0; a < kAxes; ++a)
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
      const int k = static_cast<int>(line.size());
      next += 2 * TotalizerVariables(k);  // arrivals and departures, each at most k
    }
  selectorBase_ = next;
  next += static_cast<int>(openings_.size());
  waits_ = next++;
  variables_ = next - 1;
}

int WalkEncoding::NodeAt(Coord at) const {
  const auto it =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& node) { return node.at == at; });
  return it == nodes_.end() ? -1 : static_cast<int>(it - nodes_.begin());
}

int WalkEncoding::PlaceOf(int axis, int n) const {
  const Coord at = nodes_[static_cast<std::size_t>(n)].at;
  const int place = axis == AxisIndex(Axis::Row) ? at.x : at.y;
  return placeIndex_[static_cast<std::size_t>(axis)][static_cast<std::size_t>(place)];
}

int WalkEncoding::Selector(std::size_t candidate) const {
  return selectorBase_ + static_cast<int>(candidate);
}

bool WalkEncoding::Emit(ClauseSink& sink, const std::function<bool()>& stop) const {
  EmitStart(sink);
  for (int t = 1; t <= steps_; ++t) {
    if (stop()) return false;
    EmitStep(sink, t);
  }
  EmitEnd(sink);
  EmitLanded(sink);
  EmitLast(sink);
  EmitFlow(sink);
  EmitSelectors(sink);
  return true;
}

// Step 0 holds the current position, or the start (any stone, picked up as the walk leaves it);
// a walk that waits holds it at step 1 instead, and nothing at step 0.
void WalkEncoding::EmitStart(ClauseSink& sink) const {
  if (!mayWait_) Clause(sink, {-waits_});
  Clause(sink, {-Done(0)});
  Clause(sink, {-Done(1)});
  EmitOnePlace(sink, 0);
  if (origin_ >= 0) {
    Clause(sink, {waits_, Pos(0, origin_)});
    Clause(sink, {-waits_, -Pos(0, origin_)});
    Clause(sink, {-waits_, Pos(1, origin_)});
    Clause(sink, {waits_, -Pos(1, origin_)});
    for (int t = 2; t <= steps_; ++t) Clause(sink, {-Pos(t, origin_)});
    for (int s = 0; s < stoneCount_; ++s) {
      Clause(sink, {-Pos(0, s)});
      Clause(sink, {Still(0, s)});
    }
    // The first move goes only to the hint's candidates (the literal list never goes back).
    std::array<std::vector<bool>, 2> open;
    for (std::vector<bool>& list : open) list.assign(static_cast<std::size_t>(stoneCount_), false);
    for (std::size_t k = 0; k < openings_.size(); ++k)
      for (const int n : openings_[k])
        open[openingWaits_[k] ? 1 : 0][static_cast<std::size_t>(n)] = true;
    for (int s = 0; s < stoneCount_; ++s) {
      if (!open[0][static_cast<std::size_t>(s)]) Clause(sink, {-Pos(1, s)});
      if (mayWait_ && !open[1][static_cast<std::size_t>(s)]) Clause(sink, {-waits_, -Pos(2, s)});
    }
    return;
  }
  // The walk makes at least one move, even when the start is the last stone.
  if (mayWait_) Clause(sink, {-waits_, -Done(2)});
  std::vector<int> starts{waits_};
  for (int s = 0; s < stoneCount_; ++s) {
    starts.push_back(Pos(0, s));
    Clause(sink, {-waits_, -Pos(0, s)});
    Clause(sink, {Still(0, s), Pos(0, s)});
    Clause(sink, {-Still(0, s), -Pos(0, s)});
  }
  Clause(sink, starts);
}

// At most one position at step t (a node, or done after step 0). At steps 0 and 1 the walk may
// stand anywhere (the start, or the current position after waiting), so every node counts. From
// step 2 on each position lies on the line of the position before (the clauses of EmitStep: a
// stone is reached only from its own line of the step's axis, and the current position is not
// held after step 1), which holds one node by induction; two nodes of one line lie at different
// places along it, so at most one place settles at most one node.
void WalkEncoding::EmitOnePlace(ClauseSink& sink, int t) const {
  std::vector<int> literals;
  if (t <= 1) {
    for (int n = 0; n < nodeCount_; ++n) literals.push_back(Pos(t, n));
    if (t > 0) literals.push_back(Done(t));
    EmitAtMostOne(sink, literals, AtMostOne(t, 0));
    return;
  }
  const int a = AxisIndex(AxisOf(t));
  for (int n = 0; n < nodeCount_; ++n) Clause(sink, {-Pos(t, n), Place(t, PlaceOf(a, n))});
  for (int i = 0; i < placeWidth_; ++i) literals.push_back(Place(t, i));
  literals.push_back(Done(t));
  EmitAtMostOne(sink, literals, PlaceCounter(t, 0));
}

void WalkEncoding::EmitStep(ClauseSink& sink, int t) const {
  // Exactly one position, or done.
  std::vector<int> here;
  for (int n = 0; n < nodeCount_; ++n) here.push_back(Pos(t, n));
  here.push_back(Done(t));
  Clause(sink, here);
  EmitOnePlace(sink, t);
  Clause(sink, {-Done(t - 1), Done(t)});

  const int a = AxisIndex(AxisOf(t));
  for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
    // reached(n) <-> reached(before n) or an end at n, and beyond the same from the other side.
    auto chain = [&](auto begin, auto end, auto orOf) {
      int previous = 0;
      for (auto n = begin; n != end; ++n) {
        const int p = orOf(*n);
        Clause(sink, {-Pos(t - 1, *n), p});
        Clause(sink, {-Pos(t, *n), p});
        if (previous != 0) {
          Clause(sink, {-previous, p});
          Clause(sink, {-p, Pos(t - 1, *n), Pos(t, *n), previous});
        } else {
          Clause(sink, {-p, Pos(t - 1, *n), Pos(t, *n)});
        }
        previous = p;
      }
    };
    chain(line.begin(), line.end(), [&](int n) { return Reached(t, n); });
    chain(line.rbegin(), line.rend(), [&](int n) { return Beyond(t, n); });

    for (const int s : line) {
      if (s >= stoneCount_) continue;
      // The move comes from this line (a walk that waits begins at step 1 without one), and
      // lands only on a stone still there. That landing picks it up, and that a walk is done
      // only once the board is empty, follow from the pick-ups and the end; saying either again
      // as clauses made the solver about three times slower on dense boards.
      std::vector<int> from{-Pos(t, s)};
      if (t == 1) from.push_back(waits_);
      for (const int n : line)
        if (n != s) from.push_back(Pos(t - 1, n));
      Clause(sink, from);
      Clause(sink, {-Pos(t, s), Still(t - 1, s)});
      // Picked up exactly when the move's two ends lie on both sides of it, or on it.
      const int reached = Reached(t, s);
      const int beyond = Beyond(t, s);
      Clause(sink, {-Still(t, s), -reached, -beyond});
      Clause(sink, {-Still(t - 1, s), Still(t, s), reached});
      Clause(sink, {-Still(t - 1, s), Still(t, s), beyond});
      Clause(sink, {-Still(t, s), Still(t - 1, s)});
    }
  }
}

void WalkEncoding::EmitEnd(ClauseSink& sink) const {
  for (int s = 0; s < stoneCount_; ++s) Clause(sink, {-Still(steps_, s)});
}

void WalkEncoding::EmitLanded(ClauseSink& sink) const {
  for (int s = 0; s < stoneCount_; ++s) {
    const Node& node = nodes_[static_cast<std::size_t>(s)];
    const int landed = Landed(s);
    std::vector<int> some{-landed};
    for (int t = 0; t <= steps_; ++t) {
      Clause(sink, {-Pos(t, s), landed});
      some.push_back(Pos(t, s));
    }
    Clause(sink, some);
    // No position on one side of its row and none on one side of its column: no move can pass
    // over it.
    auto openSide = [&](Axis axis) {
      return node.before[AxisIndex(axis)] < 0 || node.after[AxisIndex(axis)] < 0;
    };
    if (openSide(Axis::Row) && openSide(Axis::Column)) Clause(sink, {landed});
  }
}

// last(s): the walk ends on s. At most one stone is last, which settles at once a position where
// two stones can only be last, however far apart in time the walk would reach them.
void WalkEncoding::EmitLast(ClauseSink& sink) const {
  std::vector<int> lasts;
  for (int s = 0; s < stoneCount_; ++s) {
    for (int t = 0; t < steps_; ++t) {
      Clause(sink, {-Pos(t, s), -Done(t + 1), Last(s)});
      Clause(sink, {-Pos(t, s), Done(t + 1), -Last(s)});
    }
    Clause(sink, {-Pos(steps_, s), Last(s)});
    Clause(sink, {-Last(s), Landed(s)});
    lasts.push_back(Last(s));
  }
  EmitAtMostOne(sink, lasts, lastCounterBase_);
}

// Along every line, the walk arrives as often as it leaves: a move along a row leaves one node
// of that row and lands on another. A stone landed on along its column leaves along its row
// unless it is the last; the current position (or the start) leaves along the first move's
// axis, which is the second axis when the walk waits. Counting both sides per line gives the
// solver what it would otherwise find only by trying the orders of the walk one by one.
void WalkEncoding::EmitFlow(ClauseSink& sink) const {
  auto arrived = [&](Axis axis, int s) { return flowBase_ + 4 * s + (axis == Axis::Row ? 0 : 1); };
  auto left = [&](Axis axis, int s) { return flowBase_ + 4 * s + (axis == Axis::Row ? 2 : 3); };
  for (int s = 0; s < stoneCount_; ++s) {
    for (int a = 0; a < kAxes; ++a) {
      const Axis axis = static_cast<Axis>(a);
      std::vector<int> some{-arrived(axis, s)};
      for (int t = 1; t <= steps_; ++t) {
        if (AxisOf(t) != axis) continue;
        // A start that waits is at step 1 without arriving there.
        if (t == 1 && mayWait_) {
          Clause(sink, {-Pos(t, s), waits_, arrived(axis, s)});
          Clause(sink, {-arrived(axis, s), -Pos(t, s), -waits_});
        } else {
          Clause(sink, {-Pos(t, s), arrived(axis, s)});
        }
        some.push_back(Pos(t, s));
      }
      Clause(sink, some);
      // Leaves along this axis: arrived along the other and not the last, or started here with
      // the first move along it: at step 0 along the first axis, or at step 1 after waiting.
      const int cross = arrived(Other(axis), s);
      const int leaves = left(axis, s);
      Clause(sink, {-cross, Last(s), leaves});
      if (axis == firstAxis_) {
        Clause(sink, {-Pos(0, s), leaves});
        Clause(sink, {-leaves, cross, Pos(0, s)});
        Clause(sink, {-leaves, -Last(s), Pos(0, s)});
      } else if (mayWait_) {
        Clause(sink, {-Pos(1, s), -waits_, leaves});
        Clause(sink, {-leaves, cross, Pos(1, s)});
        Clause(sink, {-leaves, cross, waits_});
        Clause(sink, {-leaves, -Last(s), Pos(1, s)});
        Clause(sink, {-leaves, -Last(s), waits_});
      } else {
        Clause(sink, {-leaves, cross});
        Clause(sink, {-leaves, -Last(s)});
      }
    }
  }
  int next = flowBase_ + 4 * stoneCount_;
  for (int a = 0; a < kAxes; ++a) {
    const Axis axis = static_cast<Axis>(a);
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
      std::vector<int> arrivals;
      std::vector<int> departures;
      for (const int n : line) {
        if (n == origin_) {
          departures.push_back(axis == firstAxis_ ? -waits_ : waits_);
          continue;
        }
        arrivals.push_back(arrived(axis, n));
        departures.push_back(left(axis, n));
      }
      const std::vector<int> in = Totalize(sink, arrivals, next);
      const std::vector<int> out = Totalize(sink, departures, next);
      for (std::size_t j = 0; j < std::max(in.size(), out.size()); ++j) {
        if (j < in.size() && j < out.size()) {
          Clause(sink, {-in[j], out[j]});
          Clause(sink, {in[j], -out[j]});
        } else if (j < in.size()) {
          Clause(sink, {-in[j]});
        } else {
          Clause(sink, {-out[j]});
        }
      }
    }
  }
}

// A candidate's openings are held at step 1, or at step 2 after waiting; a start at step 0, or
// at step 1 after waiting.
void WalkEncoding::EmitSelectors(ClauseSink& sink) const {
  for (std::size_t k = 0; k < openings_.size(); ++k) {
    std::vector<int> clause{-Selector(k)};
    if (origin_ >= 0) {
      Clause(sink, {-Selector(k), openingWaits_[k] ? waits_ : -waits_});
      for (const int n : openings_[k]) clause.push_back(Pos(openingWaits_[k] ? 2 : 1, n));
      Clause(sink, clause);
      continue;
    }
    for (const int n : openings_[k]) clause.push_back(Pos(0, n));
    std::vector<int> waiting = clause;
    for (const int n : openings_[k]) clause.push_back(Pos(1, n));
    waiting.push_back(waits_);
    Clause(sink, clause);
    Clause(sink, waiting);
  }
}

void WalkEncoding::EmitExcluded(ClauseSink& sink, std::size_t candidate) const {
  for (const int n : openings_[candidate]) {
    if (origin_ >= 0) {
      if (openingWaits_[candidate])
        Clause(sink, {-waits_, -Pos(2, n)});
      else
        Clause(sink, {-Pos(1, n)});
      continue;
    }
    Clause(sink, {-Pos(0, n)});
    Clause(sink, {-waits_, -Pos(1, n)});
  }
}

std::vector<Coord> WalkEncoding::ReadWalk(const std::function<bool(int)>& value) const {
  std::vector<Coord> walk;
  for (int t = 0; t <= steps_; ++t) {
    if (value(Done(t))) break;
    for (int n = 0; n < nodeCount_; ++n)
      if (value(Pos(t, n))) {
        walk.push_back(nodes_[static_cast<std::size_t>(n)].at);
        break;
      }
  }
  return walk;
}

}  // namespace pebblewalk
