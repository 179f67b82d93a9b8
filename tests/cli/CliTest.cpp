#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "SlowWalk.h"

namespace pebblewalk::cli_testing {
namespace {

std::vector<std::pair<int, int>> Square(int from, int to) {
  std::vector<std::pair<int, int>> stones;
  for (int x = from; x <= to; ++x)
    for (int y = from; y <= to; ++y) stones.push_back({x, y});
  return stones;
}

std::string Block(int from, int to) {
  return Puzzle(to + 1, Square(from, to));
}

// Small boards every case below may name; each test writes them into its own folder.
const std::map<std::string, std::string>& Fixtures() {
  static const std::map<std::string, std::string> fixtures = {
      {"sample1.txt", Puzzle(10, {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}})},
      // Sample1 after the start on 1 2 and the moves to 2 2 and 2 3, the player on 2 3.
      {"sample1-played.txt", Puzzle(10, {{2, 1}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}})},
      // The player on 3 2 with three stones around; where the last move came from decides.
      {"turn.txt", Puzzle(10, {{3, 1}, {3, 2}, {5, 1}, {5, 2}})},
      {"velmo.txt", Puzzle(10, {{4, 4},
                                {4, 5},
                                {4, 6},
                                {5, 3},
                                {5, 4},
                                {5, 5},
                                {5, 6},
                                {5, 7},
                                {6, 4},
                                {6, 5},
                                {6, 6}})},
      // Read as any white space between the values, like the game; 35 is taken as 29.
      {"capped.txt", "35\n2 1 1\t3 1\n"},
      {"line.txt", Puzzle(10, {{1, 1}, {2, 1}, {4, 1}})},
      // (0, 1) lies on a border line; (5, 5) on the far border, outside every search.
      {"edges.txt", Puzzle(5, {{0, 1}, {1, 1}, {5, 5}})},
      // (7, 7) lies beyond the far border: out of play, as in the game, whose win test skips it.
      {"beyond.txt", Puzzle(5, {{1, 1}, {3, 1}, {7, 7}})},
      {"repeated.txt", Puzzle(10, {{1, 1}, {3, 1}, {1, 1}})},
      {"empty.txt", ""},
      {"nocount.txt", "10\r\n"},
      {"fewer.txt", "10\r\n3\r\n1 1\r\n"},
      {"word.txt", "10\r\n2\r\n1 x\r\n"},
      {"outside.txt", "10\r\n1\r\n30 1\r\n"},
      {"block12.txt", Block(1, 12)},
      // Every cell holds a stone, and all but one lie beyond a grid of size 1: check lists
      // them all, some 12 KB.
      {"spilled.txt", Puzzle(1, Square(0, 29))},
      // The hint finds a start at once; the count finds no way in seconds.
      {"slowwalk.txt", Puzzle(25, SlowWalkStones())},
  };
  return fixtures;
}

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, text] : Fixtures()) dir_.Write(name, text);
  }
  // Runs the program with every argument that names a fixture replaced by its path.
  CliRun Run(std::vector<std::string> args) const {
    for (std::string& arg : args)
      if (Fixtures().contains(arg) || arg == "missing.txt" || arg.ends_with(".out"))
        arg = dir_.Path(arg);
    return RunCli(args);
  }
  std::string Path(const std::string& name) const { return dir_.Path(name); }

  TempDir dir_;
};

// A test name made of the letters and digits of the arguments, so a failure says which case.
std::string CaseName(std::size_t index, const std::vector<std::string>& args) {
  std::string name = std::to_string(index);
  for (const std::string& arg : args) {
    name += '_';
    for (const char c : arg)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

struct CommandCase {
  std::vector<std::string> args;
  std::string out;
  int status;
  friend void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.args);
  }
};

