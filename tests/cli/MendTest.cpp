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

// A unique board of 12 stones, or the draft made from it by taking 3 1 away: putting it back is
// the one mend.
std::vector<std::pair<int, int>> DraftStones(bool mended) {
  std::vector<std::pair<int, int>> stones = {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {4, 1}, {4, 2},
                                             {4, 3}, {4, 7}, {5, 1}, {5, 3}, {7, 2}};
  if (mended) stones.insert(stones.begin() + 4, {3, 1});
  return stones;
}

const std::map<std::string, std::string>& Boards() {
  static const std::map<std::string, std::string> boards = {
      {"sample1.txt", Puzzle(10, {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}})},
      {"apart.txt", Puzzle(10, {{1, 1}, {3, 3}})},
      {"draft.txt", Puzzle(8, DraftStones(false))},
      // Two ways, and no change of one stone leaves one.
      {"twoways.txt", Puzzle(5, {{1, 3}, {1, 4}, {3, 1}, {3, 2}, {3, 4}})},
      // Two ways or none whatever is taken away, and no room to put a stone.
      {"block.txt", Puzzle(3, {{1, 1}, {1, 2}, {2, 1}, {2, 2}})},
      {"slowwalk.txt", Puzzle(25, SlowWalkStones())},
      {"empty.txt", ""},
  };
  return boards;
}

// Each test has the boards in a folder of its own; At names one there.
class MendCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, text] : Boards()) dir_.Write(name, text);
  }
  std::string At(const std::string& name) const { return dir_.Path(name); }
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
    const CliRun run = RunCli({"mend", At(c.file)});
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, c.status);
  }
}

TEST_F(MendCommand, SavesTheFirstProposal) {
  const CliRun listed = RunCli({"mend", At("draft.txt")});
  const CliRun saved = RunCli({"mend", At("draft.txt"), "-o", At("mended.out")});
  EXPECT_EQ(saved.out, listed.out);
  EXPECT_EQ(saved.status, 0);
  const std::string mended = ReadFile(dir_.Path("mended.out"));
  EXPECT_EQ(mended, Puzzle(8, DraftStones(true)));
  const CliRun count = RunCli({"check", "--count", "--max", "1000", At("mended.out")});
  EXPECT_TRUE(count.out.ends_with("\nways to clear: 1\n")) << count.out;
  EXPECT_EQ(RunCli({"solve", At("mended.out")}).status, 0);

  const CliRun printed = RunCli({"mend", At("draft.txt"), "-o", "-"});
  EXPECT_EQ(printed.out, mended);
  // Nothing to write: no file.
  for (const std::string board : {"sample1.txt", "block.txt", "apart.txt"}) {
    RunCli({"mend", At(board), "-o", At("none.out")});
    EXPECT_FALSE(std::filesystem::exists(dir_.Path("none.out"))) << board;
  }
}

// The JSON's proposal is the one way that check --count finds on the saved board, as a pick-up
// order, and the draft's two ways are check's.
TEST_F(MendCommand, JsonListsTheProposalsAndTheirWays) {
  const CliRun json = RunCli({"mend", "--json", At("draft.txt"), "-o", At("mended.out")});
  EXPECT_EQ(json.status, 0);
  const CliRun mended = RunCli({"check", "--count", "--json", At("mended.out")});
  const CliRun draft = RunCli({"check", "--count", "--json", At("draft.txt")});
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

  const CliRun none = RunCli({"mend", "--json", At("block.txt")});
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find(R"("stonesChanged":2,"proposals":[],"tried":10,"stopped":false})"),
            std::string::npos)
      << none.out;
}

TEST_F(MendCommand, TheTimeLimitStopsIt) {
  // Deciding the board alone takes seconds.
  const CliRun run = RunCli({"mend", "--time-limit", "0.05", At("slowwalk.txt")});
  EXPECT_EQ(run.out, "Stopped: time limit reached\n");
  EXPECT_EQ(run.status, 3);
  const CliRun json = RunCli({"mend", "--json", "--time-limit", "0.05", At("slowwalk.txt")});
  EXPECT_EQ(json.out, R"({"clearable":null,"stonesChanged":0,"proposals":[],"tried":0,)"
                      R"("stopped":true})"
                      "\n");
  EXPECT_EQ(json.status, 3);
}

TEST_F(MendCommand, BadFilesAndArgumentsGiveStatus2) {
  const CliRun damaged = RunCli({"mend", At("empty.txt")});
  EXPECT_EQ(damaged.out, "");
  EXPECT_EQ(damaged.err, At("empty.txt") + ": line 1: the file ends before the grid size\n");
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
    const CliRun run = RunCli(args);  // refused before any file is read
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("pebblewalk-cli: ")) << run.err;
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
