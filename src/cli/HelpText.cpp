#include "cli/HelpText.h"

#include <algorithm>

namespace pebblewalk {

namespace {

// The usage lines of short command names line up with one another.
constexpr std::size_t UsageNameWidth = 5;
// The descriptions start in this column.
constexpr std::size_t SummaryColumn = 10;
// A command's option lines are indented so, and their help stands this far from the longest.
constexpr std::size_t OptionIndent = 2;
constexpr std::size_t OptionGap = 2;

constexpr std::string_view UsageLead = "usage: ";
constexpr std::string_view ProgramName = "pebblewalk-cli";
constexpr std::string_view UsageClosing =
    "\n"
    "exit status: 0 done, 1 \"Unsolvable!!\" (or no board made, or no change that\n"
    "mends), 2 bad file, arguments or moves, or output that cannot be written,\n"
    "3 stopped by --time-limit. --stats writes to standard error; --json prints\n"
    "one JSON object with the same facts instead of the text.\n"
    "'pebblewalk-cli COMMAND --help' lists the options of one command.\n";

std::string Padded(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.append(width - padded.size(), ' ');
  return padded;
}

// The summary's lines, the first after `lead` and the others under it.
std::string SummaryLines(std::string_view summary, std::string lead) {
  std::string text;
  const std::size_t indent = lead.size();
  while (!summary.empty()) {
    const std::size_t end = std::min(summary.find('\n'), summary.size());
    text += lead + std::string(summary.substr(0, end)) + "\n";
    summary.remove_prefix(std::min(end + 1, summary.size()));
    lead = std::string(indent, ' ');
  }
  return text;
}

// "--max N", as the option stands in the left column of the help.
std::string OptionWithValue(const CommandOption& option) {
  std::string text(option.name);
  if (!option.value.empty()) {
    text += ' ';
    text += option.value;
  }
  return text;
}

}  // namespace

std::string UsageText() {
  std::string text;
  for (const CliCommand& command : CliCommands()) {
    text += text.empty() ? UsageLead : std::string(UsageLead.size(), ' ');
    text += std::string(ProgramName) + " " + Padded(command.name, UsageNameWidth) + " ";
    text += std::string(command.arguments) + "\n";
  }
  text += std::string(UsageLead.size(), ' ') + std::string(ProgramName) + " --help | --version\n";
  text += "\n";
  for (const CliCommand& command : CliCommands())
    text += SummaryLines(command.summary, Padded(command.name, SummaryColumn));
  return text + std::string(UsageClosing);
}

std::string CommandHelpText(const CliCommand& command) {
  std::string text = std::string(UsageLead) + std::string(ProgramName) + " " +
                     std::string(command.name) + " " + std::string(command.arguments) + "\n\n";
  text += SummaryLines(command.summary, "");
  text += "\noptions:\n";
  std::size_t width = 0;
  for (const CommandOption& option : command.options)
    width = std::max(width, OptionWithValue(option).size());
  for (const CommandOption& option : command.options)
    text += std::string(OptionIndent, ' ') + Padded(OptionWithValue(option), width + OptionGap) +
            std::string(option.help) + "\n";
  return text;
}

std::string TryHelpLine(const CliCommand* command) {
  std::string line = "Try '" + std::string(ProgramName) + " ";
  if (command != nullptr) line += std::string(command->name) + " ";
  return line + "--help'.";
}

}  // namespace pebblewalk
