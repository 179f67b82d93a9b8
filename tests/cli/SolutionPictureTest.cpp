// render --solution as pictures: the numbers of a dense walk keep clear of each other and of
// every stone's outline, and a PNG shows the same drawing as the SVG.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "SvgShapes.h"

namespace pebblewalk::cli_testing {
namespace {

// Runs the command-line tool on four boards and reads its pictures back: SVG text through regular
// expressions into boxes and ellipses, PNG bytes through libpng into pixels. The first test
// compares the number boxes with one another and with the stones. The second turns the SVG's
// shapes into boxes, then uses them as a mask for where a PNG with the solution may differ from
// one without it. Both take their boards from Boards, whose files go into the test's own TempDir,
// so that object stays in scope for the whole loop.
struct Ellipse {
  double cx, cy, rx, ry;
};

// Skips match[0], the whole matched text, so capture group 1 lands at index 0. Each group has to
// hold a number, because std::stod throws on text such as a colour.
std::vector<double> Numbers(const std::smatch& match) {
  std::vector<double> numbers;
  for (std::size_t i = 1; i < match.size(); ++i) numbers.push_back(std::stod(match[i]));
  return numbers;
}

// The iterator refers to both the text and the pattern without copying them, so they must outlive
// the loop. A regex built in the call's argument list does, since it lives until the call returns.
template <typename Each>
void ForEachMatch(const std::string& text, const std::regex& pattern, Each each) {
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it)
    each(*it);
}

// The stones' circles of an SVG board.
std::vector<Ellipse> Stones(const std::string& svg) {
  // Cutting the group out first keeps other ellipses, such as the start ring, from being taken for
  // stones. The cut ends at the first closing tag, so the group may not contain another. If the
  // group is absent, substr throws and the test fails instead of passing with no stones.
  const std::size_t begin = svg.find("<g id=\"stones\"");
  const std::string group = svg.substr(begin, svg.find("</g>", begin) - begin);
  std::vector<Ellipse> stones;
  ForEachMatch(
      group, std::regex(R"re(<ellipse cx="([\d.]+)" cy="([\d.]+)" rx="([\d.]+)" ry="([\d.]+)")re"),
      [&](const std::smatch& m) {
        const std::vector<double> v = Numbers(m);
        stones.push_back({v[0], v[1], v[2], v[3]});
      });
  return stones;
}

// The comparisons are strict, so boxes that only share an edge do not overlap: spans 0 to 10 and
// 10 to 20 fail on 10 < 10.
bool Overlap(const SvgBox& a, const SvgBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether any point of the box lies on the circle's one-pixel outline (its middle at the radius).
bool CrossesOutline(const SvgBox& box, const Ellipse& stone) {
  // The smaller radius bounds the inside and the larger the outside, so a slightly oval stone gets
  // a wider band, never a narrower one. With both radii 8 the band runs from 7.5 to 8.5.
  const double inner = std::min(stone.rx, stone.ry) - 0.5;
  const double outer = std::max(stone.rx, stone.ry) + 0.5;
  // The larger distance on each axis leads to the box's farthest corner; if that is within the
  // inner circle, the whole box is.
  const double farX = std::max(std::abs(box.left - stone.cx), std::abs(box.right - stone.cx));
  const double farY = std::max(std::abs(box.top - stone.cy), std::abs(box.bottom - stone.cy));
  // Distance on each axis to the box's nearest point, zero where the centre lies within its span.
  // For a centre at 50 and a box from 60 to 70 this is max(10, -20, 0) = 10, which clears an outer
  // limit of 8.5.
  const double nearX = std::max({box.left - stone.cx, stone.cx - box.right, 0.0});
  const double nearY = std::max({box.top - stone.cy, stone.cy - box.bottom, 0.0});
  const bool inside = std::hypot(farX, farY) < inner;
  const bool outside = std::hypot(nearX, nearY) > outer;
  return !inside && !outside;
}

std::vector<std::pair<int, int>> Block(int columns, int rows) {
  std::vector<std::pair<int, int>> stones;
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) stones.push_back({x, y});
  return stones;
}

// The boards: a solid block of neighbours and a dense random board, both of size 29 (the
// smallest stones the game draws, up to three digits), and cells of the other extreme.
std::vector<std::string> Boards(const TempDir& dir) {
  const std::string generated = dir.Path("dense.txt");
  // EXPECT rather than ASSERT, because a fatal assertion returns void and this function returns a
  // value.
  EXPECT_EQ(RunCli({"generate", "--size", "29", "--stones", "300", "--seed", "3", "-o", generated})
                .status,
            0);
  return {generated, dir.Write("block.txt", Puzzle(29, Block(10, 11))),
          std::string(PEBBLEWALK_BOARDS_DIR) + "/sample5.txt",
          dir.Write("large.txt", Puzzle(3, Block(2, 2)))};
}

TEST(SolutionPicture, NumbersKeepClearOfEachOtherAndOfEveryOutline) {
  const TempDir dir;
  for (const std::string& board : Boards(dir)) {
    SCOPED_TRACE(board);
    const CliRun solve = RunCli({"solve", board});
    ASSERT_EQ(solve.status, 0) << solve.err;
    // One line of the solve output is not a move, so 5 newlines mean 4 moves.
    const auto moves = std::count(solve.out.begin(), solve.out.end(), '\n') - 1;
    const CliRun render = RunCli({"render", board, "--solution", "-o", "-", "--format", "svg"});
    ASSERT_EQ(render.status, 0) << render.err;
    const std::vector<SvgBox> boxes = LabelBoxes(render.out);
    const std::vector<Ellipse> stones = Stones(render.out);
    // Without this, labels the pattern failed to find would leave the checks below with little or
    // nothing to compare.
    ASSERT_EQ(static_cast<long>(boxes.size()), moves);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Starting at i + 1 takes each pair once and keeps a box from being compared with itself.
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << "numbers " << i + 1 << " and " << j + 1;
      for (const Ellipse& stone : stones)
        EXPECT_FALSE(CrossesOutline(boxes[i], stone))
            << "number " << i + 1 << " and the stone at " << stone.cx << " " << stone.cy;
    }
  }
}

