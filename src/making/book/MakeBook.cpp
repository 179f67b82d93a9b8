#include "making/book/MakeBook.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <tuple>

#include "making/Cores.h"
#include "making/Random.h"
#include "making/book/BoardSymmetry.h"
#include "making/generate/Generate.h"
#include "puzzles/PuzzleFile.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"

namespace pebblewalk {

namespace {

// The machine is shared; a book is made in the background of other work.
constexpr int MaxThreads = 6;

// The boards a section may try for each puzzle it holds, and a few more, before it gives up.
constexpr int TriesPerPuzzle = 4;
// Two puzzles of a section lie at least this far apart (StonesApart): one stone moved is 2, and a
// player who has just solved a board would hardly call its neighbour a new puzzle.
constexpr int FewestStonesApart = 4;
constexpr int ExtraTries = 16;

struct Candidate {
  BookSection section;
  std::uint64_t seed = 0;
};

struct Made {
  BookPuzzle puzzle;  // numbered once the book is in order
  SymmetryKey key;
};

std::optional<Made> MakeOne(const Candidate& candidate) {
  const std::optional<BoardState> board =
      GeneratePuzzle({candidate.section.size, candidate.section.stones, candidate.seed, true});
  if (!board) return std::nullopt;
  const OneWayCheck check = CheckOneWay(*board);
  if (check.verdict != OneWayCheck::Verdict::One) return std::nullopt;
  const SequenceCount count = CountClearingSequences(*board, 2, {.nodeLimit = BookCountNodeLimit});
  if (!count.stopped && count.count != 1) return std::nullopt;
  const std::optional<BoardMeasures> measures = MeasureBoard(*board, {}, BookMeasureBudget);
  if (!measures) return std::nullopt;
  return Made{{.board = *board,
               .file = FormatPuzzle(*board),
               .way = check.ways.front(),
               .measures = *measures},
              CanonicalStones(*board)};
}

// Makes every candidate, on up to `threads` threads; the results stand in the candidates' order.
// `finished`, if any, hears on the calling thread how many are made after each it made itself.
std::vector<std::optional<Made>> MakeAll(const std::vector<Candidate>& candidates, int threads,
                                         const std::function<void(std::size_t)>& finished) {
  std::vector<std::optional<Made>> made(candidates.size());
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  auto work = [&](bool caller) {
    for (std::size_t i = next++; i < candidates.size(); i = next++) {
      made[i] = MakeOne(candidates[i]);
      const std::size_t count = ++done;
      if (caller && finished) finished(count);
    }
  };
  std::vector<std::jthread> workers;
  const std::size_t count =
      std::min<std::size_t>(static_cast<std::size_t>(threads), candidates.size());
  for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work, false);
  work(true);
  return made;
}

bool EasierFirst(const BookPuzzle& a, const BookPuzzle& b) {
  return std::tie(a.measures.steps.deadEnds, a.measures.start.deadEnds, a.file) <
         std::tie(b.measures.steps.deadEnds, b.measures.start.deadEnds, b.file);
}

}  // namespace

std::optional<Book> MakeBook(const BookRequest& request) {
  const int threads =
      std::clamp(request.threads > 0 ? request.threads : UsableCores(), 1, MaxThreads);
  Book book;
  book.sections = request.plan.empty() ? PlanBook(request.puzzles) : request.plan;
  Random bookRandom(request.seed);
  std::vector<Random> seeds;
  for (std::size_t i = 0; i < book.sections.size(); ++i) seeds.emplace_back(bookRandom.Next());

  // Each round makes, for every section still short, as many boards as it lacks, all sections'
  // boards together so that the threads stay busy; they are then taken in the order they were
  // drawn, so the book does not depend on which thread finished first.
  std::vector<std::vector<BookPuzzle>> chosen(book.sections.size());
  std::vector<int> tries(book.sections.size(), 0);
  std::set<SymmetryKey> seen;
  int boardsMade = 0;
  int chosenSoFar = 0;
  const auto tell = [&](std::size_t finished) {
    if (request.progress)
      request.progress({boardsMade + static_cast<int>(finished), chosenSoFar, request.puzzles});
  };
  for (;;) {
    std::vector<Candidate> candidates;
    std::vector<std::size_t> sectionOf;
    for (std::size_t s = 0; s < book.sections.size(); ++s) {
      const BookSection& section = book.sections[s];
      const int missing = section.puzzles - static_cast<int>(chosen[s].size());
      if (missing == 0) continue;
      if (tries[s] + missing > TriesPerPuzzle * section.puzzles + ExtraTries) return std::nullopt;
      tries[s] += missing;
      for (int i = 0; i < missing; ++i) {
        candidates.push_back({section, seeds[s].Next()});
        sectionOf.push_back(s);
      }
    }
    if (candidates.empty()) break;
    std::vector<std::optional<Made>> made = MakeAll(candidates, threads, tell);
    boardsMade += static_cast<int>(made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (!made[i]) continue;
      if (!seen.insert(made[i]->key).second) continue;
      std::vector<BookPuzzle>& section = chosen[sectionOf[i]];
      const BoardState& board = made[i]->puzzle.board;
      if (std::ranges::any_of(section, [&](const BookPuzzle& other) {
            return StonesApart(board, other.board) < FewestStonesApart;
          }))
        continue;
      section.push_back(std::move(made[i]->puzzle));
      ++chosenSoFar;
    }
  }
  for (std::vector<BookPuzzle>& section : chosen) {
    std::ranges::sort(section, EasierFirst);
    for (BookPuzzle& puzzle : section) {
      puzzle.number = static_cast<int>(book.puzzles.size()) + 1;
      book.puzzles.push_back(std::move(puzzle));
    }
  }
  return book;
}

}  // namespace pebblewalk
