#include "cli/SvgWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "board/Geometry.h"
#include "cli/ResultText.h"

namespace pebblewalk {

namespace {

// Two colours for alternate moves: a dark blue and a vermilion that stay apart in greyscale
// (about 22% and 44% grey) and both stand out against the white board and black outlines.
constexpr std::array<const char*, 2> MoveColours = {"#0b3d91", "#d55e00"};
constexpr const char* Ink = "#000000";
constexpr const char* Paper = "#ffffff";

// Numbers without trailing zeros, so the file stays small and reads like hand-written SVG.
std::string Number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", value);
  std::string s = text.data();
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

struct Point {
  double x = 0;
  double y = 0;
};

struct Circle {
  Point centre;
  double rx = 0;
  double ry = 0;
};

// The circle the window draws for (x, y): its one-pixel outline lies inside the cell box, so
// the stroke runs half a pixel inside the box's edges.
std::optional<Circle> CircleOf(const BoardState& state, Coord c, int width, int height) {
  const std::optional<Box> box = CellBox(c.x, c.y, width, height, state.Cols, state.Rows);
  if (!box) return std::nullopt;
  return Circle{{(box->left + box->right) / 2.0, (box->top + box->bottom) / 2.0},
                std::max((box->right - box->left) / 2.0 - 0.5, 0.0),
                std::max((box->bottom - box->top) / 2.0 - 0.5, 0.0)};
}

using Attributes = std::initializer_list<std::pair<std::string_view, std::string>>;

void AppendAttributes(std::string& svg, Attributes attributes) {
  for (const auto& [name, value] : attributes) {
    svg += ' ';
    svg += name;
    svg += "=\"";
    svg += value;
    svg += '"';
  }
}

// <name attributes...>, left open for children.
void Open(std::string& svg, std::string_view name, Attributes attributes) {
  svg += '<';
  svg += name;
  AppendAttributes(svg, attributes);
  svg += ">\n";
}

void Close(std::string& svg, std::string_view name) {
  svg += "</";
  svg += name;
  svg += ">\n";
}

// <name attributes.../>, or <name attributes...>text</name> with a text.
void Element(std::string& svg, std::string_view name, Attributes attributes,
             std::string_view text = {}) {
  svg += '<';
  svg += name;
  AppendAttributes(svg, attributes);
  if (text.empty()) {
    svg += "/>\n";
    return;
  }
  svg += '>';
  svg += text;
  Close(svg, name);
}

std::string PathMove(char line, double from, double fromOther, double to) {
  std::string d = "M";
  d += Number(line == 'H' ? 0 : from);
  d += ' ';
  d += Number(line == 'H' ? from : fromOther);
  d += line;
  d += Number(to);
  return d;
}

void AppendBoard(std::string& svg, const BoardState& state, int width, int height) {
  // Pixel-wide lines sit on pixel centres, so at 1:1 the drawing covers the window's pixels.
  Open(svg, "g", {{"id", "board"}, {"stroke", Ink}, {"stroke-width", "1"}});
  Element(svg, "rect",
          {{"x", "0.5"},
           {"y", "0.5"},
           {"width", Number(width - 1)},
           {"height", Number(height - 1)},
           {"fill", Paper}});
  std::string lines;
  for (std::int32_t i = 0; i < state.Cols; ++i)
    if (const auto y = GridLinePixel(i, height, state.Rows))
      lines += PathMove('H', *y + 0.5, 0, width);
  for (std::int32_t i = 0; i < state.Rows; ++i)
    if (const auto x = GridLinePixel(i, width, state.Cols))
      lines += PathMove('V', *x + 0.5, 0, height);
  if (!lines.empty()) Element(svg, "path", {{"fill", "none"}, {"d", lines}});
  Close(svg, "g");
  Open(svg, "g", {{"id", "stones"}, {"fill", Paper}, {"stroke", Ink}, {"stroke-width", "1"}});
  for (std::int32_t x = 1; x < state.Cols; ++x)
    for (std::int32_t y = 1; y < state.Rows; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      if (const auto circle = CircleOf(state, {x, y}, width, height))
        Element(svg, "ellipse",
                {{"cx", Number(circle->centre.x)},
                 {"cy", Number(circle->centre.y)},
                 {"rx", Number(circle->rx)},
                 {"ry", Number(circle->ry)}});
    }
  Close(svg, "g");
}

std::string PointList(std::initializer_list<Point> points) {
  std::string list;
  for (const Point p : points) {
    if (!list.empty()) list += ' ';
    list += Number(p.x);
    list += ',';
    list += Number(p.y);
  }
  return list;
}

constexpr double BadgeRadius = 0.2;  // in cells

template <typename Spot>
Point FreeSpot(Spot spot, double cell, const std::vector<Point>& taken) {
  constexpr double Fractions[] = {0.5, 0.3, 0.7, 0.15, 0.85};
  constexpr double Sides[] = {0.25, -0.45};  // right of the shaft, then left of it
  auto free = [&](Point p) {
    for (const Point t : taken)
      if (std::hypot(p.x - t.x, p.y - t.y) < 2.1 * BadgeRadius * cell) return false;
    return true;
  };
  for (const double side : Sides)
    for (const double fraction : Fractions)
      if (const Point p = spot(fraction, side); free(p)) return p;
  return spot(Fractions[0], Sides[0]);
}

// One move: a shaft and a head from near the centre of `from` to near the centre of `to`,
// shifted a little to the right of its direction so that two moves along the same line in
// opposite directions stay apart, and a numbered badge beside it, where it hides neither the
// shaft nor the head of a move between neighbours. The badge goes halfway when no earlier
// badge is there, else to the first free spot further along or on the other side.
void AppendMove(std::string& svg, std::size_t number, Point from, Point to, double cell,
                std::vector<Point>& badges) {
  const double length = std::max(std::abs(to.x - from.x) + std::abs(to.y - from.y), 1e-9);
  const Point along{(to.x - from.x) / length, (to.y - from.y) / length};
  const Point right{-along.y, along.x};
  const double shift = 0.1 * cell, gap = 0.15 * cell;
  const double width = std::max(0.1 * cell, 1.0), headLength = 3 * width, headHalf = 1.5 * width;
  auto at = [&](Point base, double forward, double sideways) {
    return Point{base.x + along.x * forward + right.x * (shift + sideways),
                 base.y + along.y * forward + right.y * (shift + sideways)};
  };
  const Point tail = at(from, gap, 0), tip = at(to, -gap, 0);
  const Point neck = at(to, -gap - headLength, 0);
  const Point wingA = at(to, -gap - headLength, headHalf);
  const Point wingB = at(to, -gap - headLength, -headHalf);
  const Point badge = FreeSpot(
      [&](double fraction, double side) { return at(from, length * fraction, side * cell); }, cell,
      badges);
  badges.push_back(badge);
  const std::string colour = MoveColours[(number - 1) % MoveColours.size()];
  const std::string label = std::to_string(number);

  Open(svg, "g", {{"class", "move"}, {"id", "move" + label}});
  Element(svg, "line",
          {{"x1", Number(tail.x)},
           {"y1", Number(tail.y)},
           {"x2", Number(neck.x)},
           {"y2", Number(neck.y)},
           {"stroke", colour},
           {"stroke-width", Number(width)}});
  Element(svg, "polygon", {{"points", PointList({tip, wingA, wingB})}, {"fill", colour}});
  Element(svg, "circle",
          {{"cx", Number(badge.x)},
           {"cy", Number(badge.y)},
           {"r", Number(BadgeRadius * cell)},
           {"fill", Paper},
           {"stroke", colour},
           {"stroke-width", Number(width / 2)}});
  Element(svg, "text", {{"x", Number(badge.x)}, {"y", Number(badge.y)}, {"dy", "0.35em"}}, label);
  Close(svg, "g");
}

void AppendWalk(std::string& svg, const BoardState& state, int width, int height,
                std::span<const Coord> walk) {
  std::vector<Circle> circles;
  for (const Coord c : walk)
    if (const auto circle = CircleOf(state, c, width, height)) circles.push_back(*circle);
  if (circles.size() != walk.size() || circles.empty()) return;
  const double cell =
      std::min(width / static_cast<double>(state.Cols), height / static_cast<double>(state.Rows));
  // Numbers shrink with the cell, and a badge holds up to three digits.
  const double fontSize = walk.size() > 100 ? 0.18 * cell : 0.24 * cell;
  Open(svg, "g",
       {{"id", "walk"},
        {"font-family", "DejaVu Sans, Arial, sans-serif"},
        {"font-size", Number(fontSize)},
        {"font-weight", "bold"},
        {"text-anchor", "middle"},
        {"fill", Ink}});
  const Circle& start = circles.front();
  Open(svg, "g", {{"id", "start"}});
  Element(svg, "title", {}, "start " + Position(walk.front()));
  Element(svg, "ellipse",
          {{"cx", Number(start.centre.x)},
           {"cy", Number(start.centre.y)},
           {"rx", Number(start.rx * 0.8)},
           {"ry", Number(start.ry * 0.8)},
           {"fill", "none"},
           {"stroke", Ink},
           {"stroke-width", Number(std::max(0.12 * cell, 1.0))}});
  Close(svg, "g");
  std::vector<Point> badges;
  for (std::size_t i = 1; i < circles.size(); ++i)
    AppendMove(svg, i, circles[i - 1].centre, circles[i].centre, cell, badges);
  Close(svg, "g");
}

}  // namespace

std::string BoardSvg(const BoardState& state, int width, int height, std::span<const Coord> walk) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string w = Number(width), h = Number(height);
  Open(svg, "svg",
       {{"xmlns", "http://www.w3.org/2000/svg"},
        {"version", "1.1"},
        {"width", w},
        {"height", h},
        {"viewBox", "0 0 " + w + ' ' + h}});
  Element(svg, "title", {}, "Pebblewalk board of size " + std::to_string(state.Cols));
  AppendBoard(svg, state, width, height);
  if (!walk.empty()) AppendWalk(svg, state, width, height, walk);
  Close(svg, "svg");
  return svg;
}

}  // namespace pebblewalk
