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
#include "board/WalkGeometry.h"

namespace pebblewalk {

namespace {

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

std::string MoveColour(std::size_t number) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06x",
                static_cast<unsigned>(MoveColours[(number - 1) % MoveColours.size()]));
  return text.data();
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
      if (const auto circle = StoneCircleAt(state, {x, y}, width, height))
        Element(svg, "ellipse",
                {{"cx", Number(circle->centre.x)},
                 {"cy", Number(circle->centre.y)},
                 {"rx", Number(circle->rx)},
                 {"ry", Number(circle->ry)}});
    }
  Close(svg, "g");
}

std::string Position(Coord c) {
  return std::to_string(c.x) + ' ' + std::to_string(c.y);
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
  const MoveArrow arrow = ArrowBetween(from, to, cell, 0.15 * cell);
  const double width = arrow.width;
  const Point badge = FreeSpot(
      [&](double fraction, double side) {
        const double forward = arrow.length * fraction, sideways = 0.1 * cell + side * cell;
        return Point{from.x + arrow.along.x * forward + arrow.right.x * sideways,
                     from.y + arrow.along.y * forward + arrow.right.y * sideways};
      },
      cell, badges);
  badges.push_back(badge);
  const std::string colour = MoveColour(number);
  const std::string label = std::to_string(number);
  const Point tail = arrow.tail, neck = arrow.neck, tip = arrow.tip;
  const Point wingA = arrow.wingA, wingB = arrow.wingB;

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
  std::vector<StoneCircle> circles;
  for (const Coord c : walk)
    if (const auto circle = StoneCircleAt(state, c, width, height)) circles.push_back(*circle);
  if (circles.size() != walk.size() || circles.empty()) return;
  const double cell = CellSide(state, width, height);
  // Numbers shrink with the cell, and a badge holds up to three digits.
  const double fontSize = walk.size() > 100 ? 0.18 * cell : 0.24 * cell;
  Open(svg, "g",
       {{"id", "walk"},
        {"font-family", "DejaVu Sans, Arial, sans-serif"},
        {"font-size", Number(fontSize)},
        {"font-weight", "bold"},
        {"text-anchor", "middle"},
        {"fill", Ink}});
  const StoneCircle& start = circles.front();
  Open(svg, "g", {{"id", "start"}});
  Element(svg, "title", {}, "start " + Position(walk.front()));
  Element(svg, "ellipse",
          {{"cx", Number(start.centre.x)},
           {"cy", Number(start.centre.y)},
           {"rx", Number(start.rx * StartRingShare)},
           {"ry", Number(start.ry * StartRingShare)},
           {"fill", "none"},
           {"stroke", Ink},
           {"stroke-width", Number(std::max(StartRingWidth * cell, 1.0))}});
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
