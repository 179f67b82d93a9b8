/*
 * Checks the puzzle reader, loader and writer on arbitrary bytes. The text is read twice, by
 * `ReadPuzzle` and by plain stream extraction, and the two results are compared; only if they
 * agree is the read result loaded onto a prepared board, saved, read back and saved again. The
 * checks stop at the first broken rule and return its description, so later ones may rely on what
 * earlier ones established.
 */
#include "PuzzleReaderEntry.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <vector>

#include "board/BoardState.h"
#include "board/Picture.h"
#include "puzzles/PuzzleFile.h"

namespace pebblewalk {

namespace {

// What plain `>>` extraction makes of the same bytes: the values it reads before the first
// failure, with the cells of the pairs inside the board.
struct ReferenceRead {
  std::optional<std::int32_t> size;
  std::optional<std::int32_t> count;
  Grid stones{};
  bool complete = false;
};

// Every early return keeps what was read so far. From "5 2 1 1 3" come size 5, count 2 and a stone
// at (1, 1), but `complete` stays false because the second pair has no y.
ReferenceRead ReadWithExtraction(const std::string& text) {
  ReferenceRead ref;
  std::istringstream in(text);
  std::int32_t size = 0, count = 0;
  if (!(in >> size)) return ref;
  ref.size = size;
  if (!(in >> count)) return ref;
  ref.count = count;
  for (std::int32_t k = 0; k < count; ++k) {
    std::int32_t x = 0, y = 0;
    if (!(in >> x >> y)) return ref;
    SetCell(ref.stones, x, y, true);
  }
  ref.complete = true;
  return ref;
}

bool SameSquare(const Grid& a, const Grid& b, std::int32_t extent) {
  const std::int32_t limit = WalkLimit(extent);
  for (std::int32_t x = 0; x < limit; ++x)
    for (std::int32_t y = 0; y < limit; ++y)
      if (HasStone(a, x, y) != HasStone(b, x, y)) return false;
  return true;
}

BoardState StartupInPlay() {
  BoardState state;
  ApplyStartupBoard(state);
  // Stones far outside the start-up square show whether a load leaves them alone.
  SetCell(state.Board, 29, 29, true);
  SetCell(state.Board, 15, 0, true);
  state.Playing = true;
  // The opposite of what a load must leave behind, so `CheckLoad` can tell that the load set it.
  state.AwaitingStart = false;
  return state;
}

std::string CheckReadAgainstReference(const PuzzleReadResult& read, const std::string& text) {
  const ReferenceRead ref = ReadWithExtraction(text);
  if (read.size != ref.size) return "size differs from >> extraction";
  if (read.count != ref.count) return "count differs from >> extraction";
  if (read.complete != ref.complete) return "completeness differs from >> extraction";
  if (read.WellFormed() != read.problemText.empty()) return "problem text does not match";
  if (read.pairsOutside > read.pairsRead) return "more pairs skipped than read";
  if (read.pairs.size() > static_cast<std::size_t>(MaxGrid * MaxGrid)) return "too many pairs";
  // `count` can be dereferenced here: the checks above tied it and `complete` to the reference,
  // which completes only after reading a count. A negative count, say -3, is complete with 0 pairs
  // read.
  if (read.complete && read.pairsRead != std::max<std::int64_t>(*read.count, 0))
    return "a complete read did not read count pairs";
  if (read.pairsOutside > 0 && read.WellFormed()) return "a skipped pair was not reported";
  if (read.complete && read.pairsOutside == 0 && !read.WellFormed())
    return "a complete read with every pair inside reports a problem";
  if (!read.complete && read.WellFormed()) return "an incomplete read reports no problem";
  Grid cells{};
  for (const Coord c : read.pairs) {
    if (!InGrid(c.x, c.y)) return "a pair outside the board was kept";
    // The reference grid cannot show a repeated pair, so duplicates in the list are caught here.
    if (HasStone(cells, c.x, c.y)) return "a cell was listed twice";
    SetCell(cells, c.x, c.y, true);
  }
  if (cells != ref.stones) return "stones differ from >> extraction";
  return {};
}

std::string CheckLoad(const PuzzleReadResult& read) {
  static Picture picture(64, 64);
  const BoardState before = StartupInPlay();
  BoardState state = before;
  const std::string field = ApplyPuzzle(state, picture, read);

  // Only the upper end is limited; zero and negative sizes are expected to come through unchanged,
  // and a text without a readable size keeps the board's old one.
  const std::int32_t expectedSize = read.size ? std::min(*read.size, MaxSize) : before.Cols;
  if (state.Cols != expectedSize || state.Rows != state.Cols) return "wrong size after load";
  if (state.Extent != state.Cols + 1) return "Extent is not Cols + 1";
  if (field != std::to_string(state.Cols)) return "size field text does not match the size";
  if (!state.Playing || !state.AwaitingStart) return "not waiting for the start";
  if (state.SavedBoard != before.SavedBoard) return "SavedBoard changed";

  // Built from the old board, so stones outside the cleared square must survive the load. The
  // pairs go in after the clearing, which would otherwise wipe them.
  Grid expected = before.Board;
  FillSquare(expected, state.Extent, false);
  for (const Coord c : read.pairs) SetCell(expected, c.x, c.y, true);
  if (state.Board != expected) return "board differs from the pairs read";

  // What the game saves must read back as a well-formed file of the same board.
  const std::string saved = FormatPuzzle(state);
  std::istringstream again(saved);
  const PuzzleReadResult reread = ReadPuzzle(again);
  if (!reread.WellFormed()) return "a saved board reads back with a problem";
  BoardState copy = before;
  ApplyPuzzle(copy, picture, reread);
  // Only the square is compared, since a pair may lie inside the grid yet beyond the loaded size.
  if (copy.Cols != state.Cols || !SameSquare(copy.Board, state.Board, state.Extent))
    return "a saved board does not read back the same";
  if (FormatPuzzle(copy) != saved) return "saving twice gives different bytes";
  return {};
}

}  // namespace

std::string CheckPuzzleInput(std::span<const std::uint8_t> bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::istringstream in(text);
  const PuzzleReadResult read = ReadPuzzle(in);
  if (std::string fault = CheckReadAgainstReference(read, text); !fault.empty()) return fault;
  return CheckLoad(read);
}

}  // namespace pebblewalk
