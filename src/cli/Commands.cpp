#include "cli/Commands.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/GamePosition.h"
#include "cli/Generate.h"
#include "cli/HintSequence.h"
#include "cli/RunStats.h"
#include "cli/SequenceCount.h"
#include "cli/StrictLoad.h"
#include "cli/TimeLimit.h"
#include "puzzles/PuzzleFile.h"
#include "puzzles/ReplaceFile.h"
#include "solver/Hint.h"

namespace pebblewalk {

namespace {

// The project's version, handed in by the build.
constexpr const char* VersionText = PEBBLEWALK_VERSION;
constexpr const char* UnsolvableText = "Unsolvable!!";
constexpr const char* StoppedText = "Stopped: time limit reached";

std::string Position(Coord c) {
  return std::to_string(c.x) + " " + std::to_string(c.y);
}

std::string PositionList(const std::vector<Coord>& cells) {
  if (cells.empty()) return "none";
  std::string text;
  for (const Coord c : cells) text += (text.empty() ? "" : ", ") + Position(c);
  return text;
}

// Loads the file or reports it; the state is empty when the command must end with status 2.
std::optional<BoardState> Load(const CliOptions& options, std::ostream& err,
                               PuzzleReadResult* read = nullptr) {
  StrictLoad load = LoadPuzzleStrictly(options.file);
  if (!load.state) {
    err << load.error << '\n';
    return std::nullopt;
  }
  if (read != nullptr) *read = std::move(load.read);
  return load.state;
}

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
}

int Finish(const CliOptions& options, const RunStats& run, std::ostream& err, int status) {
  if (options.stats) run.Write(err);
  return status;
}

// What hint and solve print: the marked positions, "Unsolvable!!", or the stop notice, each
// with its exit status.
int Report(const CliOptions& options, const RunStats& run, HintOutcome outcome,
           const std::vector<Coord>& positions, std::ostream& out, std::ostream& err) {
  switch (outcome) {
    case HintOutcome::Mark:
      for (const Coord c : positions) out << Position(c) << '\n';
      return Finish(options, run, err, ExitDone);
    case HintOutcome::Unsolvable:
      out << UnsolvableText << '\n';
      return Finish(options, run, err, ExitUnsolvable);
    case HintOutcome::Stopped:
      break;
  }
  out << StoppedText << '\n';
  return Finish(options, run, err, ExitStopped);
}

}  // namespace

int RunHint(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<BoardState> loaded = Load(options, err);
  if (!loaded) return ExitBadInput;
  const std::optional<BoardState> state = GameToHint(options, *loaded, err);
  if (!state) return ExitBadInput;
  RunStats run;
  const TimeLimit limit(options.timeLimit);
  HintStats stats;
  const HintResult hint = FindHint(*state, ControlFor(limit), &stats);
  AddHintStats(run, stats);
  return Report(options, run, hint.outcome, {hint.at}, out, err);
}

int RunSolve(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<BoardState> loaded = Load(options, err);
  if (!loaded) return ExitBadInput;
  const std::optional<BoardState> state = GameToHint(options, *loaded, err);
  if (!state) return ExitBadInput;
  RunStats run;
  const TimeLimit limit(options.timeLimit);
  HintStats stats;
  const HintSequence sequence = FollowHints(*state, ControlFor(limit), &stats);
  AddHintStats(run, stats);
  return Report(options, run, sequence.outcome, sequence.positions, out, err);
}

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
  PuzzleReadResult read;
  const std::optional<BoardState> state = Load(options, err, &read);
  if (!state) return ExitBadInput;
  RunStats run;

  out << "size: " << state->Cols;
  if (read.size && *read.size != state->Cols) out << " (the file says " << *read.size << ")";
  out << '\n';
  std::size_t stones = 0;
  std::vector<Coord> undrawn;
  std::vector<Coord> outside;
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y) {
      if (!HasStone(state->Board, x, y)) continue;
      ++stones;
      if (x < 1 || x >= state->Cols || y < 1 || y >= state->Rows) undrawn.push_back({x, y});
      if (x >= state->Cols || y >= state->Rows) outside.push_back({x, y});
    }
  out << "stones: " << stones;
  const std::int64_t repeated = read.pairsRead - static_cast<std::int64_t>(read.pairs.size());
  if (repeated > 0) out << " (" << read.pairsRead << " pairs, " << repeated << " repeated)";
  out << '\n';
  out << "not drawn: " << PositionList(undrawn) << '\n';
  out << "outside the search: " << PositionList(outside) << '\n';

  const TimeLimit limit(options.timeLimit);
  const SearchControl control = ControlFor(limit);
  HintStats stats;
  const HintResult hint = FindHint(*state, control, &stats);
  AddHintStats(run, stats);
  switch (hint.outcome) {
    case HintOutcome::Mark:
      out << "clearable: yes, from " << Position(hint.at) << '\n';
      break;
    case HintOutcome::Unsolvable:
      out << "clearable: no\n";
      if (options.count) out << "ways to clear: 0\n";
      return Finish(options, run, err, ExitUnsolvable);
    case HintOutcome::Stopped:
      out << StoppedText << '\n';
      return Finish(options, run, err, ExitStopped);
  }
  if (!options.count) return Finish(options, run, err, ExitDone);

  const SequenceCount ways = CountClearingSequences(*state, options.max, control);
  run.nodes += ways.nodes;
  run.states = std::max(run.states, ways.states);
  if (ways.stopped) {
    // The hint has already found one way, even when the count has not reached it yet.
    out << "ways to clear: at least " << std::max<std::uint64_t>(ways.count, 1) << '\n'
        << StoppedText << '\n';
    return Finish(options, run, err, ExitStopped);
  }
  out << "ways to clear: " << ways.count;
  if (ways.count >= options.max) out << " or more";
  out << '\n';
  return Finish(options, run, err, ExitDone);
}

int RunGenerate(const CliOptions& options, std::ostream& out, std::ostream& err) {
  GenerateRequest request;
  request.size = options.size;
  request.stones = options.stones;
  request.seed = options.seed;
  request.unique = options.unique;
  GenerateReport report;
  const std::optional<BoardState> state = GeneratePuzzle(request, &report);
  if (!state) {
    err << "no " << (options.unique ? "uniquely " : "") << "clearable board of size "
        << options.size << " with " << options.stones << " stones found in " << report.attempts
        << " attempts\n";
    return ExitUnsolvable;
  }
  const std::string text = FormatPuzzle(*state);
  if (!options.output) {
    out << text;
    return ExitDone;
  }
  // Written the way the game saves: complete or not at all.
  if (!WriteFileReplacing(*options.output, text)) {
    err << *options.output << ": can not create.\n";
    return ExitBadInput;
  }
  return ExitDone;
}

int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const ParsedArguments parsed = ParseArguments(args);
  if (!parsed.options) {
    err << "pebblewalk-cli: " << parsed.error << '\n' << UsageText();
    return ExitBadInput;
  }
  const CliOptions& options = *parsed.options;
  switch (options.request) {
    case CliRequest::Help:
      out << UsageText();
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