class CommandOutput : public CliTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandOutput, PrintsResultAndExitStatus) {
  const CommandCase& c = GetParam();
  const CliRun run = Run(c.args);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandOutput,
    ::testing::Values(
        CommandCase{{"hint", "sample1.txt"}, "1 2\n", 0},
        CommandCase{{"solve", "sample1.txt"}, "1 2\n2 2\n2 3\n3 3\n4 3\n4 4\n2 4\n2 1\n", 0},
        CommandCase{{"hint", "velmo.txt"}, "Unsolvable!!\n", 1},
        CommandCase{{"solve", "velmo.txt"}, "Unsolvable!!\n", 1},
        CommandCase{{"hint", "capped.txt"}, "1 1\n", 0},
        CommandCase{{"solve", "capped.txt"}, "1 1\n3 1\n", 0},
        // The first stone that leads to a finish, not the one that finishes soonest.
        CommandCase{{"solve", "line.txt"}, "1 1\n2 1\n4 1\n", 0},
        CommandCase{{"hint", "edges.txt"}, "Unsolvable!!\n", 1},
        CommandCase{{"check", "sample1.txt"},
                    "size: 10\nstones: 8\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 2\n",
                    0},
        // The stones leave the board in one order only.
        CommandCase{{"check", "--count", "sample1.txt"},
                    "size: 10\nstones: 8\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 2\nways to clear: 1\n",
                    0},
        CommandCase{{"check", "--count", "--max=1", "line.txt"},
                    "size: 10\nstones: 3\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 1\n"
                    "ways to clear: 1 or more (a larger --max N counts further)\n",
                    0},
        // The default bound: one way or several, and how to count on.
        CommandCase{{"check", "--count", "line.txt"},
                    "size: 10\nstones: 3\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 1\n"
                    "ways to clear: 2 or more (a larger --max N counts further)\n"
                    "first two ways part at pick-up 1: 1 1 or 4 1\n",
                    0},
        // Stopping on a stone and passing over it are one way: one from each end.
        CommandCase{{"check", "--count", "--max", "100", "line.txt"},
                    "size: 10\nstones: 3\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 1\nways to clear: 2\n"
                    "first two ways part at pick-up 1: 1 1 or 4 1\n",
                    0},
        CommandCase{{"check", "--count", "velmo.txt"},
                    "size: 10\nstones: 11\nnot drawn: none\noutside the search: none\n"
                    "clearable: no\nways to clear: 0\n",
                    1},
        CommandCase{{"check", "capped.txt"},
                    "size: 29 (the file says 35)\nstones: 2\nnot drawn: none\n"
                    "outside the search: none\nclearable: yes, from 1 1\n",
                    0},
        CommandCase{{"check", "edges.txt"},
                    "size: 5\nstones: 3\nnot drawn: 0 1, 5 5\noutside the search: 5 5\n"
                    "clearable: no\n",
                    1},
        CommandCase{{"check", "--count", "--max", "5", "beyond.txt"},
                    "size: 5\nstones: 3\nnot drawn: 7 7\noutside the search: 7 7\n"
                    "clearable: yes, from 1 1\nways to clear: 2\n"
                    "first two ways part at pick-up 1: 1 1 or 3 1\n",
                    0},
        CommandCase{{"check", "--count", "--max", "5", "repeated.txt"},
                    "size: 10\nstones: 2 (3 pairs, 1 repeated)\nnot drawn: none\n"
                    "outside the search: none\nclearable: yes, from 1 1\nways to clear: 2\n"
                    "first two ways part at pick-up 1: 1 1 or 3 1\n",
                    0},
        CommandCase{{"check", "--measure", "sample1.txt"},
                    "size: 10\nstones: 8\nnot drawn: none\noutside the search: none\n"
                    "clearable: yes, from 1 2\ngood starts: 1\nmoves: 7 (5 forced, 2 choices)\n"
                    "wrong starts: 185 dead ends, look-ahead 6\n"
                    "wrong moves: 9 dead ends, look-ahead 4\n",
                    0},
        // From the middle stone the player moves to one end and is stuck: three positions,
        // one move. From 1 1, stopping at 2 1 and passing over it are two moves, both good.
        CommandCase{
            {"check", "--count", "--measure", "line.txt"},
            "size: 10\nstones: 3\nnot drawn: none\noutside the search: none\n"
            "clearable: yes, from 1 1\nways to clear: 2 or more (a larger --max N counts further)\n"
            "first two ways part at pick-up 1: 1 1 or 4 1\ngood starts: 2\n"
            "moves: 2 (1 forced, 1 choice)\nwrong starts: 3 dead ends, look-ahead 1\n"
            "wrong moves: 0 dead ends, look-ahead 0\n",
            0},
        CommandCase{{"check", "--measure", "velmo.txt"},
                    "size: 10\nstones: 11\nnot drawn: none\noutside the search: none\n"
                    "clearable: no\n",
                    1},
        CommandCase{{"--version"}, "pebblewalk-cli 1.1.0\n", 0}),
    [](const auto& info) { return CaseName(info.index, info.param.args); });

