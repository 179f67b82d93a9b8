#include "cli/CommandTable.h"

#include "cli/Commands.h"
#include "cli/Render.h"

namespace pebblewalk {

namespace {

std::string ValidateGamePosition(const CliOptions& options) {
  if (options.moves && options.atCurrent) return "--moves and --at do not go together";
  return "";
}

std::string ValidateCheck(const CliOptions& options) {
  if (options.Given("--max") && !options.count) return "--max goes with --count";
  return "";
}

std::string ValidateGenerate(const CliOptions& options) {
  if (!options.Given("--size") || !options.Given("--stones"))
    return "generate needs --size and --stones";
  const std::int32_t interior = (options.size - 1) * (options.size - 1);
  if (options.stones > interior)
    return "a board of size " + std::to_string(options.size) + " has room for " +
           std::to_string(interior) + (interior == 1 ? " stone" : " stones");
  return "";
}

std::string ValidateRender(const CliOptions& options) {
  if (!options.output) return "render needs -o OUT.png or -o OUT.svg";
  return "";
}

// hint and solve answer for the same positions: before the start, or a game in progress.
constexpr std::string_view GamePositionArguments =
    "[--moves \"X Y ...\" | --at \"PX PY CX CY\"] [--time-limit SECONDS] [--stats] [--json] FILE";

std::vector<std::string_view> GamePositionOptions() {
  return {"--moves", "--at", "--time-limit", "--stats", "--json"};
}

const std::vector<CliCommand>& Table() {
  static const std::vector<CliCommand> table = {
      {.name = "hint",
       .arguments = GamePositionArguments,
       .summary = "print the stone the Hint button marks (\"x y\"), or \"Unsolvable!!\": before\n"
                  "the start, after the game --moves plays (the start, then each move), or\n"
                  "--at the previous and current position of the board as the file holds it",
       .options = GamePositionOptions(),
       .validate = ValidateGamePosition,
       .run = RunHint},
      {.name = "solve",
       .arguments = GamePositionArguments,
       .summary = "print the start and every move that pressing Hint before each move gives;\n"
                  "with --moves or --at, the moves that finish the game from there",
       .options = GamePositionOptions(),
       .validate = ValidateGamePosition,
       .run = RunSolve},
      {.name = "check",
       .arguments =
           "[--count [--max N]] [--measure] [--time-limit SECONDS] [--stats] [--json] FILE",
       .summary = "report the size, the stones, the stones never drawn, the stones outside the\n"
                  "search, and whether the board can be cleared; --count counts the ways to\n"
                  "clear it, up to --max (default 2); --measure counts the good starts, the\n"
                  "forced steps and choices of the hint's walk, and the dead ends and\n"
                  "look-ahead of its wrong starts and moves",
       .options = {"--count", "--max", "--measure", "--time-limit", "--stats", "--json"},
       .validate = ValidateCheck,
       .run = RunCheck},
      {.name = "generate",
       .arguments = "--size N --stones K [--seed S] [--unique] [-o FILE]",
       .summary = "write a random clearable puzzle of size N (2 to 29) with K stones;\n"
                  "--unique asks for exactly one way to clear it",
       .options = {"--size", "--stones", "--seed", "--unique", "-o", "--output"},
       .takesFile = false,
       .validate = ValidateGenerate,
       .run = RunGenerate},
      {.name = "render",
       .arguments =
           "-o OUT.png|OUT.svg [--scale N] [--solution [--time-limit SECONDS]] [--format F] FILE",
       .summary = "draw the board as the game shows it after Open: a PNG of the window's\n"
                  "picture, enlarged N times (1 to 8), or an SVG for print, with --solution\n"
                  "the hint walk drawn over it; -o - writes to standard output in the\n"
                  "format F (png or svg)",
       .options = {"-o", "--output", "--scale", "--solution", "--time-limit", "--format"},
       .validate = ValidateRender,
       .run = RunRender},
  };
  return table;
}

}  // namespace

std::span<const CliCommand> CliCommands() {
  return Table();
}

const CliCommand* FindCliCommand(std::string_view name) {
  for (const CliCommand& command : Table())
    if (command.name == name) return &command;
  return nullptr;
}

}  // namespace pebblewalk
