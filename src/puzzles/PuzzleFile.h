#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "board/Picture.h"

namespace pebblewalk {

// A puzzle file is a stream of decimal integers: the grid size, the stone count N, then N
// pairs "x y". Lines end in CR LF when written; for reading, any white space separates values.

// The exact bytes a save writes: the size, the number of stones in the square
// 0 .. Extent-1, then one "x y" line per stone, column by column.
std::string FormatPuzzle(const BoardState& state);

// The first thing wrong with a file, in the order the reader meets it. The game loads what it
// can of a damaged file; a strict tool can refuse anything but None.
enum class PuzzleProblem {
  None,
  NoSize,            // the input ends before the grid size
  NoCount,           // the input ends before the stone count
  FewerPairs,        // the input ends before the count's last pair is complete
  NotANumber,        // a value is not a decimal integer within the signed 32-bit range
  PairOutsideBoard,  // a pair has x or y outside 0 .. MaxGrid-1; it is skipped, reading goes on
};

struct PuzzleReadResult {
  std::optional<std::int32_t> size;   // as read, before any capping
  std::optional<std::int32_t> count;  // as read; a count of 0 or less means no pairs
  // The cells that the complete pairs inside the board arrays name, each once, in the order
  // first read. Bounded by the board, so a huge file cannot exhaust memory.
  std::vector<Coord> pairs;
  std::int64_t pairsRead = 0;     // complete pairs read, skipped and repeated ones included
  std::int64_t pairsOutside = 0;  // complete pairs skipped because they lie outside the board
  bool complete = false;          // every value up to the N-th pair could be read

  PuzzleProblem problem = PuzzleProblem::None;  // the first problem found
  std::int64_t problemLine = 0;                 // 1-based line where it was found
  std::string problemText;                      // one line for a person, empty when None

  bool WellFormed() const { return problem == PuzzleProblem::None; }
};

// Reads one puzzle the way formatted `>>` extraction of 32-bit integers would: white space of
// any kind (blank, tab, CR, LF, VT, FF) before each value, an optional sign, decimal digits.
// Reading stops at the first value that is missing or is not such an integer; whatever follows
// the N-th pair is not read. Works in one pass with memory bounded by the board size.
PuzzleReadResult ReadPuzzle(std::istream& in);

// Reads the named file, or nullopt when it cannot be opened for reading (a folder included);
// then `openError`, when given, holds why as an errno value (EISDIR for a folder, 0 when the
// system gave no reason). A FIFO is read as it comes, waiting for its writer: a tool reads
// process substitutions so.
std::optional<PuzzleReadResult> ReadPuzzleFile(const std::string& name, int* openError = nullptr);

// Reads the named file only when it is a regular file, never waiting to open it; nullopt for
// anything else (a FIFO, a device, a folder) and for a name that cannot be opened. For a
// window, which must not freeze on a FIFO that nobody writes.
std::optional<PuzzleReadResult> ReadRegularPuzzleFile(const std::string& name);

// Loads a read result as Open does: the size (capped at MaxSize, no lower bound; kept when it
// could not be read), the square 0 .. Extent-1 cleared, the pairs set, a plain redraw, and play
// mode waiting for the start. Returns the text the size field must show.
std::string ApplyPuzzle(BoardState& state, Picture& picture, const PuzzleReadResult& read);

}  // namespace pebblewalk
