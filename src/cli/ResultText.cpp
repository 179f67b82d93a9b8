/*
 * Formats positions for printing, so the cells (1, 2) and (3, 4) become "1 2, 3 4".
 */
#include "cli/ResultText.h"

namespace pebblewalk {

std::string Position(Coord c) {
  return std::to_string(c.x) + " " + std::to_string(c.y);
}

std::string PositionList(const std::vector<Coord>& cells) {
  if (cells.empty()) return "none";
  std::string text;
  for (const Coord c : cells) text += (text.empty() ? "" : ", ") + Position(c);
  return text;
}

}  // namespace pebblewalk