// The lines --stats writes, label by label, with what follows each label.
std::vector<std::pair<std::string, std::string>> StatsLines(const std::string& err) {
  std::istringstream lines(err);
  std::vector<std::pair<std::string, std::string>> labelled;
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    labelled.emplace_back(line.substr(0, colon), line.substr(colon + 2));
  }
  return labelled;
}

TEST_F(CliTest, StatsGoToStandardError) {
  const std::vector<std::string> fiveLines = {"nodes", "states", "sat verdicts", "elapsed",
                                              "peak memory"};
  std::vector<std::string> walkLines = fiveLines;
  walkLines.push_back("slowest hint");
  const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
      {{"hint", "--stats", "sample1.txt"}, fiveLines},
      {{"check", "--stats", "sample1.txt"}, fiveLines},
      {{"solve", "--stats", "sample1.txt"}, walkLines},
      {{"solve", "--stats", "--json", "sample1.txt"}, walkLines},
      {{"solve", "--stats", "velmo.txt"}, walkLines},
  };
  for (const auto& [args, expected] : cases) {
    const CliRun run = Run(args);
    std::vector<std::string> labels;
    for (const auto& [label, value] : StatsLines(run.err)) labels.push_back(label);
    EXPECT_EQ(labels, expected) << args.front() << ' ' << args.back();
  }
  EXPECT_EQ(Run({"hint", "--stats", "sample1.txt"}).out, "1 2\n");
}

TEST_F(CliTest, SlowestHintIsOneOfTheWalk) {
  // Which hint is slowest depends on the clock; that it is one the walk asked, and that it took
  // no more nodes than the whole walk, does not. An unsolvable board's walk is its one hint,
  // which marks nothing and took every node.
  for (const std::string board : {"sample1.txt", "velmo.txt"}) {
    const CliRun run = Run({"solve", "--stats", board});
    const auto lines = StatsLines(run.err);
    ASSERT_EQ(lines.back().first, "slowest hint") << run.err;
    int move = 0;
    double seconds = -1;
    unsigned long long nodes = 0;
    ASSERT_EQ(std::sscanf(lines.back().second.c_str(), "move %d, %lf s, %llu nodes", &move,
                          &seconds, &nodes),
              3)
        << lines.back().second;
    const unsigned long long walkNodes = std::stoull(lines.front().second);
    EXPECT_GE(seconds, 0) << board;
    if (run.status == 1) {
      EXPECT_EQ(move, 1) << board;
      EXPECT_EQ(nodes, walkNodes) << board;
    } else {
      EXPECT_GE(move, 1) << board;
      EXPECT_LE(move, std::count(run.out.begin(), run.out.end(), '\n')) << board;
      EXPECT_LE(nodes, walkNodes) << board;
    }
  }
}

TEST_F(CliTest, TimeLimitStopsTheSearch) {
  // Neither can finish in a fraction of a second: a hint walk with a hint that takes seconds,
  // and the ways to clear a solid block of 144 stones.
  const CliRun solve = Run({"solve", "--time-limit", "0.05", "slowwalk.txt"});
  EXPECT_EQ(solve.out, "Stopped: time limit reached\n");
  EXPECT_EQ(solve.status, 3);

  const CliRun count = Run(
      {"check", "--count", "--max", "18446744073709551615", "--time-limit", "0.2", "block12.txt"});
  EXPECT_EQ(count.status, 3);
  EXPECT_NE(count.out.find("\nways to clear: at least "), std::string::npos) << count.out;
  EXPECT_TRUE(count.out.ends_with("\nStopped: time limit reached\n")) << count.out;

  // Stopped before the count met a way of its own (it walks the hint's way first, and meets the
  // same slow hint): the hint's way is still one.
  const CliRun early = Run({"check", "--count", "--time-limit", "0.5", "slowwalk.txt"});
  EXPECT_EQ(early.status, 3);
  EXPECT_NE(early.out.find("\nclearable: yes, from "), std::string::npos) << early.out;
  EXPECT_TRUE(early.out.ends_with("\nways to clear: at least 1\nStopped: time limit reached\n"))
      << early.out;
}

