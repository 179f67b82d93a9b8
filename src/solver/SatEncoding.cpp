#include "solver/SatEncoding.h"

#include <algorithm>
#include <initializer_list>

namespace pebblewalk {

namespace {

constexpr int kAxes = 2;

int AxisIndex(Axis axis) {
  return static_cast<int>(axis);
}

void Clause(ClauseSink& sink, std::initializer_list<int> literals) {
  for (const int literal : literals) sink.Add(literal);
  sink.Add(0);
}

void Clause(ClauseSink& sink, const std::vector<int>& literals) {
  for (const int literal : literals) sink.Add(literal);
  sink.Add(0);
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

// Variables of a totalizer over k literals: one per literal at every inner node of the tree.
int TotalizerVariables(int k) {
  if (k <= 1) return 0;
  return k + TotalizerVariables(k / 2) + TotalizerVariables(k - k / 2);
}

// The unary count of `literals`: output j (from 0) holds exactly when at least j+1 of them hold.
// Takes its variables from `next` on.
std::vector<int> Totalize(ClauseSink& sink, const std::vector<int>& literals, int& next) {
  if (literals.size() <= 1) return literals;
  const std::size_t half = literals.size() / 2;
  const std::vector<int> a = Totalize(
      sink, {literals.begin(), literals.begin() + static_cast<std::ptrdiff_t>(half)}, next);
  const std::vector<int> b =
      Totalize(sink, {literals.begin() + static_cast<std::ptrdiff_t>(half), literals.end()}, next);
  std::vector<int> out;
  for (std::size_t i = 0; i < literals.size(); ++i) out.push_back(next++);
  for (std::size_t i = 0; i <= a.size(); ++i)
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i + j > 0) {
        std::vector<int> up;
        if (i > 0) up.push_back(-a[i - 1]);
        if (j > 0) up.push_back(-b[j - 1]);
        up.push_back(out[i + j - 1]);
        Clause(sink, up);
      }
      if (i + j < out.size()) {
        std::vector<int> down;
        if (i < a.size()) down.push_back(a[i]);
        if (j < b.size()) down.push_back(b[j]);
        down.push_back(-out[i + j]);
        Clause(sink, down);
      }
    }
  return out;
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
    Node& node = nodes_[static_cast<std::size_t>(n)];
    node.line[AxisIndex(Axis::Row)] = node.at.y;
    node.line[AxisIndex(Axis::Column)] = node.at.x;
    for (int a = 0; a < kAxes; ++a)
      lines_[static_cast<std::size_t>(a)][static_cast<std::size_t>(node.line[a])].push_back(n);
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
        node.index[a] = static_cast<int>(i);
        if (i > 0) node.before[a] = line[i - 1];
        if (i + 1 < line.size()) node.after[a] = line[i + 1];
      }
    }

  for (const std::vector<Coord>& opening : question.openings) {
    std::vector<int>& list = openings_.emplace_back();
    for (const Coord at : opening)
      if (const int n = NodeAt(at); n >= 0 && n < stoneCount_) list.push_back(n);
  }

  // The cap on the number of moves: a line of e nodes holds at most e/2 moves along it, and the
  // moves alternate between the axes starting with the first move's.
  std::array<int, kAxes> cap{};
  for (int a = 0; a < kAxes; ++a)
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)])
      cap[static_cast<std::size_t>(a)] += static_cast<int>(line.size()) / 2;
  std::array<bool, kAxes> firstAxis{origin_ < 0, origin_ < 0};
  if (origin_ >= 0)
    for (const std::vector<int>& list : openings_)
      for (const int n : list) {
        const bool alongRow = nodes_[static_cast<std::size_t>(n)].at.y == question.from->y;
        firstAxis[static_cast<std::size_t>(AxisIndex(alongRow ? Axis::Row : Axis::Column))] = true;
      }
  int moves = 0;
  for (int a = 0; a < kAxes; ++a) {
    if (!firstAxis[static_cast<std::size_t>(a)]) continue;
    const int same = cap[static_cast<std::size_t>(a)];
    const int other = cap[static_cast<std::size_t>(1 - a)];
    moves = std::max(moves, std::min(2 * same, 2 * other + 1));
  }
  steps_ = std::max(1, std::min(stoneCount_, moves));

  const int steps = steps_ + 1;  // steps 0 .. steps_
  int next = 1;
  posBase_ = next;
  next += steps * nodeCount_;
  doneBase_ = next;
  next += steps;
  stillBase_ = next;
  next += steps * stoneCount_;
  orBase_ = next;
  next += steps * nodeCount_ * kAxes * 2;
  crossedBase_ = next;
  next += steps * stoneCount_ * kAxes * 2;
  counterBase_ = next;
  next += steps * (nodeCount_ + 1);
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
  firstAlongRow_ = next++;
  variables_ = next - 1;
}

