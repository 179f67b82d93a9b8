// pebblewalk-cli render, driven as a user would: formats, standard output, refusals, and the
// hint walk drawn over an SVG.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "SvgShapes.h"

namespace pebblewalk::cli_testing {
namespace {

std::string Board(const std::string& name) {
  return std::string(PEBBLEWALK_BOARDS_DIR) + "/" + name;
}

// Width and height from a PNG's IHDR chunk, or {0, 0} when the bytes are not a PNG.
std::pair<int, int> PngSize(const std::string& png) {
  // A PNG has an 8-byte signature, then the chunk's length and type at 4 bytes each, so the width
  // is at 16 and the height at 20. The check for 24 bytes keeps both reads inside the string.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto word = [&](std::size_t at) {
    int value = 0;
    // Big-endian: the bytes 0, 0, 1, 244 give 1 * 256 + 244 = 500. Without the cast a byte above
    // 127 could count as negative where char is signed.
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(png[i]);
    return value;
  };
  return {word(16), word(20)};
}

// The equality lets whole walks be compared as vectors, and GoogleTest finds PrintTo by itself to
// show positions in a failure as "3 1".
struct Position {
  int x;
  int y;
  friend bool operator==(const Position&, const Position&) = default;
  friend void PrintTo(const Position& p, std::ostream* os) { *os << p.x << " " << p.y; }
};

std::vector<Position> Positions(const std::string& solveOutput) {
  std::vector<Position> positions;
  std::istringstream lines(solveOutput);
  // Stops at the first text that is not a pair of numbers, so a message instead of a walk gives an
  // empty list.
  for (Position p{}; lines >> p.x >> p.y;) positions.push_back(p);
  return positions;
}

// The intersection nearest to a point of a 500-pixel drawing of a board of `size` cells.
Position Nearest(double x, double y, int size) {
  // On a board of 10 cells one cell is 50 pixels, so x = 152 gives 3.04 and rounds to 3. Rounding
  // accepts a point less than half a cell away from its stone.
  return {static_cast<int>(std::lround(x * size / 500)),
          static_cast<int>(std::lround(y * size / 500))};
}

// The walk an SVG shows: the ringed start, then for each numbered move the stone its arrow
// leaves and the stone its head points at, and the numbers with the stones they stand in.
struct DrawnWalk {
  std::vector<Position> stones;
  std::vector<int> numbers;
  std::vector<Position> numbered;  // the stone each number stands in
  bool continuous = true;          // every arrow leaves the stone the one before pointed at
};

// Reads the drawing with regular expressions in the order of the file: ring, moves, labels.
// Without a ring it returns an empty walk whose continuous is still true, so a caller must compare
// the stones as well.
DrawnWalk WalkIn(const std::string& svg, int size) {
  DrawnWalk walk;
  // [\s\S] is used because a dot does not match a line break; the lazy repeat stops at the first
  // ellipse after the start group.
  const std::regex start(R"re(<g id="start">[\s\S]*?<ellipse cx="([\d.]+)" cy="([\d.]+)")re");
  std::smatch m;
  if (!std::regex_search(svg, m, start)) return walk;
  walk.stones.push_back(Nearest(std::stod(m[1]), std::stod(m[2]), size));
  // Captures the move's number, the point where its line begins and the first point of the
  // polygon, which is taken as the arrow's tip. The line and the polygon must follow the group's
  // tag directly, or the move is not found and the walk comes out short.
  const std::regex move(
      R"re(<g class="move" id="move(\d+)">\s*<line x1="([\d.]+)" y1="([\d.]+)"[^>]*/>\s*)re"
      R"re(<polygon points="([\d.]+),([\d.]+) )re");
  int expected = 1;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), move); it != std::sregex_iterator();
       ++it) {
    const std::smatch& g = *it;
    // Moves must appear in the file as 1, 2, 3 and so on; expected advances after a mismatch too.
    if (std::stoi(g[1]) != expected++) walk.continuous = false;
    const Position from = Nearest(std::stod(g[2]), std::stod(g[3]), size);
    // The last stone is the ring for the first move and the previous arrow's target after that;
    // the ring pushed above means back() has an element.
    if (from != walk.stones.back()) walk.continuous = false;
    walk.stones.push_back(Nearest(std::stod(g[4]), std::stod(g[5]), size));
  }
  const std::regex number(R"re(<g class="label" id="label(\d+)">\s*<title>(\d+)</title>)re");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), number); it != std::sregex_iterator();
       ++it) {
    // The flag also covers a label whose id and title differ, so a false value does not have to
    // mean a broken arrow.
    if ((*it)[1] != (*it)[2]) walk.continuous = false;
    walk.numbers.push_back(std::stoi((*it)[2]));
  }
  // The middle of a label's box stands for the number's place, and is rounded to a stone just as
  // the arrow ends are.
  for (const SvgBox& box : LabelBoxes(svg))
    walk.numbered.push_back(Nearest((box.left + box.right) / 2, (box.top + box.bottom) / 2, size));
  return walk;
}

// The parameter is the name of a board file, or "generated" for a board the test makes itself.
class Solution : public ::testing::TestWithParam<std::string> {};

