#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "ManSynopsis.h"

namespace pebblewalk::cli_testing {
namespace {

constexpr char Bash[] = "/bin/bash";
// Sources the completion, sets the words as bash would for a Tab at the end of the last one,
// calls the completion function and prints what it offers, one a line.
constexpr char Driver[] =
    R"(. "$1" || exit 9; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _pebblewalk_cli; )"
    R"(printf '%s\n' "${COMPREPLY[@]}")";

// What the completion offers for the words, the last of which is being completed, sorted.
std::vector<std::string> Complete(const std::vector<std::string>& words) {
  std::vector<std::string> argv = {
      Bash, "--norc", "--noprofile", "-c", Driver, "bash", PEBBLEWALK_BASH_COMPLETION_SCRIPT};
  argv.insert(argv.end(), words.begin(), words.end());
  const CliRun run = RunProgram(argv);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> offered;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) offered.push_back(line);
  std::sort(offered.begin(), offered.end());
  return offered;
}

struct CompletionCase {
  const char* name;
  std::vector<std::string> words;  // after the program's name; "DIR/" stands for the folder
  std::vector<std::string> offered;
  friend void PrintTo(const CompletionCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

std::string InFolder(const std::string& word, const std::string& folder) {
  return word.starts_with("DIR/") ? folder + word.substr(3) : word;
}

TEST_P(Completion, OffersWhatTheCommandLineTakesThere) {
  const CompletionCase& c = GetParam();
  const TempDir dir;
  dir.Write("sample1.txt", "");
  dir.Write("notes.txt", "");
  std::filesystem::create_directory(dir.Path("sets"));
  const std::string folder = dir.Path("");
  std::vector<std::string> words = {"pebblewalk-cli"};
  for (const std::string& word : c.words) words.push_back(InFolder(word, folder));
  std::vector<std::string> expected;
  for (const std::string& word : c.offered) expected.push_back(InFolder(word, folder));
  EXPECT_EQ(Complete(words), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Completion,
    ::testing::Values(
        CompletionCase{"Command", {"re"}, {"render"}},
        CompletionCase{"CommandOrHelpOrVersion",
                       {""},
                       {"--help", "--version", "book", "check", "generate", "hint", "mend",
                        "render", "solve"}},
        CompletionCase{"OptionOfTheCommand", {"check", "--c"}, {"--count"}},
        CompletionCase{"NoOptionOfAnotherCommand", {"hint", "--sc"}, {}},
        CompletionCase{"FixedValues", {"render", "-o", "b.svg", "--format", ""}, {"png", "svg"}},
        CompletionCase{"FixedValueAfterEquals", {"render", "--format", "=", "s"}, {"svg"}},
        CompletionCase{"FixedValueRightAfterEquals", {"render", "--format", "="}, {"png", "svg"}},
        CompletionCase{
            "FileOperand", {"check", "--count", "DIR/s"}, {"DIR/sample1.txt", "DIR/sets"}},
        CompletionCase{"OutputFile", {"generate", "-o", "DIR/n"}, {"DIR/notes.txt"}},
        CompletionCase{"MadeUpValue", {"hint", "--moves", ""}, {}},
        // generate takes no file, so a bare word can only be an option; --output, another name
        // of -o, is offered no more than the help lists it.
        CompletionCase{"NoFileOperand",
                       {"generate", "--size", "9", ""},
                       {"--seed", "--stones", "--time-limit", "--unique", "-o"}},
        // An option that goes with another one comes once that one is there.
        CompletionCase{"MaxOnlyAfterCount",
                       {"check", "--"},
                       {"--count", "--json", "--measure", "--stats", "--time-limit"}},
        CompletionCase{"MaxAfterCount",
                       {"check", "--count", "--"},
                       {"--json", "--max", "--measure", "--stats", "--time-limit"}},
        CompletionCase{"TimeLimitAfterSolution", {"render", "--solution", "--t"}, {"--time-limit"}},
        CompletionCase{"NoTimeLimitWithoutSolution", {"render", "--t"}, {}},
        CompletionCase{"NothingAfterVersion", {"--version", ""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Made from the command table, the completion offers every command that --help lists, and for
// each command the options its own help lists, no more and no fewer, once the options they go
// with are on the line, each until it is given.
TEST(BashCompletion, OffersEveryCommandAndOptionOfTheHelp) {
  const CliRun help = RunCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> first = Complete({"pebblewalk-cli", ""});
  std::set<std::string> listed;
  for (const std::string& line : UsageSynopsis(help.out)) {
    std::istringstream words(line);
    std::string program;
    std::string command;
    words >> program >> command;
    if (command.starts_with("--")) {  // "--help | --version"
      for (const std::string& option : SynopsisOptions(line)) listed.insert(option);
      continue;
    }
    listed.insert(command);
    // With every other option on the line (so that the one an option goes with is there), the
    // completion offers that option and no option given already.
    const std::vector<std::string> options = HelpOptions(RunCli({command, "--help"}).out);
    for (const std::string& option : options) {
      std::vector<std::string> typed = {"pebblewalk-cli", command};
      for (const std::string& other : options)
        if (other != option) typed.push_back(other);
      typed.insert(typed.end(), {"board.txt", "-"});
      EXPECT_EQ(Complete(typed), std::vector<std::string>{option}) << command << " " << option;
    }
  }
  EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.end()), first);
}

}  // namespace
}  // namespace pebblewalk::cli_testing
