#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardState.h"
#include "making/book/BookPlan.h"
#include "making/measures/Measures.h"
#include "solver/ways/PickUpOrder.h"

namespace pebblewalk {

struct BookProgress {
  int boardsMade = 0;
  int chosen = 0;
  int wanted = 0;
};

struct BookRequest {
  int puzzles = DefaultBookPuzzles;  // MinBookPuzzles .. MaxBookPuzzles
  std::uint64_t seed = 1;
  int threads = 0;  // boards made at once; 0: one for each core this process may run on, up to 6
  std::vector<BookSection> plan;  // the sections; empty: PlanBook(puzzles)
  // Called on the caller's thread now and then with the boards made so far and the puzzles
  // chosen of those wanted, for a progress display.
  std::function<void(const BookProgress&)> progress = {};
};

struct BookPuzzle {
  int number = 0;    // 1 for the first puzzle of the book
  BoardState board;  // waiting for the start, as Open leaves it
  std::string file;  // the puzzle file's bytes, as Save writes them
  PickUpOrder way;   // the one way to clear it, the start first
  BoardMeasures measures;
};

struct Book {
  std::vector<BookSection> sections;
  std::vector<BookPuzzle> puzzles;  // section by section, in the order they are numbered
};

// The positions the way counter may visit to confirm a book board's one way; a board it cannot
// finish within them rests on CheckOneWay alone. A bound on positions, not on time, so that
// what the book holds never depends on the machine.
inline constexpr std::uint64_t BookCountNodeLimit = 2'000'000;
// The positions each puzzle's measures may count. A tenth of what check --measure counts: the
// small sections are exact within it, and the large ones, whose counts are lower bounds either
// way, are ordered by their lower bounds, so the default book keeps within a minute on two cores.
inline constexpr std::uint64_t BookMeasureBudget = 1'000'000;

// A book of unique boards from the seed, section by section as the request's plan or PlanBook lays
// them out. Each board is GeneratePuzzle's unique board from a seed drawn with Random from the
// book's seed, kept when CheckOneWay finds one way, the way counter finds no second one,
// MeasureBoard measures it, and no earlier board of the book is the same board turned or mirrored.
// A section is ordered by its steps' dead ends, then the start's, then the file's text. The same
// request gives the same book, whatever the number of threads. nullopt when a section does not
// fill within a bounded number of boards.
std::optional<Book> MakeBook(const BookRequest& request);

}  // namespace pebblewalk
