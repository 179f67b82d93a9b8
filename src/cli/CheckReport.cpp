/*
 * Gathers what check learns about a board and writes it as text or as one JSON object.
 * DescribeBoard fills in what needs no search; the caller then adds the hint, the ways and the
 * measures. WriteVerdictText and WriteCheckJson both dereference report.hint, so the hint search
 * must have given its result before either is called. The text comes in two parts, so the board's
 * lines can appear before a long search, while the JSON is written once at the end.
 */
#include "cli/CheckReport.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/JsonObject.h"
#include "cli/ResultJson.h"
#include "cli/ResultText.h"

namespace pebblewalk {

namespace {

// The ways known: with the hint's way counted even when a stopped count has not met it yet.
std::uint64_t WaysKnown(const SequenceCount& ways) {
  // A count stopped at 0 is reported as 1, because the hint has already shown one way. A finished
  // count is returned unchanged.
  return ways.stopped ? std::max<std::uint64_t>(ways.count, 1) : ways.count;
}

}  // namespace

CheckReport DescribeBoard(const BoardState& state, const PuzzleReadResult& read) {
  CheckReport report;
  report.size = state.Cols;
  // Without a size in the file both sizes are equal, and the text then leaves out the note about
  // the file's size.
  report.fileSize = read.size.value_or(state.Cols);
  report.pairs = read.pairsRead;
  // Five pairs read with four kept gives one repeated.
  report.repeated = read.pairsRead - static_cast<std::int64_t>(read.pairs.size());
  // The scan covers the whole grid, not just the board's size, so that stones beyond its edges are
  // counted and listed as well. The lists come out ordered by x, then y.
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      ++report.stones;
      // With 5 columns and 5 rows, a stone at (0, 3) is only undrawn, while one at (5, 3) goes
      // into both lists. Each stone outside the search is therefore also an undrawn one.
      if (x < 1 || x >= state.Cols || y < 1 || y >= state.Rows) report.undrawn.push_back({x, y});
      if (x >= state.Cols || y >= state.Rows) report.outside.push_back({x, y});
    }
  return report;
}

void WriteBoardText(const CheckReport& report, std::ostream& out) {
  out << "size: " << report.size;
  if (report.fileSize != report.size) out << " (the file says " << report.fileSize << ")";
  out << '\n';
  out << "stones: " << report.stones;
  if (report.repeated > 0)
    out << " (" << report.pairs << " pairs, " << report.repeated << " repeated)";
  out << '\n';
  out << "not drawn: " << PositionList(report.undrawn) << '\n';
  out << "outside the search: " << PositionList(report.outside) << '\n';
}

namespace {

std::string Bound(bool exact) {
  return exact ? "" : "at least ";
}

// The same exact flag covers both numbers of a side, so either both are marked as lower bounds or
// neither is.
void WriteMeasureSide(std::string_view label, const MeasureSide& side, bool exact,
                      std::ostream& out) {
  out << label << ": " << Bound(exact) << side.deadEnds << " dead ends, look-ahead " << Bound(exact)
      << side.lookAhead << '\n';
}

// The measures of --measure, after the ways.
void WriteMeasuresText(const CheckReport& report, std::ostream& out) {
  // Stopped measures print only the stop line, whereas measures that ran out of their budget are
  // still printed below, with their bounds marked.
  if (report.measuresStopped) {
    out << StoppedText << '\n';
    return;
  }
  if (!report.measures) return;
  const BoardMeasures& m = *report.measures;
  out << "good starts: " << m.goodStarts << '\n';
  out << "moves: " << m.moves << " (" << m.forced << " forced, " << m.choices
      << (m.choices == 1 ? " choice)\n" : " choices)\n");
  WriteMeasureSide("wrong starts", m.start, m.exact, out);
  WriteMeasureSide("wrong moves", m.steps, m.exact, out);
  if (!m.exact)
    out << "measures: counting stopped after " << m.budget
        << " positions; dead ends and look-ahead are lower bounds\n";
}

JsonObject MeasureSideJson(const MeasureSide& side) {
  JsonObject json;
  json.Unsigned("deadEnds", side.deadEnds).Number("lookAhead", side.lookAhead);
  return json;
}

}  // namespace

