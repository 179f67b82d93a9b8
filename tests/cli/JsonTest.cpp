#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "SlowWalk.h"
#include "board/BoardState.h"
#include "puzzles/BuiltInBoards.h"
#include "puzzles/PuzzleFile.h"

namespace pebblewalk::cli_testing {
namespace {

using Facts = std::map<std::string, std::string>;

// Python's own JSON reader, strict about each whole text: one object and nothing after it.
// Prints every field of each argument as "name=value", nested objects as "outer.inner",
// positions as "x y" joined by ", " ("none" for an empty list) as the text output writes them,
// and an empty line after each object.
constexpr const char* ReadJson = R"(
import json, sys
def text(v):
    if v is None: return "null"
    if isinstance(v, bool): return "true" if v else "false"
    if isinstance(v, int): return str(v)
    if isinstance(v, list) and len(v) == 2 and all(isinstance(i, int) for i in v):
        return "%d %d" % tuple(v)
    if isinstance(v, list): return ", ".join(text(i) for i in v) or "none"
    raise ValueError(v)
def fields(prefix, obj):
    for k, v in obj.items():
        if isinstance(v, dict): fields(prefix + k + ".", v)
        else: print(prefix + k + "=" + text(v))
for arg in sys.argv[1:]:
    obj = json.loads(arg)
    assert isinstance(obj, dict)
    fields("", obj)
    print()
)";

// The facts of every JSON text, read in one run of the reader (it starts slowly).
std::vector<Facts> ParseJson(const std::vector<std::string>& texts) {
  std::vector<std::string> argv = {"python3", "-c", ReadJson};
  argv.insert(argv.end(), texts.begin(), texts.end());
  const CliRun run = RunProgram(argv);
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<Facts> all(1);
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) {
      all.emplace_back();
      continue;
    }
    const std::size_t equals = line.find('=');
    all.back()[line.substr(0, equals)] = line.substr(equals + 1);
  }
  all.pop_back();
  return all;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

constexpr std::string_view Stopped = "Stopped: time limit reached";

// The facts of hint's or solve's text: positions, "Unsolvable!!" or the stop notice.
Facts TextOfHints(const std::string& text, const std::string& field) {
  const std::vector<std::string> lines = Lines(text);
  if (lines == std::vector<std::string>{std::string(Stopped)})
    return {{"clearable", "null"}, {"stopped", "true"}};
  if (lines == std::vector<std::string>{"Unsolvable!!"})
    return {{"clearable", "false"}, {"stopped", "false"}};
  std::string positions;
  for (const std::string& line : lines) positions += (positions.empty() ? "" : ", ") + line;
  return {{"clearable", "true"}, {field, positions}, {"stopped", "false"}};
}

