/*
 * Holds the one table of option rules and looks names up in it. A row gives the option's name,
 * what follows it, the allowed choices and, for an alias, the name it stands for.
 */
#include "cli/OptionTable.h"

#include "cli/PngWriter.h"

namespace pebblewalk {

namespace {

// Built from the limits in PngWriter.h, so the choices follow them: limits 1 and 8 give "1" to
// "8".
std::vector<std::string> Scales() {
  std::vector<std::string> scales;
  for (int scale = MinPictureScale; scale <= MaxPictureScale; ++scale)
    scales.push_back(std::to_string(scale));
  return scales;
}

// Built on the first call and kept until the program ends, so the span and pointers handed out
// stay valid.
const std::vector<OptionRule>& Table() {
  static const std::vector<OptionRule> table = {
      {.name = "--json"},
      {.name = "--time-limit", .value = OptionValue::Text},
      {.name = "--moves", .value = OptionValue::Text},
      {.name = "--at", .value = OptionValue::Text},
      {.name = "--stats"},
      {.name = "--count"},
      {.name = "--max", .value = OptionValue::Text},
      {.name = "--measure"},
      {.name = "--size", .value = OptionValue::Text},
      {.name = "--stones", .value = OptionValue::Text},
      {.name = "--seed", .value = OptionValue::Text},
      {.name = "--unique"},
      {.name = "-o", .value = OptionValue::File},
      {.name = "--output", .value = OptionValue::File, .aliasOf = "-o"},
      {.name = "--scale", .value = OptionValue::Choice, .choices = Scales()},
      {.name = "--solution"},
      {.name = "--format", .value = OptionValue::Choice, .choices = {"png", "svg"}},
      {.name = "--puzzles", .value = OptionValue::Text},
      {.name = "--paper", .value = OptionValue::Choice, .choices = {"a4", "letter"}},
  };
  return table;
}

}  // namespace

std::span<const OptionRule> OptionRules() {
  return Table();
}

// "--output" finds its own row, not that of "-o"; following `aliasOf` is left to the caller.
const OptionRule* FindOptionRule(std::string_view name) {
  for (const OptionRule& option : Table())
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace pebblewalk
