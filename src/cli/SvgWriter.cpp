/*
 * Builds the SVG text by appending to one string that the drawing helpers pass along, with numbers
 * cut to at most two decimals. BoardSvg opens the root element, adds the groups for the board and
 * its stones, and puts the walk last, because SVG paints later elements over earlier ones. Open
 * and Close nest by the order of the calls alone: each Open needs a Close with the same name after
 * its children. The shapes of the walk come ready-made from DiagramOfWalk and are only turned into
 * elements here.
 */
#include "cli/SvgWriter.h"

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "board/Geometry.h"
#include "board/StoneCircle.h"
#include "board/WalkDiagram.h"
#include "cli/ResultText.h"

namespace pebblewalk {

namespace {

constexpr const char* Ink = "#000000";
constexpr const char* Paper = "#ffffff";

// Numbers without trailing zeros, so the file stays small and reads like hand-written SVG.
std::string Number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.2f", value);
  std::string s = text.data();
  // The decimal point stops the stripping, so 100.00 becomes "100." and keeps its own zeros before
  // the point is dropped; 12.50 becomes 12.5.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.001 prints as -0.00 and is stripped to -0.
  return s == "-0" ? "0" : s;
}

using Attributes = std::initializer_list<std::pair<std::string_view, std::string>>;

// Values go in unescaped, so callers must pass text without quotes, ampersands or angle brackets;
// here they are numbers, colours and fixed words.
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

// One grid line as a path fragment: 'H' with from 10.5 and to 300 gives M0 10.5H300, and 'V' with
// fromOther 0 gives M10.5 0V300. `fromOther` counts only for 'V'; a horizontal line starts at x 0.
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
  // At width 300 the rectangle runs from 0.5 to 299.5, and its stroke, half a unit to each side,
  // fills pixels 0 to 299.
  Element(svg, "rect",
          {{"x", "0.5"},
           {"y", "0.5"},
           {"width", Number(width - 1)},
           {"height", Number(height - 1)},
           {"fill", Paper}});
  // The grid lines share a single path element, which is left out when no line has a pixel
  // position.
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
  // Starting at 1 leaves out stones in column 0 or row 0.
  for (std::int32_t x = 1; x < state.Cols; ++x)
    for (std::int32_t y = 1; y < state.Rows; ++y) {
      if (!HasStone(state.Board, x, y)) continue;
      if (const auto circle = StoneCircleAt(state, {x, y}, width, height))
        Element(svg, "ellipse",
                {{"cx", Number(circle->x)},
                 {"cy", Number(circle->y)},
                 {"rx", Number(circle->rx)},
                 {"ry", Number(circle->ry)}});
    }
  Close(svg, "g");
}

// With components of at most 255 the seven characters and the terminator just fill the array: 255,
// 128, 0 gives #ff8000.
std::string HexColour(DiagramColour colour) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text.data();
}

std::string PointList(std::initializer_list<DiagramPoint> points) {
  std::string list;
  for (const DiagramPoint p : points) {
    if (!list.empty()) list += ' ';
    list += Number(p.x);
    list += ',';
    list += Number(p.y);
  }
  return list;
}

void AppendMove(std::string& svg, const DiagramArrow& arrow) {
  const std::string colour = HexColour(arrow.colour);
  Open(svg, "g", {{"class", "move"}, {"id", "move" + std::to_string(arrow.number)}});
  // The shaft ends at the neck, not the tip, so that its square end does not blunt the point of
  // the head.
  Element(svg, "line",
          {{"x1", Number(arrow.tail.x)},
           {"y1", Number(arrow.tail.y)},
           {"x2", Number(arrow.neck.x)},
           {"y2", Number(arrow.neck.y)},
           {"stroke", colour},
           {"stroke-width", Number(arrow.width)}});
  Element(svg, "polygon",
          {{"points", PointList({arrow.tip, arrow.wingA, arrow.wingB})}, {"fill", colour}});
  Close(svg, "g");
}

// A number as the pen strokes of its digits on the paper of its box; the title keeps it
// readable as text.
void AppendLabel(std::string& svg, const DiagramLabel& label) {
  const std::string number = std::to_string(label.number);
  Open(svg, "g", {{"class", "label"}, {"id", "label" + number}});
  Element(svg, "title", {}, number);
  Element(svg, "rect",
          {{"x", Number(label.left)},
           {"y", Number(label.top)},
           {"width", Number(label.right - label.left)},
           {"height", Number(label.bottom - label.top)},
           {"fill", HexColour(DiagramPaper)}});
  // All strokes go into one path. Each begins with M, which lifts the pen, so separate strokes are
  // not joined: points (1, 2) and (3, 4) give M1 2L3 4.
  std::string d;
  for (const GlyphStroke& stroke : label.strokes)
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      d += i == 0 ? 'M' : 'L';
      d += Number(stroke[i].x);
      d += ' ';
      d += Number(stroke[i].y);
    }
  Element(svg, "path",
          {{"d", d},
           {"fill", "none"},
           {"stroke", HexColour(label.colour)},
           {"stroke-width", Number(label.penWidth)}});
  Close(svg, "g");
}

// Reads walk.front(), so the walk must not be empty; BoardSvg calls this only once a diagram has
// been made from the same walk.
void AppendWalk(std::string& svg, const WalkDiagram& diagram, std::span<const Coord> walk) {
  Open(svg, "g", {{"id", "walk"}});
  const DiagramRing& start = diagram.start;
  Open(svg, "g", {{"id", "start"}});
  Element(svg, "title", {}, "start " + Position(walk.front()));
  Element(svg, "ellipse",
          {{"cx", Number(start.centre.x)},
           {"cy", Number(start.centre.y)},
           {"rx", Number(start.rx)},
           {"ry", Number(start.ry)},
           {"fill", "none"},
           {"stroke", HexColour(start.colour)},
           {"stroke-width", Number(start.width)}});
  Close(svg, "g");
  for (const DiagramArrow& arrow : diagram.arrows) AppendMove(svg, arrow);
  // Over every arrow, so that one passing a stone numbered before leaves its number whole.
  Open(svg, "g", {{"id", "numbers"}, {"stroke-linecap", "round"}, {"stroke-linejoin", "round"}});
  // The paths in the labels inherit the round caps and joins from this group.
  for (const DiagramLabel& label : diagram.labels) AppendLabel(svg, label);
  Close(svg, "g");
  Close(svg, "g");
}

}  // namespace

std::string BoardSvg(const BoardState& state, int width, int height, std::span<const Coord> walk) {
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string w = Number(width), h = Number(height);
  // The viewBox matches the width and height, so one drawing unit is one pixel at the natural size
  // and the shapes scale together at any other.
  Open(svg, "svg",
       {{"xmlns", "http://www.w3.org/2000/svg"},
        {"version", "1.1"},
        {"width", w},
        {"height", h},
        {"viewBox", "0 0 " + w + ' ' + h}});
  Element(svg, "title", {}, "Pebblewalk board of size " + std::to_string(state.Cols));
  AppendBoard(svg, state, width, height);
  if (const auto diagram = DiagramOfWalk(state, width, height, walk))
    AppendWalk(svg, *diagram, walk);
  Close(svg, "svg");
  return svg;
}

}  // namespace pebblewalk
