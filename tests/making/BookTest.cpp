// The book of unique puzzles: how it is laid out in sections, that every puzzle has one way and
// no two are the same board turned or mirrored, the order within a section, and that a seed
// gives the same files whatever the number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "making/book/BoardSymmetry.h"
#include "making/book/BookIndex.h"
#include "making/book/MakeBook.h"
#include "making/generate/WalkLaid.h"
#include "puzzles/PuzzleFile.h"
#include "solver/common/TimeLimit.h"
#include "solver/ways/OneWay.h"
#include "solver/ways/SequenceCount.h"
#include "support/Fnv1a.h"

namespace pebblewalk {
namespace {

// All of a book's bytes but the PDF's: the files in order, then the index.
std::string Contents(const Book& book) {
  std::string all;
  for (const BookPuzzle& p : book.puzzles) all += BookPuzzleFileName(p.number) + '\n' + p.file;
  return all + BookIndexJson(book);
}

// One small book shared by the tests below, quick under the sanitizers too.
const std::vector<BookSection> SmallPlan = {{6, 8, 4}, {7, 10, 3}, {9, 15, 2}};

const Book& SmallBook() {
  static const Book book = *MakeBook({.seed = 5, .threads = 2, .plan = SmallPlan});
  return book;
}

struct PlanCase {
  int puzzles;
  std::vector<std::array<int, 3>> sections;  // size, stones, puzzles
};

TEST(BookPlan, SharesThePuzzlesOutFromTheSmallestSizeUp) {
  const std::vector<PlanCase> cases = {
      {120,
       {{6, 8, 12},
        {7, 10, 12},
        {8, 12, 12},
        {9, 15, 12},
        {10, 18, 12},
        {11, 24, 12},
        {13, 32, 12},
        {15, 40, 12},
        {20, 60, 12},
        {25, 70, 12}}},
      {3, {{6, 8, 1}, {7, 10, 1}, {8, 12, 1}}},
      {12,
       {{6, 8, 2},
        {7, 10, 2},
        {8, 12, 1},
        {9, 15, 1},
        {10, 18, 1},
        {11, 24, 1},
        {13, 32, 1},
        {15, 40, 1},
        {20, 60, 1},
        {25, 70, 1}}},
  };
  for (const PlanCase& c : cases) {
    std::vector<std::array<int, 3>> plan;
    for (const BookSection& s : PlanBook(c.puzzles)) plan.push_back({s.size, s.stones, s.puzzles});
    EXPECT_EQ(plan, c.sections) << c.puzzles << " puzzles";
  }
}

TEST(BoardSymmetry, TheEightTurnsAndMirrorsOfABoardShareOneKey) {
  // An L of three stones and a lone one on a board of size 7: no symmetry maps it to itself, so
  // its eight images are eight different boards.
  const std::vector<Coord> stones = {{1, 1}, {1, 2}, {2, 1}, {5, 4}};
  const SymmetryKey key = CanonicalStones(BoardWithStones(7, stones));
  std::set<SymmetryKey> images;
  for (int s = 0; s < 8; ++s) {
    std::vector<Coord> image;
    for (Coord c : stones) {
      if ((s & 1) != 0) c.x = 7 - c.x;
      if ((s & 2) != 0) c.y = 7 - c.y;
      if ((s & 4) != 0) std::swap(c.x, c.y);
      image.push_back(c);
    }
    std::ranges::sort(image,
                      [](Coord a, Coord b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    images.insert({7, image});
    EXPECT_EQ(CanonicalStones(BoardWithStones(7, image)), key) << "symmetry " << s;
  }
  EXPECT_EQ(images.size(), 8u);
  EXPECT_FALSE(CanonicalStones(BoardWithStones(7, {{1, 1}, {1, 2}, {2, 1}, {5, 5}})) == key);
  // How far apart: a mirror image is the same board, one stone moved is two stones apart.
  const BoardState board = BoardWithStones(7, stones);
  EXPECT_EQ(StonesApart(board, BoardWithStones(7, {{6, 1}, {6, 2}, {5, 1}, {2, 4}})), 0);
  EXPECT_EQ(StonesApart(board, BoardWithStones(7, {{1, 1}, {1, 2}, {2, 1}, {5, 5}})), 2);
  EXPECT_EQ(StonesApart(board, BoardWithStones(7, {{3, 3}, {3, 4}, {4, 3}, {4, 4}})), 8);
}

TEST(Book, EveryPuzzleHasOneWayAndNoTwoAreTheSameOrNeighbours) {
  const Book& book = SmallBook();
  ASSERT_EQ(book.puzzles.size(), 9u);
  std::set<SymmetryKey> keys;
  for (const BookPuzzle& p : book.puzzles) {
    SCOPED_TRACE("puzzle " + std::to_string(p.number));
    EXPECT_EQ(p.file, FormatPuzzle(p.board));
    const OneWayCheck check = CheckOneWay(p.board);
    ASSERT_EQ(check.verdict, OneWayCheck::Verdict::One);
    EXPECT_EQ(check.ways.front(), p.way);
    const TimeLimit limit(10.0);
    const SequenceCount count = CountClearingSequences(p.board, 2, {.cancel = limit.Flag()});
    if (!count.stopped) {
      EXPECT_EQ(count.count, 1u);
    }
    EXPECT_TRUE(keys.insert(CanonicalStones(p.board)).second) << p.file;
    // Nor two of a section a stone apart.
    for (const BookPuzzle& other : book.puzzles)
      if (other.number < p.number && other.board.Cols == p.board.Cols) {
        EXPECT_GE(StonesApart(p.board, other.board), 4) << other.number;
      }
  }
}

TEST(Book, EachSectionRisesInSizeAndGoesFromTheFewestDeadEndsToTheMost) {
  const Book& book = SmallBook();
  std::size_t at = 0;
  for (const BookSection& section : book.sections) {
    for (int i = 0; i < section.puzzles; ++i, ++at) {
      const BookPuzzle& p = book.puzzles[at];
      EXPECT_EQ(p.number, static_cast<int>(at) + 1);
      EXPECT_EQ(p.board.Cols, section.size);
      EXPECT_EQ(static_cast<int>(p.way.size()), section.stones);
      if (i == 0) continue;
      const BookPuzzle& before = book.puzzles[at - 1];
      EXPECT_LE(
          std::tie(before.measures.steps.deadEnds, before.measures.start.deadEnds, before.file),
          std::tie(p.measures.steps.deadEnds, p.measures.start.deadEnds, p.file));
    }
  }
  EXPECT_EQ(at, book.puzzles.size());
}

TEST(Book, TheSeedGivesTheSameFilesOnAnyNumberOfThreads) {
  const std::string contents = Contents(SmallBook());
  for (const int threads : {1, 3}) {
    const std::optional<Book> again = MakeBook({.seed = 5, .threads = threads, .plan = SmallPlan});
    ASSERT_TRUE(again);
    EXPECT_EQ(Contents(*again), contents) << threads << " threads";
  }
  // The files of this seed, pinned: a published book must be made again from its seed.
  EXPECT_EQ(Fnv1a(contents), 15587933049524374708u) << contents.substr(0, 400);
}

}  // namespace
}  // namespace pebblewalk
