/*
 * Turns board positions into the text that is printed, the list and the parting line both building
 * on the form for a single position.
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

// Needs at least two ways, the first two both longer than `parting`.
std::string PartingText(const std::vector<std::vector<Coord>>& ways, std::size_t parting) {
  return "first two ways part at pick-up " + std::to_string(parting + 1) + ": " +
         Position(ways[0][parting]) + " or " + Position(ways[1][parting]);
}

}  // namespace pebblewalk