INSTANTIATE_TEST_SUITE_P(
    GameInProgress, CommandOutput,
    ::testing::Values(
        CommandCase{{"hint", "--moves", "1 2", "sample1.txt"}, "2 2\n", 0},
        CommandCase{{"hint", "--moves", " 1 2\t2 2\n2 3 ", "sample1.txt"}, "3 3\n", 0},
        // Down from 2 2 past 2 3 to 2 4 is a move; nothing clears the board after it.
        CommandCase{{"hint", "--moves", "1 2 2 2 2 4", "sample1.txt"}, "Unsolvable!!\n", 1},
        CommandCase{
            {"solve", "--moves=1 2 2 2 2 3", "sample1.txt"}, "3 3\n4 3\n4 4\n2 4\n2 1\n", 0},
        CommandCase{{"hint", "--at", "2 2 2 3", "sample1-played.txt"}, "3 3\n", 0},
        CommandCase{
            {"solve", "--at", "2 2 2 3", "sample1-played.txt"}, "3 3\n4 3\n4 4\n2 4\n2 1\n", 0},
        // Before the first move the row comes first; after a move up the column, going on up
        // comes first.
        CommandCase{{"hint", "--at", "-1 -1 3 2", "turn.txt"}, "5 2\n", 0},
        CommandCase{{"hint", "--at", "3 3 3 2", "turn.txt"}, "3 1\n", 0},
        // A start on an empty intersection, which the game accepts too.
        CommandCase{{"solve", "--moves", "1 1", "line.txt"}, "2 1\n4 1\n", 0}),
    [](const auto& info) { return CaseName(info.index, info.param.args); });

// Every position on the way that solve prints: replayed or given as it stands, the hint there is
// the next position of the walk, and solving from there gives the rest of it.
TEST_F(CliTest, HintsAlongTheWalkFollowTheWalk) {
  const std::vector<std::pair<int, int>> walk = {{1, 2}, {2, 2}, {2, 3}, {3, 3},
                                                 {4, 3}, {4, 4}, {2, 4}, {2, 1}};
  const auto text = [](std::pair<int, int> c) {
    return std::to_string(c.first) + " " + std::to_string(c.second);
  };
  std::string moves;
  for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
    SCOPED_TRACE(i);
    moves += text(walk[i]) + " ";
    std::string rest;
    for (std::size_t j = i + 1; j < walk.size(); ++j) rest += text(walk[j]) + "\n";
    const std::string next = rest.substr(0, rest.find('\n') + 1);

    EXPECT_EQ(Run({"hint", "--moves", moves, "sample1.txt"}).out, next);
    EXPECT_EQ(Run({"solve", "--moves", moves, "sample1.txt"}).out, rest);

    // No move of this walk passes over a stone, so the board as it stands holds the stones the
    // walk has not left yet: the current one and all after it.
    dir_.Write("standing.txt", Puzzle(10, std::vector<std::pair<int, int>>(
                                              walk.begin() + static_cast<long>(i), walk.end())));
    const std::string at =
        (i == 0 ? std::string("-1 -1") : text(walk[i - 1])) + " " + text(walk[i]);
    EXPECT_EQ(Run({"hint", "--at", at, Path("standing.txt")}).out, next);
    EXPECT_EQ(Run({"solve", "--at", at, Path("standing.txt")}).out, rest);
  }
}

