#pragma once

#include <string>

#include "making/book/MakeBook.h"

namespace pebblewalk {

// The name of a book puzzle's file: its number in three digits, "001.txt".
std::string BookPuzzleFileName(int number);

// The book's index, book.json: a JSON list with one object a line for each puzzle, its number,
// file, size, stones, way (a pick-up order as `check --json` lists ways: [[x, y], ...], the
// start first) and measures (goodStarts, moves, forced, choices, start and steps with their
// deadEnds and lookAhead, exact). Plain ASCII, LF line ends, the same bytes on every platform.
std::string BookIndexJson(const Book& book);

}  // namespace pebblewalk
