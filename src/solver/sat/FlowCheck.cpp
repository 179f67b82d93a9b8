#include "solver/sat/FlowCheck.h"

#include <array>
#include <bit>
#include <cadical.hpp>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "solver/common/LineGraph.h"
#include "solver/sat/Clauses.h"
#include "solver/sat/StopPolling.h"

namespace pebblewalk {

namespace {

// The flow check's clauses: fresh variables numbered as they are asked for, written straight into
// the solver.
class Clauses {
 public:
  explicit Clauses(CaDiCaL::Solver& solver) : sink_(solver) {}

  int New() { return ++variables_; }
  int True() {
    if (true_ == 0) {
      true_ = New();
      Add({true_});
    }
    return true_;
  }
  void Add(std::initializer_list<int> clause) { Clause(sink_, clause); }
  void Add(const std::vector<int>& clause) { Clause(sink_, clause); }

  // As many of `a` as of `b` are true.
  void SameCount(const std::vector<int>& a, const std::vector<int>& b) {
    const std::vector<int> ca = Count(a);
    const std::vector<int> cb = Count(b);
    for (std::size_t k = 0; k < ca.size() || k < cb.size(); ++k) {
      if (k < ca.size() && k < cb.size()) {
        Add({-ca[k], cb[k]});
        Add({ca[k], -cb[k]});
      } else {
        Add({-(k < ca.size() ? ca[k] : cb[k])});
      }
    }
  }
  std::vector<int> Count(const std::vector<int>& in) {
    int next = variables_ + 1;
    std::vector<int> out = Totalize(sink_, in, next);
    variables_ = next - 1;
    return out;
  }