TEST_F(CliTest, AGameThatCannotGoOnNamesTheMove) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"hint", "--moves", "1 2 2 2 2 3 2 1", "sample1.txt"},
       "--moves: move 3 to 2 1 is not a move the game allows"},  // back up the column
      {{"solve", "--moves", "1 2 3 3", "sample1.txt"},
       "--moves: move 1 to 3 3 is not a move the game allows"},  // not on the row or column
      {{"hint", "--moves", "1 2 5 2", "sample1.txt"},
       "--moves: move 1 to 5 2 is not a move the game allows"},  // no stone there
      {{"hint", "--moves", "1 2 2 2 2 2", "sample1.txt"},
       "--moves: move 2 to 2 2 is not a move the game allows"},  // standing still
      {{"hint", "--moves", "1 2 2 2 2 3 3 3 4 3 4 4 2 4 2 1", "sample1.txt"},
       "--moves: move 7 to 2 1 clears the board, which ends the game"},
      {{"solve", "--moves", "10 2", "sample1.txt"}, "--moves: the start 10 2 lies off the board"},
      {{"hint", "--at", "2 2 3 4", "sample1-played.txt"}, "--at: no move leads from 2 2 to 3 4"},
      {{"hint", "--at", "2 2 2 2", "sample1-played.txt"}, "--at: no move leads from 2 2 to 2 2"},
      {{"solve", "--at", "-1 -1 10 3", "sample1-played.txt"},
       "--at: the current position 10 3 lies off the board"},
      {{"hint", "--at", "1 2 2 2", "sample1-played.txt"},
       "--at: no stone at the current position 2 2"},
      {{"hint", "--at", "2 1 2 3", "sample1-played.txt"},  // the stone it started from
       "--at: the move from 2 1 to 2 3 would have picked up the stone at 2 1"},
      {{"solve", "--at", "2 0 2 3", "sample1-played.txt"},  // a stone it passed
       "--at: the move from 2 0 to 2 3 would have picked up the stone at 2 1"},
      {{"hint", "--at", "4 4 4 3", "sample1-played.txt"},  // backwards along a column
       "--at: the move from 4 4 to 4 3 would have picked up the stone at 4 4"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = Run(args);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Path(args.back()) + ": " + message + "\n");
    EXPECT_EQ(run.status, 2);
  }
}

struct LostOutput {
  OutputTarget target;
  std::string reason;  // how the system names the failure
};

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure) {
  const std::vector<LostOutput> targets = {
      {OutputTarget::Closed, "Bad file descriptor"},
      {OutputTarget::Full, "No space left on device"},
      {OutputTarget::BrokenPipe, "Broken pipe"},
  };
  // An answer, "Unsolvable!!" with its own status, a puzzle file, an output larger than the
  // output buffer, the usage.
  const std::vector<std::vector<std::string>> commands = {
      {"hint", "sample1.txt"},
      {"check", "--count", "velmo.txt"},
      {"generate", "--size", "10", "--stones", "8"},
      {"check", "spilled.txt"},
      {"--help"},
  };
  for (const LostOutput& lost : targets) {
    for (const auto& args : commands) {
      SCOPED_TRACE(lost.reason + " " + ::testing::PrintToString(args));
      std::vector<std::string> paths = args;
      for (std::string& arg : paths)
        if (Fixtures().contains(arg)) arg = Path(arg);
      const CliRun run = RunCli(paths, lost.target);
      EXPECT_EQ(run.err, "pebblewalk-cli: can not write to standard output: " + lost.reason + "\n");
      EXPECT_EQ(run.status, 2);
    }
  }
  // Nothing to write, nothing lost.
  const CliRun quiet = RunCli({"generate", "--size", "10", "--stones", "8", "-o", Path("q.out")},
                              OutputTarget::Closed);
  EXPECT_EQ(quiet.err, "");
  EXPECT_EQ(quiet.status, 0);
}

// A write past the file-size limit fails like any other: one line, status 2, and a file that
// was there stays whole.
TEST_F(CliTest, FileSizeLimitIsAFailedWrite) {
  const std::vector<std::string> large = {"generate", "--size", "29", "--stones", "200"};
  const CliRun printed = RunCli(large, OutputTarget::FileUnderSizeLimit);
  EXPECT_EQ(printed.err, "pebblewalk-cli: can not write to standard output: File too large\n");
  EXPECT_EQ(printed.status, 2);

  const std::string old = "5\r\n1\r\n2 2\r\n";
  const std::string kept = dir_.Write("kept.txt", old);
  std::vector<std::string> toFile = large;
  toFile.insert(toFile.end(), {"-o", kept});
  const CliRun saved = RunCli(toFile, OutputTarget::FileUnderSizeLimit);
  EXPECT_EQ(saved.err, kept + ": can not create.\n");
  EXPECT_EQ(saved.status, 2);
  EXPECT_EQ(ReadFile(kept), old);
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(kept).parent_path()))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".pebblewalk-")) << entry.path();
}

