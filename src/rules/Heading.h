#pragma once

#include <array>
#include <cstdint>

#include "board/BoardState.h"

namespace pebblewalk {

// Which way a move goes along its line; None stands for "no move yet".
enum class Heading : std::uint8_t { None, Left, Right, Up, Down };

// The four ways a move can go, in the order the tools try them.
inline constexpr std::array<Heading, 4> Directions = {Heading::Left, Heading::Right, Heading::Up,
                                                      Heading::Down};

constexpr Heading Opposite(Heading heading) {
  switch (heading) {
    case Heading::Left:
      return Heading::Right;
    case Heading::Right:
      return Heading::Left;
    case Heading::Up:
      return Heading::Down;
    case Heading::Down:
      return Heading::Up;
    case Heading::None:
      break;
  }
  return Heading::None;
}

// The one rule about direction: a move may go on or turn, never back along the last move's line.
constexpr bool MayGo(Heading last, Heading next) {
  return next != Heading::None && next != Opposite(last);
}

constexpr bool RunsAlongRow(Heading heading) {
  return heading == Heading::Left || heading == Heading::Right;
}

// Left and up run toward index 0 of their line.
constexpr bool TowardIndexZero(Heading heading) {
  return heading == Heading::Left || heading == Heading::Up;
}

// One cell in the direction of `heading`: x grows to the right, y downwards.
constexpr Coord StepOf(Heading heading) {
  switch (heading) {
    case Heading::Left:
      return {-1, 0};
    case Heading::Right:
      return {1, 0};
    case Heading::Up:
      return {0, -1};
    case Heading::Down:
      return {0, 1};
    case Heading::None:
      break;
  }
  return {0, 0};
}

// The way a move from `from` to `to` goes; None unless they are distinct and share a line.
constexpr Heading HeadingOfMove(Coord from, Coord to) {
  if (from.x == to.x && from.y != to.y) return to.y < from.y ? Heading::Up : Heading::Down;
  if (from.y == to.y && from.x != to.x) return to.x < from.x ? Heading::Left : Heading::Right;
  return Heading::None;
}

}  // namespace pebblewalk