// The facts of check's text, line by line.
Facts TextOfCheck(const std::string& text) {
  Facts facts{{"clearable", "null"}, {"stopped", "false"}};
  for (const std::string& line : Lines(text)) {
    std::istringstream words(line);
    if (line.starts_with("size: ")) {
      std::string label, size, the, file, says, fileSize;
      words >> label >> size >> the >> file >> says >> fileSize;
      facts["size"] = size;
      facts["fileSize"] = fileSize.empty() ? size : fileSize.substr(0, fileSize.size() - 1);
    } else if (line.starts_with("stones: ")) {
      std::string label, stones, pairs, pairsWord, repeated;
      words >> label >> stones >> pairs >> pairsWord >> repeated;
      facts["stones"] = stones;
      facts["pairs"] = pairs.empty() ? stones : pairs.substr(1);
      facts["repeated"] = repeated.empty() ? "0" : repeated;
    } else if (line.starts_with("not drawn: ")) {
      facts["notDrawn"] = line.substr(11);
    } else if (line.starts_with("outside the search: ")) {
      facts["outsideSearch"] = line.substr(20);
    } else if (line == "clearable: no") {
      facts["clearable"] = "false";
    } else if (line.starts_with("clearable: yes, from ")) {
      facts["clearable"] = "true";
      facts["start"] = line.substr(21);
    } else if (line.starts_with("ways to clear: at least ")) {
      facts["ways.count"] = line.substr(24);
      facts["ways.exact"] = "false";
    } else if (line.ends_with(" or more (a larger --max N counts further)")) {
      facts["ways.count"] = line.substr(15, line.find(" or more") - 15);
      facts["ways.exact"] = "false";
    } else if (line.starts_with("ways to clear: ")) {
      facts["ways.count"] = line.substr(15);
      facts["ways.exact"] = "true";
    } else if (line.starts_with("first two ways part at pick-up ")) {
      facts["ways.partsAt"] = line.substr(31, line.find(':') - 31);
    } else if (line.starts_with("good starts: ")) {
      facts["measures.goodStarts"] = line.substr(13);
      facts["measures.exact"] = "true";
    } else if (line.starts_with("moves: ")) {
      std::string label, moves, forced, forcedWord, choices;
      words >> label >> moves >> forced >> forcedWord >> choices;
      facts["measures.moves"] = moves;
      facts["measures.forced"] = forced.substr(1);
      facts["measures.choices"] = choices;
    } else if (line.starts_with("wrong starts: ") || line.starts_with("wrong moves: ")) {
      // "wrong starts: [at least ]D dead ends, look-ahead [at least ]L"
      const std::string side = line.starts_with("wrong starts") ? "start" : "steps";
      std::vector<std::string> numbers;
      for (std::string word; words >> word;)
        if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) numbers.push_back(word);
      EXPECT_EQ(numbers.size(), 2U) << line;
      numbers.resize(2);
      facts["measures." + side + ".deadEnds"] = numbers[0];
      facts["measures." + side + ".lookAhead"] = numbers[1];
    } else if (line.starts_with("measures: counting stopped after ")) {
      facts["measures.exact"] = "false";
    } else if (line == Stopped) {
      facts["stopped"] = "true";
    } else {
      ADD_FAILURE() << "unexpected line: " << line;
    }
  }
  return facts;
}

// Runs commands as text and as JSON and holds the two to the same facts and status.
class TextAndJson {
 public:
  void Run(std::vector<std::string> args, const std::string& file) {
    const std::string name = ::testing::PrintToString(args) + " " + file;
    SCOPED_TRACE(name);
    args.push_back(file);
    const CliRun text = RunCli(args);
    args.insert(args.begin() + 1, "--json");
    const CliRun json = RunCli(args);
    EXPECT_EQ(json.status, text.status);
    EXPECT_EQ(json.err, text.err);
    EXPECT_TRUE(json.out.ends_with("}\n")) << json.out;
    EXPECT_EQ(std::count(json.out.begin(), json.out.end(), '\n'), 1) << json.out;
    Facts expected;
    if (args[0] == "hint") expected = TextOfHints(text.out, "hint");
    if (args[0] == "solve") expected = TextOfHints(text.out, "walk");
    if (args[0] == "check") expected = TextOfCheck(text.out);
    names_.push_back(name + "\n" + text.out + json.out);
    expected_.push_back(expected);
    json_.push_back(json.out);
  }

  void ExpectSameFacts() const {
    const std::vector<Facts> read = ParseJson(json_);
    ASSERT_EQ(read.size(), expected_.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
      // The text names where two ways part; only the JSON lists them in full.
      Facts json = read[i];
      json.erase("ways.found");
      EXPECT_EQ(json, expected_[i]) << names_[i];
    }
  }

 private:
  std::vector<std::string> names_;
  std::vector<Facts> expected_;
  std::vector<std::string> json_;
};

