#pragma once

#include <regex>
#include <string>
#include <vector>

namespace pebblewalk::cli_testing {

// A box of an SVG picture, in its units.
struct SvgBox {
  double left, top, right, bottom;
};

// The paper under each move's number of a solution picture, in the order of the moves.
inline std::vector<SvgBox> LabelBoxes(const std::string& svg) {
  const std::regex label(
      R"re(<g class="label" id="label\d+">\s*<title>\d+</title>\s*)re"
      R"re(<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)")re");
  std::vector<SvgBox> boxes;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), label); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
    boxes.push_back({x, y, x + std::stod((*it)[3]), y + std::stod((*it)[4])});
  }
  return boxes;
}

}  // namespace pebblewalk::cli_testing
