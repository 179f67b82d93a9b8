/*
 * Runs the mend command: loads the board, lets Mend look for changes under a time limit, reports
 * the MendResult as text or JSON, and writes the first proposal's board where -o names. The
 * verdict on the given board steers the report: None and One leave nothing to mend, Several is the
 * case whose proposals the text lists, and Stopped means the limit came before the ways were
 * known. StatusOf turns the same result into the exit status, unless writing the output fails
 * first.
 */
#include "cli/MendCommand.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/JsonObject.h"
#include "cli/LoadPuzzle.h"
#include "cli/OutputFile.h"
#include "cli/ProgressLine.h"
#include "cli/ResultJson.h"
#include "cli/ResultText.h"
#include "making/mend/Mend.h"
#include "puzzles/PuzzleFile.h"
#include "solver/common/TimeLimit.h"

namespace pebblewalk {

namespace {

using Verdict = OneWayCheck::Verdict;

// Without --time-limit a mend gives up after this many seconds, as an author waits for it.
constexpr double DefaultMendSeconds = 10;

constexpr std::array<std::string_view, 2> WayNames = {"first", "second"};

// A move is worded first, from its first edit's position to its second's. Otherwise the first
// edit's kind words the whole change, so edits that are no move must share one kind: two added
// stones read "put stones on A and B".
std::string ChangeText(const BoardChange& change) {
  if (IsMove(change)) return "move " + Position(change[0].at) + " to " + Position(change[1].at);
  const bool removed = change.front().kind == StoneEdit::Kind::Remove;
  std::string text = removed              ? "take away "
                     : change.size() == 1 ? "put a stone on "
                                          : "put stones on ";
  for (std::size_t i = 0; i < change.size(); ++i)
    text += (i == 0 ? "" : " and ") + Position(change[i].at);
  return text;
}

std::string PickUps(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " pick-up" : " pick-ups");
}

// "the second way breaks at pick-up 23 (4 4)": the first pick-up of the other old way that the
// changed board no longer allows.
std::string OtherText(const MendProposal& p) {
  // `follows` must be 0 or 1, so that 1 minus it picks the other way's name.
  const std::string name = "the " + std::string(WayNames[1 - p.follows]) + " way ";
  // `otherHeld` counts the pick-ups that still work, so it is also the index of the first that
  // breaks: 22 held prints pick-up 23. When all hold there is no such index, and `other` must not
  // be read at it.
  if (p.otherHeld >= p.other.size()) return name + "becomes the same";
  return name + "breaks at pick-up " + std::to_string(p.otherHeld + 1) + " (" +
         Position(p.other[p.otherHeld]) + ")";
}

void WriteText(const MendResult& result, std::ostream& out) {
  const OneWayCheck& given = result.given;
  if (given.verdict == Verdict::None) {
    out << "clearable: no\nnothing to mend: the board cannot be cleared\n";
    return;
  }
  if (given.verdict == Verdict::One) {
    out << "ways to clear: 1\nnothing to mend: the board has one way already\n";
    return;
  }
  if (given.verdict == Verdict::Several) {
    out << "ways to clear: 2 or more\n" << PartingText(given.ways, given.parting) << '\n';
    const std::string stones = result.stones == 2 ? "two stones" : "one stone";
    if (result.proposals.empty()) {
      // A stopped search cannot say that no change works, so it tells how many it tried instead.
      if (result.stopped) {
        out << "no change found that leaves one way (" << result.tried << " tried)\n";
      } else {
        out << "no change of one or two stones leaves one way\n";
      }
    } else {
      out << "changes of " << stones << " that leave one way: " << result.proposals.size() << '\n';
    }
    for (std::size_t i = 0; i < result.proposals.size(); ++i) {
      const MendProposal& p = result.proposals[i];
      out << i + 1 << ". " << ChangeText(p.change) << ": one way (" << PickUps(p.way.size())
          << "), keeps " << PickUps(p.kept) << " of the " << WayNames[p.follows] << " way; "
          << OtherText(p) << '\n';
    }
  }
  // Reached for Several and Stopped; a search cut short may still have listed proposals above.
  if (result.stopped) out << StoppedText << '\n';
}

std::vector<Coord> EditsOf(const BoardChange& change, StoneEdit::Kind kind) {
  std::vector<Coord> at;
  for (const StoneEdit& edit : change)
    if (edit.kind == kind) at.push_back(edit.at);
  return at;
}

void WriteJson(const MendResult& result, std::ostream& out) {
  const OneWayCheck& given = result.given;
  JsonObject json;
  AddClearable(json, given.verdict == Verdict::Stopped, given.verdict != Verdict::None);
  // Unless stopped, the ways are all there are (One, None) or two of several, which part.
  if (given.verdict != Verdict::Stopped)
    json.Object("ways", WaysJson(given.ways.size(), given.verdict != Verdict::Several, given.ways,
                                 given.parting));
  std::vector<JsonObject> proposals;
  for (const MendProposal& p : result.proposals) {
    JsonObject proposal;
    proposal.Positions("removed", EditsOf(p.change, StoneEdit::Kind::Remove))
        .Positions("added", EditsOf(p.change, StoneEdit::Kind::Add))
        .Positions("way", p.way)
        .Unsigned("follows", p.follows + 1)
        .Unsigned("kept", p.kept);
    // Null tells the reader that the other way never breaks; otherwise the number counts from 1,
    // as in the text.
    if (p.otherHeld >= p.other.size()) {
      proposal.Null("otherBreaksAt");
    } else {
      proposal.Unsigned("otherBreaksAt", p.otherHeld + 1);
    }
    proposals.push_back(proposal);
  }
  json.Number("stonesChanged", result.stones)
      .Objects("proposals", proposals)
      .Unsigned("tried", result.tried)
      .Bool("stopped", result.stopped);
  out << json.Text() << '\n';
}

// For Several, a proposal counts as done even when the search was stopped. Without one, a stop
// gives ExitStopped, since a longer run might still find a change.
int StatusOf(const MendResult& result) {
  switch (result.given.verdict) {
    case Verdict::None:
      return ExitUnsolvable;
    case Verdict::One:
      return ExitDone;
    case Verdict::Stopped:
      return ExitStopped;
    case Verdict::Several:
      break;
  }
  if (!result.proposals.empty()) return ExitDone;
  return result.stopped ? ExitStopped : ExitUnsolvable;
}

}  // namespace

