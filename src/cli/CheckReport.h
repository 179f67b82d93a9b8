#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include "board/BoardState.h"
#include "cli/CliOptions.h"
#include "making/measures/Measures.h"
#include "puzzles/PuzzleFile.h"
#include "solver/hint/Hint.h"
#include "solver/ways/SequenceCount.h"

namespace pebblewalk {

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
  // The ways found in full (the hint's first), and where the first two part: the index of the
  // first pick-up that differs. Known when the count is one, or stopped at two or more.
  std::vector<std::vector<Coord>> found;
  std::size_t parting = 0;
  // With --measure, once the board is known to be clearable; measuresStopped when the time limit
  // stopped them.
  std::optional<BoardMeasures> measures;
  bool measuresStopped = false;

  // Whether the time limit stopped any of the searches.
  bool Stopped() const {
    return (hint && hint->outcome == HintOutcome::Stopped) || (ways && ways->stopped) ||
           measuresStopped;
  }
};

// What the file holds; the searches are the caller's.
CheckReport DescribeBoard(const BoardState& state, const PuzzleReadResult& read);

// The lines about the file, printed before the search starts.
void WriteBoardText(const CheckReport& report, std::ostream& out);
// The lines the searches add: clearable or not, and the ways to clear it.
void WriteVerdictText(const CheckReport& report, const CliOptions& options, std::ostream& out);
// The whole report as one JSON object on one line.
void WriteCheckJson(const CheckReport& report, const CliOptions& options, std::ostream& out);

}  // namespace pebblewalk