TEST_P(Solution, ArrowsFollowSolvesWalkAndRsvgDrawsThem) {
  const TempDir dir;
  std::string board = GetParam();
  // The grid size of the sample boards. Nearest depends on it, so a sample with another grid needs
  // its own size here.
  int size = 10;
  if (board == "generated") {
    board = dir.Path("generated.txt");
    // The seed is fixed so that repeated runs ask for the same board. ASSERT ends the test here,
    // since the steps below need the file.
    ASSERT_EQ(
        RunCli({"generate", "--size", "29", "--stones", "80", "--seed", "5", "-o", board}).status,
        0);
    size = 29;
  } else {
    board = Board(board);
  }
  const CliRun solve = RunCli({"solve", board});
  ASSERT_EQ(solve.status, 0) << solve.out;
  // The output of solve is the reference; the picture has to show the same stones in the same
  // order.
  const std::vector<Position> expected = Positions(solve.out);

  const std::string svg = dir.Path("walk.svg");
  const CliRun render = RunCli({"render", board, "--solution", "-o", svg});
  ASSERT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(render.out + render.err, "");
  const DrawnWalk drawn = WalkIn(ReadFile(svg), size);
  EXPECT_EQ(drawn.stones, expected);
  EXPECT_TRUE(drawn.continuous);
  // A walk over n stones has n - 1 moves: 8 stones are numbered 1 to 7, and the starting stone has
  // the ring instead.
  std::vector<int> inOrder(expected.size() - 1);
  for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = static_cast<int>(i) + 1;
  EXPECT_EQ(drawn.numbers, inOrder);
  // Each number stands in the stone its move goes to.
  EXPECT_EQ(drawn.numbered, std::vector<Position>(expected.begin() + 1, expected.end()));

  // The converter is optional. The checks of the SVG have run by now, so skipping leaves out the
  // conversion alone.
  const std::string converter = "/usr/bin/rsvg-convert";
  if (!std::filesystem::exists(converter))
    GTEST_SKIP() << "rsvg-convert not found (scripts/install-deps.sh installs it)";
  const CliRun converted = RunProgram({converter, svg, "-o", dir.Path("walk.png")});
  EXPECT_EQ(converted.status, 0) << converted.err;
  // 500 pixels is also the picture size that Nearest counts with.
  EXPECT_EQ(PngSize(ReadFile(dir.Path("walk.png"))), std::make_pair(500, 500));
}

INSTANTIATE_TEST_SUITE_P(Boards, Solution,
                         ::testing::Values("sample1.txt", "sample5.txt", "sample20.txt",
                                           "generated"),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so the extension goes: "sample1.txt" becomes "sample1".
                           // "generated" has no dot and stays whole.
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(Render, StandardOutputCarriesTheSameBytesAsAFile) {
  const TempDir dir;
  for (const std::string format : {"png", "svg"}) {
    SCOPED_TRACE(format);
    const std::string file = dir.Path("board." + format);
    const CliRun written = RunCli({"render", Board("sample3.txt"), "-o", file});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(written.out + written.err, "");
    // The name "-" has no extension to tell the format, so --format has to.
    const CliRun printed = RunCli({"render", Board("sample3.txt"), "-o", "-", "--format", format});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, ReadFile(file));
  }
  EXPECT_EQ(PngSize(ReadFile(dir.Path("board.png"))), std::make_pair(500, 500));
  EXPECT_TRUE(ReadFile(dir.Path("board.svg")).starts_with("<?xml"));
  // --format names the format of a name without a picture extension.
  EXPECT_EQ(
      RunCli({"render", Board("sample3.txt"), "-o", dir.Path("plain"), "--format", "SVG"}).status,
      0);
  EXPECT_EQ(ReadFile(dir.Path("plain")), ReadFile(dir.Path("board.svg")));
  // An upper-case extension names the same format; --scale enlarges.
  const std::string big = dir.Path("BIG.PNG");
  // 8 times the usual 500 pixels gives 4000; a scale of 9 is among the refused arguments further
  // down.
  EXPECT_EQ(RunCli({"render", Board("sample3.txt"), "-o", big, "--scale", "8"}).status, 0);
  EXPECT_EQ(PngSize(ReadFile(big)), std::make_pair(4000, 4000));
}

TEST(Render, ReplacesAnOldPictureAndReportsAFolderItCannotWriteTo) {
  const TempDir dir;
  const std::string file = dir.Write("old.svg", "an old picture");
  EXPECT_EQ(RunCli({"render", Board("sample1.txt"), "-o", file}).status, 0);
  EXPECT_TRUE(ReadFile(file).starts_with("<?xml"));

  // The parent folders do not exist. The run is expected to report that with status 2, not to
  // create them.
  const std::string nowhere = dir.Path("no/such/folder.png");
  const CliRun run = RunCli({"render", Board("sample1.txt"), "-o", nowhere});
  EXPECT_EQ(run.err, nowhere + ": can not create.\n");
  EXPECT_EQ(run.status, 2);
}