int WalkEncoding::NodeAt(Coord at) const {
  const auto it =
      std::find_if(nodes_.begin(), nodes_.end(), [&](const Node& node) { return node.at == at; });
  return it == nodes_.end() ? -1 : static_cast<int>(it - nodes_.begin());
}

int WalkEncoding::Prefix(int t, Axis axis, int n) const {
  return orBase_ + ((t * nodeCount_ + n) * kAxes + AxisIndex(axis)) * 2;
}

int WalkEncoding::Suffix(int t, Axis axis, int n) const {
  return Prefix(t, axis, n) + 1;
}

int WalkEncoding::Crossed(int t, Axis axis, int s, bool forward) const {
  return crossedBase_ + ((t * stoneCount_ + s) * kAxes + AxisIndex(axis)) * 2 + (forward ? 0 : 1);
}

bool WalkEncoding::LineHasPartner(Axis axis, int n) const {
  const Node& node = nodes_[static_cast<std::size_t>(n)];
  return node.before[AxisIndex(axis)] >= 0 || node.after[AxisIndex(axis)] >= 0;
}

int WalkEncoding::Selector(std::size_t candidate) const {
  return selectorBase_ + static_cast<int>(candidate);
}

bool WalkEncoding::Emit(ClauseSink& sink, const std::function<bool()>& stop) const {
  EmitStart(sink);
  EmitLineOrs(sink, 0);
  EmitMustReach(sink, 0);
  for (int t = 1; t <= steps_; ++t) {
    if (stop()) return false;
    EmitLineOrs(sink, t);
    EmitStep(sink, t);
    EmitMustReach(sink, t);
  }
  EmitEnd(sink);
  EmitLanded(sink);
  EmitLast(sink);
  EmitFlow(sink);
  EmitSelectors(sink);
  return true;
}

void WalkEncoding::EmitStart(ClauseSink& sink) const {
  Clause(sink, {-Done(0)});
  if (origin_ >= 0) {
    Clause(sink, {Pos(0, origin_)});
    for (int s = 0; s < stoneCount_; ++s) {
      Clause(sink, {-Pos(0, s)});
      Clause(sink, {Still(0, s)});
    }
    // The first move goes only to the hint's candidates (the literal list never goes back).
    std::vector<bool> open(static_cast<std::size_t>(stoneCount_), false);
    for (const std::vector<int>& list : openings_)
      for (const int n : list) open[static_cast<std::size_t>(n)] = true;
    for (int s = 0; s < stoneCount_; ++s)
      if (!open[static_cast<std::size_t>(s)]) Clause(sink, {-Pos(1, s)});
    return;
  }
  // The start is any stone, picked up as the walk leaves it: the walk makes at least one move,
  // even when that stone is the last one.
  Clause(sink, {-Done(1)});
  std::vector<int> starts;
  for (int s = 0; s < stoneCount_; ++s) {
    starts.push_back(Pos(0, s));
    Clause(sink, {Still(0, s), Pos(0, s)});
    Clause(sink, {-Still(0, s), -Pos(0, s)});
  }
  Clause(sink, starts);
  EmitOnePlace(sink, 0);
}

// At most one position at step t (a node, or done after step 0).
void WalkEncoding::EmitOnePlace(ClauseSink& sink, int t) const {
  std::vector<int> literals;
  for (int n = 0; n < nodeCount_; ++n) literals.push_back(Pos(t, n));
  if (t > 0) literals.push_back(Done(t));
  EmitAtMostOne(sink, literals, AtMostOne(t, 0));
}

