#include "cli/Arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace pebblewalk {

namespace {

constexpr std::string_view Usage =
    "usage: pebblewalk-cli hint  [--time-limit SECONDS] [--stats] FILE\n"
    "       pebblewalk-cli solve [--time-limit SECONDS] [--stats] FILE\n"
    "       pebblewalk-cli check [--count [--max N]] [--time-limit SECONDS] [--stats] FILE\n"
    "       pebblewalk-cli generate --size N --stones K [--seed S] [--unique] [-o FILE]\n"
    "       pebblewalk-cli --help | --version\n"
    "\n"
    "hint      print the stone the Hint button marks before the start (\"x y\"),\n"
    "          or \"Unsolvable!!\"\n"
    "solve     print the start and every move that pressing Hint before each move gives\n"
    "check     report the size, the stones, the stones never drawn, the stones outside the\n"
    "          search, and whether the board can be cleared; --count counts the ways to\n"
    "          clear it, up to --max (default 2)\n"
    "generate  write a random clearable puzzle of size N (2 to 29) with K stones;\n"
    "          --unique asks for exactly one way to clear it\n"
    "\n"
    "exit status: 0 done, 1 \"Unsolvable!!\" (or no board generated), 2 bad file or\n"
    "arguments, 3 stopped by --time-limit. --stats writes to standard error.\n";

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<double> ParseSeconds(const std::string& text) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.'))
    return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(value) || value <= 0 || value > 1e9)
    return std::nullopt;
  return value;
}

struct OptionRule {
  std::string_view name;
  bool takesValue;
  std::vector<CliCommand> commands;
};

const std::vector<OptionRule>& OptionRules() {
  using enum CliCommand;
  static const std::vector<OptionRule> rules = {
      {"--time-limit", true, {Hint, Solve, Check}},
      {"--stats", false, {Hint, Solve, Check}},
      {"--count", false, {Check}},
      {"--max", true, {Check}},
      {"--size", true, {Generate}},
      {"--stones", true, {Generate}},
      {"--seed", true, {Generate}},
      {"--unique", false, {Generate}},
      {"-o", true, {Generate}},
      {"--output", true, {Generate}},
  };
  return rules;
}

std::optional<CliCommand> CommandNamed(std::string_view name) {
  if (name == "hint") return CliCommand::Hint;
  if (name == "solve") return CliCommand::Solve;
  if (name == "check") return CliCommand::Check;
  if (name == "generate") return CliCommand::Generate;
  return std::nullopt;
}

// Stores one option's value; returns an error text, empty when it is fine.
std::string Apply(CliOptions& options, std::string_view name, const std::string& value) {
  if (name == "--time-limit") {
    options.timeLimit = ParseSeconds(value);
    return options.timeLimit ? "" : "--time-limit needs a positive number of seconds";
  }
  if (name == "--max") {
    const auto max = ParseInteger<std::uint64_t>(value);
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
  if (name == "-o" || name == "--output") {
    if (value.empty()) return std::string(name) + " needs a file name";
    options.output = value;
    return "";
  }
  if (name == "--stats") options.stats = true;
  if (name == "--count") options.count = true;
  if (name == "--unique") options.unique = true;
  return "";
}

ParsedArguments Only(CliCommand command) {
  CliOptions options;
  options.command = command;
  return {options, ""};
}

ParsedArguments Fail(std::string error) {
  return {std::nullopt, std::move(error)};
}

}  // namespace

std::string_view UsageText() {
  return Usage;
}

ParsedArguments ParseArguments(std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") return Only(CliCommand::Help);
  }
  if (args.empty()) return Fail("no command given");
  if (args[0] == "--version") {
    if (args.size() > 1) return Fail("--version takes nothing after it");
    return Only(CliCommand::Version);
  }
  const std::optional<CliCommand> command = CommandNamed(args[0]);
  if (!command) return Fail("unknown command \"" + args[0] + "\"");

  CliOptions options;
  options.command = *command;
  std::vector<std::string> operands;
  bool maxGiven = false;
  bool sizeGiven = false;
  bool stonesGiven = false;
  bool operandsOnly = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!operandsOnly && arg == "--") {
      operandsOnly = true;
      continue;
    }
    if (operandsOnly || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
      continue;
    }
    // --name=value is taken as well as --name value.
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : OptionRules())
      if (candidate.name == name) rule = &candidate;
    if (rule == nullptr) return Fail("unknown option " + name);
    bool allowed = false;
    for (const CliCommand c : rule->commands) allowed = allowed || c == *command;
    if (!allowed) return Fail(name + " does not go with " + args[0]);

    std::string value;
    if (rule->takesValue) {
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Fail(name + " needs a value");
      }
    } else if (equals != std::string::npos) {
      return Fail(name + " takes no value");
    }
    if (std::string error = Apply(options, name, value); !error.empty()) return Fail(error);
    maxGiven = maxGiven || name == "--max";
    sizeGiven = sizeGiven || name == "--size";
    stonesGiven = stonesGiven || name == "--stones";
  }

  if (options.command == CliCommand::Generate) {
    if (!operands.empty()) return Fail("generate takes no file operand; use -o FILE");
    if (!sizeGiven || !stonesGiven) return Fail("generate needs --size and --stones");
    const std::int32_t interior = (options.size - 1) * (options.size - 1);
    if (options.stones > interior)
      return Fail("a board of size " + std::to_string(options.size) + " has room for " +
                  std::to_string(interior) + " stones");
    return {options, ""};
  }
  if (maxGiven && !options.count) return Fail("--max goes with --count");
  if (operands.size() != 1) return Fail(args[0] + " needs exactly one FILE");
  options.file = operands[0];
  return {options, ""};
}

}  // namespace pebblewalk