struct Image {
  // Both sizes stay 0 when decoding fails, which the size assertions then catch.
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  std::uint32_t At(int x, int y) const {
    // Three bytes a pixel, rows without padding: at width 2000, pixel (1, 2) starts at (4000 + 1)
    // * 3 = 12003. There is no bounds check, so callers keep x and y inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
  }
};

Image DecodePng(const std::string& bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  Image image;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) return image;
  // The format must be set before PNG_IMAGE_SIZE, which works out the buffer from it.
  png.format = PNG_FORMAT_RGB;
  image.rgb.resize(PNG_IMAGE_SIZE(png));
  // A row stride of 0 asks libpng for tightly packed rows, the layout At relies on.
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return {};
  }
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  return image;
}

// Drops the leading # and reads the rest in base 16, giving the same 0xRRGGBB layout as Image::At,
// so the two compare directly.
std::uint32_t Hex(const std::string& colour) {
  return static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16));
}

// The PNG is the window's board with the SVG's drawing over it: it differs from the plain PNG
// only where the SVG draws, and each shaft has its move's colour.
TEST(SolutionPicture, PngShowsTheSvgsDrawing) {
  const TempDir dir;
  constexpr int Scale = 4;
  for (const std::string& board : Boards(dir)) {
    SCOPED_TRACE(board);
    const std::string scale = std::to_string(Scale);
    const CliRun svg = RunCli({"render", board, "--solution", "-o", "-", "--format", "svg"});
    const CliRun plain = RunCli({"render", board, "--scale", scale, "-o", "-", "--format", "png"});
    const CliRun drawn =
        RunCli({"render", board, "--solution", "--scale", scale, "-o", "-", "--format", "png"});
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_EQ(drawn.err, "");
    const Image before = DecodePng(plain.out), after = DecodePng(drawn.out);
    ASSERT_EQ(after.width, 500 * Scale);
    ASSERT_EQ(after.height, 500 * Scale);
    // Equal sizes let the pixel loop read both images at the same coordinates; a plain picture
    // that failed to decode stops here.
    ASSERT_EQ(before.rgb.size(), after.rgb.size());

    // Where the SVG draws: its ring, arrows and numbers, each as a box in picture units.
    std::vector<SvgBox> drawing = LabelBoxes(svg.out);
    struct Shaft {
      std::pair<double, double> middle;
      std::uint32_t colour;
      std::size_t box;  // its own box in `drawing`
    };
    std::vector<Shaft> shafts;
    std::smatch ring;
    ASSERT_TRUE(std::regex_search(
        svg.out, ring,
        std::regex(R"re(<g id="start">[\s\S]*?<ellipse cx="([\d.]+)" cy="([\d.]+)" )re"
                   R"re(rx="([\d.]+)" ry="([\d.]+)" fill="none" stroke="#000000" )re"
                   R"re(stroke-width="([\d.]+)")re")));
    const std::vector<double> r = Numbers(ring);
    // A stroke straddles its radius, so half its width is added on each side: centre 100, radius 8
    // and stroke 2 give 91 to 109.
    drawing.push_back({r[0] - r[2] - r[4] / 2, r[1] - r[3] - r[4] / 2, r[0] + r[2] + r[4] / 2,
                       r[1] + r[3] + r[4] / 2});
    ForEachMatch(
        svg.out,
        std::regex(R"re(<line x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" y2="([\d.]+)" )re"
                   R"re(stroke="(#[0-9a-f]{6})" stroke-width="([\d.]+)"/>\s*)re"
                   R"re(<polygon points="([\d.]+),([\d.]+) ([\d.]+),([\d.]+) )re"
                   R"re(([\d.]+),([\d.]+)")re"),
        [&](const std::smatch& m) {
          const double x1 = std::stod(m[1]), y1 = std::stod(m[2]);
          const double x2 = std::stod(m[3]), y2 = std::stod(m[4]);
          const double half = std::stod(m[6]) / 2;
          drawing.push_back({std::min(x1, x2) - half, std::min(y1, y2) - half,
                             std::max(x1, x2) + half, std::max(y1, y2) + half});
          std::vector<double> head;
          for (std::size_t i = 7; i <= 12; ++i) head.push_back(std::stod(m[i]));
          drawing.push_back(
              {std::min({head[0], head[2], head[4]}), std::min({head[1], head[3], head[5]}),
               std::max({head[0], head[2], head[4]}), std::max({head[1], head[3], head[5]})});
          // The shaft's box and then its head's were just added, so the shaft's is second from the
          // end: with 5 boxes before them, the size is 7 and the index 5.
          shafts.push_back({{(x1 + x2) / 2, (y1 + y2) / 2}, Hex(m[5]), drawing.size() - 2});
        });
    // A shaft's middle shows its colour where nothing else is drawn over it.
    int seen = 0;
    for (const Shaft& shaft : shafts) {
      const auto [mx, my] = shaft.middle;
      bool covered = false;
      // Boxes are wider than slanted arrows, so this may skip a visible shaft. The arrow's own
      // head counts as cover too.
      for (std::size_t i = 0; i < drawing.size(); ++i)
        covered =
            covered || (i != shaft.box && mx > drawing[i].left - 1 && mx < drawing[i].right + 1 &&
                        my > drawing[i].top - 1 && my < drawing[i].bottom + 1);
      if (covered) continue;
      ++seen;
      // Truncation picks the pixel that contains the point: 10.3 * 4 = 41.2 gives 41.
      EXPECT_EQ(after.At(static_cast<int>(mx * Scale), static_cast<int>(my * Scale)), shaft.colour)
          << "shaft at " << mx << " " << my;
    }
    // If every shaft were covered, the loop would have checked no colour at all.
    EXPECT_GT(seen, 0);
    int changed = 0;
    for (int y = 0; y < after.height; ++y)
      for (int x = 0; x < after.width; ++x) {
        if (before.At(x, y) == after.At(x, y)) continue;
        ++changed;
        // The pixel's centre in picture units: x = 41 gives 41.5 / 4 = 10.375. The half unit of
        // slack below is two pixels at this scale.
        const double px = (x + 0.5) / Scale, py = (y + 0.5) / Scale;
        const bool inDrawing = std::any_of(drawing.begin(), drawing.end(), [&](const SvgBox& d) {
          return px > d.left - 0.5 && px < d.right + 0.5 && py > d.top - 0.5 && py < d.bottom + 0.5;
        });
        if (!inDrawing) {
          ADD_FAILURE() << "pixel " << x << " " << y << " changed outside the SVG's drawing";
          // Stops at the first stray pixel, since a misplaced drawing could otherwise report
          // thousands; the remaining boards are skipped as well.
          return;
        }
      }
    // Two identical pictures would pass the mask check, so some pixel has to differ.
    EXPECT_GT(changed, 0);
  }
}

}  // namespace
}  // namespace pebblewalk::cli_testing