// Along each line, prefix(n) <-> prefix(before n) or pos(n), and suffix the same from the other
// end.
void WalkEncoding::EmitLineOrs(ClauseSink& sink, int t) const {
  for (int a = 0; a < kAxes; ++a) {
    const Axis axis = static_cast<Axis>(a);
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
      auto chain = [&](auto begin, auto end, auto orOf) {
        int previous = 0;
        for (auto n = begin; n != end; ++n) {
          const int p = orOf(*n);
          Clause(sink, {-Pos(t, *n), p});
          if (previous != 0) {
            Clause(sink, {-previous, p});
            Clause(sink, {-p, Pos(t, *n), previous});
          } else {
            Clause(sink, {-p, Pos(t, *n)});
          }
          previous = p;
        }
      };
      chain(line.begin(), line.end(), [&](int n) { return Prefix(t, axis, n); });
      chain(line.rbegin(), line.rend(), [&](int n) { return Suffix(t, axis, n); });
    }
  }
}

std::array<std::array<std::vector<int>, 2>, 2> WalkEncoding::LeftBeside(int t, int s) const {
  const Node& node = nodes_[static_cast<std::size_t>(s)];
  std::array<std::array<std::vector<int>, 2>, 2> side;
  for (int a = 0; a < kAxes; ++a) {
    const std::vector<int>& line =
        lines_[static_cast<std::size_t>(a)][static_cast<std::size_t>(node.line[a])];
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
      if (i == node.index[a]) continue;
      const int other = line[static_cast<std::size_t>(i)];
      std::vector<int>& literals = side[static_cast<std::size_t>(a)][i < node.index[a] ? 0 : 1];
      if (other < stoneCount_) literals.push_back(Still(t, other));
      if (other < stoneCount_ || t == 0) literals.push_back(Pos(t, other));
    }
  }
  return side;
}

// A stone still there must be picked up by a later move along one of its lines, and that move's
// two ends are, at step t, the position or stones still there: a stone with nothing left on its
// lines is stranded. If it is never landed on, the move passes over it, so something is left on
// both sides of one of its lines. And with nothing left on one of its lines and nothing on one
// side of the other, it can only be landed on along the other line, and the walk cannot turn
// there: it is the last stone.
void WalkEncoding::EmitMustReach(ClauseSink& sink, int t) const {
  auto append = [](std::vector<int>& clause, const std::vector<int>& literals) {
    clause.insert(clause.end(), literals.begin(), literals.end());
  };
  for (int s = 0; s < stoneCount_; ++s) {
    const auto side = LeftBeside(t, s);
    std::vector<int> partner{-Still(t, s)};
    for (const auto& line : side)
      for (const std::vector<int>& literals : line) append(partner, literals);
    Clause(sink, partner);
    for (const std::vector<int>& rowSide : side[static_cast<std::size_t>(AxisIndex(Axis::Row))])
      for (const std::vector<int>& columnSide :
           side[static_cast<std::size_t>(AxisIndex(Axis::Column))]) {
        std::vector<int> clause{-Still(t, s), Landed(s)};
        append(clause, rowSide);
        append(clause, columnSide);
        Clause(sink, clause);
      }
    for (int empty = 0; empty < kAxes; ++empty)
      for (const std::vector<int>& otherSide : side[static_cast<std::size_t>(1 - empty)]) {
        std::vector<int> clause{-Still(t, s), Last(s)};
        for (const std::vector<int>& literals : side[static_cast<std::size_t>(empty)])
          append(clause, literals);
        append(clause, otherSide);
        Clause(sink, clause);
      }
  }
}

