#include "cli/BashCompletion.h"

#include <string_view>

#include "cli/CommandTable.h"
#include "cli/OptionTable.h"

namespace pebblewalk {

namespace {

// Opening spells this name out by itself, also with "_files" added, so a change here must be made
// there too.
constexpr std::string_view FunctionName = "_pebblewalk_cli";

// A raw string, so the shell's quotes, dollars and backslashes need no escaping. It ends inside
// the open function body.
constexpr std::string_view Opening = R"(# bash completion for pebblewalk-cli.
# Made by the build from the tool's command table; changes here are lost at the next build.

# File names that start with $1, as bash shows them (folders end in a slash).
_pebblewalk_cli_files() {
  compopt -o filenames 2>/dev/null
  local IFS=$'\n'
  COMPREPLY=($(compgen -f -- "$1"))
}

_pebblewalk_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()
)";

// The words joined by blanks.
template <typename Range, typename Name>
std::string Joined(const Range& range, Name name) {
  std::string text;
  for (const auto& item : range) {
    if (!text.empty()) text += ' ';
    text += name(item);
  }
  return text;
}

// The command itself, or --help or --version in its place.
std::string FirstWord() {
  const std::string commands =
      Joined(CliCommands(), [](const CliCommand& command) { return std::string(command.name); });
  // Word 0 is the program, so index 1 is the command being typed.
  return "  if ((COMP_CWORD == 1)); then\n"
         "    COMPREPLY=($(compgen -W '" +
         commands +
         " --help --version' -- \"$cur\"))\n"
         "    return\n"
         "  fi\n";
}

// The value of the option before the word being completed. Bash splits --name=value at the
// "=", so the option may stand one or two words back.
std::string OptionValues() {
  // With "--format=p" bash sees "--format", "=" and "p", so the option is two words back. Right
  // after the "=", the current word is "=" itself and the option is one back; cur is then emptied
  // so that every choice is offered.
  std::string text =
      "  local option=$prev\n"
      "  if [[ $cur == = ]]; then\n"
      "    cur=\n"
      "  elif [[ $prev == = ]] && ((COMP_CWORD > 2)); then\n"
      "    option=${COMP_WORDS[COMP_CWORD - 2]}\n"
      "  fi\n"
      "  case $option in\n";
  for (const OptionRule& rule : OptionRules()) {
    switch (rule.value) {
      // A flag gets no case arm, so completion goes on to the command's options.
      case OptionValue::None:
        break;
      case OptionValue::Text:
        // Returns with COMPREPLY still empty, since free text such as a number has nothing to
        // suggest.
        text += "    " + std::string(rule.name) + ") return ;;\n";
        break;
      case OptionValue::File:
        text += "    " + std::string(rule.name) + ")\n      " + std::string(FunctionName) +
                "_files \"$cur\"\n      return\n      ;;\n";
        break;
      case OptionValue::Choice:
        text += "    " + std::string(rule.name) + ")\n      COMPREPLY=($(compgen -W '" +
                Joined(rule.choices, [](const std::string& choice) { return choice; }) +
                "' -- \"$cur\"))\n      return\n      ;;\n";
        break;
    }
  }
  return text + "  esac\n";
}

// Each command's options, and whether a file name follows them. An option that goes with
// another one is offered once that one is on the line, and none is offered once it is there:
// every option is given once.
std::string CommandWords() {
  std::string text =
      "  local options takes_file words=\" ${COMP_WORDS[*]:2:COMP_CWORD-2} \"\n"
      "  case ${COMP_WORDS[1]} in\n";
  for (const CliCommand& command : CliCommands()) {
    std::string always;
    std::string partnered;
    for (const CommandOption& option : command.options) {
      if (option.needs.empty()) {
        if (!always.empty()) always += ' ';
        always += option.name;
        continue;
      }
      partnered += "      [[ $words == *\" " + std::string(option.needs) +
                   " \"* ]] && options+=' " + std::string(option.name) + "'\n";
    }
    text += "    " + std::string(command.name) + ")\n      options='" + always + "'\n" + partnered +
            "      takes_file=" + (command.takesFile ? "1" : "0") + "\n      ;;\n";
  }
  // --help, --version and unknown commands take nothing after them.
  return text +
         "    *) return ;;\n"
         "  esac\n"
         "  local option offered=\n"
         "  for option in $options; do\n"
         "    [[ $words == *\" $option \"* ]] || offered+=\" $option\"\n"
         "  done\n"
         "  if [[ $cur == -* ]] || ((!takes_file)); then\n"
         "    COMPREPLY=($(compgen -W \"$offered\" -- \"$cur\"))\n"
         "  else\n"
         "    " +
         std::string(FunctionName) +
         "_files \"$cur\"\n"
         "  fi\n";
}

}  // namespace

std::string BashCompletionScript() {
  return std::string(Opening) + FirstWord() + OptionValues() + CommandWords() + "}\n\n" +
         "complete -F " + std::string(FunctionName) + " pebblewalk-cli\n";
}

}  // namespace pebblewalk