struct BadFile {
  std::string file;
  std::string message;
};

TEST_F(CliTest, DamagedFilesAreRefusedByEveryCommand) {
  std::filesystem::create_directory(Path("folder.txt"));
  const std::vector<BadFile> files = {
      // Unlike the window, the tool says why it can not open a file.
      {"missing.txt", "can not open: No such file or directory"},
      {"folder.txt", "can not open: Is a directory"},
      {"empty.txt", "line 1: the file ends before the grid size"},
      {"nocount.txt", "line 2: the file ends before the stone count"},
      {"fewer.txt", "line 4: the file ends after 1 of 3 stone pairs"},
      {"word.txt", "line 3: the row of pair 1 is not a decimal integer: \"x\""},
      {"outside.txt", "line 3: pair 1 (30 1) lies outside 0 to 29"},
  };
  for (const std::string command : {"hint", "solve", "check"}) {
    for (const BadFile& bad : files) {
      SCOPED_TRACE(command + std::string(" ") + bad.file);
      const CliRun run = RunCli({command, Path(bad.file)});
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, Path(bad.file) + ": " + bad.message + "\n");
      EXPECT_EQ(run.status, 2);
    }
  }
}

TEST_F(CliTest, BadArgumentsPrintOneLineAndWhereToLook) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"play", "sample1.txt"},
      {"hint"},
      {"hint", "sample1.txt", "velmo.txt"},
      {"hint", "--fast", "sample1.txt"},
      {"hint", "--count", "sample1.txt"},
      {"check", "--max", "3", "sample1.txt"},
      {"check", "--count", "--max", "0", "sample1.txt"},
      {"solve", "--time-limit", "soon", "sample1.txt"},
      {"solve", "--time-limit", "0", "sample1.txt"},
      {"solve", "--time-limit", "1e10", "sample1.txt"},
      {"solve", "sample1.txt", "--time-limit"},
      {"generate", "--stones", "8"},
      {"generate", "--size", "1", "--stones", "2"},
      {"generate", "--size", "30", "--stones", "2"},
      {"generate", "--size", "10", "--stones", "1"},
      {"generate", "--size", "4", "--stones", "10"},
      {"generate", "--size", "4", "--stones", "7", "--unique"},
      {"generate", "--size", "10", "--stones", "2", "--unique"},
      {"generate", "--size", "6", "--stones", "6", "--unique"},
      {"generate", "--size", "10", "--stones", "8", "--seed", "-1"},
      {"generate", "--size", "10", "--stones", "8", "board.txt"},
      {"--version", "hint"},
      {"hint", "--moves", "1 2 2", "sample1.txt"},
      {"hint", "--moves", "", "sample1.txt"},
      {"hint", "--moves", "1 two", "sample1.txt"},
      {"solve", "--at", "2 2 2", "sample1.txt"},
      {"solve", "--at", "2 2 2 3", "--moves", "1 2", "sample1.txt"},
      {"check", "--moves", "1 2", "sample1.txt"},
      {"generate", "--size", "10", "--stones", "8", "--json"},
      {"hint", "--json=yes", "sample1.txt"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = Run(args);
    EXPECT_EQ(run.out, "");
    // What is wrong, then the help to read: the command's own once the command is known.
    const std::string command =
        args.empty() || args[0] == "play" || args[0] == "--version" ? std::string() : args[0] + " ";
    EXPECT_TRUE(run.err.starts_with("pebblewalk-cli: ")) << run.err;
    EXPECT_TRUE(run.err.ends_with("\nTry 'pebblewalk-cli " + command + "--help'.\n")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_EQ(run.status, 2);
  }
}