void WalkEncoding::EmitStep(ClauseSink& sink, int t) const {
  // Exactly one position, or done.
  std::vector<int> here;
  for (int n = 0; n < nodeCount_; ++n) here.push_back(Pos(t, n));
  here.push_back(Done(t));
  Clause(sink, here);
  EmitOnePlace(sink, t);
  if (origin_ >= 0) Clause(sink, {-Pos(t, origin_)});
  Clause(sink, {-Done(t - 1), Done(t)});

  for (int s = 0; s < stoneCount_; ++s) {
    const Node& node = nodes_[static_cast<std::size_t>(s)];
    // Land only on a stone still there. That landing picks it up, and that a walk is done only
    // once the board is empty, follow from the crossings and the end; saying either again as
    // clauses made the solver about three times slower on dense boards.
    Clause(sink, {-Pos(t, s), Still(t - 1, s)});
    // The move comes along the line of this step's axis from that line.
    for (int a = 0; a < kAxes; ++a) {
      const Axis axis = static_cast<Axis>(a);
      const std::vector<int>& line =
          lines_[static_cast<std::size_t>(a)][static_cast<std::size_t>(node.line[a])];
      Clause(sink, {-Pos(t, s), axis == Axis::Row ? -AlongRow(t) : AlongRow(t),
                    Prefix(t - 1, axis, line.back())});
    }
    // Picked up along a line exactly when the move crosses it there.
    std::vector<int> vanish{-Still(t - 1, s), Still(t, s)};
    for (int a = 0; a < kAxes; ++a) {
      const Axis axis = static_cast<Axis>(a);
      const int pre0 = Prefix(t - 1, axis, s);
      const int pre1 = Prefix(t, axis, s);
      const int suf0 = Suffix(t - 1, axis, s);
      const int suf1 = Suffix(t, axis, s);
      Clause(sink, {-Still(t, s), -pre0, -suf1});
      Clause(sink, {-Still(t, s), -suf0, -pre1});
      if (!LineHasPartner(axis, s)) continue;
      const int forward = Crossed(t, axis, s, true);
      const int backward = Crossed(t, axis, s, false);
      Clause(sink, {-forward, pre0});
      Clause(sink, {-forward, suf1});
      Clause(sink, {-backward, suf0});
      Clause(sink, {-backward, pre1});
      vanish.push_back(forward);
      vanish.push_back(backward);
    }
    Clause(sink, vanish);
    Clause(sink, {-Still(t, s), Still(t - 1, s)});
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
// axis. Counting both sides per line gives the solver what it would otherwise find only by
// trying the orders of the walk one by one.
void WalkEncoding::EmitFlow(ClauseSink& sink) const {
  auto arrived = [&](Axis axis, int s) { return flowBase_ + 4 * s + (axis == Axis::Row ? 0 : 1); };
  auto left = [&](Axis axis, int s) { return flowBase_ + 4 * s + (axis == Axis::Row ? 2 : 3); };
  for (int s = 0; s < stoneCount_; ++s) {
    for (int a = 0; a < kAxes; ++a) {
      const Axis axis = static_cast<Axis>(a);
      const int along = axis == Axis::Row ? 1 : -1;  // sign of AlongRow for this axis
      std::vector<int> some{-arrived(axis, s)};
      for (int t = 1; t <= steps_; ++t) {
        Clause(sink, {-Pos(t, s), -along * AlongRow(t), arrived(axis, s)});
        Clause(sink, {-arrived(axis, s), -Pos(t, s), along * AlongRow(t)});
        some.push_back(Pos(t, s));
      }
      Clause(sink, some);
      // Leaves along this axis: arrived along the other and not the last, or started here with
      // the first move along it.
      const int cross = arrived(Other(axis), s);
      const int first = along * AlongRow(1);
      const int leaves = left(axis, s);
      Clause(sink, {-cross, Last(s), leaves});
      Clause(sink, {-Pos(0, s), -first, leaves});
      Clause(sink, {-leaves, cross, Pos(0, s)});
      Clause(sink, {-leaves, cross, first});
      Clause(sink, {-leaves, -Last(s), Pos(0, s)});
      Clause(sink, {-leaves, -Last(s), first});
    }
  }
  int next = flowBase_ + 4 * stoneCount_;
  for (int a = 0; a < kAxes; ++a) {
    const Axis axis = static_cast<Axis>(a);
    const int along = axis == Axis::Row ? 1 : -1;
    for (const std::vector<int>& line : lines_[static_cast<std::size_t>(a)]) {
      std::vector<int> arrivals;
      std::vector<int> departures;
      for (const int n : line) {
        if (n == origin_) {
          departures.push_back(along * AlongRow(1));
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

void WalkEncoding::EmitSelectors(ClauseSink& sink) const {
  for (std::size_t k = 0; k < openings_.size(); ++k) {
    std::vector<int> clause{-Selector(k)};
    for (const int n : openings_[k]) clause.push_back(Pos(Opening(), n));
    Clause(sink, clause);
  }
}

void WalkEncoding::EmitExcluded(ClauseSink& sink, std::size_t candidate) const {
  for (const int n : openings_[candidate]) Clause(sink, {-Pos(Opening(), n)});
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
