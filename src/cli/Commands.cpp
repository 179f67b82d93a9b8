#include "cli/Commands.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CheckReport.h"
#include "cli/CommandTable.h"
#include "cli/GamePosition.h"
#include "cli/GenerateText.h"
#include "cli/HelpText.h"
#include "cli/HintSequence.h"
#include "cli/JsonObject.h"
#include "cli/LoadPuzzle.h"
#include "cli/OutputFile.h"
#include "cli/ProgressLine.h"
#include "cli/ResultJson.h"
#include "cli/ResultText.h"
#include "cli/RunStats.h"
#include "making/generate/Generate.h"
#include "making/generate/Reach.h"
#include "making/measures/Measures.h"
#include "puzzles/PuzzleFile.h"
#include "solver/common/TimeLimit.h"
#include "solver/hint/Hint.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"

namespace pebblewalk {

namespace {

// The project's version, handed in by the build.
constexpr const char* VersionText = PEBBLEWALK_VERSION;
// The JSON fields of hint's position and solve's walk.
constexpr std::string_view HintField = "hint";
constexpr std::string_view WalkField = "walk";

// The position the hint is asked about: the loaded board waiting for the start, the game that
// --moves plays on it, or the board as it stands --at the given positions.
std::optional<BoardState> GameToHint(const CliOptions& options, const BoardState& loaded,
                                     std::ostream& err) {
  GamePosition position{loaded, ""};
  if (options.moves) position = ReplayClicks(loaded, *options.moves);
  if (options.atCurrent) position = PositionAt(loaded, *options.atPrevious, *options.atCurrent);
  if (!position.state) err << options.file << ": " << position.error << '\n';
  return position.state;
}

SearchControl ControlFor(const TimeLimit& limit) {
  SearchControl control;
  control.cancel = limit.Flag();
  return control;
}

void AddHintStats(RunStats& run, const HintStats& hint) {
  run.nodes += hint.nodes;
  run.states = std::max(run.states, hint.memoEntries);
  run.satVerdicts += hint.satSettled;
  run.satOverBudget = run.satOverBudget || hint.satOverBudget;
}

int Finish(const CliOptions& options, const RunStats& run, std::ostream& err, int status) {
  if (options.stats) run.Write(err);
  return status;
}

// What hint and solve print: the marked positions, "Unsolvable!!", or the stop notice, each
// with its exit status. In JSON the positions go under `field`: one position for a hint, the
// list for a walk.
int Report(const CliOptions& options, const RunStats& run, HintOutcome outcome,
           const std::vector<Coord>& positions, std::string_view field, std::ostream& out,
           std::ostream& err) {
  const int status = outcome == HintOutcome::Mark         ? ExitDone
                     : outcome == HintOutcome::Unsolvable ? ExitUnsolvable
                                                          : ExitStopped;
  if (options.json) {
    JsonObject json;
    AddClearable(json, outcome == HintOutcome::Stopped, outcome == HintOutcome::Mark);
    if (outcome == HintOutcome::Mark && field == HintField)
      json.Position(field, positions.front());
    else if (outcome == HintOutcome::Mark)
      json.Positions(field, positions);
    json.Bool("stopped", outcome == HintOutcome::Stopped);
    out << json.Text() << '\n';
    return Finish(options, run, err, status);
  }
  switch (outcome) {
    case HintOutcome::Mark:
      for (const Coord c : positions) out << Position(c) << '\n';
      break;
    case HintOutcome::Unsolvable:
      out << UnsolvableText << '\n';
      break;
    case HintOutcome::Stopped:
      out << StoppedText << '\n';
      break;
  }
  return Finish(options, run, err, status);
}

}  // namespace

int RunHint(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<BoardState> loaded = LoadOrReport(options, err);
  if (!loaded) return ExitBadInput;
  const std::optional<BoardState> state = GameToHint(options, *loaded, err);
  if (!state) return ExitBadInput;
  RunStats run;
  const TimeLimit limit(options.timeLimit);
  HintStats stats;
  const HintResult hint = FindHint(*state, ControlFor(limit), &stats);
  AddHintStats(run, stats);
  return Report(options, run, hint.outcome, {hint.at}, HintField, out, err);
}

int RunSolve(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<BoardState> loaded = LoadOrReport(options, err);
  if (!loaded) return ExitBadInput;
  const std::optional<BoardState> state = GameToHint(options, *loaded, err);
  if (!state) return ExitBadInput;
  RunStats run;
  const TimeLimit limit(options.timeLimit);
  HintStats stats;
  const HintSequence sequence = PlayByHints(*state, ControlFor(limit), &stats);
  AddHintStats(run, stats);
  run.slowest = sequence.slowest;
  return Report(options, run, sequence.outcome, sequence.positions, WalkField, out, err);
}

namespace {

// Counts the ways to clear a clearable board into `report`. "One or several?" is decided with the
// hint's questions, which also give the ways in full, going on from the start hint that the report
// holds already; any other bound counts them one by one, and the decision still gives the one way
// in full, or tells where two of them part.
void CountWays(const BoardState& state, const CliOptions& options, const SearchControl& control,
               CheckReport& report, RunStats& run) {
  if (options.max != 2) {
    report.ways = CountClearingSequences(state, options.max, control);
    run.nodes += report.ways->nodes;
    run.states = std::max(run.states, report.ways->states);
    const bool exactlyOne = report.ways->count == 1 && options.max > 1;
    if (report.ways->stopped || (report.ways->count < 2 && !exactlyOne)) return;
  }
  const OneWayCheck check = CheckOneWay(state, *report.hint, control);
  run.nodes += check.nodes;
  // A count without the way it counted would leave JSON readers without `found`.
  if (check.verdict == OneWayCheck::Verdict::Stopped && report.ways) report.ways->stopped = true;
  if (!report.ways) {
    SequenceCount ways;
    ways.stopped = check.verdict == OneWayCheck::Verdict::Stopped;
    ways.count = std::min<std::uint64_t>(check.ways.size(), options.max);
    report.ways = ways;
  }
  if (check.verdict == OneWayCheck::Verdict::Stopped) return;
  report.found = check.ways;
  report.parting = check.parting;
}

// The measures of a clearable board into `report`; none there means the time limit stopped them.
void Measure(const BoardState& state, const SearchControl& control, CheckReport& report,
             RunStats& run) {
  report.measures = MeasureBoard(state, control);
  report.measuresStopped = !report.measures;
  if (!report.measures) return;
  run.nodes += report.measures->nodes;
  run.states = std::max(run.states, report.measures->states);
}

}  // namespace

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
  PuzzleReadResult read;
  const std::optional<BoardState> state = LoadOrReport(options, err, &read);
  if (!state) return ExitBadInput;
  RunStats run;
  CheckReport report = DescribeBoard(*state, read);
  // Shown at once, so that a long search has something to look at.
  if (!options.json) WriteBoardText(report, out);