TEST_F(CliTest, HelpPrintsTheUsageOrTheCommandsHelp) {
  for (const auto& [args, start] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--help"}, "usage: pebblewalk-cli hint"},
           {{"-h"}, "usage: pebblewalk-cli hint"},
           {{"check", "-h"}, "usage: pebblewalk-cli check [--count"}}) {
    const CliRun run = Run(args);
    EXPECT_TRUE(run.out.starts_with(start)) << run.out;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

struct GenerateCase {
  std::string size;
  std::string stones;
  std::string seed;
  friend void PrintTo(const GenerateCase& c, std::ostream* os) {
    *os << c.size << "/" << c.stones << "/" << c.seed;
  }
};

class Generated : public CliTest, public ::testing::WithParamInterface<GenerateCase> {};

TEST_P(Generated, IsReproducibleAndSolvesBack) {
  const GenerateCase& c = GetParam();
  const std::vector<std::string> args = {"generate", "--size", c.size, "--stones",
                                         c.stones,   "--seed", c.seed};
  const CliRun printed = Run(args);
  ASSERT_EQ(printed.status, 0) << printed.err;
  std::vector<std::string> toFile = args;
  toFile.insert(toFile.end(), {"-o", "board.out"});
  const CliRun written = Run(toFile);
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(ReadFile(Path("board.out")), printed.out);
  EXPECT_EQ(Run(args).out, printed.out);
  std::vector<std::string> toStandardOutput = args;
  toStandardOutput.insert(toStandardOutput.end(), {"-o", "-"});
  EXPECT_EQ(Run(toStandardOutput).out, printed.out);
  EXPECT_FALSE(std::filesystem::exists("-"));  // the tool runs in this test's folder

  const CliRun check = Run({"check", "board.out"});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_TRUE(check.out.starts_with("size: " + c.size + "\nstones: " + c.stones +
                                    "\nnot drawn: none\noutside the search: none\n"))
      << check.out;
  // Saved by the game, the same board gives the same bytes.
  EXPECT_TRUE(printed.out.starts_with(c.size + "\r\n" + c.stones + "\r\n"));
  EXPECT_EQ(Run({"solve", "board.out"}).status, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, Generated,
                         ::testing::Values(GenerateCase{"10", "8", "1"},
                                           GenerateCase{"3", "4", "7"},
                                           GenerateCase{"29", "60", "12345678901234567890"}),
                         [](const auto& info) {
                           return CaseName(info.index, {info.param.size, info.param.stones});
                         });

TEST_F(CliTest, UniqueBoardsHaveOneWayToClear) {
  for (const std::string seed : {"1", "2", "3"}) {
    SCOPED_TRACE(seed);
    const CliRun made = Run({"generate", "--size", "10", "--stones", "10", "--unique", "--seed",
                             seed, "-o", "unique.out"});
    ASSERT_EQ(made.status, 0) << made.err;
    const CliRun count = Run({"check", "--count", "--max", "1000", "unique.out"});
    EXPECT_TRUE(count.out.ends_with("\nways to clear: 1\n")) << count.out;
  }
  EXPECT_NE(Run({"generate", "--size", "10", "--stones", "10", "--seed", "1"}).out,
            Run({"generate", "--size", "10", "--stones", "10", "--seed", "2"}).out);
}

TEST_F(CliTest, GenerateGivesUpWithAMessage) {
  const CliRun run = Run({"generate", "--size", "29", "--stones", "700"});
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("no clearable board of size 29 with 700 stones found"))
      << run.err;
  EXPECT_EQ(run.status, 1);

  // Past the growth's reach: it says so first, then tries until the limit and says what it tried.
  const CliRun stopped =
      Run({"generate", "--unique", "--size", "10", "--stones", "60", "--time-limit", "1"});
  EXPECT_EQ(stopped.out, "");
  EXPECT_TRUE(stopped.err.starts_with("unique boards of size 10 are found with 7 to about "))
      << stopped.err;
  EXPECT_NE(stopped.err.find("\nStopped: time limit reached after "), std::string::npos)
      << stopped.err;
  EXPECT_TRUE(stopped.err.ends_with(" of 60 stones\n")) << stopped.err;
  EXPECT_EQ(std::count(stopped.err.begin(), stopped.err.end(), '\n'), 2) << stopped.err;
  EXPECT_EQ(stopped.status, 3);

  const CliRun unwritable =
      Run({"generate", "--size", "10", "--stones", "8", "-o", Path("no/such/folder.txt")});
  EXPECT_EQ(unwritable.err, Path("no/such/folder.txt") + ": can not create.\n");
  EXPECT_EQ(unwritable.status, 2);
}

}  // namespace
}  // namespace pebblewalk::cli_testing