TEST(Render, UnsolvableBoardGivesNoSolutionPicture) {
  const TempDir dir;
  // The grid size, the number of stones, then 11 positions. The file is well formed, so the
  // refusal is status 1 for a board without a solution, not 2 for a bad file.
  const std::string velmo =
      dir.Write("velmo.txt", "10\n11\n4 4\n4 5\n4 6\n5 3\n5 4\n5 5\n5 6\n5 7\n6 4\n6 5\n6 6\n");
  const CliRun run = RunCli({"render", velmo, "--solution", "-o", dir.Path("velmo.svg")});
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Unsolvable!!\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("velmo.svg")));
  // Without --solution the board itself is drawn.
  EXPECT_EQ(RunCli({"render", velmo, "-o", dir.Path("velmo.svg")}).status, 0);
}

TEST(Render, TimeLimitStopsTheSolutionSearch) {
  // 784 hints in a row, one for every stone of a solid block: no fraction of a second does.
  const TempDir dir;
  // 28 times 28 is 784, the count the second line announces; a grid of 29 cells has the inner
  // intersections 1 to 28.
  std::string block = "29\n784\n";
  for (int x = 1; x <= 28; ++x)
    for (int y = 1; y <= 28; ++y) block += std::to_string(x) + " " + std::to_string(y) + "\n";
  const std::string board = dir.Write("block.txt", block);
  const CliRun run =
      RunCli({"render", board, "--solution", "--time-limit", "0.05", "-o", dir.Path("block.svg")});
  EXPECT_EQ(run.err, "Stopped: time limit reached\n");
  // 3 tells a search that ran out of time from status 1, which says the board has no solution.
  EXPECT_EQ(run.status, 3);
  EXPECT_FALSE(std::filesystem::exists(dir.Path("block.svg")));
}

TEST(Render, RefusesWhatItCannotDrawInALine) {
  const TempDir dir;
  const std::string board = Board("sample1.txt");
  const std::string broken = dir.Write("broken.txt", "10\r\n3\r\n1 1\r\n");
  // Each case holds the arguments after "render" and the first line expected on the error stream.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{board, "-o", dir.Path("board.gif")},
       "pebblewalk-cli: " + dir.Path("board.gif") +
           ": the picture format follows the name: end it in .png or .svg"},
      {{board, "-o", dir.Path("board")},
       "pebblewalk-cli: " + dir.Path("board") +
           ": the picture format follows the name: end it in .png or .svg"},
      {{board, "-o", dir.Path(".png")},
       "pebblewalk-cli: " + dir.Path(".png") +
           ": the picture format follows the name: end it in .png or .svg"},
      {{board, "-o", "-"}, "pebblewalk-cli: -o - needs --format png or --format svg"},
      {{board, "-o", "-", "--format", "gif"},
       "pebblewalk-cli: --format gif: the formats are png and svg"},
      {{board, "-o", dir.Path("board.svg"), "--format", "png"},
       "pebblewalk-cli: " + dir.Path("board.svg") +
           ": the name's extension and --format png disagree"},
      {{board, "-o", dir.Path("board.svg"), "--scale", "2"},
       "pebblewalk-cli: --scale enlarges a PNG picture only; an SVG picture scales by itself"},
      {{dir.Path("missing.txt"), "-o", dir.Path("board.png")},
       dir.Path("missing.txt") + ": can not open: No such file or directory"},
      {{broken, "-o", dir.Path("board.svg")},
       broken + ": line 4: the file ends after 1 of 3 stone pairs"},
  };
  for (const auto& [args, line] : cases) {
    std::vector<std::string> command = {"render"};
    command.insert(command.end(), args.begin(), args.end());
    SCOPED_TRACE(::testing::PrintToString(command));
    const CliRun run = RunCli(command);
    EXPECT_EQ(run.out, "");
    // A bad argument points to the help, as the parser's errors do; a bad file does not.
    const bool argument = line.starts_with("pebblewalk-cli: ");
    EXPECT_EQ(run.err, line + "\n" + (argument ? "Try 'pebblewalk-cli render --help'.\n" : ""));
    EXPECT_EQ(run.status, 2);
  }
  // The refused runs share one folder, so a single look at the end shows that none of them left a
  // picture.
  for (const std::string name : {"board.gif", "board", "board.png", "board.svg"})
    EXPECT_FALSE(std::filesystem::exists(dir.Path(name))) << name;
}

TEST(Render, BadArgumentsPointToTheirCommandsHelp) {
  const std::string board = Board("sample1.txt");
  // The first word is the command whose help the message must name: --solution given to hint has
  // to point to hint's help, not to render's.
  const std::vector<std::vector<std::string>> cases = {
      {"render", board},
      {"render", "-o", "board.png"},
      {"render", board, "-o", "board.png", "--scale", "0"},
      {"render", board, "-o", "board.png", "--scale", "9"},
      {"render", board, "-o", "board.png", "--count"},
      {"hint", "--solution", board},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.ends_with("\nTry 'pebblewalk-cli " + args[0] + " --help'.\n")) << run.err;
    // Two line breaks: one line for the error and one for the pointer to the help, without the
    // usage text.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    EXPECT_EQ(run.status, 2);
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
