// mend as an author runs it: the list, the status, the board it saves, and the same facts in
// JSON.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "SlowWalk.h"

namespace pebblewalk::cli_testing {
namespace {

std::string Puzzle(int size, const std::vector<std::pair<int, int>>& stones) {
  std::string text = std::to_string(size) + "\r\n" + std::to_string(stones.size()) + "\r\n";
  for (const auto& [x, y] : stones) text += std::to_string(x) + " " + std::to_string(y) + "\r\n";
  return text;
}

const std::map<std::string, std::string>& Boards() {
  static const std::map<std::string, std::string> boards = {
      {"sample1.txt", Puzzle(10, {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}})},
      {"apart.txt", Puzzle(10, {{1, 1}, {3, 3}})},
      // A unique board of 12 stones with 3 1 taken away: putting it back is the one mend.
      {"draft.txt", Puzzle(8, {{1, 1},
                               {1, 3},
                               {2, 1},
                               {2, 3},
                               {4, 1},
                               {4, 2},
                               {4, 3},
                               {4, 7},
                               {5, 1},
                               {5, 3},
                               {7, 2}})},
      // Two ways, and no change of one stone leaves one.
      {"twoways.txt", Puzzle(5, {{1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 4}})},
      // Two ways or none whatever is taken away, and no room to put a stone.
      {"block.txt", Puzzle(3, {{1, 1}, {1, 2}, {2, 1}, {2, 2}})},
      {"slowwalk.txt", Puzzle(25, SlowWalkStones())},
      {"empty.txt", ""},
  };
  return boards;
}

class MendCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, text] : Boards()) dir_.Write(name, text);
  }
  CliRun Run(std::vector<std::string> args) const {
    for (std::string& arg : args)
      if (Boards().contains(arg) || arg.ends_with(".out")) arg = dir_.Path(arg);
    return RunCli(args);
  }
  TempDir dir_;
};

struct MendCase {
  std::string file;
  std::string out;
  int status;
};

TEST_F(MendCommand, ListsTheChangesThatLeaveOneWay) {
  const std::vector<MendCase> cases = {
      {"draft.txt",
       "ways to clear: 2 or more\nfirst two ways part at pick-up 1: 4 7 or 7 2\n"
       "changes of one stone that leave one way: 1\n"
       "1. put a stone on 3 1: one way (12 pick-ups), keeps 11 pick-ups of the second way; the "
       "first way breaks at pick-up 12 (3 1)\n",
       0},
      {"twoways.txt",
       "ways to clear: 2 or more\nfirst two ways part at pick-up 1: 1 3 or 3 1\n"
       "changes of two stones that leave one way: 2\n"
       "1. put stones on 2 2 and 3 3: one way (7 pick-ups), keeps 3 pick-ups of the first way; "
       "the second way breaks at pick-up 7 (2 2)\n"
       "2. put stones on 3 3 and 4 2: one way (7 pick-ups), keeps 3 pick-ups of the first way; "
       "the second way breaks at pick-up 7 (4 2)\n",
       0},
      {"block.txt",
       "ways to clear: 2 or more\nfirst two ways part at pick-up 2: 2 1 or 1 2\n"
       "no change of one or two stones leaves one way\n",
       1},
      {"sample1.txt", "ways to clear: 1\nnothing to mend: the board has one way already\n", 0},
      {"apart.txt", "clearable: no\nnothing to mend: the board cannot be cleared\n", 1},
  };
  for (const MendCase& c : cases) {
    SCOPED_TRACE(c.file);
    const CliRun run = Run({"mend", c.file});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, c.status);
  }
}

TEST_F(MendCommand, SavesTheFirstProposal) {
  const CliRun listed = Run({"mend", "draft.txt"});
  const CliRun saved = Run({"mend", "draft.txt", "-o", "mended.out"});
  EXPECT_EQ(saved.out, listed.out);
  EXPECT_EQ(saved.status, 0);
  const std::string mended = ReadFile(dir_.Path("mended.out"));
  EXPECT_EQ(mended, Puzzle(8, {{1, 1},
                               {1, 3},
                               {2, 1},
                               {2, 3},
                               {3, 1},
                               {4, 1},
                               {4, 2},
                               {4, 3},
                               {4, 7},
                               {5, 1},
                               {5, 3},
                               {7, 2}}));
  const CliRun count = Run({"check", "--count", "--max", "1000", "mended.out"});
  EXPECT_TRUE(count.out.ends_with("\nways to clear: 1\n")) << count.out;
  EXPECT_EQ(Run({"solve", "mended.out"}).status, 0);

  const CliRun printed = Run({"mend", "draft.txt", "-o", "-"});
  EXPECT_EQ(printed.out, mended);
  // Nothing to write: no file.
  for (const std::string board : {"sample1.txt", "block.txt", "apart.txt"}) {
    Run({"mend", board, "-o", "none.out"});
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("none.out"))) << board;
  }
}

// The JSON's proposal is the one way that check --count finds on the saved board, as a pick-up
// order, and the draft's two ways are check's.
TEST_F(MendCommand, JsonListsTheProposalsAndTheirWays) {
  const CliRun json = Run({"mend", "--json", "draft.txt", "-o", "mended.out"});
  EXPECT_EQ(json.status, 0);
  const CliRun mended = Run({"check", "--count", "--json", "mended.out"});
  const CliRun draft = Run({"check", "--count", "--json", "draft.txt"});
  const CliRun read = RunProgram({"python3", "-c", R"(
import json, sys
mend, mended, draft = (json.loads(a) for a in sys.argv[1:])
p = mend["proposals"]
print(len(p), p[0]["removed"], p[0]["added"], p[0]["follows"], p[0]["kept"], p[0]["otherBreaksAt"])
print(p[0]["way"] == mended["ways"]["found"][0], mend["ways"] == draft["ways"])
print(mend["clearable"], mend["stonesChanged"], mend["stopped"])
)",
                                  json.out, mended.out, draft.out});
  EXPECT_EQ(read.out, "1 [] [[3, 1]] 2 11 12\nTrue True\nTrue 1 False\n") << read.err;

  const CliRun none = Run({"mend", "--json", "block.txt"});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find(R"("stonesChanged":2,"proposals":[],"tried":10,"stopped":false})"),
            std::string::npos)
      << none.out;
}

TEST_F(MendCommand, TheTimeLimitStopsIt) {
  // Deciding the board alone takes seconds.
  const CliRun run = Run({"mend", "--time-limit", "0.05", "slowwalk.txt"});
  EXPECT_EQ(run.out, "Stopped: time limit reached\n");
  EXPECT_EQ(run.status, 3);
  const CliRun json = Run({"mend", "--json", "--time-limit", "0.05", "slowwalk.txt"});
  EXPECT_EQ(json.out, R"({"clearable":null,"stonesChanged":0,"proposals":[],"tried":0,)"
                      R"("stopped":true})"
                      "\n");
  EXPECT_EQ(json.status, 3);
}

TEST_F(MendCommand, BadFilesAndArgumentsGiveStatus2) {
  const CliRun damaged = Run({"mend", "empty.txt"});
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err, dir_.Path("empty.txt") + ": line 1: the file ends before the grid size\n");
  EXPECT_EQ(damaged.status, 2);
  const std::vector<std::vector<std::string>> cases = {
      {"mend"},
      {"mend", "draft.txt", "twoways.txt"},
      {"mend", "--count", "draft.txt"},
      {"mend", "--json", "-o", "-", "draft.txt"},
      {"mend", "--time-limit", "0", "draft.txt"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = Run(args);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("pebblewalk-cli: ")) << run.err;
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