int RunMend(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::optional<BoardState> loaded = LoadOrReport(options, err);
  if (!loaded) return ExitBadInput;
  const TimeLimit limit(options.timeLimit.value_or(DefaultMendSeconds));
  ProgressLine progress(err, options.progressColumns);
  MendRequest request{.cancel = limit.Flag()};
  request.progress = [&](const MendProgress& done) {
    progress.Show("mend: " + std::to_string(done.decided) + " of " + std::to_string(done.changes) +
                  " changes of " + std::to_string(done.stones) +
                  (done.stones == 1 ? " stone" : " stones") + " decided, " +
                  std::to_string(done.ones) + " leave one way");
  };
  const MendResult result = Mend(*loaded, request);
  // Cleared before the report, as the destructor would remove the line only after the report was
  // written.
  progress.Clear();
  // Without -o the comparison is false and the text is written. With the puzzle itself on `out`
  // the text is left out, so the two do not mix.
  const bool puzzleOnStandardOutput = options.output == StandardOutputName;
  if (options.json) {
    WriteJson(result, out);
  } else if (!puzzleOnStandardOutput) {
    WriteText(result, out);
  }
  // Only the first proposal is written as a board; with none, the output is not touched. A failed
  // write outranks the mend's own status.
  if (options.output && !result.proposals.empty()) {
    const int written =
        WriteOutput(*options.output, FormatPuzzle(result.proposals.front().board), out, err);
    if (written != ExitDone) return written;
  }
  return StatusOf(result);
}

}  // namespace pebblewalk
