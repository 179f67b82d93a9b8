/*
 * Runs the book command in stages: claim the target folder, choose the puzzles, make the PDF from
 * them, then hand all the files to one Commit. The files stay in memory until that last step, so a
 * failure while choosing or printing leaves only the temporary folder, which NewFolder's
 * destructor removes.
 */
#include "cli/BookCommand.h"

#include <ostream>
#include <utility>
#include <vector>

#include "cli/BookFolder.h"
#include "cli/Commands.h"
#include "cli/ProgressLine.h"
#include "making/book/BookIndex.h"
#include "making/book/MakeBook.h"
#include "print/BookPdf.h"

namespace pebblewalk {

// RunBook dereferences output and paper without a test, so both checks must pass before it is
// called.
std::string ValidateBook(const CliOptions& options) {
  if (!options.output || *options.output == StandardOutputName) return "book needs -o DIR";
  if (!options.paper) return "--paper needs a4 or letter";
  return "";
}

int RunBook(const CliOptions& options, std::ostream&, std::ostream& err) {
  // The folder is checked and begun before the work, which takes a while, so that a target that
  // cannot be written is known at once.
  NewFolder folder(*options.output);
  if (!folder.Error().empty()) {
    err << folder.Error() << '\n';
    return ExitBadInput;
  }
  BookRequest request;
  request.puzzles = options.puzzles;
  request.seed = options.seed;
  ProgressLine progress(err, options.progressColumns);
  request.progress = [&](const BookProgress& made) {
    progress.Show("book: " + std::to_string(made.chosen) + " of " + std::to_string(made.wanted) +
                  " puzzles, " + std::to_string(made.boardsMade) + " boards made");
  };
  // The progress callback holds references to locals of this function, so request must not be used
  // after it returns.
  const std::optional<Book> book = MakeBook(request);
  // The progress line goes to the same stream as the messages below, so it is cleared before any
  // of them is written.
  progress.Clear();
  if (!book) {
    err << "no book of " << options.puzzles << " distinct puzzles found from seed " << options.seed
        << '\n';
    return ExitUnsolvable;
  }
  const std::optional<std::string> pdf = BookPdf(*book, *options.paper);
  if (!pdf) {
    err << *options.output << ": the printed book could not be made\n";
    return ExitBadInput;
  }
  std::vector<std::pair<std::string, std::string>> files;
  for (const BookPuzzle& puzzle : book->puzzles)
    files.emplace_back(BookPuzzleFileName(puzzle.number), puzzle.file);
  files.emplace_back("book.json", BookIndexJson(*book));
  files.emplace_back("book.pdf", *pdf);
  if (!folder.Commit(files)) {
    err << folder.Error() << '\n';
    return ExitBadInput;
  }
  return ExitDone;
}

}  // namespace pebblewalk