// The hint's outcome decides how far this goes: only a board with a marked start goes on to the
// ways and the measures.
void WriteVerdictText(const CheckReport& report, const CliOptions& options, std::ostream& out) {
  switch (report.hint->outcome) {
    case HintOutcome::Mark:
      out << "clearable: yes, from " << Position(report.hint->at) << '\n';
      break;
    case HintOutcome::Unsolvable:
      out << "clearable: no\n";
      // No count is run for such a board, but --count still gets its answer, since no start means
      // no way.
      if (options.count) out << "ways to clear: 0\n";
      return;
    case HintOutcome::Stopped:
      out << StoppedText << '\n';
      return;
  }
  // The stop line ends the text here, so neither the parting nor the measures follow it.
  if (report.ways && report.ways->stopped) {
    out << "ways to clear: at least " << WaysKnown(*report.ways) << '\n' << StoppedText << '\n';
    return;
  }
  if (report.ways) {
    // Counting ends at --max, so reaching it proves only a lower bound: with a max of 2, a count
    // of 2 prints "2 or more", and a count of 1 is the full answer.
    out << "ways to clear: " << report.ways->count;
    // The bound is the user's to raise; say how, as the count is not the whole story.
    if (report.ways->count >= options.max) out << " or more (a larger --max N counts further)";
    out << '\n';
  }
  // A parting needs two ways to compare.
  if (report.found.size() >= 2) {
    out << PartingText(report.found, report.parting) << '\n';
  }
  WriteMeasuresText(report, out);
}

// Parts that were not asked for or not reached are left out as keys, and "stopped" at the end
// tells whether a time limit is the reason.
void WriteCheckJson(const CheckReport& report, const CliOptions& options, std::ostream& out) {
  JsonObject json;
  json.Number("size", report.size)
      .Number("fileSize", report.fileSize)
      .Unsigned("stones", report.stones)
      .Number("pairs", report.pairs)
      .Number("repeated", report.repeated)
      .Positions("notDrawn", report.undrawn)
      .Positions("outsideSearch", report.outside);
  const HintOutcome outcome = report.hint->outcome;
  AddClearable(json, outcome == HintOutcome::Stopped, outcome == HintOutcome::Mark);
  if (outcome == HintOutcome::Mark) json.Position("start", report.hint->at);
  // report.ways is set only for a clearable board, so the zero is written here, and it is exact
  // because the hint search ran to its end.
  if (outcome == HintOutcome::Unsolvable && options.count)
    json.Object("ways", JsonObject().Unsigned("count", 0).Bool("exact", true));
  if (report.ways) {
    // Exact needs both a count that was not stopped and one below max: 1 of 2 is exact, 2 of 2 is
    // not.
    const bool exact = !report.ways->stopped && report.ways->count < options.max;
    json.Object("ways", WaysJson(WaysKnown(*report.ways), exact, report.found, report.parting));
  }
  // The "exact" inside the measures speaks of their own position budget, not of the time limit,
  // which shows in "stopped".
  if (report.measures) {
    const BoardMeasures& m = *report.measures;
    JsonObject measures;
    measures.Number("goodStarts", m.goodStarts)
        .Number("moves", m.moves)
        .Number("forced", m.forced)
        .Number("choices", m.choices)
        .Object("start", MeasureSideJson(m.start))
        .Object("steps", MeasureSideJson(m.steps))
        .Bool("exact", m.exact);
    json.Object("measures", measures);
  }
  json.Bool("stopped", report.Stopped());
  out << json.Text() << '\n';
}

}  // namespace pebblewalk
