/*
 * Turns the command line's words into either filled CliOptions or an error text, with the command,
 * if one was found, beside both. ParseArguments settles help, version and the command first, then
 * walks the remaining words, checking each option against the tables before Apply converts and
 * stores its value. Rules that span several options, and the FILE operand, are checked after that
 * loop, once every value is in place. Error texts travel as strings, where an empty one means
 * success.
 */
#include "cli/Arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/OptionTable.h"
#include "cli/PngWriter.h"

namespace pebblewalk {

namespace {

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed, so "12x" fails, as do a leading space or plus sign, a number
  // out of the type's range, and a minus sign for unsigned types.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Whitespace-separated integers read as positions "x y"; nullopt unless there are whole pairs.
std::optional<std::vector<Coord>> ParsePositions(std::string_view text) {
  std::vector<Coord> positions;
  std::vector<std::int32_t> pending;
  std::size_t i = 0;
  while (i < text.size()) {
    // The cast matters because isspace is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(text[i])) != 0) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0) ++end;
    const auto value = ParseInteger<std::int32_t>(text.substr(i, end - i));
    if (!value) return std::nullopt;
    pending.push_back(*value);
    if (pending.size() == 2) {
      positions.push_back({pending[0], pending[1]});
      pending.clear();
    }
    i = end;
  }
  // "0 0 1" leaves the 1 without a partner and fails. Blank text gives an empty list instead,
  // which callers must refuse themselves.
  if (!pending.empty()) return std::nullopt;
  return positions;
}

// Longer limits are no limit in practice; the cap keeps the deadline's arithmetic in range.
constexpr double MaxSeconds = 1e9;

std::optional<double> ParseSeconds(const std::string& text) {
  // strtod would also take leading spaces, signs, "inf" and "nan"; requiring a digit or a point
  // first shuts these out.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
    return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Catches trailing text such as "5s", and "1e999", which overflows to infinity.
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0 ||
      value > MaxSeconds)
    return std::nullopt;
  return value;
}

// Stores one option's value; returns an error text, empty when it is fine.
std::string Apply(CliOptions& options, std::string_view name, const std::string& value) {
  if (name == "--time-limit") {
    options.timeLimit = ParseSeconds(value);
    if (options.timeLimit) return "";
    // The cast prints 1000000000 without the decimals to_string gives a double.
    return "--time-limit needs a positive number of seconds, at most " +
           std::to_string(static_cast<std::int64_t>(MaxSeconds));
  }
  if (name == "--moves") {
    options.moves = ParsePositions(value);
    if (!options.moves || options.moves->empty())
      return "--moves needs the start and the moves as \"X Y X Y ...\"";
    return "";
  }
  if (name == "--at") {
    const auto positions = ParsePositions(value);
    // Exactly two pairs: "0 0 0 1" makes (0, 0) the previous position and (0, 1) the current one.
    if (!positions || positions->size() != 2)
      return "--at needs the previous and the current position as \"PX PY CX CY\"";
    options.atPrevious = (*positions)[0];
    options.atCurrent = (*positions)[1];
    return "";
  }
  if (name == "--max") {
    const auto max = ParseInteger<std::uint64_t>(value);
    // The unsigned parse already refuses negatives, so the comparison only has to catch 0.
    if (!max || *max < 1) return "--max needs a whole number of at least 1";
    options.max = *max;
    return "";
  }
  if (name == "--size") {
    const auto size = ParseInteger<std::int32_t>(value);
    if (!size || *size < 2 || *size > 29) return "--size needs a whole number from 2 to 29";
    options.size = *size;
    return "";
  }
  if (name == "--stones") {
    const auto stones = ParseInteger<std::int32_t>(value);
    if (!stones || *stones < 2) return "--stones needs a whole number of at least 2";
    options.stones = *stones;
    return "";
  }
  if (name == "--seed") {
    const auto seed = ParseInteger<std::uint64_t>(value);
    if (!seed) return "--seed needs a whole number from 0 to 18446744073709551615";
    options.seed = *seed;
    return "";
  }
  if (name == "--scale") {
    const auto scale = ParseInteger<int>(value);
    if (!scale || *scale < MinPictureScale || *scale > MaxPictureScale)
      return "--scale needs a whole number from 1 to 8";
    options.scale = *scale;
    return "";
  }
  if (name == "--puzzles") {
    const auto puzzles = ParseInteger<int>(value);
    if (!puzzles || *puzzles < MinBookPuzzles || *puzzles > MaxBookPuzzles)
      return "--puzzles needs a whole number from " + std::to_string(MinBookPuzzles) + " to " +
             std::to_string(MaxBookPuzzles);
    options.puzzles = *puzzles;
    return "";
  }
  if (name == "--paper") {
    // No value is refused at this step, nor for --format below.
    options.paper = PaperNamed(value);
    return "";
  }
  if (name == "--format") {
    options.format = value;
    return "";
  }
  if (name == "-o" || name == "--output") {
    if (value.empty()) return std::string(name) + " needs a file name";
    options.output = value;
    return "";
  }
  // Flags carry no value and can't fail. A name without a branch also ends in success, so a new
  // option that stores something needs its own branch here.
  if (name == "--stats") options.stats = true;
  if (name == "--json") options.json = true;
  if (name == "--count") options.count = true;
  if (name == "--measure") options.measure = true;
  if (name == "--unique") options.unique = true;
  if (name == "--solution") options.solution = true;
  return "";
}

ParsedArguments Only(CliRequest request, const CliCommand* command = nullptr) {
  CliOptions options;
  options.request = request;
  options.command = command;
  return {options, "", command};
}

ParsedArguments Fail(std::string error, const CliCommand* command = nullptr) {
  return {std::nullopt, std::move(error), command};
}

// An option that goes with another one, given without it.
std::string MissingPartner(const CliCommand& command, const CliOptions& options) {
  // Reports the first unmet partner in the command's table order. It needs the complete set of
  // given options, so the order in which the two were typed doesn't matter.
  for (const CommandOption& option : command.options)
    if (!option.needs.empty() && options.Given(option.name) && !options.Given(option.needs))
      return std::string(option.name) + " goes with " + std::string(option.needs);
  return "";
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string> args) {
  // Looked up before the help scan so that help can be about this command; null when the first
  // word isn't one.
  const CliCommand* command = args.empty() ? nullptr : FindCliCommand(args[0]);
  for (const std::string& arg : args) {
    if (arg == "--") break;
    // Help wins over errors elsewhere on the line, and even over an option's value: "-o --help"
    // asks for help. Only words after "--" are exempt.
    if (arg == "--help" || arg == "-h") return Only(CliRequest::Help, command);
  }
  if (args.empty()) return Fail("no command given");
  if (args[0] == "--version") {
    if (args.size() > 1) return Fail("--version takes nothing after it");
    return Only(CliRequest::Version);
  }
  if (command == nullptr) return Fail("unknown command \"" + args[0] + "\"");
  // From here on every complaint is about this command's arguments.
  const auto fail = [command](std::string error) { return Fail(std::move(error), command); };

  CliOptions options;
  options.request = CliRequest::Command;
  options.command = command;
  std::vector<std::string> operands;
  bool operandsOnly = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!operandsOnly && arg == "--") {
      operandsOnly = true;
      continue;
    }
    // A lone "-" and an empty word count as operands, not options.
    if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    // --name=value is taken as well as --name value.
    const std::size_t equals = arg.find('=');
    // Only the first equals sign splits, so "--output=a=b" keeps "a=b" as its value. Messages
    // quote this typed form, while lookups and storage below use the name behind any alias.
    const std::string typed = arg.substr(0, equals);
    const OptionRule* rule = FindOptionRule(typed);
    if (rule == nullptr) return fail("unknown option " + typed);
    const std::string name(rule->aliasOf.empty() ? rule->name : rule->aliasOf);
    if (FindCommandOption(*command, name) == nullptr)
      return fail(typed + " does not go with " + args[0]);

    std::string value;
    if (rule->value != OptionValue::None) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next word is taken even if it starts with a dash, and the increment keeps the loop
        // from reading it again as an option.
        value = args[++i];
      } else {
        return fail(typed + " needs a value");
      }
    } else if (equals != std::string::npos) {
      return fail(typed + " takes no value");
    }
    // A repeated option overwrites its earlier value, so the last one counts.
    if (std::string error = Apply(options, name, value); !error.empty()) return fail(error);
    options.given.insert(name);
  }

  if (!command->takesFile && !operands.empty())
    return fail(args[0] + " takes no file operand; use -o FILE");
  // These checks come before the FILE count, so a bad combination of options is reported ahead of
  // a missing file.
  if (std::string error = MissingPartner(*command, options); !error.empty()) return fail(error);
  if (command->validate != nullptr)
    if (std::string error = command->validate(options); !error.empty()) return fail(error);
  if (command->takesFile) {
    if (operands.size() != 1) return fail(args[0] + " needs exactly one FILE");
    options.file = operands[0];
  }
  return {options, "", command};
}

}  // namespace pebblewalk