 private:
  SolverSink sink_;
  int variables_ = 0;
  int true_ = 0;
};

// A stone's variables; index 0 of each pair is along its column, 1 along its row.
struct StoneVars {
  std::int32_t x = 0;
  std::int32_t y = 0;
  int arrives[2] = {0, 0};
  int leaves[2] = {0, 0};
  int last = 0;
};

int AxisIndex(Axis axis) {
  return axis == Axis::Column ? 0 : 1;
}

// How often the solver is asked again with clauses that link what it landed on. Each round adds
// a few clauses to a solver that keeps what it has learnt, so a round costs little; a bound
// keeps a question whose solutions keep falling apart in new ways from running on.
constexpr int MaxLinkRounds = 64;

bool Landed(CaDiCaL::Solver& solver, const StoneVars& s) {
  return solver.val(s.arrives[0]) > 0 || solver.val(s.arrives[1]) > 0;
}

// The stones landed on are the edges of one trail from the line of the next move, so a group of
// lines that the solution's landed stones join, without that line, must be left or entered by
// a landed stone too: each landed stone inside it needs a landed stone with one line inside and
// one outside. Adds those clauses for every such group of the solver's solution; false when
// there is none, that is, when the landed stones all hang together with the start.
bool LinkLandedStones(CaDiCaL::Solver& solver, Clauses& clauses, const std::vector<StoneVars>& all,
                      Component start) {
  std::vector<const StoneVars*> landed;
  std::array<LineMask, MaxGrid> byColumn{};
  std::array<LineMask, MaxGrid> byRow{};
  for (const StoneVars& s : all) {
    if (!Landed(solver, s)) continue;
    landed.push_back(&s);
    byColumn[static_cast<std::size_t>(s.x)] |= VertexBit(s.y);
    byRow[static_cast<std::size_t>(s.y)] |= VertexBit(s.x);
  }
  VertexMask grouped = 0;  // the columns of the groups done
  bool added = false;
  for (const StoneVars* seed : landed) {
    if ((grouped & VertexBit(seed->x)) != 0) continue;
    const Component group = Grow({VertexBit(seed->x), VertexBit(seed->y)}, byColumn, byRow);
    grouped |= group.columns;
    if ((group.columns & start.columns) != 0 || (group.rows & start.rows) != 0) continue;
    std::vector<int> across;
    for (const StoneVars& s : all)
      if (((group.columns & VertexBit(s.x)) != 0) != ((group.rows & VertexBit(s.y)) != 0)) {
        across.push_back(s.arrives[0]);
        across.push_back(s.arrives[1]);
      }
    for (const StoneVars* member : landed) {
      if ((group.columns & VertexBit(member->x)) == 0) continue;
      for (int a = 0; a < 2; ++a) {
        std::vector<int> clause = {-member->arrives[a]};
        clause.insert(clause.end(), across.begin(), across.end());
        clauses.Add(clause);
      }
    }
    added = true;
  }
  return added;
}

}  // namespace

FlowVerdict CheckFlow(const Stones& stones, std::int32_t x, std::int32_t y, Axis next,
                      const std::function<bool()>& stop) {
  if (stop && stop()) return FlowVerdict::Stopped;
  CaDiCaL::Solver solver;
  solver.set("quiet", 1);
  Clauses clauses(solver);

  std::vector<StoneVars> all;
  for (std::int32_t c = 0; c < MaxGrid; ++c)
    for (LineMask m = stones.column[static_cast<std::size_t>(c)]; m != 0; m &= m - 1) {
      StoneVars s;
      s.x = c;
      s.y = std::countr_zero(m);
      for (int a = 0; a < 2; ++a) {
        s.arrives[a] = clauses.New();
        s.leaves[a] = clauses.New();
      }
      s.last = clauses.New();
      // At most one line to arrive along; leaving along one line needs arriving along the
      // other and not being last; arriving and not being last means leaving.
      clauses.Add({-s.arrives[0], -s.arrives[1]});
      for (int a = 0; a < 2; ++a) {
        clauses.Add({-s.leaves[a], s.arrives[1 - a]});
        clauses.Add({-s.leaves[a], -s.last});
        clauses.Add({-s.arrives[1 - a], s.last, s.leaves[a]});
      }
      clauses.Add({-s.last, s.arrives[0], s.arrives[1]});
      all.push_back(s);
    }

  // Exactly one stone is last.
  std::vector<int> lasts;
  for (const StoneVars& s : all) lasts.push_back(s.last);
  clauses.Add(lasts);
  const std::vector<int> lastCount = clauses.Count(lasts);
  if (lastCount.size() > 1) clauses.Add({-lastCount[1]});

  const int start = AxisIndex(next);
  const std::int32_t startLine = next == Axis::Column ? x : y;
  const std::int32_t startAt = next == Axis::Column ? y : x;

  // Along each line, as many arrivals as departures; the current position leaves along the line
  // of the next move.
  for (int a = 0; a < 2; ++a)
    for (std::int32_t line = 0; line < MaxGrid; ++line) {
      std::vector<int> arrivals;
      std::vector<int> departures;
      for (const StoneVars& s : all)
        if ((a == 0 ? s.x : s.y) == line) {
          arrivals.push_back(s.arrives[a]);
          departures.push_back(s.leaves[a]);
        }
      if (a == start && line == startLine) departures.push_back(clauses.True());
      if (!arrivals.empty() || !departures.empty()) clauses.SameCount(arrivals, departures);
    }

  // A stone not landed on is passed over: along one of its lines a move leaves from one side of
  // it and arrives at the other.
  for (const StoneVars& s : all) {
    std::vector<int> ways = {s.arrives[0], s.arrives[1]};
    for (int a = 0; a < 2; ++a) {
      const std::int32_t line = a == 0 ? s.x : s.y;
      const std::int32_t at = a == 0 ? s.y : s.x;
      std::vector<int> leaveBelow;
      std::vector<int> leaveAbove;
      std::vector<int> arriveBelow;
      std::vector<int> arriveAbove;
      for (const StoneVars& o : all) {
        if ((a == 0 ? o.x : o.y) != line || (o.x == s.x && o.y == s.y)) continue;
        const bool below = (a == 0 ? o.y : o.x) < at;
        (below ? leaveBelow : leaveAbove).push_back(o.leaves[a]);
        (below ? arriveBelow : arriveAbove).push_back(o.arrives[a]);
      }
      if (a == start && line == startLine)
        (startAt < at ? leaveBelow : leaveAbove).push_back(clauses.True());
      for (const bool upward : {true, false}) {
        const std::vector<int>& from = upward ? leaveBelow : leaveAbove;
        const std::vector<int>& to = upward ? arriveAbove : arriveBelow;
        if (from.empty() || to.empty()) continue;
        const int way = clauses.New();
        std::vector<int> someFrom = {-way};
        someFrom.insert(someFrom.end(), from.begin(), from.end());
        clauses.Add(someFrom);
        std::vector<int> someTo = {-way};
        someTo.insert(someTo.end(), to.begin(), to.end());
        clauses.Add(someTo);
        ways.push_back(way);
      }
    }
    clauses.Add(ways);
  }

  StopPolling stopper(stop);
  solver.connect_terminator(&stopper);
  const Component startLines = StartVertex(x, y, next);
  FlowVerdict verdict = FlowVerdict::Open;
  for (int round = 0;; ++round) {
    const int result = solver.solve();
    if (result != 10) {
      verdict = result == 20 ? FlowVerdict::Refuted : FlowVerdict::Stopped;
      break;
    }
    if (round == MaxLinkRounds || !LinkLandedStones(solver, clauses, all, startLines)) break;
  }
  solver.disconnect_terminator();
  return verdict;
}

}  // namespace pebblewalk
