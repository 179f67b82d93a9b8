// pebblewalk-cli book, as an author would run it: the folder it makes, its index against its
// files, the same bytes from the same seed, and the refusals that leave nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace pebblewalk::cli_testing {
namespace {

namespace fs = std::filesystem;

// Lists bare names without looking into subfolders. The set sorts them, so comparisons don't
// depend on the order in which the file system returns entries.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// A small book: one board of each size from 6 to 10.
const std::vector<std::string> SmallBook = {"book", "--puzzles", "5", "--seed", "2", "-o"};

// SmallBook ends with -o, so the folder has to be the very next argument; anything added before it
// would be taken as the output folder.
CliRun MakeBookIn(const std::string& folder) {
  std::vector<std::string> args = SmallBook;
  args.push_back(folder);
  return RunCli(args);
}

TEST(BookCommand, TheIndexAgreesWithThePuzzleFiles) {
  const TempDir dir;
  const std::string book = dir.Path("book");
  const CliRun run = MakeBookIn(book);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  const std::string index = ReadFile(book + "/book.json");
  // Groups 1 to 5 capture number, file, size, stones and way. An entry has to sit on one line and
  // end with a line break after its optional comma. The measures are matched only loosely, as
  // their values are not checked here.
  const std::regex entry(
      R"re(\{"number":(\d+),"file":"(\d{3}\.txt)","size":(\d+),"stones":(\d+),"way":(\[\[[0-9,\[\]]*\]\]),"measures":\{[^\n]*\}\}(,?)\n)re");
  std::set<std::string> files = {"book.json", "book.pdf"};
  int number = 0;
  // The iterator skips text that doesn't match, so a malformed entry raises no failure in the
  // loop. It shows up afterwards, as a count below 5 and a puzzle file missing from the expected
  // names.
  auto it = std::sregex_iterator(index.begin(), index.end(), entry);
  for (; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    SCOPED_TRACE(m[2].str());
    // Numbers have to run 1, 2, 3 in index order, without gaps or repeats.
    EXPECT_EQ(std::stoi(m[1]), ++number);
    files.insert(m[2]);
    const std::string puzzle = ReadFile(book + "/" + m[2].str());
    // Cuts out the first two lines with their line ends. For "6\r\n5\r\n..." the first line end is
    // at 1, the search resumes at 3 and finds the second at 4, and adding 2 gives a length of 6.
    EXPECT_EQ(puzzle.substr(0, puzzle.find("\r\n", puzzle.find("\r\n") + 2) + 2),
              m[3].str() + "\r\n" + m[4].str() + "\r\n");
    // The way the index gives is the one way the tool finds in the file.
    const CliRun check = RunCli({"check", "--count", "--json", book + "/" + m[2].str()});
    EXPECT_EQ(check.status, 0);
    // The bracket added after the way closes the found list, so a second way listed there would
    // break the match.
    EXPECT_NE(check.out.find("\"ways\":{\"count\":1,\"exact\":true,\"found\":[" + m[5].str() + "]"),
              std::string::npos)
        << check.out;
  }
  EXPECT_EQ(number, 5);
  EXPECT_EQ(index.front(), '[');
  EXPECT_EQ(index.substr(index.size() - 2), "]\n");
  // The expected set holds the index, the PDF and the files the index names, so an unlisted puzzle
  // or a leftover working file fails here.
  EXPECT_EQ(Names(book), files);
  EXPECT_EQ(ReadFile(book + "/book.pdf").substr(0, 5), "%PDF-");
}

// Comparing the two sets of names first means the loop over one folder covers both. The PDF is
// compared byte for byte too, so content that varies between runs, such as a creation time, would
// fail.
TEST(BookCommand, TheSameSeedGivesTheSameBytes) {
  const TempDir dir;
  ASSERT_EQ(MakeBookIn(dir.Path("first")).status, 0);
  ASSERT_EQ(MakeBookIn(dir.Path("second")).status, 0);
  const std::set<std::string> names = Names(dir.Path("first"));
  EXPECT_EQ(Names(dir.Path("second")), names);
  for (const std::string& name : names)
    EXPECT_EQ(ReadFile(dir.Path("first/" + name)), ReadFile(dir.Path("second/" + name))) << name;
}

TEST(BookCommand, RefusesWhatItCannotDoAndLeavesNothingBehind) {
  struct Case {
    std::vector<std::string> args;  // "DIR" stands for the test's folder
    std::string firstLine;
  };
  // The first four cases fail on the arguments, the last four on the state of the target folder,
  // which the loop below prepares.
  const std::vector<Case> cases = {
      {{"book", "--puzzles", "0", "-o", "DIR/new"},
       "pebblewalk-cli: --puzzles needs a whole number from 1 to 999"},
      {{"book", "--puzzles", "100000", "-o", "DIR/new"},
       "pebblewalk-cli: --puzzles needs a whole number from 1 to 999"},
      {{"book", "--paper", "a5", "-o", "DIR/new"}, "pebblewalk-cli: --paper needs a4 or letter"},
      {{"book", "--puzzles", "1"}, "pebblewalk-cli: book needs -o DIR"},
      {{"book", "--puzzles", "1", "-o", "DIR/a-file/new"},
       "DIR/a-file/new: cannot make the folder: Not a directory"},
      {{"book", "--puzzles", "1", "-o", "DIR/a-file"}, "DIR/a-file: exists and is not a folder"},
      {{"book", "--puzzles", "1", "-o", "DIR/old-book"}, "DIR/old-book: already holds a book"},
      {{"book", "--puzzles", "1", "-o", "DIR/notes"}, "DIR/notes: the folder is not empty"},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, so whatever one run leaves behind can't change the outcome of
    // the next.
    const TempDir dir;
    dir.Write("a-file", "x");
    fs::create_directory(dir.Path("old-book"));
    dir.Write("old-book/book.json", "[\n]\n");
    fs::create_directory(dir.Path("notes"));
    dir.Write("notes/todo.txt", "x");
    const std::set<std::string> before = Names(dir.Path(""));
    std::vector<std::string> args = c.args;
    // Path("") ends in a slash, and parent_path drops it, so "DIR/new" becomes the folder followed
    // by "/new" with a single slash. Arguments and expected message get the same root, so they
    // stay comparable.
    const std::string root = fs::path(dir.Path("")).parent_path().string();
    for (std::string& arg : args)
      if (arg.starts_with("DIR")) arg.replace(0, 3, root);
    std::string firstLine = c.firstLine;
    if (firstLine.starts_with("DIR")) firstLine.replace(0, 3, root);
    const CliRun run = RunCli(args);
    SCOPED_TRACE(args.back());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), firstLine);
    // A refusal of the folder itself is one line; one of the arguments adds the usage.
    if (!firstLine.starts_with("pebblewalk-cli:")) {
      EXPECT_EQ(run.err, firstLine + "\n");
    }
    // Names sees the top level only, so this catches a newly made folder, while old-book needs its
    // own check for added files.
    EXPECT_EQ(Names(dir.Path("")), before);
    EXPECT_EQ(Names(dir.Path("old-book")), std::set<std::string>{"book.json"});
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
