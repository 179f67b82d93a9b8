#include "cli/Commands.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/GamePosition.h"
#include "cli/Generate.h"
#include "cli/HintSequence.h"
#include "cli/JsonObject.h"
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
// The JSON fields of hint's position and solve's walk.
constexpr std::string_view HintField = "hint";
constexpr std::string_view WalkField = "walk";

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
    if (outcome == HintOutcome::Stopped) {
      json.Null("clearable");
    } else {
      json.Bool("clearable", outcome == HintOutcome::Mark);
    }
    if (outcome == HintOutcome::Mark && positions.size() == 1 && field == HintField)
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

// Everything check finds out, in the order it finds it.
struct CheckReport {
  std::int32_t size = 0;
  std::int32_t fileSize = 0;  // before Open caps it
  std::size_t stones = 0;
  std::int64_t pairs = 0;     // pairs read, a position listed twice counted twice
  std::int64_t repeated = 0;  // pairs that name a position an earlier pair named
  std::vector<Coord> undrawn;
  std::vector<Coord> outside;
  std::optional<HintResult> hint;     // once the search has run
  std::optional<SequenceCount> ways;  // with --count, once the board is known to be clearable
};

CheckReport DescribeBoard(const BoardState& state, const PuzzleReadResult& read) {
  CheckReport report;
  report.size = state.Cols;
  report.fileSize = read.size.value_or(state.Cols);
  report.pairs = read.pairsRead;
  report.repeated = read.pairsRead - static_cast<std::int64_t>(read.pairs.size());
  for (std::int32_t x = 0; x < MaxGrid; ++x)
    for (std::int32_t y = 0; y < MaxGrid; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      ++report.stones;
      if (x < 1 || x >= state.Cols || y < 1 || y >= state.Rows) report.undrawn.push_back({x, y});
      if (x >= state.Cols || y >= state.Rows) report.outside.push_back({x, y});
    }
  return report;
}

// The ways known: with the hint's way counted even when a stopped count has not met it yet.
std::uint64_t WaysKnown(const SequenceCount& ways) {
  return ways.stopped ? std::max<std::uint64_t>(ways.count, 1) : ways.count;
}

// The lines about the file, printed before the search starts.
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

void WriteVerdictText(const CheckReport& report, const CliOptions& options, std::ostream& out) {
  switch (report.hint->outcome) {
    case HintOutcome::Mark:
      out << "clearable: yes, from " << Position(report.hint->at) << '\n';
      break;
    case HintOutcome::Unsolvable:
      out << "clearable: no\n";
      if (options.count) out << "ways to clear: 0\n";
      return;
    case HintOutcome::Stopped:
      out << StoppedText << '\n';
      return;
  }
  if (!report.ways) return;
  if (report.ways->stopped) {
    out << "ways to clear: at least " << WaysKnown(*report.ways) << '\n' << StoppedText << '\n';
    return;
  }
  out << "ways to clear: " << report.ways->count;
  if (report.ways->count >= options.max) out << " or more";
  out << '\n';
}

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
  if (outcome == HintOutcome::Stopped) {
    json.Null("clearable");
  } else {
    json.Bool("clearable", outcome == HintOutcome::Mark);
  }
  if (outcome == HintOutcome::Mark) json.Position("start", report.hint->at);
  if (outcome == HintOutcome::Unsolvable && options.count)
    json.Object("ways", JsonObject().Unsigned("count", 0).Bool("exact", true));
  if (report.ways) {
    const bool exact = !report.ways->stopped && report.ways->count < options.max;
    json.Object("ways",
                JsonObject().Unsigned("count", WaysKnown(*report.ways)).Bool("exact", exact));
  }
  const bool stopped = outcome == HintOutcome::Stopped || (report.ways && report.ways->stopped);
  json.Bool("stopped", stopped);
  out << json.Text() << '\n';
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
  return Report(options, run, hint.outcome, {hint.at}, HintField, out, err);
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
  return Report(options, run, sequence.outcome, sequence.positions, WalkField, out, err);
}

int RunCheck(const CliOptions& options, std::ostream& out, std::ostream& err) {
  PuzzleReadResult read;
  const std::optional<BoardState> state = Load(options, err, &read);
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
  if (report.hint->outcome == HintOutcome::Mark && options.count) {
    report.ways = CountClearingSequences(*state, options.max, control);
    run.nodes += report.ways->nodes;
    run.states = std::max(run.states, report.ways->states);
  }

  if (options.json) {
    WriteCheckJson(report, options, out);
  } else {
    WriteVerdictText(report, options, out);
  }
  int status = ExitDone;
  if (report.hint->outcome == HintOutcome::Unsolvable) status = ExitUnsolvable;
  if (report.hint->outcome == HintOutcome::Stopped || (report.ways && report.ways->stopped))
    status = ExitStopped;
  return Finish(options, run, err, status);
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