  const TimeLimit limit(options.timeLimit);
  const SearchControl control = ControlFor(limit);
  HintStats stats;
  report.hint = FindHint(*state, control, &stats);
  AddHintStats(run, stats);
  if (report.hint->outcome == HintOutcome::Mark && options.count)
    CountWays(*state, options, control, report, run);
  if (report.hint->outcome == HintOutcome::Mark && options.measure &&
      !(report.ways && report.ways->stopped))
    Measure(*state, control, report, run);

  if (options.json) {
    WriteCheckJson(report, options, out);
  } else {
    WriteVerdictText(report, options, out);
  }
  int status = ExitDone;
  if (report.hint->outcome == HintOutcome::Unsolvable) status = ExitUnsolvable;
  if (report.Stopped()) status = ExitStopped;
  return Finish(options, run, err, status);
}

int RunGenerate(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const GenerateRequest request{options.size, options.stones, options.seed, options.unique};
  if (options.unique &&
      (options.stones > UniqueReach(options.size) || options.stones < FewestUniqueStones))
    err << "unique boards of size " << options.size << " are found with " << FewestUniqueStones
        << " to about " << UniqueReach(options.size) << " stones within a minute; trying "
        << options.stones << " until the time limit\n";
  const TimeLimit limit(options.timeLimit.value_or(GenerateSeconds));
  ProgressLine progress(err, options.progressColumns);
  const GenerateControl control{
      .cancel = limit.Flag(), .progress = [&](const GenerateReport& report) {
        progress.Show(GenerateProgressText(report, options.stones, options.unique));
      }};
  GenerateReport report;
  const std::optional<BoardState> state = GeneratePuzzle(request, &report, control);
  progress.Clear();
  if (!state) {
    err << GenerateFailureText(request, report) << '\n';
    return report.stopped ? ExitStopped : ExitUnsolvable;
  }
  const std::string text = FormatPuzzle(*state);
  return WriteOutput(options.output.value_or(std::string(StandardOutputName)), text, out, err);
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           int errColumns) {
  ParsedArguments parsed = ParseArguments(args);
  if (!parsed.options) {
    // One line about what is wrong and where to look, not the whole usage over it.
    err << "pebblewalk-cli: " << parsed.error << '\n' << TryHelpLine(parsed.command) << '\n';
    return ExitBadInput;
  }
  parsed.options->progressColumns = errColumns;
  const CliOptions& options = *parsed.options;
  switch (options.request) {
    case CliRequest::Help:
      out << (options.command != nullptr ? CommandHelpText(*options.command) : UsageText());
      return ExitDone;
    case CliRequest::Version:
      out << "pebblewalk-cli " << VersionText << '\n';
      return ExitDone;
    case CliRequest::Command:
      break;
  }
  return options.command->run(options, out, err);
}

}  // namespace pebblewalk