TEST(Json, AgreesWithTheTextOnTheBuiltInBoards) {
  const TempDir dir;
  TextAndJson runs;
  for (int slot = 0; slot < BuiltInBoardCount; ++slot) {
    BoardState state;
    state.SetSize(10);
    for (const Coord c : BuiltInBoard(slot)) SetCell(state.Board, c.x, c.y, true);
    const std::string file = dir.Write(std::string(BoardNames[slot]) + ".txt", FormatPuzzle(state));
    runs.Run({"hint"}, file);
    runs.Run({"solve"}, file);
    runs.Run({"check", "--count", "--max", "3"}, file);
    runs.Run({"check", "--measure"}, file);
  }
  runs.ExpectSameFacts();
}

TEST(Json, AgreesWithTheTextOnOddBoards) {
  const TempDir dir;
  TextAndJson runs;
  // Capped at 29, a repeated pair, stones on and beyond the border, nothing to clear it from.
  runs.Run({"check", "--count"}, dir.Write("capped.txt", "35\n3 1 1\t3 1 1 1\n"));
  runs.Run({"check", "--count", "--measure"},
           dir.Write("three.txt", Puzzle(10, {{1, 1}, {2, 1}, {4, 1}})));
  runs.Run({"check", "--count"}, dir.Write("edges.txt", Puzzle(5, {{0, 1}, {1, 1}, {5, 5}})));
  runs.Run({"solve"}, dir.Write("single.txt", Puzzle(5, {{2, 2}})));
  // In the middle of a game.
  const std::string line = dir.Write("line.txt", Puzzle(10, {{1, 1}, {2, 1}, {4, 1}}));
  runs.Run({"hint", "--moves", "1 1"}, line);
  runs.Run({"solve", "--at", "-1 -1 2 1"}, line);
  // Stopped by the time limit: in the search, and in the count before it found a way (the count
  // walks the hint's way first, and meets the same slow hint).
  const std::string slowWalk = dir.Write("slowwalk.txt", Puzzle(25, SlowWalkStones()));
  runs.Run({"solve", "--time-limit", "0.05"}, slowWalk);
  runs.Run({"check", "--count", "--time-limit", "0.5"}, slowWalk);
  runs.ExpectSameFacts();
}

// `found` lists the one way of a board whatever bound the count had, as it lists the first two
// ways of a board with several; a bound of 1 stops before the count knows there is only one.
TEST(Json, ListsTheWaysFoundWhateverTheBound) {
  const TempDir dir;
  const std::string sample1 = dir.Write(
      "sample1.txt", Puzzle(10, {{1, 2}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 3}, {4, 3}, {4, 4}}));
  const std::string line = dir.Write("line.txt", Puzzle(10, {{1, 1}, {2, 1}, {4, 1}}));
  const std::string oneWay = "1 2, 2 2, 2 3, 3 3, 4 3, 4 4, 2 4, 2 1";
  struct Case {
    std::string file;
    std::string max;
    Facts ways;  // the fields of "ways"
  };
  const std::vector<Case> cases = {
      {sample1, "2", {{"ways.count", "1"}, {"ways.exact", "true"}, {"ways.found", oneWay}}},
      {sample1, "3", {{"ways.count", "1"}, {"ways.exact", "true"}, {"ways.found", oneWay}}},
      {sample1, "200", {{"ways.count", "1"}, {"ways.exact", "true"}, {"ways.found", oneWay}}},
      {sample1, "1", {{"ways.count", "1"}, {"ways.exact", "false"}}},
      {line,
       "3",
       {{"ways.count", "2"},
        {"ways.exact", "true"},
        {"ways.found", "1 1, 2 1, 4 1, 4 1, 2 1, 1 1"},
        {"ways.partsAt", "1"}}},
  };
  std::vector<std::string> texts;
  for (const Case& c : cases)
    texts.push_back(RunCli({"check", "--json", "--count", "--max", c.max, c.file}).out);
  const std::vector<Facts> read = ParseJson(texts);
  ASSERT_EQ(read.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Facts ways;
    for (const auto& [name, value] : read[i])
      if (name.starts_with("ways.")) ways[name] = value;
    EXPECT_EQ(ways, cases[i].ways) << "--max " << cases[i].max << " " << texts[i];
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
